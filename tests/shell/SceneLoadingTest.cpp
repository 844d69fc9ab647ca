/*
 * Checks the way from a scene request through the loader scene to the target, and the visuals
 * shown on that way. The tests advance the app in steps and compare times, so their numbers follow
 * the loader's wait and the length of the effects. A load must end with a single scene, whether it
 * succeeds, is interrupted by back or has no valid target.
 */
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/ui/Ui.h"
#include "shell/loading/AssetDownloadManager.h"
#include "shell/loading/LoadingVisuals.h"
#include "shell/loading/SceneLoader.h"
#include "shell/navigation/NavigationUtils.h"
#include "shell/startup/SplashSequence.h"
#include "tests/shell/ShellApp.h"

namespace Testing {
namespace {

// Fixes the last two arguments, so that tests vary just the scene and the animation.
void Open(const std::string& scene, bool animated = true) {
  NavigationUtils::LoadScene(scene, animated, false, ShellScenes::Home);
}

TEST(SceneLoading, LingersFadesAndOpensACircleOnlyWithTheAnimation) {
  ShellApp app;
  for (bool animated : {true, false}) {
    Open(ShellApp::Playpack, animated);
    app.WaitForScene(SceneLoader::SceneName);
    const auto loader = SceneLoader::Instance();
    const float start = Time::Now();
    float begun = 0, completed = 0;
    // The listeners capture locals of this round by reference. That holds because the round ends
    // after the loader is gone, as its last check confirms.
    loader->onRevealBegin.Add(Unowned, [&] { begun = Time::Now(); });
    loader->onRevealComplete.Add(Unowned, [&] { completed = Time::Now(); });
    EXPECT_EQ(loader->loadingAnimation->IsActive(), animated);

    app.WaitUntil([&] { return begun > 0; });
    if (animated) {
      app.Step(0.5f);
      // Half a second into the one-second reveal the circle has reached half its radius.
      EXPECT_NEAR(Camera::Main()->GetInChildren<UiImage>()->material->GetFloat("_CircleRadius"), 0.5f, 0.05f);
    }
    app.WaitUntilAlone(ShellApp::Playpack);
    // The loader waits 1.2 seconds with or without the animation; without it the reveal ends as
    // soon as it begins.
    EXPECT_NEAR(begun - start, 1.2f, 0.06f);
    EXPECT_NEAR(completed - begun, animated ? 1 : 0, 0.02f);
    EXPECT_FALSE(SceneLoader::Instance() || Scenes::FindFirst<UiCanvas>());
  }
}

// The request already under way wins: Home is neither opened nor queued for later.
TEST(SceneLoading, TheNewerOfTwoRequestsIsDropped) {
  ShellApp app;
  Open(ShellApp::Playpack);
  Open(ShellScenes::Home);
  app.Step(5);
  EXPECT_THAT(app.LoadedScenes(), ElementsAre(ShellApp::Playpack));
}

TEST(SceneLoading, BackAtAnyMomentOfALoadEndsAtHome) {
  ShellApp app;
  // The counts crowd around the start, 75 and 135 steps, so back also arrives just before, at and
  // just after those moments. Each round starts from the Home scene the previous one ended in.
  for (int steps : {0, 1, 2, 40, 74, 75, 76, 100, 134, 135, 136, 137}) {
    Open(ShellApp::Playpack);
    for (int i = 0; i < steps; ++i) app.StepOnce();
    app.Back();
    app.Step(2);
    EXPECT_THAT(app.LoadedScenes(), ElementsAre(ShellScenes::Home)) << steps;
  }
}

TEST(SceneLoading, WithoutARequestOrATargetItGoesHome) {
  ShellApp app;
  // Opening the loader directly leaves it without a request, so it logs an error and goes home by
  // itself. An unknown target shows a dialog first, which has to be confirmed.
  Scenes::Load(SceneLoader::SceneName);
  app.WaitForScene(ShellScenes::Home);
  Open("Nowhere");
  app.WaitForNode("PositiveButton");
  app.Tap("PositiveButton");
  app.WaitUntilAlone(ShellScenes::Home);
  EXPECT_EQ(StackDepth(), 0);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No SceneLoadRequest"), HasSubstr("Nowhere")));
}

TEST(LoadingVisuals, ACloudPopsUpAndShrinksAway) {
  const auto cloud = Node::Create("Cloud");
  const auto spawn = cloud->Add<KanvoVesko::UI::CloudSpawn>();
  Step();
  EXPECT_FALSE(cloud->IsActive());
  spawn->Spawn();
  // Full size is reached within 0.3 seconds, and 0.9 seconds later the cloud has switched itself
  // off.
  StepSeconds(0.3f);
  EXPECT_TRUE(Near(cloud->LocalScale(), spawn->maxScale, 0.01f));
  StepSeconds(0.9f);
  EXPECT_FALSE(cloud->IsActive());
}

TEST(LoadingVisuals, TheRevealEffectRunsForASecondButNotAtTheLowestQuality) {
  Strings heard;
  for (auto quality : {GraphicsQuality::Medium, GraphicsQuality::Low}) {
    Graphics::SetQuality(quality);
    const auto camera = Node::Create("Camera")->Add<Camera>();
    const auto effect = camera->GetNode()->Add<KanvoVesko::UI::SceneRevealTransition>();
    effect->SetEffectMaterial(Material::Unlit()->Copy(), true);
    Step();
    // The first callback notes the effect's amount, the second whether the camera still draws a
    // pass. Both rounds together must leave one "1" and one "off", so the pass is removed before
    // the second callback runs.
    effect->RevealScene().Subscribe(
        Unowned, [&] { heard.push_back(fmt::format("{}", camera->screenPass->GetFloat("_Amount"))); },
        {Unowned, [&] { heard.push_back(camera->screenPass ? "still drawn" : "off"); }});
    StepSeconds(1.1f);
  }
  EXPECT_THAT(heard, ElementsAre("1", "off"));
}

TEST(SplashSequence, ATapCutsAPageShortAndTheLastCompletesItOnce) {
  ShellApp app;
  const auto first = Node::Create("First")->Add<UiGroup>(), second = Node::Create("Second")->Add<UiGroup>();
  const auto sequence = Node::Create("Pages")->Add<Wenmoor::UI::SplashScreen>();
  sequence->splashGroups = {first, second};
  int completions = 0;
  sequence->onComplete.Add(Unowned, [&] { ++completions; });
  app.Step(1);
  EXPECT_FALSE(second->GetNode()->IsActive());
  app.Tap("0.5,0.5");
  app.Step(1.6f);
  EXPECT_TRUE(second->GetNode()->IsActive() && !first->GetNode()->IsActive());
  app.Step(3.5f);
  // The page came up after the early tap. Had the first page's wait survived, it would have ended
  // this one too soon.
  EXPECT_EQ(second->alpha, 1) << "the first page's wait is void";
  app.Step(2.1f);
  // A tap this late must not complete the sequence a second time.
  app.Tap("0.5,0.5");
  app.Step(2);
  EXPECT_EQ(completions, 1);
}

TEST(RoutineService, CancelsASharedRoutineWithoutItsHandle) {
  // The coroutine lambda captures nothing, which matters because the closure is gone before the
  // coroutine resumes.
  const auto waiting = [] { return std::make_shared<Routine>([]() -> Routine { co_await WaitForSeconds(9); }()); };
  const auto service = RoutineService::Service();
  const auto first = waiting(), second = waiting();
  const RoutineHandle cancelled = service->InitializeRoutine(first), kept = service->InitializeRoutine(second);
  // The shared pointer identifies the routine, so the second one keeps running although its code
  // is the same.
  service->CancelRoutine(first);
  EXPECT_FALSE(cancelled.IsRunning());
  EXPECT_TRUE(kept.IsRunning());
}

}  // namespace
}  // namespace Testing
