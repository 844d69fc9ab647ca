/*
 * Pins down the rules of the jigsaw, from its boards up to its pieces on screen. Boards hold
 * shared pieces by their true coordinates, the core decides whether a dropped board joins a
 * resting one, and the graphics cut the edges and pass material calls to an adapter. The
 * controller turns the distance between two rectangles into the cell offset that such a decision
 * needs. Random cuts are seeded so that a run can be repeated.
 */
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "input/touch/TouchInput.h"
#include "sidegames/jigsaw/JigsawGame.h"
#include "sidegames/jigsaw/JigsawPuzzle.h"
#include "sidegames/jigsaw/JigsawPuzzleController.h"
#include "tests/support/TouchStage.h"

namespace Testing {
namespace {

using namespace Wenmoor::JigsawPuzzle;
using namespace Wenmoor::JigsawPuzzle::Core;
using Graphics::ContactOrientation;
using Graphics::JigsawGraphics;

// The coordinate is the piece's true cell in the finished picture, not the place where it lies.
PiecePtr Piece(int x, int y) { return std::make_shared<JigsawPiece>(Vec2i{x, y}); }

// Keeps the board's own order, which the merge test depends on.
std::vector<Vec2i> CoordinatesOf(const JigsawBoard& board) {
  std::vector<Vec2i> coordinates;
  for (const PiecePtr& piece : board.AllPieces()) coordinates.push_back(piece->GetCoordinate());
  return coordinates;
}

TEST(JigsawBoard, IsLaidOutFromItsLowestCornerAndComparesByPieces) {
  const JigsawBoard single({Piece(3, 2)});
  EXPECT_EQ(single.Size, Vec2i(1, 1));
  // A board is indexed from its lowest corner, so the piece of true cell (3, 2) sits at local (0,
  // 0) when it is alone.
  EXPECT_EQ(single[Vec2i(0, 0)]->GetCoordinate(), Vec2i(3, 2));
  EXPECT_FALSE(single[Vec2i(1, 0)]);

  const JigsawBoard board({Piece(1, 1), Piece(2, 1), Piece(2, 2)}), reversed({Piece(2, 2), Piece(2, 1), Piece(1, 1)});
  // The true cells span 1 to 2 on both axes, which makes 2 by 2 although there are just three
  // pieces.
  EXPECT_EQ(board.Size, Vec2i(2, 2));
  // A hole in the bounding box yields an empty pointer, and the iteration below passes over it.
  EXPECT_FALSE(board[Vec2i(0, 1)]);
  std::vector<Vec2i> locals;
  for (const auto& [local, piece] : board) locals.push_back(local);
  EXPECT_THAT(locals, ElementsAre(Vec2i(0, 0), Vec2i(1, 0), Vec2i(1, 1)));
  EXPECT_TRUE(board.Equals(reversed));
  EXPECT_TRUE(reversed.Equals(board));
  EXPECT_FALSE(board.Equals(single));
  // Same number of pieces and two of them shared, but the last one differs.
  EXPECT_FALSE(board.Equals(JigsawBoard({Piece(1, 1), Piece(2, 1), Piece(3, 3)})));
  EXPECT_NE(board.GetHashCode(), reversed.GetHashCode()) << "the hash follows the order of the pieces";
  EXPECT_EQ(board.GetHashCode(), JigsawBoard({Piece(1, 1), Piece(2, 1), Piece(2, 2)}).GetHashCode());
}

TEST(JigsawBoard, HashesWrapAsThirtyTwoBitIntegers) {
  EXPECT_EQ(JigsawPiece({1, 0}).GetHashCode(), 73856093);
  // 30 * 73856093 is 2215682790, past the largest signed value, and wraps to -2079284506. The
  // products are taken unsigned because signed overflow is undefined.
  EXPECT_EQ(JigsawPiece({30, 40}).GetHashCode(), static_cast<int>(30u * 73856093u) ^ static_cast<int>(40u * 83492791u));
  // With no items both running hashes keep their seed.
  EXPECT_EQ(JigsawBoard::CombineHashCodes({}), static_cast<int>(352654597u + 352654597u * 1566083941u));
  // One step of the hash: h * 33 plus h shifted right by 27, then xor with the value. The cast to
  // int matters, since the shift must copy the sign bit.
  const auto mix = [](std::uint32_t h, std::uint32_t v) {
    return v ^ (h * 33u + static_cast<std::uint32_t>(static_cast<int>(h) >> 27));
  };
  // Items go to the two hashes in turn: 7 and 9 to the first, -8 to the second.
  const std::uint32_t h1 = mix(mix(352654597u, 7u), 9u), h2 = mix(352654597u, static_cast<std::uint32_t>(-8));
  EXPECT_EQ(JigsawBoard::CombineHashCodes({7, -8, 9}), static_cast<int>(h1 + h2 * 1566083941u));
}

TEST(JigsawCore, JoinsOnlyAGroupDroppedOnItsTrueCellsBesideAnother) {
  const std::vector<PiecePtr> all{Piece(0, 0), Piece(1, 0), Piece(0, 1), Piece(1, 1)};
  const JigsawCore core(all);
  const JigsawBoard left({all[0]}), right({all[1]}), diagonal({all[3]});
  std::optional<JigsawBoard> merged;
  // The offset counts cells from the corner of the resting board to that of the moved one. True
  // cells (1, 0) and (0, 0) differ by (1, 0), so this drop is right.
  ASSERT_TRUE(core.TryFit(right, left, {1, 0}, merged));
  // The moved board's pieces come first in the merged one.
  EXPECT_THAT(CoordinatesOf(*merged), ElementsAre(Vec2i(1, 0), Vec2i(0, 0)));
  EXPECT_EQ(merged->Size, Vec2i(2, 1));
  EXPECT_EQ(merged->AllPieces()[0], all[1]) << "boards share their pieces";

  const std::pair<Vec2i, const char*> misses[]{{{2, 0}, "no neighbour"}, {{0, 0}, "overlap"}, {{0, 1}, "wrong cell"}};
  for (const auto& [offset, why] : misses) {
    // On the first round merged still holds the fit from above, so a miss has to clear it.
    EXPECT_FALSE(core.TryFit(right, left, offset, merged)) << why;
    EXPECT_FALSE(merged) << why;
  }
  // The offset is the true one here, but the two pieces share no edge.
  EXPECT_FALSE(core.TryFit(diagonal, left, {1, 1}, merged)) << "diagonal neighbours never fit";

  // The first piece of the moved board lands on the static one: no answer past it.
  const JigsawBoard column({all[0], all[2]}), moved({all[1], all[3]});
  EXPECT_FALSE(core.TryFit(moved, column, {0, 0}, merged));
  // One cell to the right both moved pieces lie on their true cells beside the column, and the
  // four make a full square.
  EXPECT_TRUE(core.TryFit(moved, column, {1, 0}, merged));
  EXPECT_EQ(merged->Size, Vec2i(2, 2));
}

TEST(JigsawPuzzle, CutsEveryInnerEdgeIntoATabAndABlankAndLeavesTheOutlineStraight) {
  for (Vec2i size : {Vec2i(1, 1), Vec2i(2, 2), Vec2i(5, 5), Vec2i(3, 2)}) {
    Random::Seed(size.x * 10 + size.y);
    const Graphics::ContactMap contacts = JigsawGraphics::SetupContacts(size);
    ASSERT_EQ(static_cast<int>(contacts.size()), size.x * size.y);
    int tabs = 0;
    for (const auto& [cell, directions] : contacts) {
      for (const auto& [d, orientation] : directions) {
        const Vec2i other = cell + d;
        const bool inside = other.x >= 0 && other.y >= 0 && other.x < size.x && other.y < size.y;
        if (!inside) {
          EXPECT_EQ(orientation, ContactOrientation::None);
          continue;
        }
        EXPECT_NE(orientation, ContactOrientation::None);
        // Both sides of an edge are stored, and their values are each other's negative.
        EXPECT_EQ(static_cast<int>(contacts.at(other).at(-d)), -static_cast<int>(orientation)) << "a tab meets a blank";
        // An inner edge is visited from both of its cells, but just one of them has the tab, so it
        // counts once.
        tabs += orientation == ContactOrientation::Out;
      }
    }
    // For 3 by 2 that is 3 * 1 + 2 * 2 = 7, and for a single piece 0.
    EXPECT_EQ(tabs, size.x * (size.y - 1) + size.y * (size.x - 1)) << "one tab on every inner edge";
  }
  // A number is drawn for every direction of every piece, also on the outline.
  Random::Seed(1);
  JigsawGraphics::SetupContacts({1, 1});
  const float next = Random::Value();
  Random::Seed(1);
  // The single piece has four directions. After four draws by hand, the fifth must equal the one
  // that followed the cutting; fewer draws on the outline would shift every later random number.
  for (int i = 0; i < 4; ++i) Random::Value();
  EXPECT_EQ(next, Random::Value());

  // The pieces are listed row by row, with x running fastest.
  const Wenmoor::JigsawPuzzle::JigsawPuzzle puzzle(nullptr, {3, 2}, {}, {}, GraphicsSettings::SpriteV1);
  std::vector<Vec2i> cells;
  for (const PiecePtr& piece : puzzle.Pieces()) cells.push_back(piece->GetCoordinate());
  EXPECT_THAT(cells, ElementsAre(Vec2i(0, 0), Vec2i(1, 0), Vec2i(2, 0), Vec2i(0, 1), Vec2i(1, 1), Vec2i(2, 1)));
  // One piece of five along a side covers 1 / 5 of the picture.
  EXPECT_EQ(JigsawGraphics(nullptr, {5, 5}, {}, {}, GraphicsSettings::SpriteV1).Definitions().PieceScale,
            Vec2(0.2f, 0.2f));
}

// Stands in for either kind of adapter, as one set of overrides serves both interfaces. It never
// touches the material, so the test can pass null.
class CountingAdapter : public Graphics::ISprite, public Graphics::IImageUI {
 public:
  void SetColor(const MaterialPtr&, Color) override { ++calls; }
  void SetMaskCorrectionOffset(const MaterialPtr&, Vec2i, Vec2) override { ++calls; }
  void SetMaskCorrectionScale(const MaterialPtr&, Vec2i, Vec2) override { ++calls; }
  int calls = 0;
};

TEST(JigsawPuzzle, SendsEachMaterialCallToTheAdapterOfItsSetting) {
  for (const auto setting : {GraphicsSettings::SpriteV1, GraphicsSettings::ImageUIV1, GraphicsSettings::SpriteV2,
                             GraphicsSettings::ImageUIV2}) {
    Wenmoor::JigsawPuzzle::JigsawPuzzle puzzle(nullptr, {2, 2}, {}, {}, setting);
    const auto sprite = std::make_shared<CountingAdapter>(), image = std::make_shared<CountingAdapter>();
    puzzle.GetGraphics().spriteCompiler = sprite;
    const bool isSprite = setting == GraphicsSettings::SpriteV1 || setting == GraphicsSettings::SpriteV2;
    // The sprite adapter is already there, yet an image setting must throw and not fall back on
    // it.
    if (!isSprite) EXPECT_THROW(puzzle.SetColor(nullptr, Color::Black), std::logic_error) << "no adapter yet";
    puzzle.GetGraphics().imageCompiler = image;
    puzzle.SetColor(nullptr, Color::Black);
    puzzle.SetMaskCorrectionOffset(nullptr, Directions::Up, {});
    puzzle.SetMaskCorrectionScale(nullptr, Directions::Up, {});
    // Three calls were made, and all of them must reach the one adapter that fits the setting. The
    // throwing call above counted nowhere.
    EXPECT_EQ(sprite->calls, isSprite ? 3 : 0);
    EXPECT_EQ(image->calls, isSprite ? 0 : 3);
  }
}

}  // namespace
}  // namespace Testing

namespace Testing {
namespace {

using KanvoVesko::Jigsaw::JigsawPuzzleController;

TEST(JigsawPuzzleController, RoundsTheDropToTheNearestCellHalfToEven) {
  constexpr Vec2 Piece{100, 80};
  const std::tuple<Vec2, Vec2i, Vec2i, const char*> drops[]{
      {{-90, 0}, {0, 0}, {-1, 0}, "0.9 of a piece left of its place"},
      {{60, 0}, {1, 0}, {1, 0}, "0.6 of a piece right"},
      {{50, 40}, {0, 0}, {0, 0}, "exactly half a piece right and up: to the even 0"},
      {{-100, -80}, {0, 0}, {-1, -1}, "a whole piece left and below"},
      {{-150, 0}, {-1, 0}, {-2, 0}, "one and a half pieces left"},
  };
  for (const auto& [distance, offset, plain, what] : drops) {
    // The corner (10, 20) is common to both and cancels out. The sizes differ on purpose: the
    // distance runs from corner to corner, and centres would give another cell.
    const Rect moved{distance.x + 10, distance.y + 20, 300, 160}, still{10, 20, 100, 80};
    EXPECT_EQ(JigsawPuzzleController::RectOffset(moved, still, Piece), offset) << what;
    EXPECT_EQ(JigsawPuzzleController::PlainOffset(moved, still, Piece), plain) << what;
  }
}

// A piece whose tabs stick out up and to the left, set up for a size: its picture and shadow shift towards the tabs,
// its mask's corrections are those of the size, and its shadow is a black copy at 0.18 that lies flat.
TEST(JigsawPiece, IsSetUpForTheSizeOfItsPuzzle) {
  namespace Dir = Directions;
  using KanvoVesko::Jigsaw::SpriteMaskAdapter;
  using KanvoVesko::Jigsaw::MaskProperties::Correction;
  // The values depend on the size of the puzzle; at 6 there is neither a shift nor a correction.
  const std::tuple<int, float, Vec2, Vec2, Vec2, Vec2> sizes[]{
      // size, shift, Up scale, Up offset, Left scale, Left offset
      {2, 0.51f, {0, 0.1f}, {0, -0.062f}, {0.1f, 0}, {-0.035f, 0}},
      {4, 0.256f, {0, 0.1f}, {0, -0.061f}, {0.1f, 0}, {-0.039f, 0}},
      {6, 0, {}, {}, {}, {}},
  };
  for (const auto& [size, shift, upScale, upOffset, leftScale, leftOffset] : sizes) {
    const auto controller = std::make_shared<JigsawPuzzleController>();
    controller->CreatePuzzle(nullptr, {size, size}, {}, {});
    // The adapter can be set only now, as the graphics belong to the puzzle that CreatePuzzle
    // makes.
    controller->Puzzle->GetGraphics().spriteCompiler = std::make_shared<SpriteMaskAdapter>();
    const Ref<Node> root = Node::Create("Piece");
    root->Add<Wenmoor::Touch::TouchInput>();
    const auto shadow = root->AddChild("Shadow", {0.07f, -0.07f, 0.02f})->Add<SpriteRenderer>();
    const auto picture = root->AddChild("Picture")->Add<SpriteRenderer>();
    picture->material = Material::Create(Shader::Unlit);
    const auto piece = root->Add<KanvoVesko::Jigsaw::JigsawPiece>([&](KanvoVesko::Jigsaw::JigsawPiece& it) {
      it.controller = controller;
      it.pieceRenderer = picture;
      it.shadow = shadow;
      it.ExtendedDirections = {Dir::Up, Dir::Left};
    });
    piece->SetupTexturePosition({size, size});
    piece->ApplyMaskCorrections({size, size});
    piece->ApplyShadow();

    // The tab to the left moves the picture towards negative x, the one on top towards positive y.
    // At size 2 it ends at (-0.51, 0.51).
    EXPECT_TRUE(Approximately(picture->GetNode()->LocalPosition(), {-shift, shift, 0})) << size;
    // The shadow shifts by the same amount from its own place: 0.07 - 0.51 = -0.44 across and 0.44
    // up, with its depth of 0.02 kept.
    EXPECT_TRUE(Approximately(shadow->GetNode()->LocalPosition(), {0.07f - shift, shift - 0.07f, 0.02f})) << size;
    const MaterialPtr& material = picture->OwnMaterial();
    const auto correction = [&](const char* kind, Vec2i direction) {
      return Vec2(material->GetVector(Correction(kind, direction)));
    };
    EXPECT_EQ(correction("Scale", Dir::Up), upScale) << size;
    EXPECT_EQ(correction("Offset", Dir::Up), upOffset) << size;
    EXPECT_EQ(correction("Scale", Dir::Left), leftScale) << size;
    EXPECT_EQ(correction("Offset", Dir::Left), leftOffset) << size;
    // There is no tab to the right, so that side keeps a zero correction.
    EXPECT_EQ(correction("Offset", Dir::Right), Vec2()) << size;
    EXPECT_EQ(shadow->material->MainColor(), Color(0, 0, 0, 0.18f)) << size;
    EXPECT_EQ(shadow->GetNode()->LocalScale().z, 0) << size;
    Destroy(root);
  }
}

}  // namespace
}  // namespace Testing
