/*
 * Turns contacts with the player's collider into bumps and collected stars, and plays the
 * reactions of the animals and things in a group. An element that is touched reports to its parent
 * group, which passes the news to the scroller's events. The group's own trigger zone makes the
 * star collectable, and a bump of any ordinary element cancels that until the zone is entered
 * again. Bumps don't play a reaction: PerformReaction is called on the star once it is collected,
 * and the star hands it on to its reactingElement.
 */
#include "Playpacks/GoForADrive/WindowGames/WindowGamesObstacles.h"

#include "Playpacks/GoForADrive/GoForADrive_AudioID.h"
#include "Playpacks/GoForADrive/WindowGames/WindowGamesSceneController.h"
#include "activity/sound/SoundPlayer.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorId.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "foundation/collections/CoreExtensions.h"
#include "foundation/extensions/ReactiveExtensions.h"

namespace KanvoVesko::GoForADrive {
namespace {

namespace SFX = GoForADrive_AudioID::SFX;

bool IsPlayer(Ref<Collider> other) {
  return other && other->GetNode()->Tag() == WindowGamesAbstractObstacleElement::PlayerTag;
}

}  // namespace

void WindowGamesAbstractObstacleElement::OnTriggerEnter(Ref<Collider> other) {
  // Contacts with anything not tagged as the player are ignored.
  if (IsPlayer(other)) HandleCollisionWithPlayer();
}

void WindowGamesAbstractObstacleElement::PlaySound(const std::string& id, Ref<Node> parent) {
  if (const auto controller = WindowGamesSceneController::Instance()) controller->PlaySound(id, parent);
}

void WindowGamesAbstractObstacleElement::FireRandomTriggers(const std::vector<Ref<Animator>>& animators,
                                                            const std::vector<std::string>& triggers, bool oneByOne) {
  // The list is captured by value because the spaced-out calls run after this method has returned.
  // Each animator draws for itself, so two may get the same trigger.
  const auto fire = [triggers](Ref<Animator> animator) {
    const std::string trigger = IEnumerableExtensions::RandomElement(triggers, std::string{});
    if (animator && !trigger.empty()) animator->SetTrigger(trigger);
  };
  if (!oneByOne) {
    for (const auto& animator : animators) fire(animator);
    return;
  }
  IEnumerableExtensions::SetInterval(animators, 0.1f, 0, 1).Subscribe(this, fire);
}

void WindowGamesChicken::OnEnable() {
  isAlive = true;
  // The routine is started on every enable, as OnDisable stops it along with the pending calls.
  StartRoutine(EatRoutine());
}

void WindowGamesChicken::OnDisable() {
  isAlive = false;
  StopAllRoutines();
  CancelCalls();
  // The end of a flap was cancelled with the rest: without this she would never eat or flap again.
  isFreaking = false;
}

Routine WindowGamesChicken::EatRoutine() {
  co_await WaitForSeconds(Random::Range(0, 1));
  while (isAlive) {
    Eat();
    // The wait runs on through a flap. A peck that falls due in the middle of one is skipped, and
    // the next try comes 2.25 to 3.5 s later.
    co_await WaitForSeconds(Random::Range(2.25f, 3.5f));
  }
}

void WindowGamesChicken::Eat() {
  if (!isFreaking && animator) animator->SetTrigger(EatTrigger);
}

void WindowGamesChicken::Freak() {
  // A second fright during a flap neither restarts the animation nor lengthens the flap.
  if (isFreaking) return;
  isFreaking = true;
  if (animator) animator->SetTrigger(FreakTrigger);
  // Eating is held back for these 2 s.
  CallAfter(2, &WindowGamesChicken::EndFreak);
}

void WindowGamesChickenObstacle::HandleCollisionWithPlayer() { parentObstacle->NotifyObstacleHit(this); }

void WindowGamesChickenObstacle::PerformReaction() {
  const int count = CountOf(chickens);
  // Three and two hens have their own sounds; any other count, even none, gets the sound for one.
  PlaySound(count == 3   ? SFX::windowgames_three_chickens
            : count == 2 ? SFX::windowgames_two_chickens
                         : SFX::windowgames_one_chicken,
            GetNode());
  // Shuffles the member list itself, so the hens start in a new order each time, 0.1 s apart.
  CoreExtensions::Shuffle(chickens);
  IEnumerableExtensions::SetInterval(chickens, 0.1f, 0, 1).Subscribe(this, [](Ref<WindowGamesChicken> chicken) {
    if (chicken) chicken->Freak();
  });
}

void WindowGamesCowObstacleElement::HandleCollisionWithPlayer() { parentObstacle->NotifyObstacleHit(this); }

void WindowGamesCowObstacleElement::PerformReaction() {
  // Only a count of exactly two picks the sound for two; any other gets the sound for one.
  PlaySound(CountOf(cowAnimators) == 2 ? SFX::windowgames_two_cows : SFX::windowgames_one_cow, GetNode());
  FireRandomTriggers(cowAnimators, cowHitTriggers, false);
}

void WindowGamesHayObstacleElement::HandleCollisionWithPlayer() { parentObstacle->NotifyObstacleHit(this); }

void WindowGamesHayObstacleElement::PerformReaction() {
  PlaySound(SFX::windowgames_bricks, GetNode());
  if (hayParticles) hayParticles->Play();
  // A squash in height alone, as X and Z of the punch are zero.
  if (hayStack) Tweens::PunchScale(hayStack, {0, -0.2f, 0}, 0.5f, {.vibrato = 10, .elasticity = 1});
}

void WindowGamesLambObstacleElement::HandleCollisionWithPlayer() { parentObstacle->NotifyObstacleHit(this); }

// Two lambs or one, they sound like two.
void WindowGamesLambObstacleElement::PerformReaction() {
  PlaySound(CountOf(lambAnimators) == 3 ? SFX::windowgames_three_sheep : SFX::windowgames_two_sheep, GetNode());
  // Unlike the cows and ponies, the lambs go one after another.
  FireRandomTriggers(lambAnimators, lambHitTriggers, true);
}

void WindowGamesPonyObstacleElement::HandleCollisionWithPlayer() { parentObstacle->NotifyObstacleHit(this); }

void WindowGamesPonyObstacleElement::PerformReaction() {
  PlaySound(CountOf(ponyAnimators) == 2 ? SFX::windowgames_two_horses : SFX::windowgames_one_horse, GetNode());
  FireRandomTriggers(ponyAnimators, triggers, false);
}

void WindowGamesTractorObstacleElement::HandleCollisionWithPlayer() { parentObstacle->NotifyObstacleHit(this); }

void WindowGamesTractorObstacleElement::PerformReaction() {
  // The flag isn't cleared when the wobble ends, only in OnEnable, so a second call in the same
  // outing gives neither sound nor movement.
  if (isWobbling) return;
  PlaySound(SFX::windowgames_tractor, GetNode());
  isWobbling = true;
  if (!tractorBody) return;
  // Both punches start together: the shake along the body's up axis lasts 0.75 s, and the rocking
  // about its right axis is over after 0.5 s.
  Tweens::Sequence()
      .Append(Tweens::PunchPosition(tractorBody, tractorBody->Up() * 0.05f, 0.75f, {.vibrato = 10, .elasticity = 1}))
      .Join(Tweens::PunchRotation(tractorBody, tractorBody->Right() * 8.f, 0.5f,
                                  {.vibrato = 12, .elasticity = 1, .additive = true}));
}

// The star reports itself, since the listener needs its position as well as its reaction.
void WindowGamesRewardObstacleElement::HandleCollisionWithPlayer() { parentObstacle->NotifyRewardHit(this); }

void WindowGamesRewardObstacleElement::PerformReaction() {
  if (reactingElement) reactingElement->PerformReaction();
}

void WindowGamesScrollingObstacle::OnTriggerEnter(Ref<Collider> other) {
  // The zone has to be entered before the star is touched, or NotifyRewardHit drops the touch.
  if (other && other->GetNode()->Tag() == PlayerTag) isEligibleForReward = true;
}

void WindowGamesScrollingObstacle::NotifyObstacleHit(Ref<WindowGamesAbstractObstacleElement> element) {
  // Cleared at once, because the star takes 0.2 s to shrink and could still be touched in that
  // time.
  isEligibleForReward = false;
  SoundPlayer::Instance()->PlaySound(SFX::windowgames_star_disappear);
  if (reward) Tweens::Scale(reward, 0, 0.2f);
  // Sent for every bump, also when the star is already gone.
  if (scroller) scroller->NotifyObstacleHit(element);
}

void WindowGamesScrollingObstacle::NotifyRewardHit(Ref<WindowGamesAbstractObstacleElement> rewardElement) {
  if (isEligibleForReward && scroller) scroller->NotifyRewardHit(rewardElement);
}

void WindowGamesScrollingObstacle::SetController(Ref<WindowGamesScrollingForegroundController> owner) {
  WindowGamesScrollingElement::SetController(owner);
  // The same owner is kept a second time under its obstacle type, since the hit and reward events
  // are declared there.
  scroller = owner.As<WindowGamesObstacleScroller>();
}

void WindowGamesScrollingObstacle::FinishScrolling() {
  if (!reward) return;
  // A shrink still running would pull the scale back towards 0 after the reset, so it is ended
  // first.
  Tweens::Kill(reward);
  reward->SetLocalScale(One);
  reward->SetActive(true);
}

}  // namespace KanvoVesko::GoForADrive
