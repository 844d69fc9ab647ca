#pragma once

#include "bricks/connectivity/BrickConnectivity.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenHandle.h"
#include "input/touch/Touchables.h"

namespace KanvoVesko::GoForADrive {

// The family car on the statue's stage: two seats, and a hoot and a shake when it is tapped.
class BuildBigThingCarController final : public Component {
 public:
  static constexpr float ShakeSeconds = 0.25f, ShakeDegrees = 2;

  Ref<TouchInput> input;
  Ref<Node> carTransform;    // what the intro drives
  Ref<Node> pivotTransform;  // what a tap shakes
  Ref<BrickConnectivity> connectivity;
  Ref<Peg> frontSeat, backSeat;

  Ref<Node> CarTransform() const { return carTransform; }
  // Set as a figure sits down; nothing clears them.
  bool ZorbinIsSitting() const { return zorbinIsSitting; }
  void SetZorbinIsSitting(bool value) { zorbinIsSitting = value; }
  bool KoshelIsSitting() const { return koshelIsSitting; }
  void SetKoshelIsSitting(bool value) { koshelIsSitting = value; }

  // Koshel in front, Zorbin behind.
  void ConnectCharacters();
  void DisconnectCharacters();
  void SetPegsActive(bool value);
  void HandleTap(PointerEvent pointer);
  void HandleBrickConnectedToCar(Ref<BrickConnectivity> car, Ref<BrickConnectivity> other);
  void HandleBrickDisconnectedFromCar(Ref<BrickConnectivity> car, Ref<BrickConnectivity> other);

 protected:
  // Before the scene's controller starts, which seats the figures at once.
  void OnCreate() override;
  void OnDestroy() override;

 private:
  TweenHandle carTween;
  bool zorbinIsSitting = false, koshelIsSitting = false;
};

// The picture of the statue as it should be. A tap lays the blueprint over the screen; once it is built, the sign
// shows a picture of free building instead.
class BuildBigThingTappableSign final : public AbstractTappable {
 public:
  static constexpr float SwapDelay = 2, FreeBuildScale = 0.65f;

  Ref<SpriteRenderer> image;
  SpritePtr freeBuildInspirationImage;

  void ReplaceSign();
  void HideOverlay();
  void Signal();

 protected:
  void HandleTap(PointerEvent pointer) override;
  void OnDestroy() override;

 private:
  RoutineHandle waitingRoutine;
};

}  // namespace KanvoVesko::GoForADrive
