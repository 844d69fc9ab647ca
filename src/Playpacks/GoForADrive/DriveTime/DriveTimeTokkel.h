#pragma once

#include "figures/KanvoZorbinTokkel.h"
#include "figures/seats/Chair.h"

namespace KanvoVesko::GoForADrive {

// A figure of the road activity, with its own seat in the car.
//
// So far it only gets in and out, drives and cheers: its voices and the stops' actions are still to come.
class DriveTimeTokkel : public Tokkels::KanvoZorbinTokkel {
 public:
  Ref<Chair> carSeat;

  bool IsInCar() const;
  // Not under a finger, and free to be sent somewhere.
  bool IsAvailable() const;

  void JumpOutOfCar(Vec3 point, Quat rotation, Callback<> callback);
  void JumpIntoCar(Callback<> callback);
  void CarCheer(Callback<> callback);
  void Triumph(Callback<> callback);
  void StartDriving();

 protected:
  // It starts in its seat.
  void OnStart() override;

 private:
  // The gesture of the trigger, or else a cheer, and the callback once it is over.
  void PlaySeated(AnimatorId trigger, float seconds, Callback<> callback);
};

}  // namespace KanvoVesko::GoForADrive
