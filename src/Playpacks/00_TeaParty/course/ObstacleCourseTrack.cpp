/*
 * Keeps the course's elements in trip order, facing along the trip and joined by curves.
 * EvaluateShortestTrip finds the order, the orientations follow from it, and UpdateSplines comes
 * last because it reads the entries and exits that turning has moved. courseElements holds the
 * configured order with the start first and the finish last; trip holds the same elements in the
 * order they are run. DragElement goes through all this again as an element is dragged, and takes
 * it back where the element does not fit.
 */
#include "Playpacks/00_TeaParty/course/ObstacleCourseTrack.h"

#include "Playpacks/00_TeaParty/shared/TeaPartyFloor.h"
#include "engine/render/Camera.h"
#include "foundation/extensions/MiscExtensions.h"
#include "foundation/geometry/TravellingSalesman.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::TeaParty {
namespace {

constexpr int SettlingIterations = 5;
// A drag turns the other elements only once they are this far off.
constexpr float DragTurnDegrees = 45;
constexpr float ReachPerLength = 0.33f;

}  // namespace

SplinePtr CurveBetween(Pose from, Pose to, float reach) {
  return std::make_shared<Spline>(std::vector<Spline::Knot>{{from.position, Zero, Forward * reach, from.rotation},
                                                            {to.position, Backward * reach, Zero, to.rotation}});
}

void ObstacleCourseTrack::OnStart() {
  mainCam = Camera::Main();
  Initialize();
  if (evaluateShortestTripOnStart) {
    EvaluateShortestTrip();
    // Turning one element moves its entry and exit, and so changes what its neighbours prefer;
    // several passes let the angles settle.
    AdjustOrientations(SettlingIterations, 0);
  }
  UpdateSplines();
  for (Ref<CourseElement> element : courseElements) ListenToFingers(element);
}

void ObstacleCourseTrack::Initialize() {
  courseElements = obstacleElements;
  courseElements.insert(courseElements.begin(), startElement);
  courseElements.push_back(finishElement);
  // EvaluateShortestTrip writes into trip by index, so it gets its full size here. Until that is
  // called, the configured order stands.
  trip = courseElements;
}

Ref<CourseElement> ObstacleCourseTrack::GetFirstUnfinishedCourseElement() const {
  for (Ref<CourseElement> element : trip) {
    // The start is never a goal, whatever its flag says.
    if (element != startElement && !element->isCompleted) return element;
  }
  return nullptr;
}

void ObstacleCourseTrack::ListenToFingers(Ref<CourseElement> element) {
  if (!draggableCourseElements) {
    const Ref<Node> rig = NodeOf(CameraInput::CameraController::Instance());
    if (rig) element->GetNode()->Add<TeaPartyDragTransfer>()->SetTargetSceneObject(rig);
    return;
  }
  const Ref<TouchInput> input = element->GetTouchInput();
  input->onTouchBegin.Add(this, [=, this](PointerEvent pointer) {
    element->SetNavMeshObstaclesActive(false);
    // Keeps the element from jumping under the finger: with the element at (400, 300) and the
    // finger at (410, 320) the offset is (-10, -20), so a finger at (510, 320) puts it at (500,
    // 300).
    element->SetDragOffset(XY(mainCam->WorldToScreen(element->Position())) - pointer->position);
  });
  input->onDragLateUpdate.Add(this, [=, this](PointerEvent pointer) {
    // Its own footprint has to close first.
    if (!element->HasActiveNavMeshObstacles()) DragElement(element, pointer->position + element->DragOffset());
  });
  input->onTouchEnd.Add(this, [=] { element->SetNavMeshObstaclesActive(true); });
}

void ObstacleCourseTrack::DragElement(Ref<CourseElement> element, Vec2 screenPosition) {
  const Ref<Node> node = element->GetNode();
  const Vec3 lastValidPosition = node->Position();
  std::vector<Quat> lastValidRotations;
  // Other elements may be turned below as well, so all rotations are kept; only the dragged one
  // changes place.
  for (Ref<CourseElement> each : courseElements) lastValidRotations.push_back(each->GetNode()->Rotation());

  node->SetPosition(Utils::GetPlaneAndRayIntersectionPoint(Plane(Up, Zero), mainCam->ScreenRay(screenPosition)));
  EvaluateShortestTrip();
  // Needs the new order, as the neighbours in the trip decide the direction.
  node->SetRotation(GetPreferredOrientation(element));
  AdjustOrientations(1, DragTurnDegrees);

  if (!element->TestCurentNavmeshFitment()) {
    node->SetPosition(lastValidPosition);
    for (int i = 0; i < CountOf(courseElements); ++i) courseElements[i]->GetNode()->SetRotation(lastValidRotations[i]);
    // The order depends on the positions, so it is worked out again from the restored ones.
    EvaluateShortestTrip();
  }
  UpdateSplines();
}

void ObstacleCourseTrack::EvaluateShortestTrip() {
  std::vector<Vec3> positions;
  for (Ref<CourseElement> element : courseElements) positions.push_back(element->Position());
  std::vector<int> order;
  // With 3 obstacles the bounds are 1 and 3, which leaves out the start at 0 and the finish at 4.
  TravellingSalesman::EvaluateShortestTrip(positions, order, 1, CountOf(positions) - 2);
  for (int i = 0; i < CountOf(trip); ++i) trip[i] = courseElements.at(order.at(i));
}

// The longer its way in, the further it turns towards its way out.
Quat ObstacleCourseTrack::GetPreferredOrientation(Ref<CourseElement> element) const {
  const int place = IndexOf(trip, element);
  const Vec3 here = element->Position();
  const Vec3 in = element == startElement ? Zero : WithY(here - trip.at(place - 1)->exit->Position(), 0);
  const Vec3 out = element == finishElement ? Zero : WithY(trip.at(place + 1)->entry->Position() - here, 0);
  // At either end of the trip one of the two is zero, and the sum is simply the other.
  if (in == Zero || out == Zero) return LookRotation(in + out);
  // A way in of 1 and a way out of 3 give a weight of 1 / 4, so it still faces mostly along its
  // way in.
  return LookRotation(Lerp(Normalized(in), Normalized(out), Magnitude(in) / (Magnitude(in) + Magnitude(out))));
}

void ObstacleCourseTrack::AdjustOrientations(int iterationsCount, float angleTreshold) {
  for (int i = 0; i < iterationsCount; ++i) {
    for (Ref<CourseElement> element : courseElements) {
      const Quat preferred = GetPreferredOrientation(element);
      if (Angle(preferred, element->GetNode()->Rotation()) <= angleTreshold) continue;
      element->GetNode()->SetRotation(preferred);
      // An element that is being dragged has its obstacles switched off, and is not carved.
      if (element->HasActiveNavMeshObstacles()) element->CarveNow();
    }
  }
}

void ObstacleCourseTrack::UpdateSplines() {
  runSegmentsSplines.clear();
  for (int i = 1; i < CountOf(trip); ++i) {
    const Ref<Node> from = trip[i - 1]->exit, to = trip[i]->entry;
    const float reach = ReachPerLength * Distance(from->Position(), to->Position());
    // Each curve belongs to the element it leads to. Points 6 units apart get a reach of about 2.
    trip[i]->SetInPath(CurveBetween({from->Position(), from->Rotation()}, {to->Position(), to->Rotation()}, reach));
    runSegmentsSplines.push_back(trip[i]->InPath());
  }
  dots->DrawDots(runSegmentsSplines);
}

}  // namespace KanvoVesko::TeaParty
