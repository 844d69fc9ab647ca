#pragma once

#include "figures/Tokkel.h"

namespace KanvoVesko::BeachDay::BeachDayBystanders {

// The other figures within `radius` of the figure (the edge included) laugh at it, one every `Interval`, the first at
// once, in the provider's order: one on a seat or a brick where it is, one on the ground after turning to where the
// figure was. One that is dragged or up in the air on its own is left out. The pace is kept by `host`.
inline constexpr float Interval = 0.1f;
void PointAndLaugh(Ref<Component> host, Ref<Tokkel> figure, float radius);

}  // namespace KanvoVesko::BeachDay::BeachDayBystanders
