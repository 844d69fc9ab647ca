/*
 * Plays the jigsaw from the board, where a size and a picture are chosen, to the finished puzzle
 * and back to the board. The fixture opens the scene and notes the game's callbacks under short
 * names, and the tests compare these notes with the sounds in the journal. Taking either one
 * empties it, so each check covers only the step before it.
 */
#include "content/sidegames/jigsaw/JigsawScene.h"
#include "engine/ui/canvas/UiRect.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/ui/graphics/UiRawImage.h"
#include "foundation/utils/Utils.h"
#include "shell/ShellScenes.h"
#include "sidegames/jigsaw/JigsawGame.h"
#include "tests/support/TouchStage.h"
#include "tools/drive/Driver.h"
#include "tools/drive/SideGamePlays.h"

namespace Testing {
namespace {

using namespace KanvoVesko::Jigsaw;

class JigsawJourney : public testing::Test {
 protected:
  // The board needs this time to come in. The notes start after it, so nothing from the opening is
  // among them.
  JigsawJourney() {
    app.Step(1.5f);
    heard.Note(game->controller->OnPiecesJoined, "joined");
    heard.Note(game->controller->OnPuzzleComplete, "complete");
    heard.Note(game->controller->OnReadyForNewGame, "ready");
    heard.Note(game->board->OnPuzzleSet, "set");
  }

  std::vector<Ref<JigsawPiece>> Pieces() const { return Drive::SideGamePlays::Pieces(game); }

  Drive::Driver app{Content::Jigsaw::Scene};
  // Must stay below `app`: members are set up in the order they are declared, and the game is
  // found in the scene that `app` opens.
  Ref<JigsawGame> game = Drive::Target("Jigsaw").RequireNode()->Get<JigsawGame>();
  Heard heard;
};

TEST_F(JigsawJourney, EachSizeIsCutFromThePictureAndPutTogetherFromBothSides) {
  // Keeps hold of the last puzzle's pieces; a reference to a destroyed piece turns false, which
  // shows below that they are gone.
  std::vector<Ref<JigsawPiece>> old;
  for (int n : {2, 3, 4, 5}) {
    // In later rounds the board is still on its way back after the last puzzle.
    app.WaitUntil([&] { return game->board->IsShown() && !game->board->IsAnimating(); }, 3);
    // Each size's card shows the picture on offer, cut as it would be.
    for (const Ref<UiRawImage>& preview : game->sizePreviews)
      EXPECT_EQ(preview->texture, game->board->puzzleImage->texture);
    (void)app.TakeJournal();
    app.Tap("Level" + std::to_string(n * n));
    app.Step(0.3f);
    // 2 by 2 is chosen from the start, so tapping it changes nothing and makes no sound.
    if (n > 2) EXPECT_THAT(app.TakeJournal().sounds, testing::Contains("sfx_jigsaw_size"));
    app.Tap("Picture");
    app.Step(1);
    EXPECT_THAT(heard.Take(), ElementsAre("set"));
    EXPECT_THAT(app.TakeJournal().sounds, testing::Contains("sfx_jigsaw_start"));
    EXPECT_EQ(static_cast<int>(game->Groups().size()), n * n);
    EXPECT_TRUE(std::ranges::none_of(old, [](Ref<JigsawPiece> piece) { return static_cast<bool>(piece); }))
        << "a new puzzle leaves nothing of the last";

    app.Play(Drive::SideGamePlays::Solve(game));
    // Each join turns two groups into one, so n * n pieces take one join fewer: 3 for 4 pieces, 24
    // for 25. Completion is announced after the last of them.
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
    // A tap on the finished picture asks for the next game.
    app.Tap(old.back());
    EXPECT_THAT(heard.Take(), ElementsAre("ready"));
    EXPECT_THAT(app.TakeJournal().sounds, testing::Contains("sfx_jigsaw_next"));
  }
}

TEST_F(JigsawJourney, TheBoardAnnouncesEachSizeOnceAndShowsHowItIsCut) {
  EXPECT_THAT(app.TakeJournal().sounds, ElementsAre("mus_jigsaw_loop", "sfx_jigsaw_board_in")) << "and no size yet";
  const Ref<JigsawSelectionButtonPanel> panel = game->board->buttonPanel;
  heard.Note(panel->OnDifficultySelected, "level");
  // Counts the cuts drawn over the picture. An n by n puzzle has 2 * n * (n - 1) inner edges: 4
  // for 2, 12 for 3 and 40 for 5.
  const auto edges = [&] {
    return std::ranges::count_if(panel->jigsawUiOverlay->overlays,
                                 [](Ref<UiRect> edge) { return edge->GetNode()->IsActiveSelf(); });
  };
  EXPECT_EQ(edges(), 4) << "2 by 2";
  app.Tap("Level9");
  // The size is already chosen, so this second tap must not announce it again.
  app.Tap("Level9");
  app.Step(0.3f);
  EXPECT_THAT(heard.Take(), ElementsAre("level"));
  EXPECT_EQ(edges(), 12);
  EXPECT_EQ(game->board->puzzleImage->material->GetFloat("_GridSize"), 3);
  EXPECT_EQ(game->board->borderImage->color, Utils::ColorFromHex("F8AC00"));
  app.Tap("Level25");
  EXPECT_EQ(edges(), 40);
  // There is no such level: the call reports an error and leaves the 40 edges of 5 by 5 as they
  // are.
  panel->SetDifficultyLevel(7);
  EXPECT_EQ(edges(), 40);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[SelectionButtonPanel:SetDifficultyLevel] Invalid level set (7)")));
  (void)heard.Take();

  // The hint can be opened only once it has come down, and a second tap closes it.
  app.Tap("Picture");
  // The board, on its way out, does not turn back.
  EXPECT_FALSE(game->board->IsShown());
  // Asked to show another picture while it is leaving, the board must ignore it.
  game->board->Show(game->pictures.at(1));
  EXPECT_FALSE(game->board->IsShown());

  const Ref<JigsawHintPanel> hint = game->hint;
  // Called directly while the hint is still coming down, so it must have no effect. The same tap
  // works 0.6 seconds later.
  hint->HandleTap();
  EXPECT_FALSE(hint->IsExpanded());
  app.Step(0.6f);
  app.Tap(hint);
  EXPECT_TRUE(hint->IsExpanded());
  app.Step(0.6f);
  // The finished picture, as large as the screen lets it be, and all of it on the screen.
  const Ref<UiRect> rect = hint->uiRect;
  // Opposite corners in screen coordinates: if both lie on the screen, so does all between them.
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
  // A lifted piece is drawn a little larger. The scale is that of the node that draws it, not of
  // the piece's own.
  const auto lifted = [](Ref<JigsawPiece> piece) { return piece->Renderer()->GetNode()->LocalScale().x > 1.03f; };
  Drive::Finger &first = app.GetFinger(1), &second = app.GetFinger(2);
  first.Down(a);
  first.MoveBy({0, 40}, 0.2f);
  second.Down(b);
  second.MoveBy({0, -40}, 0.2f);
  app.Step(0.2f);
  EXPECT_TRUE(lifted(a));
  EXPECT_TRUE(lifted(b));
  // Only the first finger lets go, so its group must land while the second finger's stays up.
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
  // With the second above, this stops half a second short of `nudgeAfter`, counted from the tap on
  // the picture. Until then there must be silence, and the wobble must follow within the next two
  // seconds.
  app.Step(game->nudgeAfter - 1.5f);
  EXPECT_THAT(app.TakeJournal().sounds, IsEmpty());
  app.WaitForSound("sfx_jigsaw_wobble", 2);
}

TEST_F(JigsawJourney, AMonkeyBreaksNothing) {
  // Starts a puzzle first, so that the monkey has pieces to pull about and not just the board.
  app.Tap("Picture");
  app.Step(1);
  app.Monkey(12);
  EXPECT_THAT(app.TakeJournal().missing, IsEmpty());
}

}  // namespace
}  // namespace Testing
