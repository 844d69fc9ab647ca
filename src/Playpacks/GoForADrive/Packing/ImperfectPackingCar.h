#pragma once

#include "Playpacks/GoForADrive/Packing/ImperfectPackingItems.h"
#include "engine/animation/Animator.h"
#include "engine/tween/TweenHandle.h"

namespace KanvoVesko::GoForADrive {

// The packing car. Its load leans it towards whichever side is heavier; leaned to the end it is precarious and rocks,
// and loaded further on that side it throws everything off.
class ImperfectPackingCar : public Component {
 public:
  static constexpr float maxCarRotationAngle = 12;  // degrees of lean that a full side gives
  static constexpr float LeftSideMinimum = 0.02f, RightSideMaximum = 0.98f;
  static constexpr float leftRightLerpSpeed = 2;
  static constexpr float SettledDifference = 0.01f;
  static constexpr float BounceDisplacement = 0.01f;
  static constexpr float WeightPerBrick = 2, SinkPerWeight = 0.1f;

  Ref<BrickConnectivity> brickConnectivity;  // the body, whose pegs take the luggage
  Ref<Animator> carAnimator;
  Ref<TouchInput> input;
  Ref<Node> pivotTransform;  // shaken by a tap

  Event<> onBuckaroo, onTemporarilyBalanced;
  Event<float> onTargetLeftRightValueChanged;  // 0 full left, 1 full right

  Ref<BrickConnectivity> GetBrickConnectivity() const { return brickConnectivity; }
  bool IsPrecariousModeActivated() const { return precariousModeActivated; }
  float CurrentLeftRightTiltValue() const { return currentLeftRightTiltValue; }
  float TargetLeftRightTiltValue() const { return targetLeftRightTiltValue; }
  float CurrentUpDownEffectValue() const { return currentUpDownEffectValue; }
  bool IsTemporarilyBalanced() const { return temporarilyBalanced; }

  void StartCarBalancing(bool resetCarState);
  void StopCarBalancing() { carBalancingRoutine.Stop(); }
  void ResetCarInternalState();
  void BrickHasConnectedToSomething(Ref<BrickConnectivity>) { RecalculateImportantNumbers(); }
  void BrickHasDisconnectedFromSomething(Ref<BrickConnectivity>) { RecalculateImportantNumbers(); }
  int NumAttachedPackingItems() const;
  // Only onto an empty car.
  bool TryAttachItemToCar(Ref<BaseDraggableBrick> brick);
  void ThrowOffAttachedBricks();
  void AnimateBuckarooCar();

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void RecalculateImportantNumbers();
  // The car's rotation under its load: each piece tips it towards its side. A new load also sinks the car.
  Vec3 GetAnimatorCarBalanceRotation();
  Routine CarBalancingRoutine();
  Routine DoPrecariousBounceRoutine(bool goingLeft);
  Routine AnimatorSinkCarBodyBrickOverTime(float duration);
  void SetPrecarious(bool value);
  void HandleTap(PointerEvent);

  float currentLeftRightTiltValue = 0.5f, targetLeftRightTiltValue = 0.5f, actualTargetLeftRightTiltValue = 0.5f;
  bool precariousModeActivated = false, temporarilyBalanced = true, isPrecariousBouncing = false, isTweening = false;
  float currentUpDownEffectValue = 0, targetUpDownEffectValue = 0;
  int totalWeightOfBalancedBricks = 0;
  BrickList attachedBricks;
  Vec3 baseFullCarRotation;
  RoutineHandle carBalancingRoutine, suspensionBounceRoutine, bounceRoutine;
  bool hasStartedBalancing = false;
  AnimatorId leftRightTilt{"LeftRightTilt"}, upDownEffect{"UpDownEffect"}, turnUpsideDown{"TurnUpsideDown"};
};

// The car's two seats. A figure seated is shown sitting; both seats taken is reported once the figure is let go.
class ImperfectPackingCarController : public Component {
 public:
  Ref<BrickConnectivity> connectivity;  // owns the two seat pegs, apart from the luggage
  Ref<Peg> FrontSeatPeg, BackSeatPeg;

  Event<Ref<ImperfectPackingTokkel>> onCharacterAddedToCar;
  Event<> onCarFullyPopulated;

  Vec3 FrontSeat() const { return FrontSeatPeg->Position(); }
  Vec3 BackSeat() const { return BackSeatPeg->Position(); }
  bool IsFull() const { return FrontSeatPeg->attachedHole && BackSeatPeg->attachedHole; }

  void ConnectCharacters();
  void DisconnectCharacters();

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void HandleOtherConnected(Ref<BrickConnectivity>, Ref<BrickConnectivity> other);
  void HandleOtherDisconnected(Ref<BrickConnectivity>, Ref<BrickConnectivity> other);
  Routine CheckCarFull(Ref<ImperfectPackingTokkel> figure);

  bool isFullChecking = false;
};

}  // namespace KanvoVesko::GoForADrive
