#pragma once

#include "activity/ui/BrickList.h"

namespace Engine {
class TweenAnimation;
}

namespace KanvoVesko::BeachDay {

// The colours of a material of its list item's model, unlocked and locked.
using SandCastleBrickDragOutElementSettings = BrickListItemColours;

// A brick of the sand castle. A tap gives it a little bounce; let go in the air it hangs until it is dropped.
class SandCastleDraggableBrick : public BaseDraggableBrick {
 public:
  Event<> OnDropStarted;
  std::vector<SandCastleBrickDragOutElementSettings> dragOutElementSettings;
  std::vector<Color> alternativeColors;  // handed out in turn by its list item
  bool isSavedWhileHoovering = false;    // on a brick that is cleared, it is taken off instead of going along
  Ref<TweenAnimation> onTapAnimation;

  const std::vector<SandCastleBrickDragOutElementSettings>& DragOutElementSettings() const {
    return dragOutElementSettings;
  }
  const std::vector<Color>& AlternativeColors() const { return alternativeColors; }
  bool IsSavedWhileHoovering() const { return isSavedWhileHoovering; }

  // From hanging: the tap's bounce back at its start, a body to fall with, and then the event.
  void Drop();

  void HandleTap(PointerEvent pointer) override;
  void HandleDragBegin(PointerEvent pointer) override;

 protected:
  void OnDestroy() override;
};

}  // namespace KanvoVesko::BeachDay
