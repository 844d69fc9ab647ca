/*
 * Opens the sticker book scene, plays it with simulated fingers and reads the game's own state
 * after each gesture. The fixture holds back every test until the strip's opening sound has come
 * and another 1.5 seconds have passed. The tests then follow stickers out of the strip until they
 * are thrown away, change, fold and clear the page, and play at random with up to ten fingers at
 * once.
 */
#include "content/sidegames/stickers/StickerBook.h"
#include "engine/ui/canvas/UiRect.h"
#include "engine/ui/controls/UiButton.h"
#include "engine/ui/graphics/UiImage.h"
#include "sidegames/stickers/Sticker.h"
#include "sidegames/stickers/StickerGame.h"
#include "sidegames/stickers/StickerStrip.h"
#include "tests/support/Testing.h"
#include "tools/drive/DeadEnds.h"
#include "tools/drive/Driver.h"

namespace Testing {
namespace {

using namespace Content;
using namespace KanvoVesko::Stickers;

class StickerBookJourney : public testing::Test {
 protected:
  StickerBookJourney() : app(App::Options{.scene = Content::StickerBook::Scene}) {
    app.WaitForSound("sfx_emb_brick_dispenser_open", 1);
    app.Step(1.5f);
  }

  Ref<StickerUIElement> Button(int index) const { return game->scrollView->Elements().at(index); }
  std::size_t Placed() const { return game->PlacedStickers().size(); }
  // Needs at least one placed sticker, so assert the count before calling it.
  Ref<Sticker> Last() const { return game->PlacedStickers().back(); }

  // Members are set up in the order they stand here: the app must have loaded the scene before the
  // game is looked up in it. The constructor's waits run after both.
  Drive::Driver app;
  Drive::Finger& finger = app.GetFinger();
  Ref<StickerGame> game = Drive::Target("@StickerGame").RequireNode()->Get<StickerGame>();
};

TEST_F(StickerBookJourney, StickersComeOutOfTheStripAndArePlayedWith) {
  ASSERT_GE(game->scrollView->Elements().size(), 12u);
  EXPECT_FALSE(game->hooverButton->IsInteractable());

  app.Tap(Button(0));
  // The same button again: it is not used up, and each tap adds a sticker.
  app.Tap(Button(0));
  app.Step(1);
  ASSERT_EQ(Placed(), 2u);
  EXPECT_GT(game->PlacedStickers().at(0)->GetNode()->LocalScale().x, 0);
  EXPECT_LT(game->PlacedStickers().at(1)->GetNode()->LocalScale().x, 0) << "every second one is mirrored";
  EXPECT_TRUE(game->hooverButton->IsInteractable());

  // Down out of the strip: one sticker, and it follows the finger.
  finger.Down(Button(1));
  finger.MoveBy({0, -260}, 0.3f);
  // The second leg also goes sideways, so a sticker that followed the finger only downwards would
  // end up too far from it.
  finger.MoveBy({120, -120}, 0.3f);
  ASSERT_EQ(Placed(), 3u);
  const Ref<Sticker> pulled = Last();
  EXPECT_TRUE(pulled->IsDragging());
  const Vec2 under = pulled->Get<UiRect>()->LocalToScreen({});
  EXPECT_LT(Magnitude(under - finger.Position()), 40) << "the sticker stays under the finger";
  finger.Up();
  EXPECT_EQ(Placed(), 3u);
  EXPECT_EQ(pulled->GetNode()->Parent(), game->StickerContainer()->GetNode());
  EXPECT_TRUE(pulled->HasBeenDropped());
  EXPECT_FALSE(pulled->IsTappable()) << "it wobbles first";
  app.WaitUntil([&] { return pulled->IsTappable(); }, 3);

  // A long press flips it, a second one flips it back.
  const float side = pulled->GetNode()->LocalScale().x;
  // Expected relative to the scale it has now, so the check holds whichever way round the sticker
  // came out.
  for (float expected : {-side, side}) {
    finger.Down(pulled);
    finger.Hold(0.6f);
    finger.Up();
    EXPECT_FLOAT_EQ(pulled->GetNode()->LocalScale().x, expected);
  }

  // A fling throws it off the page; a slow drag does not.
  finger.Down(pulled);
  finger.MoveBy({-150, 0}, 0.5f);
  finger.Up();
  EXPECT_FALSE(pulled->IsBeingThrown());
  finger.Down(pulled);
  finger.MoveBy({0, -30}, 0.1f);
  // 500 in 0.05 seconds is a speed of 10000, against 300 for the slow drag and for the short move
  // just before, so only this last stretch can make it a throw.
  finger.MoveBy({500, 0}, 0.05f);
  finger.Up();
  EXPECT_TRUE(pulled->IsBeingThrown());
  app.Step(1.5f);
  EXPECT_FALSE(pulled);
  EXPECT_EQ(Placed(), 2u);
}

TEST_F(StickerBookJourney, ThePageChangesThePanelFoldsAndClearAllEmptiesIt) {
  const int first = game->BackgroundIndex();
  const SpritePtr before = game->backgroundImage->sprite;
  app.Tap("SwapBG");
  app.Step(1);
  // The last page is followed by the first: of four backgrounds, index 3 leads to 0.
  EXPECT_EQ(game->BackgroundIndex(), (first + 1) % CountOf(game->backgrounds));
  EXPECT_NE(game->backgroundImage->sprite, before);

  const Vec2 open = game->dispenserGroup->AnchoredPosition();
  app.Tap("Tab");
  app.WaitForSound("sfx_emb_clickselect_02", 0.2f);
  app.Step(1.2f);
  EXPECT_TRUE(game->IsMinimized());
  EXPECT_NEAR(game->dispenserGroup->AnchoredPosition().y, 210, 1);
  app.Tap("Tab");
  app.WaitForSound("sfx_emb_brick_dispenser_open", 0.2f);
  app.Step(1.5f);
  EXPECT_FALSE(game->IsMinimized());
  EXPECT_NEAR(game->dispenserGroup->AnchoredPosition().y, open.y, 1);

  for (int i = 0; i < 3; ++i) app.Tap(Button(i));
  app.Step(1);
  ASSERT_EQ(Placed(), 3u);
  // A copy, because the game's own list is empty by the time each sticker is checked for being
  // gone.
  const std::vector<Ref<Sticker>> stickers = game->PlacedStickers();
  app.Tap("Hoover");
  app.WaitForSound("sfx_emb_hoover_oneshot", 0.2f);
  EXPECT_FALSE(game->hooverButton->IsInteractable());
  app.Step(2);
  EXPECT_EQ(Placed(), 0u);
  EXPECT_TRUE(std::ranges::none_of(stickers, [](Ref<Sticker> sticker) { return static_cast<bool>(sticker); }));
  EXPECT_TRUE(game->StickerContainer()->GetNode()->Children().empty());
  EXPECT_FALSE(game->hooverButton->IsInteractable());
}

TEST_F(StickerBookJourney, AMonkeyBreaksNothingAndLeavesNoDeadEnd) {
  for (int fingers : {1, 5, 10}) {
    app.Monkey(20, fingers);
    // The journal is taken after each bout, so that a missing thing is reported with the number of
    // fingers that led to it.
    EXPECT_THAT(app.TakeJournal().missing, IsEmpty()) << fingers;
  }
  Drive::CheckForDeadEnds(app);
}

}  // namespace
}  // namespace Testing
