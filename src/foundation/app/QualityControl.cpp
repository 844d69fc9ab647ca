/*
 * Rates the frame rate against two targets and moves the drawing level one step at a time.
 * OnCreate restores the lock and the level; OnTick then smooths the frame time, scores it, counts
 * steady frames and may switch. Each change of level goes through SetQuality, which also saves it
 * for the next run. A separate countdown, shared by all instances, paces CollectGarbage.
 */
#include "foundation/app/QualityControl.h"

#include "engine/assets/Assets.h"
#include "engine/formats/Texts.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Graphics.h"

namespace Wenmoor::Core {
namespace {

using enum QualityLevels;

constexpr const char *LevelKey = "QualityLevel", *LockKey = "LockQuality";
constexpr int FirstMeasuredBuildIndex = 2;
constexpr float FrameTimeSmoothing = 0.1f;
constexpr float HighTargetFPS = 45, LowTargetFPS = 25;
constexpr int SwitchThreshold = 60, ScoreLimit = 100, LockInFrameTarget = 600;
constexpr float ForcedCollectionDelay = 3;

template <class Level>
const char* NameOf(Level level) {
  // Serves both enums, which must number Low, Medium and High as 0, 1 and 2; at() throws for other
  // values.
  return std::array{"Low", "Medium", "High"}.at(static_cast<int>(level));
}

QualityLevels StoredLevel() {
  const int stored = Preferences::GetInt(LevelKey, static_cast<int>(High));
  // Any other number, such as 7, reads as High.
  return stored == static_cast<int>(Low) || stored == static_cast<int>(Medium) ? QualityLevels{stored} : High;
}

QualityLevels LevelForDevice() {
  constexpr int FirstMediumApiLevel = 21, FirstHighApiLevel = 23;
  const std::string model = Texts::ToLower(Device::Model());
  // These must come before the "aft" test, which would match them too and answer High.
  for (const char* weakStick : {"aftt", "aftrs", "aftm"}) {
    if (Texts::Contains(model, weakStick)) return Low;
  }
  if (Texts::Contains(model, "aft")) return High;
  if (Device::Model() == "Amazon KFAUWI") return Low;
  const int apiLevel = Device::ApiLevel().value_or(FirstHighApiLevel);  // a desktop has none
  return apiLevel >= FirstHighApiLevel ? High : apiLevel >= FirstMediumApiLevel ? Medium : Low;
}

void LogRenderPipeline() {
  const GraphicsQuality active = Graphics::Quality();
  Log::Info("The default render pipeline is {0}", NameOf(GraphicsQuality::Medium));
  Log::Info("The quality level {0} it", active == GraphicsQuality::Medium ? "does not override" : "overrides");
  Log::Info("The active render pipeline is {0}", NameOf(active));
  Log::Info("It draws {0} x {1} pixels", Screen::Width(), Screen::Height());
}

}  // namespace

Ref<QualityControl> QualityControl::Create() { return Node::Create("QualityControl")->Add<QualityControl>(); }

void QualityControl::OnCreate() {
  LogRenderPipeline();
  AutoDetectQuality();
  GetNode()->MakePersistent();
  StartRoutine(CleanUpMemory());
}

void QualityControl::AutoDetectQuality() {
  lockQuality = Preferences::GetInt(LockKey) > 0;
  Log::Info("Quality Control Device information: OS {0} Device Model {1} Devie Name {2}", Device::OperatingSystem(),
            Device::Model(), Device::Name());
  // SetQuality saves what it is given, so the device is judged only while no level is stored. It
  // ignores the lock, so a locked run still gets its level.
  SetQuality(Preferences::Has(LevelKey) ? StoredLevel() : LevelForDevice());
}

void QualityControl::SetQuality(QualityLevels newLevel) {
  Log::Info("Quality Level set to {0}", NameOf(newLevel));
  frameScore = 0;
  level = newLevel;
  Preferences::SetInt(LevelKey, static_cast<int>(level));
  Graphics::SetQuality(static_cast<GraphicsQuality>(level));
  LogRenderPipeline();
}

void QualityControl::OnTick() {
  const Ref<Scene> scene = Scenes::Active();
  if (!scene || scene->BuildIndex() < FirstMeasuredBuildIndex) return;
  // One frame of 0.116 s lifts an average of 0.016 s only to 0.026 s, about 38 FPS, so a lone
  // hitch does not count as slow.
  deltaTime = Lerp(deltaTime, Time::PictureSeconds(), FrameTimeSmoothing);
  if (lockQuality) return;

  ScoreFrame(1 / deltaTime);
  CountStableFrames();
  // SetQuality zeroes the score, so at most one of these two switches happens in a tick.
  if (frameScore >= SwitchThreshold && level < High) SetQuality(level == Low ? Medium : High);
  if (frameScore <= -SwitchThreshold && level > Low) SetQuality(level == High ? Medium : Low);
}

void QualityControl::ScoreFrame(float fps) {
  // By default the score drifts one point towards 0: 5 becomes 4, -5 becomes -4. Fast frames at
  // High and slow ones at Low end up here too, so the score can settle at 0 and the steady count
  // can grow.
  int change = -ClampInt(frameScore, -1, 1);
  if (fps >= HighTargetFPS && level < High) change = 1;
  if (fps <= LowTargetFPS && level > Low) change = -1;
  frameScore = ClampInt(frameScore + change, -ScoreLimit, ScoreLimit);
}

void QualityControl::CountStableFrames() {
  // One frame with a non-zero score restarts the count.
  stableFrames = frameScore == 0 ? stableFrames + 1 : 0;
  if (stableFrames < LockInFrameTarget) return;
  lockQuality = true;
  Preferences::SetInt(LockKey, 1);
}

void QualityControl::ForceGarbageCollection(std::string_view message) {
  Log::Info("[GarbageCollector Info] ForceGarbageCollection {0}", message);
  // The minimum keeps a round that is already nearer: 20 drops to 3, but 2 stays 2.
  timeToNextGarbage = std::min(timeToNextGarbage, ForcedCollectionDelay);
}

void QualityControl::ForceGarbageCollectionImmediate(std::string_view message) {
  Log::Info("[GarbageCollector Info] ForceGarbageCollectionImmediate {0}", message);
  timeToNextGarbage = 0;
}

void QualityControl::DidReceiveMemoryWarning(std::string_view /*message*/) {
  Log::Info("");
  timeToNextGarbage = 0;
  StartRoutine(CleanUpMemory());
}

Routine QualityControl::CleanUpMemory() {
  Log::Info(" Memory cleanup starting - GC Total memory {0} MB", Device::UsedMemoryMegabytes());
  Assets::ReleaseUnused();
  co_await NextFrame();
  Device::ReturnFreedMemory();
  Log::Info(" Memory cleanup done - GC Total memory {0} MB", Device::UsedMemoryMegabytes());
}

Routine QualityControl::CollectGarbage() {
  for (;;) {
    co_await WaitForSeconds(1);
    // One is taken off per second, so the countdown is in seconds; a forced 0 becomes -1 and
    // passes at the next wake.
    if (--timeToNextGarbage > 0) continue;
    const float began = Time::UnscaledNow();
    Log::Info("[GarbageCollector Info] Collecting garbage...");
    Log::Info("[GarbageCollector Info] Unloading Unused Assets at time: {0}", began);
    Assets::ReleaseUnused();
    co_await NextFrame();
    Log::Info("[GarbageCollector Info] Completed Unloading assets, took: {0}", Time::UnscaledNow() - began);
    timeToNextGarbage = TimeBetweenGarbageCollections;
  }
}

}  // namespace Wenmoor::Core
