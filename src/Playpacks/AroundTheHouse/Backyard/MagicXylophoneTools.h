#pragma once

#include "activity/water/PouringProps.h"
#include "engine/animation/AnimatorId.h"
#include "figures/accessories/HandAccessoryItem.h"

namespace KanvoVesko::AroundTheHouse {

// The scrubbing brush, which starts on its peg.
class MagicXylophoneBrush : public Tokkels::HandAccessoryItem {
 public:
  Ref<BrickConnectivity> startingBrickConnectivity;  // its holder
  Ref<Peg> startingPeg;                              // of that holder

 protected:
  void OnCreate() override;
};

// The watering can, whose water shows in its animation as well as in its stream.
class MagicXylophoneWateringCan : public WaterStreamPouringProp {
 public:
  inline static const AnimatorId isPouringTrigger{"IsPouring"};

  Ref<Animator> waterAnimator;

  void StartPouring() override;
  void StopPouring() override;
};

}  // namespace KanvoVesko::AroundTheHouse
