/*
 * Drives a carousel of four small test activities with taps, drags and tilt, then compares what
 * the activities reported with what should have happened. Each `Activity<Index>` appends lines
 * such as "0 in" or "0 prompt" to the shared journal `heard`, while the fixture waits until the
 * journal has a line, the slide is over and no scene is loading. Heard() drains the journal, so a
 * test that does not call it first also finds the opening "0 in" and "0 complete" in its
 * expectations. The last two tests build their own driver, one for a pack with a play idea, the
 * other to start from a registered scene.
 */
#include "activity/sound/SoundPlayer.h"
#include "content/common/Carousel.h"
#include "content/toybox/BrickRig.h"
#include "content/ui/UiKit.h"
#include "engine/assets/Translations.h"
#include "engine/input/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "foundation/contracts/INavigationService.h"
#include "foundation/services/ServiceContainer.h"
#include "tests/support/Testing.h"
#include "tools/drive/Driver.h"

namespace Testing {
namespace {

using namespace Content;
using testing::UnorderedElementsAre;

Strings heard;

// The index is a template parameter so that each activity is a type of its own, with its own
// Instance(): the wrap test asks `Activity<3>` and `Activity<0>` separately which is active.
template <int Index>
class Activity : public AbstractSceneController<Activity<Index>> {
  using Base = AbstractSceneController<Activity>;

 public:
  static void Register(std::string ambience, std::string music, std::string playIdea = {}) {
    const CarouselActivity activity{.address = fmt::format("A{}", Index),
                                    .index = Index,
                                    .ambientLoop = ambience,
                                    .musicLoop = music,
                                    .playIdeaId = playIdea,
                                    .learningGoals = {LearningGoal::LearnCounting, LearningGoal::PlayTogether}};
    // The builder runs when the scene loads, after Register() has returned, so it must capture
    // `activity` by copy.
    Scenes::Register({activity.address, [=](Ref<Node> stage) {
                        const auto controller = AddActivity<Activity>(stage, activity);
                        const auto brick = controller->GetNode()->AddChild(fmt::format("Brick{}", Index), Up);
                        AddBrickRig(brick, {});
                        Ui::Canvas(controller->GetNode(), fmt::format("Hud{}", Index));
                        controller->toys = {MakeDraggable(brick)};
                        // One that the controller does not know of.
                        const auto loose = controller->GetNode()->AddChild(fmt::format("Loose{}", Index), {2, 1, 0});
                        AddBrickRig(loose, {});
                        MakeDraggable(loose);
                      }});
    // The numeric state picks the word: 1 notes "in", 2 "complete", 3 "out". None is 0 and is
    // filtered out, so the empty entry only keeps the others in place.
    Base::SceneChangeObservable().Subscribe(Unowned, [](SceneChangeState state) {
      if (state != SceneChangeState::None) Note(std::array{"", "in", "complete", "out"}[static_cast<int>(state)]);
    });
  }

  void HandleTransitionIn() override { Base::AddTimeoutHandlers(toys), Base::HandleTransitionIn(); }
  void HandleTransitionAway() override { Base::RemoveTimeoutHandlers(toys), Base::HandleTransitionAway(); }
  void HandleTimeOut() override { Note("prompt"); }

 private:
  static void Note(const char* what) { heard.push_back(fmt::format("{} {}", Index, what)); }

  // Filled by the scene builder once the controller exists. Only these bricks are passed to the
  // timeout handlers; the loose brick is left out on purpose.
  std::vector<Ref<BaseDraggableBrick>> toys;
};

// The sounds differ so that a wrap from 0 to 3 can be heard: both have ambience and music, but
// under different names.
void BuildPack(Ref<Node> stage) {
  Activity<0>::Register("amb_day_loop", "mus_playroom_loop");
  Activity<1>::Register("amb_room_loop", "");
  Activity<2>::Register("", "");
  Activity<3>::Register("amb_night_loop", "mus_menu_loop");
  AddCarousel(stage, {"A0", "A1", "A2", "A3"});
}

class Carousel : public testing::Test {
 protected:
  Carousel() { WaitForRest(); }

  void WaitForRest() {
    // After a drained journal, the first condition stops the wait from ending before the tapped
    // slide has reported anything.
    app.WaitUntil([&] { return !heard.empty() && !carousel->IsTransitionInProgress() && !Scenes::IsBusy(); });
    app.StepOnce();
  }
  Strings Heard() { return std::exchange(heard, {}); }
  Strings LoadedActivities() const {
    Strings loaded = app.LoadedScenes();
    // Activity addresses are two characters long, such as "A0"; scenes with longer or shorter
    // addresses are dropped.
    std::erase_if(loaded, [](const std::string& address) { return address.size() != 2; });
    return loaded;
  }
  static bool Sounds(const char* id) { return SoundPlayer::Instance()->IsPlaying(id); }

  // Must stay declared before `carousel`: members are initialised in this order, and the driver
  // has to build the pack before Instance() is asked for it.
  Drive::Driver app{BuildPack};
  Ref<SceneTransitionController> carousel = SceneTransitionController::Instance();
};

TEST_F(Carousel, WrapsBothWaysKeepingOnlyTheNeighboursLoaded) {
  EXPECT_THAT(LoadedActivities(), ElementsAre("A0", "A1", "A3"));
  EXPECT_THAT(Heard(), ElementsAre("0 in", "0 complete"));
  EXPECT_TRUE(Sounds("amb_day_loop") && Sounds("mus_playroom_loop"));

  app.Tap("LeftArrow");
  // This second tap comes while the slide to the left is under way and has no effect: the journal
  // below shows only 0 leaving and 3 arriving.
  app.Tap("RightArrow");
  app.Step(0.4f);
  EXPECT_TRUE(Sounds("amb_day_loop") && !Sounds("mus_playroom_loop"));
  // The rig never crosses the row: it leaves by one end and comes back in by the other.
  app.WaitUntil([&] {
    // The row's middle lies at 1.5 gaps, and activities 0 and 3 stand 1.5 gaps to either side.
    // Staying more than 1.49 gaps away allows x below 0.01 or above 2.99 gaps, so a slide straight
    // across the row would fail.
    EXPECT_GT(std::abs(Camera::Main()->Position().x - 1.5f * CarouselGap), 1.49f * CarouselGap);
    return !carousel->IsTransitionInProgress();
  });
  EXPECT_THAT(Heard(), ElementsAre("0 out", "3 in", "3 complete"));
  EXPECT_THAT(LoadedActivities(), UnorderedElementsAre("A0", "A2", "A3"));
  EXPECT_EQ(carousel->PreviousTransitionIndex(), 0);
  EXPECT_NEAR(carousel->FloatTransitionValue(), 3, 0.01f);
  EXPECT_TRUE(!Sounds("amb_day_loop") && Sounds("amb_night_loop") && Sounds("mus_menu_loop"));
  EXPECT_TRUE(Activity<3>::Instance()->IsActiveScene() && !Activity<0>::Instance()->IsActiveScene());

  // A press held for a second is not a tap, so the arrow must not start a slide.
  app.GetFinger().Down("RightArrow");
  app.Step(1);
  app.GetFinger().Up();
  EXPECT_THAT(Heard(), IsEmpty());
  app.Tap("RightArrow");
  WaitForRest();
  EXPECT_THAT(Heard(), ElementsAre("3 out", "0 in", "0 complete"));
  EXPECT_NEAR(Camera::Main()->Position().x, 0, 0.02f);
}

// A screen canvas is drawn over every camera's picture, wherever its activity stands.
TEST_F(Carousel, DrawsOnlyTheScreenOfTheActivityOnShow) {
  const auto drawn = [] {
    Strings names;
    for (Ref<UiCanvas> canvas : Scenes::FindAll<UiCanvas>()) {
      if (canvas->IsEnabled() && canvas->GetNode()->Name().starts_with("Hud"))
        names.push_back(canvas->GetNode()->Name());
    }
    return names;
  };
  EXPECT_THAT(drawn(), ElementsAre("Hud0"));
  app.Tap("RightArrow");
  // One step is enough: the screens change over as the slide starts, not when it ends.
  app.StepOnce();
  EXPECT_THAT(drawn(), ElementsAre("Hud1"));
  WaitForRest();
  EXPECT_THAT(drawn(), ElementsAre("Hud1"));
}

// Held as the slide begins, or taken while the activity slides out of view, it would be carried on into the next one.
TEST_F(Carousel, LetsGoOfWhatAFingerHoldsOrTakesInTheActivityItLeaves) {
  // The loose brick is used because the controller does not list it, so letting go cannot depend
  // on `toys`.
  const auto brick = Scenes::FindNode("Loose0")->Get<BaseDraggableBrick>();
  Drive::Finger& holder = app.GetFinger(0);
  holder.Down(brick->GetNode());
  holder.MoveBy({0, 40}, 0.3f);
  ASSERT_TRUE(brick->IsDragging());
  app.GetFinger(1).Tap("RightArrow");
  app.StepOnce();
  EXPECT_FALSE(brick->IsDragging());
  WaitForRest();
  // Activity 0 stands at x = 0 and activity 1 one gap further, so half a gap tells which of them
  // the brick stayed with.
  EXPECT_LT(brick->Position().x, CarouselGap / 2);
  holder.Up();

  const auto other = Scenes::FindNode("Loose1")->Get<BaseDraggableBrick>();
  app.Tap("LeftArrow");
  app.StepOnce();
  ASSERT_TRUE(carousel->IsTransitionInProgress());
  holder.Down(other->GetNode());
  holder.MoveBy({0, 40}, 0.2f);
  EXPECT_FALSE(other->IsDragging());
  // The finger stays down at the middle of the screen until the slide ends; a brick still
  // following it would end up beside activity 0.
  holder.MoveTo(Vec2{0.5f, 0.5f} * Screen::Size(), 0.5f);
  WaitForRest();
  holder.Up();
  EXPECT_GT(other->Position().x, CarouselGap / 2);
}

TEST_F(Carousel, SettlingMidSlideStillCompletesTheActivityOnce) {
  app.Tap("RightArrow");
  app.Step(0.2f);
  // Settling in the middle of a slide must neither end it early nor add a second "1 complete".
  carousel->Settle();
  app.Step(0.1f);
  EXPECT_TRUE(carousel->IsTransitionInProgress());
  WaitForRest();
  EXPECT_THAT(Heard(), ElementsAre("0 in", "0 complete", "0 out", "1 in", "1 complete"));
}

// Another camera may stand in for the carousel's while it slides, with the carousel's switched off.
TEST_F(Carousel, SlidesOnWithItsCameraSwitchedOff) {
  // Kept in a variable so that the same camera can be switched on again, whatever Camera::Main()
  // returns meanwhile.
  const Ref<Camera> camera = Camera::Main();
  app.Tap("RightArrow");
  app.Step(0.1f);
  camera->SetEnabled(false);
  app.Step(0.5f);
  camera->SetEnabled(true);
  WaitForRest();
  EXPECT_THAT(Heard(), ElementsAre("0 in", "0 complete", "0 out", "1 in", "1 complete"));
}

TEST_F(Carousel, AnActivitysLoopsOutlastTheNeighbourThatWasTheActiveScene) {
  // Going left from 0 to 3 leaves A2 and A0 as neighbours, so A1 is unloaded while it has been
  // made the active scene. The loops of A3 must not go with it.
  Scenes::SetActive(Scenes::Find("A1"));
  app.Tap("LeftArrow");
  WaitForRest();
  app.Step(1);
  EXPECT_FALSE(Scenes::Find("A1"));
  EXPECT_TRUE(Sounds("amb_night_loop") && Sounds("mus_menu_loop"));
}

TEST_F(Carousel, PromptsOnlyWhileOnShowAndLeftAlone) {
  Heard();
  // The prompt is due after about 8 idle seconds and then again: nothing at 7.9, a prompt by 8.1,
  // nothing at 15.9, a prompt by 16.1.
  for (const float wait : {7.9f, 0.2f, 7.8f, 0.2f}) {
    app.Step(wait);
    EXPECT_EQ(Heard(), wait > 1 ? Strings{} : Strings{"0 prompt"}) << "at " << Time::Now();
  }

  app.GetFinger().Down("Brick0");
  app.GetFinger().MoveBy({60, 0});
  // Holding a listed brick suspends the prompt, and letting go starts the full wait again: silent
  // at 7.8 seconds after release, heard by 8.1.
  app.Step(20);
  app.GetFinger().Up();
  app.Step(7.8f);
  EXPECT_THAT(Heard(), IsEmpty());
  app.Step(0.3f);
  EXPECT_THAT(Heard(), ElementsAre("0 prompt"));

  app.Tap("RightArrow");
  // Twelve seconds cover the slide and one idle wait but not two, so one prompt from activity 1 is
  // expected and none from activity 0.
  app.Step(12);
  EXPECT_THAT(Heard(), ElementsAre("0 out", "1 in", "1 complete", "1 prompt"));
}

TEST_F(Carousel, TiltShiftsTheCameraOnlySoFar) {
  Input::Inject::Tilt({1, -1, 0});
  app.Step(1);
  EXPECT_TRUE(Near(Scenes::FindNode("CameraWrapper")->LocalPosition(), {-1, 0.25f, 0}, 0.01f));
}

TEST_F(Carousel, GoingHomeWhileNeighboursLoadLeavesNoActivityBehind) {
  Scenes::Register({"Elsewhere", [](Ref<Node>) {}});
  ServiceContainer::GetService<INavigationService>()->Push<SceneNavigationCommand>([] { Scenes::Load("Elsewhere"); });
  int exits = 0;
  carousel->onActivityExited.Add(carousel, [&] { ++exits; });
  // The slide is started between the press and the release of Home, so the way home begins with
  // the carousel already on the move.
  app.GetFinger(1).Down("Home");
  carousel->TransitionRight();
  app.GetFinger(1).Up();
  // The reference turns false once the carousel is destroyed. The short step after it gives a late
  // load the chance to show up as a leftover activity.
  app.WaitUntil([&] { return !carousel; });
  app.Step(0.2f);
  EXPECT_EQ(exits, 1);
  EXPECT_THAT(LoadedActivities(), IsEmpty());
}

TEST(CarouselLearningGoals, WaitForTheSlideTowardsTheirActivity) {
  Translations::Add("English", "en", {{"Test/idea", "Stack the bricks as high as you can."}});
  Drive::Driver app{[](Ref<Node> stage) {
    Activity<0>::Register("", "");
    Activity<1>::Register("", "", "Test/idea");
    Activity<2>::Register("", "");
    Activity<3>::Register("", "");
    AddCarousel(stage, {"A0", "A1", "A2", "A3"});
  }};
  const auto popUp = [] { return Scenes::FindFirst<LearningGoalView>(); };
  app.WaitUntil([] { return Contains(heard, "0 complete"); });
  app.Step(3);
  EXPECT_TRUE(Scenes::Find("A1") && !popUp()) << "loaded beside the one on show";

  app.Tap("RightArrow");
  // The pop-up is due about 2 seconds after the tap: absent at 1.9, present by 2.1. The 3 seconds
  // before the tap show that loading A1 as a neighbour does not start this wait.
  app.Step(1.9f);
  EXPECT_FALSE(popUp());
  app.Step(0.2f);
  ASSERT_TRUE(popUp());
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(Preferences::GetInt("wenmoor.activity.viewed.A1"), 1);
  app.Tap("CloseLearningGoals");
  EXPECT_EQ(Time::Scale(), 1);
}

TEST(CarouselInTheApp, TheHomeButtonUnloadsThePackAndEndsItsLoops) {
  Scenes::Register({"Pack", BuildPack});
  Drive::Driver app("Pack");
  app.Step(2);
  EXPECT_THAT(app.LoadedScenes(), ElementsAre("Pack", "A0", "A1", "A3"));
  EXPECT_TRUE(SoundPlayer::Instance()->IsPlaying("mus_playroom_loop"));
  app.Tap("Home");
  app.WaitUntil([&] { return app.LoadedScenes() == Strings{"SCN_MainMenu"}; });
  EXPECT_FALSE(SceneTransitionController::Instance() || SoundPlayer::Instance()->IsPlaying("mus_playroom_loop"));
  // Going home unloads the activity without sliding it away, so no "0 out" is reported.
  EXPECT_THAT(heard, ElementsAre("0 in", "0 complete"));
}

}  // namespace
}  // namespace Testing
