#pragma once

#include "Playpacks/AroundTheHouse/Bedroom/BedroomDraggableBrick.h"
#include "Playpacks/AroundTheHouse/Bedroom/BedroomWobblingStack.h"
#include "activity/carousel/AbstractSceneController.h"
#include "bricks/blueprints/Blueprint.h"
#include "engine/core/OrderedMap.h"
#include "engine/physics/Contacts.h"
#include "engine/render/Camera.h"
#include "engine/streams/Subject.h"
#include "figures/Tokkel.h"

namespace Engine {
class Collider;
class UiButton;
class UiCanvas;
}  // namespace Engine
namespace Wenmoor::UI {
class DragOutFromScrollListHandler;
}
namespace KanvoVesko::BYO::UI {
class BYODispenser;
}
namespace KanvoVesko::Effects {
class VeskoConfettiCelebration;
}

namespace KanvoVesko::AroundTheHouse {

class BedroomBrickDestroyer;
class BedroomInspirationOverlay;
class BedroomInspirationSign;

// The bedroom: the figures walk in with a wobbling stack each and toss the bricks of a model into the room; the child
// builds the model on the sign from them and from the dispenser's list, on the plinth, and the next model follows. A
// tap sends a figure to fetch a loose brick and put it on the build, or onto a seat of it. It owns every loose brick
// in the room, the lock of the list at 300 of them, the hoover and the flick that throws one out of the room.
class BedroomSceneController final : public AbstractSceneController<BedroomSceneController> {
  using Base = AbstractSceneController<BedroomSceneController>;

 public:
  // One model: a stack for each figure, by index, the blueprint and the picture on the sign.
  struct BuildStacks {
    std::vector<Template<BedroomWobblingStack>> stackTemplates;
    BlueprintText blueprint;
    SpritePtr inspirationSprite;

    const BlueprintText& GetBlueprint() const { return blueprint; }
    Template<BedroomWobblingStack> GetStackTemplate(int index) const { return stackTemplates.at(index); }
    SpritePtr GetInspirationSprite() const { return inspirationSprite; }
  };

  static constexpr float JumpDistance = 2;
  static constexpr int brickLimit = 300;

  Ref<Node> centerStage;
  std::vector<Ref<Tokkel>> tokkels;
  Ref<Effects::VeskoConfettiCelebration> veskoConfetti;
  Ref<BrickConnectivity> plinth;
  std::vector<Ref<BedroomBrickDestroyer>> walls;
  Ref<UiButton> resetButton;
  Ref<UiCanvas> brickDispenserCanvas;
  Ref<BYO::UI::BYODispenser> dispenser;
  std::vector<Ref<UiButton>> dragOutElementButtons;
  Ref<BedroomInspirationOverlay> inspirationOverlay;
  Ref<Wenmoor::UI::DragOutFromScrollListHandler> scrollRectHandler;
  Ref<UiButton> initialBrickButton;  // clicked each time a new model is set up
  std::vector<BuildStacks> blueprintBuildData;
  Ref<BedroomInspirationSign> inspirationSign;
  Template<Node> trailParticles, poofParticles;  // for a flicked brick

  const WatchedList<Ref<BaseDraggableBrick>>& BricksInScene() const { return bricksInScene; }
  Ref<Camera> MainCamera() const { return mainCamera; }
  bool IsSolvingPuzzle() const { return isSolvingPuzzle; }
  bool IsDispenserLocked() const { return isDispenserLocked; }
  const BlueprintText& BlueprintJson() const { return blueprintJson; }
  // The model waiting, in the order of this visit; it survives a reload of the scene, which shuffles the order anew.
  static int BlueprintBuildIndex() { return blueprintBuildIndex; }
  const std::vector<BuildStacks>& BlueprintBuildDataRandomized() const { return blueprintBuildDataRandomized; }
  Vec3 OffscreenLeft() const { return offscreenLeft; }
  Vec3 OffscreenRight() const { return offscreenRight; }

  // A loose brick of the room out of play: not a figure, nor anything that is not a bedroom brick. What a finger
  // carried hung under it falls on in the room.
  void AttemptToDestroyBrick(Ref<BrickConnectivity> brick);
  void AddBrickHandlers(Ref<BaseDraggableBrick> brick);
  void RemoveBrickHandlers(Ref<BaseDraggableBrick> brick);
  void CheckBlueprintBuildCompletion(Ref<BaseDraggableBrick> brick);
  void SetUI(bool show);
  void SetDispenserLocked(bool locked);
  void HooverUp();
  void WalkBackWithBricks();
  // Instantiates the figure's stack of the current model and has it carry it. None when the stack has no bedroom brick
  // at its bottom.
  Ref<BedroomWobblingStack> AssignStackToTokkel(Ref<Tokkel> figure, int index);

  void HandleResetButton();
  void HandleDispenserToggle(bool isOpen);
  // Nothing while the room slides in: a brick let fall from the moving view stayed behind beyond the room's floor.
  void HandleElementDraggedOut(Ref<UI::IDragOutElement> element, PointerEvent pointer);
  void HandleInspirationSignTapped(Ref<ITappable> tappable, PointerEvent pointer);
  void HandleBrickVisibilityChanged(Ref<Node> object, bool visible);
  void HandleBrickDragBegin(Ref<IDraggable> draggable, PointerEvent pointer);
  void HandleBrickDragEnd(Ref<IDraggable> draggable, PointerEvent pointer);
  void HandleBrickConnected(Ref<BrickConnectivity> brick, Ref<BrickConnectivity> other);
  void HandleBrickConnectedAndReleased(Ref<BrickConnectivity> brick, Ref<BrickConnectivity> other);
  void HandleBrickDisconnected(Ref<BrickConnectivity> brick, Ref<BrickConnectivity> other);

  // ---- The figures at work
  void HandleTokkelTap(Ref<ITappable> tappable, PointerEvent pointer);
  void HandleBrickTap(Ref<ITappable> tappable, PointerEvent pointer);
  void HandleTokkelOffscreen(Ref<Node> object, bool visible);
  // Taken out of sight by a finger, a figure said nothing as it went: let go there, it comes back as one that goes.
  void HandleTokkelDragEnd(Ref<IDraggable> dragged, PointerEvent pointer);
  void HandleTokkelConnected(Ref<BrickConnectivity> figure, Ref<BrickConnectivity> other);
  // The figure walks to a loose brick and picks it up; the callback hears whether it did. Nothing for no brick.
  void TrySeekBrick(Ref<Tokkel> figure, Ref<BedroomDraggableBrick> brick, Callback<bool> onComplete);
  // The figure puts the brick it carries on the build, or tosses it up and catches it when it fits nowhere; the
  // callback hears true once the throw has begun.
  void TryPlaceBrick(Ref<Tokkel> figure, Ref<BedroomDraggableBrick> brick, Callback<bool> onComplete);
  // In one jump onto the peg, connecting there only if it still fits when it lands, and the peg is still there.
  void ThrowTo(Ref<BaseDraggableBrick> brick, Vec3 position, Quat rotation, Ref<Peg> peg, Ref<Hole> hole);
  // Of the figures neither dragged, seated nor standing on a brick, the nearest; one that holds something first drops
  // it, if asked to.
  Ref<Tokkel> GetNearestTokkel(Ref<BaseDraggableBrick> brick, bool shouldDropBricks);
  void DropBricks(Ref<Tokkel> figure);
  void SendRandomFigToRandomBrick();

  void HandleTransitionAway() override;
  void HandleTransitionIn() override;
  void HandleTransitionInComplete() override;
  void HandleTimeOut() override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  // A figure stands only upright: one let go on a stud that points aside, as on a loose tower that has fallen over, or
  // on a loose brick that goes over under it, jumps off to the floor once it leans further than this.
  void OnLateTick() override;

 private:
  static constexpr float MostLeanDegrees = 20;
  static constexpr float BrickFlickSpeed = 20, TossInterval = 0.06f, TossUp = 1.5f, TossStrength = 3;
  static constexpr float CheerInterval = 0.2f, NextModelDelay = 2, FetchDelay = 3, PlaceDelay = 0.3f;
  static constexpr float ThrowSeconds = 0.5f, ThrowHeight = 1.2f, MovedTooFarSquared = 0.25f;
  static constexpr float OffscreenReturnDelay = 3, FlickLifetime = 2, LandingSeconds = 1;
  // A brick brought back into view comes this far inside its side. One whose origin lies further inside than
  // `FarInside` has its middle in view, and so has what stands on it.
  static constexpr float InsideViewMargin = 0.2f, FarInside = 6;
  // A loose brick whose origin lies deeper than this below the floor's top is sunk into it.
  static constexpr float SunkDepth = 0.05f;

  Ref<Tokkel> ScreenLeftFig() const;
  Ref<Tokkel> ScreenRightFig() const;
  // It walks to the middle of the room and tosses its stack there. Taken off its way by anything else first, as by a
  // fetch that drops what it carries or a walk back in from beyond the screen's edge, it throws what it still carries
  // into the room from where it is: untouchable while it carries the stack, it would otherwise stay so for good, and
  // the model would never be waited for.
  Routine WalkInWithStack(Ref<Tokkel> figure, Ref<BedroomWobblingStack> stack);
  // Only a toss in the room stands the walls: one from beyond the screen's edge would stand them where the figures walk
  // in, and they would take the stacks that they carry.
  void ThrowStack(Ref<Tokkel> figure, Ref<BedroomWobblingStack> stack, bool standsWalls = true);
  // Once the first stack is thrown, beside the room's own view: set beside the view of the activity that the carousel
  // showed meanwhile, a wall stood there for good and caught the fingers meant for its toys and figures.
  void StandWallsBesideView();
  void TakeIntoPlay(Ref<BedroomDraggableBrick> brick);
  void HandleTossComplete(Ref<Tokkel> figure);
  // Its entry is over, however it ended: it is touchable, and with the last one the model is waited for.
  void EndEntry(Ref<Tokkel> figure);
  void ShowModel(const BuildStacks& model);
  void FlickDiscardBrick(Ref<BaseDraggableBrick> brick, Vec3 velocity);
  // A loose brick at rest with its middle beyond a side of the view, and what stands on it, comes back in: let go by a
  // finger at the screen's edge, short of the wall, it showed a sliver there that no finger could take, and never left
  // the view to be taken away; thrown in from beyond the edge, it never came into it. One asleep sunk into the floor is
  // lifted out on top of it.
  void BringRestingBricksIntoView();
  // A figure standing still on the floor beyond a side of the view walks back in, as one that leaves the view does:
  // the jump that set it down there, as off a brick that a finger carried to the screen's edge, took the place of the
  // walk back that its going had asked for.
  void SendBackFiguresBeyondTheView();
  bool IsBeyondASideOfTheView(Vec3 point) const;
  void UnlockBelowLimit();
  void ShakeFiguresOff(Ref<BrickConnectivity> brick, Callback<Ref<Tokkel>> then = {});
  void FaceCamera(Ref<Tokkel> figure, Callback<> then = {});
  void JumpOntoSeat(Ref<Tokkel> figure, Ref<Peg> seat);
  bool IsSeated(Ref<Tokkel> figure) const;
  BrickList PlinthStructure() const;
  Ref<BedroomDraggableBrick> NearestLooseBrick(Vec3 position) const;
  std::vector<Ref<AbstractTappable>> Touchables() const;

  MainCameraRef mainCamera;
  bool isFirstRun = true;
  bool isInPlace = false;  // from the end of its slide in to its slide away
  bool areWallsDue = false;
  bool isSolvingPuzzle = false;
  bool isDispenserLocked = false;
  BlueprintText blueprintJson;
  Vec3 offscreenLeft, offscreenRight;
  WatchedList<Ref<BaseDraggableBrick>> bricksInScene;
  std::vector<BuildStacks> blueprintBuildDataRandomized;
  int tossesComplete = 0;
  OrderedMap<Ref<Tokkel>, int> walksBackIn;  // the action that each figure last went back into the room by
  static inline int blueprintBuildIndex = 0;
};

// One of the two unseen walls beyond the sides of the screen. A bedroom brick that reaches one is gone, and what
// stood on it falls.
class BedroomBrickDestroyer final : public Component, public ITriggerListener {
 public:
  Ref<BedroomSceneController> sceneController;
  Ref<Collider> col;
  bool isAlignedWithLeftSide = true;
  float offset = 2;  // beyond the screen's edge

  bool IsSetupNeeded() const { return isSetupNeeded; }
  // The first time only: beside its edge of the screen.
  void HandleTransitionInComplete();
  void OnTriggerEnter(Ref<Collider> other) override;

 protected:
  void OnCreate() override;

 private:
  MainCameraRef cam;
  bool isSetupNeeded = true;
};

}  // namespace KanvoVesko::AroundTheHouse
