#include "content/house/AroundTheHouseScenes.h"
#include "engine/render/Renderer.h"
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

// The rooms' walls and painted windows hide the country that the gardens look out on, which drawn behind them cost a
// third of their pictures; on the way to or from a garden it shows.
TEST(HouseCarousel, TheCountryIsDrawnOnlyWhereAViewCanShowIt) {
  HouseApp app;
  const auto countryInSight = [] {
    const auto renderers = Drive::Target("Country").RequireNode()->GetAllInChildren<Renderer>(IncludeInactive::Yes);
    return std::ranges::any_of(renderers, [](const Ref<Renderer>& renderer) { return renderer->IsVisible(); });
  };
  const auto settled = [] {
    return !HouseApp::Carousel()->IsTransitionInProgress() && !HouseApp::Carousel()->IsLoadingScenes();
  };
  // The bedroom, the front garden, the living room and the backyard.
  for (const bool outdoors : {false, true, false, true}) {
    SCOPED_TRACE(HouseApp::Current());
    EXPECT_EQ(countryInSight(), outdoors);
    app.Tap("RightArrow");
    app.Step(0.1f);
    EXPECT_TRUE(countryInSight()) << "while sliding on";
    app.WaitUntil(settled, HouseApp::Patience, "the carousel to settle");
  }
  EXPECT_FALSE(countryInSight()) << "back in the bedroom";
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
