#include "Playpacks/GoForADrive/Packing/ImperfectPackingCar.h"

#include "Playpacks/GoForADrive/GoForADrive_AudioID.h"
#include "Playpacks/GoForADrive/Packing/ImperfectPackingSceneController.h"
#include "activity/sound/SoundPlayer.h"
#include "engine/tween/Tweens.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::GoForADrive {
namespace {

constexpr float ShakeSeconds = 0.25f, ShakeStrength = 2;
constexpr int ShakeVibrato = 10, ShakeRepeats = 2;
constexpr float BouncePhaseSeconds = 1;
constexpr float OvershootFactor = 1.15f, UndershootFactor = 0.9f;
constexpr Vec3 TrebuchetImpulse{10, 10, 0};

Quat WithZ(Quat rotation, float z) {
  rotation.z = z;
  return Normalized(rotation);
}

}  // namespace

// ---- The car

void ImperfectPackingCar::OnStart() {
  baseFullCarRotation = GetNode()->LocalEulerAngles();
  carAnimator->SetFloat(leftRightTilt, currentLeftRightTiltValue);
  carAnimator->SetFloat(upDownEffect, currentUpDownEffectValue);
  if (input) input->onTap.Add(this, &ImperfectPackingCar::HandleTap);
}

void ImperfectPackingCar::OnDestroy() {
  if (input) input->onTap.Remove(this, &ImperfectPackingCar::HandleTap);
}

void ImperfectPackingCar::StartCarBalancing(bool resetCarState) {
  if (resetCarState) ResetCarInternalState();
  carBalancingRoutine.Stop();
  carBalancingRoutine = StartRoutine(CarBalancingRoutine());
  hasStartedBalancing = true;
  RecalculateImportantNumbers();
}

void ImperfectPackingCar::ResetCarInternalState() {
  currentLeftRightTiltValue = targetLeftRightTiltValue = actualTargetLeftRightTiltValue = 0.5f;
  precariousModeActivated = false;
  currentUpDownEffectValue = targetUpDownEffectValue = 0;
  carAnimator->SetFloat(leftRightTilt, 0.5f);
  carAnimator->SetFloat(upDownEffect, 0);
}

int ImperfectPackingCar::NumAttachedPackingItems() const {
  return static_cast<int>(std::ranges::count_if(
      attachedBricks, [](Ref<BrickConnectivity> brick) { return brick && brick->Get<ImperfectPackingPackingItem>(); }));
}

void ImperfectPackingCar::RecalculateImportantNumbers() {
  if (!hasStartedBalancing) return;
  const std::size_t previousCount = attachedBricks.size();
  attachedBricks = brickConnectivity->PopulatedAllAttachedBricksList();
  if (attachedBricks.size() == previousCount) return;

  const float z = GetAnimatorCarBalanceRotation().z;
  const float old = actualTargetLeftRightTiltValue;
  actualTargetLeftRightTiltValue = (maxCarRotationAngle - z) / (2 * maxCarRotationAngle);
  targetLeftRightTiltValue = Clamp01(actualTargetLeftRightTiltValue);
  temporarilyBalanced = false;

  const float now = actualTargetLeftRightTiltValue;
  if (precariousModeActivated) {
    // Loaded further on the side it already hangs over: nothing holds it now.
    if ((old <= LeftSideMinimum && now <= old) || (old >= RightSideMaximum && now >= old)) {
      precariousModeActivated = false;
      return;
    }
  } else if (now <= LeftSideMinimum || now >= RightSideMaximum) {
    precariousModeActivated = true;
    if (const auto scene = ImperfectPackingSceneController::Instance()) {
      scene->PlaySound(GoForADrive_AudioID::SFX::gfd_imperfectpacking_car_leaning_precariously, {});
    }
  }
  onTargetLeftRightValueChanged.Invoke(targetLeftRightTiltValue);
}

Vec3 ImperfectPackingCar::GetAnimatorCarBalanceRotation() {
  float angle = 0;
  const float carX = Position().x;
  for (Ref<BrickConnectivity> brick : attachedBricks) angle += 2 * (carX - brick->Position().x);
  const int weight = static_cast<int>(WeightPerBrick * static_cast<float>(attachedBricks.size()));
  if (weight != totalWeightOfBalancedBricks) {
    totalWeightOfBalancedBricks = weight;
    suspensionBounceRoutine.Stop();
    suspensionBounceRoutine = StartRoutine(AnimatorSinkCarBodyBrickOverTime(1));
  }
  return baseFullCarRotation + Vec3(0, 0, angle);
}

Routine ImperfectPackingCar::CarBalancingRoutine() {
  for (;;) {
    const bool inRange = currentLeftRightTiltValue > LeftSideMinimum && currentLeftRightTiltValue < RightSideMaximum;
    if (!inRange && !precariousModeActivated) {
      onBuckaroo.Invoke();
      co_return;
    }
    if (temporarilyBalanced) {
      if (precariousModeActivated && inRange) {
        precariousModeActivated = false;
      } else if (precariousModeActivated && !isPrecariousBouncing) {
        bounceRoutine.Stop();
        bounceRoutine = StartRoutine(DoPrecariousBounceRoutine(currentLeftRightTiltValue < 0.5f));
      }
    } else {
      isPrecariousBouncing = false;
      currentLeftRightTiltValue +=
          (targetLeftRightTiltValue - currentLeftRightTiltValue) * Clamp01(Time::Delta() * leftRightLerpSpeed);
      carAnimator->SetFloat(leftRightTilt, currentLeftRightTiltValue);
      if (std::abs(currentLeftRightTiltValue - targetLeftRightTiltValue) < SettledDifference) {
        temporarilyBalanced = true;
        onTemporarilyBalanced.Invoke();
      }
    }
    co_await NextFrame();
  }
}

Routine ImperfectPackingCar::DoPrecariousBounceRoutine(bool goingLeft) {
  isPrecariousBouncing = true;
  const float displacement = goingLeft ? BounceDisplacement : -BounceDisplacement;
  while (isPrecariousBouncing) {
    for (const float goal : {displacement, 0.f}) {
      const float from = GetNode()->LocalRotation().z;
      co_await Utils::DoActionForDuration(
          BouncePhaseSeconds, {this, [this, from, goal](float t) {
                                 if (isPrecariousBouncing) {
                                   GetNode()->SetLocalRotation(WithZ(GetNode()->LocalRotation(), Lerp(from, goal, t)));
                                 }
                               }});
    }
  }
}

Routine ImperfectPackingCar::AnimatorSinkCarBodyBrickOverTime(float duration) {
  const float weight = static_cast<float>(totalWeightOfBalancedBricks) * SinkPerWeight;
  const float goal = Clamp01(weight), overshoot = Clamp01(weight * OvershootFactor);
  const float undershoot = Clamp01(weight * UndershootFactor);
  targetUpDownEffectValue = goal;
  // Down past the goal, up short of it, and on to it.
  for (float elapsed = 0, seconds = 0.25f * duration; elapsed < seconds; elapsed += Time::Delta()) {
    currentUpDownEffectValue += Clamp01(elapsed / seconds) * (overshoot - currentUpDownEffectValue);
    carAnimator->SetFloat(upDownEffect, currentUpDownEffectValue);
    co_await NextFrame();
  }
  for (float elapsed = 0, seconds = 0.25f * duration; elapsed < seconds; elapsed += Time::Delta()) {
    currentUpDownEffectValue = Lerp(overshoot, undershoot, Clamp01(elapsed / seconds));
    carAnimator->SetFloat(upDownEffect, currentUpDownEffectValue);
    co_await NextFrame();
  }
  for (float elapsed = 0, seconds = 0.5f * duration; elapsed < seconds; elapsed += Time::Delta()) {
    currentUpDownEffectValue = Lerp(undershoot, goal, Clamp01(elapsed / seconds));
    carAnimator->SetFloat(upDownEffect, currentUpDownEffectValue);
    co_await NextFrame();
  }
  currentUpDownEffectValue = goal;
  carAnimator->SetFloat(upDownEffect, goal);
}

void ImperfectPackingCar::ThrowOffAttachedBricks() {
  attachedBricks = brickConnectivity->PopulatedAllAttachedBricksList();
  const float sign = targetLeftRightTiltValue < 0.5f ? -1.f : 1.f;
  for (Ref<BrickConnectivity> brick : Snapshot(attachedBricks)) {
    if (const auto item = brick ? brick->Get<ImperfectPackingPackingItem>() : nullptr) {
      item->ReleaseTheTrebuchet(TrebuchetImpulse * Vec3{sign, 1, 1});
    }
  }
}

void ImperfectPackingCar::AnimateBuckarooCar() { carAnimator->SetTrigger(turnUpsideDown); }

bool ImperfectPackingCar::TryAttachItemToCar(Ref<BaseDraggableBrick> brick) {
  if (!brick || brickConnectivity->pegs.empty()) return false;
  for (Ref<Peg> peg : brickConnectivity->pegs) {
    if (peg->attachedHole) return false;
  }
  const Ref<BrickConnectivity> connectivity = brick->GetBrickConnectivity();
  const auto hole = std::ranges::find_if(connectivity->holes, [](Ref<Hole> h) { return !h->IsLogical(); });
  if (hole == connectivity->holes.end()) return false;
  connectivity->Disconnect(true);
  if (const auto settings = brick->GetDragSettings()) brick->GetNode()->SetRotation(settings->DragRotation());
  connectivity->Connect(brickConnectivity->pegs.front(), *hole, true);
  return true;
}

void ImperfectPackingCar::HandleTap(PointerEvent) {
  if (isTweening) return;
  isTweening = true;
  Tweens::ShakeRotation(pivotTransform, One * ShakeStrength, ShakeSeconds, {.vibrato = ShakeVibrato})
      .SetYoyo(ShakeRepeats)
      .OnKill({this, [this] { isTweening = false; }});
  Audio::SoundPlayer::Instance()->PlaySoundOnTransform(GoForADrive_AudioID::SFX::gfd_car_horn, GetNode());
}

// ---- The seats

void ImperfectPackingCarController::OnStart() {
  connectivity->onOtherBrickConnected.Add(this, &ImperfectPackingCarController::HandleOtherConnected);
  connectivity->onOtherBrickDisconnected.Add(this, &ImperfectPackingCarController::HandleOtherDisconnected);
}

void ImperfectPackingCarController::OnDestroy() {
  if (!connectivity) return;
  connectivity->onOtherBrickConnected.Remove(this, &ImperfectPackingCarController::HandleOtherConnected);
  connectivity->onOtherBrickDisconnected.Remove(this, &ImperfectPackingCarController::HandleOtherDisconnected);
}

void ImperfectPackingCarController::ConnectCharacters() {
  const auto scene = ImperfectPackingSceneController::Instance();
  if (!scene) return;
  for (const auto& [figure, peg] :
       {std::pair{scene->KoshelTokkel(), FrontSeatPeg}, {scene->ZorbinTokkel(), BackSeatPeg}}) {
    const auto brick = figure->GetBrickConnectivity();
    if (!brick->holes.empty()) brick->Connect(peg, brick->holes.front(), true);
  }
}

void ImperfectPackingCarController::DisconnectCharacters() {
  const auto scene = ImperfectPackingSceneController::Instance();
  if (!scene) return;
  scene->KoshelTokkel()->GetBrickConnectivity()->Disconnect(true);
  scene->ZorbinTokkel()->GetBrickConnectivity()->Disconnect(true);
}

void ImperfectPackingCarController::HandleOtherConnected(Ref<BrickConnectivity>, Ref<BrickConnectivity> other) {
  const auto figure = other ? other->Get<ImperfectPackingTokkel>() : nullptr;
  if (!figure) return;
  onCharacterAddedToCar.Invoke(figure);
  figure->AnimationDriver()->SetBool(Tokkels::AnimationId::IsSitting, true);
  if (!isFullChecking && IsFull()) StartRoutine(CheckCarFull(figure));
}

void ImperfectPackingCarController::HandleOtherDisconnected(Ref<BrickConnectivity>, Ref<BrickConnectivity> other) {
  if (const auto figure = other ? other->Get<ImperfectPackingTokkel>() : nullptr) {
    figure->AnimationDriver()->SetBool(Tokkels::AnimationId::IsSitting, false);
  }
}

Routine ImperfectPackingCarController::CheckCarFull(Ref<ImperfectPackingTokkel> figure) {
  isFullChecking = true;
  while (figure && figure->IsDragging()) co_await NextFrame();
  if (IsFull()) onCarFullyPopulated.Invoke();
  isFullChecking = false;
}

}  // namespace KanvoVesko::GoForADrive
