/*
 * Gathers the state that a touch-driven board shares between its steering and its tricks. Touch
 * handlers and the trigger volume's handlers both act on one SurfboardState, and the tricks test
 * it first: during Override, which an air trick sets, a second air trick, a tap trick and the
 * movement sound are turned away. Starting a trick clears an availability flag that a delayed
 * callback sets again. The coroutine handles let the air trick stop the idle, stationary and
 * position routines before it moves the board itself.
 */
#pragma once

#include "Playpacks/BeachDay/Surfing/Wave.h"
#include "bricks/connectivity/BrickConnectivity.h"
#include "engine/animation/AnimatorId.h"
#include "engine/render/Camera.h"
#include "input/touch/TouchInput.h"

namespace Engine {
class Animator;
}

namespace KanvoVesko {
namespace AdditionalTouch {
class AdditionalSwipeable;
}
namespace Effects {
class ColliderEvents;
}
namespace Tokkels {
class Tokkel;
}
}  // namespace KanvoVesko

namespace KanvoVesko::BeachDay {

class ISurfer;
class ParallaxingLineRenderer;

// The surfboard, steered by a finger anywhere on it or on the wave: it follows the finger's point on the wave's face,
// turns to where it goes and leans its surfer into the turn. A tap on the wave glides it there, an upward flick or
// swipe throws it up the wave, and left alone it drifts back to the wave's middle. Its tricks are in
// SurfboardTricks.cpp.
class Surfboard : public Touch::AbstractDraggable3D, public ISurfboard {
 public:
  // DoAirTrick enters Override; if a finger is still dragging when the leap lands, EndAirTrick
  // goes straight to Dragging.
  enum class SurfboardState { None = 0, Idle = 1, Transition = 2, Override = 3, Dragging = 4 };

  // minTrickVelocity is held against the length of dragVelocity, so at 1.6 the board stays on the
  // wave and at 1.7 it may leap.
  static constexpr float idleTrigger = 0.3f, minIdleVelocity = 5, minTrickVelocity = 1.65f;
  static constexpr Vec3 idleRotation{1, -258, -1.6f};
  // A squared length: 100 stands for a distance of 10.
  static constexpr float MaxWaveDistanceSquared = 100;
  static constexpr Vec3 WakeLeftLimit{-5.3f, 0, 0};  // from the wave
  static constexpr Vec2 WakeScrollSpeed{1.2f, 0};
  // These must match the animator's own parameters, and by kind too: IsDragging is set as a bool,
  // TapTrick and Obstacle as triggers.
  static inline const AnimatorId IsDraggingId{"IsDragging"}, SpeedId{"Speed"}, TapTrickId{"TapTrick"},
      ObstacleId{"Obstacle"};

  Ref<Node> group;
  Ref<Animator> animator;
  Ref<BrickConnectivity> brickConnectivity;
  Ref<Peg> standingPeg, layingDownPeg;
  Ref<AdditionalTouch::AdditionalSwipeable> additionalSwipeable;
  Template<ParallaxingLineRenderer> lineRendererTemplate;
  std::vector<Ref<ParticleSystem>> splashParticles, continuousParticles;
  Ref<Wave> wave;
  Ref<Effects::ColliderEvents> vehicleTrigger;  // the volume tagged "Vehicle" that picks things up and finds tricks
  float movementSpeed = 1.6f;
  float rotationSpeed = 2;
  // Not a constant: an air trick raises it to 0.5, and baseSmoothMovementSpeed is a separate
  // field.
  float smoothMovementSpeed = 0.1f;
  float smoothRotationSpeed = 0.1f;
  LayerMask wavePositionLayer = 0, waveRotationLayer = 0, dragLayer = 0;
  Ref<Node> rotationTarget;

  // Null while nobody rides; the activity tests it before it passes on an obstacle hit or an exit.
  Ref<Tokkels::Tokkel> AttachedTokkel() const { return attachedTokkel; }
  bool IsActive() const { return isActive; }
  Ref<BrickConnectivity> GetBrickConnectivity() const { return brickConnectivity; }
  SurfboardState State() const { return surfboardState; }
  Ref<ISurfer> ActiveSurfer() const { return activeSurfer; }
  const std::vector<Ref<ParallaxingLineRenderer>>& ActiveLineRenderers() const { return activeLineRenderers; }
  bool IsTapTrickAvailable() const { return isTapTrickAvailable; }

  void Show();
  void Hide();
  void AttachTokkel(Ref<Tokkels::Tokkel> figure);
  void DetachTokkel(Ref<Tokkels::Tokkel> figure);
  void TransferTap(PointerEvent pointer) override;
  void GoToPosition(Vec3 point, float additionalVelocity, bool easeOut, Callback<> callback);
  void GoToPointer(PointerEvent pointer, float additionalVelocity, bool easeOut, Callback<> callback);
  void DoIdle();
  void DoStationary();

  // ---- Tricks and the surfer, in SurfboardTricks.cpp
  void ObstacleHit();
  void TriggerAirTrick();
  // The limit is the cosine of the widest angle allowed between the nose and straight up, so a
  // smaller value is more lenient.
  void DoAirTrick(float minDotProduct);
  void TriggerSurferLaugh();
  void TriggerSurferCelebration();
  void TriggerSurferFreakOut();
  void TriggerSurfMovementSFX();
  void ApplyAnimationLeaning(Vec3 direction);

  void HandleTouchBegin(PointerEvent) override {}
  void HandleTouchEnd(PointerEvent) override {}
  void HandleTap(PointerEvent pointer) override;
  void HandleDragBegin(PointerEvent pointer) override;
  void HandleDragUpdate(PointerEvent) override {}
  void HandleDragEnd(PointerEvent pointer) override;
  void HandleDragLateUpdate(PointerEvent pointer) override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  virtual void SetPositionAndRotation(Vec3 position, Quat rotation);

 private:
  void HandleSwipe(PointerEvent pointer, float distance, TouchInput::SwipeDirection direction);
  void HandleOtherBrickConnected(Ref<BrickConnectivity>, Ref<BrickConnectivity> other);
  void HandleOtherBrickDisconnected(Ref<BrickConnectivity>, Ref<BrickConnectivity> other);
  void CreateLineRenderer();
  void HandleLineRendererKilled(Ref<ParallaxingLineRenderer> line);
  void SetAnimationSpeed(float speed);
  void StopMovementRoutines();
  Vec3 GetDragPosition(PointerEvent pointer) const;
  Vec3 GetWavePosition(Vec3 point) const;
  Vec3 GetNormal() const;
  void StopWake();
  void StartSpray();
  void StopSpray();
  void Splash();
  void HandleTrickZone(Ref<Collider> other);
  void HandleTrickZoneExit(Ref<Collider> other);
  void DoTapTrick();
  void Land();
  void EndAirTrick();
  Routine PositionRoutine(Vec3 target, float additionalVelocity, bool easeOut, Callback<> callback);
  Routine IdleRoutine();
  Routine StationaryRoutine();
  Routine AirTrickRoutine();

  Ref<Tokkels::Tokkel> attachedTokkel;
  bool isActive = false;
  SurfboardState surfboardState = SurfboardState::Idle;
  MainCameraRef mainCam;
  Vec3 dragPosition, dragOffset;
  Vec3 positionVelocity;
  float rotationVelocity = 0;
  Vec3 previousPosition;
  Quat previousRotation = Identity;
  Vec3 previousNormal = Up;
  float baseSmoothMovementSpeed = 0.1f;
  float idleTimer = 0;
  RoutineHandle idleCoroutine, positionCoroutine, stationaryCoroutine, airTrickCoroutine;
  // The tricks test it before use, since the board can be without a rider.
  Ref<ISurfer> activeSurfer;
  // Makes the next trick zone accept a nose further from upright; cleared once a leap starts.
  bool hasSwipped = false;
  // The tap trick comes back after a fixed time, the air trick some time after the board leaves
  // the trick zone, so staying inside the zone does not repeat it.
  bool isTapTrickAvailable = true, isTrickAvailable = true;
  std::vector<Ref<ParallaxingLineRenderer>> activeLineRenderers;
  bool isSurferVOLaughAvailable = true, isMovementSFXAvailable = true;
  float previousDragSide = 1;
};

}  // namespace KanvoVesko::BeachDay
