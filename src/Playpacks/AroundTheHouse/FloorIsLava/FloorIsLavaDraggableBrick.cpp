#include "Playpacks/AroundTheHouse/FloorIsLava/FloorIsLavaDraggableBrick.h"

#include "activity/scenery/BlobShadows.h"
#include "engine/tween/Tweens.h"
#include "foundation/extensions/TweenUtilityExtensions.h"

namespace KanvoVesko::AroundTheHouse {
namespace {

constexpr float TutorialJumpPower = 1, TutorialJumpSeconds = 0.5f;

}  // namespace

// A piece stands on its own wherever it lies, as a table does on the floor. One that rested on a loose piece would
// otherwise be one load with it: carried off with it, and never let go of it, so that the other ended up hanging
// under the one that was put back, below the floor.
void FloorIsLavaDraggableBrick::OnCreate() {
  BaseDraggableBrick::OnCreate();
  GetBrickConnectivity()->isGroundBrick = true;
}

void FloorIsLavaDraggableBrick::OnStart() {
  BaseDraggableBrick::OnStart();
  // One that the board has put on its seat already has its place off the board.
  if (!GetBrickConnectivity()->IsAttached()) SavePosition();
}

void FloorIsLavaDraggableBrick::OnDestroy() {
  tutorialMoveTween.Kill();
  wobbleSequence.Kill();
  if (shadow) Destroy(shadow->GetNode());
  BaseDraggableBrick::OnDestroy();
}

void FloorIsLavaDraggableBrick::SavePosition() { initialPosition = Position(); }

void FloorIsLavaDraggableBrick::ResetPosition() { GetNode()->SetPosition(initialPosition); }

void FloorIsLavaDraggableBrick::PlayWobble(int direction) {
  if (tutorialMoveTween.IsActive()) return;
  wobbleSequence.Kill(Finish::Yes);
  wobbleSequence = TweenUtilityExtensions::Wobble(model ? model : GetNode(), Forward * float(direction));
}

// ---- Touch

// The active figure may be put on it, or jump onto it, while another finger carries it. Made fast in that hold, it
// would hear nothing of the release: it would stay wherever the finger had it, up in the air in front of the view or
// beyond the room's walls, never put back, and a figure on it with it.
void FloorIsLavaDraggableBrick::SetDraggable(bool value) {
  if (!value && IsDragging()) GetTouchInput()->CancelTouch(true);
  BaseDraggableBrick::SetDraggable(value);
}

void FloorIsLavaDraggableBrick::HandleTap(PointerEvent) {
  if (isPlatform || IsDragging() || GetBrickConnectivity()->HasConnections()) return;
  const float value = Random::Value();
  if (!isTutorialBrick) return PlayWobble(value <= 0.5f ? -1 : 1);
  const auto connection = Get<FloorIsLavaTutorialBrickConnection>();
  if (!connection) return;
  if (!connection->SeatFits()) return PlayWobble(value <= 0.5f ? -1 : 1);

  wobbleSequence.Kill(Finish::Yes);
  tutorialMoveTween.Kill();
  const Vec3 landing = connection->GetPeg()->Position() + automaticPlacementOffset;
  tutorialMoveTween =
      Tweens::Jump(GetNode(), landing, TutorialJumpPower, 1, TutorialJumpSeconds).OnComplete({this, [this, connection] {
                                                                                                tutorialMoveTween =
                                                                                                    nullptr;
                                                                                                if (connection)
                                                                                                  connection->Connect();
                                                                                              }});
}

void FloorIsLavaDraggableBrick::HandleDragBegin(PointerEvent pointer) {
  tutorialMoveTween.Kill();
  wobbleSequence.Kill(Finish::Yes);
  BaseDraggableBrick::HandleDragBegin(pointer);
}

void FloorIsLavaDraggableBrick::HandleDragEnd(PointerEvent pointer) {
  const Ref<BrickConnectivity> connectivity = GetBrickConnectivity();
  if (!connectivity->IsAttached()) ResetPosition();
  BaseDraggableBrick::HandleDragEnd(pointer);
  // Furniture goes on the board, not on other furniture: one let go on a piece goes back too.
  for (Ref<BrickConnectivity> under : connectivity->DirectlyAttachedBricksToHoles()) {
    if (!under || !under->Get<FloorIsLavaDraggableBrick>()) continue;
    connectivity->Disconnect(true);
    ResetPosition();
    return;
  }
}

// ---- The seat of a tutorial piece

void FloorIsLavaTutorialBrickConnection::Connect() {
  if (peg && hole && brick) brick->Connect(peg, hole, true);
}

bool FloorIsLavaTutorialBrickConnection::SeatFits() const {
  if (!peg || !hole || !brick || peg->attachedHole) return false;
  const Pose seat = brick->EvaluateAttachedPositionAndRotation(peg, hole);
  return brick->TestPhysicalFitment(seat.position, seat.rotation, false, brick);
}

}  // namespace KanvoVesko::AroundTheHouse
