#pragma once

#include "foundation/Prelude.h"

namespace KanvoVesko {

// Shifts the camera a little as the device is tilted, and keeps it looking at a pivot.
class CameraGyroEffect : public Component {
 public:
  Ref<Node> camWrapper;  // moved within its parent
  Ref<Node> camPivot;
  Vec2 gyroEffectExtent{2, 1};
  float smoothTime = 0.1f;

  // Settled at creation: under a carousel that has no activity yet, it is off for good.
  bool IsGyroEnabled() const { return isGyroEnabled; }

 protected:
  void OnCreate() override;
  void OnTick() override;

 private:
  bool isGyroEnabled = false;
  Vec3 smoothAcceleration, smoothAccVelocity;
};

}  // namespace KanvoVesko
