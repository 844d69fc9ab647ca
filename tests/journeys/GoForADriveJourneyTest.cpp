#include "content/drive/GoForADriveScenes.h"
#include "engine/audio/Sounds.h"
#include "tests/journeys/CarouselJourney.h"

namespace Testing {
namespace {

namespace Pack = Content::GoForADrive;

// Each activity's own music, in the carousel's order: the window game's begins with its intro.
constexpr std::array<const char*, 4> Music{"mus_gfd_carpacking_loop", "mus_gfd_greynomads_loop",
                                           "mus_gfd_cargame_intro", "mus_gfd_giantpeanut_loop"};

void ExpectOnShow(DriveApp& app, int index) {
  constexpr float MusicFadeSeconds = 1.2f;
  app.Step(MusicFadeSeconds);
  EXPECT_EQ(DriveApp::Current(), index);
  EXPECT_EQ(app.LoadedActivities(), app.AroundOf(index)) << "at activity " << index;
  EXPECT_EQ(app.MusicPlaying(), Strings{Music.at(index)}) << "at activity " << index;
}

TEST(DriveCarousel, TheCoverOpensTheDriveAndTheArrowsGoRoundItBothWays) {
  DriveApp app;
  EXPECT_EQ(app.LoadedScenes().front(), Pack::MasterAddress);
  ExpectOnShow(app, Pack::Packing.index);
  for (const int next : {1, 2, 3, 0}) {
    app.SlideRight();
    ExpectOnShow(app, next);
  }
  for (const int next : {3, 2, 1, 0}) {
    app.SlideLeft();
    ExpectOnShow(app, next);
  }
  EXPECT_THAT(app.TakeJournal().missing, IsEmpty());
}

class DriveCarouselExit : public testing::TestWithParam<Pack::DriveActivity> {};

TEST_P(DriveCarouselExit, HomeOrBackEndsOnTheHomeScreenInSilence) {
  const int index = GetParam().index;
  DriveApp app{index};
  app.Step(3);
  app.Leave(index % 2 ? DriveApp::Exit::BackKey : DriveApp::Exit::HomeButton);
  EXPECT_EQ(app.LoadedScenes(), Strings{"SCN_MainMenu"});
  EXPECT_THAT(app.TakeJournal().missing, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EachActivity, DriveCarouselExit, testing::ValuesIn(Pack::Activities),
                         [](const auto& info) { return std::string(info.param.address).substr(16); });

}  // namespace
}  // namespace Testing
