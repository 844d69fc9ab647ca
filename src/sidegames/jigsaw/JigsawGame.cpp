/*
 * Runs the game as a loop of events between the board, the controller and the hint panel.
 * ShowBoard offers a picture; a chosen size is kept in `level` until the picture is set, when
 * MakePieces cuts it and scatters one group per piece. From then on the controller reports each
 * change of touch, and HandleInteraction compares the moving pieces with `held` to tell pick-ups
 * from releases, while `joined` tells a join from a plain drop. Completion starts the finale, and
 * readiness for a new game advances `pictureIndex` and shows the board again.
 */
#include "sidegames/jigsaw/JigsawGame.h"

#include <algorithm>
#include <utility>

#include "engine/audio/Sounds.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"

namespace KanvoVesko::Jigsaw {
namespace {

namespace Dir = Core::Directions;
using Wenmoor::JigsawPuzzle::Graphics::ContactOrientation;

const char* NameOf(Vec2i direction) {
  return direction == Dir::Up ? "Up" : direction == Dir::Down ? "Down" : direction == Dir::Left ? "Left" : "Right";
}

void SetCorrection(const MaterialPtr& material, const char* kind, Vec2i direction, Vec2 value) {
  material->SetVector(MaskProperties::Correction(kind, direction), {value, 0, 0});
}

}  // namespace

std::string MaskProperties::Correction(const char* kind, Vec2i direction) {
  return std::string("_Mask") + kind + NameOf(direction);
}

void SpriteMaskAdapter::SetColor(const MaterialPtr& material, Color color) { material->SetMainColor(color); }
void SpriteMaskAdapter::SetMaskCorrectionOffset(const MaterialPtr& material, Vec2i maskDirection, Vec2 value) {
  SetCorrection(material, "Offset", maskDirection, value);
}
void SpriteMaskAdapter::SetMaskCorrectionScale(const MaterialPtr& material, Vec2i maskDirection, Vec2 value) {
  SetCorrection(material, "Scale", maskDirection, value);
}

void ImageMaskAdapter::SetColor(const MaterialPtr& material, Color color) { material->SetMainColor(color); }
void ImageMaskAdapter::SetMaskCorrectionOffset(const MaterialPtr& material, Vec2i maskDirection, Vec2 value) {
  SetCorrection(material, "Offset", maskDirection, value);
}
void ImageMaskAdapter::SetMaskCorrectionScale(const MaterialPtr& material, Vec2i maskDirection, Vec2 value) {
  SetCorrection(material, "Scale", maskDirection, value);
}

// Searched afresh under the container on each call, so the result is a snapshot that stays valid
// to loop over while groups are destroyed.
std::vector<Ref<JigsawPieceHolder>> JigsawGame::Groups() const {
  return container->GetNode()->GetAllInChildren<JigsawPieceHolder>();
}

void JigsawGame::OnStart() {
  // The first size is set before anything listens, so that the game opens quietly.
  board->SetBorderColorAndLevel(JigsawPuzzleBoard::GetColorForDifficultyLevel(level), level);
  controller->OnInteractionComplete.Add(this, &JigsawGame::HandleInteraction);
  controller->OnPiecesJoined.Add(this, &JigsawGame::HandlePiecesJoined);
  controller->OnPuzzleComplete.Add(this, &JigsawGame::HandlePuzzleComplete);
  controller->OnReadyForNewGame.Add(this, &JigsawGame::HandleReadyForNewGame);
  board->OnDifficultySelected.Add(this, &JigsawGame::HandleDifficultySelected);
  board->OnPuzzleSet.Add(this, &JigsawGame::HandlePuzzleSet);
  if (music) music->PlayBackgroundMusic(JigsawSounds::Music);
  ShowBoard();
}

// Time counts only while loose pieces lie untouched in an unfinished game. After a wobble the
// count starts again, so with 7 seconds the pieces wobble about every 7 seconds until someone
// plays.
void JigsawGame::OnTick() {
  if (board->IsShown() || controller->IsGameComplete || controller->IsInteracting || controller->holders.empty()) {
    alone = 0;
    return;
  }
  if ((alone += Time::Delta()) < nudgeAfter) return;
  alone = 0;
  controller->WobbleHolderPieces();
  Sounds::Play(JigsawSounds::Wobble);
}

// The index only grows and wraps here: with 3 pictures, index 4 offers picture 1. `pictures` must
// not be empty, as the remainder would divide by zero.
TexturePtr JigsawGame::Offered() const { return pictures.at(static_cast<std::size_t>(pictureIndex) % pictures.size()); }

void JigsawGame::ShowBoard() {
  for (const Ref<UiRawImage>& preview : sizePreviews) preview->texture = Offered();
  board->Show(Offered());
  Sounds::Play(JigsawSounds::BoardIn);
}

void JigsawGame::HandleDifficultySelected(JigsawSelectionData data) {
  level = data.Level;
  board->SetBorderColorAndLevel(JigsawPuzzleBoard::GetColorForDifficultyLevel(level), level);
  Sounds::Play(JigsawSounds::Size);
}

// A picture set while the board is not shown is ignored, so it cannot cut the puzzle anew in the
// middle of a game. The hint asks for Offered() because `picture` has been moved from by then.
void JigsawGame::HandlePuzzleSet(TexturePtr picture) {
  if (!board->IsShown()) return;
  Sounds::Play(JigsawSounds::Start);
  board->Hide(nullptr, false);
  const int n = static_cast<int>(JigsawSelectionButtonPanel::GetJigsawSize(level).x);
  MakePieces(std::move(picture), {n, n});
  if (hint) hint->Show(Offered());
}

void JigsawGame::MakePieces(TexturePtr picture, Vec2i size) {
  // The controller takes away only the finished picture of the last game: a puzzle left unfinished would stay.
  for (const Ref<JigsawPieceHolder>& group : Groups())
    if (group != controller->LastHolder) Destroy(group->GetNode());
  controller->CreatePuzzle(picture, size, {}, {});
  auto& graphics = controller->Puzzle->GetGraphics();
  graphics.spriteCompiler = std::make_shared<SpriteMaskAdapter>();
  graphics.imageCompiler = std::make_shared<ImageMaskAdapter>();
  const auto& contacts = graphics.Definitions().Contacts;

  const Vec2 pixels = picture->Size();
  const Vec2 cell = pixels / Vec2(size);
  // The picture is `pictureWidth` units wide whatever its resolution: 1024 pixels over 4.1 units
  // is about 250 pixels per unit, and a piece of a 2 by 2 cutting is 2.05 units wide.
  const float pixelsPerUnit = pixels.x / pictureWidth;
  std::vector<Vec2> taken;
  for (const Core::PiecePtr& core : controller->Puzzle->Pieces()) {
    const auto piece = std::static_pointer_cast<Core::JigsawPiece>(core);
    const Vec2i at = piece->Coordinate;
    const Ref<Node> groupNode = container->GetNode()->AddChild("Group");
    const Ref<JigsawPieceHolder> holder = groupNode->Add<JigsawPieceHolder>();
    holder->controller = controller;
    controller->AddHolder(holder);

    const Ref<JigsawPiece> view = pieceTemplate.Instantiate(groupNode);
    view->controller = controller;
    view->Piece = piece;
    view->Holder = holder;
    Vec4 edges;
    // This order must match the top, right, bottom, left that the "_Edges" property holds, since
    // the index picks the vector's component.
    const Vec2i order[]{Dir::Up, Dir::Right, Dir::Down, Dir::Left};
    for (int i = 0; i < 4; ++i) {
      const ContactOrientation orientation = contacts.at(at).at(order[i]);
      edges[i] = static_cast<float>(orientation);
      if (orientation == ContactOrientation::Out) view->ExtendedDirections.push_back(order[i]);
    }
    // The sprite reaches half a cell past each edge whose tab sticks out.
    Vec2 min = Vec2(at) * cell, max = min + cell;
    // Left and down move the lower corner, right and up the upper one. With cells of 512 pixels,
    // piece (1,0) with tabs to the left and up grows from (512,0)-(1024,512) to
    // (256,0)-(1024,768).
    for (Vec2i d : view->ExtendedDirections) {
      if (d.x < 0 || d.y < 0)
        min += Vec2(d) * cell / 2.f;
      else
        max += Vec2(d) * cell / 2.f;
    }
    const auto sprite = std::make_shared<Sprite>(
        Sprite{.texture = picture, .region = Rect::FromCorners(min, max), .pixelsPerUnit = pixelsPerUnit});
    view->pieceRenderer->sprite = sprite;
    // Each piece needs its own copy, because the cell and edges written below differ from piece to
    // piece.
    view->pieceRenderer->material = maskMaterial->Copy();
    const MaterialPtr& material = view->pieceRenderer->OwnMaterial();
    // Piece (1,0) of a 2 by 2 cutting gets (0.5, 0, 0.5, 0.5).
    material->SetVector(MaskProperties::Cell, {Vec2(at) / Vec2(size), 1.f / Vec2(size)});
    material->SetVector(MaskProperties::Edges, edges);

    // This has to run before the collider's size is set below, which replaces x and y but keeps
    // the depth found here.
    view->SetupCollider();
    view->SetupContactTriggers(size);
    view->SetupTexturePosition(size);
    view->ApplyMaskCorrections(size);
    view->ApplyShadow();
    // The collider covers the cell alone, so that groups that touch are found by their triggers.
    view->pieceCollider->size = Vec3(cell / pixelsPerUnit, view->pieceCollider->size.z);

    // The reach is 0.6 of a cell's width, 1.23 units for a 2 by 2 cutting. Each point joins
    // `taken` at once, so that the next piece keeps away from it.
    taken.push_back(ScatterPoint(taken, pictureWidth / static_cast<float>(size.x) * 0.6f));
    groupNode->SetLocalPosition({taken.back(), 0});
    // The tilt goes on the piece's own node, so the group's axes stay straight.
    view->GetNode()->SetLocalEulerAngles({0, 0, Random::Range(-14.f, 14.f)});
  }
  controller->ReorderPieces();
}

// Picks a point in the container's own space. An orthographic camera narrows the area: a half view
// of (4,3), less a reach of 1.23 and an edge of 0.1, leaves (2.67,1.67) of the usual (4.5,2.2).
// The clamp to zero keeps the random ranges in order when a piece is larger than the view.
Vec2 JigsawGame::ScatterPoint(const std::vector<Vec2>& taken, float reach) const {
  Vec2 half = scatterArea / 2.f;
  const Ref<Camera> camera = Camera::Main();
  if (camera && camera->orthographic) {
    const Vec2 view = camera->orthographicSize * Vec2(camera->Aspect(), 1);
    half = glm::max(glm::min(half, view - reach - edgeRoom), Vec2(0));
  }
  const auto covered = [&](Vec2 point) {
    if (!camera) return false;
    const Vec2 at = XY(camera->WorldToViewport(container->GetNode()->TransformPoint({point, 0})));
    return std::ranges::any_of(keepClear, [&](const Rect& area) { return area.Contains(at); });
  };
  // The best of a few tries: as far as it can be from the pieces already laid, so that they spread over the table,
  // and rather round the container, where the picture is put together, than on it.
  const auto score = [&](Vec2 point) {
    // Distances are squared, and the start value also caps them, so the covered penalty below
    // outweighs any distance: a covered point wins only if all the tries are covered.
    float nearest = 1e4f;
    for (Vec2 other : taken) nearest = std::min(nearest, SqrMagnitude(point - other));
    const bool onTray = std::abs(point.x) < keepFree.x / 2 && std::abs(point.y) < keepFree.y / 2;
    // On the tray a point 4 units from its nearest piece scores 16 * 0.3 = 4.8 and loses to one
    // 2.2 units away outside it, which scores 4.84.
    return nearest * (onTray ? 0.3f : 1.f) - (covered(point) ? 1e6f : 0.f);
  };
  Vec2 best;
  float bestScore = -Infinity;
  for (int tries = 0; tries < 24; ++tries) {
    const Vec2 point{Random::Range(-half.x, half.x), Random::Range(-half.y, half.y)};
    // Starting from minus infinity, the first try is taken whatever its score, so `best` is set on
    // return. A tie keeps the earlier point.
    if (const float value = score(point); value > bestScore) best = point, bestScore = value;
  }
  return best;
}

std::vector<Ref<JigsawPiece>> JigsawGame::MovingPieces() const {
  std::vector<Ref<JigsawPiece>> moving;
  for (const Ref<JigsawPieceHolder>& group : Groups())
    for (const Ref<JigsawPiece>& piece : group->GetAllPieces())
      if (piece->IsMoving()) moving.push_back(piece);
  return moving;
}

// Each group that a finger takes lifts; each that it lets go lands, or, pressed onto another, gives the whole of it a
// squeeze.
void JigsawGame::HandleInteraction() {
  alone = 0;
  for (const Ref<JigsawPiece>& piece : MovingPieces()) {
    // Pieces already held were lifted on an earlier call, so a finger that keeps hold brings no
    // second sound or lift.
    if (std::ranges::find(held, piece) != held.end()) continue;
    held.push_back(piece);
    Sounds::Play(JigsawSounds::PickUp);
    for (const Ref<JigsawPiece>& each : piece->Holder->GetAllPieces()) each->Lift();
  }
  for (auto it = held.begin(); it != held.end();) {
    const Ref<JigsawPiece> piece = *it;
    if (piece && piece->IsMoving()) {
      ++it;
      continue;
    }
    // Erasing returns the next iterator, so this branch must not advance it as well. A piece that
    // is gone or has no holder is dropped from `held` without a sound.
    it = held.erase(it);
    if (!piece || !piece->Holder) continue;
    // The holder is read at release rather than remembered from the pick-up, so that after a join
    // the whole joined group settles.
    const std::vector<Ref<JigsawPiece>> group = piece->Holder->GetAllPieces();
    if (!joined) {
      Sounds::Play(JigsawSounds::Drop);
      for (const Ref<JigsawPiece>& each : group) each->Land();
      continue;
    }
    Sounds::Play(JigsawSounds::Click);
    for (const Ref<JigsawPiece>& each : group) each->Settle();
    if (joinSparkle) {
      joinSparkle->GetNode()->SetPosition(piece->GetNode()->Position() + Vec3(0, 0, -0.5f));
      joinSparkle->Play();
    }
  }
  // Cleared after the loop, so that all pieces let go in this call get the same answer, and the
  // next release starts without a join.
  joined = false;
}

void JigsawGame::HandlePuzzleComplete() {
  Sounds::Play(JigsawSounds::Finale);
  if (confetti) {
    confetti->SetConfettiPosition();
    confetti->PlayAllConfetti();
  }
  if (finaleSparkle) finaleSparkle->Play();
  // The finished picture glides onto the mat in the middle, wherever it was put together.
  if (const Ref<JigsawPieceHolder> picture = controller->LastHolder) {
    const Ref<Node> node = picture->GetNode();
    const Vec3 middle = container->GetNode()->Position();
    // The node's origin need not be the picture's centre, so the node moves by the difference:
    // with the mat at (0,0) and the centre at (2,1), a node at (3,0.5) goes to (1,-0.5) and keeps
    // its depth.
    const Vec2 centre = picture->GetCenter();
    Tweens::Move(node, node->Position() + Vec3(XY(middle) - centre, 0), 0.6f).SetEase(Ease::OutQuad);
  }
  if (hint) hint->Hide(nullptr);
}

void JigsawGame::HandleReadyForNewGame() {
  Sounds::Play(JigsawSounds::Next);
  if (finaleSparkle) finaleSparkle->Stop();
  // The index must advance before ShowBoard, which reads it through Offered() for the board and
  // the size previews.
  ++pictureIndex;
  ShowBoard();
}

}  // namespace KanvoVesko::Jigsaw
