#pragma once

#include "engine/input/Pointer.h"
#include "engine/ui/canvas/UiRect.h"

namespace Engine {

// What happens at the ends of the content.
enum class ScrollEnds { Elastic, Clamped, None };

// Moves its content under a finger or the wheel, lets it coast, and springs it back from beyond its ends. Content that
// is smaller than the viewport rests where its pivot says. It needs a graphic that catches touches, and clips nothing
// by itself: put a UiMask on the viewport. It runs in unscaled time.
class UiScrollView : public Component, public IDragReceiver, public IWheelReceiver {
 public:
  static constexpr int Order = EngineOrder + 1;

  Ref<UiRect> content;   // a child of the viewport
  Ref<UiRect> viewport;  // if empty, this node's rectangle
  Ref<UiRect> thumb;     // optional: its anchors show which part is in view; inactive when all is
  bool horizontal = false;
  bool vertical = true;
  ScrollEnds ends = ScrollEnds::Elastic;
  bool coasts = true;
  float wheelStep = 120;  // canvas units a notch

  Vec2 velocity;         // of the content, in canvas units a second
  Event<Vec2> onScroll;  // with the normalised position

  Ref<UiRect> Viewport() const;
  bool IsDragging() const { return static_cast<bool>(draggedBy); }

  // (0, 0) shows the bottom left of the content and (1, 1) its top right; beyond the ends it leaves 0..1. It is 0 on
  // an axis that does not scroll or on which everything fits. Both bring the layout up to date first.
  Vec2 NormalizedPosition();
  void SetNormalizedPosition(Vec2 position);
  void StopMoving();

  // One finger scrolls at a time: the newest to begin. Ending a drag early from code is fine, and a finger handed to
  // another node lets go of the list in that step.
  void OnPotentialDrag(PointerEvent pointer) override;
  void OnBeginDrag(PointerEvent pointer) override;
  void OnDrag(PointerEvent pointer) override;
  void OnEndDrag(PointerEvent pointer) override;
  void OnWheel(Vec2 notches) override;

 protected:
  void OnLateTick() override;
  void OnDisable() override;

 private:
  // The content's anchored positions at the two ends of an axis; equal when it all fits.
  struct Travel {
    float low, high;
    float Nearest(float position) const { return Clamp(position, low, high); }
  };

  bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
  Travel TravelOn(int axis) const;
  Vec2 Progress() const;
  float Glide(int axis, float position);
  void ShowThumb();

  PointerEvent draggedBy;
  Ref<Node> draggedFrom;  // the finger's drag target when it began: this node, or a list inside that passes it on
  Vec2 fingerPoint;       // in the viewport
  Vec2 pulledTo;          // where the finger would have the content if it had no ends
  Vec2 lastPosition;      // of the content, one step ago
  Vec2 wheelLeft;         // distance that the wheel has asked for and not yet got
};

}  // namespace Engine
