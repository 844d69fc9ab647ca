#pragma once

#include "engine/core/Template.h"
#include "sidegames/jigsaw/JigsawBoardUi.h"
#include "sidegames/jigsaw/JigsawPuzzleController.h"

// A whole jigsaw game: the board offers a picture and a size, a tap on the picture cuts it into loose pieces, the
// pieces join to the finished picture, and a tap on it brings the board back with the next picture.
namespace KanvoVesko::Jigsaw {

// The shader properties through which a piece's material is cut and tinted.
namespace MaskProperties {
inline constexpr const char* Cell = "_Cell";    // the piece's cell in the picture: x, y, width, height in 0..1
inline constexpr const char* Edges = "_Edges";  // the orientation of the top, right, bottom and left edges
// Each edge's correction: "_MaskOffsetUp", "_MaskScaleLeft", ...
std::string Correction(const char* kind, Vec2i direction);
}  // namespace MaskProperties

// Both write the same properties: a piece drawn as a sprite and one drawn as an image are cut by the same shader.
class SpriteMaskAdapter : public Wenmoor::JigsawPuzzle::Graphics::ISprite {
 public:
  void SetColor(const MaterialPtr& material, Color color) override;
  void SetMaskCorrectionOffset(const MaterialPtr& material, Vec2i maskDirection, Vec2 value) override;
  void SetMaskCorrectionScale(const MaterialPtr& material, Vec2i maskDirection, Vec2 value) override;
};
class ImageMaskAdapter : public Wenmoor::JigsawPuzzle::Graphics::IImageUI {
 public:
  void SetColor(const MaterialPtr& material, Color color) override;
  void SetMaskCorrectionOffset(const MaterialPtr& material, Vec2i maskDirection, Vec2 value) override;
  void SetMaskCorrectionScale(const MaterialPtr& material, Vec2i maskDirection, Vec2 value) override;
};

class JigsawGame : public Component {
 public:
  std::shared_ptr<JigsawPuzzleController> controller = std::make_shared<JigsawPuzzleController>();
  Ref<JigsawContainer> container;  // the pieces' groups go under it, at z 0
  Ref<JigsawPuzzleBoard> board;
  Ref<JigsawHintPanel> hint;
  std::vector<TexturePtr> pictures;
  // A piece with its picture, shadow, box collider and four contact triggers, cut by the mask material.
  Template<JigsawPiece> pieceTemplate;
  MaterialPtr maskMaterial;
  float pictureWidth = 4.1f;    // in world units, as the pieces' texture shifts assume
  Vec2 scatterArea{9, 4.4f};    // where the loose pieces lie, round the container
  std::vector<Rect> keepClear;  // parts of it under buttons, in the container's units
  int level = 4;

  int PictureIndex() const { return pictureIndex; }
  std::vector<Ref<JigsawPieceHolder>> Groups() const;

  void HandleDifficultySelected(JigsawSelectionData data);
  void HandlePuzzleSet(TexturePtr picture);

 protected:
  void OnStart() override;

 private:
  void ShowBoard();
  void MakePieces(TexturePtr picture, Vec2i size);
  Vec2 ScatterPoint() const;
  void HandlePiecesJoined();
  void HandlePuzzleComplete();
  void HandleReadyForNewGame();

  int pictureIndex = 0;
};

}  // namespace KanvoVesko::Jigsaw
