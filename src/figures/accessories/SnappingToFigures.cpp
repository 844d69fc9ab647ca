// Which of a figure's pegs each kind of item is offered.
#include "figures/Tokkel.h"
#include "figures/accessories/HandAccessoryItem.h"
#include "figures/accessories/HeadAccessoryItem.h"
#include "figures/accessories/HoldableBrick.h"

namespace KanvoVesko::Tokkels::Accessories {
namespace {

// Null stands for a brick without pegs, where a plain `front()` on the empty list would be
// undefined.
Ref<Peg> FirstPeg(Ref<BrickConnectivity> brick) { return brick->pegs.empty() ? nullptr : brick->pegs.front(); }

[[noreturn]] void RefuseAlignment(const IHoldable& item) {
  throw Error(fmt::format("{}: hand alignment {} is out of range", TypeName(typeid(item)),
                          static_cast<int>(item.GetHandAlignment())));
}

// Each alignment pairs a hole with a virtual brick: `LeftOrRight` makes two offers, one hole per
// hand, while `Both` offers the single logical hole to the brick that stands for both hands. A
// hand without pegs makes `at(0)` throw.
void OfferHands(const IHoldable& item, Ref<Tokkel> figure) {
  const auto offer = [](Ref<Hole> grip, Ref<BrickConnectivity> hand) {
    grip->AddPotentialLogicalPeg(hand->pegs.at(0));
  };
  switch (item.GetHandAlignment()) {
    case HandAlignment::LeftOrRight:
      offer(item.LogicalConnectionHole(), figure->VirtualBrick_LeftHand());
      return offer(item.RightHandHole(), figure->VirtualBrick_RightHand());
    case HandAlignment::Left: return offer(item.LogicalConnectionHole(), figure->VirtualBrick_LeftHand());
    case HandAlignment::Right: return offer(item.RightHandHole(), figure->VirtualBrick_RightHand());
    case HandAlignment::Both: return offer(item.LogicalConnectionHole(), figure->VirtualBrick_BothHands());
  }
  // Every case above returns, so this is reached only by a value outside the enum, such as a bad
  // number cast to it.
  RefuseAlignment(item);
}

void Withdraw(Ref<Hole> hole, Ref<BrickConnectivity> brick) {
  if (hole) hole->RemovePotentialLogicalPeg(FirstPeg(brick));
}

// Goes through all three pairings whatever the alignment is now. `handAlignment` can change after
// registering, and withdrawing only the current pairing would then leave an old offer behind.
void WithdrawHands(const IHoldable& item, Ref<Tokkel> figure) {
  Withdraw(item.LogicalConnectionHole(), figure->VirtualBrick_LeftHand());
  Withdraw(item.RightHandHole(), figure->VirtualBrick_RightHand());
  Withdraw(item.LogicalConnectionHole(), figure->VirtualBrick_BothHands());
}

}  // namespace

void HandAccessoryItem::RegisterTokkelForSnapping(Ref<Tokkel> figure) { OfferHands(*this, figure); }
void HandAccessoryItem::UnregisterTokkelForSnapping(Ref<Tokkel> figure) { WithdrawHands(*this, figure); }

void AmbidextrousHandAccessoryItem::RegisterTokkelForSnapping(Ref<Tokkel> figure) {
  // Refused before anything is offered, so a failed call leaves no hand half registered.
  if (handAlignment == HandAlignment::Both) RefuseAlignment(*this);
  HandAccessoryItem::RegisterTokkelForSnapping(figure);
}

void HoldableBrick::RegisterTokkelForSnapping(Ref<Tokkel> figure) { OfferHands(*this, figure); }
void HoldableBrick::UnregisterTokkelForSnapping(Ref<Tokkel> figure) { WithdrawHands(*this, figure); }

void HeadAccessoryItem::RegisterTokkelForSnapping(Ref<Tokkel> figure) {
  const Ref<Peg> crown = FirstPeg(figure->HeadBrick());
  // A head whose first peg is missing or not logical is passed over without an error, and the item
  // simply won't snap to that figure.
  if (crown && crown->IsLogical()) hole->AddPotentialLogicalPeg(crown);
}

void HeadAccessoryItem::UnregisterTokkelForSnapping(Ref<Tokkel> figure) { Withdraw(hole, figure->HeadBrick()); }

}  // namespace KanvoVesko::Tokkels::Accessories
