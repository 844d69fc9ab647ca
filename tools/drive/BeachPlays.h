#pragma once

#include "Playpacks/BeachDay/Surfing/SurfsUpActivityController.h"
#include "Playpacks/BeachDay/Surfing/SurfsUpCollectables.h"
#include "tools/drive/Moves.h"

// What a child who knows the beach does there: rides the surf to its target, from wherever the game stands.
namespace Drive::BeachPlays {

using namespace Engine;

using Surfing = Ref<KanvoVesko::BeachDay::BeachDaySurfsUpActivityController>;

// Starts the ride if it is not on, or rides it to its end.
Moves PlaySurfing(Surfing surfing);
// The nearest shell that floats towards the board, or none.
Ref<KanvoVesko::BeachDay::ISurfsUpCollectable> NextShell(Surfing surfing);
// A finger on the water leads the board to one shell after another, until `done`, and then lets go.
Moves SteerBoard(Surfing surfing, std::function<bool()> done, float seconds);

}  // namespace Drive::BeachPlays
