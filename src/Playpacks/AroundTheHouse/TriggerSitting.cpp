/*
 * Turns the connect and disconnect events of one watched brick into the sitting flag of the
 * figure's animator. The handlers are added in OnStart and removed in OnDestroy, so the watched
 * brick must be set before the start and stay the same until the end.
 */
#include "Playpacks/AroundTheHouse/TriggerSitting.h"

namespace KanvoVesko::AroundTheHouse {
namespace {

// Other bricks may be attached too: one without a figure, or whose animator lacks the parameter,
// is ignored.
void SetSitting(Ref<BrickConnectivity> other, bool isSitting) {
  const Ref<Tokkel> figure = other->Get<Tokkel>();
  const Ref<Animator> animator = figure ? figure->AnimationDriver() : nullptr;
  if (animator && animator->HasParameter(AnimationId::IsSitting)) animator->SetBool(AnimationId::IsSitting, isSitting);
}

}  // namespace

void TriggerSitting::OnStart() {
  if (!triggerBrickConnectivity) return;
  triggerBrickConnectivity->onOtherBrickConnected.Add(this, &TriggerSitting::HandleOtherBrickConnected);
  triggerBrickConnectivity->onOtherBrickDisconnected.Add(this, &TriggerSitting::HandleOtherBrickDisconnected);
}

void TriggerSitting::OnDestroy() {
  if (!triggerBrickConnectivity) return;
  triggerBrickConnectivity->onOtherBrickConnected.Remove(this, &TriggerSitting::HandleOtherBrickConnected);
  triggerBrickConnectivity->onOtherBrickDisconnected.Remove(this, &TriggerSitting::HandleOtherBrickDisconnected);
}

void TriggerSitting::HandleOtherBrickConnected(Ref<BrickConnectivity>, Ref<BrickConnectivity> other) {
  SetSitting(other, true);
}

void TriggerSitting::HandleOtherBrickDisconnected(Ref<BrickConnectivity>, Ref<BrickConnectivity> other) {
  SetSitting(other, false);
}

}  // namespace KanvoVesko::AroundTheHouse
