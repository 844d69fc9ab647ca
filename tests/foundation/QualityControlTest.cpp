/*
 * Checks how the quality level is chosen at the start, corrected by the measured frame rate and
 * finally locked, and when unused assets are let go. The helpers create a control or run frames at
 * a given rate and then read the level, which is static and outlives the control. Stored
 * preferences take part in the choice, so their content and the order of calls decide the results.
 */
#include "foundation/app/QualityControl.h"

#include "engine/assets/Assets.h"
#include "engine/platform/LaunchOverrides.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Graphics.h"
#include "tests/support/Testing.h"

namespace Testing {
namespace {

using enum QualityLevels;

QualityLevels StartingLevel() {
  DestroyNow(QualityControl::Create());
  return QualityControl::QualityLevel();
}

QualityLevels LevelAfter(int frames, float fps) {
  Time::SetPictureSeconds(1 / fps);
  Step(frames);
  return QualityControl::QualityLevel();
}

TEST(QualityControl, StartsFromTheStoredLevelOrTheDevice) {
  EXPECT_EQ(StartingLevel(), High) << "a desktop";
  for (const auto& [model, apiLevel, level] :
       {std::tuple{"AFTMM", "30", Low}, {"AFTN", "19", High}, {"Tab", "20", Low}, {"Tab", "22", Medium}}) {
    // Otherwise the level stored in the previous round would win over the device.
    Preferences::RemoveAll();
    LaunchOverrides::Set("Device.Model", model);
    LaunchOverrides::Set("Device.ApiLevel", apiLevel);
    EXPECT_EQ(StartingLevel(), level) << model << apiLevel;
  }
  // High cannot come from the device, which is still the one rated Medium. The stored 5 is cut to
  // the top level, 2, and written back.
  Preferences::SetInt("QualityLevel", 5);
  EXPECT_EQ(StartingLevel(), High);
  EXPECT_EQ(Preferences::GetInt("QualityLevel"), 2);
}

TEST(QualityControl, FollowsTheFrameRateUntilItLocks) {
  QualityControl::Create();
  EXPECT_EQ(LevelAfter(100, 10), High) << "start-up scenes do not count";
  Scenes::Register({.address = "Play", .build = [](Ref<Node>) {}, .buildIndex = 2});
  Scenes::Load("Play");
  // 59 slow frames are too few for a verdict, while the 80 that follow bring the level down from
  // High to Low.
  EXPECT_EQ(LevelAfter(59, 10), High);
  EXPECT_EQ(LevelAfter(80, 10), Low);
  EXPECT_EQ(LevelAfter(100, 60), Medium);
  EXPECT_EQ(LevelAfter(700, 35), Medium);
  // The level is locked by now, so even a rate that lowered it before has no effect.
  EXPECT_EQ(LevelAfter(200, 10), Medium);
  EXPECT_EQ(Preferences::GetInt("LockQuality"), 1);
  EXPECT_EQ(Graphics::Quality(), GraphicsQuality::Medium);
}

TEST(QualityControl, AForcedCollectionUnloadsOnlyWhatNobodyHolds) {
  const auto control = QualityControl::Create();
  // The source makes a new object per load, so the equal pointers at the end show that the held
  // asset was not loaded again.
  Assets::AddSource<int>([](const std::string&) { return std::make_shared<int>(); });
  const auto held = Assets::Load<int>("held");
  const std::weak_ptr<int> unused = Assets::Load<int>("unused");
  control->StartRoutine(control->CollectGarbage());
  QualityControl::ForceGarbageCollection("test");
  StepSeconds(2.5f);
  // Nobody but the asset store holds it by now. The request is answered after a delay, between 2.5
  // and 3.5 seconds.
  EXPECT_FALSE(unused.expired());
  StepSeconds(1);
  EXPECT_TRUE(unused.expired());
  EXPECT_EQ(Assets::Load<int>("held"), held);
}

}  // namespace
}  // namespace Testing
