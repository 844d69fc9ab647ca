/*
 * Moves a point along a small arc and turns the heads of figures on the target brick towards it.
 * The brick's connect and disconnect events choose who watches, while WanderRoutine moves the node
 * by itself, with or without a brick.
 */
#include "Playpacks/BeachDay/Surfing/LookOverHereNowLookOverHere.h"

#include "bricks/connectivity/BrickConnectivity.h"
#include "figures/Tokkel.h"
#include "figures/face/LookingController.h"

namespace KanvoVesko::BeachDay {

void LookOverHereNowLookOverHere::OnStart() {
  // The wandering is measured from here, so its offsets don't add up over the rounds.
  basePosition = GetNode()->LocalPosition();
  if (targetBrickConnectivity) {
    targetBrickConnectivity->onOtherBrickConnected.Add(this, &LookOverHereNowLookOverHere::HandleOtherBrickConnected);
    targetBrickConnectivity->onOtherBrickDisconnected.Add(this,
                                                          &LookOverHereNowLookOverHere::HandleOtherBrickDisconnected);
  }
  StartRoutine(WanderRoutine());
}

void LookOverHereNowLookOverHere::HandleOtherBrickConnected(Ref<BrickConnectivity>, Ref<BrickConnectivity> other) {
  // Bricks that are not figures connect here too and are passed over.
  const Ref<Tokkel> figure = other ? other->Get<Tokkel>() : nullptr;
  if (!figure) return;
  if (const auto looking = figure->GetLookingController()) looking->SetObjectOfInterestIndefinitely(GetNode());
}

void LookOverHereNowLookOverHere::HandleOtherBrickDisconnected(Ref<BrickConnectivity>, Ref<BrickConnectivity> other) {
  const Ref<Tokkel> figure = other ? other->Get<Tokkel>() : nullptr;
  if (!figure) return;
  const auto looking = figure->GetLookingController();
  // A figure that has since found something else to watch keeps it.
  if (looking && looking->ObjectOfInterest() == GetNode()) looking->LookAround();
}

Routine LookOverHereNowLookOverHere::WanderRoutine() {
  while (true) {
    // The rate slows the clock: a round lasts duration / rate, from 2.5 / 0.25 = 10 s to 4 / 0.05
    // = 80 s.
    const float duration = Random::Range(MinDuration, MaxDuration), rate = Random::Range(MinRate, MaxRate);
    for (float tau = 0; tau <= duration; tau += rate * Time::Delta()) {
      const float k = Pi * tau / duration;
      // The offset starts at (0.65, 0), is (-0.65, 0.25) after a quarter, (0.65, 0) at half and
      // (-0.65, -0.25) at three quarters. It ends where it began, so rounds of different lengths
      // join without a jump.
      GetNode()->SetLocalPosition(basePosition + Vec3(Amplitude.x * std::cos(4 * k), Amplitude.y * std::sin(2 * k), 0));
      co_await NextFrame();
    }
    co_await NextFrame();
  }
}

}  // namespace KanvoVesko::BeachDay
