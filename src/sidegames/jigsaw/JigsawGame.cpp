#include "sidegames/jigsaw/JigsawGame.h"

#include <algorithm>

#include "engine/audio/Sounds.h"
#include "engine/math/Random.h"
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

std::vector<Ref<JigsawPieceHolder>> JigsawGame::Groups() const {
  return container->GetNode()->GetAllInChildren<JigsawPieceHolder>();
}

void JigsawGame::OnStart() {
  controller->OnPiecesJoined.Add(this, &JigsawGame::HandlePiecesJoined);
  controller->OnPuzzleComplete.Add(this, &JigsawGame::HandlePuzzleComplete);
  controller->OnReadyForNewGame.Add(this, &JigsawGame::HandleReadyForNewGame);
  board->OnDifficultySelected.Add(this, &JigsawGame::HandleDifficultySelected);
  board->OnPuzzleSet.Add(this, &JigsawGame::HandlePuzzleSet);
  board->SetBorderColorAndLevel(JigsawPuzzleBoard::GetColorForDifficultyLevel(level), level);
  ShowBoard();
}

void JigsawGame::ShowBoard() {
  board->Show(pictures.at(static_cast<std::size_t>(pictureIndex) % pictures.size()));
  Sounds::Play("sfx_slide_down");
}

void JigsawGame::HandleDifficultySelected(JigsawSelectionData data) {
  level = data.Level;
  board->SetBorderColorAndLevel(JigsawPuzzleBoard::GetColorForDifficultyLevel(level), level);
  Sounds::Play("sfx_emb_clickselect_02");
}

void JigsawGame::HandlePuzzleSet(TexturePtr picture) {
  if (!board->IsShown()) return;
  Sounds::Play("sfx_whoosh");
  board->Hide(nullptr, false);
  const int n = static_cast<int>(JigsawSelectionButtonPanel::GetJigsawSize(level).x);
  MakePieces(std::move(picture), {n, n});
  if (hint) hint->Show(pictures.at(static_cast<std::size_t>(pictureIndex) % pictures.size()));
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
  const float pixelsPerUnit = pixels.x / pictureWidth;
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
    const Vec2i order[]{Dir::Up, Dir::Right, Dir::Down, Dir::Left};
    for (int i = 0; i < 4; ++i) {
      const ContactOrientation orientation = contacts.at(at).at(order[i]);
      edges[i] = static_cast<float>(orientation);
      if (orientation == ContactOrientation::Out) view->ExtendedDirections.push_back(order[i]);
    }
    // The sprite reaches half a cell past each edge whose tab sticks out.
    Vec2 min = Vec2(at) * cell, max = min + cell;
    for (Vec2i d : view->ExtendedDirections) {
      if (d.x < 0 || d.y < 0)
        min += Vec2(d) * cell / 2.f;
      else
        max += Vec2(d) * cell / 2.f;
    }
    const auto sprite = std::make_shared<Sprite>(
        Sprite{.texture = picture, .region = Rect::FromCorners(min, max), .pixelsPerUnit = pixelsPerUnit});
    view->pieceRenderer->sprite = sprite;
    view->pieceRenderer->material = maskMaterial->Copy();
    const MaterialPtr& material = view->pieceRenderer->OwnMaterial();
    material->SetVector(MaskProperties::Cell, {Vec2(at) / Vec2(size), 1.f / Vec2(size)});
    material->SetVector(MaskProperties::Edges, edges);

    view->SetupCollider();
    view->SetupContactTriggers(size);
    view->SetupTexturePosition(size);
    view->ApplyMaskCorrections(size);
    view->ApplyShadow();
    // The collider covers the cell alone, so that groups that touch are found by their triggers.
    view->pieceCollider->size = Vec3(cell / pixelsPerUnit, view->pieceCollider->size.z);

    groupNode->SetLocalPosition({ScatterPoint(), 0});
    view->GetNode()->SetLocalEulerAngles({0, 0, Random::Range(-14.f, 14.f)});
  }
  controller->ReorderPieces();
}

Vec2 JigsawGame::ScatterPoint() const {
  const Vec2 half = scatterArea / 2.f;
  Vec2 point;
  for (int tries = 0; tries < 20; ++tries) {
    point = {Random::Range(-half.x, half.x), Random::Range(-half.y, half.y)};
    if (std::ranges::none_of(keepClear, [&](const Rect& area) { return area.Contains(point); })) break;
  }
  return point;
}

void JigsawGame::HandlePiecesJoined() { Sounds::Play("sfx_emb_kanvo_piece_connect"); }

void JigsawGame::HandlePuzzleComplete() {
  Sounds::Play("sfx_fanfare");
  // The finished picture glides onto the mat in the middle, wherever it was put together.
  if (const Ref<JigsawPieceHolder> picture = controller->LastHolder) {
    const Ref<Node> node = picture->GetNode();
    const Vec3 middle = container->GetNode()->Position();
    const Vec2 centre = picture->GetCenter();
    Tweens::Move(node, node->Position() + Vec3(XY(middle) - centre, 0), 0.6f).SetEase(Ease::OutQuad);
  }
  if (hint) hint->Hide(nullptr);
}

void JigsawGame::HandleReadyForNewGame() {
  Sounds::Play("sfx_pop");
  ++pictureIndex;
  ShowBoard();
}

}  // namespace KanvoVesko::Jigsaw
