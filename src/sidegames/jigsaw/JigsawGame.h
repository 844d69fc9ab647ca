#pragma once

#include "activity/particles/ConfettiCelebration.h"
#include "activity/sound/SceneAudioPlayer.h"
#include "engine/core/Template.h"
#include "engine/particles/ParticleSystem.h"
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

namespace JigsawSounds {
inline constexpr const char *PickUp = "sfx_jigsaw_pick_up", *Drop = "sfx_jigsaw_drop", *Click = "sfx_jigsaw_click";
inline constexpr const char *Size = "sfx_jigsaw_size", *BoardIn = "sfx_jigsaw_board_in", *Start = "sfx_jigsaw_start";
inline constexpr const char *Finale = "sfx_jigsaw_finale", *Next = "sfx_jigsaw_next", *Music = "mus_jigsaw_loop";
inline constexpr const char* Wobble = "sfx_jigsaw_wobble";
}  // namespace JigsawSounds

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
  float pictureWidth = 4.1f;  // in world units, as the pieces' texture shifts assume
  // Where the loose pieces lie, round the container, and all of each piece at least `edgeRoom` inside the view.
  Vec2 scatterArea{9, 4.4f};
  float edgeRoom = 0.1f;
  Vec2 keepFree{4, 4};          // round the container, where pieces lie only when the rest of the table is crowded
  std::vector<Rect> keepClear;  // parts of the view under buttons, 0..1 from its bottom left
  int level = 4;
  float nudgeAfter = 7;  // seconds left alone before the loose pieces wobble, to be played with
  // On the size toggles: the picture on offer, each cut at its size by its own material.
  std::vector<Ref<UiRawImage>> sizePreviews;
  Ref<Audio::AbstractSceneAudioPlayer> music;
  Ref<KanvoVesko::Effects::ConfettiCelebration> confetti;
  Ref<ParticleSystem> joinSparkle;    // moved to where a group joins
  Ref<ParticleSystem> finaleSparkle;  // round the finished picture

  int PictureIndex() const { return pictureIndex; }
  std::vector<Ref<JigsawPieceHolder>> Groups() const;

  void HandleDifficultySelected(JigsawSelectionData data);
  void HandlePuzzleSet(TexturePtr picture);

 protected:
  void OnStart() override;
  void OnTick() override;

 private:
  void ShowBoard();
  void MakePieces(TexturePtr picture, Vec2i size);
  // `reach` is how far a piece reaches from its middle.
  Vec2 ScatterPoint(const std::vector<Vec2>& taken, float reach) const;
  TexturePtr Offered() const;
  std::vector<Ref<JigsawPiece>> MovingPieces() const;
  void HandleInteraction();
  void HandlePiecesJoined() { joined = true; }
  void HandlePuzzleComplete();
  void HandleReadyForNewGame();

  int pictureIndex = 0;
  std::vector<Ref<JigsawPiece>> held;  // the pieces by which fingers carry groups
  bool joined = false;                 // since the last piece was taken or let go
  float alone = 0;                     // seconds since a finger last moved a piece
};

}  // namespace KanvoVesko::Jigsaw
