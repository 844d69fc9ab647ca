/*
 * Links the two sides of a joint and finds the brick across it. Each setter writes one side, so
 * binding or freeing a pair takes a call on both.
 */
#include "bricks/connectivity/Connectors.h"

#include "bricks/connectivity/BrickConnectivity.h"

namespace Wenmoor::Connectivity {
namespace {

template <class Counterpart>
Ref<Counterpart> AsCounterpart(Ref<IConnector> connector) {
  // Null passes through and clears the link; a wrong kind throws before the setter assigns, so the
  // old link stays.
  if (connector && !connector.Is<Counterpart>()) throw Error("Only a peg and a hole can be attached to each other");
  return connector.As<Counterpart>();
}

}  // namespace

Ref<BrickConnectivity> IConnector::AttachedBrick() const {
  const Ref<IConnector> other = AttachedConnector();
  return other ? other->Brick() : nullptr;
}

Ref<IConnector> Peg::AttachedConnector() const { return attachedHole; }

void Peg::SetAttachedConnector(Ref<IConnector> other) { attachedHole = AsCounterpart<Hole>(other); }

void Peg::OnMoved() {
  // Creation also comes through here, when the brick may not be set yet.
  if (Brick()) Brick()->pegPlacesAreStale = true;
}

void Hole::SetAttachedConnector(Ref<IConnector> other) { attachedPeg = AsCounterpart<Peg>(other); }

void Hole::AddPotentialLogicalPeg(Ref<Peg> peg) {
  // Destroyed pegs are dropped on each addition, so dead entries don't pile up.
  std::erase_if(potentialLogicalPegs, [](Ref<Peg> listed) { return !listed; });
  if (!HasPotentialLogicalPeg(peg)) potentialLogicalPegs.push_back(peg);
}

}  // namespace Wenmoor::Connectivity
