#pragma once

#include "Playpacks/00_TeaParty/course/DottedPath.h"
#include "engine/render/Camera.h"

namespace KanvoVesko::TeaParty {

// Makes a course of its elements: orders them into the shortest trip, turns them along it, and joins them by a dotted
// path. Where the scene allows, the child can drag an element to any open ground, and all of that follows.
class ObstacleCourseTrack : public Component {
 public:
  Ref<CourseElement> startElement, finishElement;
  std::vector<Ref<CourseElement>> obstacleElements;
  Ref<DottedPath> dots;
  bool evaluateShortestTripOnStart = false;
  bool draggableCourseElements = false;  // if not, a drag that begins on one pans the camera

  Ref<CourseElement> StartElement() const { return startElement; }
  Ref<CourseElement> FinishElement() const { return finishElement; }
  const std::vector<Ref<CourseElement>>& ObstacleElements() const { return obstacleElements; }
  // The start, the obstacles as configured, and the finish.
  const std::vector<Ref<CourseElement>>& CourseElements() const { return courseElements; }
  // In the order of the trip.
  const std::vector<SplinePtr>& RunSegmentsSplines() const { return runSegmentsSplines; }
  // Along the trip, after the start; it may be the finish.
  Ref<CourseElement> GetFirstUnfinishedCourseElement() const;

  void AnimateDots() { dots->AnimateDots(); }
  void StopAnimatingDots() { dots->StopAnimatingDots(); }

 protected:
  void OnStart() override;

 private:
  void Initialize();
  void ListenToFingers(Ref<CourseElement> element);
  void DragElement(Ref<CourseElement> element, Vec2 screenPosition);
  void EvaluateShortestTrip();
  Quat GetPreferredOrientation(Ref<CourseElement> element) const;
  void AdjustOrientations(int iterationsCount, float angleTreshold);
  void UpdateSplines();

  std::vector<Ref<CourseElement>> courseElements, trip;
  std::vector<SplinePtr> runSegmentsSplines;
  MainCameraRef mainCam;  // found at start, and kept while it is switched off
};

// From one pose to another, leaving and arriving along their forward directions for `reach`.
SplinePtr CurveBetween(Pose from, Pose to, float reach);

}  // namespace KanvoVesko::TeaParty
