#pragma once

#include <functional>
#include <map>
#include <optional>

#include "Playpacks/00_TeaParty/Tree/TeaPartyBYOCamController.h"
#include "Playpacks/00_TeaParty/Tree/TeaPartyBrickDispenser.h"
#include "Playpacks/00_TeaParty/Tree/TreeProps.h"
#include "engine/render/Camera.h"
#include "figures/seats/Chair.h"

namespace KanvoVesko {
class ReportingDataCollector;
}

namespace KanvoVesko::TeaParty {

// Building on the tree. It switches the garden between free play and build mode, and looks after the tree's bricks:
// one that is let go in the air hangs there until another is wanted, and one that is thrown upward is gone. It is not a
// figure's activity: the figures only watch, from a bench.
class TeaPartyBYOController : public Component {
 public:
  static constexpr int brickLimit = 300;

  Ref<TeaPartyBrickRotateInterface> rotateInterface;
  Ref<TeaPartyBYOCamController> byoCameraController;
  Ref<CameraInput::CameraController> mainCameraController;
  Ref<TeaPartyBrickDispenser> brickDispenser;
  Ref<Node> dropPlaneRefTransform;  // bricks fall in the plane across its forward, and figures land below it
  Ref<BrickConnectivity> baseBrick;
  Ref<UiButton> hooverButton;
  std::vector<Ref<BaseDraggableBrick>> prepolulatedBricks;
  std::vector<Ref<Tokkel>> sceneTokkels;
  std::vector<Ref<Chair>> benchSeats;  // one for each figure
  Ref<ReportingDataCollector> entranceAnalytics, exitAnalytics;
  // Where the garden's own view shows the ground nearest to a point, a margin inside its edges; when set, a dropped
  // brick that comes to rest where that view does not show it is brought back there.
  std::function<Vec3(Vec3, float)> nearestGroundInView;

  Event<> onBrickFlicked;

  void EnterBuildMode();
  void ExitBuildMode();
  void AddNewKanvoBrick(Ref<BaseDraggableBrick> brick);
  void HangBrick(Ref<BaseDraggableBrick> brick);
  void HooverUp();

  // A copy.
  std::vector<Ref<BaseDraggableBrick>> AllBricks() const;
  Ref<BaseDraggableBrick> HangingBrick() const { return hangingBrick; }

 protected:
  void OnStart() override;

 private:
  struct PickUp {
    Vec3 position;
    float time = 0;
  };

  Routine SendToBenchRoutine(Ref<Tokkel> figure, Ref<Chair> seat);
  Routine BringIntoReachRoutine(Ref<Tokkel> figure, Ref<Chair> seat);
  Routine UntilStillRoutine(Ref<Tokkel> figure);
  void MoveCameraToDolly();
  void MoveCameraToGarden();
  Routine CameraTransitionRoutine(Pose start, Pose target, Ref<Component> nextController);
  // Whoever was left where no finger finds her goes to the bench, or out in front when bricks hide that too.
  void CallBackFromOutOfReach();
  bool CanBeReached(Ref<Tokkel> figure) const;
  bool WouldBeSeenAt(Ref<Tokkel> figure, Vec3 spot) const;
  int PointsInSight(Ref<Tokkel> figure, std::optional<Vec3> spot) const;

  void HandleBrickDragBegin(Ref<BaseDraggableBrick> brick);
  void HandleBrickDragLateUpdate(Ref<BaseDraggableBrick> brick);
  void HandleBrickDragEnd(Ref<BaseDraggableBrick> brick);
  Vec3 ReleaseVelocity(Ref<BaseDraggableBrick> brick) const;
  void RotateDraggedBrick(float angle);
  void ShowRingAt(Ref<BaseDraggableBrick> brick);
  void HideRing();

  Routine HangRoutine();
  Routine RestInViewRoutine(Ref<BaseDraggableBrick> brick);
  void DropBrick(Ref<BaseDraggableBrick> brick);
  void FlickDiscardBrick(Ref<BaseDraggableBrick> brick, Vec3 velocity);
  // It and what rests on it leave the activity; figures and food jump or drop off.
  void DiscardWithAttachedBricks(Ref<BaseDraggableBrick> brick);
  void SaveAttachedNonBYOBricks(Ref<BrickConnectivity> connectivity);
  void Discard(Ref<BaseDraggableBrick> brick);
  void LetGoOfAllBricks();
  void ShowBrickCount();

  std::vector<Ref<BaseDraggableBrick>> allBricks;
  Ref<BaseDraggableBrick> currentlyDraggedBrick, hangingBrick;
  std::map<Ref<BaseDraggableBrick>, PickUp> pickUps;  // of the bricks in hand
  Plane dropPlane;
  MainCameraRef mainCam;
  RoutineHandle hanging;
  int internalID = 0;  // of the newest camera transition
};

}  // namespace KanvoVesko::TeaParty
