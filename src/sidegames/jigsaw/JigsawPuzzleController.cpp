/*
 * Turns drags into moves of whole groups and joins groups that are let go beside their matching
 * neighbours. While a piece is dragged its holder node moves; on release the holder collects
 * nearby groups and the controller measures, in whole cells on the screen, how far apart the two
 * lie. If the puzzle accepts that distance, the other group's pieces move into the dragged one and
 * its node is destroyed. The controller's list of holders is shared by all of this: its order
 * gives the drawing layers, and the game is complete when a join leaves a single group in it. From
 * then on drags are refused at their start and a tap on a merged piece asks for a new game.
 */
#include "sidegames/jigsaw/JigsawPuzzleController.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"

namespace KanvoVesko::Jigsaw {
namespace {

namespace Dir = Core::Directions;

Core::JigsawBoard BoardOf(Ref<JigsawPieceHolder> holder) {
  std::vector<Core::PiecePtr> pieces;
  for (const Ref<JigsawPiece>& piece : holder->GetAllPieces()) pieces.push_back(piece->Piece);
  return Core::JigsawBoard(std::move(pieces));
}

Vec2 SpriteSize(Ref<SpriteRenderer> renderer) {
  return renderer && renderer->sprite ? renderer->size.value_or(renderer->sprite->WorldSize()) : Vec2(1);
}

}  // namespace

// ---- The controller

void JigsawPuzzleController::CreatePuzzle(TexturePtr puzzleTexture, Vec2i boardSize, std::vector<TexturePtr> outerMaks,
                                          std::vector<TexturePtr> innerMasks) {
  // Clearing the list destroys no nodes. After a finished game LastHolder is the one group left,
  // so destroying its node is what removes the picture.
  holders.clear();
  if (LastHolder) Destroy(LastHolder->GetNode());
  LastHolder = nullptr;
  Puzzle = std::make_shared<Wenmoor::JigsawPuzzle::JigsawPuzzle>(std::move(puzzleTexture), boardSize,
                                                                 std::move(outerMaks), std::move(innerMasks),
                                                                 Wenmoor::JigsawPuzzle::GraphicsSettings::SpriteV1);
  IsGameComplete = false;
}

void JigsawPuzzleController::RegisterLastHolder(Ref<JigsawPieceHolder> holder) {
  LastHolder = holder;
  MoveToTop(holder);
}

// OnInteractionComplete fires for both values, and IsInteracting is set first so that a listener
// can tell a start from an end. On an end the layers are dealt out again, which replaces the front
// layer the group had while it was held.
void JigsawPuzzleController::RegisterInteraction(bool value) {
  IsInteracting = value;
  if (!value) ReorderPieces();
  OnInteractionComplete.Invoke();
}

void JigsawPuzzleController::WobbleHolderPieces() {
  for (const Ref<JigsawPieceHolder>& holder : holders)
    if (holder) holder->WobblePieces();
}

bool JigsawPuzzleController::TryMatchPieces(Ref<JigsawPieceHolder> movingHolder, Ref<JigsawPieceHolder> staticHolder) {
  const Core::JigsawBoard moved = BoardOf(movingHolder), still = BoardOf(staticHolder);
  const Rect moveRect = CreateRectScreenSpace(movingHolder), staticRect = CreateRectScreenSpace(staticHolder);
  // One piece's collider, measured on the screen, serves as the size of a cell. The call to at(0)
  // throws if the moving group has no active piece.
  const Rect first = BoundsToScreenSpace(GetPieceBounds(movingHolder->GetAllPieces().at(0)));
  const Vec2 pieceSize = first.Size();
  std::optional<Core::JigsawBoard> merged;
  // Half a piece added to a negative distance turns a group lying one whole cell left of or below its place into
  // -0.5, which rounds to 0 and misses; the distance rounded alone finds it.
  if (!Puzzle->TryFit(moved, still, RectOffset(moveRect, staticRect, pieceSize), merged) &&
      !Puzzle->TryFit(moved, still, PlainOffset(moveRect, staticRect, pieceSize), merged))
    return false;
  // Listeners are called while the two groups are still separate; the completion event below comes
  // after the merge.
  OnPiecesJoined.Invoke();
  MergeHolders(movingHolder, staticHolder);
  LastHolder = movingHolder;
  // Each join removes one group from the list, so nine groups are complete after eight joins. This
  // counts on every group having been added to the list.
  if (holders.size() == 1) {
    IsGameComplete = holders.front() == LastHolder;
    if (IsGameComplete) OnPuzzleComplete.Invoke();
  } else {
    IsGameComplete = false;
  }
  return true;
}

void JigsawPuzzleController::MergeHolders(Ref<JigsawPieceHolder> movingHolder, Ref<JigsawPieceHolder> staticHolder) {
  // The pieces have to be moved to their new parent before the old group's node is destroyed, or
  // they would still be its children at that point.
  movingHolder->Snap(staticHolder->GetAllPieces());
  std::erase(holders, staticHolder);
  Destroy(staticHolder->GetNode());
}

void JigsawPuzzleController::ReorderPieces() {
  // The position in the list is the layer, so a later group is drawn over an earlier one.
  for (std::size_t i = 0; i < holders.size(); ++i)
    if (holders[i]) holders[i]->SetOrderForPieces(static_cast<int>(i));
}

void JigsawPuzzleController::MoveToTop(Ref<JigsawPieceHolder> holder) {
  // Erasing first keeps a group from being listed twice, which would upset the count that decides
  // completion. A group not yet in the list is simply added.
  std::erase(holders, holder);
  holders.push_back(holder);
}

Rect JigsawPuzzleController::CreateRectScreenSpace(Ref<JigsawPieceHolder> holder) {
  std::optional<Bounds> bounds;
  for (const Ref<JigsawPiece>& piece : holder->GetAllPieces()) {
    const Bounds next = GetPieceBounds(piece);
    if (bounds)
      bounds->Encapsulate(next);
    else
      bounds = next;
  }
  // A group without active pieces passes on empty bounds, which become a rectangle of zero width
  // and height.
  return BoundsToScreenSpace(bounds);
}

Bounds JigsawPuzzleController::GetPieceBounds(Ref<JigsawPiece> piece) { return piece->pieceCollider->WorldBounds(); }

Rect JigsawPuzzleController::BoundsToScreenSpace(std::optional<Bounds> bounds) {
  const Ref<Camera> camera = Camera::MainEvenIfOff();
  const float z0 = camera->GetNode()->Position().z;
  const Vec3 min = bounds ? bounds->min : Vec3(), max = bounds ? bounds->max : Vec3();
  const Vec3 p1 = camera->WorldToScreen({min.x, min.y, min.z - z0}),
             p2 = camera->WorldToScreen({max.x, max.y, max.z - z0});
  return Rect(p1.x, p1.y, p2.x - p1.x, p2.y - p1.y);
}

// Turns the distance between the lower left corners into cells. With pieces 100 wide, a distance
// of 70 gives 0.7 and rounds to 1, while -160 becomes -110 and rounds to -1, where PlainOffset
// would give -2.
Vec2i JigsawPuzzleController::RectOffset(Rect moveRect, Rect staticRect, Vec2 pieceSize) {
  const auto axis = [](float distance, float size) {
    if (distance < 0) distance += size / 2;
    return RoundToInt(distance / size);
  };
  return {axis(moveRect.x - staticRect.x, pieceSize.x), axis(moveRect.y - staticRect.y, pieceSize.y)};
}

Vec2i JigsawPuzzleController::PlainOffset(Rect moveRect, Rect staticRect, Vec2 pieceSize) {
  return {RoundToInt((moveRect.x - staticRect.x) / pieceSize.x), RoundToInt((moveRect.y - staticRect.y) / pieceSize.y)};
}

// ---- A piece

void JigsawPiece::SetupCollider() { pieceCollider->size = Vec3(SpriteSize(pieceRenderer), pieceCollider->size.z); }

void JigsawPiece::SetupContactTriggers(Vec2i boardSize) {
  // Matched by index with contactColliders, so both have to keep the same order. On a board 4 by 4
  // the Right trigger is centred at (0.5, 0, 0).
  const Vec2i directions[]{Dir::Up, Dir::Down, Dir::Right, Dir::Left};
  for (std::size_t i = 0; i < contactColliders.size() && i < 4; ++i)
    contactColliders[i]->center = {2.f / static_cast<float>(boardSize.x) * static_cast<float>(directions[i].x),
                                   2.f / static_cast<float>(boardSize.y) * static_cast<float>(directions[i].y), 0};
}

// Shifts the picture toward its tabs. Tabs on opposite edges cancel out: on a board three wide, Up
// and Right together shift it by (0.3415, 0.3415), while Left and Right leave it centred. Widths
// outside 2 to 5 get no shift.
void JigsawPiece::SetupTexturePosition(Vec2i boardSize) {
  const float shifts[]{0.51f, 0.3415f, 0.256f, 0.205f};
  const float s = boardSize.x >= 2 && boardSize.x <= 5 ? shifts[boardSize.x - 2] : 0;
  Vec2i sum{};
  for (Vec2i d : ExtendedDirections) sum += d;
  const Vec2 shift = s * Vec2(sum);
  pieceRenderer->GetNode()->SetLocalPosition({shift, 0});
  const Vec3 shadowAt = shadow->GetNode()->LocalPosition();
  // The shift is added to wherever the shadow now lies, while the picture's position is set
  // outright, so this is meant to run once per piece. It has to come before Lift and Land, which
  // measure from shadowRest.
  shadowRest = {XY(shadowAt) + shift, shadowAt.z};
  shadow->GetNode()->SetLocalPosition(shadowRest);
}

void JigsawPiece::ApplyShadow() {
  shadow->sprite = pieceRenderer->sprite;
  // Tinting a copy keeps the dark colour off the picture's own material. The picture's sprite and
  // material have to be in place before this runs, and the puzzle needs its sprite adapter for the
  // colour call.
  shadow->material = pieceRenderer->material ? pieceRenderer->material->Copy() : nullptr;
  if (shadow->material) controller->Puzzle->SetColor(shadow->material, {0, 0, 0, 0.18f});
  // The sprite reaches over the tabs already, so the shadow, a copy of it, keeps its size.
  Vec3 scale = shadow->GetNode()->LocalScale();
  scale.z = 0;
  shadow->GetNode()->SetLocalScale(scale);
}

// Adjusts the mask of each edge that has a tab sticking out, with values chosen by the board's
// width alone. Widths outside 2 to 5 are left uncorrected.
void JigsawPiece::ApplyMaskCorrections(Vec2i boardSize) {
  const MaterialPtr& material = pieceRenderer->OwnMaterial();
  const auto set = [&](Vec2i d, Vec2 scale, Vec2 offset) {
    controller->Puzzle->SetMaskCorrectionScale(material, d, scale);
    controller->Puzzle->SetMaskCorrectionOffset(material, d, offset);
  };
  const auto has = [&](Vec2i d) { return std::ranges::find(ExtendedDirections, d) != ExtendedDirections.end(); };
  // On a board two wide a piece has a neighbour on only one side, so Left and Right cannot both
  // stick out and each edge has its own fixed values. Wider boards need separate values for a pair
  // of opposite tabs.
  if (boardSize.x == 2) {
    if (has(Dir::Up)) set(Dir::Up, {0, 0.1f}, {0, -0.062f});
    if (has(Dir::Down)) set(Dir::Down, {0, 0.1f}, {0, -0.038f});
    if (has(Dir::Right)) set(Dir::Right, {0.08f, 0}, {-0.05f, 0});
    if (has(Dir::Left)) set(Dir::Left, {0.1f, 0}, {-0.035f, 0});
    return;
  }
  if (boardSize.x < 3 || boardSize.x > 5) return;
  if (has(Dir::Up) && has(Dir::Down)) {
    set(Dir::Up, {0, -0.03f}, {0, 0.07f});
    set(Dir::Down, {0, -0.05f}, {0, -0.035f});
  } else if (has(Dir::Up)) {
    set(Dir::Up, {0, 0.1f}, {0, -0.061f});
  } else if (has(Dir::Down)) {
    set(Dir::Down, {0, 0.1f}, {0, -0.037f});
  }
  if (has(Dir::Right) && has(Dir::Left)) {
    set(Dir::Right, {-0.024f, 0}, {0.064f, 0});
    set(Dir::Left, {-0.05f, 0}, {-0.035f, 0});
  } else if (has(Dir::Right)) {
    set(Dir::Right, {0.1f, 0}, {-0.062f, 0});
  } else if (has(Dir::Left)) {
    // Indexed by width less three, so a board four wide uses -0.039; the range check above keeps
    // the index valid.
    const float x[]{-0.038f, -0.039f, -0.037f};
    set(Dir::Left, {0.1f, 0}, {x[boardSize.x - 3], 0});
  }
}

// Marks the piece as joined, which stops it wobbling and lets it answer a tap once the game is
// complete. Layer 2 lasts only until the controller next reorders the groups.
void JigsawPiece::ResetPiece() {
  isMerged = true;
  SetOrderInLayer(2);
  ResetRotation();
}

void JigsawPiece::ResetRotation() { Tweens::RotateLocal(GetNode(), Identity, 0.15f); }

void JigsawPiece::SetOrderInLayer(int layer) {
  pieceRenderer->sortingOrder = layer;
  // The shadow lies just under its own piece, over the groups below.
  if (shadow) shadow->sortingOrder = layer;
}

void JigsawPiece::Wobble() {
  if (!isMerged) Tweens::PunchRotation(GetNode(), {0, 0, 8}, 0.85f, {.vibrato = 10, .elasticity = 1});
}

void JigsawPiece::Lift() {
  constexpr float Seconds = 0.12f;
  const Ref<Node> picture = pieceRenderer->GetNode(), shade = shadow->GetNode();
  // Stops a Land or Settle still in progress, which would otherwise pull the same nodes the other
  // way. The targets below are absolute, so repeated lifts do not add up.
  Tweens::Kill(picture);
  Tweens::Kill(shade);
  Tweens::Scale(picture, 1.07f, Seconds);
  Tweens::Scale(shade, {1.05f, 1.05f, 0}, Seconds);
  Tweens::MoveLocal(shade, shadowRest + Vec3(0.09f, -0.13f, 0), Seconds);
}

void JigsawPiece::Land() {
  constexpr float Seconds = 0.22f;
  const Ref<Node> picture = pieceRenderer->GetNode(), shade = shadow->GetNode();
  Tweens::Kill(picture);
  Tweens::Kill(shade);
  Tweens::Scale(picture, 1, Seconds).SetEase(Ease::OutBack, 3);
  Tweens::Scale(shade, {1, 1, 0}, Seconds);
  Tweens::MoveLocal(shade, shadowRest, Seconds);
}

// Land brings the shadow home, but its scaling of the picture is stopped at once and full size set
// directly, so that the punch starts from exactly 1 and not from a size halfway through.
void JigsawPiece::Settle() {
  Land();
  const Ref<Node> picture = pieceRenderer->GetNode();
  Tweens::Kill(picture);
  picture->SetLocalScale(One);
  Tweens::PunchScale(picture, {0.06f, 0.06f, 0}, 0.35f, {.vibrato = 4, .elasticity = 0.6f});
}

Vec3 JigsawPiece::LocalTouchPosition(PointerEvent pointer) {
  const Ref<Camera> camera = Camera::MainEvenIfOff();
  // The depth is the camera's distance from the plane z = 0: a camera at z = -10 gives 10. The
  // result is in the space of the holder's parent, the same space as the holder's local position,
  // so the two can be subtracted.
  dragVector = {pointer->position, -camera->GetNode()->Position().z};
  const Vec3 world = camera->ScreenToWorld(dragVector);
  const Ref<Node> board = Holder->GetNode()->Parent();
  Vec3 local = board ? board->InverseTransformPoint(world) : world;
  local.z = 0;
  return local;
}

void JigsawPiece::HandleTap(PointerEvent pointer) {
  // Taps count only after completion, whereas HandleDragBegin refuses a drag from that moment on.
  if (!isMerged || !controller->IsGameComplete) return;
  onTap.Invoke(Ref<ITappable>(this), pointer);
  SetTouchable(false);
  controller->NotifyNewGame();
}

void JigsawPiece::HandleDragBegin(PointerEvent pointer) {
  if (controller->IsGameComplete) return;
  // The group may still be sliding back into view from its last release, and that movement would
  // fight the drag.
  Tweens::Kill(Holder->GetNode());
  Vec3 offset = LocalTouchPosition(pointer) - Holder->GetNode()->LocalPosition();
  offset.z = 0;
  // Remembers where in the group the finger took hold, so that the group does not jump. A touch at
  // (3, 1) on a group at (2, 1) keeps (1, 0), and moving the finger to (5, 2) puts the group at
  // (4, 2).
  relativeTouchOffset = offset;
  isMoving = true;
  // Only the piece under the finger is straightened here, and only on its first drag; the others
  // wait for a join or a drag of their own.
  if (isRotated) {
    ResetRotation();
    isRotated = false;
  }
  Holder->GrabPieces();
  controller->IsInteracting = true;
  controller->OnInteractionComplete.Invoke();
}

void JigsawPiece::HandleDragUpdate(PointerEvent pointer) {
  // A drag that was refused at its start never sets isMoving, so its updates move nothing.
  if (isMoving) Holder->GetNode()->SetLocalPosition(LocalTouchPosition(pointer) - relativeTouchOffset);
}

void JigsawPiece::HandleDragEnd(PointerEvent) {
  const Ref<Node> holderNode = Holder->GetNode();
  const Vec3 position = holderNode->Position(), viewport = Camera::MainEvenIfOff()->WorldToViewport(position);
  Vec3 kept = position;
  // Judged by the group's origin, not its outline. A viewport x of 1.1 sends the group 2 units
  // back to the left, a fixed step however far out it lies.
  for (int axis = 0; axis < 2; ++axis) {
    if (viewport[axis] > 1)
      kept[axis] -= 2;
    else if (viewport[axis] < 0)
      kept[axis] += 2;
  }
  if (kept != position) Tweens::Move(holderNode, kept, 0.3f).SetEase(Ease::InQuad);
  isMoving = false;
  const Ref<JigsawPieceHolder> holder = Holder;
  // The order matters. Joining keeps this group and destroys the other, so holder is still valid
  // afterwards; releasing then puts it last in the list, and only after that can the layers be
  // dealt out from the list's order.
  holder->TryConnect(Ref<JigsawPiece>(this));
  holder->ReleasePieces();
  controller->RegisterInteraction(false);
}

// ---- A group

std::vector<Ref<JigsawPiece>> JigsawPieceHolder::GetAllPieces() const {
  std::vector<Ref<JigsawPiece>> pieces;
  for (const Ref<Node>& child : GetNode()->Children())
    if (const auto piece = child->Get<JigsawPiece>(); piece && child->IsActive()) pieces.push_back(piece);
  return pieces;
}

void JigsawPieceHolder::GrabPieces() {
  for (const Ref<JigsawPiece>& piece : GetAllPieces()) piece->BringToFront();
}

void JigsawPieceHolder::SetOrderForPieces(int layer) {
  for (const Ref<JigsawPiece>& piece : GetAllPieces()) piece->SetOrderInLayer(layer);
}

void JigsawPieceHolder::WobblePieces() {
  for (const Ref<JigsawPiece>& piece : GetAllPieces()) piece->Wobble();
}

// Collects the other groups that touch any piece of this one and tries them in turn, stopping at
// the first that fits, so one release joins at most one group. Groups found by an earlier piece
// come first, and within one piece's finds the nearest to the dragged piece leads.
void JigsawPieceHolder::TryConnect(Ref<JigsawPiece> triggerPiece) {
  std::vector<Ref<JigsawPieceHolder>> candidates;
  const Vec3 from = triggerPiece->GetNode()->Position();
  for (const Ref<JigsawPiece>& piece : GetAllPieces()) {
    // One box around all of the piece's colliders, so anything inside that box counts as touching
    // even if it meets none of the colliders themselves.
    std::optional<Bounds> box;
    for (const Ref<Collider>& collider : piece->GetAllInChildren<Collider>()) {
      if (box)
        box->Encapsulate(collider->WorldBounds());
      else
        box = collider->WorldBounds();
    }
    if (!box) continue;
    std::vector<Ref<Collider>> touching = Physics::OverlapBox(box->Center(), box->Extents());
    std::ranges::stable_sort(touching, {}, [&](const Ref<Collider>& collider) {
      return SqrMagnitude(collider->GetNode()->Position() - from);
    });
    for (const Ref<Collider>& collider : touching) {
      const Ref<JigsawPieceHolder> other = collider->GetInParent<JigsawPieceHolder>();
      if (other && other != Ref<JigsawPieceHolder>(this) && std::ranges::find(candidates, other) == candidates.end())
        candidates.push_back(other);
    }
  }
  for (const Ref<JigsawPieceHolder>& candidate : candidates)
    if (candidate && controller->TryMatchPieces(Ref<JigsawPieceHolder>(this), candidate)) break;
}

void JigsawPieceHolder::Snap(const std::vector<Ref<JigsawPiece>>& pieces) {
  // Taken before the newcomers are added, because only this group's own pieces are to be moved.
  // The newcomers keep their place in the world and serve as the reference.
  const std::vector<Ref<JigsawPiece>> own = GetAllPieces();
  std::vector<Vec2i> coordinates;
  for (const Ref<JigsawPiece>& piece : pieces) {
    piece->GetNode()->SetParent(GetNode(), Keep::WorldPose);
    piece->Holder = Ref<JigsawPieceHolder>(this);
    coordinates.push_back(piece->Piece->Coordinate);
  }
  // Each own piece is placed from the newcomer nearest to it in the finished picture; on a tie the
  // earlier one is used. A piece for cell (2, 1) beside one for (1, 1) at x = 3, with a collider
  // 1.5 wide, goes to x = 4.5. An empty list of newcomers makes at() throw.
  for (const Ref<JigsawPiece>& piece : own) {
    const Vec2i q = piece->Piece->Coordinate;
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < coordinates.size(); ++i) {
      const Vec2i a = q - coordinates[i], b = q - coordinates[nearest];
      if (a.x * a.x + a.y * a.y < b.x * b.x + b.y * b.y) nearest = i;
    }
    const Vec2i r = coordinates.at(nearest);
    const Vec3 reference = pieces.at(nearest)->GetNode()->Position();
    // A cell apart: the sprites reach out past their cells by their tabs, so their sizes differ.
    const Vec2 size = XY(piece->pieceCollider->size);
    piece->GetNode()->SetPosition({reference.x + size.x * static_cast<float>(q.x - r.x),
                                   reference.y + size.y * static_cast<float>(q.y - r.y), 0});
  }
  // Both sides are included now, so every active piece of the joined group is marked as merged and
  // turned upright.
  for (const Ref<JigsawPiece>& piece : GetAllPieces()) piece->ResetPiece();
}

// Averages all child nodes, including inactive ones that GetAllPieces leaves out. Without children
// the sum stays zero and the result is the group's own position.
Vec2 JigsawPieceHolder::GetCenter() const {
  Vec3 sum{};
  const std::vector<Ref<Node>> children = GetNode()->Children();
  for (const Ref<Node>& child : children) sum += child->LocalPosition();
  if (!children.empty()) sum /= static_cast<float>(children.size());
  return XY(GetNode()->TransformPoint(sum));
}

}  // namespace KanvoVesko::Jigsaw
