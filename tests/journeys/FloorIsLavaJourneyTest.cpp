#include "Playpacks/AroundTheHouse/FloorIsLava/FloorIsLavaBricksController.h"
#include "Playpacks/AroundTheHouse/FloorIsLava/FloorIsLavaCharacterController.h"
#include "Playpacks/AroundTheHouse/FloorIsLava/FloorIsLavaLevel.h"
#include "Playpacks/AroundTheHouse/FloorIsLava/FloorIsLavaSceneController.h"
#include "content/house/AroundTheHouseScenes.h"
#include "content/house/FloorIsLava.h"
#include "tests/journeys/CarouselJourney.h"
#include "tests/support/Testing.h"

namespace Testing {
namespace {

using namespace KanvoVesko::AroundTheHouse;
using Piece = Ref<FloorIsLavaDraggableBrick>;
using testing::Contains;

// Floor-is-lava reached from the home screen, by touch alone: the child lays the furniture across the lava and taps it
// piece by piece, for one figure and then the other, level after level.
class FloorIsLavaJourney : public testing::Test {
 protected:
  static Ref<FloorIsLavaSceneController> Scene() { return FloorIsLavaSceneController::Instance(); }
  static Ref<FloorIsLavaBricksController> Board() { return Scene()->BController(); }
  static Ref<FloorIsLavaCharacterController> Figures() { return Scene()->Characters(); }
  static Vec3 Origin() { return Scene()->GetNode()->Position(); }
  static bool StandsOn(Ref<Tokkel> figure, Piece piece) {
    return figure->GetBrickConnectivity()->IsConnectedTo(piece->GetBrickConnectivity());
  }

  // A jump lands on the near edge of a piece: the stepping stones' near edges lie 1.2 apart across the lava, the wide
  // pieces first, so that the last one reaches the end at the shortest reach.
  void LayTheWay() {
    const auto width = [](Piece piece) { return piece->GetBrickConnectivity()->pegs.size() > 4 ? 1.2f : 0.8f; };
    std::vector<Piece> loose;
    for (Piece piece : Board()->Bricks()) {
      if (!piece->GetBrickConnectivity()->IsAttached()) loose.push_back(piece);
    }
    std::ranges::stable_sort(loose, std::greater{}, width);
    std::vector<float> free;
    for (const float edge : {-3.2f, -2.f, -0.8f, 0.4f, 1.6f, 2.4f}) {
      const bool taken = std::ranges::any_of(Board()->Bricks(), [&](Piece piece) {
        const float x = piece->Position().x - Origin().x, half = width(piece) / 2;
        return piece->GetBrickConnectivity()->IsAttached() && x - half < edge + 0.8f && x + half > edge;
      });
      if (!taken) free.push_back(edge);
    }
    ASSERT_LE(loose.size(), free.size());
    for (std::size_t i = 0; i < loose.size(); ++i) {
      const Piece piece = loose.at(i);
      app.Drag(piece, Origin() + Vec3{free.at(i) + width(piece) / 2, 0, 0.4f});
      app.Step(0.3f);
      ASSERT_TRUE(Board()->BrickIsConnectedToThePlinth(piece) && piece->GetBrickConnectivity()->IsAttached());
    }
  }

  // The active figure, piece by piece from the start to the end.
  void Cross() {
    const Ref<KanvoZorbinTokkel> figure = Figures()->ActiveCharacter();
    std::vector<Piece> way;
    for (Piece piece : Board()->Bricks()) {
      if (Board()->BrickIsConnectedToThePlinth(piece)) way.push_back(piece);
    }
    std::ranges::sort(way, {}, [](Piece piece) { return piece->Position().x; });
    way.push_back(Board()->EndBrick());
    for (Piece piece : way) {
      SCOPED_TRACE(piece->GetNode()->Path());
      app.TakeJournal();
      app.Tap(piece);
      app.WaitForEvent(FloorIsLavaBricksController::stopRedCircleSFX, 1);
      app.WaitUntil([&] { return StandsOn(figure, piece) && !Figures()->IsJumping(); }, 3);
    }
  }

  HouseApp app{Content::AroundTheHouse::FloorIsLava.index};
};

TEST_F(FloorIsLavaJourney, BothFiguresCrossLevelAfterLevelWithAShorterReachThatWrapsAtTheHardest) {
  app.Step(2);
  const Ref<KanvoZorbinTokkel> zorbin = Figures()->Tokkels().at(0), tuvva = Figures()->Tokkels().at(1);
  const auto pegs = Board()->StartBrick()->GetBrickConnectivity()->pegs;

  // Out of reach: the red circle.
  app.TakeJournal();
  app.Tap(Board()->EndBrick());
  app.WaitForSound("sfx_ath_floorislava_red_circle", 1);
  EXPECT_EQ(Figures()->ActiveCharacter(), zorbin);

  // Four sets of 1, 0.875, 0.75 and the hard 0.5625 follow the room's own furniture, and then the first again.
  for (const float reach : {2.5f, 2.5f, 2.1875f, 1.875f, 1.40625f, 1.40625f}) {
    SCOPED_TRACE(reach);
    EXPECT_FLOAT_EQ(Figures()->JumpingDistance(), reach);
    LayTheWay();
    const Ref<KanvoZorbinTokkel> first = Figures()->ActiveCharacter();
    Cross();
    // At the end the other one takes over.
    ASSERT_NE(Figures()->ActiveCharacter(), first);
    Cross();

    app.WaitForSound("sfx_ath_common_large_confetti", 3);
    app.WaitForSound("sfx_emb_hoover_oneshot", 5);
    app.WaitForSound("sfx_ath_floorislava_new_furniture", 20);
    app.WaitUntil([&] { return !Figures()->IsLocked(); }, 3);
    EXPECT_EQ(FloorIsLavaCharacterController::PegUnder(zorbin), pegs.at(1));
    EXPECT_EQ(FloorIsLavaCharacterController::PegUnder(tuvva), pegs.at(3));
    EXPECT_EQ(Board()->Bricks().size(), 6u);
  }
  // The wrapped round ended too: the second set is next, and still hard.
  EXPECT_EQ(Scene()->level->CurrentPresetIndex(), 1);
  EXPECT_FLOAT_EQ(Figures()->JumpingDistance(), 1.40625f);
  EXPECT_EQ(app.ErrorCount(), 0);
}

}  // namespace
}  // namespace Testing
