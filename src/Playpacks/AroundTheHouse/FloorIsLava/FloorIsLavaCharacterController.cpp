/*
 * Chooses pegs for the figures, sends them jumping and joins them to the peg when they land.
 * ActiveCharacterJumpTo finds a peg, locks the figures, takes the jumper off its old peg and
 * passes Land as the callback of the jump. Land connects the figure or sends it on to another peg,
 * and lifts the lock once no further jump follows. Meanwhile isJumping, isLocked and jumpTarget
 * tell the bricks controller whether a tap may start a jump, and from which peg. The map of
 * resting pegs remembers where each figure last stood, for when it is dropped off the pegs or
 * finds its landing taken.
 */
#include "Playpacks/AroundTheHouse/FloorIsLava/FloorIsLavaCharacterController.h"

#include <algorithm>

#include "Playpacks/AroundTheHouse/FloorIsLava/FloorIsLavaBricksController.h"
#include "Playpacks/AroundTheHouse/FloorIsLava/FloorIsLavaFollowingObject.h"
#include "Playpacks/AroundTheHouse/FloorIsLava/FloorIsLavaLevel.h"
#include "Playpacks/AroundTheHouse/FloorIsLava/FloorIsLavaSceneController.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace KanvoVesko::AroundTheHouse {
namespace {

// Landing poses and connections go by this hole, though a figure put down by hand may stand on
// another one; PegUnder looks through them all.
Ref<Hole> FirstHole(Ref<Tokkel> figure) { return figure->GetBrickConnectivity()->holes.at(0); }

bool IsFree(Ref<Peg> peg) { return peg && !peg->attachedHole; }
// A peg can be free and still be switched off, and then it does not count as usable.
bool IsUsable(Ref<Peg> peg) { return IsFree(peg) && peg->IsActiveAndEnabled(); }

}  // namespace

// Null means that the figure stands on nothing, which is how the callers below use it. With
// several holes on pegs, the first in order decides.
Ref<Peg> FloorIsLavaCharacterController::PegUnder(Ref<Tokkel> figure) {
  for (Ref<Hole> hole : figure->GetBrickConnectivity()->holes) {
    if (hole && hole->attachedPeg) return hole->attachedPeg;
  }
  return nullptr;
}

void FloorIsLavaCharacterController::OnCreate() { jumpingDistance = initialJumpingDistance; }

void FloorIsLavaCharacterController::OnStart() {
  for (Ref<KanvoZorbinTokkel> figure : tokkels) {
    if (!figure) continue;
    figure->onTap.Add(this, &FloorIsLavaCharacterController::HandleCharacterTap);
    figure->GetBrickConnectivity()->onConnectedToOther.Add(this,
                                                           &FloorIsLavaCharacterController::HandleCharacterConnected);
    // The event carries only the pointer, so the lambda captures the figure it belongs to.
    figure->GetTouchInput()->onDragEnd.Add(this, [this, figure](PointerEvent) { HandleCharacterLetGo(figure); });
    // A figure that was seated before this subscription gives no event here, so its peg is noted
    // by hand.
    if (const Ref<Peg> peg = PegUnder(figure)) restingPegs[figure->GetNode()] = peg;
  }
  if (!tokkels.empty() && tokkels.front()) SetActiveCharacter(tokkels.front());
  cam = Camera::Main();
}

void FloorIsLavaCharacterController::OnDestroy() {
  for (Ref<KanvoZorbinTokkel> figure : tokkels) {
    if (!figure) continue;
    figure->onTap.RemoveAllOf(this);
    figure->GetBrickConnectivity()->onConnectedToOther.RemoveAllOf(this);
    figure->GetTouchInput()->onDragEnd.RemoveAllOf(this);
  }
}

// Null leaves no figure active, and the radius object then keeps its former target.
void FloorIsLavaCharacterController::SetActiveCharacter(Ref<KanvoZorbinTokkel> figure) {
  activeCharacter = figure;
  if (figure && jumpingRadiusObject) jumpingRadiusObject->SetTarget(FirstHole(figure)->GetNode(), figure->character);
}

bool FloorIsLavaCharacterController::StandsOnEndPlatform(Ref<KanvoZorbinTokkel> figure) const {
  const auto end = bController ? bController->EndBrick() : nullptr;
  return end && figure->GetBrickConnectivity()->IsConnectedTo(end->GetBrickConnectivity());
}

void FloorIsLavaCharacterController::HandleCharacterTap(Ref<ITappable> tappable, PointerEvent) {
  const auto figure = tappable ? NodeOf(tappable)->Get<KanvoZorbinTokkel>() : nullptr;
  if (!figure) return;
  // A figure that has reached the end is not made active again by a tap; it only waves, as the
  // active one does.
  if (figure == activeCharacter || StandsOnEndPlatform(figure)) {
    figure->WaveAt(cam ? cam->GetNode() : nullptr);
    return;
  }
  SetActiveCharacter(figure);
}

// ---- Let go

void FloorIsLavaCharacterController::HandleCharacterConnected(Ref<BrickConnectivity> figure, Ref<BrickConnectivity>) {
  // Pegs that a carried figure passes over are not where it stands.
  if (!figure || figure->IsBeingDragged()) return;
  if (const auto tokkel = figure->Get<KanvoZorbinTokkel>()) {
    // An entry is overwritten by the next peg but not removed when the figure leaves, so it still
    // names the last peg while the figure is in the air or on the floor.
    if (const Ref<Peg> peg = PegUnder(tokkel)) restingPegs[tokkel->GetNode()] = peg;
  }
}

// The peg returned may since have been taken or switched off, so callers test it with IsUsable
// before using it.
Ref<Peg> FloorIsLavaCharacterController::RestingPeg(Ref<KanvoZorbinTokkel> figure) const {
  const auto found = figure ? restingPegs.find(figure->GetNode()) : restingPegs.end();
  return found == restingPegs.end() ? nullptr : found->second;
}

// Put down on the floor, and perhaps beyond the screen's edge, it would stay there and hold up the level.
void FloorIsLavaCharacterController::HandleCharacterLetGo(Ref<KanvoZorbinTokkel> figure) {
  if (!figure || PegUnder(figure)) return;
  const auto scene = FloorIsLavaSceneController::Instance();
  const Ref<FloorIsLavaLevel> level = scene ? scene->level : nullptr;
  if (!level || !bController || !bController->StartBrick()) return;
  // The last peg is preferred, then the first usable one on the start platform. With neither, no
  // reset is played.
  Ref<Peg> peg = RestingPeg(figure);
  if (!IsUsable(peg)) peg = FreeStartPeg();
  if (peg) level->PlayCharacterPositionReset(figure, peg, {});
}

Ref<Peg> FloorIsLavaCharacterController::FreeStartPeg() const {
  const auto start = bController ? bController->StartBrick() : nullptr;
  if (!start) return nullptr;
  const auto& pegs = start->GetBrickConnectivity()->pegs;
  const auto free = std::ranges::find_if(pegs, IsUsable);
  return free == pegs.end() ? nullptr : *free;
}

// ---- Reach and pegs

bool FloorIsLavaCharacterController::ActiveCharacterIsCloseTo(Ref<FloorIsLavaDraggableBrick> piece) const {
  // The distance is measured to the colliders, not to the middle of the piece. With a reach of
  // 2.5, a piece centred 3 away is still close if one of its colliders begins at 2.4. Colliders on
  // child nodes count too.
  if (!activeCharacter || !piece) return false;
  const Ref<Node> node = piece->GetNode();
  return std::ranges::any_of(Physics::OverlapSphere(activeCharacter->Position(), jumpingDistance, bricksLayer),
                             [&](Ref<Collider> collider) { return collider->GetNode()->IsWithin(node); });
}

// The target of the last jump stays excluded after the landing, so a piece whose only peg is that
// one is refused.
bool FloorIsLavaCharacterController::CanConnectTo(Ref<FloorIsLavaDraggableBrick> piece) const {
  return piece && std::ranges::any_of(piece->GetBrickConnectivity()->pegs,
                                      [&](Ref<Peg> peg) { return IsUsable(peg) && peg != jumpTarget; });
}

// The limit is strict, so exactly 45 degrees fails. Unlike in CanConnectTo, the last jump's target
// is not left out.
bool FloorIsLavaCharacterController::CanConnectWithDirection(Ref<FloorIsLavaDraggableBrick> piece,
                                                             Vec3 direction) const {
  return piece && std::ranges::any_of(piece->GetBrickConnectivity()->pegs, [&](Ref<Peg> peg) {
           return IsUsable(peg) && Angle(direction, peg->GetNode()->Forward()) < MaxPegAngle;
         });
}

Ref<Peg> FloorIsLavaCharacterController::GetAvailablePeg(Ref<FloorIsLavaDraggableBrick> piece,
                                                         Quat& lookRotation) const {
  return AvailablePegFor(activeCharacter, piece, lookRotation);
}

Ref<Peg> FloorIsLavaCharacterController::AvailablePegFor(Ref<KanvoZorbinTokkel> figure,
                                                         Ref<FloorIsLavaDraggableBrick> piece,
                                                         Quat& lookRotation) const {
  // Set before any return, so the caller has a valid rotation even when no peg is found.
  lookRotation = LookRotation(Right);
  if (!figure || !piece) return nullptr;
  Vec3 direction = piece->Position() - figure->Position();
  // Height is dropped, so a piece above or below the figure is judged by its compass direction
  // alone.
  direction.y = 0;

  struct Candidate {
    Ref<Peg> peg;
    float angle, distance;
  };
  const Vec3 camera = cam ? cam->Position() : Vec3{};
  // A point just in front of the first hole: of two pegs equally far from the hole, the one ahead
  // of the figure comes out nearer.
  const Vec3 ahead = FirstHole(figure)->Position() + figure->GetNode()->Forward() * HoleLookAhead;
  std::vector<Candidate> candidates;
  for (Ref<Peg> peg : piece->GetBrickConnectivity()->pegs) {
    if (!IsFree(peg)) continue;
    // Farthest from the camera first on a platform, so that a figure steps to the back; elsewhere nearest first.
    const float distance = piece->IsPlatform() ? -Distance(peg->Position(), camera) : Distance(peg->Position(), ahead);
    // The direction runs to the piece and not to each peg, so pegs that face alike get the same
    // angle and the distance decides between them.
    candidates.push_back({peg, Angle(direction, peg->GetNode()->Forward()), distance});
  }
  // Angle first, distance only on a tie. Pegs with angle and distance 0/1.2, 0/0.8 and 90/0.1 are
  // tried as 0/0.8, 0/1.2, 90/0.1. On a platform, pegs 6 and 8 from the camera score -6 and -8, so
  // the farther one goes first.
  std::ranges::stable_sort(candidates, [](const Candidate& a, const Candidate& b) {
    return a.angle != b.angle ? a.angle < b.angle : a.distance < b.distance;
  });

  const Ref<BrickConnectivity> body = figure->GetBrickConnectivity();
  // A free peg may still be blocked by what stands around it, so each pose is tested in turn and
  // the first that fits is taken.
  for (const Candidate& candidate : candidates) {
    const Pose pose = body->EvaluateAttachedPositionAndRotation(candidate.peg, FirstHole(figure));
    if (!body->TestPhysicalFitment(pose.position, pose.rotation, false, body)) continue;
    lookRotation = LookRotation(candidate.peg->GetNode()->Forward());
    return candidate.peg;
  }
  return nullptr;
}

// ---- The jump

void FloorIsLavaCharacterController::ActiveCharacterJumpTo(Ref<FloorIsLavaDraggableBrick> piece) {
  const Ref<KanvoZorbinTokkel> figure = activeCharacter;
  // In a finger's hold it stays there.
  if (!figure || !piece || figure->IsDragging()) return;
  Quat lookRotation;
  // The peg is settled before anything changes, so a jump that cannot be made leaves the figure,
  // its connection and the lock as they were.
  const Ref<Peg> peg = GetAvailablePeg(piece, lookRotation);
  if (!peg) return;

  figure->InterruptCurrentAction();
  isJumping = true;
  // Neither figure can be picked up until it lands: a drag would cut the jump short, and its landing with it.
  SetLocked(true);
  // Must come before the piece is made undraggable. On a hop within one piece, leaving the old peg
  // can make the bricks controller set that piece draggable again, and the next line has the last
  // word.
  figure->GetBrickConnectivity()->Disconnect(true);
  piece->SetDraggable(false);
  if (jumpingRadiusObject) jumpingRadiusObject->MoveTo(peg->Position());
  jumpTarget = peg;
  // The peg is captured, so Land works with the one this jump was aimed at, whatever jumpTarget
  // holds by then.
  figure->JumpTo(peg->Position(), lookRotation, {this, [this, figure, peg] { Land(figure, peg); }});
}

// The lock that a jump takes puts down a figure that a finger held, and it may drop onto the very peg the jump is
// bound for. Landing there, in the other's place and joined to nothing, he would hang inside her where no finger can
// get at him: he jumps on to another free peg of that piece, or else back to the one he came from or to the start.
Ref<Peg> FloorIsLavaCharacterController::PegInsteadOf(Ref<KanvoZorbinTokkel> figure, Ref<Peg> taken,
                                                      Quat& lookRotation) const {
  // If the peg belongs to no furniture piece, this is null, AvailablePegFor finds nothing, and the
  // fallbacks below take over.
  const auto piece = taken->Brick() ? taken->Brick()->Get<FloorIsLavaDraggableBrick>() : nullptr;
  if (const Ref<Peg> peg = AvailablePegFor(figure, piece, lookRotation)) return peg;
  // The figure has not connected since it took off, so this is still the peg it jumped from.
  Ref<Peg> peg = RestingPeg(figure);
  if (!IsUsable(peg)) peg = FreeStartPeg();
  if (peg) lookRotation = LookRotation(peg->GetNode()->Forward());
  return peg;
}

// May run more than once for one tap. If peg 1 was taken during the flight, the figure jumps on to
// peg 2 and Land runs again for that one. The lock and isJumping stay on in between, and
// onJumpingFinished comes once, at the end.
void FloorIsLavaCharacterController::Land(Ref<KanvoZorbinTokkel> figure, Ref<Peg> peg) {
  if (!IsFree(peg)) {
    Quat lookRotation;
    if (const Ref<Peg> instead = PegInsteadOf(figure, peg, lookRotation)) {
      if (jumpingRadiusObject && figure == activeCharacter) jumpingRadiusObject->MoveTo(instead->Position());
      // Kept in step with the new peg, since the bricks controller reads it as the place the
      // figure stands on.
      jumpTarget = instead;
      figure->JumpTo(instead->Position(), lookRotation, {this, [this, figure, instead] { Land(figure, instead); }});
      return;
    }
  }
  // The peg can still be taken here only when no other was found. The jump ends all the same, so
  // the lock does not stay on.
  if (IsFree(peg)) figure->GetBrickConnectivity()->Connect(peg, FirstHole(figure), true);
  // The state is cleared before the event, so a listener can start the next jump or take a new
  // lock without having it undone here.
  isJumping = false;
  SetLocked(false);
  onJumpingFinished.Invoke();
}

// Locks are not counted: one call with false releases the figures, however many calls with true
// came before.
void FloorIsLavaCharacterController::SetLocked(bool value) {
  isLocked = value;
  for (Ref<KanvoZorbinTokkel> figure : tokkels) {
    if (!figure) continue;
    // The touch is ended as well, because a figure already in a finger's hold has to be put down
    // for the lock.
    if (value && figure->IsDragging()) figure->GetTouchInput()->CancelTouch(true);
    figure->SetDraggable(!value);
  }
}

void FloorIsLavaCharacterController::ActiveCharacterPlayWobble() {
  if (jumpingRadiusObject) jumpingRadiusObject->PlayUnsafeDistance();
}

// ---- Between jumps and levels

void FloorIsLavaCharacterController::Encourage(Ref<KanvoZorbinTokkel> figure) {
  // Only a figure that is rooted and stands on a peg is turned; otherwise nothing happens, not
  // even the wave.
  if (!figure || !figure->GetBrickConnectivity()->IsRooted()) return;
  const Ref<Peg> spot = PegUnder(figure);
  if (!spot) return;
  const Callback<> wave{this, [this, figure] { figure->WaveAt(cam ? cam->GetNode() : nullptr); }};
  RotateTo(figure, spot->Position(), Inverse(spot->GetNode()->Rotation()), wave);
}

void FloorIsLavaCharacterController::RotateTo(Ref<KanvoZorbinTokkel> figure, Vec3 position, Quat rotation,
                                              Callback<> callback) {
  // Built from the end backwards, because each step takes the next as its callback. The captures
  // are copies, since the steps run long after this call has returned.
  const Callback<> afterJump{this, [=] { figure->DoAfter(EncourageWait, callback, true); }};
  figure->DoAfter(EncourageWait, {this, [=] { figure->JumpTo(position, rotation, afterJump); }}, true);
}

// Shows the radius object that Celebrate hid. The lock that Celebrate took is not lifted here;
// that needs a call to SetLocked(false).
void FloorIsLavaCharacterController::UpdateForNextLevel(const std::vector<Ref<FloorIsLavaDraggableBrick>>& pieces) {
  UpdatePotentialBrickPegs(pieces);
  if (jumpingRadiusObject) jumpingRadiusObject->SetVisible(true);
}

void FloorIsLavaCharacterController::UpdatePotentialBrickPegs(
    const std::vector<Ref<FloorIsLavaDraggableBrick>>& pieces) {
  for (Ref<KanvoZorbinTokkel> figure : tokkels) {
    if (!figure) continue;
    const Ref<Hole> hole = FirstHole(figure);
    // Cleared first, so that pegs of the previous level's furniture do not linger. Pegs that are
    // taken at the moment are added too, since they may come free later.
    hole->ClearPotentialLogicalPegs();
    for (Ref<FloorIsLavaDraggableBrick> piece : pieces) {
      if (!piece) continue;
      for (Ref<Peg> peg : piece->GetBrickConnectivity()->pegs) hole->AddPotentialLogicalPeg(peg);
    }
  }
}

// Works from the initial values, so modifiers do not pile up: 1.5 gives a reach of 3.75 and a
// sprite scale of 0.825 by default, and a later 1 brings back 2.5 and 0.55.
void FloorIsLavaCharacterController::SetJumpingRadiusModifier(float modifier) {
  jumpingDistance = initialJumpingDistance * modifier;
  if (jumpingRadiusObject && jumpingRadiusObject->Circle())
    jumpingRadiusObject->Circle()->SetLocalScale(One * (initialRadiusSpriteScale * modifier));
}

void FloorIsLavaCharacterController::Celebrate(Callback<> callback) {
  SetLocked(true);
  // Needs both figures in the list, and neither may be null.
  const Ref<KanvoZorbinTokkel> first = tokkels.at(0), second = tokkels.at(1);
  first->Cheer(true);
  second->Cheer(true, callback);
  if (jumpingRadiusObject) jumpingRadiusObject->SetVisible(false);
}

}  // namespace KanvoVesko::AroundTheHouse
