#pragma once

#include "Playpacks/BeachDay/TreasureHunt/ITreasureHuntTappableUnderInterceptor.h"
#include "engine/animation/AnimatorId.h"
#include "engine/render/Camera.h"
#include "foundation/Prelude.h"

namespace Engine {
class Animator;
class Camera;
class NavigationAgent;
}  // namespace Engine

namespace KanvoVesko::BeachDay {

// Out of a wrong mound: it follows the digger at a distance, scuttling sideways so that its face shows to the camera,
// and flees when the digger comes at it or a finger taps it.
class TreasureHuntCrabController : public Component, public ITreasureHuntTappableUnderInterceptor {
 public:
  static inline const AnimatorId WalkParam{"IsWalking"}, PanicTrigger{"Panic"}, DigOutTrigger{"Dig"};
  static constexpr float UpdateSeconds = 0.1f;

  float followSpeed = 3;
  float fleeSpeed = 10;
  float followDistance = 4;
  float fleeDistance = 5;
  float minDistanceToUpdate = 0.1f;  // how far the figure moves before the crab plans anew
  float rotationSpeed = 5;
  float destinationUpdateDistance = 1;  // what is left of its path when it plans anew
  Ref<Animator> animator;

  bool IsFollowing() const { return isFollowing; }
  bool IsFleeing() const { return isFleeing; }
  bool IsMovingBackwards() const { return movingBackwards; }
  Ref<NavigationAgent> NavAgent() const { return navAgent; }

  void SetTarget(Ref<Node> tokkelTransform);
  void DigOut();
  void StartFollowing() { isFollowing = true; }
  void StopFollowing();
  void HandleTapped() override;
  void SetWalking(bool walking);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnTick() override;

 private:
  Routine UpdateRoutine();
  void RestartUpdate();
  bool Flee(Vec3 figure, Vec3 away);
  bool Follow(Vec3 figure, Vec3 crab, Vec3 move);
  // Of the two sideways ways across `heading`, the one that shows the crab's face to the camera.
  Vec3 FacingAcross(Vec3 heading) const;

  Ref<NavigationAgent> navAgent;
  Ref<Node> targetTransform;
  MainCameraRef cam;
  Vec3 lastTokkelPos, lastCrabPos;
  bool isFollowing = true, isFleeing = false, movingBackwards = false;
  RoutineHandle update;
};

}  // namespace KanvoVesko::BeachDay
