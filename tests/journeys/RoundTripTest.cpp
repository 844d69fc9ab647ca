#include "tests/journeys/TeaPartyJourney.h"

namespace Testing {
namespace {

using RoundTrips = TeaPartyJourney;

TEST_F(RoundTrips, LeaveNoNodeOrRoutineBehind) {
  const auto census = [] { return std::pair(Scenes::AllNodes(IncludeInactive::Yes).size(), RunningRoutineCount()); };
  LeaveGarden(Exit::HomeButton);
  const auto first = census();
  for (const Exit exit : {Exit::BackKey, Exit::HomeButton, Exit::BackKey}) {
    OpenGarden();
    app.Drag("Ramsa", "0.3,0.7");
    LeaveGarden(exit);
    EXPECT_EQ(census(), first);
  }
}

}  // namespace
}  // namespace Testing
