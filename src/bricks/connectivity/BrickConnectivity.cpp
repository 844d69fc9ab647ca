#include "bricks/connectivity/BrickConnectivity.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "foundation/extensions/MiscExtensions.h"
#include "input/touch/DragSettings.h"
#include "input/touch/TouchInterfaces.h"

namespace Wenmoor::Connectivity {
namespace {

constexpr float MinAxisAgreement = 0.99f;
constexpr float SmallestShadowVolume = 0.0144f;

void AddOnce(BrickList& list, Ref<BrickConnectivity> brick) {
  if (brick && !Contains(list, brick)) list.push_back(brick);
}

template <class Connector>
void Adopt(std::vector<Ref<Connector>>& connectors, Ref<BrickConnectivity> brick) {
  for (auto at = connectors.begin(); at != connectors.end(); ++at) {
    (*at)->SetBrick(brick);
    if ((*at)->IsLogical()) std::rotate(connectors.begin(), at, at + 1);
  }
}

template <class Connector>
BrickList BricksAttachedTo(const std::vector<Ref<Connector>>& connectors) {
  BrickList bricks;
  for (const auto& connector : connectors) {
    if (connector) AddOnce(bricks, connector->AttachedBrick());
  }
  return bricks;
}

}  // namespace

BrickList& BrickConnectivity::AllBricks() {
  static BrickList all;
  return all;
}

void BrickConnectivity::OnCreate() {
  draggable = Get<IDraggable>();
  if (bodyCollider) bounds = bodyCollider->WorldBounds();
  Adopt(holes, this);
  Adopt(pegs, this);
  pegPlacesAreStale = true;
  AllBricks().push_back(this);
}

void BrickConnectivity::OnStart() {
  for (Ref<Hole> hole : holes) {
    if (!hole->IsLogical() || !hole->attachedPeg || !hole->attachedPeg->IsLogical()) continue;
    prevLogicalPegAndHolePair = {hole->attachedPeg, hole};
    break;
  }
}

// This brick's connectors may test as none already, so they are recognised by identity.
void BrickConnectivity::OnDestroy() {
  RemoveFirst(AllBricks(), this);
  GiveBackBodiesOfFormerMembers();
  // Destroyed while a drag has a pair bound that it never clicked onto.
  ReleasePreview(std::exchange(prevLogicalPegAndHolePair, {}));
  for (Ref<BrickConnectivity> upper : DirectlyAttachedBricksToPegs()) {
    if (!upper) continue;
    for (Ref<Hole> hole : upper->holes) {
      if (hole && Contains(pegs, hole->attachedPeg)) hole->attachedPeg = nullptr;
    }
    upper->UpdateDirectlyAttachedToHolesList();
  }
  const BrickList supports = directlyAttachedBricksToHoles;
  for (Ref<BrickConnectivity> lower : supports) {
    if (!lower) continue;
    for (Ref<Peg> peg : lower->pegs) {
      if (peg && Contains(holes, peg->attachedHole)) peg->attachedHole = nullptr;
    }
    lower->UpdateDirectlyAttachedToPegsList();
  }
  // A support that goes in the same unload has nobody left to tell.
  for (Ref<BrickConnectivity> lower : supports) {
    if (lower && !(Scenes::IsUnloading() && !lower->GetNode()->IsActive()))
      lower->onOtherBrickDisconnected.Invoke(lower, this);
  }
}

const BrickConnectivity::PegPlaces& BrickConnectivity::CurrentPegPlaces() const {
  if (!pegPlacesAreStale && pegPlaces.positions.size() == pegs.size()) return pegPlaces;
  pegPlacesAreStale = false;
  pegPlaces.positions.clear();
  pegPlaces.bounds = {Position(), Position()};
  for (Ref<Peg> peg : pegs) {
    pegPlaces.positions.push_back(peg ? peg->Position() : Position());
    pegPlaces.bounds.Encapsulate(pegPlaces.positions.back());
  }
  return pegPlaces;
}

bool BrickConnectivity::IsConnectedTo(Ref<BrickConnectivity> other) const {
  return Contains(directlyAttachedBricksToPegs, other) || Contains(directlyAttachedBricksToHoles, other);
}

void BrickConnectivity::PopulateAllAttachedBricksList(BrickList& bricksList) const {
  const auto isNew = [&](Ref<BrickConnectivity> brick) { return brick && !Contains(bricksList, brick); };
  const auto follow = [&](Ref<BrickConnectivity> brick) {
    bricksList.push_back(brick);
    brick->PopulateAllAttachedBricksList(bricksList);
  };
  // One that another finger holds, pressed on a stud or over a cup, goes with that finger.
  for (Ref<BrickConnectivity> upper : BricksAttachedTo(pegs)) {
    if (isNew(upper) && !upper->IsBeingDragged()) follow(upper);
  }
  for (Ref<Hole> hole : holes) {
    if (!hole->attachedPeg) continue;
    if (hole->IsLogical()) break;
    if (const auto lower = hole->AttachedBrick(); isNew(lower) && !lower->IsRooted()) follow(lower);
  }
}

BrickList BrickConnectivity::PopulatedAllAttachedBricksList() const {
  BrickList bricks;
  PopulateAllAttachedBricksList(bricks);
  return bricks;
}

BrickList BrickConnectivity::GroupWithSelf() {
  BrickList group = PopulatedAllAttachedBricksList();
  AddOnce(group, this);
  return group;
}

bool BrickConnectivity::IsBeingDragged() const { return draggable && draggable->IsDragging(); }

bool BrickConnectivity::IsRoot() const { return isGroundBrick || IsBeingDragged() || Get<RigidBody>(); }

bool BrickConnectivity::IsRooted() const {
  if (IsRoot()) return true;
  std::set<Ref<BrickConnectivity>> visited;
  for (BrickList pending = BricksAttachedTo(holes); !pending.empty();) {
    const Ref<BrickConnectivity> lower = pending.back();
    pending.pop_back();
    if (!visited.insert(lower).second) continue;
    if (lower->IsRoot()) return true;
    std::ranges::copy(BricksAttachedTo(lower->holes), std::back_inserter(pending));
  }
  return false;
}

Ref<BrickConnectivity> BrickConnectivity::TryFindRootBrick(BrickList& listOfVisitedBricks) {
  listOfVisitedBricks.push_back(this);
  if (IsRoot()) return this;
  for (const BrickList& neighbours : {BricksAttachedTo(holes), BricksAttachedTo(pegs)}) {
    for (Ref<BrickConnectivity> neighbour : neighbours) {
      if (Contains(listOfVisitedBricks, neighbour)) continue;
      if (const auto root = neighbour->TryFindRootBrick(listOfVisitedBricks)) return root;
    }
  }
  return nullptr;
}

Ref<BrickConnectivity> BrickConnectivity::GetTopParentBrick() {
  const auto above = GetNode()->GetAllInParent<BrickConnectivity>();
  return above.empty() ? this : above.back();
}

Pose BrickConnectivity::EvaluateAttachedPositionAndRotation(Ref<Peg> peg, Ref<Hole> hole) const {
  const Quat current = GetNode()->Rotation(), pegRotation = peg->GetNode()->Rotation();
  Quat rotation = pegRotation;
  if (peg->forceAlignment || hole->forceAlignment || peg->IsLogical()) {
    rotation = pegRotation * Inverse(hole->GetNode()->LocalRotation());
  } else {
    for (const float turn : {90.f, 180.f, 270.f}) {
      const Quat candidate = pegRotation * AngleAxis(turn, Up);
      if (Angle(candidate, current) < Angle(rotation, current)) rotation = candidate;
    }
  }
  return {peg->Position() - rotation * (Inverse(current) * (hole->Position() - Position())), rotation};
}

void BrickConnectivity::Connect(Ref<Peg> targetPeg, Ref<Hole> hole, bool triggerEvents) {
  Connect(targetPeg, hole, {this}, triggerEvents);
}

void BrickConnectivity::Connect(Ref<Peg> targetPeg, Ref<Hole> hole, BrickList bricks, bool triggerEvents) {
  std::erase_if(bricks, [](Ref<BrickConnectivity> brick) { return !brick; });
  const Pose seat = EvaluateAttachedPositionAndRotation(targetPeg, hole);
  GetNode()->SetPositionAndRotation(seat.position, seat.rotation);
  Bind({targetPeg, hole}, bricks);
  clicked = true;
  unClicked = false;

  const Ref<Node> support = targetPeg->Brick()->GetNode();
  if (!support->IsWithin(GetNode())) GetNode()->SetParent(support);
  Announce(bricks, triggerEvents);
}

// Knocked off a brick that is being carried, it leaves the carried group with all that it carries, and their bodies
// must meet things again: given a body with it switched off for the carrying, it fell through everything, and a brick
// on board, its body still off, swung down through the floor as the two toppled.
void BrickConnectivity::Disconnect(bool triggerEvents) {
  GetNode()->SetParent(nullptr);
  if (!IsBeingDragged()) {
    for (Ref<BrickConnectivity> member : GetAllInChildren<BrickConnectivity>()) {
      if (member->bodyCollider && !member->IsBeingDragged()) member->bodyCollider->GetNode()->SetActive(true);
    }
  }
  dragSnappingPegAndHolePair = {};
  // It leaves what it stands on even when that is loose: a loose support counts in its group, which kept it seated.
  UnbindFreeHoleConnectionsOfBricks({this});
  const BrickList group = GroupWithSelf();
  UnbindFreeHoleConnectionsOfBricks(group);
  Announce(group, triggerEvents);
  unClicked = true;
  clicked = false;
}

void BrickConnectivity::Bind(PegAndHolePair pair, const BrickList& bricks) {
  if (pair.peg->IsLogical() && pair.hole->IsLogical()) {
    BindLogical(pair);
  } else {
    BindHoleConnectionsOfBricks(bricks);
  }
}

void BrickConnectivity::BindLogical(PegAndHolePair pair) {
  const Ref<Peg> previous = pair.hole->attachedPeg;
  if (previous && previous->attachedHole == pair.hole) previous->attachedHole = nullptr;
  pair.peg->attachedHole = pair.hole;
  pair.hole->attachedPeg = pair.peg;
  prevLogicalPegAndHolePair = pair;
}

void BrickConnectivity::BindHoleConnectionsOfBricks(const BrickList& bricks) {
  const float reach = 2 * std::sqrt(SamePlaceSqrDistance);
  const auto bindIfSeated = [](Ref<Hole> hole, Ref<Peg> peg) {
    // A hole over the studs of two bricks in the same place takes the last: the stud it let go of went on naming it,
    // and its brick's list of riders named it even after it was gone.
    if (!peg || peg->connectionType != hole->connectionType) return;
    if (SqrMagnitude(peg->Position() - hole->Position()) >= SamePlaceSqrDistance) return;
    if (Dot(peg->GetNode()->Up(), hole->GetNode()->Up()) <= MinAxisAgreement) return;
    if (const Ref<Peg> earlier = hole->attachedPeg; earlier && earlier->attachedHole == hole)
      earlier->attachedHole = nullptr;
    peg->attachedHole = hole;
    hole->attachedPeg = peg;
  };

  for (Ref<BrickConnectivity> brick : bricks) {
    for (Ref<Hole> hole : brick->holes) {
      if (hole->IsLogical() || hole->attachedPeg) continue;
      const Bounds around = Bounds{hole->Position(), hole->Position()}.Padded(reach);
      for (Ref<BrickConnectivity> other : AllBricks()) {
        if (!other->CurrentPegPlaces().bounds.Intersects(around) || Contains(bricks, other)) continue;
        for (Ref<Peg> peg : other->pegs) bindIfSeated(hole, peg);
      }
    }
  }
}

void BrickConnectivity::UnbindFreeHoleConnectionsOfBricks(const BrickList& bricks) {
  if (bricks.empty()) return;
  const Ref<Node> top = bricks.front()->GetTopParentBrick()->GetNode();
  // Only one that hangs under a brick that is leaving: one that is merely beside them, under the brick that a drag
  // carried them all by, stays on what it stands on. Taken out from under that brick, one still on its studs hung in
  // the air when it fell.
  const auto isUnderLeaving = [&](Ref<Node> node) {
    return std::ranges::any_of(bricks, [&](Ref<BrickConnectivity> brick) { return node->IsWithin(brick->GetNode()); });
  };
  for (Ref<BrickConnectivity> brick : bricks) {
    for (Ref<Hole> hole : brick->holes) {
      const Ref<BrickConnectivity> support = hole->AttachedBrick();
      if (!support || Contains(bricks, support)) continue;
      // An earlier drag may have left the support hanging under the bricks that are leaving it.
      const Ref<Node> node = support->GetNode();
      if (support->draggable && support->draggable->IsDraggable() && isUnderLeaving(node))
        node->SetParent(top->Parent());
      hole->attachedPeg->attachedHole = nullptr;
      hole->attachedPeg = nullptr;
    }
  }
}

void BrickConnectivity::UpdateDirectlyAttachedToPegsList() { directlyAttachedBricksToPegs = BricksAttachedTo(pegs); }

// A support that this brick has left in a drag of its own lists it until that drag announces it. Read afresh for a
// neighbour's change before then, this list no longer names the support, and nothing read the support again: it went
// on listing this brick even once it was gone.
void BrickConnectivity::UpdateDirectlyAttachedToHolesList() {
  const BrickList before = std::exchange(directlyAttachedBricksToHoles, BricksAttachedTo(holes));
  for (Ref<BrickConnectivity> lower : before) {
    if (lower && !Contains(directlyAttachedBricksToHoles, lower)) lower->UpdateDirectlyAttachedToPegsList();
  }
}

void BrickConnectivity::UpdateDirectlyAttachedLists(const BrickList& bricks) {
  std::set<Ref<BrickConnectivity>> touched(bricks.begin(), bricks.end());
  for (Ref<BrickConnectivity> brick : bricks) {
    if (!brick) continue;
    for (const BrickList& neighbours :
         {brick->directlyAttachedBricksToHoles, brick->directlyAttachedBricksToPegs, BricksAttachedTo(brick->holes)}) {
      touched.insert(neighbours.begin(), neighbours.end());
    }
  }
  for (Ref<BrickConnectivity> brick : touched) {
    if (!brick) continue;
    brick->UpdateDirectlyAttachedToPegsList();
    brick->UpdateDirectlyAttachedToHolesList();
  }
}

// Compares the holes with the list, so it must come before the lists are rebuilt.
BrickConnectivity::ConnectionChanges BrickConnectivity::EvaluateConnectionChangeEvents() const {
  const BrickList &before = directlyAttachedBricksToHoles, now = BricksAttachedTo(holes);
  ConnectionChanges changes{before, now};
  std::erase_if(changes.newDisconnections, [&](Ref<BrickConnectivity> brick) { return Contains(now, brick); });
  std::erase_if(changes.newConnections, [&](Ref<BrickConnectivity> brick) { return Contains(before, brick); });
  return changes;
}

void BrickConnectivity::InvokeConnectionEvents(const ConnectionChanges& changes) {
  const Ref<BrickConnectivity> self = this;
  for (Ref<BrickConnectivity> lower : changes.newDisconnections) {
    if (lower) onDisconnectedFromOther.Invoke(self, lower);
    if (lower) lower->onOtherBrickDisconnected.Invoke(lower, self);
  }
  for (Ref<BrickConnectivity> lower : changes.newConnections) {
    if (lower) onConnectedToOther.Invoke(self, lower);
    if (lower) lower->onOtherBrickConnected.Invoke(lower, self);
  }
}

// Whatever comes off a brick stops being its child. A drag keeps the brick it holds at the scene root and never seats
// it under anything until the release; but seated from elsewhere while a finger held it (a bottle that flew onto the
// plate as it was grabbed), it became the support's child, and the drag took it off again at once: it rode on with the
// plate and was laid under the ground with it.
void BrickConnectivity::LeaveSupportsLetGoOf(const BrickList& bricks) {
  for (Ref<BrickConnectivity> brick : bricks) {
    const Ref<Node> parent = brick ? brick->GetNode()->Parent() : nullptr;
    if (!parent) continue;
    const BrickList supports = BricksAttachedTo(brick->holes);
    const auto left = std::ranges::find_if(brick->directlyAttachedBricksToHoles, [&](Ref<BrickConnectivity> lower) {
      return lower && lower->GetNode() == parent && !Contains(supports, lower);
    });
    if (left != brick->directlyAttachedBricksToHoles.end()) brick->GetNode()->SetParent(nullptr);
  }
}

void BrickConnectivity::Announce(const BrickList& bricks, bool triggerEvents) {
  const auto changes = triggerEvents && Contains(bricks, this) ? EvaluateConnectionChangeEvents() : ConnectionChanges{};
  // The lists still name what the bricks rested on.
  LeaveSupportsLetGoOf(bricks);
  UpdateDirectlyAttachedLists(bricks);
  InvokeConnectionEvents(changes);
}

void BrickConnectivity::TurnOffShadowsForSmallChildMeshes(Ref<Node> node) {
  for (Ref<MeshRenderer> renderer : node->GetAllInChildren<MeshRenderer>(IncludeInactive::Yes)) {
    if (renderer->mesh && MiscExtensions::Volume(renderer->mesh->GetBounds()) < SmallestShadowVolume) {
      renderer->castsShadows = false;
    }
  }
}

void TouchExtensions::ApplyTo(Ref<DragSettings> settings, Ref<BrickConnectivity> other) {
  other->snappingDistance = settings->snapScreenDistance;
}

}  // namespace Wenmoor::Connectivity
