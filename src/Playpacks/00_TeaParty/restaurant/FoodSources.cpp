/*
 * Works the places food comes from: mud pies are stood on a peg one at a time, the tap switches
 * its stream, splashes and sound as one, and the bush hands out whichever blossoms are still
 * showing.
 */
#include "Playpacks/00_TeaParty/restaurant/FoodSources.h"

#include "Playpacks/00_TeaParty/TeaParty_AudioID.h"
#include "activity/sound/SoundPlayer.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::TeaParty {

Ref<BrickConnectivity> Mud::TrySpawnNewMudPie() {
  if (spawnPeg->attachedHole) return nullptr;
  const Ref<BrickConnectivity> pie = mudPieTemplate.Instantiate();
  StandOnPeg(pie, spawnPeg);
  // Collecting an item looks for its spawner among the item's parents, so the pie has to hang
  // below the peg's node.
  pie->GetNode()->SetParent(spawnPeg->GetNode());
  return pie;
}

void MudwaterTap::OnStart() {
  constexpr float RunOnSeconds = 0.5f;
  const auto touch = Get<TouchInput>();
  if (!touch) return;
  touch->onTouchBegin.Add(this, &MudwaterTap::TurnOn);
  touch->onTouchEnd.Add(this, [this] { TurnOffDelayed(RunOnSeconds); });
}

Ref<Node> MudwaterTap::StreamTarget() const {
  const Ref<BrickConnectivity> vessel = spawnPeg->AttachedBrick();
  if (!vessel) return spawnPeg->GetNode();
  return vessel->pegs.empty() ? spawnPeg->attachedHole->GetNode() : vessel->pegs.front()->GetNode();
}

void MudwaterTap::TurnOn() {
  isOn = true;
  // Without this, a switch-off still pending from the last touch would cut the new run short.
  delayedTurnOff.Stop();
  const Ref<Node> target = StreamTarget();
  stream->PourTo(target);
  splashParticles->GetNode()->SetPosition(target->Position());
  splashParticles->emissionEnabled = true;
  SoundPlayer::Instance()->PlaySoundOnTransform(TeaParty_AudioID::SFX::tp_common_water_tap_incidental, GetNode());
}

void MudwaterTap::TurnOff() {
  isOn = false;
  delayedTurnOff.Stop();
  stream->Stop();
  splashParticles->emissionEnabled = false;
  SoundPlayer::Instance()->StopSoundOnTransform(TeaParty_AudioID::SFX::tp_common_water_tap_incidental, GetNode());
}

void MudwaterTap::TurnOffDelayed(float delay) {
  // Delays do not add up, the last call decides: 1 second, followed 0.4 seconds later by 0.5, ends
  // the run after 0.9 seconds.
  delayedTurnOff.Stop();
  delayedTurnOff = StartRoutine(Utils::DoAfter(delay, {this, &MudwaterTap::TurnOff}));
}

void RestaurantBush::Shake() { Get<Animator>()->SetTrigger("Shake"); }

Ref<Node> RestaurantBush::FirstFlower() const {
  // Blossoms go in list order, and hidden ones are passed over.
  const auto flower = std::ranges::find_if(flowerMeshObjects, [](Ref<Node> node) { return node->IsActiveSelf(); });
  return flower == flowerMeshObjects.end() ? nullptr : *flower;
}

}  // namespace KanvoVesko::TeaParty
