#pragma once

#include "foundation/Prelude.h"

namespace Wenmoor::Core {

enum class QualityLevels { Low, Medium, High };

// Suits the drawing quality to the device. It starts from the stored level, or else from what the device is, follows
// the frame rate in scenes of build index 2 and up, and locks for good once that has been steady. It outlasts its
// scene.
class QualityControl : public Component {
 public:
  static Ref<QualityControl> Create();

  static QualityLevels QualityLevel() { return level; }
  static bool CanShowParticles() { return level > QualityLevels::Low; }
  void SetLowQuality() { SetQuality(QualityLevels::Low); }
  void SetMediumQuality() { SetQuality(QualityLevels::Medium); }
  void SetHighQuality() { SetQuality(QualityLevels::High); }

  // These only bring the next round of CollectGarbage forward: to within three seconds, or to its next look.
  static void ForceGarbageCollection(std::string_view message);
  static void ForceGarbageCollectionImmediate(std::string_view message);
  void DidReceiveMemoryWarning(std::string_view message);
  // Unloads unused assets every half minute, for whoever starts it.
  Routine CollectGarbage();

 protected:
  void OnCreate() override;
  void OnTick() override;

 private:
  void AutoDetectQuality();
  void SetQuality(QualityLevels newLevel);
  void ScoreFrame(float fps);
  void CountStableFrames();
  Routine CleanUpMemory();

  static constexpr float TimeBetweenGarbageCollections = 30;
  static inline QualityLevels level = QualityLevels::High;
  static inline float timeToNextGarbage = TimeBetweenGarbageCollections;

  float deltaTime = 0;  // a moving average of the seconds a picture takes
  int frameScore = 0;   // above 0 there is room for a higher level, below 0 this one is too slow
  int stableFrames = 0;
  bool lockQuality = false;
};

}  // namespace Wenmoor::Core
