#include "content/house/AroundTheHouseScenes.h"
#include "tests/journeys/CarouselJourney.h"

namespace Testing {
namespace {

// Each activity's own music, in the carousel's order.
const Strings Music{"mus_ath_bedroom_loop", "mus_ath_dizzywindows_loop", "mus_ath_floorislava_loop",
                    "mus_ath_magicxylophone_loop"};

TEST(HouseCarousel, TheCoverOpensTheHouseAndTheArrowsGoRoundItBothWays) {
  HouseApp app;
  app.ExpectGoesRoundBothWays(Music);
}

class HouseCarouselExit : public testing::TestWithParam<Content::CarouselEntry> {};

TEST_P(HouseCarouselExit, HomeOrBackEndsOnTheHomeScreenInSilence) {
  const int index = GetParam().index;
  HouseApp app{index};
  app.ExpectLeavesInSilence(index % 2 ? HouseApp::Exit::BackKey : HouseApp::Exit::HomeButton);
}

INSTANTIATE_TEST_SUITE_P(EachActivity, HouseCarouselExit, testing::ValuesIn(Content::AroundTheHouse::Activities),
                         [](const auto& info) { return std::string(info.param.address).substr(19); });

}  // namespace
}  // namespace Testing
