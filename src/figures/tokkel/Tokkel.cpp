/*
 * Runs a figure's life cycle and keeps the list in which figures are found. On creation a figure
 * gathers its components and joins the list; on start it makes itself known to accessories and
 * snap targets and enters an activity that is already set; each tick it measures its local speed
 * to drive the walking animation. SetCurrentActivity leaves the old activity before it enters the
 * new one.
 */
#include "figures/Tokkel.h"

#include "engine/navigation/NavMesh.h"
#include "engine/render/Camera.h"
#include "figures/accessories/AccessoryItem.h"
#include "figures/seats/TokkelSnapTarget.h"
#include "foundation/collections/DistanceUtils.h"

namespace KanvoVesko::Tokkels {
namespace {

constexpr float MaxAnimatedSpeed = 5;
constexpr float WalkSpeedSmoothTime = 0.1f;
constexpr float GroundReach = 2, GroundClearance = 0.05f;

}  // namespace

void Tokkel::ForAllTokkels(const std::function<void(Ref<Tokkel>)>& action) {
  // The copy lets an action create or destroy figures; the test skips those gone by their turn.
  for (Ref<Tokkel> figure : Snapshot(allTokkels)) {
    if (figure) action(figure);
  }
}

Ref<Tokkel> Tokkel::GetNearest(Vec3 position, const std::function<bool(Ref<Tokkel>)>& condition) {
  auto candidates = allTokkels;
  if (condition) std::erase_if(candidates, std::not_fn(condition));
  return DistanceUtils::GetNearestObject(position, candidates);
}

bool Tokkel::TryMakeActive() {
  if (!IsSeenThroughMainCamera()) return false;
  activeTokkel = this;
  return true;
}

Ref<Camera> Tokkel::MainCam() const { return mainCam ? mainCam : Camera::Main(); }

// A new parent changes the local position without real movement, which would otherwise count as
// speed.
void Tokkel::ResetLocalVelocity() {
  localVelocity = Zero;
  previousLocalPosition = GetNode()->LocalPosition();
}

bool Tokkel::IsAboveTheGround() const {
  if (IsDragging() || GetBrickConnectivity()->HasHoleConnections()) return false;
  const auto ground = NavMesh::NearestPoint(Position(), GroundReach, GetNavigation()->AreaMask());
  // No navigation mesh within reach counts as above the ground. At 0.2 over the mesh the figure is
  // above it, at 0.03 it is not.
  return !ground || Position().y - ground->y > GroundClearance;
}

void Tokkel::SetCurrentActivity(Ref<AbstractActivityController> activity) {
  if (activity == currentActivity) return;
  if (currentActivity) currentActivity->HandleActivityExit(this);
  currentActivity = activity;
  onActivityChanged.Invoke(this, activity);
  // A listener may have moved the figure on.
  if (!currentActivity) return;
  // Keeps OnStart from entering the activity a second time.
  hasEnteredFirstActivity = true;
  currentActivity->HandleActivityEnter(this);
}

void Tokkel::OnCreate() {
  BaseDraggableBrick::OnCreate();
  navigation = Get<Steering::Navigation>();
  animationDriver = Get<Animator>();
  navAgent = Get<NavigationAgent>();
  mainCam = Camera::Main();
  if (!dragStrategy) dragStrategy = std::make_shared<DefaultTokkelDragStrategy>();
  SetUpHands();
  // Comes last, so that the figure is listed only once its components and hands are set up.
  allTokkels.push_back(this);
}

void Tokkel::OnEnable() {
  for (HandPose* hand : {&leftPose, &rightPose}) SetHandAngle(*hand, hand->angle);
}

void Tokkel::OnStart() {
  previousLocalPosition = GetNode()->LocalPosition();
  AccessoryItem::ForAllAccessories([this](Ref<AccessoryItem> item) { item->RegisterTokkelForSnapping(this); });
  TokkelSnapTarget::ForAllTargets([this](Ref<TokkelSnapTarget> target) {
    GetBrickConnectivity()->holes.at(0)->AddPotentialLogicalPeg(target->tokkelSnapPeg);
  });
  if (currentActivity && !std::exchange(hasEnteredFirstActivity, true)) currentActivity->HandleActivityEnter(this);
}

void Tokkel::OnTick() {
  const Vec3 position = GetNode()->LocalPosition();
  // No time passes while the game is paused.
  if (Time::Delta() > 0) localVelocity = (position - previousLocalPosition) / Time::Delta();
  // Stored while paused too, so a move made then does not show up as speed afterwards.
  previousLocalPosition = position;

  if (navAgent->IsEnabled()) {
    const float speed = std::min(Magnitude(localVelocity), MaxAnimatedSpeed);
    currentWalkSpeed = SmoothDamp(currentWalkSpeed, speed, walkSpeedChangeVelocity, WalkSpeedSmoothTime);
  } else {
    // Clearing both lets the smoothing start from rest when the navigation agent is enabled again.
    currentWalkSpeed = walkSpeedChangeVelocity = 0;
  }
  animationDriver->SetFloat(AnimationId::WalkSpeed, currentWalkSpeed);
  UpdateHandLayersWeights();
}

void Tokkel::OnParentChanged() { ResetLocalVelocity(); }

void Tokkel::OnDestroy() {
  RemoveFirst(allTokkels, this);
  AccessoryItem::ForAllAccessories([this](Ref<AccessoryItem> item) { item->UnregisterTokkelForSnapping(this); });
  BaseDraggableBrick::OnDestroy();
}

}  // namespace KanvoVesko::Tokkels
