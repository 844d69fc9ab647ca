#pragma once

#include <memory>

#include "engine/core/Error.h"
#include "engine/core/Node.h"

namespace Engine {

class Camera;

// What lies under a point of the screen. `node` is empty when nothing does.
struct PointerHit {
  Ref<Node> node;
  Ref<Camera> camera;  // the one it was seen through; none on an overlay canvas
  Vec3 worldPosition;
  Vec3 worldNormal;
};

// The one live record of a finger, from its press to its release. Receivers may write to it.
struct Pointer {
  int id = 0;     // given out again after the release
  Vec2 position;  // pixels from the bottom left
  Vec2 delta;     // the move of this step
  Vec2 pressPosition;
  // From begin-drag until end-drag has been delivered. Never set for a finger that has no drag target.
  bool dragging = false;
  Ref<Camera> pressCamera;
  PointerHit hit;  // what is under the finger now

  Ref<Node> enterTarget;  // the node that the finger was last over
  Ref<Node> pressTarget;  // hears the up and the click
  Ref<Node> dragTarget;   // hears the drag calls

  // Sends the rest of this finger's events to another node; the old targets hear no more.
  void Retarget(Ref<Node> target) {
    delta = {};
    enterTarget = pressTarget = dragTarget = target;
  }
};

// A shared handle to a finger's record: pass and keep it by value. It may be empty, and compares by identity. Each
// press has a new record, which stays readable after the release.
class PointerEvent {
 public:
  PointerEvent() = default;
  PointerEvent(std::nullptr_t) {}
  static PointerEvent Create(Pointer record = {}) {
    PointerEvent event;
    event.record = std::make_shared<Pointer>(record);
    return event;
  }

  explicit operator bool() const { return record != nullptr; }
  Pointer* operator->() const {
    if (!record) throw Error("An empty PointerEvent was used.");
    return record.get();
  }
  bool operator==(const PointerEvent&) const = default;

 private:
  std::shared_ptr<Pointer> record;
};

// Components take pointer events by implementing the interfaces below. A finger's targets are the nearest nodes, at or
// above the one it pressed, with an enabled receiver; every enabled receiver on a target hears. The order is: down,
// potential drag, begin-drag, drag, up, click, end-drag.

class IPressReceiver {
 public:
  virtual ~IPressReceiver() = default;
  virtual void OnPointerDown(PointerEvent) {}
  // At the release; or as soon as another node (a list around a button) begins to drag with this finger.
  virtual void OnPointerUp(PointerEvent) {}
};

class IClickReceiver {
 public:
  virtual ~IClickReceiver() = default;
  // The finger was lifted over the node it pressed, and did not drag.
  virtual void OnPointerClick(PointerEvent) = 0;
};

class IDragReceiver {
 public:
  virtual ~IDragReceiver() = default;
  virtual void OnPotentialDrag(PointerEvent) {}
  virtual void OnBeginDrag(PointerEvent) {}
  // In each step in which the finger moved, that of begin-drag included.
  virtual void OnDrag(PointerEvent) {}
  virtual void OnEndDrag(PointerEvent) {}
};

class IWheelReceiver {
 public:
  virtual ~IWheelReceiver() = default;
  // In notches; y is positive away from the user.
  virtual void OnWheel(Vec2 notches) = 0;
};

}  // namespace Engine
