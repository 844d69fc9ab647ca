#include "sidegames/samples/HoldingBricksAndPropsSceneController.h"

#include "figures/Tokkel.h"

namespace KanvoVesko::Scratch {
namespace {

constexpr float RunningDistance = 0.1f, ReachDistance = 1.75f;

// Nothing can be stacked on a brick while it is carried.
void SetPegsEnabled(Ref<BrickConnectivity> brick, bool enabled) {
  if (!brick || !brick->Get<HoldableBrick>()) return;
  for (Ref<Peg> peg : brick->pegs) peg->SetEnabled(enabled);
}

}  // namespace

void HoldingBricksAndPropsSceneController::OnCreate() {
  for (Ref<HoldableBrick> brick : holdableBricks) {
    brick->onTap.Add(this, &HoldingBricksAndPropsSceneController::HandleTapped);
  }
}

void HoldingBricksAndPropsSceneController::OnStart() {
  Tokkel::ForAllTokkels([this](Ref<Tokkel> figure) {
    if (const auto first = FirstBrick()) first->RegisterTokkelForSnapping(figure);
    const Ref<BrickConnectivity> hands = figure->VirtualBrick_BothHands();
    hands->onOtherBrickConnected.Add(this, &HoldingBricksAndPropsSceneController::HandleOtherBrickConnected);
    hands->onOtherBrickDisconnected.Add(this, &HoldingBricksAndPropsSceneController::HandleOtherDisconnected);
  });
}

void HoldingBricksAndPropsSceneController::OnDestroy() {
  const auto first = FirstBrick();
  if (first) Tokkel::ForAllTokkels([first](Ref<Tokkel> figure) { first->UnregisterTokkelForSnapping(figure); });
}

void HoldingBricksAndPropsSceneController::Fetch(Ref<IHoldable> item) {
  const Ref<Tokkel> figure = Tokkel::ActiveTokkel();
  // Let go in the air, she is made the active figure as she falls. Sent off from up there, she would walk in mid-air
  // and stand still there, so she is left to land first, as a tap on the floor leaves her.
  if (!item || !figure || figure->IsAboveTheGround()) return;
  const Callback<> grab{item, [=] { figure->TryGrabItem(item, nullptr, true); }};
  figure->GoToDestination(NodeOf(item)->Position(), grab, RunningDistance, ReachDistance);
}

void HoldingBricksAndPropsSceneController::HandleTapped(Ref<ITappable> tapped, PointerEvent) {
  Fetch(tapped.As<IHoldable>());
}

void HoldingBricksAndPropsSceneController::HandleOtherBrickConnected(Ref<BrickConnectivity>,
                                                                     Ref<BrickConnectivity> other) {
  SetPegsEnabled(other, false);
}

void HoldingBricksAndPropsSceneController::HandleOtherDisconnected(Ref<BrickConnectivity>,
                                                                   Ref<BrickConnectivity> other) {
  SetPegsEnabled(other, true);
}

}  // namespace KanvoVesko::Scratch
