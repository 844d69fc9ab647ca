#pragma once

#include <deque>

#include "Playpacks/GoForADrive/Packing/ImperfectPackingCar.h"
#include "activity/carousel/AbstractSceneController.h"
#include "activity/particles/ConfettiCelebration.h"
#include "engine/render/Camera.h"

namespace KanvoVesko::Utilities {
class VisibilityChangeHandler;
}

namespace KanvoVesko::GoForADrive {

// Car packing. The two figures take turns to fetch a set of luggage from the house and throw it out; the child piles
// it onto the car, by dragging or by tapping (a tap sends a figure to fetch a piece, a tap on the piece in its paws has
// it thrown onto the car). Once the load is on and the car has settled, the next wave comes out, and after the last
// wave of a level the family drives off and back for a harder one. A car loaded too far to one side throws its load
// off and the level starts again.
class ImperfectPackingSceneController : public AbstractSceneController<ImperfectPackingSceneController> {
  using Base = AbstractSceneController<ImperfectPackingSceneController>;

 public:
  enum class SceneState : std::int32_t { None = 0, Balancing = 1, Celebration = 2 };

  static constexpr float PickUpDelay = 1.25f;
  static constexpr float ThrowDelay = 0.3f, ThrowSeconds = 0.5f, ThrowHeight = 1.2f;
  static constexpr float ItemThrowSeconds = 0.5f;
  static constexpr float FallInterval = 0.25f;
  static constexpr float DriveX = 20, ParkedX = 0.42f;
  static constexpr float MovedTooFarSqr = 0.25f;
  static constexpr float LeanRight = 0.65f, LeanLeft = 0.35f;

  Ref<ImperfectPackingCar> car;
  Ref<ImperfectPackingCarController> carController;
  Ref<ImperfectPackingDifficultyManager> difficultyManager;
  Ref<ImperfectPackingBrickSpawner> brickSpawner;
  Ref<ImperfectPackingHouseDoor> houseDoor;
  Ref<ImperfectPackingHouse> house;
  Ref<Effects::VeskoConfettiCelebration> veskoConfettiCelebration;
  Ref<ImperfectPackingTokkel> zorbinTokkel, koshelTokkel;
  Ref<Node> leftSideSpot, middleSpot, rightSideSpot;  // where the free figures watch the car lean
  Ref<Node> homeRestockSpot;                          // inside the door, where a set is fetched
  Ref<Node> throwingSpot;                             // where it is thrown out
  Ref<Node> frontDoorCarSpot, backDoorCarSpot;        // beside the car's doors
  std::vector<Ref<Node>> ThrowingTargetSpot;          // thrown items land on these in turn
  std::vector<Ref<BaseDraggableBrick>> allSceneBricks;
  int currentBrickSetIndex = 0;

  Ref<ImperfectPackingTokkel> ZorbinTokkel() const { return zorbinTokkel; }
  Ref<ImperfectPackingTokkel> KoshelTokkel() const { return koshelTokkel; }
  SceneState State() const { return sceneState; }
  bool IsBuckarooHappening() const { return buckarooHappening; }
  bool IsFreakingOut() const { return isFreakingOut; }
  Ref<ImperfectPackingTokkel> RestockingTokkel() const { return restockingTokkel; }
  int PendingFallingBricks() const { return static_cast<int>(pendingFallingBricks.size()); }

  // Only while this activity is on show, on the node when one is given.
  void PlaySound(const std::string& id, Ref<Node> parent);

  void HandleTransitionIn() override;
  void HandleTransitionInComplete() override;
  void HandleTransitionAway() override;
  void HandleTimeOut() override;

  // Wired to the car, the car's seats and the luggage.
  void HandleBalancingActivityBuckaroo();
  void HandleTargetLeftRightValueChanged(float value);
  void HandleCarTemporarilyBalanced();
  void HandleOnCharacterAddedToCar(Ref<ImperfectPackingTokkel> figure);
  void HandleOnCarFullyPopulated();
  void HandleBrickTapped(Ref<ITappable> tappable, PointerEvent pointer);
  void HandleBrickConnectedToSomething(Ref<BrickConnectivity> brick, Ref<BrickConnectivity> other);
  void HandleBrickDisconnectedFromSomething(Ref<BrickConnectivity> brick, Ref<BrickConnectivity> other);
  void HandleBrickReleasedOnSomething(Ref<BrickConnectivity> brick, Ref<BrickConnectivity> other);
  void HandleBrickVisibilityChanged(Ref<Node> owner, bool isVisible);
  // One let go out of view is as one that went out of view: while a finger held it, that was passed over.
  void HandleBrickDragEnd(Ref<IDraggable> draggable, PointerEvent pointer);
  // A figure let go out of view on a piece steps off it and walks back, though the piece stays for one in view on it.
  void HandleTokkelReleasedOnSomething(Ref<BrickConnectivity> brick, Ref<BrickConnectivity> other);
  void HandleItemLetGoInPaws(Ref<BrickConnectivity> hand, Ref<BrickConnectivity> item);

  // The pick-up reports whether the figure has the item.
  using PickUpCallback = std::function<void(bool picked, Ref<ImperfectPackingTokkel>, Ref<BaseDraggableBrick>)>;
  void PickUpItem(Ref<ImperfectPackingTokkel> figure, Ref<BaseDraggableBrick> item, PickUpCallback onComplete);
  void ThrowBrick(Ref<BaseDraggableBrick> brick, Vec3 position, Quat rotation, Ref<Peg> peg, Ref<Hole> hole);
  void DropBrick(Ref<BaseDraggableBrick> brick);

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void RefreshActivity();
  void RestockNewItems(bool shouldPlaceItemOnCar);
  // A figure is on its way for the next set.
  bool IsFetching() const;
  void KeepTheLawnFromTheFetcher(Ref<ImperfectPackingTokkel> fetcher);
  // A fetch cut short, by a laugh or by the drive off, leaves its figure untouchable and marked as fetching for good.
  void ForgetCutShortRestock();
  void ThrowItemsToDedicatedSpots(const BrickList& items);
  Ref<BaseDraggableBrick> FindNearestItem(Ref<ImperfectPackingTokkel> figure, const BrickList& items) const;
  void PlaceItemOnCar(Ref<ImperfectPackingTokkel> figure, Ref<BaseDraggableBrick> item, Callback<> callback);
  BrickList GetPossibleBrickTargets() const;
  Routine FreakoutRoutine();
  void FreakOutOne(Ref<ImperfectPackingTokkel> figure, Ref<Node> lookTarget);
  Routine LevelCleared();
  Routine DriveOffAndIn(bool increaseDifficulty);
  Routine CleanupActivity();
  void HooverUp();
  void DestroyAllBricks(std::vector<Ref<BaseDraggableBrick>> bricks);
  void InitializeNewBricks(const std::vector<Ref<BaseDraggableBrick>>& bricks);
  void IncreaseBrickSetIndex();
  bool ShouldDropRecursive(Ref<BrickConnectivity> brick, BrickList& list) const;
  void MakeTokkelJumpFromBrick(Ref<ImperfectPackingTokkel> figure, Ref<BrickConnectivity> brick, Callback<> callback);
  void AddBrickListeners(const std::vector<Ref<BaseDraggableBrick>>& bricks);
  void RemoveBrickListeners(const std::vector<Ref<BaseDraggableBrick>>& bricks);
  void RemoveTokkelListeners();
  void StopFreakingOut();
  // Taps and drags on both figures, which a celebration switches off while it takes them over.
  void SetFiguresTouchable(bool draggable, bool tappable);
  bool IsLiveItem(Ref<BaseDraggableBrick> item) const;
  void QueueFallingBrick(Ref<BrickConnectivity> brick);
  Routine DropFallingBricksRoutine();
  // A step later, once the finger or the piece that let it go is done with it.
  Routine DropIfOutOfView(Ref<Node> owner);
  Routine StepOffOnceLetGo(Ref<ImperfectPackingTokkel> figure);
  // Off a piece, and back into view, when it stands on one out of view.
  void StepOffIfOutOfView(Ref<ImperfectPackingTokkel> figure);
  void WalkBackIntoView(Ref<ImperfectPackingTokkel> figure);
  std::vector<Ref<ImperfectPackingTokkel>> Figures() const { return {zorbinTokkel, koshelTokkel}; }
  static BrickList Hands(Ref<ImperfectPackingTokkel> figure) {
    return {figure->VirtualBrick_LeftHand(), figure->VirtualBrick_RightHand(), figure->VirtualBrick_BothHands()};
  }
  std::vector<Ref<AbstractTappable>> Touchables(const std::vector<Ref<BaseDraggableBrick>>& bricks) const;

  MainCameraRef mainCamera;
  Ref<ImperfectPackingTokkel> restockingTokkel;
  SceneState sceneState = SceneState::None;
  bool buckarooHappening = false;
  bool isFreakingOut = false;
  RoutineHandle freakoutRoutine, dropping;
  int brickSetsCount = 0;
  // Bricks that went out of view, to come back in from the top one at a time; kept while the activity is away.
  Subject<Ref<BrickConnectivity>> fallingBricks;
  std::deque<Ref<BrickConnectivity>> pendingFallingBricks;
};

}  // namespace KanvoVesko::GoForADrive
