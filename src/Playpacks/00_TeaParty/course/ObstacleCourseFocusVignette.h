#pragma once

#include "Playpacks/00_TeaParty/course/ObstacleCourseTrack.h"

namespace KanvoVesko::TeaParty {

// Dims all but the course during a run: a camera draws soft sprites along it into the mask of an overlay.
class ObstacleCourseFocusVignette : public Component {
 public:
  using Sprites = std::vector<Ref<SpriteRenderer>>;

  Ref<ObstacleCourseTrack> obstacleCourseTrack;
  Template<SpriteRenderer> splineVignetteElementTemplate;
  Ref<Camera> vignetteCamera;
  Ref<Node> vignetteUISceneObject;

  void TurnOn();
  void TurnOff();
  // About two to a unit. Turning it off removes them, whoever asked for them.
  Sprites SpawnSplineVignetteElements(const Spline& spline);
  static void DestroySplineVignetteElements(Sprites& sprites);

 private:
  void Show(bool shown);
  void SetCourseElementsVignettesActive(bool active);

  Sprites spawned;
};

}  // namespace KanvoVesko::TeaParty
