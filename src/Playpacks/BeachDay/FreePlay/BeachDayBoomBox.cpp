/*
 * Turns a tap into a spell of music and dancing, with the in-use flag as the shared state that
 * decides between Play and Stop. Play picks the figures nearby and sets them dancing one after the
 * other; Stop, by tap or by timer, ends the dance. A figure also drops out by itself when its
 * activity changes or something is put in its hand, through handlers that SetupDancingFig adds and
 * TearDownDancingFig removes.
 */
#include "Playpacks/BeachDay/FreePlay/BeachDayBoomBox.h"

#include "activity/sound/SoundPlayer.h"
#include "activity/voices/TokkelProvider.h"
#include "engine/particles/ParticleSystem.h"
#include "figures/navigation/Navigation.h"
#include "foundation/extensions/MiscExtensions.h"
#include "foundation/extensions/ReactiveExtensions.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::BeachDay {
namespace {

constexpr float GroundClearance = 0.1f;

bool StandsOnGround(Ref<Tokkel> figure) {
  // With a minDragHeight of 0.5 a figure at 0.55 counts as standing, and one at 0.7 doesn't.
  return figure->Position().y < figure->GetDragSettings()->minDragHeight + GroundClearance;
}

}  // namespace

void BeachDayBoomBox::PerformHeldTapAction() { IsInUse() ? Stop() : Play(); }

void BeachDayBoomBox::Play() {
  if (IsInUse()) return;
  // The flag goes up before the dancers are chosen, since SetupDancingFig turns every figure away
  // while it is down.
  SetIsInUse(true);
  SoundPlayer::Instance()->PlaySoundOnTransform("sfx_bd_thebeach_boombox_ontouch_music", GetNode());
  for (Ref<ParticleSystem> waves : soundWaves) {
    if (waves) waves->Play();
  }
  // Stop leaves its timer running. Played at 0 seconds, stopped at 2 and played again at 3, the
  // box would otherwise be stopped by the old timer at 5 instead of 8.
  MiscExtensions::Stop(stopRoutine);
  stopRoutine = StartRoutine(Utils::DoAfter(PlayDuration, {this, &BeachDayBoomBox::Stop}));
  MakeTokkelsDance();
}

void BeachDayBoomBox::Stop() {
  if (!IsInUse()) return;
  SetIsInUse(false);
  for (Ref<ParticleSystem> waves : soundWaves) {
    if (waves) waves->Stop();
  }
  MakeTokkelsStopDancing();
}

void BeachDayBoomBox::MakeTokkelsDance() {
  const auto provider = TokkelProvider::Instance();
  if (!provider) return;
  const Vec3 target = WithY(Position(), 0);
  const auto dancers = provider->SelectTokkels([&](Ref<Tokkel> figure) {
    // An attached figure skips the height test, as its seat may hold it well above the ground. Its
    // height still counts in the distance, measured to a point at height 0: a figure 3 up must be
    // within about 7.4 across to pass the radius of 8.
    return !figure->IsDragging() && !figure->CurrentActivity() &&
           (figure->GetBrickConnectivity()->IsAttached() || StandsOnGround(figure)) &&
           Distance(figure->Position(), target) < DanceRadius;
  });
  IEnumerableExtensions::SetInterval(dancers, DancerInterval, 0, 1).Subscribe(this, [this, target](Ref<Tokkel> figure) {
    // Called in turn: one may have been picked up or gone into an activity since, and a walk would pull it off its
    // surfboard or out of its game.
    if (!figure || figure->IsDragging() || figure->CurrentActivity()) return;
    if (!figure->GetBrickConnectivity()->IsAttached()) {
      SetupDancingFig(figure);
      return;
    }
    figure->GoToDestination(target,
                            {this,
                             [this, figure] {
                               if (!figure) return;
                               if (const auto navigation = figure->GetNavigation()) {
                                 if (const auto obstacle = navigation->NavObstacle()) obstacle->SetEnabled(true);
                               }
                               SetupDancingFig(figure);
                             }},
                            WalkOverRunningDistance, WalkOverStoppingDistance);
  });
}

void BeachDayBoomBox::MakeTokkelsStopDancing() {
  if (const auto provider = TokkelProvider::Instance()) {
    // A figure that went into an activity while dancing was already released by
    // HandleActivityChanged. The others are all torn down, whether they danced or not.
    provider->ForAllTokkels([this](Ref<Tokkel> figure) { TearDownDancingFig(figure); },
                            [](Ref<Tokkel> figure) { return !figure->CurrentActivity(); });
  }
}

void BeachDayBoomBox::SetupDancingFig(Ref<Tokkel> figure) {
  // Checked again because a figure that walked over may arrive after the music was stopped, or be
  // busy or dragged by then.
  if (!IsInUse() || figure->CurrentActivity() || figure->IsDragging()) return;
  figure->onActivityChanged.Add(this, &BeachDayBoomBox::HandleActivityChanged);
  for (Ref<BrickConnectivity> hand : {figure->VirtualBrick_LeftHand(), figure->VirtualBrick_RightHand()}) {
    if (hand) hand->onOtherBrickConnected.Add(this, &BeachDayBoomBox::HandleItemHeld);
  }
  figure->AnimationDriver()->SetBool(IsDancingId, true);
}

void BeachDayBoomBox::TearDownDancingFig(Ref<Tokkel> figure) {
  if (!figure) return;
  figure->onActivityChanged.Remove(this, &BeachDayBoomBox::HandleActivityChanged);
  for (Ref<BrickConnectivity> hand : {figure->VirtualBrick_LeftHand(), figure->VirtualBrick_RightHand()}) {
    if (hand) hand->onOtherBrickConnected.Remove(this, &BeachDayBoomBox::HandleItemHeld);
  }
  figure->AnimationDriver()->SetBool(IsDancingId, false);
}

void BeachDayBoomBox::HandleItemHeld(Ref<BrickConnectivity> hand, Ref<BrickConnectivity>) {
  if (const auto figure = hand ? hand->GetInParent<Tokkel>() : nullptr) TearDownDancingFig(figure);
}

void BeachDayBoomBox::HandleActivityChanged(Ref<Tokkel> figure, Ref<Tokkels::AbstractActivityController>) {
  TearDownDancingFig(figure);
}

}  // namespace KanvoVesko::BeachDay
