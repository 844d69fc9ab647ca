#include "activity/carousel/SceneTransitionController.h"
#include "activity/ui/WorldMarkers.h"
#include "content/beach/BeachDay.h"
#include "content/drive/GoForADriveScenes.h"
#include "content/house/AroundTheHouseScenes.h"
#include "shell/ShellScenes.h"
#include "shell/coverflow/CoverFlowView.h"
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

// A playpack as a child goes through it: opened by its cover, every activity or place visited by touch, and left by
// the home button.
struct Playpack {
  const char* name;
  int cover;
  const char* scene;
  size_t loaded;  // scenes, once it takes touches
  std::function<void(Drive::Driver&)> visit;
};

void WaitForCarousel(Drive::Driver& app) {
  const auto carousel = SceneTransitionController::Instance;
  app.WaitUntil([&] { return !carousel()->IsTransitionInProgress() && !carousel()->IsLoadingScenes(); }, app.Patience,
                "the carousel to settle");
}

// Slides to the right through every activity and back to the first.
void GoRound(Drive::Driver& app) {
  const auto carousel = SceneTransitionController::Instance;
  WaitForCarousel(app);
  for (int slide = 0; slide < carousel()->SceneCount(); ++slide) {
    const int before = carousel()->CurrentTransitionIndex();
    app.Tap("RightArrow");
    app.WaitUntil([&] { return carousel()->CurrentTransitionIndex() != before; }, 1, "a slide");
    WaitForCarousel(app);
    app.Step(1);
  }
}

// Starts each activity by its button, plays in it a while and closes it.
void StartAndClose(Drive::Driver& app, const std::vector<std::pair<std::string, std::string>>& activities, bool pan) {
  for (const auto& [start, close] : activities) {
    if (pan) app.PanTo(Drive::Target(start).RequireNode()->Get<WorldToCanvasPos>()->refTransform->Position().x);
    app.Tap(start);
    app.WaitForNode(close, 10);
    app.Step(3);
    app.Tap(close);
    app.Step(3);
  }
}

const Playpack Playpacks[] = {
    {"TeaParty", 0, "SCN_TeaParty", 1,
     [](Drive::Driver& app) {
       StartAndClose(app,
                     {{"StartCourse", "CourseBack"}, {"StartRestaurant", "RestaurantBack"}, {"StartTree", "TreeBack"}},
                     true);
     }},
    {"GoForADrive", 1, Content::GoForADrive::MasterAddress, 1 + 3, GoRound},
    {"AroundTheHouse", 2, Content::AroundTheHouse::MasterAddress, 1 + 3, GoRound},
    {"BeachDay", 3, Content::Beach::BeachDayScene, 1,
     [](Drive::Driver& app) {
       StartAndClose(
           app, {{"SurfStart", "Back"}, {"SandCastleStart", "SandCastleClose"}, {"TreasureHuntStart", "Back"}}, false);
     }},
};

class PlaypackTrips : public testing::TestWithParam<Playpack> {
 protected:
  // From the home screen by the playpack's cover, through the playpack, and home again.
  void Trip() {
    const Playpack& pack = GetParam();
    app.Step(0.5f);
    // A tap on a cover beside the middle one brings it to the middle; the home screen keeps it there for the next trip.
    while (Scenes::FindFirst<CoverFlowLayout>()->CurrentIndex < static_cast<float>(pack.cover) - 0.5f) {
      app.Tap("0.88,0.52");
      app.Step(0.6f);
    }
    app.Tap("0.5,0.52");
    app.WaitForScene(pack.scene);
    app.WaitUntil(
        [&] {
          return app.LoadedScenes().size() == pack.loaded && app.LoadedScenes().front() == pack.scene &&
                 !Scenes::FindNode("InputBlocker");
        },
        app.Patience, "the playpack to take touches");
    app.Step(2);
    pack.visit(app);
    app.Tap("Home");
    app.WaitForScene(ShellScenes::Home);
    app.WaitUntil([&] { return app.LoadedScenes() == Strings{ShellScenes::Home}; }, app.Patience,
                  "the home screen alone");
    app.Step(2);
  }

  // The nodes and routines that stay at home: the fewest over two seconds, since the home screen's figures and covers
  // start short routines of their own now and then.
  std::pair<int, int> Census() {
    std::pair<int, int> fewest{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
    for (int sample = 0; sample < 8; ++sample) {
      fewest.first = std::min(fewest.first, static_cast<int>(Scenes::AllNodes(IncludeInactive::Yes).size()));
      fewest.second = std::min(fewest.second, RunningRoutineCount());
      app.Step(0.25f);
    }
    return fewest;
  }

  Drive::Driver app{ShellScenes::Home};
};

// Memory is measured over fifty trips by scripts/trips, where the allocator's ups and downs even out; a few trips in
// a test would only show those.
TEST_P(PlaypackTrips, LeaveTheSameNodesAndRoutinesAtHome) {
  constexpr int Trips = 5;
  Trip();
  const auto first = Census();
  for (int trip = 2; trip <= Trips; ++trip) {
    Trip();
    const auto now = Census();
    EXPECT_EQ(now, first) << "nodes and routines after trip " << trip;
  }
  const Drive::JournalPage journal = app.TakeJournal();
  EXPECT_THAT(journal.errors, IsEmpty());
  EXPECT_THAT(journal.missing, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, PlaypackTrips, testing::ValuesIn(Playpacks),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Testing
