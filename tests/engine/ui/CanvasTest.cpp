/*
 * Checks where interface rectangles land on the screen, what is drawn there and what a finger
 * finds there. The tests build small trees under the fixture's root, change one thing, let a Step
 * or a layout flush settle it, then compare screen rectangles, captured pixels or hit-tested nodes
 * with values worked out by hand. The numbers assume a screen of 1000 by 500 at the start, one
 * pixel to the unit, with y growing upwards. Drawing and touch are often checked at the same
 * points, since the two must agree. Later tests cover the layouts that place children in rows,
 * columns, grids and rings.
 */
#include "engine/assets/Translations.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/ui/controls/UiButton.h"
#include "tests/engine/ui/UiFixture.h"

namespace Testing {
namespace {

using Canvases = UiFixture;
using Layouts = UiFixture;

// Gives an empty reference when nothing is hit, which the tests read as false.
Ref<Node> HitAt(float x, float y) { return EventSystem::HitTest({x, y}).node; }

// The casts drop any fraction, so a point names the pixel that holds it.
Pixel PixelAt(const Bitmap& picture, Vec2 at) { return picture.At(static_cast<int>(at.x), static_cast<int>(at.y)); }

TEST_F(Canvases, RectanglesFollowTheScreenAndItsSafeArea) {
  const auto safe = Put<UiSafeArea>(root, {});
  const auto band = Put(safe->GetNode(), {}), corner = Put(safe->GetNode(), {});
  // The insets run left, bottom, right, top: 1000 - 10 - 30 leaves a width of 960, and 500 - 20 -
  // 40 a height of 440.
  band->Stretch({10, 20, 30, 40});
  corner->Pin(Anchor::TopRight, {-10, -10}, {100, 50});
  int resizes = 0;
  band->onResized.Add(Unowned, [&] { ++resizes; });
  EXPECT_TRUE(ShowsAt(band, {10, 20, 960, 440}));

  Screen::SetSize(2400, 1000);
  // With two pixels to the unit, the 100 pixels lost on the right move the safe edge to 2300. The
  // band is then 2300 - 20 - 60 = 2220 wide, and the corner starts at 2300 - 20 - 200 = 2080.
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
  // Only the width grows, so the scale stays at one and the position just set must survive the
  // resize unchanged.
  Screen::SetSize(1200, 500);
  Step();
  EXPECT_EQ(rect->AnchoredPosition(), Vec2(300, 200));
  EXPECT_TRUE(ShowsAt(rect, {300, 200, 50, 50}));

  const Ref<Node> panel = Put(root, {250, 50, 400, 400})->GetNode();
  // Keeping the world pose rewrites the anchored position against the new parent: 300 - 250 = 50
  // and 200 - 50 = 150. Keeping the local pose, further down, carries those same numbers over to
  // the root, so there it is the rectangle that moves on the screen.
  rect->GetNode()->SetParent(panel, Keep::WorldPose);
  EXPECT_EQ(rect->AnchoredPosition(), Vec2(50, 150));
  rect->GetNode()->SetParent(root, Keep::LocalPose);
  EXPECT_TRUE(ShowsAt(rect, {50, 150, 50, 50}));
}

TEST_F(Canvases, FingersFindTheFrontmostGraphicThatIsOpenToThem) {
  const auto back = Put<UiImage>(root, {0, 0, 500, 500});
  const auto mask = Put<UiMask>(root, {100, 100, 100, 100});
  // Reaches from 100 to 400 on the screen, but the mask cuts it off at 200. That is why a finger
  // at 250 goes through to the back image although it lies inside this rectangle.
  const auto front = Put<UiGraphic>(mask->GetNode(), {0, 0, 300, 300});
  EXPECT_EQ(HitAt(150, 150), front->GetNode());
  EXPECT_EQ(HitAt(250, 150), back->GetNode());
  EXPECT_FALSE(HitAt(600, 150));

  const auto group = mask->GetNode()->Add<UiGroup>();
  // The group opens everything below it to the finger, so the hit falls to the image behind
  // instead of to nothing.
  group->catchesTouches = false;
  EXPECT_EQ(HitAt(150, 150), back->GetNode());
  group->catchesTouches = true;
  // A graphic scaled to nothing covers no point, and the mask alone does not catch the finger
  // either.
  front->GetNode()->SetLocalScale(Zero);
  EXPECT_EQ(HitAt(150, 150), back->GetNode());
  front->GetNode()->SetLocalScale(One);

  // A nested canvas with a higher sort order lifts the back image over its later sibling. It still
  // depends on the canvas above it: once that is disabled, nothing is hit at all.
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
  // The camera moves after the image was placed, and no step follows, so the hit test has to work
  // from the camera's present pose.
  camera->GetNode()->SetPositionAndRotation({5, 9, -7}, Euler(35, 20, 0));

  const PointerHit hit = EventSystem::HitTest({810, 310});
  EXPECT_EQ(hit.node, image->GetNode());
  EXPECT_EQ(hit.camera, camera);
  // The image's position is its lower left corner, so it projects to (800, 300), at a depth equal
  // to the plane distance.
  EXPECT_TRUE(Near(camera->WorldToScreen(image->Position()), {800, 300, canvas->planeDistance}, 0.1f));
  EXPECT_FALSE(image->GetRect()->ContainsScreenPoint({790, 310}));
}

// A sticker is mirrored by its scale: it must neither vanish for a material that culls, nor lose its fingers.
TEST_F(Canvases, AMirroredPictureIsDrawnAndTouchedWhereItNowLies) {
  const auto back = Put<UiImage>(root, {0, 0, 1000, 500});
  back->color = Color::Blue;
  const MaterialPtr culling = Material::UnlitOnTop()->Copy();
  // A negative scale on one axis reverses the winding of the triangles, so culling back faces
  // would drop the mirrored image if nothing made up for it.
  culling->state.cull = CullMode::Back;
  for (const float y : {100, 300}) {
    const auto image = Put<UiImage>(root, {300, y, 100, 50});
    image->color = Color::Red;
    image->material = culling;
    // The image turns about its left edge at 300: the mirrored one covers 200 to 300, the plain
    // one 300 to 400. The points at 250 and 350 therefore swap colours between the two rows.
    image->GetNode()->SetLocalScale({y == 100 ? -1.f : 1.f, 1, 1});
  }
  Step();
  const Bitmap picture = Graphics::Capture().value();
  for (const auto& [at, color] : {std::pair{Vec2(250, 120), Color::Red},
                                  {Vec2(350, 120), Color::Blue},
                                  {Vec2(350, 320), Color::Red},
                                  {Vec2(250, 320), Color::Blue}}) {
    EXPECT_EQ(PixelAt(picture, at), Pixel::From(color)) << at.x << ", " << at.y;
    // One comparison serves both outcomes: where blue shows the finger must find the back image,
    // and where red shows it must not.
    EXPECT_EQ(HitAt(at.x, at.y) == back->GetNode(), color == Color::Blue) << at.x << ", " << at.y;
  }
}

TEST_F(Canvases, TheLastSiblingIsInFrontForEyesAndFingers) {
  const auto first = Put<UiImage>(root, {0, 0, 200, 200}), second = Put<UiImage>(root, {100, 100, 200, 200});
  first->color = Color::Red;
  second->color = Color::Green;
  // The index is given to the first image: at 1 it becomes the last sibling and comes to the
  // front, at 0 it goes behind again. The point (150, 150) lies in the overlap of the two.
  for (const auto& [front, order] : {std::pair{second, 0}, {first, 1}, {second, 0}}) {
    first->GetNode()->SetSiblingIndex(order);
    Step();
    EXPECT_EQ(Graphics::Capture().value().At(150, 150), Pixel::From(front->color)) << order;
    EXPECT_EQ(HitAt(150, 150), front->GetNode()) << order;
  }
}

TEST_F(Canvases, TheScalerSizesTheCanvasByItsReferenceSize) {
  struct Case {
    CanvasScaling scaling;
    Vec2 screen, size;
  };
  const auto corner = Put(root, {});
  corner->Pin(Anchor::TopRight, {-10, -10}, {100, 50});
  for (const auto& [scaling, screen, size] : {
           // The sizes follow from a reference of 1000 by 500. Fitting inside takes the smaller
           // ratio: 2000 by 2000 gives 2 across and 4 up, so the scale is 2 and the canvas 1000 by
           // 1000. Matching the height or the width uses that ratio alone, and Pixels keeps the
           // scale at one.
           Case{CanvasScaling::FitInside, {2000, 500}, {2000, 500}},
           Case{CanvasScaling::FitInside, {2000, 2000}, {1000, 1000}},
           Case{CanvasScaling::MatchHeight, {1000, 1000}, {500, 500}},
           Case{CanvasScaling::MatchWidth, {2000, 500}, {1000, 250}},
           Case{CanvasScaling::Pixels, {2000, 2000}, {2000, 2000}},
       }) {
    canvas->scaling = scaling;
    Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
    Step();
    EXPECT_EQ(canvas->Size(), size) << screen.x << " by " << screen.y;
    const float unit = screen.y / size.y;
    EXPECT_EQ(canvas->PixelsPerUnit(), unit);
    // The left edge lies 10 + 100 = 110 units in from the right, and the lower edge 10 + 50 = 60
    // units down from the top.
    EXPECT_TRUE(ShowsAt(corner, {screen.x - 110 * unit, screen.y - 60 * unit, 100 * unit, 50 * unit}));
  }
}

TEST_F(Canvases, GroupsMultiplyTheirFadesAndALockedOneStillStopsFingers) {
  Strings clicks;
  const auto button = [&](Ref<Node> parent, const Rect& area, Color color, std::string name) {
    const auto face = Put<UiImage>(parent, area);
    face->color = color;
    // The name is copied because the handler outlives this call, while the list of clicks must be
    // the one shared by the test.
    face->GetNode()->Add<UiButton>()->onClick.Add(Unowned, [&, name] { clicks.push_back(name); });
  };
  button(root, {0, 0, 1000, 500}, Color::Black, "back");
  // The yardstick for the fade: white at a quarter over black must look just like white under two
  // groups of a half, as 0.5 * 0.5 = 0.25.
  Put<UiImage>(root, {600, 0, 100, 100})->color = Color::White.WithAlpha(0.25f);
  const auto outer = Put<UiGroup>(root, {0, 0, 500, 500}), inner = Put<UiGroup>(outer->GetNode(), {0, 0, 500, 500});
  outer->alpha = inner->alpha = 0.5f;
  button(inner->GetNode(), {0, 0, 200, 200}, Color::White, "front");
  Step();
  const Bitmap picture = Graphics::Capture().value();
  EXPECT_EQ(picture.At(100, 100), picture.At(650, 50));
  EXPECT_NE(picture.At(100, 100), picture.At(300, 300));

  // The locked tap comes first and must leave no entry, neither for the front button nor for the
  // one behind it. The unlocked tap then adds "front".
  for (const bool locked : {true, false}) {
    outer->interactable = !locked;
    Finger().Tap(Vec2(100, 100));
  }
  // Unlike a lock, this lets the finger through, so the last tap reaches the back button.
  inner->catchesTouches = false;
  Finger().Tap(Vec2(100, 100));
  EXPECT_THAT(clicks, ElementsAre("front", "back"));
}

// Scaled by (2, -3) and pivoted a quarter of the way along: the local rectangle is (-50, -50) to (150, 50).
TEST_F(Canvases, ScreenPointsBecomeLocalPointsOnlyThroughACanvas) {
  const auto rect = Put(root, {400, 200, 200, 100});
  rect->SetPivot({0.25f, 0.5f});
  rect->GetNode()->SetLocalScale({2, -3, 1});
  // The pivot stands at (400, 200), so the offset (20, -15) divided by the scale (2, -3) gives
  // (10, 5).
  EXPECT_TRUE(Near(ToVec3(rect->ScreenToLocal({420, 185}).value()), {10, 5, 0}));
  // 320 is -40 in local units, inside the left edge at -50, while 290 is -55 and outside. At a
  // height of 40 the local y is about 53, beyond the edge at 50.
  EXPECT_TRUE(rect->ContainsScreenPoint({320, 200}));
  EXPECT_FALSE(rect->ContainsScreenPoint({290, 200}));
  EXPECT_FALSE(rect->ContainsScreenPoint({400, 40}));
  const auto corners = rect->WorldCorners();
  // The order is that of the local rectangle: lower left, upper left, upper right, lower right.
  // The negative height scale puts the local lower edge at the top of the screen.
  const Vec3 expected[] = {{300, 350, 0}, {300, 50, 0}, {700, 50, 0}, {700, 350, 0}};
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Near(corners.at(i), expected[i])) << i;

  // The point would lie within the rectangle, but without a canvas there is no screen to measure
  // on: the conversion gives no value and the containment test is false.
  const auto loose = Put(Node::Create("Loose"), {0, 0, 100, 100});
  EXPECT_FALSE(loose->ScreenToLocal({10, 10}));
  EXPECT_FALSE(loose->ContainsScreenPoint({10, 10}));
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
  // Inside the padding 480 units are free. Taking off 100, 50 and one gap of 20 leaves 310, all of
  // which goes to the one item that grows: 50 + 310 = 360.
  EXPECT_TRUE(ShowsAt(growing, {130, 10, 360, 80}));
  EXPECT_TRUE(ShowsAt(ignored, {1, 2, 3, 4}));

  // A hidden child gives up its gap as well as its width, so the growing item gets the full 480.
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
  // Settles the columns around the empty text first, so the next step has to carry a real change
  // of height up through both of them.
  Step();
  text->SetText("Enough words that they cannot all stand on one line, nor even two");
  Step();
  // A line is 20 * 1.5 = 30 high, so the 90 means three lines. The text stands above the last
  // child, which takes the lowest 25.
  EXPECT_TRUE(ShowsAt(text, {0, 25, 300, 90}));
  EXPECT_TRUE(ShowsAt(last, {0, 0, 300, 25}));

  // Colour and position do not affect the size of anything laid out, so neither may cause a new
  // arrangement; a count that rose here would mean work in each idle step.
  const int arranged = UiLayouts::ArrangeCount();
  text->color = Color::Red;
  outer->Get<UiRect>()->SetAnchoredX(50);
  Step(5);
  EXPECT_EQ(UiLayouts::ArrangeCount(), arranged);

  outer->Get<UiRect>()->SetWidth(900);
  Destroy(last->GetNode());
  Step(2);
  // At 900 wide the text fits on one line of 30, and the room of the destroyed child is gone too.
  EXPECT_TRUE(ShowsAt(outer, {50, 0, 900, 30}));
}

TEST_F(Layouts, GridsWrapAndRingsSpreadEvenly) {
  const auto grid = Put<UiGrid>(root, {0, 0, 320, 400});
  grid->SetSpacing({10, 20});
  const auto ring = Put<UiRing>(root, {600, 100, 200, 200});
  ring->SetRadius(60);
  ring->SetStartAngle(90);
  // After the loop these hold the fourth cell and the fourth bead, the ones that show the wrapping
  // and the spread.
  Ref<UiRect> cell, bead;
  for (int i = 0; i < 4; ++i) {
    cell = Put(grid->GetNode(), {});
    bead = Put(ring->GetNode(), {0, 0, 20, 20});
  }
  UiLayouts::Flush();
  // Three cells of 100 with two gaps of 10 fill the 320 exactly, so the fourth starts a second
  // row, at 400 - 100 - 20 - 100 = 180.
  EXPECT_TRUE(ShowsAt(cell, {0, 180, 100, 100}));
  EXPECT_EQ(grid->PreferredHeight(320), 220);
  // Four beads stand 90 degrees apart, counterclockwise from the top, so the last is at the right:
  // its centre is 700 + 60 = 760, less half its width of 20.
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

  // Going there, back and there again shows that mirroring is undone in full and does not add up.
  for (const char* language : {"Arabic", "English", "Arabic"}) {
    Translations::SetLanguage(language);
    UiLayouts::Flush();
    const bool mirrored = language == std::string("Arabic");
    const auto across = [&](float x, float width) { return mirrored ? 1000 - x - width : x; };
    EXPECT_TRUE(ShowsAt(corner, {across(10, 100), 10, 100, 50})) << language;
    EXPECT_TRUE(ShowsAt(first, {across(0, 100), 150, 100, 50})) << language;
    EXPECT_TRUE(ShowsAt(second, {across(100, 100), 150, 100, 50})) << language;
    // The pad itself moves to the other side, from 600 to 100, but keeps its inner order, so the
    // key stays at the pad's left edge.
    EXPECT_TRUE(ShowsAt(key, {across(600, 300), 300, 100, 100})) << language;
    // 63 of 200 units from the slider's start is 3.15 of 10, rounded to 3. Mirrored, the finger is
    // at 837 and the start at 900; counted from the left it would read 7.
    Finger().Tap(Vec2(across(163, 0), 240));
    EXPECT_EQ(slider->Value(), 3) << language;
    // Back to zero, so that the next language has to earn its 3 afresh.
    slider->SetValue(0);
  }
}

}  // namespace
}  // namespace Testing
