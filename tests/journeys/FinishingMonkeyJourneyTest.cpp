#include "tests/journeys/BeachJourney.h"
#include "tests/journeys/TeaPartyJourney.h"

namespace Testing {
namespace {

// Between spells of toddler, from the playpack at rest, it starts each activity that it knows by touch and plays it to
// its finale within the time.
void ExpectFinales(Drive::Driver& app, float seconds, const Strings& finales) {
  app.TakeJournal();
  app.Monkey(seconds, 3, false, true);
  const Drive::JournalPage page = app.TakeJournal();
  EXPECT_THAT(page.missing, IsEmpty());
  EXPECT_THAT(page.events, testing::IsSupersetOf(finales));
}

using FinishingMonkeyJourney = TeaPartyJourney;
using FinishingMonkeyOnTheBeach = BeachJourney;

TEST_F(FinishingMonkeyJourney, RunsTheCourseAndServesTheRestaurantToTheirEnds) {
  ExpectFinales(app, 300, {"playObstacleCourseCompleteMusic", "playOrderUpCompleteMusic"});
}

TEST_F(FinishingMonkeyOnTheBeach, RidesTheSurfToItsTargetAndHuntsTheTreasureToItsGem) {
  ExpectFinales(app, 360, {"playSurfsUpCompleteMusic", "playTreasureHuntCompleteMusic"});
}

}  // namespace
}  // namespace Testing
