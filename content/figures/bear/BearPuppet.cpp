/*
 * Sets the animator's inputs on each tick and corrects the resulting pose on the late tick, when
 * OnLateTick calls Follow. Both arms are stretched first, because bothHands is then put midway
 * between their grips.
 */
#include "content/figures/bear/BearPuppet.h"

#include "content/figures/bear/BearGraph.h"
#include "content/figures/bear/BearSkeleton.h"
#include "engine/animation/Animator.h"

namespace Content {
namespace {

using BearSkeleton::ArmLength;

constexpr float ShortestArm = 0.95f * ArmLength, LongestArm = 1.7f * ArmLength;
// From the middle of a paw, along the arm.
constexpr float GripReach = 0.09f;
// What both paws carry has to clear the tummy.
constexpr Vec3 TummyClearance{0, 0, 0.06f};

void Stretch(const BearPuppet::Arm& arm) {
  const Vec3 shoulder = arm.limb->LocalPosition(), wanted = arm.reach->LocalPosition() - shoulder;
  const Vec3 along = Normalized(wanted);
  // The limb is ArmLength long at scale 1, so a reach 0.82 away is cut to 0.697: scale 1.7, with
  // the paw left short of the target.
  const float length = Clamp(Magnitude(wanted), ShortestArm, LongestArm);
  const Quat aim = FromToRotation(Down, along);
  arm.limb->SetLocalRotation(aim);
  arm.limb->SetLocalScale({1, length / ArmLength, 1});
  arm.paw->SetLocalPosition(shoulder + along * length);
  arm.paw->SetLocalRotation(aim);
  arm.grip->SetPositionAndRotation(arm.paw->TransformPoint(Down * GripReach), arm.reach->Rotation());
}

}  // namespace

void BearPuppet::Follow() {
  Stretch(left);
  Stretch(right);
  const Quat carrying = left.reach->Parent()->Rotation();
  bothHands->SetPositionAndRotation(
      Lerp(left.grip->Position(), right.grip->Position(), 0.5f) + carrying * TummyClearance, carrying);
  for (const auto& [socket, joint, offset] : followers) {
    socket->SetPositionAndRotation(joint->TransformPoint(offset), joint->Rotation());
  }
}

void BearPuppet::OnTick() {
  static const AnimatorId Pace = BearGraph::Pace, WavesRightPaw = BearGraph::WavesRightPaw;
  // OnEnable clears the flag, so only the first tick after each enabling starts the idle, at a
  // random value.
  if (!std::exchange(isOutOfStep, true)) animator->Play(BearGraph::IdleLife, BearGraph::LifeLayer, Random::Value());
  animator->SetFloat(Pace, pace);
  // The margin of 0.1 keeps two nearly equal weights, as when both paws are full, from starting
  // the wave.
  const bool onlyLeftIsFull =
      animator->LayerWeight(BearGraph::LeftHoldLayer) > animator->LayerWeight(BearGraph::RightHoldLayer) + 0.1f;
  animator->SetBool(WavesRightPaw, onlyLeftIsFull);
}

}  // namespace Content
