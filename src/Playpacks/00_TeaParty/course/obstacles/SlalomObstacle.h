#pragma once

#include "Playpacks/00_TeaParty/course/obstacles/CourseObstacle.h"
#include "engine/render/Camera.h"

namespace KanvoVesko::TeaParty {

// Cones to weave through, while the child goes on steering. Each cone has a gate: the line to the next one, or for
// the last a line across it, which counts only after the gate before.
class SlalomObstacle : public CourseObstacle {
 public:
  std::vector<Ref<Node>> coneTransforms;  // at least two, in order, each with a ParticleSystem below it
  Ref<DottedPath> dots;
  Template<UiRect> uiCheckmarkTemplate;
  Ref<Node> uiCheckmarkParent;  // covers the screen
  Ref<ObstacleCourseFocusVignette> focusVignette;

  int GetCountOfPassedCones() const;
  void AnimateDots() { dots->AnimateDots(); }
  void StopAnimatingDots() { dots->StopAnimatingDots(); }

  void ResetCourseElement() override;
  void Sleep() override;
  void WakeUp() override;

 protected:
  void OnStart() override;
  void OnFixedTick() override;
  void OnLateTick() override;

 private:
  struct Gate {
    Ref<Node> cone;
    Ref<UiRect> checkMark;
    bool isPassed = false;
  };

  SplinePtr GenerateSpline() const;
  bool PassesGate(int index, Vec3 from, Vec3 to) const;
  void Pass(Gate& gate);
  void HighlightNextGate();
  Routine SuccessRoutine();

  std::vector<Gate> gates;
  MainCameraRef mainCam;  // found at start, and kept while it is switched off
  Vec3 prevPosOfRunningTokkel;
  Ref<Node> highlightedCone;
  ObstacleCourseFocusVignette::Sprites focusVignettesSprites;
};

}  // namespace KanvoVesko::TeaParty
