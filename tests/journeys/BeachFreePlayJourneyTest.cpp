/*
 * Plays on the beach as a child would, dragging figures and the car and tapping, and checks what
 * follows in sounds, events and positions. Tests share a fixture that finds nodes by name and
 * tells who sits on a peg, while a derived one also notes when the children hop. Emptying the
 * journal just before an action ties the sounds found afterwards to that action. The last test
 * starts the beach by itself at several screen sizes to measure its start buttons.
 */
#include "Playpacks/BeachDay/BeachDayChildPlayIntro.h"
#include "Playpacks/BeachDay/FreePlay/BeachDayChairs.h"
#include "Playpacks/BeachDay/FreePlay/BeachDayCooler.h"
#include "Playpacks/BeachDay/FreePlay/BeachDayFamilyCar.h"
#include "Playpacks/BeachDay/FreePlay/BeachDaySandHotspot.h"
#include "content/beach/Beach.h"
#include "content/beach/BeachDay.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/ui/canvas/UiRect.h"
#include "foundation/extensions/MiscExtensions.h"
#include "tests/journeys/BeachJourney.h"
#include "tools/drive/Target.h"

namespace Testing {
namespace {

using namespace KanvoVesko::BeachDay;
using testing::Contains;

class BeachFreePlayJourney : public BeachJourney {
 protected:
  template <class T>
  static Ref<T> Find(const Drive::Target& target) {
    return target.RequireNode()->Get<T>();
  }
  static Ref<Tokkel> Figure(const char* name) { return Find<Tokkel>(name); }
  static Ref<BeachDayFamilyCar> Car() { return Scenes::FindFirst<BeachDayFamilyCar>(); }
  // Gives null for an empty peg, so a wait can poll it before anyone has sat down.
  static Ref<Tokkel> SitterOn(Ref<Peg> peg) {
    const Ref<BrickConnectivity> brick = peg->AttachedBrick();
    return brick ? brick->Get<Tokkel>() : nullptr;
  }
  // Over the ground, along the car's axis from where it stands.
  static Vec3 AlongTheCar(float distance) {
    // Measured from where the car stands now, so the same distance means another place once it has
    // rolled. Negative distances lie behind it.
    return Car()->Position() + Car()->GetNode()->Forward() * distance + Up * 0.8f;
  }
};

// The children's hops are heard as they come, from the beach's first step on.
class BeachOpeningJourney : public BeachFreePlayJourney {
 protected:
  // The recorder is added before the base class sets up, so hops heard during that set-up are
  // noted too.
  void SetUp() override {
    Journal::OnRecord().Add(Unowned, [this](Journal::Kind kind, const std::string& name) {
      if (kind == Journal::Kind::Sound && (name == "vo_emb_zorbin_jump" || name == "vo_emb_tuvva_jump"))
        hops.push_back(Time::Now());
    });
    BeachFreePlayJourney::SetUp();
  }
  std::vector<float> hops;
};

TEST_F(BeachOpeningJourney, TheChildrenHopAtOnePointTwoSecondsApartAndTheCoolBoxHoldsTwoTreatsAtTwo) {
  ASSERT_GE(revealedAt, 0);
  // Waits slightly past two seconds, so that whatever is due at two has happened.
  app.WaitUntil([&] { return Time::Now() - revealedAt >= 2.05f; }, 3, "two seconds on the beach");
  // Asserted rather than expected, because the lines below read both entries. A third hop would
  // fail here as well.
  ASSERT_EQ(hops.size(), 2u);
  // The hops come 0.6 and 1.2 seconds after the reveal, each allowed 0.05 either way.
  EXPECT_NEAR(hops.at(0) - revealedAt, 0.6f, 0.05f);
  EXPECT_NEAR(hops.at(1) - revealedAt, 1.2f, 0.05f);
  EXPECT_EQ(Scenes::FindFirst<BeachDayCooler>()->Treats().size(), 2u);
}

TEST_F(BeachFreePlayJourney, OpensWithTheAmbienceTheTuneAndOneEntry) {
  app.Step(1);
  const Drive::JournalPage page = TakeJournal();
  EXPECT_THAT(page.events, Contains("playBeachAmbienceLoop"));
  EXPECT_THAT(page.events, Contains("playTheBeachMusicLoop"));
  // Counted, since a mere search would also accept an entry logged twice.
  EXPECT_EQ(std::ranges::count(page.events, "activity_on_the_sand"), 1);
}

TEST_F(BeachFreePlayJourney, AFigurePutOnTheHotSandHopsOffIt) {
  app.Step(1);
  const Ref<Node> patch = Scenes::FindNode("FreePlay/HotSand");
  const Ref<Tokkel> zorbin = Figure("Zorbin");
  app.Drag(zorbin, patch->Position() + Up * 0.6f);
  const auto hotspot = patch->Get<BeachDaySandHotspot>();
  // He must first be seen on the sand; waiting only for him to be off it would succeed before he
  // had landed.
  app.WaitUntil([&] { return hotspot->IsOccupant(zorbin); }, 2, "Zorbin on the hot sand");
  app.WaitUntil([&] { return !hotspot->IsOccupant(zorbin); }, 6, "Zorbin off the hot sand");
  // Four more seconds show that he stays away and doesn't wander back.
  app.Step(4);
  EXPECT_GT(Distance(WithY(zorbin->Position(), 0), patch->Position()), Content::Beach::HotSandRadius);
  EXPECT_FALSE(hotspot->IsOccupant(zorbin));
}

// Empty, it stays put; with Koshel brought from his chair to the wheel, it rolls three back and one ahead. The chair he
// left then seats the nearest figure that is free.
TEST_F(BeachFreePlayJourney, TheCarRollsOnlyWithKoshelAtTheWheelHonksAtTheFrontAndHisChairIsTakenAgain) {
  app.Step(1);
  const Ref<BeachDayFamilyCar> car = Car();
  const Vec3 parked = car->Position();
  app.Drag("Main Body", AlongTheCar(-4));
  EXPECT_TRUE(Near(car->Position(), parked));

  TakeJournal();
  const Ref<Tokkel> koshel = Figure("Koshel");
  const Ref<Peg> wheel = car->sitPegs.front();
  app.Drag(koshel, wheel->Position() + Up * 0.5f);
  app.WaitUntil([&] { return SitterOn(wheel) == koshel; }, 2, "Koshel at the wheel");
  EXPECT_EQ(car->Driver(), koshel);
  EXPECT_THAT(TakeJournal().sounds, Contains("sfx_bd_thebeach_car_prompt_movement"));

  // The pull goes 6.5 back, but the car stops 3 behind its parking place. From there the next
  // pull, 5 ahead, aims at 2 beyond that place, and the car stops at 1.
  app.Drag("Main Body", AlongTheCar(-6.5f));
  EXPECT_TRUE(Near(car->Position(), parked - car->GetNode()->Forward() * 3, 0.05f));
  app.Drag("Main Body", AlongTheCar(5));
  EXPECT_TRUE(Near(car->Position(), parked + car->GetNode()->Forward() * 1, 0.05f));
  EXPECT_EQ(SitterOn(wheel), koshel);

  TakeJournal();
  int flashes = 0;
  bool wasOn = false;
  app.Tap("Front End");
  // Looks at the lamp once a frame for a second and counts only the changes from off to on, so a
  // flash lasting many frames counts once. The lamp is read before the frame is stepped, so one
  // lit by the tap itself is counted.
  for (float t = 0; t < 1; t += 1.f / 60) {
    const bool on = car->headLights.front()->IsActiveSelf();
    flashes += on && !wasOn;
    wasOn = on;
    app.StepOnce();
  }
  EXPECT_EQ(flashes, 2);
  EXPECT_THAT(TakeJournal().sounds, Contains("sfx_bd_thebeach_car_ontouch_horn_lights_flash"));

  const auto chair = Scenes::FindNode("FreePlay/Chair1/Seat")->Get<BeachDayDeckChair>();
  ASSERT_FALSE(chair->IsOccupied());
  // Once the children's run is over, or it would take them back.
  const auto intro = Scenes::FindFirst<BeachDayChildPlayIntro>();
  app.WaitUntil([&] { return !intro->IsPlaying(); }, BeachDayChildPlayIntro::PlaySeconds, "the children's run to end");
  app.Tap(chair);
  app.WaitUntil([&] { return chair->IsOccupied(); }, 12, "the chair to be taken");
  const Ref<Tokkel> sitter = SitterOn(chair->sitPeg);
  ASSERT_TRUE(sitter);
  // Koshel is still at the wheel, so somebody else must have come to the tapped chair.
  EXPECT_NE(sitter, koshel);
}

// The start buttons float over their places, which lie close together behind the chairs: at first the surfing button
// hid half the map's, and at 4:3 the map's touched the castle's.
class BeachStartButtonsApart : public testing::TestWithParam<Vec2i> {};

TEST_P(BeachStartButtonsApart, NoneCoversAnother) {
  Drive::Driver app(App::Options{.scene = Content::Beach::BeachDayScene, .size = GetParam()});
  app.Step(14);
  // A button is taken as a circle around the middle of its rectangle, with half the width as
  // radius, since the corners of the rectangles may overlap without the round buttons touching.
  struct Circle {
    std::string name;
    Vec2 centre;
    float radius;
  };
  std::vector<Circle> buttons;
  for (const char* name : {"SurfStart", "TreasureHuntStart", "SandCastleStart"}) {
    const Ref<UiRect> rect = Drive::Target(fmt::format("Markers/{}", name)).RequireNode()->Get<UiRect>();
    // Corners 0 and 2 lie opposite each other, lowest and highest on both axes, so they alone give
    // the centre, the width and the check that the button is wholly on the screen.
    const auto corners = rect->WorldCorners();
    const Vec2 low(corners[0]), high(corners[2]);
    buttons.push_back({name, (low + high) / 2.f, (high.x - low.x) / 2});
    EXPECT_TRUE(low.x >= 0 && high.x <= Screen::Size().x && low.y >= 0 && high.y <= Screen::Size().y) << name;
  }
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    // Starting past i takes each pair once and never sets a button against itself.
    for (std::size_t j = i + 1; j < buttons.size(); ++j) {
      // Circles are apart when their centres are further from each other than both radii together:
      // two of radius 50 need more than 100, and merely touching fails.
      EXPECT_GT(Distance(buttons[i].centre, buttons[j].centre), buttons[i].radius + buttons[j].radius)
          << buttons[i].name << " and " << buttons[j].name;
    }
  }
}

// Covers 4:3, 16:9 and 21:9 screens, and names each case by its size, such as 1024x768.
INSTANTIATE_TEST_SUITE_P(, BeachStartButtonsApart,
                         testing::Values(Vec2i{1024, 768}, Vec2i{1280, 720}, Vec2i{1680, 720}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

}  // namespace
}  // namespace Testing
