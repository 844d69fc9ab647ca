#pragma once

#include "figures/KanvoZorbinTokkel.h"
#include "figures/actions/Gestures.h"
#include "figures/seats/Chair.h"

namespace KanvoVesko::GoForADrive {

// A figure of the road activity. It starts in its own seat in the car, jumps out at a stop and back in when the
// family leaves; seated, it cannot be touched.
class DriveTimeTokkel : public Tokkels::KanvoZorbinTokkel {
 public:
  static constexpr float peeingSoundDelay = 1;

  Ref<Chair> carAttachPoint;  // its first hole goes on the seat's peg
  Ref<Node> carLookTarget;    // where the driver looks after a wave

  bool IsSitting() const;
  void SetIsSitting(bool value);
  bool IsInCar() const;
  // Not under a finger, nor on the toilet or in its seat: free to be sent somewhere.
  bool IsAvailable() const;

  void JumpOutOfCar(Vec3 point, Quat rotation, Callback<> callback);
  // The callback comes as it lands, before it takes its seat. A seat taken by then sends it back down to where it
  // jumped from.
  void JumpIntoCar(Callback<> callback);
  void StartDriving();
  void Triumph(Callback<> callback);
  void CarCheer(Callback<> callback);
  void Frustrated(Callback<> callback);
  // The sound comes a second in, even if something else cuts the peeing short.
  void StartPeeing(Callback<> callback);
  void WaveWhileInCar(Ref<Node> waveTarget);
  // Nothing, and no callback, while it holds something: a tap then goes to what it holds.
  void PerformDefaultTapReaction(Callback<> callback = {}) override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnLateTick() override;
  void OnDestroy() override;

 private:
  // A stop creeps on for a while after the family is out, with the car on it: whoever stands there goes along.
  void KeepUpWithTheStop();
  void HandleConnected(Ref<BrickConnectivity> brick, Ref<BrickConnectivity> other);
  void HandleDisconnected(Ref<BrickConnectivity> brick, Ref<BrickConnectivity> other);
  bool IsSeat(Ref<BrickConnectivity> brick) const;
  void SetNavigating(bool agent);

  Ref<Node> stopUnderfoot;
  float stopX = 0;
};

// ---- What the drive's figures do. Each completes after its time unless a newer action has started.

class DriveTimeFrustratedAction : public Tokkels::GestureAction {
 public:
  static constexpr float Seconds = 3.2f;
  explicit DriveTimeFrustratedAction(bool interruptCurrentAction)
      : GestureAction(AnimatorId("Frustrated"), Seconds, interruptCurrentAction) {}
};

class DriveTimeTriumphAction : public Tokkels::GestureAction {
 public:
  static constexpr float Seconds = 5.4f;
  explicit DriveTimeTriumphAction(bool interruptCurrentAction)
      : GestureAction(AnimatorId("Triumph"), Seconds, interruptCurrentAction) {}
};

class DriveTimeCarCheerAction : public Tokkels::GestureAction {
 public:
  static constexpr float Seconds = 2.2f;
  explicit DriveTimeCarCheerAction(bool interruptCurrentAction)
      : GestureAction(AnimatorId("CarCheer"), Seconds, interruptCurrentAction) {}
};

class PeeingAction : public Tokkels::GestureAction {
 public:
  static constexpr float Seconds = 3.4f;
  explicit PeeingAction(bool interruptCurrentAction)
      : GestureAction(AnimatorId("Peeing"), Seconds, interruptCurrentAction) {}
};

// A bite or a sip with the hand that holds the item: with both hands, the left and then the right. An item that no
// hand holds is not animated, and it completes all the same.
class HandToMouthAction : public Tokkels::AbstractAction {
 public:
  HandToMouthAction(Ref<BrickConnectivity> item, AnimatorId right, AnimatorId left, float seconds,
                    bool interruptCurrentAction)
      : item(item), right(right), left(left), seconds(seconds), interruptCurrentAction(interruptCurrentAction) {}
  void Perform(Ref<Tokkels::Tokkel> figure, Callback<> onComplete) override;

 private:
  const Ref<BrickConnectivity> item;
  const AnimatorId right, left;
  const float seconds;
  const bool interruptCurrentAction;
};

class EatingAction : public HandToMouthAction {
 public:
  static constexpr float eatDuration = 0.55f;
  EatingAction(Ref<BrickConnectivity> food, bool interruptCurrentAction)
      : HandToMouthAction(food, Tokkels::AnimationId::Eat_RightHand, Tokkels::AnimationId::Eat_LeftHand, eatDuration,
                          interruptCurrentAction) {}
};

class DrinkingAction : public HandToMouthAction {
 public:
  static constexpr float drinkDuration = 0.55f;
  DrinkingAction(Ref<BrickConnectivity> drink, bool interruptCurrentAction)
      : HandToMouthAction(drink, Tokkels::AnimationId::Drink_RightHand, Tokkels::AnimationId::Drink_LeftHand,
                          drinkDuration, interruptCurrentAction) {}
};

}  // namespace KanvoVesko::GoForADrive
