/*
 * Seats figures at a table and keeps their activity in step with the chairs. A figure that enters
 * without a seat jumps to a free chair and is connected to it on landing; if no chair is free, it
 * leaves the activity again. The chairs' own events work the other way round: a figure connected
 * to one joins, and a figure taken off one leaves.
 */
#include "Playpacks/AroundTheHouse/AtTheTableActivity.h"

#include "figures/TokkelExtensions.h"

namespace KanvoVesko::AroundTheHouse {
namespace {

// An empty slot in the list counts as taken, so it is never chosen as a seat.
bool IsTaken(Ref<BrickConnectivity> chair) { return !chair || chair->HasPegConnections(); }

bool Seats(Ref<BrickConnectivity> chair, Ref<BrickConnectivity> figure) {
  return chair && Contains(chair->DirectlyAttachedBricksToPegs(), figure);
}

}  // namespace

void AtTheTableActivity::OnCreate() {
  AbstractActivityController::OnCreate();
  for (Ref<BrickConnectivity> chair : chairBrickConnectivity) {
    if (!chair) continue;
    chair->onOtherBrickConnected.Add(this, &AtTheTableActivity::HandleBrickConnected);
    chair->onOtherBrickDisconnected.Add(this, &AtTheTableActivity::HandleBrickDisconnected);
  }
}

void AtTheTableActivity::OnDestroy() {
  AbstractActivityController::OnDestroy();
  for (Ref<BrickConnectivity> chair : chairBrickConnectivity) {
    if (!chair) continue;
    chair->onOtherBrickConnected.Remove(this, &AtTheTableActivity::HandleBrickConnected);
    chair->onOtherBrickDisconnected.Remove(this, &AtTheTableActivity::HandleBrickDisconnected);
  }
}

void AtTheTableActivity::HandleActivityEnter(Ref<Tokkel> figure) {
  AbstractActivityController::HandleActivityEnter(figure);
  const Ref<BrickConnectivity> body = figure->GetBrickConnectivity();
  // A figure that the child has put on a chair joins through HandleBrickConnected and is seated
  // already, so it must not jump.
  if (std::ranges::any_of(chairBrickConnectivity, [&](Ref<BrickConnectivity> chair) { return Seats(chair, body); })) {
    return;
  }
  // With no chairs at all there is no seat either.
  if (std::ranges::all_of(chairBrickConnectivity, IsTaken)) return SetFallbackActivity(figure);

  const int chairCount = int(chairBrickConnectivity.size());
  // The counter gives out the chairs in turn: with four chairs, 4 wraps to 0. The test above has
  // already returned for an empty list, so this never divides by zero.
  targetSeatCount %= chairCount;
  if (IsTaken(chairBrickConnectivity.at(targetSeatCount))) {
    // The search starts at the first chair, not at the next one, and is sure to find one because
    // not all are taken.
    targetSeatCount = int(std::ranges::find_if_not(chairBrickConnectivity, IsTaken) - chairBrickConnectivity.begin());
  }
  const Ref<BrickConnectivity> chair = chairBrickConnectivity.at(targetSeatCount);
  const Ref<Peg> seat = chair->pegs.at(0);
  ++targetSeatCount;
  // The jump takes time, and the figure may be gone when it ends.
  figure->JumpTo(seat->Position(), seat->GetNode()->Rotation(), {this, [this, figure, chair] {
                                                                   if (figure) TakeSeat(figure, chair);
                                                                 }});
}

void AtTheTableActivity::TakeSeat(Ref<Tokkel> figure, Ref<BrickConnectivity> chair) {
  const Ref<BrickConnectivity> body = figure->GetBrickConnectivity();
  // Someone else may have sat down during the jump; the late figure then hops off instead of
  // sharing the peg.
  if (IsTaken(chair)) {
    return TokkelExtensions::JumpFromBrick(figure, body, nullptr, TokkelExtensions::StepOffDistance);
  }
  body->Connect(chair->pegs.at(0), body->holes.at(0), true);
}

void AtTheTableActivity::SetFallbackActivity(Ref<Tokkel> figure) { figure->SetCurrentActivity(nullptr); }

void AtTheTableActivity::HandleBrickConnected(Ref<BrickConnectivity>, Ref<BrickConnectivity> other) {
  if (const Ref<Tokkel> figure = other->Get<Tokkel>()) figure->SetCurrentActivity(this);
}

void AtTheTableActivity::HandleBrickDisconnected(Ref<BrickConnectivity>, Ref<BrickConnectivity> other) {
  // One that another activity has already taken away keeps that one.
  const Ref<Tokkel> figure = other->Get<Tokkel>();
  if (figure && IsInThisActivity(figure)) SetFallbackActivity(figure);
}

}  // namespace KanvoVesko::AroundTheHouse
