/*
 * Two hand tools: one is attached to a peg as it is created, the other repeats its pouring state
 * in an animator flag.
 */
#include "Playpacks/AroundTheHouse/Backyard/MagicXylophoneTools.h"

#include "engine/animation/Animator.h"

namespace KanvoVesko::AroundTheHouse {

void MagicXylophoneBrush::OnCreate() {
  HandAccessoryItem::OnCreate();
  // With the holder, peg or hole missing, the brush starts unattached.
  if (startingBrickConnectivity && startingPeg && hole) GetBrickConnectivity()->Connect(startingPeg, hole, true);
}

void MagicXylophoneWateringCan::StartPouring() {
  WaterStreamPouringProp::StartPouring();
  if (waterAnimator) waterAnimator->SetBool(isPouringTrigger, true);
}

void MagicXylophoneWateringCan::StopPouring() {
  WaterStreamPouringProp::StopPouring();
  if (waterAnimator) waterAnimator->SetBool(isPouringTrigger, false);
}

}  // namespace KanvoVesko::AroundTheHouse
