#pragma once

#include "Playpacks/BeachDay/BeachDayTokkel.h"
#include "activity/voices/TokkelProvider.h"
#include "content/figures/Bear.h"

namespace Content::Beach {

// The life jacket's node under a beach figure: hidden until the figure goes surfing.
inline constexpr const char* LifeJacket = "LifeJacket";

// A figure of the beach on a new child of a dormant `parent`, named after the bear: the beach's moves, a voice, sandy
// footprints and a hidden life jacket. At a yaw of 180 it faces the camera.
Ref<BeachDay::BeachDayTokkel> AddBeachFigure(Ref<Node> parent, Bear bear, Vec3 position, float yaw = 180);

// Koshel, Ramsa, Zorbin and Tuvva at those places, and the provider that lists them.
Ref<Tokkels::TokkelProvider> AddBeachFamily(Ref<Node> stage, const std::array<Vec3, 4>& places);

}  // namespace Content::Beach
