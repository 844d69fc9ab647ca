#pragma once

#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"

namespace Engine {

// A little scale punch of its node, set up in the scene and played on demand. It is kept after it completes, so that
// it can be rewound and played again.
class TweenAnimation : public Component {
 public:
  Vec3 punchScale{0.15f, 0.15f, 0.15f};
  float duration = 0.4f;

  bool IsPlaying() const { return tween.IsPlaying(); }
  // From the start, making it on first use.
  void Restart();
  // Back to the start, paused.
  void Rewind() const { tween.Rewind(); }
  void Kill();

 protected:
  void OnDestroy() override { Kill(); }

 private:
  TweenHandle tween;
};

}  // namespace Engine
