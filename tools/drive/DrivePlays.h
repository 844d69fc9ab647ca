#pragma once

#include "Playpacks/GoForADrive/Packing/ImperfectPackingSceneController.h"
#include "tools/drive/Moves.h"

// What a child who knows the drive does there: packs the car, a piece at a time, from wherever the game stands.
namespace Drive::DrivePlays {

using namespace Engine;
using Packing = Ref<KanvoVesko::GoForADrive::ImperfectPackingSceneController>;

// Puts the next piece that can be taken on the car, on alternate sides of the rack so that it stays level.
Moves PlayPacking(Packing packing);
// Just above the top of the pile on that stud of the rack.
Vec3 PileTop(Packing packing, int x, int z);
// Each piece that a finger can take, on the ground or in a paw.
std::vector<Ref<KanvoVesko::BaseDraggableBrick>> OffTheCar(Packing packing);

}  // namespace Drive::DrivePlays
