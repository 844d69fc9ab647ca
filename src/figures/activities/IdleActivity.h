#pragma once

#include "figures/activities/AbstractActivityController.h"

namespace KanvoVesko::Tokkels::Activities {

// Figures with nothing to do: they answer a tap, and left alone some of them wave at the camera of the scene's
// CameraEffects.
class IdleActivity : public AbstractActivityController {
 public:
  void HandleActivityEnter(Ref<Tokkel> figure) override;
  void HandleTokkelTap(Ref<Tokkel> figure, PointerEvent pointer) override;
  void ResetActivity() override {}
  void HandleTimeOut() override;
};

}  // namespace KanvoVesko::Tokkels::Activities
