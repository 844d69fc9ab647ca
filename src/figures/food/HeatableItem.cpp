/*
 * Moves a temperature within its limits, raising an event for each threshold a step crosses and
 * switching steam and smoke to match.
 */
#include "figures/food/HeatableItem.h"

#include "engine/particles/ParticleSystem.h"

namespace KanvoVesko::Tokkels::Accessories {
namespace {

void StartEmitting(Ref<ParticleSystem> particles) {
  if (!particles) return;
  particles->GetNode()->SetActive(true);
  particles->emissionEnabled = true;
}

}  // namespace

void HeatableItem::IncreaseTemperature(float amount) {
  const float next = Clamp(currentTemp + amount, minTemp, maxTemp);
  // The tests still read the old temperature, so a step from 22 to 350 raises onHeated and then
  // onBurned.
  if (!IsFreezing() && next <= freezingTemp) onFrozen.Invoke();
  if (!IsHeated() && next >= steamingTemp) {
    StartEmitting(steamParticles);
    onHeated.Invoke();
  }
  if (!IsBurning() && next >= burningTemp) {
    if (steamParticles) steamParticles->emissionEnabled = false;
    StartEmitting(smokeParticles);
    onBurned.Invoke();
  }
  currentTemp = next;
}

}  // namespace KanvoVesko::Tokkels::Accessories
