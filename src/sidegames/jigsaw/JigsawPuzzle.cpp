/*
 * Decides the shape of each edge of a cut picture, builds the pieces and passes material calls on
 * to the renderer in use. SetupContacts runs while the graphics are being constructed, so the
 * contacts are settled before the definitions can be read. The material calls go through Adapter,
 * which looks at its pointer on each call, so an adapter may be assigned after construction but
 * has to be there by the first call.
 */
#include "sidegames/jigsaw/JigsawPuzzle.h"

#include <algorithm>

#include "engine/math/Random.h"

namespace Wenmoor::JigsawPuzzle::Graphics {

JigsawGraphics::JigsawGraphics(TexturePtr mainTexture, Vec2i boardSize, std::vector<TexturePtr> outterMasks,
                               std::vector<TexturePtr> innerMasks, GraphicsSettings settings)
    : definitions{.Contacts = SetupContacts(boardSize),
                  .MainTexture = std::move(mainTexture),
                  .PieceScale = {1.f / static_cast<float>(boardSize.x), 1.f / static_cast<float>(boardSize.y)},
                  .OutterMasks = std::move(outterMasks),
                  .InnerMasks = std::move(innerMasks)},
      settings(settings) {}

ContactMap JigsawGraphics::SetupContacts(Vec2i size) {
  using namespace Core::Directions;
  ContactMap result;
  std::vector<ContactPoint> pending;
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const Vec2i cell{x, y};
      DirectionMap directions;
      for (Vec2i d : {Up, Right, Down, Left}) {
        // Drawn before the lookup, so a direction uses up a number even when its edge is already
        // decided. Drawing only in the else branch would shift the numbers that later edges get
        // from the same random sequence.
        const float r = Random::Range(-1.f, 1.f);
        ContactOrientation orientation;
        const auto taken = std::ranges::find_if(
            pending, [&](const ContactPoint& point) { return point.PieceCoordinate == cell && point.Direction == d; });
        if (taken != pending.end()) {
          orientation = static_cast<ContactOrientation>(taken->Orientation);
        } else {
          orientation = r > 0 ? ContactOrientation::Out : ContactOrientation::In;
          if ((x == 0 && d == Left) || (x == size.x - 1 && d == Right) || (y == 0 && d == Down) ||
              (y == size.y - 1 && d == Up))
            orientation = ContactOrientation::None;
          // The neighbour across the edge is left the opposite sign, which relies on In being -1
          // and Out being 1. If cell (0, 0) draws 0.4 for Right it becomes Out, and cell (1, 0)
          // later finds -1 waiting for its Left and becomes In.
          if (orientation != ContactOrientation::None)
            pending.push_back({cell + d, -d, -static_cast<int>(orientation)});
        }
        directions.emplace(d, orientation);
      }
      result.emplace(cell, std::move(directions));
    }
  }
  return result;
}

IMaterialAdapter& JigsawGraphics::Adapter() const {
  const bool sprite = settings == GraphicsSettings::SpriteV1 || settings == GraphicsSettings::SpriteV2;
  IMaterialAdapter* adapter = sprite ? static_cast<IMaterialAdapter*>(spriteCompiler.get()) : imageCompiler.get();
  if (!adapter) throw std::logic_error("A jigsaw's graphics have no adapter for their setting");
  return *adapter;
}

void JigsawGraphics::SetColor(const MaterialPtr& material, Color color) { Adapter().SetColor(material, color); }

void JigsawGraphics::SetMaskCorrectionOffset(const MaterialPtr& material, Vec2i direction, Vec2 value) {
  Adapter().SetMaskCorrectionOffset(material, direction, value);
}

void JigsawGraphics::SetMaskCorrectionScale(const MaterialPtr& material, Vec2i mask, Vec2 value) {
  Adapter().SetMaskCorrectionScale(material, mask, value);
}

}  // namespace Wenmoor::JigsawPuzzle::Graphics

namespace Wenmoor::JigsawPuzzle {
namespace {

std::vector<Core::PiecePtr> PiecesOf(Vec2i boardSize) {
  std::vector<Core::PiecePtr> pieces;
  for (int y = 0; y < boardSize.y; ++y)
    for (int x = 0; x < boardSize.x; ++x) pieces.push_back(std::make_shared<Core::JigsawPiece>(Vec2i{x, y}));
  return pieces;
}

}  // namespace

// The core is built from the finished list, which works because pieces is declared before core in
// the class.
JigsawPuzzle::JigsawPuzzle(TexturePtr mainTexture, Vec2i boardSize, std::vector<TexturePtr> outterMasks,
                           std::vector<TexturePtr> innerMasks, GraphicsSettings settings)
    : pieces(PiecesOf(boardSize)),
      core(pieces),
      graphics(std::move(mainTexture), boardSize, std::move(outterMasks), std::move(innerMasks), settings) {}

}  // namespace Wenmoor::JigsawPuzzle
