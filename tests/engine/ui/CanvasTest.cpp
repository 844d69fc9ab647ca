#include "engine/assets/Translations.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Camera.h"
#include "tests/engine/ui/UiFixture.h"

namespace Testing {
namespace {

using Canvases = UiFixture;
using Layouts = UiFixture;

Ref<Node> HitAt(float x, float y) { return EventSystem::HitTest({x, y}).node; }

TEST_F(Canvases, RectanglesFollowTheScreenAndItsSafeArea) {
  const auto safe = Put<UiSafeArea>(root, {});
  const auto band = Put(safe->GetNode(), {}), corner = Put(safe->GetNode(), {});
  band->Stretch({10, 20, 30, 40});
  corner->Pin(Anchor::TopRight, {-10, -10}, {100, 50});
  int resizes = 0;
  band->onResized.Add(Unowned, [&] { ++resizes; });
  EXPECT_TRUE(ShowsAt(band, {10, 20, 960, 440}));

  Screen::SetSize(2400, 1000);
  Screen::SetSafeInsets(0, 0, 100, 0);
  Step();
  EXPECT_EQ(canvas->Size(), Vec2(1200, 500));
  EXPECT_TRUE(ShowsAt(band, {20, 40, 2220, 880}));
  EXPECT_TRUE(ShowsAt(corner, {2080, 880, 200, 100}));
  EXPECT_GT(resizes, 0);
}

TEST_F(Canvases, MovingTheNodeAndTheAnchoredPositionAreOneThing) {
  const auto rect = Put(root, {100, 100, 50, 50});
  rect->GetNode()->SetPosition({300, 200, 0});
  Screen::SetSize(1200, 500);
  Step();
  EXPECT_EQ(rect->AnchoredPosition(), Vec2(300, 200));
  EXPECT_TRUE(ShowsAt(rect, {300, 200, 50, 50}));

  const Ref<Node> panel = Put(root, {250, 50, 400, 400})->GetNode();
  rect->GetNode()->SetParent(panel, Keep::WorldPose);
  EXPECT_EQ(rect->AnchoredPosition(), Vec2(50, 150));
  rect->GetNode()->SetParent(root, Keep::LocalPose);
  EXPECT_TRUE(ShowsAt(rect, {50, 150, 50, 50}));
}

TEST_F(Canvases, FingersFindTheFrontmostGraphicThatIsOpenToThem) {
  const auto back = Put<UiImage>(root, {0, 0, 500, 500});
  const auto mask = Put<UiMask>(root, {100, 100, 100, 100});
  const auto front = Put<UiGraphic>(mask->GetNode(), {0, 0, 300, 300});
  EXPECT_EQ(HitAt(150, 150), front->GetNode());
  EXPECT_EQ(HitAt(250, 150), back->GetNode());
  EXPECT_FALSE(HitAt(600, 150));

  const auto group = mask->GetNode()->Add<UiGroup>();
  group->catchesTouches = false;
  EXPECT_EQ(HitAt(150, 150), back->GetNode());
  group->catchesTouches = true;
  front->GetNode()->SetLocalScale(Zero);
  EXPECT_EQ(HitAt(150, 150), back->GetNode());
  front->GetNode()->SetLocalScale(One);

  back->GetNode()->Add<UiCanvas>()->sortOrder = 1;
  EXPECT_EQ(HitAt(150, 150), back->GetNode());
  canvas->SetEnabled(false);
  EXPECT_FALSE(HitAt(150, 150));
}

TEST_F(Canvases, ACameraCanvasKeepsItsPlaceOnTheScreenAsTheCameraMoves) {
  const auto camera = Node::Create("Camera")->Add<Camera>();
  canvas->space = CanvasSpace::Camera;
  canvas->SetCamera(camera);
  const auto image = Put<UiImage>(root, {800, 300, 100, 100});
  camera->GetNode()->SetPositionAndRotation({5, 9, -7}, Euler(35, 20, 0));

  const PointerHit hit = EventSystem::HitTest({810, 310});
  EXPECT_EQ(hit.node, image->GetNode());
  EXPECT_EQ(hit.camera, camera);
  EXPECT_TRUE(Near(camera->WorldToScreen(image->Position()), {800, 300, canvas->planeDistance}, 0.1f));
  EXPECT_FALSE(image->GetRect()->ContainsScreenPoint({790, 310}));
}

TEST_F(Layouts, ARowSharesOutSpareRoomAndSkipsWhatIsHiddenOrIgnored) {
  const auto row = Put<UiRow>(root, {0, 0, 500, 100});
  row->SetPadding(Insets::All(10));
  row->SetSpacing(20);
  row->SetAlignment(Anchor::MiddleLeft);
  const auto first = Put(row->GetNode(), {0, 0, 100, 40});
  const auto ignored = Put<UiLayoutItem>(row->GetNode(), {1, 2, 3, 4});
  const auto growing = Put<UiLayoutItem>(row->GetNode(), {0, 0, 50, 80});
  ignored->ignored = true;
  growing->grow = 1;
  Step();
  EXPECT_TRUE(ShowsAt(first, {10, 30, 100, 40}));
  EXPECT_TRUE(ShowsAt(growing, {130, 10, 360, 80}));
  EXPECT_TRUE(ShowsAt(ignored, {1, 2, 3, 4}));

  first->GetNode()->SetActive(false);
  Step();
  EXPECT_TRUE(ShowsAt(growing, {10, 10, 480, 80}));
}

TEST_F(Layouts, NestedColumnsGrowWithWrappedTextInOneStepAndThenRest) {
  const auto outer = Put<UiColumn>(root, {0, 0, 300, 0});
  outer->GetNode()->Add<UiFitter>();
  const auto inner = Put<UiColumn>(outer->GetNode(), {});
  const auto text = Put<UiText>(inner->GetNode(), {});
  const auto last = Put(outer->GetNode(), {0, 0, 10, 25});
  text->SetFontSize(20);
  text->SetLineHeight(1.5f);
  Step();
  text->SetText("Enough words that they cannot all stand on one line, nor even two");
  Step();
  EXPECT_TRUE(ShowsAt(text, {0, 25, 300, 90}));
  EXPECT_TRUE(ShowsAt(last, {0, 0, 300, 25}));

  const int arranged = UiLayouts::ArrangeCount();
  text->color = Color::Red;
  outer->Get<UiRect>()->SetAnchoredX(50);
  Step(5);
  EXPECT_EQ(UiLayouts::ArrangeCount(), arranged);

  outer->Get<UiRect>()->SetWidth(900);
  Destroy(last->GetNode());
  Step(2);
  EXPECT_TRUE(ShowsAt(outer, {50, 0, 900, 30}));
}

TEST_F(Layouts, GridsWrapAndRingsSpreadEvenly) {
  const auto grid = Put<UiGrid>(root, {0, 0, 320, 400});
  grid->SetSpacing({10, 20});
  const auto ring = Put<UiRing>(root, {600, 100, 200, 200});
  ring->SetRadius(60);
  ring->SetStartAngle(90);
  Ref<UiRect> cell, bead;
  for (int i = 0; i < 4; ++i) {
    cell = Put(grid->GetNode(), {});
    bead = Put(ring->GetNode(), {0, 0, 20, 20});
  }
  UiLayouts::Flush();
  EXPECT_TRUE(ShowsAt(cell, {0, 180, 100, 100}));
  EXPECT_EQ(grid->PreferredHeight(320), 220);
  EXPECT_TRUE(ShowsAt(bead, {750, 190, 20, 20}));
}

// Turns round as the language does, all but what keeps left to right, and a finger on a slider counts from its start.
TEST_F(Layouts, AReadingRectangleIsMirroredInALanguageThatReadsFromTheRight) {
  Translations::Add("English", "en", {});
  Translations::Add("Arabic", "ar", {}, true);
  Translations::SetLanguage("English");
  root->Get<UiRect>()->SetDirection(UiDirection::Reading);
  const auto corner = Put(root, {10, 10, 100, 50});
  const auto row = Put<UiRow>(root, {0, 100, 1000, 100});
  const auto first = Put(row->GetNode(), {0, 0, 100, 50}), second = Put(row->GetNode(), {0, 0, 100, 50});
  const auto pad = Put(root, {600, 300, 300, 100});
  pad->SetDirection(UiDirection::LeftToRight);
  const auto key = Put(pad->GetNode(), {0, 0, 100, 100});
  const auto slider = Put<UiImage>(root, {100, 220, 200, 50})->GetNode()->Add<UiSlider>();
  slider->SetRange(0, 10);
  slider->SetWholeNumbers(true);

  for (const char* language : {"Arabic", "English", "Arabic"}) {
    Translations::SetLanguage(language);
    UiLayouts::Flush();
    const bool mirrored = language == std::string("Arabic");
    const auto across = [&](float x, float width) { return mirrored ? 1000 - x - width : x; };
    EXPECT_TRUE(ShowsAt(corner, {across(10, 100), 10, 100, 50})) << language;
    EXPECT_TRUE(ShowsAt(first, {across(0, 100), 150, 100, 50})) << language;
    EXPECT_TRUE(ShowsAt(second, {across(100, 100), 150, 100, 50})) << language;
    EXPECT_TRUE(ShowsAt(key, {across(600, 300), 300, 100, 100})) << language;
    Finger().Tap(Vec2(across(163, 0), 240));
    EXPECT_EQ(slider->Value(), 3) << language;
    slider->SetValue(0);
  }
}

}  // namespace
}  // namespace Testing
