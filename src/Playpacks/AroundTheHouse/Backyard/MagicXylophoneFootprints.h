#pragma once

#include "foundation/Prelude.h"

namespace KanvoVesko::AroundTheHouse {

// On a figure's foot: tells when the foot leaves a puddle.
class MagicXylophoneFootSplashCollider : public Component {
 public:
  Event<> OnColliderExit;
};

// The muddy footprints that follow a figure while it is on.
class MagicXylophoneFootstepTrail : public Component {
 public:
  bool IsActive() const { return isActive; }
  void SetIsActive(bool value) { isActive = value; }

 private:
  bool isActive = false;
};

}  // namespace KanvoVesko::AroundTheHouse
