/*
 * Seats a figure in three steps, each started by the callback of the one before: walk to a point
 * in front of the chair, jump to the pose of the seat peg, then connect the figure's first hole to
 * that peg. Both later steps test again whether the chair is occupied, since it can be taken
 * meanwhile. Separately, the brick's connect and disconnect events switch the sitting animation
 * and open or close the seat peg.
 */
#include "figures/seats/Chair.h"

namespace KanvoVesko::Environment::Furniture {
namespace {

constexpr float ApproachDistance = 0.33f;

bool IsTaken(Ref<Peg> peg) { return static_cast<bool>(peg->attachedHole); }
bool IsTakenStud(Ref<Peg> peg) { return IsTaken(peg) && peg->connectionType == ConnectionType::Physical_Regular; }

void SetSitting(Ref<BrickConnectivity> brick, bool isSitting) {
  const auto animator = brick->Get<Animator>();
  // Bricks that are not figures get here too, so the animator and its parameter are both checked.
  if (animator && animator->HasParameter(AnimationId::IsSitting)) animator->SetBool(AnimationId::IsSitting, isSitting);
}

}  // namespace

bool Chair::IsOccupied() const { return std::ranges::any_of(GetBrickConnectivity()->pegs, IsTaken); }

void Chair::OnCreate() {
  const Ref<BrickConnectivity> brick = GetBrickConnectivity();
  if (!brick) return;
  brick->onOtherBrickConnected.Add(this, &Chair::HandleOtherBrickConnected);
  brick->onOtherBrickDisconnected.Add(this, &Chair::HandleOtherBrickDisconnected);
}

void Chair::TokkelGoToChairAndSit(Ref<Tokkel> figure, Callback<> callback) {
  const Vec3 approach = Position() + GetNode()->Forward() * ApproachDistance;
  figure->GoToDestination(approach, {this, [this, figure, callback] { JumpOntoSeat(figure, callback); }});
}

void Chair::JumpOntoSeat(Ref<Tokkel> figure, Callback<> callback) {
  if (IsOccupied()) return;
  const Ref<BrickConnectivity> body = figure->GetBrickConnectivity();
  const Pose seat = body->EvaluateAttachedPositionAndRotation(sitPeg, body->holes.at(0));
  figure->JumpTo(seat.position, seat.rotation, {this, [this, figure, callback] { TakeSeat(figure, callback); }});
}

void Chair::TakeSeat(Ref<Tokkel> figure, Callback<> callback) {
  // Taken during the jump: the figure walks to the chair's own position and the callback is
  // dropped.
  if (IsOccupied()) return figure->GoToDestination(Position());
  const Ref<BrickConnectivity> body = figure->GetBrickConnectivity();
  body->Connect(sitPeg, body->holes.at(0));
  callback();
}

void Chair::HandleOtherBrickConnected(Ref<BrickConnectivity>, Ref<BrickConnectivity> otherBrick) {
  if (sitPeg->AttachedBrick() == otherBrick) return SetSitting(otherBrick, true);
  // Any brick that is not on the seat peg closes the seat.
  sitPeg->SetEnabled(false);
}

void Chair::HandleOtherBrickDisconnected(Ref<BrickConnectivity>, Ref<BrickConnectivity> otherBrick) {
  SetSitting(otherBrick, false);
  // With two bricks on the studs, removing one leaves the seat closed.
  sitPeg->SetEnabled(std::ranges::none_of(GetBrickConnectivity()->pegs, IsTakenStud));
}

}  // namespace KanvoVesko::Environment::Furniture
