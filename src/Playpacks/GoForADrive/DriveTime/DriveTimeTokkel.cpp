#include "Playpacks/GoForADrive/DriveTime/DriveTimeTokkel.h"

namespace KanvoVesko::GoForADrive {
namespace {

const AnimatorId Drive("Drive"), IsDriving("isDriving"), CarCheerTrigger("CarCheer"), TriumphTrigger("Triumph");
constexpr float CarCheerSeconds = 2.2f, TriumphSeconds = 5.4f;

}  // namespace

void DriveTimeTokkel::OnStart() {
  KanvoZorbinTokkel::OnStart();
  if (!carSeat || carSeat->IsOccupied()) return;
  const Ref<BrickConnectivity> body = GetBrickConnectivity();
  const Pose seat = body->EvaluateAttachedPositionAndRotation(carSeat->SitPeg(), body->holes.at(0));
  GetNode()->SetPositionAndRotation(seat.position, seat.rotation);
  body->Connect(carSeat->SitPeg(), body->holes.at(0), false);
}

bool DriveTimeTokkel::IsInCar() const {
  return carSeat && carSeat->SitPeg()->AttachedBrick() == GetBrickConnectivity();
}

bool DriveTimeTokkel::IsAvailable() const { return !IsDragging(); }

void DriveTimeTokkel::JumpOutOfCar(Vec3 point, Quat rotation, Callback<> callback) {
  if (const Ref<Animator> animator = AnimationDriver(); animator && animator->HasParameter(IsDriving)) {
    animator->SetBool(IsDriving, false);
  }
  GetBrickConnectivity()->Disconnect(true);
  JumpTo(point, rotation, callback);
}

void DriveTimeTokkel::JumpIntoCar(Callback<> callback) {
  if (!carSeat || carSeat->IsOccupied()) return;
  const Ref<BrickConnectivity> body = GetBrickConnectivity();
  const Pose seat = body->EvaluateAttachedPositionAndRotation(carSeat->SitPeg(), body->holes.at(0));
  JumpTo(seat.position, seat.rotation, {this, [this, callback] {
                                          if (carSeat->IsOccupied()) return;
                                          const Ref<BrickConnectivity> body = GetBrickConnectivity();
                                          body->Connect(carSeat->SitPeg(), body->holes.at(0));
                                          callback();
                                        }});
}

void DriveTimeTokkel::PlaySeated(AnimatorId trigger, float seconds, Callback<> callback) {
  const Ref<Animator> animator = AnimationDriver();
  if (!animator || !animator->HasParameter(trigger)) return Cheer(false, callback);
  animator->SetTrigger(trigger);
  DoAfter(seconds, callback, false);
}

void DriveTimeTokkel::CarCheer(Callback<> callback) { PlaySeated(CarCheerTrigger, CarCheerSeconds, callback); }

void DriveTimeTokkel::Triumph(Callback<> callback) { PlaySeated(TriumphTrigger, TriumphSeconds, callback); }

void DriveTimeTokkel::StartDriving() {
  const Ref<Animator> animator = AnimationDriver();
  if (!animator) return;
  if (animator->HasParameter(IsDriving)) animator->SetBool(IsDriving, true);
  if (animator->HasParameter(Drive)) animator->SetTrigger(Drive);
}

}  // namespace KanvoVesko::GoForADrive
