/*
 * Plays the sticker page in a running app, partly by calling its handlers directly and partly with
 * simulated fingers, and checks what the page, the strip and the panel look like afterwards. The
 * fixture builds the app on the sticker scene, finds the game in it and then lets 1.5 seconds
 * pass, which leaves the panel open. A sticker comes either straight from a strip button's factory
 * method or from a button's click handler. Many checks depend on when they are made: one right
 * after a call sees only what the call did at once, while one after a step sees the animation at
 * that moment.
 */
#include "content/sidegames/stickers/StickerBook.h"
#include "engine/ui/canvas/UiCanvas.h"
#include "engine/ui/canvas/UiRect.h"
#include "engine/ui/controls/UiButton.h"
#include "engine/ui/graphics/UiImage.h"
#include "sidegames/stickers/Sticker.h"
#include "sidegames/stickers/StickerGame.h"
#include "sidegames/stickers/StickerStrip.h"
#include "tests/support/Testing.h"
#include "tools/drive/Driver.h"

namespace Testing {
namespace {

using namespace Content;
using namespace KanvoVesko::Stickers;

class StickerGameTest : public testing::Test {
 protected:
  StickerGameTest() : app(App::Options{.scene = StickerBook::Scene}) { app.Step(1.5f); }

  Ref<StickerUIElement> Button(int index) const { return game->scrollView->Elements().at(index); }
  // Bypasses the button's click handler, so a test can take the sticker through its own press and
  // drag handlers from the start.
  Ref<Sticker> NewSticker() const { return Button(0)->CreateNewSticker(game->StickerContainer()->GetNode()); }
  // A drag whose last step is `step` units of the drag container.
  void DragBy(Ref<Sticker> sticker, Vec2 step) const {
    // Both points go through LocalToScreen, so the distance counts in container units whatever the
    // scale of the canvas. The single update carries the whole distance, which makes `step` the
    // last step that the release sees.
    const Ref<UiRect> container = game->DragContainer();
    const PointerEvent pointer = PointerEvent::Create({.position = container->LocalToScreen({})});
    sticker->HandleDragBegin(pointer);
    pointer->position = container->LocalToScreen(step);
    sticker->HandleDragUpdate(pointer);
    sticker->HandleDragEnd(pointer);
  }
  // Absolute, because a wiggle swings both ways and a reading may catch it on either side of zero.
  float Wiggle(int index) const { return std::abs(Button(index)->GetNode()->LocalEulerAngles().z); }

  // Must stay ahead of `game`: members initialise in this order, and the lookup needs the scene to
  // be there. The lookup also comes before the 1.5 seconds, which the constructor's body runs.
  Drive::Driver app;
  Ref<StickerGame> game = Drive::Target("@StickerGame").RequireNode()->Get<StickerGame>();
};

TEST_F(StickerGameTest, OnlyALastStepLongerThanAHundredUnitsThrows) {
  struct Case {
    Vec2 step;
    bool throws;
  };
  // The first three cases close in on the limit of 100 from both sides. The last shows that the
  // length counts and not a single axis: {-80, 80} is about 113 long although neither part reaches
  // 100.
  for (const auto& [step, throws] :
       {Case{{99.5f, 0}, false}, Case{{0, -99.5f}, false}, Case{{100.5f, 0}, true}, Case{{-80, 80}, true}}) {
    const Ref<Sticker> sticker = NewSticker();
    DragBy(sticker, step);
    EXPECT_EQ(sticker->IsBeingThrown(), throws) << step.x << "," << step.y;
    if (throws) EXPECT_NEAR(Magnitude(sticker->Velocity()), Magnitude(step) * Sticker::ThrowSpeedUp, 1);
  }
  // Long enough for both thrown stickers to leave the page. Of the four made, the two moved by
  // 99.5 remain.
  app.Step(2);
  EXPECT_EQ(game->PlacedStickers().size(), 2u) << "the thrown ones are gone";
}

TEST_F(StickerGameTest, AThrownStickerSpinsByItsSidewaysSpeed) {
  // Both steps are longer than 100 units, so both stickers are thrown, and with the same upward
  // part of 120. Only the sideways part differs, so the turn must come from it.
  const Ref<Sticker> up = NewSticker(), slanted = NewSticker();
  DragBy(up, {0, 120});
  DragBy(slanted, {120, 120});
  app.Step(0.1f);
  EXPECT_NEAR(up->GetNode()->LocalEulerAngles().z, 0, 1e-3f);
  EXPECT_GT(std::abs(slanted->GetNode()->LocalEulerAngles().z), 1);
}

TEST_F(StickerGameTest, TheFirstReleaseWobblesAndAMirroredStickerStaysMirrored) {
  const Ref<Sticker> sticker = NewSticker();
  // The long press mirrors the sticker, which shows as a negative x scale. The assertion on it
  // stops the test, as the later size checks would say nothing about mirroring if the scale were
  // positive.
  sticker->HandleLongPressBegin(nullptr);
  const float size = sticker->GetNode()->LocalScale().x;
  ASSERT_LT(size, 0);
  const PointerEvent pointer = PointerEvent::Create({.position = game->DragContainer()->LocalToScreen({})});
  sticker->HandleDragBegin(pointer);
  // Picking a sticker up makes it a quarter larger and keeps the sign: -0.8 would become -1.
  EXPECT_FLOAT_EQ(sticker->GetNode()->LocalScale().x, size * 1.25f);
  // No update came between begin and end, so this release is a drop and not a throw.
  sticker->HandleDragEnd(pointer);
  EXPECT_FLOAT_EQ(sticker->GetNode()->LocalScale().x, size);
  EXPECT_TRUE(sticker->HasBeenDropped());
  EXPECT_FALSE(sticker->IsTappable()) << "wobbling";
  app.Step(3);
  EXPECT_TRUE(sticker->IsTappable());
  sticker->HandleDragBegin(pointer);
  sticker->HandleDragEnd(pointer);
  EXPECT_TRUE(sticker->IsTappable()) << "only the first release wobbles";
}

TEST_F(StickerGameTest, TheIdleReactionWigglesTheStripUnlessAStickerIsDragged) {
  game->HandleTimeOut();
  app.Step(0.1f);
  EXPECT_GT(Wiggle(0), 1) << "with no sticker on the page too";
  // Lets the first wiggle die away. Otherwise the small reading further down could not show that
  // no new one began.
  app.Step(1);

  // The finger pulls at the second button while the wiggle is read from the first, so the drag
  // itself does not disturb the reading.
  app.GetFinger().Down(Button(1));
  app.GetFinger().MoveBy({0, -300}, 0.3f);
  ASSERT_TRUE(game->AnyStickersIsDragging());
  game->HandleTimeOut();
  app.Step(0.1f);
  EXPECT_LT(Wiggle(0), 0.01f);
  app.GetFinger().Up();
}

TEST_F(StickerGameTest, OpeningAgainClearsThePageAndFillingAgainReplacesTheStrip) {
  for (int i = 0; i < 3; ++i) Button(i)->HandleButtonClick();
  // The two calls follow each other without a frame or a closing between them, so the page must
  // cope with being opened while open, and the later index, 2, must win.
  game->InitGame(1);
  game->InitGame(2);
  app.Step(0.1f);
  EXPECT_TRUE(game->PlacedStickers().empty());
  EXPECT_TRUE(game->StickerContainer()->GetNode()->Children().empty());
  EXPECT_FALSE(game->hooverButton->IsInteractable());
  EXPECT_EQ(game->BackgroundIndex(), 2);

  // Without a background: the page is cleared, the picture stays.
  Button(0)->HandleButtonClick();
  const SpritePtr picture = game->backgroundImage->sprite;
  game->InitGameNoBackground();
  EXPECT_TRUE(game->PlacedStickers().empty());
  EXPECT_EQ(game->BackgroundIndex(), 2);
  EXPECT_EQ(game->backgroundImage->sprite, picture);

  // Lists the names in strip order, so comparing two lists shows a change of order as well as of
  // contents.
  const auto names = [&] {
    std::vector<std::string> names;
    for (Ref<StickerUIElement> element : game->scrollView->Elements()) names.push_back(element->GetNode()->Name());
    return names;
  };
  const std::vector<std::string> first = names();
  game->scrollView->AddAndRandomizeUIElements(StickerBook::Buttons());
  // An equal count shows that the old elements went, since adding to them would double it. The
  // list differs because the new ones are shuffled.
  EXPECT_EQ(names().size(), first.size());
  EXPECT_NE(names(), first);
}

TEST_F(StickerGameTest, ATapDropsAStickerClearOfTheEdgesAndThePanel) {
  const Vec2 screen = Screen::Size();
  // The point is random, so many samples are drawn. On a screen of 1000 by 1000 they must lie from
  // 170 to 830 across and from 170 to 675 up, the top 325 being kept for the panel.
  for (int i = 0; i < 200; ++i) {
    const Vec2 point = Button(0)->GenerateRandomPoint();
    EXPECT_GE(point.x, 0.17f * screen.x);
    EXPECT_LE(point.x, 0.83f * screen.x);
    EXPECT_GE(point.y, 0.17f * screen.y);
    EXPECT_LE(point.y, screen.y - 325);
  }
}

TEST_F(StickerGameTest, ThePanelDipsOnItsWayAndTurnsBackFromWhereItIs) {
  const Ref<UiRect> panel = game->dispenserGroup;
  // The height tells the panel's state: 0 is open, 210 folded and 400 closed.
  const auto y = [&] { return panel->AnchoredPosition().y; };
  const auto arrow = [&] { return game->arrowImage->GetNode()->LocalScale().y; };
  ASSERT_NEAR(y(), 0, 0.01f) << "open";
  const float arrowOpen = arrow();

  // Folding: down a little first, then up to the fold.
  game->Toggle();
  // Followed frame by frame, because the dip is brief: after the 20 frames the panel is already
  // above zero again, and a reading at the end alone would miss it.
  float lowest = y();
  for (int i = 0; i < 20; ++i) {
    app.StepOnce();
    lowest = std::min(lowest, y());
  }
  EXPECT_LT(lowest, -10) << "the way dips below the straight line";
  EXPECT_GT(y(), 0);

  // Half-way, it unfolds from where it is.
  const float halfWay = y();
  game->Toggle();
  app.StepOnce();
  // The tolerance of 15 leaves room for one frame of travel. An unfolding that began at the folded
  // height would jump towards 210 instead.
  EXPECT_NEAR(y(), halfWay, 15) << "no jump";
  EXPECT_FALSE(game->IsMinimized());
  app.Step(1.1f);
  EXPECT_NEAR(y(), 0, 0.01f);

  game->Toggle();
  app.Step(0.7f);
  EXPECT_NEAR(y(), 210, 0.01f) << "folded";
  EXPECT_FLOAT_EQ(arrow(), -arrowOpen) << "the arrow points the other way";

  // Closed, it rests out of sight above the screen.
  game->DeinitGame();
  app.Step(1);
  EXPECT_FALSE(game->GetNode()->IsActive());
  EXPECT_NEAR(y(), 400, 0.01f);
  game->InitGame(0);
  app.Step(1.1f);
  EXPECT_NEAR(y(), 0, 0.01f);
  EXPECT_FLOAT_EQ(game->canvasGroup->alpha, 1);
}

TEST_F(StickerGameTest, OpeningItAgainWhileItClosesKeepsItOpen) {
  // The second round starts a change of background first, so that the closing cuts into its fade.
  for (bool midFadeIn : {false, true}) {
    if (midFadeIn) game->CycleBG();
    game->DeinitGame();
    // Short enough that the closing is still under way when the page opens again. The 1.2 seconds
    // after that give a leftover closing time to switch the node off, which the checks would then
    // notice.
    app.Step(0.1f);
    game->InitGameNoBackground();
    app.Step(1.2f);
    EXPECT_TRUE(game->GetNode()->IsActive()) << midFadeIn;
    EXPECT_NEAR(game->dispenserGroup->AnchoredPosition().y, 0, 0.01f);
    EXPECT_TRUE(game->swapBGButton->IsInteractable()) << midFadeIn;
  }
  game->DeinitGame();
  app.Step(0.1f);
  game->InitGame(1);
  app.Step(1.2f);
  EXPECT_TRUE(game->GetNode()->IsActive());
  EXPECT_FLOAT_EQ(game->backgroundImage->color.a, 1);
}

TEST_F(StickerGameTest, TheIdleReactionWobblesOneStickerChosenAtRandom) {
  for (int i = 0; i < 4; ++i) Button(i)->HandleButtonClick();
  const std::vector<Ref<Sticker>> stickers = game->PlacedStickers();
  // A sticker cannot be tapped while it wobbles, so this holds once no wobble is running.
  const auto settled = [&] { return std::ranges::all_of(stickers, [](Ref<Sticker> s) { return s->IsTappable(); }); };
  app.WaitUntil(settled, 5);

  std::map<Ref<Sticker>, int> wobbled;
  // Twelve rounds make a chance repeat negligible: with four equally likely stickers, all rounds
  // pick the same one about once in four million runs (4 to the power 11).
  for (int i = 0; i < 12; ++i) {
    game->HandleTimeOut();
    // Counted before any frame runs, as the wobble takes hold within the call itself.
    const auto wobbling = std::ranges::count_if(stickers, [](Ref<Sticker> s) { return !s->IsTappable(); });
    EXPECT_EQ(wobbling, 1);
    for (Ref<Sticker> sticker : stickers)
      if (!sticker->IsTappable()) ++wobbled[sticker];
    app.WaitUntil(settled, 5);
  }
  EXPECT_GT(wobbled.size(), 1u) << "not always the same one";

  // One on its way out is left alone; the strip still wiggles.
  for (Ref<Sticker> sticker : stickers) sticker->SetBeingHoovered(true);
  game->HandleTimeOut();
  // Asks one sticker directly as well, so the refusal is tested both through the game's choice and
  // on the sticker itself.
  stickers.front()->Signal();
  EXPECT_TRUE(settled());
  app.Step(0.1f);
  EXPECT_GT(Wiggle(0), 1);
}

TEST_F(StickerGameTest, ForcingOutTheFirstStickerTapsTheFirstButtonOnly) {
  std::vector<Ref<StickerUIElement>> tapped;
  game->onUIElementTapped.Add(Unowned, [&](Ref<StickerUIElement> element) { tapped.push_back(element); });
  const Ref<StickerUIElement> first = Button(0);
  game->ForceOutFirstSticker();
  ASSERT_EQ(game->PlacedStickers().size(), 1u);
  EXPECT_EQ(tapped, std::vector{first});
  EXPECT_EQ(first->StickerCount(), 1);
  const Ref<Sticker> sticker = game->PlacedStickers().front();
  EXPECT_EQ(sticker->GetNode()->Parent(), game->StickerContainer()->GetNode());
  EXPECT_TRUE(sticker->HasBeenDropped());
  EXPECT_FALSE(sticker->IsTappable()) << "it wobbles as it lands";

  // Something else in front of the buttons: nothing comes out.
  game->scrollView->content->AddChild("Spacer")->SetAsFirstSibling();
  // The spacer is now the content's first child. The call looks no further for a button behind it.
  game->ForceOutFirstSticker();
  EXPECT_EQ(game->PlacedStickers().size(), 1u);
  EXPECT_EQ(tapped.size(), 1u);
}

// The book as built, with one page and a clear-all that takes nothing away.
void BuildWithOnePage(Ref<Node> stage) {
  StickerBook::Build(stage);
  const Ref<StickerGame> game = stage->GetInChildren<StickerGame>(IncludeInactive::Yes);
  // Done while the stage is being built, so that the game starts with a single page and can decide
  // about its swap button from that.
  game->backgrounds.resize(1);
  game->stickerHooverObject = game->GetNode()->Add<EatingStickerHoover>();
}

TEST(StickerGameOnePage, HidesTheSwapButtonAndANamedClearAllLeavesTheStickers) {
  Drive::Driver app(BuildWithOnePage);
  app.Step(1.5f);
  const Ref<StickerGame> game = Drive::Target("@StickerGame").RequireNode()->Get<StickerGame>();
  EXPECT_FALSE(game->swapBGButton->GetNode()->IsActive());
  game->scrollView->Elements().at(0)->HandleButtonClick();
  app.Tap("Hoover");
  // The sound proves that the tap reached the clear-all, so a sticker that is still there was left
  // by it and not merely missed by the finger.
  app.WaitForSound("sfx_emb_hoover_oneshot", 0.2f);
  app.Step(2);
  EXPECT_EQ(game->PlacedStickers().size(), 1u);
  EXPECT_FALSE(game->hooverButton->IsInteractable());
}

}  // namespace
}  // namespace Testing
