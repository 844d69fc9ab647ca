#pragma once

#include <map>

#include "engine/math/Color.h"
#include "engine/render/Resources.h"
#include "sidegames/jigsaw/JigsawCore.h"

// Which edge of which piece has a tab, a blank or a straight edge, and the material calls for the kind of renderer in
// use.
namespace Wenmoor::JigsawPuzzle::Graphics {

enum class ContactOrientation { None = 0, In = -1, Out = 1 };

struct LessCoordinate {
  bool operator()(Vec2i a, Vec2i b) const { return a.y != b.y ? a.y < b.y : a.x < b.x; }
};
using DirectionMap = std::map<Vec2i, ContactOrientation, LessCoordinate>;
using ContactMap = std::map<Vec2i, DirectionMap, LessCoordinate>;

struct JigsawGraphicsDefinition {
  ContactMap Contacts;
  TexturePtr MainTexture;
  Vec2 PieceScale;
  std::vector<TexturePtr> OutterMasks, InnerMasks;
};

// How a renderer's material takes a tint and the small shifts and stretches of one edge's mask.
class IMaterialAdapter {
 public:
  virtual ~IMaterialAdapter() = default;
  virtual void SetColor(const MaterialPtr& material, Color color) = 0;
  virtual void SetMaskCorrectionOffset(const MaterialPtr& material, Vec2i maskDirection, Vec2 value) = 0;
  virtual void SetMaskCorrectionScale(const MaterialPtr& material, Vec2i maskDirection, Vec2 value) = 0;
};
class ISprite : public IMaterialAdapter {};
class IImageUI : public IMaterialAdapter {};

// An edge that a piece not yet visited takes over.
struct ContactPoint {
  Vec2i PieceCoordinate;
  Vec2i Direction;
  int Orientation = 0;
};

class JigsawGraphics {
 public:
  enum class GraphicsSettings { SpriteV1 = 0, ImageUIV1 = 1, SpriteV2 = 2, ImageUIV2 = 3 };

  JigsawGraphics(TexturePtr mainTexture, Vec2i boardSize, std::vector<TexturePtr> outterMasks,
                 std::vector<TexturePtr> innerMasks, GraphicsSettings settings);

  // Each interior edge is decided with even odds by the piece left of or below it; the outline is straight. One random
  // number is drawn for every direction of every piece.
  static ContactMap SetupContacts(Vec2i size);

  void SetColor(const MaterialPtr& material, Color color);
  void SetMaskCorrectionOffset(const MaterialPtr& material, Vec2i direction, Vec2 value);
  void SetMaskCorrectionScale(const MaterialPtr& material, Vec2i mask, Vec2 value);

  const JigsawGraphicsDefinition& Definitions() const { return definitions; }
  // Must be there for the setting in use before any material call.
  std::shared_ptr<ISprite> spriteCompiler;
  std::shared_ptr<IImageUI> imageCompiler;

 private:
  IMaterialAdapter& Adapter() const;

  JigsawGraphicsDefinition definitions;
  GraphicsSettings settings;
};

}  // namespace Wenmoor::JigsawPuzzle::Graphics

namespace Wenmoor::JigsawPuzzle {

using GraphicsSettings = Graphics::JigsawGraphics::GraphicsSettings;

// What the activity asks of the rules and the graphics, for one picture cut at one size.
class JigsawPuzzle {
 public:
  JigsawPuzzle(TexturePtr mainTexture, Vec2i boardSize, std::vector<TexturePtr> outterMasks,
               std::vector<TexturePtr> innerMasks, GraphicsSettings settings);

  // One for each cell, row by row from the bottom.
  const std::vector<Core::PiecePtr>& Pieces() const { return pieces; }
  Graphics::JigsawGraphics& GetGraphics() { return graphics; }

  void SetColor(const MaterialPtr& material, Color color) { graphics.SetColor(material, color); }
  void SetMaskCorrectionOffset(const MaterialPtr& material, Vec2i direction, Vec2 value) {
    graphics.SetMaskCorrectionOffset(material, direction, value);
  }
  void SetMaskCorrectionScale(const MaterialPtr& material, Vec2i direction, Vec2 value) {
    graphics.SetMaskCorrectionScale(material, direction, value);
  }
  bool TryFit(const Core::IJigsawBoard& movedBoard, const Core::IJigsawBoard& staticBoard, Vec2i offset,
              std::optional<Core::JigsawBoard>& merged) const {
    return core.TryFit(movedBoard, staticBoard, offset, merged);
  }

 private:
  std::vector<Core::PiecePtr> pieces;
  Core::JigsawCore core;
  Graphics::JigsawGraphics graphics;
};

}  // namespace Wenmoor::JigsawPuzzle
