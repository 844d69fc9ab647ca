#pragma once

#include "bricks/connectivity/Connectors.h"
#include "engine/input/Pointer.h"

namespace Engine {
class Collider;
}

namespace Wenmoor::Touch {
class DragSettings;
class IDraggable;
}  // namespace Wenmoor::Touch

namespace Wenmoor::Connectivity {

using BrickList = std::vector<Ref<BrickConnectivity>>;
// (the brick that raises it, the other brick)
using BrickConnectivityEvent = Event<Ref<BrickConnectivity>, Ref<BrickConnectivity>>;

// The connectors of a brick, figure, seat or holdable item, and what they are joined to. It does not listen to fingers:
// BaseDraggableBrick and the figures drive the drag operations.
//
// The graph is in BrickConnectivity.cpp, the search in SnapSearch.cpp, the fit tests in Surroundings.cpp and the drag
// in BrickDrag.cpp.
class BrickConnectivity : public Component {
 public:
  // Before the behaviours that read their connectors when they are created.
  static constexpr int Order = -50;
  // The stud pitch and the layer height.
  static constexpr Vec2 BaseKanvoUnitSize{0.4f, 0.48f};

  // Creation moves the logical connectors to the front, the later ones first.
  std::vector<Ref<Peg>> pegs;
  std::vector<Ref<Hole>> holes;
  std::vector<Ref<Collider>> penetrationTestColliders;
  std::vector<Ref<Collider>> environmentColliders;  // scenery that this brick must not be seated inside
  Ref<Collider> bodyCollider;                       // its node is switched off during a drag
  Ref<Node> meshesParent;
  float snappingDistance = 0.1f;  // as a fraction of the screen's smaller side
  float pegAxisSnapDistance = 0.02f;
  bool testPegOcclusionWhileDragging = true;
  bool testPhysicalFitmentWhileDragging = true;
  bool isGroundBrick = true;
  // How far from upright, in degrees, the studs that it is seated on may lean. A bear seated on a brick that lay aslant
  // in a heap tipped it over with her, and what she held swung down into the ground.
  float steepestStudSeat = 180;
  // Seated on the studs of another brick that lines up too, it is moved in line with that brick front to back, where
  // it fits there: seen from low down, a seat one row deeper or shallower looks just the same.
  bool linesUpInDepth = false;

  // The upper brick raises the first of each pair and the lower brick the second; disconnections come first. Only the
  // brick that an operation runs on announces its changes.
  BrickConnectivityEvent onConnectedToOther, onOtherBrickConnected;
  BrickConnectivityEvent onDisconnectedFromOther, onOtherBrickDisconnected;
  // For every member of a group that is released on a seat; here the lower brick hears first.
  BrickConnectivityEvent onConnectedToOtherAndDragReleased, onOtherConnectedAndDragReleased;

  Ref<IDraggable> Draggable() const { return draggable; }
  bool IsBeingDragged() const;
  // The body's, at creation.
  const Bounds& GetBounds() const { return bounds; }

  // ---- The graph
  // Copies: the bricks that rest on this one, and those it rests on.
  BrickList DirectlyAttachedBricksToPegs() const { return directlyAttachedBricksToPegs; }
  BrickList DirectlyAttachedBricksToHoles() const { return directlyAttachedBricksToHoles; }
  bool HasHoleConnections() const { return !directlyAttachedBricksToHoles.empty(); }
  bool HasPegConnections() const { return !directlyAttachedBricksToPegs.empty(); }
  bool HasConnections() const { return HasHoleConnections() || HasPegConnections(); }
  bool IsAttached() const { return HasHoleConnections(); }
  bool IsConnectedTo(Ref<BrickConnectivity> other) const;

  // What moves with this brick: all that rests on it, and whatever unrooted bricks it rests on. The brick itself is
  // listed only if the walk comes back to it.
  void PopulateAllAttachedBricksList(BrickList& bricksList) const;
  BrickList PopulatedAllAttachedBricksList() const;
  // A ground brick, one being dragged or one with a body.
  bool IsRoot() const;
  // A root, or one that rests on a root at any depth.
  bool IsRooted() const;
  // Searches upward as well as downward. Empty when there is none.
  Ref<BrickConnectivity> TryFindRootBrick(BrickList& listOfVisitedBricks);
  // The outermost brick above this one in the node tree, or this one.
  Ref<BrickConnectivity> GetTopParentBrick();

  // Seats this brick and makes it a child of the peg's brick. `hole` belongs to this brick or to one of `bricks`.
  void Connect(Ref<Peg> targetPeg, Ref<Hole> hole, bool triggerEvents = true);
  void Connect(Ref<Peg> targetPeg, Ref<Hole> hole, BrickList bricks, bool triggerEvents);
  void Disconnect(bool triggerEvents = true);

  // ---- Seats and fit. `dragParentBrick` and its direct children are never in the way.
  // Where this brick must stand for the hole to rest on the peg.
  Pose EvaluateAttachedPositionAndRotation(Ref<Peg> peg, Ref<Hole> hole) const;
  // True when no hole would land on a taken peg.
  bool TestForOccupiedPegsOverlap(Vec3 position, Quat rotation, Ref<BrickConnectivity> dragParentBrick) const;
  // True when it fits.
  bool TestPhysicalFitment(Vec3 position, Quat rotation, bool testMisalignedPegs,
                           Ref<BrickConnectivity> dragParentBrick) const;

  // ---- The drag
  void BeginConnectivityCheck();
  // In each late update, once the brick has been put under the finger.
  void UpdateConnectivityCheck(PointerEvent pointerData, Ref<Camera> dragCamera);
  // At the release, in this order.
  void FinishAnimatedDragSnapConnection();
  void EndConnectivityCheck();
  // Restarts the easing from where the brick is.
  void ResetClickAnimation();
  // Turns the dragged group, which snaps to nothing while it turns.
  void Rotate(float angle, Vec3 axis);

  bool IsSnapping() const { return isSnapping; }
  // Empty unless it is snapping.
  PegAndHolePair SnappingPair() const { return isSnapping ? dragSnappingPegAndHolePair : PegAndHolePair{}; }

  // Both give the same answer. The plain search is there to prove that, and to measure against.
  enum class Search { Fast, Plain };
  // The pair that the child most plausibly means, for the group being dragged; empty when there is none.
  PegAndHolePair TryFindClosestPegAndHolePair(Vec2 pointerScreenPos, Ref<Camera> dragCamera,
                                              Search search = Search::Fast) const;

  static void TurnOffShadowsForSmallChildMeshes(Ref<Node> node);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnMoved() override { pegPlacesAreStale = true; }

 private:
  friend class Peg;
  friend class SnapSearch;
  friend class Surroundings;

  struct ConnectionChanges {
    BrickList newDisconnections, newConnections;
  };
  struct PegPlaces {
    std::vector<Vec3> positions;  // in the order of `pegs`
    Bounds bounds;
  };

  static constexpr float SmoothTime = 0.075f;
  // Connectors closer than this, squared, are in one place.
  static constexpr float SamePlaceSqrDistance = 0.001f;

  // Every created brick, oldest first. The order decides ties.
  static BrickList& AllBricks();
  static void BindHoleConnectionsOfBricks(const BrickList& bricks);
  static void UnbindFreeHoleConnectionsOfBricks(const BrickList& bricks);
  static void UpdateDirectlyAttachedLists(const BrickList& bricks);
  // Before the lists are rebuilt.
  static void LeaveSupportsLetGoOf(const BrickList& bricks);

  const PegPlaces& CurrentPegPlaces() const;
  BrickList GroupWithSelf();
  void BindLogical(PegAndHolePair pair);
  void Bind(PegAndHolePair pair, const BrickList& bricks);
  void UpdateDirectlyAttachedToPegsList();
  void UpdateDirectlyAttachedToHolesList();
  ConnectionChanges EvaluateConnectionChangeEvents() const;
  void InvokeConnectionEvents(const ConnectionChanges& changes);
  void Announce(const BrickList& bricks, bool triggerEvents = true);

  void ReleasePreview(PegAndHolePair pair);
  void EaseOntoSeat(PegAndHolePair pair);
  void FloatFree();
  void Unclick();
  bool CanStillSeat(PegAndHolePair pair) const;
  // What another finger let go onto it since the seat was chosen goes there too, and must have room there.
  bool LateComersFit(PegAndHolePair pair);
  void GiveBackBodiesOfFormerMembers();
  Routine AnimateRotationRoutine(Quat startRotation, Quat targetRotation);

  Ref<IDraggable> draggable;
  Bounds bounds;
  BrickList directlyAttachedBricksToPegs, directlyAttachedBricksToHoles;
  mutable PegPlaces pegPlaces;
  mutable bool pegPlacesAreStale = true;

  BrickList draggedBricks;   // the group as of this step
  BrickList pickedUpBricks;  // the group as the drag began; some may have left it since
  PegAndHolePair dragSnappingPegAndHolePair;
  PegAndHolePair prevLogicalPegAndHolePair;
  Vec3 overridePosition, snapPosVelocity;
  Quat overrideRotation, animatedOverrideRotation, testedSeatRotation;
  float rotVelocity = 0;
  bool clicked = false;    // on the seat, and bound
  bool unClicked = false;  // loose, and freed
  bool isSnapping = false;
  bool isAnimationOverridingRotation = false;
  int animateRotationRoutineID = 0;
};

namespace TouchExtensions {

// Hands the settings' snap distance to the brick.
void ApplyTo(Ref<DragSettings> settings, Ref<BrickConnectivity> other);

}  // namespace TouchExtensions
}  // namespace Wenmoor::Connectivity
