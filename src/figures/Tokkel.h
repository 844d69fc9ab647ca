#pragma once

#include "bricks/BaseDraggableBrick.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavigationAgent.h"
#include "figures/AnimationId.h"
#include "figures/IHoldable.h"
#include "figures/actions/AbstractAction.h"
#include "figures/activities/AbstractActivityController.h"
#include "figures/dragging/DragStrategies.h"
#include "figures/face/LookingController.h"
#include "figures/navigation/Navigation.h"
#include "foundation/app/SceneLayers.h"

namespace Engine {
class ParticleColors;
class ParticleSystem;
}  // namespace Engine

namespace KanvoVesko::Tokkels {

// A toy person, which is also a brick that stands on things by its first hole. Its node carries a BrickConnectivity,
// an Animator, a NavigationAgent, a Navigation and usually a LookingController.
//
// It does one action at a time and keeps no queue: a new action takes a new token, and whatever held the old one stops
// where it is and never calls back; only a jump or a fall cut short comes down first. Its sources are in tokkel/, one
// for each concern.
class Tokkel : public BaseDraggableBrick {
 public:
  static constexpr float DefaultMinRunningDistance = 5;

  LayerMask dragWalkableLayerMask = Layers::Bit(SceneLayers::Floor);
  // Invisible bricks, whose first peg takes an item. Those that cannot take one for now are inactive.
  Ref<BrickConnectivity> virtualBrick_leftHand, virtualBrick_rightHand, virtualBrick_bothHands, headBrick;
  Ref<Node> handParent_Left, handParent_Right, handParent_Both;
  Ref<Node> wigParent;                            // hidden while something is worn on the head
  Ref<ParticleSystem> breadcrumbsParticleSystem;  // optional
  std::shared_ptr<AbstractDragStrategy> dragStrategy;
  // Entered at the start. Once created, change it through SetCurrentActivity.
  Ref<AbstractActivityController> currentActivity;

  // Between leaving the old activity and entering the new one.
  Event<Ref<Tokkel>, Ref<AbstractActivityController>> onActivityChanged;

  // ---- All figures, oldest first
  static const std::vector<Ref<Tokkel>>& AllTokkels() { return allTokkels; }
  static void ForAllTokkels(const std::function<void(Ref<Tokkel>)>& action);
  static Ref<Tokkel> GetNearest(Vec3 position, const std::function<bool(Ref<Tokkel>)>& condition = {});
  // The one that a tap on the floor sends walking.
  static Ref<Tokkel> ActiveTokkel() { return activeTokkel; }
  static void SetActiveTokkel(Ref<Tokkel> figure) { activeTokkel = figure; }
  // False when it is touched through another camera than the main one.
  bool TryMakeActive();

  // ---- Its parts. They can be asked for before it is created.
  Ref<NavigationAgent> NavAgent() const { return navAgent ? navAgent : Get<NavigationAgent>(); }
  Ref<Steering::Navigation> GetNavigation() const { return navigation ? navigation : Get<Steering::Navigation>(); }
  Ref<Animator> AnimationDriver() const { return animationDriver ? animationDriver : Get<Animator>(); }
  Ref<LookingController> GetLookingController() const { return Get<LookingController>(); }
  Ref<Camera> MainCam() const;
  LayerMask DragWalkableLayerMask() const { return dragWalkableLayerMask; }

  Vec3 PreviousLocalPosition() const { return previousLocalPosition; }
  void SetPreviousLocalPosition(Vec3 value) { previousLocalPosition = value; }
  Vec3 LocalVelocity() const { return localVelocity; }
  void SetLocalVelocity(Vec3 value) { localVelocity = value; }
  // After it has been put somewhere, so that the move does not count as walking.
  void ResetLocalVelocity();
  // Neither carried nor on a brick, and clear of the walkable ground: in the middle of a jump or a fall.
  bool IsAboveTheGround() const;

  Ref<AbstractActivityController> CurrentActivity() const { return currentActivity; }
  void SetCurrentActivity(Ref<AbstractActivityController> activity);

  // ---- Hands and head
  Ref<BrickConnectivity> VirtualBrick_LeftHand() const { return virtualBrick_leftHand; }
  Ref<BrickConnectivity> VirtualBrick_RightHand() const { return virtualBrick_rightHand; }
  Ref<BrickConnectivity> VirtualBrick_BothHands() const { return virtualBrick_bothHands; }
  Ref<BrickConnectivity> HeadBrick() const { return headBrick; }
  // In both hands, the left and the right, in that order.
  BrickList HeldBricks() const;
  template <class T>
  std::vector<Ref<T>> GetHeldBrickOfType() const {
    std::vector<Ref<T>> held;
    for (Ref<BrickConnectivity> brick : HeldBricks()) {
      if (const Ref<T> component = brick->Get<T>()) held.push_back(component);
    }
    return held;
  }
  // False when the hand that the item asks for is taken. There is no callback either if, during the reach, the hand is
  // filled or the item is destroyed or picked up.
  bool TryGrabItem(Ref<IHoldable> item, Callback<> callback = {}, bool triggerEvents = true);
  void EmitBreadcrumbs(int amount, const ParticleColors& colors);

  // ---- Actions
  int SetupNewAction() { return ++currentActionID; }
  // The current token.
  int ContinueCurrentAction() const { return currentActionID; }
  bool IsPerformingAction(int token) const { return token == currentActionID; }
  virtual void InterruptCurrentAction() { ++currentActionID; }
  // A walk asked for in a jump or fall waits for the landing, and only the latest one asked for then sets off.
  int WaitToWalkOnceLanded() { return ++walksAwaitingLanding; }
  bool IsLatestWalkAwaitingLanding(int ticket) const { return ticket == walksAwaitingLanding; }
  // Each jump or fall takes off anew. It lands as its completion is about to run or, cut short, once it is down again
  // or a finger has taken her.
  int TakeOff() {
    isInFlight = true;
    return ++flightID;
  }
  void Land(int flight);
  bool IsLatestFlight(int flight) const { return flight == flightID; }
  bool IsJumpingOrFalling() const { return isInFlight; }
  // Whether the latest jump or fall landed while the token was current: what its completion went on to do has another.
  bool HasLandedDuring(int token) const { return !isInFlight && landingToken == token; }
  // An animator flag that an action shows itself by. Only the action that set it last may lower it: one that a newer
  // action cut short leaves the newer one's flag alone.
  void SetActionFlag(AnimatorId flag, bool value, int token);
  void LowerActionFlag(AnimatorId flag, int token);
  // All of the moves and gestures below go through this.
  virtual void PerformAction(std::shared_ptr<ITokkelAction> action, Callback<> callback = {});

  // Moves, which take a new token.
  void Turn(Quat targetRotation, Callback<> callback = {});
  void TurnTo(Vec3 targetPosition, Callback<> callback = {});
  // It runs if the way is longer than `minRunningDistance`, and calls back even if it gets stuck.
  void GoToDestination(Vec3 destination, Callback<> callback = {},
                       float minRunningDistance = DefaultMinRunningDistance);
  void GoToDestination(Vec3 destination, Callback<> callback, float minRunningDistance, float stoppingDistance);
  void JumpTo(Vec3 targetPos, Quat targetRotation, Callback<> callback = {});
  virtual void FallToPosition(Vec3 fallPos, Callback<> callback = {});
  // Turns to the camera, or waves at it.
  virtual void PerformDefaultTapReaction(Callback<> callback = {});

  // Gestures and waits, which let a move go on unless they are told to interrupt it.
  virtual void WaveAt(Ref<Node> target, Callback<> callback = {});
  void Cheer(bool interruptCurrentAction, Callback<> callback = {});
  void Laugh(bool interruptCurrentAction, Callback<> callback = {});
  void FreakOut(bool interruptCurrentAction, Callback<> callback = {});
  void FreakOut(float timeUntilCallback, bool interruptCurrentAction, Callback<> callback = {});
  void DoAfter(float delay, Callback<> callback, bool interruptCurrentAction);
  void DoWhenCanWalk(Callback<> callback);

  // ---- Touch
  void HandleTap(PointerEvent pointer) override;
  void HandleDragBegin(PointerEvent pointer) override;
  void HandleDragLateUpdate(PointerEvent pointer) override;
  void HandleDragEnd(PointerEvent pointer) override;
  // None gives back the default one: a figure always has a way to follow a finger. One taken up while a finger
  // carries her begins from where she is.
  void SetDragStrategy(std::shared_ptr<AbstractDragStrategy> strategy);
  // False in the first update of a drag that began as an obstacle, whose footprint must close first.
  bool HasWaitedOneFrame() const { return hasWaitedOneFrame; }
  bool IsSeenThroughMainCamera() const;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnFixedTick() override;
  void OnTick() override;
  void OnParentChanged() override;
  void OnDestroy() override;

  // Steps of the handlers above, for subclasses that replace those.
  void UpdateHandLayersWeights();
  void StopNavigatingForDrag();
  void SetHasWaitedOneFrame(bool value) { hasWaitedOneFrame = value; }

  int currentActionID = 0;
  float currentWalkSpeed = 0, walkSpeedChangeVelocity = 0;

 private:
  // How the animator poses one arm round what it holds.
  struct HandPose {
    AnimatorId angleId;
    float angle = IHoldable::RestHandAngle;
    float weightWhenWalking = IHoldable::DefaultWeightWhenWalking;
    int overrideLayer = -1;
    float smoothWeight = 0, weightVelocity = 0;
  };
  using BrickRef = Ref<BrickConnectivity>;

  std::vector<std::pair<AnimatorId, int>> actionFlagSetters;  // the token that set each flag last

  void SetUpHands();
  void SetHandAngle(HandPose& hand, float angle);
  void HandleBrickConnectedToLeftHand(BrickRef hand, BrickRef otherBrick);
  void HandleBrickConnectedToRightHand(BrickRef hand, BrickRef otherBrick);
  void HandleBrickConnectedToBothHands(BrickRef hands, BrickRef otherBrick);
  void HandleBrickDisconnectedFromLeftHand() { EmptyOneHand(leftPose, virtualBrick_rightHand); }
  void HandleBrickDisconnectedFromRightHand() { EmptyOneHand(rightPose, virtualBrick_leftHand); }
  void HandleBrickDisconnectedFromBothHands() { SetBothHands(IHoldable::RestHandAngle, true); }
  void HandleBrickConnectedToHead() { wigParent->SetActive(false); }
  void HandleBrickDisconnectedFromHead() { wigParent->SetActive(true); }
  void FillOneHand(HandPose& pose, BrickRef hand, Ref<Node> handParent, BrickRef otherBrick);
  void EmptyOneHand(HandPose& pose, BrickRef otherHand);
  void SetBothHands(float angle, bool areFree);
  void LetWhatSheHoldsThrough();
  bool IsHeld(Ref<Collider> shape) const;
  BrickRef HandFor(HandAlignment alignment) const;
  Routine GrabItemRoutine(Ref<IHoldable> item, BrickRef hand, Callback<> callback, bool triggerEvents);

  Routine DoAfterRoutine(float delay, Callback<> callback);
  Routine DoWhenCanWalkRoutine(Callback<> callback);

  static inline std::vector<Ref<Tokkel>> allTokkels;
  static inline Ref<Tokkel> activeTokkel;

  Ref<NavigationAgent> navAgent;
  Ref<Steering::Navigation> navigation;
  Ref<Animator> animationDriver;
  Ref<Camera> mainCam;
  HandPose leftPose{AnimationId::HandAngle_Left}, rightPose{AnimationId::HandAngle_Right};
  Vec3 previousLocalPosition, localVelocity;
  bool hasEnteredFirstActivity = false;
  int walksAwaitingLanding = 0;
  int flightID = 0, landingToken = 0;
  bool isInFlight = false;
  bool hasWaitedOneFrame = false;
  // Her shapes and those of what she holds, which let things through while she is carried or holds them, and until she
  // is put down clear of what falls.
  std::vector<Ref<Collider>> solidWhenPutDown;
};

}  // namespace KanvoVesko::Tokkels
