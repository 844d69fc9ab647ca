/*
 * Seats figures on the beach chairs and, on one of them, sets off laughter. The deck chair asks
 * the virtual FirstSitter for its opening occupant, so the mermaid chair changes who that is while
 * sharing the same start and tap code. At the start the sitter is pegged on directly; later, a tap
 * sends a free figure walking over. Connections also reach the mermaid chair's handlers, which
 * start the laughter at once or wait for a drag to end.
 */
#include "Playpacks/BeachDay/FreePlay/BeachDayChairs.h"

#include "Playpacks/BeachDay/FreePlay/BeachDayHandAccessory.h"
#include "activity/voices/TokkelProvider.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationObstacle.h"
#include "figures/navigation/Navigation.h"
#include "input/touch/TouchInput.h"

namespace KanvoVesko::BeachDay {
Ref<Tokkel> BeachDayDeckChair::NearestFreeFigure(Vec3 position) {
  return NearestFreeTokkel(position,
                           [](Ref<Tokkel> figure) { return !figure->GetBrickConnectivity()->HasHoleConnections(); });
}

Ref<Tokkel> BeachDayDeckChair::FirstSitter() const {
  const auto provider = Tokkels::TokkelProvider::Instance();
  return provider ? provider->Koshel() : nullptr;
}

Ref<Tokkel> BeachDayDeckChair::SeatedAtStart() const { return FirstSitter(); }

void BeachDayDeckChair::OnCreate() {
  Chair::OnCreate();
  touchInput = Get<TouchInput>();
  if (touchInput) touchInput->onTap.Add(this, &BeachDayDeckChair::HandleTap);
}

// Without a sitter, a peg or a hole to put on it, the chair simply starts empty.
void BeachDayDeckChair::OnStart() {
  const Ref<Tokkel> sitter = FirstSitter();
  if (!sitter || !sitPeg) return;
  const Ref<BrickConnectivity> brick = sitter->GetBrickConnectivity();
  if (brick->holes.empty()) return;
  // Off the ground, or its agent would pull it back down.
  sitter->GetNavigation()->Stop();
  sitter->NavAgent()->SetEnabled(false);
  sitter->GetNavigation()->NavObstacle()->SetEnabled(false);
  brick->Connect(sitPeg, brick->holes.front(), true);
}

void BeachDayDeckChair::OnDestroy() {
  if (touchInput) touchInput->onTap.Remove(this, &BeachDayDeckChair::HandleTap);
}

void BeachDayDeckChair::HandleTap(PointerEvent) {
  const Ref<Tokkel> figure = NearestFreeFigure(Position());
  if (figure && !IsOccupied()) TokkelGoToChairAndSit(figure);
}

// ---- The mermaid chair

Ref<Tokkel> BeachDayMermaidChair::FirstSitter() const {
  const auto provider = Tokkels::TokkelProvider::Instance();
  return provider ? provider->Ramsa() : nullptr;
}

void BeachDayMermaidChair::HandleOtherBrickConnected(Ref<BrickConnectivity> brick, Ref<BrickConnectivity> otherBrick) {
  Chair::HandleOtherBrickConnected(brick, otherBrick);
  // The flag swallows the first connection, which is the one OnStart makes when there is a sitter,
  // so the beach does not open with laughter.
  if (isInitialAttach) {
    isInitialAttach = false;
    return;
  }
  const Ref<Tokkel> figure = otherBrick ? otherBrick->Get<Tokkel>() : nullptr;
  if (!figure || !sitPeg->attachedHole) return;
  // While a finger still holds the figure, the connection may be a passing one, so the laugh waits
  // for the release. Clearing first leaves one waiting handler per figure, however often it snaps
  // on and off.
  if (figure->IsDragging()) {
    figure->GetTouchInput()->onDragEnd.RemoveAllOf(this);
    figure->GetTouchInput()->onDragEnd.Add(this, [this, figure](PointerEvent) { HandleTokkelDragEnd(figure); });
  } else {
    MakeOthersPointAndLaugh(figure);
  }
}

void BeachDayMermaidChair::HandleOtherBrickDisconnected(Ref<BrickConnectivity> brick,
                                                        Ref<BrickConnectivity> otherBrick) {
  Chair::HandleOtherBrickDisconnected(brick, otherBrick);
  if (const Ref<Tokkel> figure = otherBrick ? otherBrick->Get<Tokkel>() : nullptr)
    figure->GetTouchInput()->onDragEnd.RemoveAllOf(this);
}

void BeachDayMermaidChair::HandleTokkelDragEnd(Ref<Tokkel> figure) {
  if (!figure) return;
  figure->GetTouchInput()->onDragEnd.RemoveAllOf(this);
  const auto& holes = figure->GetBrickConnectivity()->holes;
  // If the figure was released elsewhere, its first hole is not on this peg and nobody laughs.
  if (!holes.empty() && holes.front()->attachedPeg == sitPeg) MakeOthersPointAndLaugh(figure);
}

void BeachDayMermaidChair::MakeOthersPointAndLaugh(Ref<Tokkel> figure) {
  LaughAround(this, figure->Position(), LaughRadius, figure);
}

}  // namespace KanvoVesko::BeachDay
