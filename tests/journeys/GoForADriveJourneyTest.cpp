#include "Playpacks/GoForADrive/WindowGames/WindowGamesSceneController.h"
#include "content/drive/GoForADriveScenes.h"
#include "devtools/screenshots/ScreenshotUtility.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/canvas/UiCanvas.h"
#include "tests/journeys/CarouselJourney.h"

namespace Testing {
namespace {

// Each activity's own music, in the carousel's order: the window game's begins with its intro.
const Strings Music{"mus_gfd_carpacking_loop", "mus_gfd_greynomads_loop", "mus_gfd_cargame_intro",
                    "mus_gfd_giantpeanut_loop"};

TEST(DriveCarousel, TheCoverOpensTheDriveAndTheArrowsGoRoundItBothWays) {
  DriveApp app;
  app.ExpectGoesRoundBothWays(Music);
}

// A ground lying on another is shaded again wherever the two are seen.
TEST(DriveCarousel, EachActivityStandsOnTheDrivesOneGround) {
  DriveApp app;
  for (std::size_t slide = 0; slide < Content::GoForADrive::Activities.size(); ++slide) {
    SCOPED_TRACE(DriveApp::Current());
    const auto grounds = std::ranges::count_if(Scenes::FindAll<MeshRenderer>(), [](const Ref<MeshRenderer>& renderer) {
      return renderer->IsActiveAndEnabled() && renderer->GetNode()->Name() == "Ground";
    });
    EXPECT_EQ(grounds, 1);
    app.SlideRight();
  }
}

// To hide the game for a picture, the developer's tool switches every camera off, the carousel's too. An activity
// that loads and slides in meanwhile still finds that camera, for its confetti, its screen and its road, and plays on
// with it once the game is shown again.
TEST(DriveCarousel, ActivitiesLoadedWhileTheGameIsHiddenFindItsCamera) {
  DriveApp app;
  const Ref<Camera> camera = Camera::Main();
  const Ref<Node> node = Node::Create("Tool");
  node->MakePersistent();
  const auto tool = node->Add<ScreenshotUtility::ScreenshotUtility>();
  tool->ToggleGameVisibility();
  ASSERT_FALSE(Camera::Main());
  app.SlideRight();
  app.SlideRight();
  ASSERT_EQ(DriveApp::Current(), Content::GoForADrive::WindowGames.index);
  const auto game = KanvoVesko::GoForADrive::WindowGamesSceneController::Instance();
  EXPECT_EQ(game->windowCanvas->GetCamera(), camera);
  app.Step(1);

  tool->ToggleGameVisibility();
  app.Step(4);
  for (std::size_t slide = 0; slide < Content::GoForADrive::Activities.size(); ++slide) app.SlideRight();
}

class DriveCarouselExit : public testing::TestWithParam<Content::CarouselEntry> {};

TEST_P(DriveCarouselExit, HomeOrBackEndsOnTheHomeScreenInSilence) {
  const int index = GetParam().index;
  DriveApp app{index};
  app.ExpectLeavesInSilence(index % 2 ? DriveApp::Exit::BackKey : DriveApp::Exit::HomeButton);
}

INSTANTIATE_TEST_SUITE_P(EachActivity, DriveCarouselExit, testing::ValuesIn(Content::GoForADrive::Activities),
                         [](const auto& info) { return std::string(info.param.address).substr(16); });

}  // namespace
}  // namespace Testing
