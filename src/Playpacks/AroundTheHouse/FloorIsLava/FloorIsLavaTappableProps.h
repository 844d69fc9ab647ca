#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "input/touch/Touchables.h"

namespace KanvoVesko::Audio {
class AudioPlayer;
}

namespace KanvoVesko::AroundTheHouse {

// A drawer of the living room's chest: a tap always makes its sound, and slides it out and back unless it is on its
// way already.
class FloorIsLavaTappableDrawer : public AbstractTappable {
 public:
  Ref<Node> box;  // what slides, along its own z
  Ref<Audio::AudioPlayer> audioPlayer;
  float moveDistance = 0.35f;
  float moveDuration = 0.5f;  // each way
  Ease moveEase = Ease::OutCubic;

  bool IsMoving() const { return moveTween.IsActive(); }

  void HandleTap(PointerEvent pointer) override;

 protected:
  void OnDestroy() override;

 private:
  TweenHandle moveTween;
};

// The picture on the wall, which swings one way and the other at a tap, and minds no tap while it swings.
class FloorIsLavaTappablePicture : public AbstractTappable {
 public:
  bool IsSwinging() const { return rotateTween.IsActive(); }

  void HandleTap(PointerEvent pointer) override;

 protected:
  void OnDestroy() override;

 private:
  TweenHandle rotateTween;
};

}  // namespace KanvoVesko::AroundTheHouse
