#pragma once

#include "foundation/Prelude.h"

namespace KanvoVesko {
class ReportingDataCollector;
}

namespace KanvoVesko::BeachDay {

// Opens free play on the beach: reports the entry, starts the ambience and, when the parents allow music, the tune,
// and glides the camera rig in from `cameraIntroStartPoint` to where the scene placed it.
class BeachDayEntranceController : public Component {
 public:
  static constexpr float CameraGlideSpeed = 5;

  Ref<ReportingDataCollector> analytics;
  Ref<Node> cameraIntroStartPoint;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  Ref<Node> mainCameraTransform;
};

}  // namespace KanvoVesko::BeachDay
