#include "content/sidegames/jigsaw/JigsawScene.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/UiRect.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/ui/graphics/UiRawImage.h"
#include "foundation/utils/Utils.h"
#include "shell/ShellScenes.h"
#include "sidegames/jigsaw/JigsawGame.h"
#include "tests/support/TouchStage.h"
#include "tools/drive/Driver.h"

namespace Testing {
namespace {

using namespace KanvoVesko::Jigsaw;

class JigsawJourney : public testing::Test {
 protected:
  JigsawJourney() {
    app.Step(1.5f);
    heard.Note(game->controller->OnPiecesJoined, "joined");
    heard.Note(game->controller->OnPuzzleComplete, "complete");
    heard.Note(game->controller->OnReadyForNewGame, "ready");
    heard.Note(game->board->OnPuzzleSet, "set");
  }

  std::vector<Ref<JigsawPiece>> Pieces() const {
    std::vector<Ref<JigsawPiece>> pieces;
    for (const Ref<JigsawPieceHolder>& group : game->Groups())
      for (const Ref<JigsawPiece>& piece : group->GetAllPieces()) pieces.push_back(piece);
    return pieces;
  }
  Ref<JigsawPiece> PieceAt(Vec2i cell) const {
    for (const Ref<JigsawPiece>& piece : Pieces())
      if (piece->Piece->Coordinate == cell) return piece;
    throw std::runtime_error("no piece there");
  }
  static Vec2 OnScreen(Vec3 world) { return XY(Camera::Main()->WorldToScreen(world)); }

  // Carries the group of the piece at `cell` so that the piece lies at `place`; false, and it stays, when another group
  // lies all over it.
  bool Carry(Vec2i cell, Vec3 place) {
    const Ref<JigsawPiece> piece = PieceAt(cell);
    const Vec2 start = OnScreen(piece->GetNode()->Position()), nudge(0, 30);
    finger.Down(piece);
    finger.MoveBy(nudge, 0.1f);
    const bool taken = piece->IsMoving();
    finger.MoveBy(taken ? OnScreen(place) - start - nudge : -nudge, 0.3f);
    finger.Hold(0.2f);
    finger.Up();
    app.Step(0.3f);
    return taken;
  }
  Vec3 Beside(Vec2i cell, Vec2i other, int size, float extra = 0) const {
    const float width = game->pictureWidth / static_cast<float>(size);
    return PieceAt(other)->GetNode()->Position() + Vec3(Vec2(cell - other) * width + Vec2(0, extra * width), 0);
  }

  Drive::Driver app{Content::Jigsaw::Scene};
  Drive::Finger& finger = app.GetFinger();
  Ref<JigsawGame> game = Drive::Target("Jigsaw").RequireNode()->Get<JigsawGame>();
  Heard heard;
};

TEST_F(JigsawJourney, EachSizeIsCutFromThePictureAndPutTogetherFromBothSides) {
  std::vector<Ref<JigsawPiece>> old;
  for (int n : {2, 3, 4, 5}) {
    app.WaitUntil([&] { return game->board->IsShown() && !game->board->IsAnimating(); }, 3);
    // Each size's card shows the picture on offer, cut as it would be.
    for (const Ref<UiRawImage>& preview : game->sizePreviews)
      EXPECT_EQ(preview->texture, game->board->puzzleImage->texture);
    (void)app.TakeJournal();
    app.Tap("Level" + std::to_string(n * n));
    app.Step(0.3f);
    if (n > 2) EXPECT_THAT(app.TakeJournal().sounds, testing::Contains("sfx_jigsaw_size"));
    app.Tap("Picture");
    app.Step(1);
    EXPECT_THAT(heard.Take(), ElementsAre("set"));
    EXPECT_THAT(app.TakeJournal().sounds, testing::Contains("sfx_jigsaw_start"));
    EXPECT_EQ(static_cast<int>(game->Groups().size()), n * n);
    EXPECT_TRUE(std::ranges::none_of(old, [](Ref<JigsawPiece> piece) { return static_cast<bool>(piece); }))
        << "a new puzzle leaves nothing of the last";

    // Clear of the edges, so that the whole picture fits on the screen beside it. A piece may join another on its way
    // anywhere, when it happens to be let go in the right place.
    Carry({0, 0}, Vec3(-game->pictureWidth / 2, -game->pictureWidth / 2 + 0.4f, 0));
    const auto together = [&](Vec2i a, Vec2i b) { return PieceAt(a)->Holder == PieceAt(b)->Holder; };
    for (int y = 0; y < n; ++y) {
      for (int x = 0; x < n; ++x) {
        if ((x == 0 && y == 0) || together({x, y}, {0, 0})) continue;
        if (x == 0) {
          // The first piece of a new row waits a little above its place, where it does not join, and the growing
          // picture is carried to it from below: that lies a whole piece below it, which half a piece rounds to 0.
          if (Carry({0, y}, Beside({0, y}, {0, y - 1}, n, 0.6f))) ASSERT_FALSE(together({0, y}, {0, 0}));
          if (!together({0, y}, {0, 0})) Carry({0, y - 1}, Beside({0, y - 1}, {0, y}, n));
        } else {
          Carry({x, y}, Beside({x, y}, {x - 1, y}, n));
        }
        // A piece that lies under the picture so far cannot be reached: the picture is brought to it.
        const Vec2i before = x > 0 ? Vec2i(x - 1, y) : Vec2i(0, y - 1);
        if (!together({x, y}, {0, 0})) Carry(before, Beside(before, {x, y}, n));
        ASSERT_TRUE(together({x, y}, {0, 0})) << n << ": " << x << ", " << y;
      }
    }
    Strings joins(static_cast<std::size_t>(n * n - 1), "joined");
    joins.push_back("complete");
    EXPECT_EQ(heard.Take(), joins);
    const Strings sounds = app.TakeJournal().sounds;
    EXPECT_EQ(std::ranges::count(sounds, "sfx_jigsaw_click"), n * n - 1);
    EXPECT_THAT(sounds, testing::AllOf(testing::Contains("sfx_jigsaw_pick_up"), testing::Contains("sfx_jigsaw_drop"),
                                       testing::Contains("sfx_jigsaw_finale")));
    EXPECT_TRUE(game->controller->IsGameComplete);
    EXPECT_EQ(game->Groups().size(), 1u);
    old = Pieces();
    app.Tap(old.back());
    EXPECT_THAT(heard.Take(), ElementsAre("ready"));
    EXPECT_THAT(app.TakeJournal().sounds, testing::Contains("sfx_jigsaw_next"));
  }
}

TEST_F(JigsawJourney, TheBoardAnnouncesEachSizeOnceAndShowsHowItIsCut) {
  EXPECT_THAT(app.TakeJournal().sounds, ElementsAre("mus_jigsaw_loop", "sfx_jigsaw_board_in")) << "and no size yet";
  const Ref<JigsawSelectionButtonPanel> panel = game->board->buttonPanel;
  heard.Note(panel->OnDifficultySelected, "level");
  const auto edges = [&] {
    return std::ranges::count_if(panel->jigsawUiOverlay->overlays,
                                 [](Ref<UiRect> edge) { return edge->GetNode()->IsActiveSelf(); });
  };
  EXPECT_EQ(edges(), 4) << "2 by 2";
  app.Tap("Level9");
  app.Tap("Level9");
  app.Step(0.3f);
  EXPECT_THAT(heard.Take(), ElementsAre("level"));
  EXPECT_EQ(edges(), 12);
  EXPECT_EQ(game->board->puzzleImage->material->GetFloat("_GridSize"), 3);
  EXPECT_EQ(game->board->borderImage->color, Utils::ColorFromHex("F8AC00"));
  app.Tap("Level25");
  EXPECT_EQ(edges(), 40);
  panel->SetDifficultyLevel(7);
  EXPECT_EQ(edges(), 40);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[SelectionButtonPanel:SetDifficultyLevel] Invalid level set (7)")));
  (void)heard.Take();

  // The hint can be opened only once it has come down, and a second tap closes it.
  app.Tap("Picture");
  // The board, on its way out, does not turn back.
  EXPECT_FALSE(game->board->IsShown());
  game->board->Show(game->pictures.at(1));
  EXPECT_FALSE(game->board->IsShown());

  const Ref<JigsawHintPanel> hint = game->hint;
  hint->HandleTap();
  EXPECT_FALSE(hint->IsExpanded());
  app.Step(0.6f);
  app.Tap(hint);
  EXPECT_TRUE(hint->IsExpanded());
  app.Step(0.6f);
  // The finished picture, as large as the screen lets it be, and all of it on the screen.
  const Ref<UiRect> rect = hint->uiRect;
  const Vec2 low = rect->LocalToScreen(rect->LocalRect().Min()), high = rect->LocalToScreen(rect->LocalRect().Max());
  EXPECT_GT(high.y - low.y, 0.8f * Screen::Size().y);
  EXPECT_TRUE(Rect(0, 0, Screen::Size().x, Screen::Size().y).Contains(low));
  EXPECT_TRUE(Rect(0, 0, Screen::Size().x, Screen::Size().y).Contains(high));
  app.Tap("CloseHint");
  EXPECT_FALSE(hint->IsExpanded());
}

// With pieces on the table, or with the board.
TEST_F(JigsawJourney, TheHomeButtonLeavesForTheHomeScreen) {
  app.Tap("Picture");
  app.Step(1);
  app.Tap("Home");
  app.WaitForScene(KanvoVesko::ShellScenes::Home);
}

TEST_F(JigsawJourney, TheBackKeyLeavesForTheHomeScreen) {
  app.Back();
  app.WaitForScene(KanvoVesko::ShellScenes::Home);
}

TEST_F(JigsawJourney, EachGroupThatAFingerTakesLiftsAndLandsByItself) {
  app.Tap("Level16");
  app.Step(0.3f);
  app.Tap("Picture");
  app.Step(1);
  // The two drawn on top, which nothing covers.
  const auto& holders = game->controller->holders;
  const Ref<JigsawPiece> a = holders.back()->GetAllPieces().at(0),
                         b = holders.at(holders.size() - 2)->GetAllPieces().at(0);
  const auto lifted = [](Ref<JigsawPiece> piece) { return piece->Renderer()->GetNode()->LocalScale().x > 1.03f; };
  Drive::Finger &first = app.GetFinger(1), &second = app.GetFinger(2);
  first.Down(a);
  first.MoveBy({0, 40}, 0.2f);
  second.Down(b);
  second.MoveBy({0, -40}, 0.2f);
  app.Step(0.2f);
  EXPECT_TRUE(lifted(a));
  EXPECT_TRUE(lifted(b));
  first.Up();
  app.Step(0.4f);
  EXPECT_FALSE(lifted(a));
  EXPECT_TRUE(lifted(b));
  second.Up();
  app.Step(0.4f);
  EXPECT_FALSE(lifted(b));
}

TEST_F(JigsawJourney, PiecesLeftAloneWobbleToBePlayedWith) {
  app.Tap("Picture");
  app.Step(1);
  (void)app.TakeJournal();
  app.Step(game->nudgeAfter - 1.5f);
  EXPECT_THAT(app.TakeJournal().sounds, IsEmpty());
  app.WaitForSound("sfx_jigsaw_wobble", 2);
}

TEST_F(JigsawJourney, AMonkeyBreaksNothing) {
  app.Tap("Picture");
  app.Step(1);
  app.Monkey(12);
  EXPECT_THAT(app.TakeJournal().missing, IsEmpty());
}

}  // namespace
}  // namespace Testing
