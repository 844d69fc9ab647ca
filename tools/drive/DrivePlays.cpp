/*
 * Puts one piece on the car each time the play is run. PlayPacking picks the first loose,
 * touchable piece from OffTheCar, drags it to the point that PileTop finds above a stud, and waits
 * until the piece's node lies within the car's. It is a coroutine, so its caller steps the game
 * between moves.
 */
#include "tools/drive/DrivePlays.h"

#include "Playpacks/GoForADrive/Packing/ImperfectPackingCar.h"
#include "Playpacks/GoForADrive/Packing/ImperfectPackingItems.h"
#include "content/toybox/BrickRig.h"
#include "tools/drive/Hands.h"

namespace Drive::DrivePlays {

using namespace KanvoVesko;
using namespace KanvoVesko::GoForADrive;

Moves PlayPacking(Packing packing) {
  using State = ImperfectPackingSceneController::SceneState;
  if (packing->State() != State::Balancing) co_return;
  const Ref<ImperfectPackingCar> car = packing->car;
  for (const Ref<BaseDraggableBrick>& piece : OffTheCar(packing)) {
    const auto item = piece.As<ImperfectPackingPackingItem>();
    if (!piece->IsTouchable() || (item && item->IsFlying())) continue;
    const int packed = car->NumAttachedPackingItems();
    // The count of packed pieces picks the stud: 0 gives (0, 2), 1 gives (8, 2), 2 gives (0, 0), 3
    // gives (8, 0), and 4 starts over.
    const Vec3 top = PileTop(packing, packed % 2 ? 8 : 0, packed / 2 % 2 ? 0 : 2);
    for (Moves drag = Hands::Drag(piece, top, 0.5f); drag.Next();) co_yield NextStep;
    const auto loaded = [=] { return piece && piece->GetNode()->IsWithin(car->GetNode()); };
    for (Moves wait = Hands::WaitUntil(loaded, 2, "piece on the car"); wait.Next();) co_yield NextStep;
    co_return;
  }
}

Vec3 PileTop(Packing packing, int x, int z) {
  const Vec3 cell = Content::BrickSize{10, 4}.Cell(x, z);
  Ref<Peg> peg;
  for (Ref<Peg> stud : packing->car->GetBrickConnectivity()->pegs) {
    // Positions are floats, so the stud is matched within a thousandth of a unit.
    if (Magnitude(stud->GetNode()->LocalPosition() - cell) < 1e-3f) peg = stud;
  }
  if (!peg) throw Failure(fmt::format("no stud at {}, {} of the rack", x, z));
  while (peg->attachedHole) peg = peg->attachedHole->Brick()->pegs.at(0);
  return peg->Position() + Up * 0.25f;
}

std::vector<Ref<BaseDraggableBrick>> OffTheCar(Packing packing) {
  std::vector<Ref<BaseDraggableBrick>> pieces;
  for (Ref<BaseDraggableBrick> piece : packing->allSceneBricks) {
    if (piece && !piece->GetNode()->IsWithin(packing->car->GetNode())) pieces.push_back(piece);
  }
  return pieces;
}

}  // namespace Drive::DrivePlays
