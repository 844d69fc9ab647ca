/*
 * Tries out the screenshot tool on a small screen: taking pictures, stepping and slowing time, and
 * hiding parts of the game. Captures and frozen steps run over several frames, so the tests step
 * the engine before they look at the outcome. What was hidden for a picture or on request must
 * come back as it was, which is checked on the canvases and the camera.
 */
#include "devtools/screenshots/ScreenshotUtility.h"

#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Ui.h"
#include "tests/support/Testing.h"

namespace Testing {
namespace {

class ScreenshotTool : public testing::Test {
 protected:
  ScreenshotTool() {
    Screen::SetSize(64, 48);
    // Members are initialised before this body runs, so the tool and its canvas already exist.
    tool->SetDebugCanvas(debugCanvas);
  }

  Ref<ScreenshotUtility::ScreenshotUtility> tool = Node::Create("Tool")->Add<ScreenshotUtility::ScreenshotUtility>();
  Ref<UiCanvas> debugCanvas = Node::Create("Debug")->Add<UiCanvas>();
};

TEST_F(ScreenshotTool, WritesNumberedPicturesWithoutTheDebugWindow) {
  // Fills the screen from the debug canvas; if the window got into the picture, its middle would
  // not be green.
  const auto cover = debugCanvas->GetNode()->AddChild("Cover")->Add<UiImage>();
  cover->GetRect()->Stretch();
  Graphics::SetQuality(GraphicsQuality::Low);
  tool->ToggleGameVisibility();
  tool->SetUiBackgroundColor(Color::Green);
  tool->SetScreenshotSizeMultiplier(2);
  tool->CaptureScreenshot();
  tool->CaptureScreenshot();
  EXPECT_THAT(TakeWarnings(), ElementsAre("A coroutine is already in progress"));
  Step();
  EXPECT_EQ(Graphics::AntialiasingSamples(), 2);
  // The canvas comes back when the capture is over, and serves as the signal for that.
  ASSERT_TRUE(StepUntil([&] { return debugCanvas->IsEnabled(); }));
  EXPECT_EQ(Graphics::AntialiasingSamples(), 0);

  const auto file = Files::Read(DataFolder::Path() / "Wenmoor/Screenshots/Screenshot_0000.png");
  const Bitmap picture = Bitmap::Decode(file.value()).value();
  EXPECT_EQ(picture.width, 128);
  // The screen's 64 by 48 doubled is 128 by 96, so this is the middle.
  EXPECT_EQ(picture.At(64, 48), Pixel::From(Color::Green));
  EXPECT_EQ(Preferences::GetInt("Wenmoor.Screenshots.LastImageId"), 1);
}

TEST_F(ScreenshotTool, ReportsAPictureThatCannotBeSaved) {
  // A plain file under the folder's name keeps a picture from being written inside it.
  ASSERT_TRUE(Files::Write(DataFolder::Path() / "Wenmoor/Screenshots", "in the folder's place"));
  tool->CaptureScreenshot();
  StepSeconds(5.2f);
  EXPECT_THAT(TakeErrors(), ElementsAre("Failed to save file!"));
  EXPECT_TRUE(debugCanvas->IsEnabled());
}

TEST_F(ScreenshotTool, StepsFramesAndLetsAnotherSpeedInterrupt) {
  tool->FreezeStep();
  tool->FreezeStep();
  Step(30);
  // Thirty frames pass, but the clock advances by only ten of them before it stands still.
  EXPECT_NEAR(Time::Now(), 10 * Time::StepSeconds, 1e-4f);

  tool->FreezeStep();
  tool->EnableDefaultPlayback();
  Step(30);
  EXPECT_EQ(Time::Scale(), 1);

  tool->FreezeStep();
  tool->EnableSlowPlayback();
  tool->SetSlowModeSpeed(0.25f);
  EXPECT_EQ(Time::Scale(), 0.25f);
  tool->EnableDefaultPlayback();
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ScreenshotTool, PutsBackWhatItHid) {
  const auto shown = Node::Create("Hud")->Add<UiCanvas>(), off = Node::Create("Off")->Add<UiCanvas>();
  const auto camera = Node::Create("Camera")->Add<Camera>();
  const auto states = [&] {
    return std::vector{shown->IsEnabled(), off->IsEnabled(), camera->IsEnabled(), debugCanvas->IsEnabled()};
  };
  // Already off before the hiding, so it must still be off after the restoring.
  off->SetEnabled(false);
  tool->ToggleAppUiVisibility();
  tool->ToggleGameVisibility();
  EXPECT_THAT(states(), ElementsAre(false, false, false, true));
  tool->ToggleAppUiVisibility();
  tool->ToggleGameVisibility();
  tool->ToggleDebugMenuVisibility();
  for (int id = 0; id < 3; ++id) Input::Inject::FingerDown(id, {9, 9});
  Step(2);
  EXPECT_THAT(states(), ElementsAre(true, false, true, false));
  EXPECT_EQ(Camera::All().size(), 1u);
  // Three fingers were not enough; with those still down, the fourth brings the window back.
  Input::Inject::FingerDown(3, {9, 9});
  Step(2);
  EXPECT_TRUE(debugCanvas->IsEnabled());
}

}  // namespace
}  // namespace Testing
