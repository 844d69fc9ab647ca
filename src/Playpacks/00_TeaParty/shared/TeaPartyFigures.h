#pragma once

#include "figures/FingerSteering.h"

// What the garden's activities need when they take a figure over, whatever it was doing.
namespace KanvoVesko::TeaParty {

// Disconnects a brick, and lets it fall if it can.
void DropBrick(Ref<BrickConnectivity> brick);
// A finger that is just putting something into its hand lets go first.
void TokkelDropHeldItems(Ref<Tokkel> figure);

// Ends what the figure was doing and takes it off the walkable ground, for a script to carry. Gives its new token.
int TakeOffTheGround(Ref<Tokkel> figure);
// Stands it upright where it is, as one that others have to mind.
void PutBackOnTheGround(Ref<Tokkel> figure);
}  // namespace KanvoVesko::TeaParty
