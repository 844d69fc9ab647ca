#include "content/house/AroundTheHouseScenes.h"
#include "tests/journeys/CarouselJourney.h"

namespace Testing {
namespace {

namespace Pack = Content::AroundTheHouse;

// Each activity's own music, in the carousel's order.
constexpr std::array<const char*, 4> Music{"mus_ath_bedroom_loop", "mus_ath_dizzywindows_loop",
                                           "mus_ath_floorislava_loop", "mus_ath_magicxylophone_loop"};

void ExpectOnShow(HouseApp& app, int index) {
  constexpr float MusicFadeSeconds = 1.2f;
  app.Step(MusicFadeSeconds);
  EXPECT_EQ(HouseApp::Current(), index);
  EXPECT_EQ(app.LoadedActivities(), app.AroundOf(index)) << "at activity " << index;
  EXPECT_EQ(app.MusicPlaying(), Strings{Music.at(index)}) << "at activity " << index;
}

TEST(HouseCarousel, TheCoverOpensTheHouseAndTheArrowsGoRoundItBothWays) {
  HouseApp app;
  EXPECT_EQ(app.LoadedScenes().front(), Pack::MasterAddress);
  ExpectOnShow(app, Pack::Bedroom.index);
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

class HouseCarouselExit : public testing::TestWithParam<Content::CarouselEntry> {};

TEST_P(HouseCarouselExit, HomeOrBackEndsOnTheHomeScreenInSilence) {
  const int index = GetParam().index;
  HouseApp app{index};
  app.Step(3);
  app.Leave(index % 2 ? HouseApp::Exit::BackKey : HouseApp::Exit::HomeButton);
  EXPECT_EQ(app.LoadedScenes(), Strings{"SCN_MainMenu"});
  EXPECT_THAT(app.TakeJournal().missing, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EachActivity, HouseCarouselExit, testing::ValuesIn(Pack::Activities),
                         [](const auto& info) { return std::string(info.param.address).substr(19); });

}  // namespace
}  // namespace Testing
