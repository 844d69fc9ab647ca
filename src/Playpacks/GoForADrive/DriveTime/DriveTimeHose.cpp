/*
 * Gives the pump's nozzle a generous reach: when a drag ends near the car on screen, the nozzle is
 * plugged into the petrol cap. The reach is worked out once at creation and compared at each
 * release.
 */
#include "Playpacks/GoForADrive/DriveTime/DriveTimeHose.h"

#include "Playpacks/GoForADrive/DriveTime/DriveTimeCar.h"
#include "Playpacks/GoForADrive/DriveTime/DriveTimeSceneController.h"
#include "engine/core/Application.h"
#include "engine/render/Camera.h"

namespace KanvoVesko::GoForADrive {
namespace {

// Where the nozzle is aimed for, over the car.
constexpr float SnapPointHeight = 2.4f;

}  // namespace

void DriveTimeHoseHandle::OnCreate() {
  HoseHandle::OnCreate();
  const float side = additionalSnapDistance * std::min(Screen::Size().x, Screen::Size().y);
  // Kept squared so the test needs no square root. On a 1920 by 1080 screen a factor of 0.25 gives
  // 270 pixels, stored as 72900.
  snappingDistance = side * side;
}

bool DriveTimeHoseHandle::IsCloseEnoughToCar() const {
  const auto scene = DriveTimeSceneController::Instance();
  const Ref<Camera> camera = GetTouchInput()->InputCamera() ? GetTouchInput()->InputCamera() : Camera::MainEvenIfOff();
  if (!scene || !scene->Car() || !camera) return false;
  const Vec2 nozzle = XY(camera->WorldToScreen(Position()));
  const Vec2 car = XY(camera->WorldToScreen(scene->Car()->Position() + Up * SnapPointHeight));
  const Vec2 apart = nozzle - car;
  return Dot(apart, apart) <= snappingDistance;
}

void DriveTimeHoseHandle::HandleDragEnd(PointerEvent pointer) {
  HoseHandle::HandleDragEnd(pointer);
  const Ref<BrickConnectivity> brick = GetBrickConnectivity();
  // The closeness test is false without a scene or a car, so the next line can use both.
  if (brick->IsAttached() || !IsCloseEnoughToCar()) return;
  const Ref<BrickConnectivity> cap = DriveTimeSceneController::Instance()->Car()->PetrolCapBrickConnectivity();
  if (cap && !cap->pegs.empty() && !brick->holes.empty()) brick->Connect(cap->pegs.front(), brick->holes.front(), true);
}

}  // namespace KanvoVesko::GoForADrive
