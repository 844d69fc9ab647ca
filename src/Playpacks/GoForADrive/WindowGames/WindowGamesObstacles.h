#pragma once

#include "Playpacks/GoForADrive/WindowGames/WindowGamesScrollingForegroundController.h"
#include "engine/animation/AnimatorId.h"
#include "engine/physics/Contacts.h"

namespace Engine {
class Animator;
class ParticleSystem;
}  // namespace Engine

namespace KanvoVesko::GoForADrive {

class WindowGamesScrollingObstacle;
class WindowGamesObstacleScroller;

// Something in an obstacle group that the arm can bump into. Its reaction plays when the group's star is collected.
class WindowGamesAbstractObstacleElement : public Component, public ITriggerListener {
 public:
  static constexpr const char* PlayerTag = "Player";

  Ref<WindowGamesScrollingObstacle> parentObstacle;

  virtual void PerformReaction() = 0;
  void OnTriggerEnter(Ref<Collider> other) override;

 protected:
  virtual void HandleCollisionWithPlayer() = 0;
  // Through the scene controller, so silent off screen.
  static void PlaySound(const std::string& id, Ref<Node> parent);
  // A random trigger from the list on each animator, all at once or one every 0.1 s.
  void FireRandomTriggers(const std::vector<Ref<Animator>>& animators, const std::vector<std::string>& triggers,
                          bool oneByOne);
};

// One hen pecking at the ground, every few seconds, unless she is in a flap.
class WindowGamesChicken : public Component {
 public:
  static inline const AnimatorId EatTrigger{"Eat"}, FreakTrigger{"Freak"};

  Ref<Animator> animator;

  void Eat();
  void Freak();
  bool IsFreaking() const { return isFreaking; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine EatRoutine();
  void EndFreak() { isFreaking = false; }

  bool isFreaking = false, isAlive = true;
};

class WindowGamesChickenObstacle : public WindowGamesAbstractObstacleElement {
 public:
  std::vector<Ref<WindowGamesChicken>> chickens;

  void PerformReaction() override;

 protected:
  void HandleCollisionWithPlayer() override;
};

class WindowGamesCowObstacleElement : public WindowGamesAbstractObstacleElement {
 public:
  std::vector<Ref<Animator>> cowAnimators;
  std::vector<std::string> cowHitTriggers{"TapReact", "Startled", "Jump"};

  void PerformReaction() override;

 protected:
  void HandleCollisionWithPlayer() override;
};

class WindowGamesHayObstacleElement : public WindowGamesAbstractObstacleElement {
 public:
  Ref<Node> hayStack;
  Ref<ParticleSystem> hayParticles;

  void PerformReaction() override;

 protected:
  void HandleCollisionWithPlayer() override;
};

class WindowGamesLambObstacleElement : public WindowGamesAbstractObstacleElement {
 public:
  std::vector<Ref<Animator>> lambAnimators;
  std::vector<std::string> lambHitTriggers{"Laugh", "Freak", "Jump"};

  void PerformReaction() override;

 protected:
  void HandleCollisionWithPlayer() override;
};

class WindowGamesPonyObstacleElement : public WindowGamesAbstractObstacleElement {
 public:
  std::vector<Ref<Animator>> ponyAnimators;
  std::vector<std::string> triggers{"Jump", "Startle", "Rear"};

  void PerformReaction() override;

 protected:
  void HandleCollisionWithPlayer() override;
};

// Rocks on its wheels, once for each time it is brought out.
class WindowGamesTractorObstacleElement : public WindowGamesAbstractObstacleElement {
 public:
  Ref<Node> tractorBody;

  void PerformReaction() override;
  bool IsWobbling() const { return isWobbling; }

 protected:
  void OnEnable() override { isWobbling = false; }
  void HandleCollisionWithPlayer() override;

 private:
  bool isWobbling = false;
};

// The group's star: touching it collects it, and its obstacle reacts.
class WindowGamesRewardObstacleElement : public WindowGamesAbstractObstacleElement {
 public:
  Ref<WindowGamesAbstractObstacleElement> reactingElement;

  void PerformReaction() override;

 protected:
  void HandleCollisionWithPlayer() override;
};

// A group of obstacles with a star above them. Its own zone, wider than its elements, makes the star collectable as
// the arm comes in; any bump of an element takes the star away again.
class WindowGamesScrollingObstacle : public WindowGamesScrollingElement, public ITriggerListener {
 public:
  static constexpr const char* PlayerTag = "Player";

  Ref<Node> reward;

  bool IsEligibleForReward() const { return isEligibleForReward; }
  void NotifyObstacleHit(Ref<WindowGamesAbstractObstacleElement> element);
  void NotifyRewardHit(Ref<WindowGamesAbstractObstacleElement> rewardElement);
  void SetController(Ref<WindowGamesScrollingForegroundController> owner) override;
  void FinishScrolling() override;
  void OnTriggerEnter(Ref<Collider> other) override;

 private:
  Ref<WindowGamesObstacleScroller> scroller;
  bool isEligibleForReward = false;
};

// The band of obstacle groups, which says when the arm bumps into something and when it takes a star.
class WindowGamesObstacleScroller : public WindowGamesScrollingForegroundController {
 public:
  Event<Ref<WindowGamesAbstractObstacleElement>> OnObstacleHit, OnRewardCollected;

  void NotifyObstacleHit(Ref<WindowGamesAbstractObstacleElement> element) { OnObstacleHit.Invoke(element); }
  void NotifyRewardHit(Ref<WindowGamesAbstractObstacleElement> rewardElement) {
    OnRewardCollected.Invoke(rewardElement);
  }
};

}  // namespace KanvoVesko::GoForADrive
