/*
 * Gives the hand-held props and the sunglasses their answers to taps. For food and lotion, a held
 * tap is ignored while the prop is in use; otherwise it marks the prop busy, starts sound and
 * action, and schedules its release. The coffee runs its own routines instead, first emptying the
 * cup and then refilling it. Loose food hops up and is handed to its SurfaceDropItem. Tapped
 * glasses call the nearest free figure over, and a chain of walk, bend and jump ends with them
 * connected to its head, with the conditions checked again after each wait.
 */
#include "Playpacks/BeachDay/FreePlay/BeachDayHandAccessory.h"

#include "activity/sound/SoundPlayer.h"
#include "activity/ui/ScreenEffects.h"
#include "activity/water/VolumetricLiquid.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "figures/AnimationId.h"
#include "figures/accessories/SurfaceDropItem.h"
#include "figures/food/DrinkItem.h"
#include "figures/food/FoodItem.h"
#include "foundation/extensions/TweenUtilityExtensions.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::BeachDay {
namespace {

constexpr float BiteSeconds = 1, LotionSeconds = 1;
constexpr float HopHeight = 3, HopSeconds = 0.35f;
constexpr int TransparentQueue = 2995;
constexpr float MovedTooFar = 0.5f;  // glasses carried further off while the figure walks are left alone

// A bite on the prop, if it is food and not being eaten already.
void Bite(BeachDayHandAccessory& prop, const char* sound) {
  const auto food = prop.Get<FoodItem>();
  if (prop.IsInUse() || !food) return;
  // Set before the eating starts, so that a further tap during the bite is turned away by the
  // check above.
  prop.SetIsInUse(true);
  SoundPlayer::Instance()->PlaySoundOnTransform(sound, prop.GetNode());
  food->EatByTokkel(prop.HoldingTokkel);
}

// Up, out of its body, and down onto the sand.
void Hop(BeachDayHandAccessory& prop) {
  const auto body = prop.Get<RigidBody>();
  if (!body) return;
  // The body goes first so that physics does not work against the tween. It also keeps a later tap
  // from stacking a second hop, because the check above then finds no body.
  Destroy(body);
  const Ref<BeachDayHandAccessory> self = &prop;
  // A prop lying at y = 0.5 is carried to y = 3.5 in 0.35 seconds. The condition ends the hop once
  // someone picks the prop up, so the tween does not fight the finger.
  TweenUtilityExtensions::While(Tweens::Move(prop.GetNode(), prop.Position() + Up * HopHeight, HopSeconds), self,
                                [self] { return !self->IsDragging(); })
      .OnComplete({self, [self] {
                     if (const auto drop = self->Get<SurfaceDropItem>()) drop->DropDown();
                   }});
}

}  // namespace

// ---- Food

void BeachDayBanana::HandleTapWithPhysics() { Hop(*this); }

void BeachDayBanana::PerformHeldTapAction() {
  // Bite returns nothing, so the change of IsInUse from false to true is the sign that a bite
  // began. Without this, a tap that Bite ignored would still schedule another release.
  const bool wasInUse = IsInUse();
  Bite(*this, "sfx_bd_thebeach_character_eating_banana");
  if (!wasInUse && IsInUse()) FreeAfter(BiteSeconds);
}

void BeachDayIceCream::HandleTapWithPhysics() { Hop(*this); }

void BeachDayIceCream::PerformHeldTapAction() {
  const bool wasInUse = IsInUse();
  Bite(*this, "sfx_bd_thebeach_ice_lolly_lick");
  if (!wasInUse && IsInUse()) FreeAfter(BiteSeconds);
}

// ---- Coffee

void BeachDayCoffee::PerformHeldTapAction() {
  const auto drink = Get<DrinkItem>();
  // A tap relayed from a figure can reach a cup in its paws that no longer names it as its holder.
  if (IsInUse() || !drink || !liquid || !HoldingTokkel || liquid->FillAmount() < MaxFillAmount) return;
  SetIsInUse(true);
  SoundPlayer::Instance()->PlaySoundOnTransform("sfx_bd_thebeach_character_drinking", GetNode());
  drink->DrinkByTokkel(HoldingTokkel);
  // The routines keep their own reference to the liquid and test it at each step, because it can
  // go away while the cup is being animated.
  const Ref<Effects::VolumetricLiquid> cup = liquid;
  StartRoutine(Utils::DoActionForDuration(DrinkSeconds, {this, [cup](float t) {
                                                           // Draining runs backwards through t: at t = 0.25 the
                                                           // cup still holds three quarters of MaxFillAmount.
                                                           if (cup) cup->SetFillAmount((1 - t) * MaxFillAmount);
                                                         }}));
  StartRoutine(Utils::DoAfter(DrinkSeconds, {this, [this, cup] {
                                               // The cup counts as free once it is drunk, before
                                               // the refill. During the refill it is the fill check
                                               // at the top that refuses a new drink.
                                               SetIsInUse(false);
                                               StartRoutine(Utils::DoActionForDuration(
                                                   RefillSeconds, {this, [cup](float t) {
                                                                     if (cup) cup->SetFillAmount(t * MaxFillAmount);
                                                                   }}));
                                             }}));
}

// ---- Lotion

const Color BeachDayLotionBottle::LotionColor = Utils::ColorFromHex("FBFBFB");

void BeachDayLotionBottle::OnCreate() {
  BeachDayHandAccessory::OnCreate();
  if (splatEffect) splatEffect->onSplat.Add(this, &BeachDayLotionBottle::HandleSplat);
}

void BeachDayLotionBottle::OnDestroy() {
  // Undoes the registration made in OnCreate, so that the effect does not go on calling a bottle
  // that is gone.
  if (splatEffect) splatEffect->onSplat.Remove(this, &BeachDayLotionBottle::HandleSplat);
  BeachDayHandAccessory::OnDestroy();
}

void BeachDayLotionBottle::PerformHeldTapAction() {
  if (IsInUse()) return;
  SetIsInUse(true);
  SoundPlayer::Instance()->PlaySoundOnTransform("sfx_bd_thebeach_suncream_squirt", GetNode());
  if (squirtParticleSystem) squirtParticleSystem->Play();
  if (splatEffect) splatEffect->ShowSplat(LotionColor);
  FreeAfter(LotionSeconds);
  // The squirt and the release work without a holder; the laughter needs one, since it is centred
  // on the holder's position.
  if (HoldingTokkel) LaughAround(this, HoldingTokkel->Position(), LaughRadius, HoldingTokkel);
}

// ---- Sunglasses

void BeachDaySunGlasses::OnCreate() {
  HeadAccessoryItem::OnCreate();
  mainCamera = Camera::Main();
}

void BeachDaySunGlasses::OnStart() {
  HeadAccessoryItem::OnStart();
  if (glassesRenderer) glassesRenderer->OwnMaterial()->state.queue = TransparentQueue;
  if (const auto drop = Get<SurfaceDropItem>())
    drop->onDroppedOnSurface.Add(this, &BeachDaySunGlasses::HandleDroppedOnSurface);
}

void BeachDaySunGlasses::HandleDroppedOnSurface() { HopBackIntoView(this, nearestSandInView); }

void BeachDaySunGlasses::HandleTap(PointerEvent) {
  // Glasses that are connected to something, a head for instance, do not call anyone over.
  if (GetBrickConnectivity()->HasConnections()) return;
  // The spot is kept so that the arrival can tell whether the glasses were moved during the walk.
  const Vec3 tappedAt = Position();
  const auto figure = NearestFreeTokkel(tappedAt);
  if (!figure) return;
  figure->GoToDestination(FetchingPoint(tappedAt, figure),
                          {this, [this, figure, tappedAt] { HandleArrived(figure, tappedAt); }});
}

void BeachDaySunGlasses::HandleArrived(Ref<Tokkel> figure, Vec3 tappedAt) {
  // Much can change during the walk. Glasses shifted by 0.4 units are still picked up; at 0.6
  // units, or while being dragged, they are left alone.
  if (!figure || Distance(Position(), tappedAt) > MovedTooFar || IsDragging()) return;
  PutOnGlasses(figure, {figure, [this, figure] {
                          if (mainCamera) figure->TurnTo(mainCamera->GetNode()->Position());
                        }});
}

void BeachDaySunGlasses::PutOnGlasses(Ref<Tokkel> figure, Callback<> callback) {
  StartRoutine(PutOnRoutine(figure, callback));
}

Routine BeachDaySunGlasses::PutOnRoutine(Ref<Tokkel> figure, Callback<> callback) {
  // The number identifies this action. IsPerformingAction turns false for it once the figure has
  // begun something else, which is how the later steps notice that they were overtaken.
  const int action = figure->SetupNewAction();
  if (const auto animator = figure->AnimationDriver()) animator->SetTrigger(AnimationId::BendForward);
  co_await WaitForSeconds(PutOnDelay);
  // The figure may have vanished or started another action during the bend, and then the glasses
  // stay where they are.
  if (!figure || !figure->IsPerformingAction(action)) co_return;
  const auto head = figure->HeadBrick();
  if (!head || head->pegs.empty()) co_return;
  const Ref<Peg> peg = head->pegs.front();
  // Old connections are released before the jump, so that the glasses travel alone and are free to
  // connect to the peg.
  GetBrickConnectivity()->Disconnect(true);
  for (Ref<NavigationObstacle> obstacle : GetAllInChildren<NavigationObstacle>()) obstacle->SetEnabled(false);
  const Ref<BeachDaySunGlasses> self = this;
  // The peg's position and rotation are read once, when the sequence is built, so a head that
  // moves during the jump is not followed. The final join is left to Connect.
  TweenUtilityExtensions::While(
      Tweens::Sequence()
          .Append(Tweens::Jump(GetNode(), peg->GetNode()->Position(), JumpPower, 1, JumpSeconds))
          .Join(Tweens::Rotate(GetNode(), peg->GetNode()->Rotation(), JumpSeconds)),
      self, [self] { return !self->IsDragging(); })
      .OnComplete({self, [self, peg, figure, action, callback] {
                     if (!peg) return;
                     // The glasses are connected even if the figure has moved on to another
                     // action; only the callback depends on the action still running.
                     self->GetBrickConnectivity()->Connect(peg, self->LogicalConnectionHole(), true);
                     // What follows waits for nothing else to have begun on the way: a turn would cut a parasol's
                     // rise short and leave her hanging in the air.
                     if (figure && figure->IsPerformingAction(action)) callback();
                   }});
}

}  // namespace KanvoVesko::BeachDay
