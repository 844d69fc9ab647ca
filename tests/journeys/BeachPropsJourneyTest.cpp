#include "Playpacks/BeachDay/BeachDayChildPlayIntro.h"
#include "Playpacks/BeachDay/FreePlay/BeachDayBoomBox.h"
#include "Playpacks/BeachDay/FreePlay/BeachDayCamera.h"
#include "Playpacks/BeachDay/FreePlay/BeachDayParasol.h"
#include "Playpacks/BeachDay/Surfing/Surfboard.h"
#include "Playpacks/BeachDay/Surfing/SurfsUpActivityController.h"
#include "activity/photos/PhotoEffects.h"
#include "activity/voices/TokkelProvider.h"
#include "activity/water/VolumetricLiquid.h"
#include "content/beach/BeachDay.h"
#include "engine/animation/Animator.h"
#include "foundation/extensions/MiscExtensions.h"
#include "shell/ShellScenes.h"
#include "shell/coverflow/CoverFlowView.h"
#include "tests/support/Testing.h"
#include "tools/drive/Driver.h"

namespace Testing {
namespace {

using namespace KanvoVesko::BeachDay;
using testing::Contains, testing::Not;

constexpr int BeachCover = 3;

// Free play on the beach, opened from the home screen by its cover, and then played by touch alone.
class BeachPropsJourney : public testing::Test {
 protected:
  void SetUp() override { OpenBeach(BeachCover); }
  void TearDown() override { EXPECT_THAT(app.TakeJournal().missing, IsEmpty()); }

  // The home screen shows the first cover, or again the beach's, as it was left: `covers` to go.
  void OpenBeach(int covers, float settleSeconds = 2) {
    constexpr float FadeInSeconds = 0.5f, CentringSeconds = 0.6f;
    app.Step(FadeInSeconds);
    for (int cover = BeachCover - covers + 1; cover <= BeachCover; ++cover) {
      app.Tap(Cover(cover));
      app.Step(CentringSeconds);
    }
    app.Tap("0.5,0.52");
    app.WaitForScene(Content::Beach::BeachDayScene);
    app.WaitUntil([&] { return app.LoadedScenes().size() == 1 && !Scenes::FindNode("InputBlocker"); }, app.Patience,
                  "the beach to take touches");
    app.Step(settleSeconds);  // the children's jumps of welcome
    app.TakeJournal();
  }

  static Ref<AbstractCoverFlowCell> Cover(int index) {
    for (const auto& cell : Scenes::FindFirst<CoverFlowView>()->Cells()) {
      if (cell->Index == index) return cell;
    }
    throw Error("No cover " + std::to_string(index));
  }
  template <class T>
  static Ref<T> Find(const char* name) {
    return Scenes::FindNode(name)->Get<T>();
  }
  static std::vector<Ref<Tokkel>> Family() { return TokkelProvider::Instance()->AllTokkels(); }
  static Ref<Tokkel> NearestTo(Vec3 point) {
    Ref<Tokkel> nearest;
    for (const Ref<Tokkel>& figure : Family()) {
      if (!nearest || Distance(figure->Position(), point) < Distance(nearest->Position(), point)) nearest = figure;
    }
    return nearest;
  }
  static bool Laughs(const Ref<Tokkel>& figure) {
    const Ref<Animator> animator = figure->AnimationDriver();
    return animator->CurrentState(animator->LayerIndex("Actions")).name == AnimatorId("Laugh");
  }
  static bool Dances(const Ref<Tokkel>& figure) {
    return figure->AnimationDriver()->GetBool(BeachDayBoomBox::IsDancingId);
  }

  Drive::Driver app{ShellScenes::Home};
};

TEST_F(BeachPropsJourney, TheLotionSplatsTheScreenAndTheBoomBoxMakesTheFamilyNearItDance) {
  const auto lotion = Find<BeachDayLotionBottle>("Lotion");
  const Ref<Tokkel> fetcher = NearestTo(lotion->Position());
  app.Tap(lotion);
  app.WaitForSound("sfx_bd_thebeach_suncream_squirt", 10);
  EXPECT_EQ(lotion->HoldingTokkel, fetcher);
  EXPECT_TRUE(Scenes::FindNode("SplatCanvas/Splat")->IsActive());
  std::vector<Ref<Tokkel>> near, far;
  for (const Ref<Tokkel>& figure : Family()) {
    if (figure == fetcher) continue;
    (Distance(figure->Position(), fetcher->Position()) <= 6 ? near : far).push_back(figure);
  }
  ASSERT_FALSE(near.empty());
  std::set<Ref<Tokkel>> laughed;
  for (float t = 0; t < 2.5f; t += Time::Delta()) {
    app.StepOnce();
    for (const Ref<Tokkel>& figure : Family()) {
      if (Laughs(figure)) laughed.insert(figure);
    }
  }
  for (const Ref<Tokkel>& figure : near) EXPECT_TRUE(laughed.contains(figure)) << figure->Name();
  for (const Ref<Tokkel>& figure : far) EXPECT_FALSE(laughed.contains(figure)) << figure->Name();
  EXPECT_FALSE(laughed.contains(fetcher));

  const auto box = Find<BeachDayBoomBox>("BoomBox");
  const Vec3 under = WithY(box->Position(), 0);
  app.Tap(box);
  app.Step(1);
  EXPECT_THAT(app.TakeJournal().sounds, Contains("sfx_bd_thebeach_boombox_ontouch_music"));
  for (const Ref<Tokkel>& figure : Family()) {
    EXPECT_EQ(Dances(figure), Distance(figure->Position(), under) < 8) << figure->Name();
  }
  app.Step(3.8f);
  EXPECT_FALSE(Family().empty());
  app.Step(0.4f);
  for (const Ref<Tokkel>& figure : Family()) EXPECT_FALSE(Dances(figure)) << figure->Name();
}

TEST_F(BeachPropsJourney, CoffeeIsDrunkAndSunglassesAreWorn) {
  const auto cup = Find<BeachDayCoffee>("Coffee");
  app.Tap(cup);
  app.WaitForSound("sfx_bd_thebeach_character_drinking", 10);
  EXPECT_TRUE(cup->HoldingTokkel);
  app.Step(1);
  EXPECT_LT(cup->liquid->FillAmount(), BeachDayCoffee::MaxFillAmount);

  const auto glasses = Find<BeachDaySunGlasses>("Sunglasses");
  app.Tap(glasses);
  app.WaitUntil(
      [&] {
        for (const Ref<Tokkel>& figure : Family()) {
          if (glasses->GetBrickConnectivity()->IsConnectedTo(figure->HeadBrick())) return true;
        }
        return false;
      },
      10, "the sunglasses on a head");
}

TEST_F(BeachPropsJourney, AFullCupWithNoHolderIsNotDrunk) {
  const auto cup = Find<BeachDayCoffee>("Coffee");
  ASSERT_FALSE(cup->HoldingTokkel);
  ASSERT_GE(cup->liquid->FillAmount(), BeachDayCoffee::MaxFillAmount);
  EXPECT_NO_THROW(cup->PerformHeldTapAction());
  EXPECT_FALSE(cup->IsInUse());
}

TEST_F(BeachPropsJourney, ThePhotoIsOfTheNearestFigureAndTheParasolLiftsItsHolder) {
  const auto toy = Find<BeachDayCamera>("ToyCamera");
  const Ref<Tokkel> holder = TokkelProvider::Instance()->Koshel();
  app.Drag(toy, holder);
  EXPECT_EQ(toy->HoldingTokkel, holder);
  app.WaitForSound("sfx_emb_camera_click", 2);
  // The family walks about, so the nearest is judged with a little slack.
  const auto groundDistance = [&](const Ref<Tokkel>& figure) {
    return Distance(WithY(figure->Position(), 0), WithY(holder->Position(), 0));
  };
  const auto subject = Scenes::FindFirst<BeachDaySnapHappyCamera>()->cameraTarget->GetInParent<Tokkel>();
  ASSERT_TRUE(subject);
  EXPECT_NE(subject, holder);
  for (const Ref<Tokkel>& figure : Family()) {
    if (figure != holder) EXPECT_LT(groundDistance(subject), groundDistance(figure) + 0.1f) << figure->Name();
  }
  app.Step(1);
  EXPECT_EQ(CountOf(Scenes::FindAll<Effects::RenderTexturePhoto>()), 1);
  app.Step(4);  // the picture goes

  // Ramsa sits in her chair, where a gust cannot lift her; Tuvva stands free once the children's run is over.
  const auto parasol = Find<BeachDayParasol>("Parasol");
  const Ref<Tokkel> flyer = TokkelProvider::Instance()->Tuvva();
  const auto intro = Scenes::FindFirst<BeachDayChildPlayIntro>();
  app.WaitUntil([&] { return !intro->IsPlaying(); }, BeachDayChildPlayIntro::PlaySeconds, "the children's run to end");
  app.Step(1);
  app.Drag(parasol, flyer);
  ASSERT_EQ(parasol->HoldingTokkel, flyer);
  EXPECT_THAT(app.TakeJournal().sounds, Contains("sfx_bd_thebeach_parasol_wind_gust"));
  const float ground = flyer->Position().y;
  float rise = 0, fall = 0;
  for (; flyer->Position().y < ground + 1.999f && rise < 3; rise += Time::Delta()) app.StepOnce();
  for (; flyer->Position().y > ground + 0.001f && fall < 3; fall += Time::Delta()) app.StepOnce();
  // The drop's own rest before the finger lets go eats into the rise.
  EXPECT_NEAR(rise, 0.894f, 0.1f);
  EXPECT_NEAR(fall, 1.414f, 0.05f);
}

// The first touch of one of the children ends their run and turns the other to the camera, but not out of a gust:
// the turn used to cut the parasol's float short and leave Tuvva hanging in the air for good.
TEST_F(BeachPropsJourney, TheChildWhomAGustHasLiftedComesDownWhenTheOtherIsPickedUp) {
  const auto parasol = Find<BeachDayParasol>("Parasol");
  const Ref<Tokkel> flyer = TokkelProvider::Instance()->Tuvva(), other = TokkelProvider::Instance()->Zorbin();
  const auto intro = Scenes::FindFirst<BeachDayChildPlayIntro>();
  app.WaitUntil([&] { return !intro->IsPlaying(); }, BeachDayChildPlayIntro::PlaySeconds, "the children's run to end");
  app.Step(1);
  const float ground = flyer->Position().y;
  app.Drag(parasol, flyer);
  ASSERT_EQ(parasol->HoldingTokkel, flyer);
  app.WaitUntil([&] { return flyer->Position().y > ground + 1; }, 2, "Tuvva up in the gust");
  // Nor is one up there sent to fetch a prop, or to a chair: the walk cut the float short in the same way.
  EXPECT_NE(NearestFreeTokkel(flyer->Position()), flyer);
  app.Drag(other, other->Position() + Vec3{1, 0, 0}, 0.2f);
  app.WaitUntil([&] { return flyer->Position().y < ground + 0.001f; }, 3, "Tuvva back on the sand");
}

// The beach as it opens, before the children set off on their run.
class BeachIntroJourney : public BeachPropsJourney {
 protected:
  void SetUp() override { OpenBeach(BeachCover, 0); }
};

// A child let go in the air as the run begins comes down first: setting off cut the fall short and left Zorbin hanging.
TEST_F(BeachIntroJourney, AChildFallingAsTheRunBeginsLandsOnTheSand) {
  const auto intro = Scenes::FindFirst<BeachDayChildPlayIntro>();
  ASSERT_TRUE(intro->IsPlaying());
  for (const Ref<Tokkel>& child : {TokkelProvider::Instance()->Zorbin(), TokkelProvider::Instance()->Tuvva()}) {
    const Vec3 spot = child->Position();
    child->GetNode()->SetPosition(spot + Vec3{0, 5, 0});
    child->FallToPosition(spot);
  }
  app.Step(2 * BeachDayChildPlayIntro::PairInterval + BeachDayChildPlayIntro::RunDelay + 1);
  for (const Ref<Tokkel>& child : {TokkelProvider::Instance()->Zorbin(), TokkelProvider::Instance()->Tuvva()}) {
    EXPECT_FALSE(child->IsAboveTheGround()) << child->GetNode()->Name() << " at " << child->Position().y;
  }
}

// The boom box calls the family round one after the other: one that has gone surfing meanwhile stays on its board,
// where a walk to the music used to pull it off and leave it riding nothing, untouchable for good.
TEST_F(BeachPropsJourney, OneWhoGoesSurfingAsTheBoomBoxStartsStaysOnTheBoard) {
  const auto box = Find<BeachDayBoomBox>("BoomBox");
  Ref<Tokkel> rider;
  for (const Ref<Tokkel>& figure : Family()) {
    const bool near = Distance(figure->Position(), WithY(box->Position(), 0)) < BeachDayBoomBox::DanceRadius;
    if (near && figure->GetBrickConnectivity()->IsAttached()) rider = figure;
  }
  ASSERT_TRUE(rider);
  const auto surf = Scenes::FindFirst<SurfsUpActivityController>();
  box->Play();
  surf->HandleActivityEnter(rider);
  app.Step(2);
  EXPECT_TRUE(rider->GetBrickConnectivity()->IsConnectedTo(surf->surfboard->GetBrickConnectivity()));
}

TEST_F(BeachPropsJourney, NothingOnTheBeachIsKeptForTheNextVisit) {
  const auto lotion = Find<BeachDayLotionBottle>("Lotion");
  const Vec3 spot = lotion->Position();
  app.Tap(lotion);
  app.WaitForSound("sfx_bd_thebeach_suncream_squirt", 10);
  app.Tap("Home");
  app.WaitForScene(ShellScenes::Home);
  app.Step(2);
  OpenBeach(0);
  const auto again = Find<BeachDayLotionBottle>("Lotion");
  EXPECT_FALSE(again->HoldingTokkel);
  EXPECT_TRUE(Approximately(again->Position(), spot));
}

}  // namespace
}  // namespace Testing
