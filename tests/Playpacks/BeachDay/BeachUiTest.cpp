/*
 * Tests the beach's on-screen markers and its button controller. The marker tests move a post in
 * front of a camera, step the stage, and read back the marker's anchor, alpha and animator
 * triggers. The controller test runs inside a driven app, where taps on named buttons are followed
 * by checks on clicks, sounds and which nodes are active.
 */
#include "Playpacks/BeachDay/BeachDayUi.h"
#include "content/ui/UiKit.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "tests/support/Testing.h"
#include "tools/drive/Driver.h"

namespace Testing {
namespace {

using namespace KanvoVesko::BeachDay;
namespace Ui = Content::Ui;

// A camera at the origin looking along +z, and a screen-wide canvas with one marker over a post.
class BeachMarker : public testing::Test {
 protected:
  static constexpr float Depth = 10;

  BeachMarker() {
    Screen::SetSize(800, 400);
    stage->AddChild("Main Camera")->SetTag(Camera::MainTag);
    camera = stage->Find("Main Camera")->Add<Camera>();
    const auto canvas = Ui::Canvas(stage, "Markers");
    const auto image = Ui::Shape(canvas, "Marker", Color::White);
    graphic = image;
    marker = image.GetNode()->Add<BeachDayWorldToCanvasPosAndFade>();
    marker->refTransform = post;
    marker->yOffset = 1;
    // A straight curve from 0 to 1 passes alpha through unchanged, so the tests can compare it
    // with the number they asked for.
    marker->alphaMap = AnimationCurve::Linear(0, 0, 1, 1);
    marker->targetGraphics = {graphic};
    // The graph has triggers but no states or transitions to use them up, so a fired trigger stays
    // set until `Fired` reads it.
    AnimationGraph triggers;
    triggers.Declare("Start", 0);
    triggers.Declare("Stop", 0);
    marker->animator = image.GetNode()->Add<Animator>();
    marker->animator->SetGraph(triggers);
  }

  // Puts the post where its marker's alpha becomes `alpha`, on the screen's middle line.
  void PlacePostForAlpha(float alpha) {
    // Works the fade backwards: alpha 0.7 lies 0.15 right of the middle, at x 0.65. The post is
    // then lowered by the marker's own offset, so that the followed point, not the post, meets the
    // middle line.
    const float fromMiddle = (1 - alpha) / BeachDayWorldToCanvasPosAndFade::AlphaMagnitudeMultiplier;
    post->SetPosition(camera->ViewportToWorld({0.5f + fromMiddle, 0.5f, Depth}) + Down * marker->yOffset);
    Step();
  }
  bool Fired(const char* trigger) {
    const bool fired = marker->animator->GetBool(AnimatorId(trigger));
    // Reset after reading, so the next call reports only what has fired since.
    marker->animator->ResetTrigger(AnimatorId(trigger));
    return fired;
  }

  // Declared before the post, which is made from it. It stays dormant until a test wakes it, when
  // the marker is fully set up.
  Ref<Node> stage = Node::CreateDormant("Stage");
  Ref<Node> post = stage->AddChild("Post", {0, 0, Depth});
  Ref<Camera> camera;
  Ref<UiGraphic> graphic;
  Ref<BeachDayWorldToCanvasPosAndFade> marker;
};

TEST_F(BeachMarker, FollowsItsPointAndFiresStartAndStopOnceAcrossTheGapBetweenThresholds) {
  stage->Wake();
  Step();
  PlacePostForAlpha(0.7f);
  EXPECT_TRUE(Near(ToVec3(marker->ViewPortPos()), {0.65f, 0.5f, 0}));
  EXPECT_TRUE(Near(ToVec3(marker->GetNode()->Get<UiRect>()->AnchorMin()), {0.65f, 0.5f, 0}));
  EXPECT_NEAR(graphic->Alpha(), 0.7f, 1e-3f);
  EXPECT_TRUE(Fired("Start"));

  // alpha, then whether "Start" and "Stop" fire.
  for (const auto& [alpha, start, stop] : {std::tuple{0.45f, false, false},
                                           {0.42f, false, false},
                                           {0.3f, false, true},
                                           {0.1f, false, false},
                                           {0.45f, false, false},
                                           {0.49f, false, false},
                                           {0.6f, true, false},
                                           {0.9f, false, false}}) {
    PlacePostForAlpha(alpha);
    // "Stop" fires somewhere between 0.42 and 0.3, and "Start" between 0.49 and 0.6. In the gap
    // neither fires, whichever way alpha is moving, so a marker hovering there does not flicker.
    EXPECT_EQ(Fired("Start"), start) << alpha;
    EXPECT_EQ(Fired("Stop"), stop) << alpha;
    EXPECT_NEAR(graphic->Alpha(), alpha, 1e-3f);
  }

  // Enabled again in the middle, it comes in afresh; with nothing to fade it still fires.
  marker->targetGraphics.clear();
  // "Start" last fired at 0.6 with no "Stop" since, so only the fresh enabling can make it fire
  // again.
  marker->SetEnabled(false);
  marker->SetEnabled(true);
  Step();
  EXPECT_TRUE(Fired("Start"));
}

TEST_F(BeachMarker, StaysWhereItWasOnceWhatItFollowedIsGone) {
  stage->Wake();
  // Alpha 0.8 puts the marker at x 0.6, so falling back to the middle or to zero would show.
  PlacePostForAlpha(0.8f);
  const Vec2 before = marker->ViewPortPos();
  marker->GetNode()->SetActive(false);
  // The post goes while the marker is off, so the marker first meets the loss when it is switched
  // on again.
  DestroyNow(post);
  Step();
  marker->GetNode()->SetActive(true);
  Step(3);
  EXPECT_TRUE(Near(ToVec3(marker->ViewPortPos()), ToVec3(before)));
  EXPECT_TRUE(Near(ToVec3(marker->GetNode()->Get<UiRect>()->AnchorMin()), ToVec3(before)));
}

// Counts its calls, which shows both that a click arrives and that it no longer does after
// removal.
class Closable : public Component {
 public:
  int closes = 0;
  void Close() { ++closes; }
};

TEST(BeachUIController, SwitchesItsButtonsClicksAndASecondOneGoesAway) {
  Ref<BeachDayUIController> controller, second;
  Drive::Driver app([&](Ref<Node> stage) {
    stage->AddChild("Main Camera")->SetTag(Camera::MainTag);
    stage->Find("Main Camera")->Add<Camera>();
    const auto canvas = Ui::Canvas(stage, "Hud");
    controller = stage->AddChild("UI")->Add<BeachDayUIController>();
    controller->homeButton = Ui::IconButton(canvas, "Home", "home", Color::White, Ui::ChildButtonSize, "");
    controller->backButton =
        Ui::IconButton(canvas, "Back", "back", Color::White, Ui::ChildButtonSize, "").At(Anchor::Middle);
    controller->backButton->GetNode()->Add<BeachDayAudioTriggerButton>();
    controller->areaButtons = {Ui::Box(canvas, "Surf").GetNode(), Ui::Box(canvas, "Castle").GetNode()};
    // Added after the first controller, so this is the one that has to go; its reference then
    // tests as false.
    second = stage->AddChild("Second UI")->Add<BeachDayUIController>();
  });
  app.Step(0.1f);
  EXPECT_EQ(BeachDayUIController::Instance(), controller);
  EXPECT_FALSE(second);

  controller->HideAllAreaButtons();
  controller->HideHomeButton();
  controller->ShowBackButton();
  const auto activity = Node::Create("Activity")->Add<Closable>();
  controller->AddBackAction(activity, &Closable::Close);
  // Empties the journal, so the sounds read below come from this tap alone.
  app.TakeJournal();
  app.Tap("Back");
  EXPECT_EQ(activity->closes, 1);
  EXPECT_THAT(app.TakeJournal().sounds,
              ElementsAre("sfx_emb_global_ui_button_press", "sfx_emb_global_ui_button_release"));
  EXPECT_FALSE(controller->areaButtons.at(0)->IsActiveSelf());
  EXPECT_FALSE(controller->areaButtons.at(1)->IsActiveSelf());
  EXPECT_FALSE(controller->homeButton->GetNode()->IsActiveSelf());

  // Takes the same object and method that were added, which is how the action is found again.
  controller->RemoveBackAction(activity, &Closable::Close);
  controller->ShowAllAreaButtons();
  controller->ShowHomeButton();
  controller->HideBackButton();
  EXPECT_FALSE(controller->backButton->GetNode()->IsActiveSelf());
  // Shown again by hand so the tap can reach it; on a hidden button, an unchanged count would
  // prove nothing about the removal.
  controller->backButton->GetNode()->SetActive(true);
  app.Tap("Back");
  EXPECT_EQ(activity->closes, 1);
  EXPECT_TRUE(controller->areaButtons.at(1)->IsActiveSelf());
  EXPECT_TRUE(controller->homeButton->GetNode()->IsActiveSelf());
}

}  // namespace
}  // namespace Testing
