#pragma once

#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenHandle.h"
#include "figures/KanvoZorbinTokkel.h"

namespace KanvoVesko::Effects {
class ScalingShadow;
class VeskoConfettiCelebration;
}  // namespace KanvoVesko::Effects

namespace KanvoVesko::AroundTheHouse {

class FloorIsLavaBricksController;
class FloorIsLavaDraggableBrick;

// The levels of the way across. When both figures stand on the end platform they cheer, the furniture is hoovered
// away, they go back to pegs 1 and 3 of the start platform and the next set slides in, with a shorter reach; from the
// last set on, every level has the hard reach. From the end of a level until the new furniture has arrived the
// figures are locked, and no finger can carry one off and leave the rest of the way waiting for it.
class FloorIsLavaLevel : public Component {
 public:
  static constexpr int FirstStartPeg = 1, SecondStartPeg = 3;
  static constexpr float HardModeModifier = 0.5625f;

  Ref<Node> bricksSpawnRoot;
  std::vector<Template<Node>> furnitureBrickPresets;  // in play order; they wrap round
  Ref<FloorIsLavaBricksController> bController;
  Ref<Effects::VeskoConfettiCelebration> veskoConfettiCelebration;
  float delayBetweenCharacters = 0.5f;

  Ref<FloorIsLavaBricksController> BController() const { return bController; }
  Ref<Effects::VeskoConfettiCelebration> VeskoConfettiCelebration() const { return veskoConfettiCelebration; }
  int CurrentPresetIndex() const { return currentPresetIndex; }
  bool IsHardModeOn() const { return isHardModeOn; }
  const std::vector<Ref<Effects::ScalingShadow>>& Shadows() const { return shadows; }

  // After every landing: the level ends once both figures stand on the end platform.
  void CheckEndReached();
  void Celebrate();
  void MoveToNextLevel();
  void SpawnNewBricks();
  // Off the end platform, along the floor and up onto the peg, where it is joined.
  void PlayCharacterPositionReset(Ref<KanvoZorbinTokkel> figure, Ref<Peg> peg, Callback<> onComplete);

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  static constexpr float SlideSeconds = 0.75f, JumpOffDistance = 1;
  static constexpr Vec3 SlideTo{0, 0, 0.2f};

  void HopOnto(Ref<KanvoZorbinTokkel> figure, Ref<Peg> peg, Callback<> onComplete);
  void TakeShadows(const std::vector<Ref<FloorIsLavaDraggableBrick>>& pieces);
  void HandleNewBricksArrived(Ref<Node> set, std::vector<Ref<FloorIsLavaDraggableBrick>> pieces);
  std::vector<Ref<FloorIsLavaDraggableBrick>> WithPlatforms(std::vector<Ref<FloorIsLavaDraggableBrick>> pieces) const;

  int currentPresetIndex = -1;
  TweenHandle levelResetSeq, bricksAnimationTween;
  bool isHardModeOn = false;
  std::vector<Ref<Effects::ScalingShadow>> shadows;
  MainCameraRef cam;
};

}  // namespace KanvoVesko::AroundTheHouse
