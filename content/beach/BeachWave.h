#pragma once

#include "content/kit/MeshKit.h"

namespace KanvoVesko::BeachDay {
class Wave;
}

namespace Content::Beach {

// The slope of the wave's face, about x from level.
inline constexpr float WaveFaceTilt = -39.6f;

// Makes the beach's "Surf" the touchable wave of surfing: its face, the fake water behind its crest and its lip scroll,
// spray flies off the crest, and its centre point is the one that the resting board follows. The board rides its
// "RideFace" and finds fingers on its "SteeringPlane", on the layer SurfWave, which reaches far beyond it. It starts
// hidden.
Ref<KanvoVesko::BeachDay::Wave> RigWave(Ref<Node> surf);

// The board's wake: a line of foam that trails left from behind `board` and drains away past `leftBound`.
Ref<Node> AddWake(Ref<Node> parent, Ref<Node> board, Vec3 leftBound);
// The same on `node`, trailing from `from`, a point just above the board's deck.
void RigWake(Ref<Node> node, Ref<Node> from, Vec3 leftBound);

}  // namespace Content::Beach
