#include "activity/props/SpinningProps.h"

#include "foundation/curves/Easing.h"

namespace KanvoVesko::Effects {
namespace {

// Of the first flower, and what each one has more than the one before. Seconds, and degrees a second.
constexpr float FirstDuration = 16, ExtraDuration = 5;
constexpr float FirstSpeed = -440, ExtraSpeed = -240;

}  // namespace

void FlowerStackSpinning::OnStart() {
  for (Ref<PouringTargetCollision> target : pouringTargetCollisions) {
    target->onHandleHitByWater.Add(this, &FlowerStackSpinning::HandleHitByWater);
  }
}

void FlowerStackSpinning::HandleTap(PointerEvent) {
  spinOneshot->PlayAudio3D();
  Spin();
}

// A jet hits in every step: starting the sound as often would make it a buzz.
void FlowerStackSpinning::HandleHitByWater() {
  if (!spinOneshot->IsPlaying3D()) spinOneshot->PlayAudio3D();
  Spin();
}

void FlowerStackSpinning::Spin() {
  ++rotationRoutineID;
  for (int i = 0; i < CountOf(flowerStack); ++i) {
    StartRoutine(SpinRoutine(flowerStack[i], FirstDuration + ExtraDuration * i, FirstSpeed + ExtraSpeed * i));
  }
}

// The decay compounds at every step, so the flower comes to rest long before its duration is over.
Routine FlowerStackSpinning::SpinRoutine(Ref<Node> flower, float duration, float speed) {
  const int id = rotationRoutineID;
  for (float time = 0; time <= duration && id == rotationRoutineID; time += Time::Delta()) {
    flower->Rotate(AngleAxis(speed * Time::Delta(), Up));
    speed *= 1 - Easing::Quadratic::Out(time / duration);
    co_await NextFrame();
  }
}

void SpinningWheels::OnLateTick() {
  const Vec3 moved = Position() - prevPos;
  prevPos = Position();
  if (Approximately(moved, Zero)) return;
  const float rolled = Dot(GetNode()->Rotation() * vehicleForwardOrientation, moved);
  const Quat turn = AngleAxis(rolled / wheelRadius * Rad2Deg, wheelAxisLocalOrientation);
  for (Ref<Node> wheel : wheelTransforms) wheel->Rotate(turn);
}

}  // namespace KanvoVesko::Effects
