#pragma once

#include "activity/sound/AudioPlayer.h"
#include "activity/water/PouringTarget.h"
#include "input/touch/Touchables.h"

namespace KanvoVesko::Effects {

// Flowers that whirl about their own up axes when they are tapped or watered, each faster and longer than the last.
class FlowerStackSpinning : public AbstractTappable {
 public:
  std::vector<Ref<Node>> flowerStack;
  std::vector<Ref<PouringTargetCollision>> pouringTargetCollisions;
  Ref<AudioPlayer> spinOneshot;

  void HandleTap(PointerEvent) override;

 protected:
  void OnStart() override;

 private:
  void HandleHitByWater();
  void Spin();
  Routine SpinRoutine(Ref<Node> flower, float duration, float speed);

  int rotationRoutineID = 0;
};

// Turns wheels by the distance that its node has rolled, whatever moves it.
class SpinningWheels : public Component {
 public:
  std::vector<Ref<Node>> wheelTransforms;
  float wheelRadius = 0.4585274f;
  Vec3 wheelAxisLocalOrientation = Right;
  Vec3 vehicleForwardOrientation = Forward;

 protected:
  void OnStart() override { prevPos = Position(); }
  void OnLateTick() override;

 private:
  Vec3 prevPos;
};

}  // namespace KanvoVesko::Effects
