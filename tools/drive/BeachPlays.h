#pragma once

#include "Playpacks/BeachDay/Surfing/SurfsUpActivityController.h"
#include "Playpacks/BeachDay/Surfing/SurfsUpCollectables.h"
#include "Playpacks/BeachDay/TreasureHunt/TreasureHuntActivityController.h"
#include "Playpacks/BeachDay/TreasureHunt/TreasureHuntClueObject.h"
#include "tools/drive/Moves.h"

// What a child who knows the beach does there: rides the surf to its target and hunts the treasure to its gem, from
// wherever the game stands.
namespace Drive::BeachPlays {

using namespace Engine;

using Surfing = Ref<KanvoVesko::BeachDay::BeachDaySurfsUpActivityController>;

// Starts the ride if it is not on, or rides it to its end.
Moves PlaySurfing(Surfing surfing);
// The nearest shell that floats towards the board, or none.
Ref<KanvoVesko::BeachDay::ISurfsUpCollectable> NextShell(Surfing surfing);
// A finger on the water leads the board to one shell after another, until `done`, and then lets go.
Moves SteerBoard(Surfing surfing, std::function<bool()> done, float seconds);

using Hunt = Ref<KanvoVesko::BeachDay::TreasureHuntActivityController>;

// Starts the hunt if it is not on, or makes its next move: closes the map, or digs up the mound that the map shows.
Moves PlayHunt(Hunt hunt);
// By a finger held on the sand a little ahead of Zorbin, who runs after it, until `done`. It stays down.
Moves SteerZorbin(Vec3 place, std::function<bool()> done);
// Steers Zorbin into the mound's area, lifts the finger, and waits until he has dug it up.
Moves DigUp(Hunt hunt, Ref<KanvoVesko::BeachDay::TreasureHuntClueObject> mound);

}  // namespace Drive::BeachPlays
