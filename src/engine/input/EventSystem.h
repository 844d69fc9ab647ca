#pragma once

#include <optional>

#include "engine/input/Pointer.h"

namespace Engine {

// Something that knows what is at a point of the screen: a canvas, or a camera looking at colliders.
class IRaycaster {
 public:
  // The highest rank that hits anything wins, and among equals the newest. All UI outranks the world.
  struct Rank {
    enum class Tier { World, CameraCanvas, OverlayCanvas };

    Tier tier = Tier::World;
    float cameraDepth = 0;
    int sortOrder = 0;

    auto operator<=>(const Rank&) const = default;
  };

  virtual ~IRaycaster() = default;
  virtual Rank RaycastRank() const = 0;
  // The frontmost thing at that pixel.
  virtual std::optional<PointerHit> Raycast(Vec2 screenPosition) = 0;
};

// Turns the fingers of Input into calls of the receivers in Pointer.h. It is always there and needs no set-up: the
// main camera finds colliders even without a PhysicsRaycaster.
namespace EventSystem {

// How far a finger moves from its press before it drags, in pixels. Starts at 10.
int DragThreshold();
void SetDragThreshold(int pixels);

// Add in OnEnable and remove in OnDisable.
void AddRaycaster(Ref<IRaycaster> raycaster);
void RemoveRaycaster(Ref<IRaycaster> raycaster);

PointerHit HitTest(Vec2 screenPosition);

// Whether the node would hear of a press, a click or a drag; and the nearest such node at or above a hit.
bool IsReceiver(Ref<Node> node);
Ref<Node> ReceiverAbove(Ref<Node> hit);

}  // namespace EventSystem
}  // namespace Engine
