#pragma once

#include "Playpacks/AroundTheHouse/Bedroom/BedroomSceneController.h"
#include "content/toybox/BrickModel.h"
#include "tools/drive/Moves.h"

// What a child who knows the house does there: builds the bedroom's model on the sign, from wherever the game stands.
namespace Drive::HousePlays {

using namespace Engine;
using Bedroom = Ref<KanvoVesko::AroundTheHouse::BedroomSceneController>;

// Clears the room with the hoover, then builds the model brick by brick from the list on the plinth.
Moves PlayBedroom(Bedroom bedroom);
// The model whose picture the sign shows.
Content::BrickModel ModelOnSign(Bedroom bedroom);
// Where the brick's pivot stands in the model, in line with the plinth's middle front to back, as the room seats a
// brick put on it.
Vec3 PivotOf(Bedroom bedroom, const Content::PlacedBrick& placed);
// Drags the brick out of the list to where its pivot should be, aiming at its middle, and looks where it clicked in:
// while it is off by half a stud or more, drags it again from there, aimed as far beside its place as the last drop
// fell beside its aim. The brick is then the room's last.
Moves Place(Bedroom bedroom, Content::BrickKind kind, Vec3 pivot);

}  // namespace Drive::HousePlays
