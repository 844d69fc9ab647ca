/*
 * Drives the controls, a scroll list and the drawing of the interface kit from outside, then
 * checks what a player would notice. The gallery tests work the real scene through a Driver with
 * taps, drags, flicks and typing, at three screen widths. The picture test builds a canvas by
 * hand, captures it and reads single pixels, once for each canvas space.
 */
#include "content/ui/UiKit.h"

#include "content/ui/Gallery.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "tests/support/Testing.h"
#include "tools/drive/Driver.h"

namespace Testing {
namespace {

namespace Ui = Content::Ui;

template <class T>
Ref<T> Named(const char* name) {
  return Scenes::FindNode(name)->Get<T>();
}

class UiGallery : public testing::TestWithParam<int> {
 protected:
  UiGallery() {
    // The member app is built before this body runs, but the size is still set before its first
    // step.
    Screen::SetSize(GetParam(), 540);
    app.StepOnce();
  }

  Drive::Driver app{Ui::GalleryScene};
};

TEST_P(UiGallery, FingersWorkEveryControl) {
  app.Tap("Music");
  app.Tap("Bedtime");
  app.Tap("Night");
  EXPECT_FALSE(Named<UiToggle>("Music")->IsOn());
  EXPECT_TRUE(Named<UiToggle>("Bedtime")->IsOn());
  EXPECT_FALSE(Named<UiToggle>("Day")->IsOn());

  app.Drag("Volume", "Shelf");
  EXPECT_EQ(Named<UiSlider>("Volume")->Value(), 0);

  app.Tap("Name");
  app.Type("A name that is much too long to be seen all at once in so small a field");
  const auto name = Named<UiTextInput>("Name");
  EXPECT_THAT(name->Text(), testing::EndsWith("a field"));
  // The text is far wider than the field, so it must have scrolled for the caret to lie inside.
  EXPECT_TRUE(name->Get<UiRect>()->ContainsScreenPoint(name->caret->GetRect()->LocalToScreen({})));

  Strings clicked;
  for (const char* button : {"Block8", "Save", "home"}) {
    // The name is captured by copy, because the loop variable is gone by the time of the taps.
    Named<UiButton>(button)->onClick.Add(Unowned, [&, button] { clicked.push_back(button); });
  }
  app.Flick("Block2", "Block0");
  app.Drag("Night", "Music");
  app.Step(2);
  app.Tap("Block8");
  app.Tap("Save");
  // Empties the journal of the earlier taps, so that the sounds checked below come from the tap on
  // home alone.
  app.TakeJournal();
  app.Tap("home");
  EXPECT_THAT(clicked, ElementsAre("Block8", "Save", "home"));
  EXPECT_THAT(app.TakeJournal().sounds, ElementsAre(Ui::TapSound));

  const Ref<Node> face = Scenes::FindNode("home/Face");
  EXPECT_LT(face->LocalScale().y, 0.95f);
  const int arranged = UiLayouts::ArrangeCount();
  app.Step(2);
  // The face springs back from its pressed size within two steps, and without a new layout pass.
  EXPECT_EQ(face->LocalScale(), One);
  EXPECT_EQ(UiLayouts::ArrangeCount(), arranged);
}

INSTANTIATE_TEST_SUITE_P(Widths, UiGallery, testing::Values(720, 960, 1260));

TEST(UiKit, ATemplateRootCanBeAWidget) {
  const auto list = Ui::ScrollList(Ui::Canvas(Node::Create("Stage"), "Canvas"), "List", Ui::Scroll::Vertical, 0, {});
  const Template<Node> row("Row", [](Ref<Node> root) { Ui::SettingRow(Ui::On(root), {}, "Words").MinHeight(120); });
  row.Instantiate(list->content->GetNode());
  const auto second = row.Instantiate(list->content->GetNode())->Get<UiRect>();
  Step();
  EXPECT_EQ(second->Size(), Vec2(list->content->Width(), 120));
  // The first row takes 0 to -120 and the second -120 to -240, whose middle is -180.
  EXPECT_EQ(second->AnchoredPosition().y, -180);
}

class UiPicture : public testing::TestWithParam<CanvasSpace> {};

TEST_P(UiPicture, ShowsTextAndClipsListsAndFadesGroups) {
  Screen::SetSize(360, 270);
  const Ref<Node> stage = Node::Create("Stage");
  const auto canvas =
      Ui::CameraCanvas(stage, "Canvas", stage->AddChild("Eye", {30, 9, -7}, Euler(35, 20, 0))->Add<Camera>());
  canvas->space = GetParam();
  Ui::Backdrop(canvas, Color::White);
  const auto list = Ui::ScrollList(canvas, "List", Ui::Scroll::Vertical, 0, {}).Pin(Anchor::TopLeft, {}, {400, 400});
  Ui::Shape(list->content, "Tall", Color::Red).Height(900);
  Ui::Shape(canvas, "Disc", Color::Black, Infinity)
      .Pin(Anchor::BottomRight, {}, {400, 400})
      .GetNode()
      ->Add<UiGroup>()
      ->alpha = 0.5f;
  Ui::Label(canvas, "Letter", "I", Ui::Title.Sized(400).Centred().In(Color::Blue)).Pin(Anchor::Middle, {}, {400, 600});
  Step();

  const Bitmap picture = Graphics::Capture().value();
  // Rows count up from the bottom. The list's 400 units come to about 100 of the 270 pixels, so
  // its lower edge is near row 170: red shows at 175, and at 165 the tall shape is cut off.
  EXPECT_EQ(picture.At(50, 175), Pixel::From(Color::Red));
  EXPECT_EQ(picture.At(50, 165), Pixel::From(Color::White));
  EXPECT_EQ(picture.At(180, 135), Pixel::From(Color::Blue));
  // Black at half alpha over white gives about 128.
  EXPECT_NEAR(picture.At(310, 50).g, 128, 3);
  EXPECT_EQ(picture.At(355, 5), Pixel::From(Color::White));
}

INSTANTIATE_TEST_SUITE_P(Spaces, UiPicture, testing::Values(CanvasSpace::Overlay, CanvasSpace::Camera));

}  // namespace
}  // namespace Testing
