#include "tests/journeys/BeachJourney.h"
#include "tests/journeys/TeaPartyJourney.h"

namespace Testing {
namespace {

using testing::Contains;

using FinishingMonkeyJourney = TeaPartyJourney;

// From the garden at rest, between spells of toddler, it starts each activity by touch and plays it to its finale.
TEST_F(FinishingMonkeyJourney, RunsTheCourseAndServesTheRestaurantToTheirEnds) {
  TakeJournal();
  app.Monkey(300, 3, false, true);
  const auto events = TakeJournal().events;
  EXPECT_THAT(events, Contains("playObstacleCourseCompleteMusic"));
  EXPECT_THAT(events, Contains("playOrderUpCompleteMusic"));
}

using FinishingMonkeyOnTheBeach = BeachJourney;

TEST_F(FinishingMonkeyOnTheBeach, RidesTheSurfToItsTargetAndHuntsTheTreasureToItsGem) {
  TakeJournal();
  app.Monkey(360, 3, false, true);
  const auto events = TakeJournal().events;
  EXPECT_THAT(events, Contains("playSurfsUpCompleteMusic"));
  EXPECT_THAT(events, Contains("playTreasureHuntCompleteMusic"));
}

}  // namespace
}  // namespace Testing
