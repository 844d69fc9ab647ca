/*
 * Checks the small layout and input helpers of the shell's UI on a canvas of 1440 by 1080 pixels.
 * The stage starts dormant, so a test can build its nodes and set their fields before Wake brings
 * them to life and steps the layout. Screen insets, finger drags and the journal then serve to
 * provoke and observe the results.
 */
#include "shell/ui/UiUtilities.h"

#include "content/ui/UiKit.h"
#include "engine/assets/Translations.h"
#include "shell/ui/SafeArea.h"
#include "shell/ui/SwipeGesture.h"
#include "tests/support/Fingers.h"

namespace Testing {
namespace {

namespace Ui = Content::Ui;
using namespace KanvoVesko::UI;

// A canvas whose units are pixels.
class UiUtilities : public testing::Test {
 protected:
  UiUtilities() { Screen::SetSize(1440, 1080); }
  void Wake() { stage->Wake(), Step(2); }

  Ref<Node> stage = Node::CreateDormant("Stage");
  Ref<UiCanvas> canvas = Ui::Canvas(stage, "Canvas");
};

TEST_F(UiUtilities, EachEdgeGetsItsOwnInsetAndChangesDoNotAddUp) {
  const auto list = Ui::Column(canvas, "List", 0, Insets::All(10));
  list.GetNode()->Add<SafeAreaScrollPadding>();
  const auto box = Ui::Box(canvas, "Box");
  box.GetNode()->Add<SafeAreaBoundsSetter>()->dimension = SafeArea::AffectedDimension::Horizontal;
  Screen::SetSafeInsets(144, 20, 0, 50);
  Wake();
  // Every side adds its own inset to the padding of 10, as in 144 + 10 = 154 for the first.
  EXPECT_EQ(list->Padding(), (Insets{154, 30, 10, 60}));
  // The left inset is 144 of 1440 pixels, hence 0.1. The vertical anchor stays 0 because the
  // setter is limited to the horizontal dimension.
  EXPECT_EQ(box->AnchorMin(), Vec2(0.1f, 0));

  Screen::SetSafeInsets(0, 0, 0, 0);
  Step();
  // With the insets gone the first padding returns, so it must be worked out from the original 10
  // and not from the last result.
  EXPECT_EQ(list->Padding(), Insets::All(10));
}

TEST_F(UiUtilities, ASwipeGoesByItsSignAndMustBeLongAndFastEnough) {
  const auto swipe = Ui::HitArea(canvas, "Pad").GetNode()->Add<SwipeGesture>();
  swipe->minSwipeSpeed = 100;
  std::string heard;
  swipe->onSwiped.Add(Unowned,
                      [&](SwipeGesture::Direction to) { heard += to == SwipeGesture::Direction::Left ? "L" : "R"; });
  swipe->onCancelledSwipe.Add(Unowned, [&] { heard += "-"; });
  Wake();

  Finger finger;
  // At a minimum speed of 100, 300 pixels in 0.3 seconds (1000 a second) and 150 in one second
  // count. The 15 pixels are cancelled, and so are 100 in two seconds, at 50 a second.
  const std::pair<float, float> moves[] = {{300, 0.3f}, {-300, 0.3f}, {150, 1}, {15, 0}, {100, 2}};
  for (const auto& [pixels, seconds] : moves) {
    finger.Down("0.5,0.5");
    finger.MoveBy({pixels, 0}, seconds);
    finger.Up();
  }
  // Down, drag and up come with no step between them. Such a swipe has no usable duration and is
  // cancelled in spite of its 500 pixels.
  const PointerEvent instant = PointerEvent::Create();
  swipe->OnPointerDown(instant);
  instant->position.x = 500;
  swipe->OnDrag(instant);
  swipe->OnPointerUp(instant);
  EXPECT_EQ(heard, "RLR---");
}

TEST_F(UiUtilities, ANestedListHandsSidewaysDragsToItsPager) {
  const auto pager = Ui::ScrollList(canvas, "Pager", Ui::Scroll::Horizontal);
  const auto list = Ui::ScrollList<ScrollRectNested>(pager->content, "List").Size(4000, 900);
  list->parentScrollRect = pager;
  // Without coasting the lists stand still once the finger is up, which the exact comparisons
  // below rely on.
  list->coasts = pager->coasts = false;
  Ui::Box(list->content, "Long").Height(4000);
  Wake();

  Finger finger;
  // Mostly vertical: 72 pixels across against 432 along the height. The list takes it and the
  // pager must not move at all.
  finger.Drag("0.5,0.3", "0.55,0.7");
  const float scrolled = list->NormalizedPosition().y;
  EXPECT_LT(scrolled, 0.95f);
  EXPECT_EQ(pager->NormalizedPosition().x, 0);
  // Now 576 pixels across against 54 along the height, so the whole drag belongs to the pager.
  finger.Drag("0.7,0.5", "0.3,0.55");
  EXPECT_GT(pager->NormalizedPosition().x, 0.1f);
  EXPECT_EQ(list->NormalizedPosition().y, scrolled);
}

TEST_F(UiUtilities, ArabicLinesAreReversedAndAHeightIsCapped) {
  Translations::SetLanguage("Arabic");
  const auto label = Ui::Label(canvas, "Label", "one two three").Pin(Anchor::Middle, {}, {110, 400});
  label.GetNode()->Add<MultiLineArabicFixer>();
  const auto capped = Ui::Box(canvas, "Capped").Pin(Anchor::Middle, {}, {500, 0});
  const auto cap = capped.GetNode()->Add<UIMaxSize>();
  cap->canvasScaler = canvas;
  cap->contentRect = Ui::Box(canvas, "Content").Pin(Anchor::Middle, {}, {10, 3000});
  Wake();
  // The label is narrow enough to wrap after each word. The lines are put in reverse order, and
  // the space at which a line broke stays at its end.
  EXPECT_EQ(label->Text(), "three\ntwo \none ");
  // Content 3000 high is cut to 1000, while the width of 500 is left alone.
  EXPECT_EQ(capped->Size(), Vec2(500, 1000));
}

TEST_F(UiUtilities, ARebuilderLaysOutOnceAndAnOpenerOpensWithoutAsking) {
  const auto column = Ui::Column(canvas, "Column", 0).Pin(Anchor::Middle, {}, {100, 0}).Fit();
  Ui::Box(column, "Row").Height(70);
  const auto rebuilder = stage->Add<LayoutForceRebuilder>();
  rebuilder->layoutRoots = {column.GetRect()};
  const auto opener = stage->Add<URLOpenener>();
  opener->url = "https://example.org";
  Wake();
  EXPECT_EQ(column.GetRect()->Height(), 70);
  // The rebuilder switches itself off after its one pass.
  EXPECT_FALSE(rebuilder->IsEnabled());
  opener->OpenURL();
  EXPECT_THAT(TakeJournal(Journal::Kind::Event), ElementsAre("open_link https://example.org"));
}

}  // namespace
}  // namespace Testing
