/*
 * Builds a model by giving each blueprint element a matching loose brick, and then connecting
 * these one after another in a routine. The bricks are all chosen before the first is placed, so
 * that a support can be looked up by its element's index.
 */
#include "bricks/blueprints/BlueprintBuilder.h"

namespace KanvoVesko::Connectivity::Blueprints {
namespace {

// A brick for each element; none where nothing is left that matches.
BrickList Assign(const Blueprint& blueprint, BrickList available) {
  BrickList assigned;
  for (const BlueprintBrickElement& element : blueprint.BrickElements) {
    const auto found = std::ranges::find_if(available, [&](auto brick) { return Matches(brick, element); });
    assigned.push_back(found == available.end() ? nullptr : *found);
    // A brick is used once: with two like elements and like bricks A and B, the first element gets
    // A and the second B.
    if (found != available.end()) available.erase(found);
  }
  return assigned;
}

}  // namespace

void BlueprintBuilder::OnStart() {
  if (autoBuildInStart) Build();
}

void BlueprintBuilder::BuildWithDelay(float delay, Callback<> doOnDelay, Callback<> doOnComplete) {
  StartRoutine(BuildRoutine(delay, std::move(doOnDelay), std::move(doOnComplete)));
}

Routine BlueprintBuilder::BuildRoutine(float delay, Callback<> doOnDelay, Callback<> doOnComplete) {
  if (!blueprintJson || buildingBricks.empty()) co_return;
  const std::optional<Blueprint> blueprint = Blueprint::FromJson(*blueprintJson);
  if (!blueprint) co_return;

  const BrickList placed = Assign(*blueprint, buildingBricks);
  for (std::size_t i = 0; i < placed.size(); ++i) {
    if (!Place(placed[i], blueprint->BrickElements[i], placed)) {
      Log::Error("\"{}\" cannot place brick {} of its blueprint", Name(), i);
      co_return;
    }
    // Without a delay `doOnDelay` is not called, and the loop goes straight on to the next brick.
    if (delay <= 0) continue;
    doOnDelay();
    co_await WaitForSeconds(delay);
  }
  doOnComplete();
}

bool BlueprintBuilder::Place(Ref<BrickConnectivity> brick, const BlueprintBrickElement& element,
                             const BrickList& placed) const {
  const auto support = ItemOrNone(element.IsAttachedToPlinth ? plinthBricks : placed, element.AttachedToBrickIndex);
  if (!brick || !support || support == brick) return false;
  const Ref<Peg> peg = ItemOrNone(support->pegs, element.AttachedToPegIndex);
  const Ref<Hole> hole = ItemOrNone(brick->holes, element.ConnectedHoleIndex);
  // The seat is worked out from where the peg is now, so the support must already stand in its
  // place.
  if (peg && hole) brick->Connect(peg, hole, false);
  return peg && hole;
}

}  // namespace KanvoVesko::Connectivity::Blueprints
