/*
 * Ties the furniture of a level to the figures that jump across it. A piece enters through
 * SetBricks, which hooks up its tap and connection events, and leaves through HooverUp, which
 * unhooks them. A tap has to pass the checks in HandleBrickTap before it reaches the character
 * controller, which picks the peg and carries out the jump. The connection events run beside this:
 * they send back a piece that was seated on other furniture, and keep a piece from being dragged
 * while the active figure stands on it.
 */
#include "Playpacks/AroundTheHouse/FloorIsLava/FloorIsLavaBricksController.h"

#include "Playpacks/AroundTheHouse/AroundTheHouse_AudioID.h"
#include "Playpacks/AroundTheHouse/FloorIsLava/FloorIsLavaCharacterController.h"
#include "Playpacks/AroundTheHouse/FloorIsLava/FloorIsLavaFollowingObject.h"
#include "activity/sound/SoundPlayer.h"
#include "bricks/utils/BrickUtils.h"
#include "engine/render/Camera.h"

namespace KanvoVesko::AroundTheHouse {
namespace {

namespace SFX = AroundTheHouse_AudioID::SFX;

}  // namespace

void FloorIsLavaBricksController::OnStart() {
  // The list is passed by value, so the member can be handed to its own setter. This also drops
  // null entries, which the loop over `bricks` below relies on.
  SetBricks(bricks);
  // The platforms are heard for taps only. They are not in `bricks`, so they get no connection
  // handlers and are neither moved nor saved.
  for (Ref<FloorIsLavaDraggableBrick> platform : {startPlatform, endPlatform}) {
    if (platform) platform->onTap.Add(this, &FloorIsLavaBricksController::HandleBrickTap);
  }
  // Seating comes after SetBricks, so the place saved for such a piece is the one it had before it
  // took its tutorial seat.
  for (Ref<FloorIsLavaDraggableBrick> piece : bricks) {
    const auto seat = piece->Get<FloorIsLavaTutorialBrickConnection>();
    if (seat && !seat->IsSkippedOnStart()) seat->Connect();
  }
  cam = Camera::Main();
}

// Pieces and platforms may be gone before this controller is, hence the null checks.
void FloorIsLavaBricksController::OnDestroy() {
  for (Ref<FloorIsLavaDraggableBrick> piece : bricks) {
    if (piece) Unsubscribe(piece);
  }
  for (Ref<FloorIsLavaDraggableBrick> platform : {startPlatform, endPlatform}) {
    if (platform) platform->onTap.RemoveAllOf(this);
  }
}

void FloorIsLavaBricksController::Subscribe(Ref<FloorIsLavaDraggableBrick> piece) {
  Unsubscribe(piece);  // a piece is heard once, however often it is given
  piece->onTap.Add(this, &FloorIsLavaBricksController::HandleBrickTap);
  const Ref<BrickConnectivity> connectivity = piece->GetBrickConnectivity();
  connectivity->onConnectedToOther.Add(this, &FloorIsLavaBricksController::HandleBrickConnectedToOther);
  connectivity->onDisconnectedFromOther.Add(this, &FloorIsLavaBricksController::HandleBrickDisconnected);
  connectivity->onOtherBrickConnected.Add(this, &FloorIsLavaBricksController::HandleOtherBrickConnected);
  connectivity->onOtherBrickDisconnected.Add(this, &FloorIsLavaBricksController::HandleOtherBrickDisconnected);
}

// Mirrors Subscribe: an event added there needs its removal here. The piece must not be null.
void FloorIsLavaBricksController::Unsubscribe(Ref<FloorIsLavaDraggableBrick> piece) {
  piece->onTap.RemoveAllOf(this);
  const Ref<BrickConnectivity> connectivity = piece->GetBrickConnectivity();
  connectivity->onConnectedToOther.RemoveAllOf(this);
  connectivity->onDisconnectedFromOther.RemoveAllOf(this);
  connectivity->onOtherBrickConnected.RemoveAllOf(this);
  connectivity->onOtherBrickDisconnected.RemoveAllOf(this);
}

void FloorIsLavaBricksController::SetBricks(std::vector<Ref<FloorIsLavaDraggableBrick>> list) {
  std::erase_if(list, [](Ref<FloorIsLavaDraggableBrick> piece) { return !piece; });
  bricks = std::move(list);
  for (Ref<FloorIsLavaDraggableBrick> piece : bricks) {
    Subscribe(piece);
    // One already seated stays under its seat, as every connection is.
    if (bricksRoot && !piece->GetBrickConnectivity()->IsAttached()) piece->GetNode()->SetParent(bricksRoot);
    // Saved after the change of parent, so that the stored place is the one under the new root.
    piece->SavePosition();
  }
}

// The platforms are not in `bricks`, so their touch stays as it is.
void FloorIsLavaBricksController::SetBoardInteractive(bool value) {
  if (plinth) {
    for (Ref<Peg> peg : plinth->pegs) {
      if (peg) peg->GetNode()->SetActive(value);
    }
  }
  for (Ref<FloorIsLavaDraggableBrick> piece : bricks) {
    if (piece) piece->SetTouchable(value);
  }
}

// A platform counts even without a plinth; other pieces need one and must be connected to it.
bool FloorIsLavaBricksController::BrickIsConnectedToThePlinth(Ref<FloorIsLavaDraggableBrick> piece) const {
  return piece && (piece->IsPlatform() || (plinth && piece->GetBrickConnectivity()->IsConnectedTo(plinth)));
}

// The figure that is not active does not count, so its coming and going leaves a piece's dragging
// alone.
bool FloorIsLavaBricksController::IsActiveFigure(Ref<BrickConnectivity> brick) const {
  const auto active = characters ? characters->ActiveCharacter() : nullptr;
  return active && brick && brick == active->GetBrickConnectivity();
}

// ---- Taps

void FloorIsLavaBricksController::HandleBrickTap(Ref<ITappable> tappable, PointerEvent) {
  const auto piece = tappable ? NodeOf(tappable)->Get<FloorIsLavaDraggableBrick>() : nullptr;
  if (!piece || !BrickIsConnectedToThePlinth(piece) || !characters) return;
  const Ref<KanvoZorbinTokkel> figure = characters->ActiveCharacter();
  // Taps during a jump or a lock are dropped, not queued.
  if (!figure || characters->IsJumping() || characters->IsLocked()) return;

  // A piece in reach whose pegs are all taken is refused in the same way as one too far off.
  if (!characters->ActiveCharacterIsCloseTo(piece) || !characters->CanConnectTo(piece)) {
    if (characters->jumpingRadiusObject) characters->jumpingRadiusObject->PlayUnsafeDistance();
    return;
  }
  // Runs before the check for a hop on the same piece, so the sound stops even if that hop is then
  // refused.
  SoundPlayer::Instance()->TriggerCustomEvent(stopRedCircleSFX, cam ? cam->GetNode() : GetNode());
  const Ref<BrickConnectivity> body = figure->GetBrickConnectivity();
  if (body->IsConnectedTo(piece->GetBrickConnectivity())) {
    // Over to another peg of the same piece, only one that faces much the same way. One put there by a finger faces
    // as its peg does.
    Ref<Peg> current = characters->JumpTarget();
    // No jump has been made yet, so the peg under the figure gives the direction instead.
    if (!current) current = FloorIsLavaCharacterController::PegUnder(figure);
    // This only asks whether such a peg exists, for example one turned 30 degrees from the current
    // peg but not one turned 90. The peg to land on is chosen later, in AvailablePegFor.
    if (!current || !characters->CanConnectWithDirection(piece, current->GetNode()->Forward())) return;
  }
  characters->ActiveCharacterJumpTo(piece);
}

// ---- Connections

void FloorIsLavaBricksController::HandleBrickConnectedToOther(Ref<BrickConnectivity> piece,
                                                              Ref<BrickConnectivity> other) {
  // On other furniture: sent back at once, unless a finger holds it, whose release sends it back.
  if (!piece || other == plinth || piece->IsBeingDragged()) return;
  // Goes on only if both sides are furniture; a connection to anything else is left as it is.
  const auto ours = piece->Get<FloorIsLavaDraggableBrick>();
  if (!ours || !other || !other->Get<FloorIsLavaDraggableBrick>()) return;
  // The piece comes off its seat first, then goes back to its place.
  piece->Disconnect(true);
  ours->ResetPosition();
}

void FloorIsLavaBricksController::HandleBrickDisconnected(Ref<BrickConnectivity>, Ref<BrickConnectivity>) {}

void FloorIsLavaBricksController::HandleOtherBrickConnected(Ref<BrickConnectivity> piece,
                                                            Ref<BrickConnectivity> other) {
  // Here `piece` is the one whose pegs were used and `other` is what landed on them.
  if (!IsActiveFigure(other)) return;
  if (const auto ours = piece ? piece->Get<FloorIsLavaDraggableBrick>() : nullptr) ours->SetDraggable(false);
}

void FloorIsLavaBricksController::HandleOtherBrickDisconnected(Ref<BrickConnectivity> piece,
                                                               Ref<BrickConnectivity> other) {
  // With both figures on one piece, the active one leaving does not free it, since the other still
  // holds a peg.
  if (!IsActiveFigure(other) || !piece || piece->HasPegConnections()) return;
  if (const auto ours = piece->Get<FloorIsLavaDraggableBrick>()) ours->SetDraggable(true);
}

// ---- Prompt and clearing

void FloorIsLavaBricksController::Wobble() {
  // The first direction is random and then alternates. Pieces that are skipped do not use up a
  // turn, so three free ones rock -1, 1, -1 or the reverse.
  int direction = Random::Value() <= 0.5f ? -1 : 1;
  bool wobbled = false;
  for (Ref<FloorIsLavaDraggableBrick> piece : bricks) {
    if (!piece || piece->IsDragging() || piece->GetBrickConnectivity()->HasConnections()) continue;
    piece->PlayWobble(direction);
    direction = -direction;
    wobbled = true;
  }
  // One sound for the whole group, and none if nothing moved.
  if (wobbled) SoundPlayer::Instance()->PlaySound(SFX::emb_prompt);
}

void FloorIsLavaBricksController::HooverUp() {
  std::erase_if(bricks, [](Ref<FloorIsLavaDraggableBrick> piece) { return !piece; });
  for (Ref<FloorIsLavaDraggableBrick> piece : bricks) {
    // Unhooked before the disconnect, so that the handlers above do not react to the clearing
    // itself.
    Unsubscribe(piece);
    piece->GetBrickConnectivity()->Disconnect(true);
  }
  // The list is emptied before the hoover starts, so Wobble, SetBoardInteractive and OnDestroy no
  // longer reach pieces that are about to be destroyed.
  const std::vector<Ref<FloorIsLavaDraggableBrick>> copy = std::exchange(bricks, {});
  BrickUtils::HooverUpBricks(copy, this, cam, true);
}

}  // namespace KanvoVesko::AroundTheHouse
