#include "Playpacks/BeachDay/Surfing/BeachDaySurfer.h"
#include "Playpacks/BeachDay/Surfing/Surfboard.h"
#include "Playpacks/BeachDay/Surfing/SurfsUpActivityController.h"
#include "Playpacks/BeachDay/Surfing/SurfsUpCollectables.h"
#include "activity/voices/TokkelProvider.h"
#include "engine/render/Camera.h"
#include "foundation/extensions/MiscExtensions.h"
#include "tests/journeys/BeachJourney.h"
#include "tools/drive/BeachPlays.h"

namespace Testing {
namespace {

using namespace KanvoVesko::BeachDay;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

// Surfing played by touch, from the home screen.
class SurfingJourney : public BeachJourney {
 protected:
  void SetUp() override {
    BeachJourney::SetUp();
    app.Step(2);  // the children's run is under way, and the start button has floated in
    TakeJournal();
  }

  Drive::JournalPage TakeJournal() {
    Drive::JournalPage page = BeachJourney::TakeJournal();
    EXPECT_THAT(page.errors, IsEmpty());
    return page;
  }

  static Ref<BeachDaySurfsUpActivityController> Surfing() {
    return Scenes::FindFirst<BeachDaySurfsUpActivityController>();
  }
  static Ref<Surfboard> Board() { return Surfing()->surfboard; }
  static Ref<SurfsUpMovingCollectableController> Ride() { return Surfing()->collectableController; }
  static bool IsShown(const char* name) { return Drive::Target(name).RequireNode()->IsActive(); }
  static Ref<Tokkel> Rider() {
    const Ref<Tokkel> rider = Board()->AttachedTokkel();
    return rider && rider->GetBrickConnectivity()->IsConnectedTo(Board()->GetBrickConnectivity()) ? rider : nullptr;
  }

  void StartRide() {
    app.Tap("SurfStart");
    app.WaitUntil([] { return !Ride()->ActiveCollectables().empty(); }, 3, "the first shell");
  }

  // A finger on the water leads the board to one shell after another.
  void SteerUntil(const std::function<bool()>& done) {
    constexpr float LongestRide = 240;
    app.Play(Drive::BeachPlays::SteerBoard(Surfing(), done, LongestRide));
    app.StepOnce();
  }
};

TEST_F(SurfingJourney, ARideToItsTargetEndsInARingOfCheeringOnTheBeach) {
  app.Tap("SurfStart");
  EXPECT_TRUE(Rider());
  EXPECT_FALSE(IsShown("Home"));
  EXPECT_TRUE(IsShown("Back"));
  EXPECT_THAT(TakeJournal().events, Contains("playSurfsUpMusicLoop"));
  // The first shell comes as the camera arrives.
  int steps = 0;
  for (; Ride()->ActiveCollectables().empty() && steps < Drive::StepsIn(3); ++steps) app.StepOnce();
  EXPECT_NEAR(steps / 60.f, 1.2f, 0.05f);
  EXPECT_EQ(Ride()->ActiveCollectables().size(), 1);

  app.Tap(Board());
  EXPECT_THAT(TakeJournal().sounds, Contains("sfx_bd_surfsup_jump"));
  app.Step(0.95f);
  EXPECT_THAT(TakeJournal().sounds, Not(Contains("sfx_bd_surfsup_land")));
  app.Step(0.1f);
  EXPECT_THAT(TakeJournal().sounds, Contains("sfx_bd_surfsup_land"));
  // The next hop waits until 1.6 s after the last began.
  app.Tap(Board());
  EXPECT_THAT(TakeJournal().sounds, Not(Contains("sfx_bd_surfsup_jump")));
  app.Step(0.6f);
  app.Tap(Board());
  EXPECT_THAT(TakeJournal().sounds, Contains("sfx_bd_surfsup_jump"));

  SteerUntil([] { return Ride()->IsCompleted(); });
  EXPECT_GE(Ride()->CollectedCount(), 30);
  app.Step(0.55f);
  EXPECT_THAT(TakeJournal().events, Not(Contains("playSurfsUpCompleteMusic")));
  app.Step(0.1f);
  EXPECT_THAT(TakeJournal().events, Contains("playSurfsUpCompleteMusic"));
  app.Step(3.55f);
  EXPECT_TRUE(IsShown("Back"));
  app.Step(0.1f);
  EXPECT_FALSE(IsShown("Back"));
  EXPECT_TRUE(IsShown("Home"));
  EXPECT_THAT(TakeJournal().events, IsSupersetOf({"activity_riding_the_waves", "playTheBeachMusicLoop"}));

  // Everyone stands round the beach spot, facing in.
  const Vec3 centre = Surfing()->beachLocation->Position() + Backward * 2;
  for (const Ref<Tokkel>& figure : Tokkels::TokkelProvider::Instance()->AllTokkels()) {
    const float distance = Magnitude(WithY(figure->Position() - centre, 0));
    EXPECT_GT(distance, 1) << figure->Name();
    EXPECT_LT(distance, 2.1f) << figure->Name();
    EXPECT_FALSE(figure->CurrentActivity());
  }
  EXPECT_FALSE(Rider());
  app.Step(3);
  EXPECT_FALSE(Board()->IsActive());
  EXPECT_FALSE(IsShown("Surf/Wave"));
  EXPECT_EQ(Ride()->Target(), 50);
  // The rider is off the board for good, and not carried away with it when it goes.
  EXPECT_FALSE(Board()->AttachedTokkel());
  for (const Ref<Tokkel>& figure : Tokkels::TokkelProvider::Instance()->AllTokkels()) {
    EXPECT_FALSE(figure->GetNode()->IsWithin(Board()->GetNode())) << figure->Name();
    EXPECT_TRUE(figure->GetNode()->IsActive()) << figure->Name();
  }
}

// Dragged up to the top of the wave the board only rides there; stroked up from the foot, it leaps and spins.
TEST_F(SurfingJourney, AQuickStrokeUpTheWaveThrowsTheBoardIntoAnAirTrick) {
  StartRide();
  Drive::Finger& finger = app.GetFinger(1);
  finger.Down("0.5,0.2");
  finger.MoveTo("0.45,0.22", 0.6f);
  finger.Up();
  app.Step(0.1f);
  TakeJournal();
  const float low = Board()->Position().y;
  finger.Down(Board());
  finger.MoveTo("0.43,0.56", 0.08f);
  finger.Up();
  app.WaitUntil([] { return Board()->State() == Surfboard::SurfboardState::Override; }, 1, "the air trick");
  app.WaitUntil([] { return Board()->State() != Surfboard::SurfboardState::Override; }, 3, "the landing");
  EXPECT_GT(Board()->Position().y, low + 1);
  const auto sounds = TakeJournal().sounds;
  EXPECT_THAT(sounds, Contains("sfx_bd_surfsup_jump"));
  EXPECT_THAT(sounds, Contains("sfx_bd_surfsup_land"));
  EXPECT_TRUE(Rider());
}

TEST_F(SurfingJourney, TheBackButtonInTheMiddleOfARideLeavesNothingOfIt) {
  StartRide();
  SteerUntil([] { return Ride()->CollectedCount() >= 3; });
  const Ref<Tokkel> rider = Rider();
  ASSERT_TRUE(rider);
  EXPECT_FALSE(rider->IsTouchable());
  TakeJournal();

  app.Tap("Back");
  EXPECT_THAT(TakeJournal().events, IsSupersetOf({"playTheBeachMusicLoop", "stopSurfsUpMusicLoop"}));
  EXPECT_FALSE(Rider());
  EXPECT_TRUE(rider->IsTouchable());
  EXPECT_FALSE(rider->CurrentActivity());
  EXPECT_TRUE(Ride()->ActiveCollectables().empty());
  app.Step(4);
  EXPECT_FALSE(Board()->IsActive());
  EXPECT_FALSE(IsShown("Surf/Wave"));
  EXPECT_FALSE(IsShown("Surf/ShoreStrip"));
  EXPECT_TRUE(IsShown("Home") && IsShown("SurfStart"));
  EXPECT_TRUE(rider->GetNode()->Get<BeachDaySurfer>() && !rider->GetNode()->Get<BeachDaySurfer>()->IsSurfing());
  // A ride left early carries its count over to the next.
  StartRide();
  EXPECT_GE(Ride()->CollectedCount(), 3);
  EXPECT_TRUE(Rider());
}

// Left while the camera is still on its way out to the wave, the ride never starts: it used to start when the camera
// arrived, and the shells it spawned filled the hidden ride, whose close then ended whatever the child played next.
TEST_F(SurfingJourney, ARideLeftBeforeTheCameraArrivesNeverStarts) {
  app.PanTo(-10);
  app.Tap("SurfStart");
  app.Step(0.4f);
  app.Tap("Back");
  app.Step(3);
  EXPECT_TRUE(Ride()->ActiveCollectables().empty());
  EXPECT_FALSE(Surfing()->IsActiveScene());
  TakeJournal();
  app.Tap("TreasureHuntStart");
  app.Step(1);
  EXPECT_FALSE(IsShown("Home"));
  EXPECT_TRUE(IsShown("Back"));
  EXPECT_THAT(TakeJournal().events, Not(Contains("playSurfsUpMusicLoop")));
}

}  // namespace
}  // namespace Testing
