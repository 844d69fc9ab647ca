/*
 * Ties a starting snap target to the first hole of each existing figure and undoes this on
 * destruction; figures that start later add the pegs of the listed targets themselves.
 */
#include "figures/seats/TokkelSnapTarget.h"

#include "figures/Tokkel.h"

namespace KanvoVesko::Tokkels::Connectivity {
namespace {

Ref<Hole> FirstHole(Ref<Tokkel> figure) { return figure->GetBrickConnectivity()->holes.at(0); }

}  // namespace

void TokkelSnapTarget::ForAllTargets(const std::function<void(Ref<TokkelSnapTarget>)>& action) {
  // Works on a copy, so an action may create or destroy targets.
  std::ranges::for_each(Snapshot(allTargets), action);
}

void TokkelSnapTarget::OnStart() {
  Tokkel::ForAllTokkels([this](Ref<Tokkel> figure) { FirstHole(figure)->AddPotentialLogicalPeg(tokkelSnapPeg); });
}

void TokkelSnapTarget::OnDestroy() {
  RemoveFirst(allTargets, this);
  Tokkel::ForAllTokkels([this](Ref<Tokkel> figure) { FirstHole(figure)->RemovePotentialLogicalPeg(tokkelSnapPeg); });
}

}  // namespace KanvoVesko::Tokkels::Connectivity
