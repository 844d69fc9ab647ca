#pragma once

#include "foundation/Prelude.h"

namespace Wenmoor::Connectivity {
class BrickConnectivity;
}

namespace KanvoVesko::BeachDay {

// A point that wanders about its place, for the figures on one brick to watch: a figure that connects to the brick
// looks at it for as long as it stays, and one that leaves while still watching it goes back to looking around.
class LookOverHereNowLookOverHere : public Component {
 public:
  static constexpr Vec2 Amplitude{0.65f, 0.25f};
  static constexpr float MinDuration = 2.5f, MaxDuration = 4, MinRate = 0.05f, MaxRate = 0.25f;

  Ref<BrickConnectivity> targetBrickConnectivity;

 protected:
  void OnStart() override;

 private:
  void HandleOtherBrickConnected(Ref<BrickConnectivity> brick, Ref<BrickConnectivity> other);
  void HandleOtherBrickDisconnected(Ref<BrickConnectivity> brick, Ref<BrickConnectivity> other);
  Routine WanderRoutine();

  Vec3 basePosition;
};

}  // namespace KanvoVesko::BeachDay
