/*
 * Raises and lowers the liquid in a cup over several frames, on top of what the base drink classes
 * do. Starting to pour looks for a cup at or above the target node and runs a routine that fills
 * it; stopping ends that routine and splashes the cup. The pouring sounds follow the audio events
 * instead, which are subscribed in OnStart and removed in OnDestroy. Filling and draining both
 * measure in shares of the cup's maxFill.
 */
#include "Playpacks/00_TeaParty/table/TeaPartyPourer.h"

#include "activity/sound/SoundPlayer.h"
#include "engine/particles/ParticleSystem.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::TeaParty {
namespace {

constexpr float LiftSeconds = 0.2f, DrainSeconds = 0.5f;
// Of a full cup: what a pour shows at once, and what is too little to leave.
constexpr float FirstSplash = 0.25f, Dregs = 0.1f;

}  // namespace

void TeaPartyVolumetricDrinkItem::DrinkByTokkel(Ref<Tokkel> figure) {
  DrinkItem::DrinkByTokkel(figure);
  StartRoutine(DrainRoutine());
}

Routine TeaPartyVolumetricDrinkItem::DrainRoutine() {
  // Removes a share of a full cup, not of what is left: with maxFill 1 and a frame of 0.05 s, one
  // call takes 0.1.
  const auto sip = [this] {
    volumetricLiquid->SetFillAmount(volumetricLiquid->FillAmount() - maxFill * Time::Delta() / DrainSeconds);
  };
  co_await WaitForSeconds(LiftSeconds);
  co_await Utils::DoActionForDuration(DrainSeconds, {this, sip});
  // Frame times seldom add up to exactly DrainSeconds, so a remainder under a tenth of a full cup
  // is cleared here.
  if (volumetricLiquid->FillAmount() < maxFill * Dregs) volumetricLiquid->SetFillAmount(0);
}

void TeaPartyPourer::OnStart() {
  DrinkPourer::OnStart();
  onPourAudioBegin.Add(this, &TeaPartyPourer::HandlePourAudioBegin);
  onPourAudioEnd.Add(this, &TeaPartyPourer::HandlePourAudioEnd);
}

void TeaPartyPourer::OnDestroy() {
  onPourAudioBegin.Remove(this, &TeaPartyPourer::HandlePourAudioBegin);
  onPourAudioEnd.Remove(this, &TeaPartyPourer::HandlePourAudioEnd);
  DrinkPourer::OnDestroy();
}

void TeaPartyPourer::HandlePourAudioBegin() {
  SoundPlayer::Instance()->PlaySoundOnTransform(pouringLoopSoundID, GetNode());
}

void TeaPartyPourer::HandlePourAudioEnd() {
  SoundPlayer::Instance()->StopSoundOnTransform(pouringLoopSoundID, GetNode());
  SoundPlayer::Instance()->PlaySoundOnTransform(pouringEndSoundID, GetNode());
}

void TeaPartyPourer::StartPouringTo(Ref<Node> target) {
  DrinkPourer::StartPouringTo(target);
  // The old fill must end first, or two routines could raise liquid at once.
  filling.Stop();
  volumeDrinkItem = target->GetInParent<TeaPartyVolumetricDrinkItem>();
  if (volumeDrinkItem) filling = StartRoutine(FillRoutine(volumeDrinkItem));
}

Routine TeaPartyPourer::FillRoutine(Ref<TeaPartyVolumetricDrinkItem> cup) {
  const Ref<VolumetricLiquid> liquid = cup->volumetricLiquid;
  // An empty cup jumps to a quarter and is full about 0.75 s later; one that holds more keeps its
  // level.
  liquid->SetFillAmount(std::max(liquid->FillAmount(), cup->maxFill * FirstSplash));
  while (cup) {
    liquid->SetFillAmount(liquid->FillAmount() + cup->maxFill * Time::Delta());
    if (liquid->FillAmount() > cup->maxFill) {
      liquid->SetFillAmount(cup->maxFill);
      liquid->Punch(1);
      co_return;
    }
    co_await NextFrame();
  }
}

void TeaPartyPourer::StopPouring() {
  DrinkPourer::StopPouring();
  filling.Stop();
  // Emptying the field makes a second stop find no cup, so it does not splash again.
  const auto cup = std::exchange(volumeDrinkItem, nullptr);
  if (!cup || !cup->splashParticleSystem || cup->splashParticleSystem->IsPlaying()) return;
  cup->splashParticleSystem->Play();
  cup->volumetricLiquid->Punch(1);
}

}  // namespace KanvoVesko::TeaParty
