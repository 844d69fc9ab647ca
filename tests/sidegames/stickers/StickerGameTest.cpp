#include "content/sidegames/stickers/StickerBook.h"
#include "engine/ui/canvas/UiRect.h"
#include "engine/ui/controls/UiButton.h"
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
  Ref<Sticker> NewSticker() const { return Button(0)->CreateNewSticker(game->StickerContainer()->GetNode()); }
  // A drag whose last step is `step` units of the drag container.
  void DragBy(Ref<Sticker> sticker, Vec2 step) const {
    const Ref<UiRect> container = game->DragContainer();
    const PointerEvent pointer = PointerEvent::Create({.position = container->LocalToScreen({})});
    sticker->HandleDragBegin(pointer);
    pointer->position = container->LocalToScreen(step);
    sticker->HandleDragUpdate(pointer);
    sticker->HandleDragEnd(pointer);
  }
  float Wiggle(int index) const { return std::abs(Button(index)->GetNode()->LocalEulerAngles().z); }

  Drive::Driver app;
  Ref<StickerGame> game = Drive::Target("@StickerGame").RequireNode()->Get<StickerGame>();
};

TEST_F(StickerGameTest, OnlyALastStepLongerThanAHundredUnitsThrows) {
  struct Case {
    Vec2 step;
    bool throws;
  };
  for (const auto& [step, throws] :
       {Case{{99.5f, 0}, false}, Case{{0, -99.5f}, false}, Case{{100.5f, 0}, true}, Case{{-80, 80}, true}}) {
    const Ref<Sticker> sticker = NewSticker();
    DragBy(sticker, step);
    EXPECT_EQ(sticker->IsBeingThrown(), throws) << step.x << "," << step.y;
    if (throws) EXPECT_NEAR(Magnitude(sticker->Velocity()), Magnitude(step) * Sticker::ThrowSpeedUp, 1);
  }
  app.Step(2);
  EXPECT_EQ(game->PlacedStickers().size(), 2u) << "the thrown ones are gone";
}

TEST_F(StickerGameTest, AThrownStickerSpinsByItsSidewaysSpeed) {
  const Ref<Sticker> up = NewSticker(), slanted = NewSticker();
  DragBy(up, {0, 120});
  DragBy(slanted, {120, 120});
  app.Step(0.1f);
  EXPECT_NEAR(up->GetNode()->LocalEulerAngles().z, 0, 1e-3f);
  EXPECT_GT(std::abs(slanted->GetNode()->LocalEulerAngles().z), 1);
}

TEST_F(StickerGameTest, TheFirstReleaseWobblesAndAMirroredStickerStaysMirrored) {
  const Ref<Sticker> sticker = NewSticker();
  sticker->HandleLongPressBegin(nullptr);
  const float size = sticker->GetNode()->LocalScale().x;
  ASSERT_LT(size, 0);
  const PointerEvent pointer = PointerEvent::Create({.position = game->DragContainer()->LocalToScreen({})});
  sticker->HandleDragBegin(pointer);
  EXPECT_FLOAT_EQ(sticker->GetNode()->LocalScale().x, size * 1.25f);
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
  app.Step(1);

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
  game->InitGame(1);
  game->InitGame(2);
  app.Step(0.1f);
  EXPECT_TRUE(game->PlacedStickers().empty());
  EXPECT_TRUE(game->StickerContainer()->GetNode()->Children().empty());
  EXPECT_FALSE(game->hooverButton->IsInteractable());
  EXPECT_EQ(game->BackgroundIndex(), 2);

  const auto names = [&] {
    std::vector<std::string> names;
    for (Ref<StickerUIElement> element : game->scrollView->Elements()) names.push_back(element->GetNode()->Name());
    return names;
  };
  const std::vector<std::string> first = names();
  game->scrollView->AddAndRandomizeUIElements(StickerBook::Buttons());
  EXPECT_EQ(names().size(), first.size());
  EXPECT_NE(names(), first);
}

TEST_F(StickerGameTest, ATapDropsAStickerClearOfTheEdgesAndThePanel) {
  const Vec2 screen = Screen::Size();
  for (int i = 0; i < 200; ++i) {
    const Vec2 point = Button(0)->GenerateRandomPoint();
    EXPECT_GE(point.x, 0.17f * screen.x);
    EXPECT_LE(point.x, 0.83f * screen.x);
    EXPECT_GE(point.y, 0.17f * screen.y);
    EXPECT_LE(point.y, screen.y - 325);
  }
}

// The book as built, with one page and a clear-all that takes nothing away.
void BuildWithOnePage(Ref<Node> stage) {
  StickerBook::Build(stage);
  const Ref<StickerGame> game = stage->GetInChildren<StickerGame>(IncludeInactive::Yes);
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
  app.WaitForSound("sfx_emb_hoover_oneshot", 0.2f);
  app.Step(2);
  EXPECT_EQ(game->PlacedStickers().size(), 1u);
  EXPECT_FALSE(game->hooverButton->IsInteractable());
}

}  // namespace
}  // namespace Testing
