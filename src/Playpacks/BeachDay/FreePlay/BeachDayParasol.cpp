/*
 * Makes a held parasol lift its figure, float it down again and change the way it is dragged.
 * Connecting the parasol installs its drag strategy, and a tap starts a gust that also schedules
 * the next one. The gust runs the rising action, which hands over to the descending one; a figure
 * let go in the air starts with the descent. Both actions use Float, which moves the figure
 * directly with its navigation agent off, and the landing turns the agent on again. The token from
 * SetupNewAction tells each step whether the float is still the figure's current action.
 */
#include "Playpacks/BeachDay/FreePlay/BeachDayParasol.h"

#include "activity/sound/SoundPlayer.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "figures/AnimationId.h"
#include "figures/navigation/Navigation.h"
#include "foundation/curves/Easing.h"
#include "foundation/extensions/MiscExtensions.h"
#include "foundation/geometry/GeometryClasses.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::BeachDay {
namespace {

constexpr float GroundClearance = 0.1f;
constexpr float RayLength = 100, FloorSearchRadius = 3, LandingSearchRadius = 10;
constexpr float SteeringSpeed = 1, MaxAnimatedSpeed = 4, TurnSmoothTime = 0.1f;
constexpr float DriftEpsilon = 1e-5f;
const AnimatorId IsDancing{"isDancing"};

float MinDragHeight(Ref<Tokkel> figure) { return figure->GetDragSettings()->minDragHeight; }
// The clearance keeps small height differences from counting as flight: with a minimum drag height
// of 1, a figure at 1.05 is on the ground and one at 1.15 is in the air.
bool IsInTheAir(Ref<Tokkel> figure) { return figure->Position().y > MinDragHeight(figure) + GroundClearance; }

// Rises or falls on its own curve, until another action cuts it short.
template <class Curve>
Routine Float(Ref<Tokkel> figure, Vec3 target, float gravity, Curve curve, int token) {
  const Vec3 start = figure->Position();
  // Only the height difference goes into the duration, so sideways drift makes the figure move
  // faster across, not float longer.
  const float duration = Utils::CalculateFallDuration(std::abs(target.y - start.y), gravity);
  // The agent is switched off because it would hold the figure to the walkable surface while the
  // loop sets its position.
  figure->NavAgent()->SetEnabled(false);
  figure->SetActionFlag(BeachDayFloatUpAction::IsFloatingId, true, token);
  // The loop ends before t reaches 1, so the last position lies just short of the target. On a
  // descent, the Warp at the landing does the exact placing.
  for (float elapsed = 0; elapsed < duration && figure->IsPerformingAction(token); elapsed += Time::Delta()) {
    const float t = elapsed / duration;
    const Vec3 flat = Lerp(start, target, Clamp01(t));
    // Sideways movement is even while the height follows the curve. Halfway through a rise from 0
    // to 2, the quadratic ease-out gives 0.75, so the figure is already at height 1.5.
    figure->GetNode()->SetPosition(WithY(flat, Lerp(start.y, target.y, Clamp01(curve(t)))));
    co_await NextFrame();
  }
  // A float that took over meanwhile keeps its own.
  figure->LowerActionFlag(BeachDayFloatUpAction::IsFloatingId, token);
}

// What cut a float short may carry the figure on: a finger, a jump, a fall, another float. Anything else, a walk, a
// turn or a laugh, would leave it hanging where it was cut short, its agent off.
bool IsLeftHanging(Ref<Tokkel> figure) {
  const Ref<Animator> animator = figure->AnimationDriver();
  if (animator->GetBool(AnimationId::IsJumping) || animator->GetBool(AnimationId::IsFalling) ||
      animator->GetBool(BeachDayFloatUpAction::IsFloatingId)) {
    return false;
  }
  return figure->IsAboveTheGround();
}

// A template because each action has its own handler. Every call with true needs one with false
// for the same action, or the hands would keep calling it after the float.
template <class Action>
void ListenToHands(Ref<Tokkel> figure, Action* action, bool listen) {
  // Both hands are watched, since the parasol may be in either one.
  for (Ref<BrickConnectivity> hand : {figure->VirtualBrick_LeftHand(), figure->VirtualBrick_RightHand()}) {
    if (!hand) continue;
    if (listen) {
      hand->onOtherBrickDisconnected.Add(action, &Action::HandleUmbrellaRemoved);
    } else {
      hand->onOtherBrickDisconnected.Remove(action, &Action::HandleUmbrellaRemoved);
    }
  }
}

// Cut short and left hanging, it floats on down from there to where it was going, and lands as a float does.
void FloatOnDownIfLeftHanging(Ref<Tokkel> figure, Vec3 landing, Callback<> callback) {
  if (IsLeftHanging(figure)) figure->PerformAction(std::make_shared<BeachDayFloatDownAction>(landing, Zero), callback);
}

// In the air, a figure whose parasol is pulled out of its paw falls.
template <class Action>
void DropWithoutParasol(Action* action, Ref<BrickConnectivity> other) {
  const Ref<Tokkel> figure = action->tokkel;
  // A figure that is attached to something is held by that connection and does not fall.
  if (!figure || figure->GetBrickConnectivity()->IsAttached()) return;
  // The hands report any brick that comes off, so the parasol is looked for among the parents of
  // the one removed.
  if (!IsInTheAir(figure) || !other || !other->template GetInParent<BeachDayParasol>()) return;
  // Listening stops before the fall begins, so that a second disconnection cannot start another
  // one.
  ListenToHands(figure, action, false);
  figure->FallToPosition(action->targetFallPosition);
}

}  // namespace

// ---- The parasol

void BeachDayParasol::OnCreate() {
  BeachDayHandAccessory::OnCreate();
  parasolDragStrategy = std::make_shared<BeachDayParasolDragStrategy>();
}

void BeachDayParasol::OnDestroy() {
  parasolDragStrategy.reset();
  BeachDayHandAccessory::OnDestroy();
}

void BeachDayParasol::HandleConnection() {
  if (HoldingTokkel) HoldingTokkel->SetDragStrategy(parasolDragStrategy);
}

void BeachDayParasol::HandleDisconnection() {
  // Ends the chain of gusts. A float already under way is handled by its action, which listens to
  // the hands itself.
  MiscExtensions::Stop(liftOffCoroutine);
  if (HoldingTokkel) HoldingTokkel->SetDragStrategy(defaultDragStrategy);
}

void BeachDayParasol::PerformHeldTapAction() {
  SetIsInUse(true);
  MiscExtensions::Stop(liftOffCoroutine);
  // The next gust is scheduled before the checks below, so one that cannot lift the holder does
  // not break the chain. Stopping the old timer first means that a tap restarts the wait of 7 to
  // 10 seconds instead of adding a second chain.
  liftOffCoroutine = StartRoutine(
      Utils::DoAfter(Random::Range(MinGustSeconds, MaxGustSeconds), {this, &BeachDayParasol::PerformHeldTapAction}));
  const Ref<Tokkel> holder = HoldingTokkel;
  // A holder already in the air is not lifted again; its current height would otherwise become the
  // place to land.
  if (!holder || holder->GetBrickConnectivity()->IsAttached() || holder->IsDragging() || IsInTheAir(holder)) return;

  holder->AnimationDriver()->SetBool(IsDancing, false);
  SoundPlayer::Instance()->PlaySoundOnTransform("sfx_bd_thebeach_parasol_wind_gust", GetNode());
  const Vec3 at = holder->Position();
  // The starting point serves as both the base of the rise and the landing place: from y = 1 the
  // figure goes up to 3 and back to 1.
  holder->PerformAction(std::make_shared<BeachDayFloatUpAction>(at + Up * LiftHeight, at),
                        {this, [this] { SetIsInUse(false); }});
  for (Ref<ParticleSystem> wind : windParticleSystems) {
    if (!wind) continue;
    // The wind is taken out of its parent so that it stays where the gust struck instead of rising
    // with the parasol. For a figure at (4, 1, 0) it plays at (2.5, 6, -2).
    wind->GetNode()->SetParent(nullptr);
    wind->GetNode()->SetPositionAndRotation(at + WindOffset, Identity);
    wind->Play();
  }
}

// ---- Rising and floating down

void BeachDayFloatUpAction::Perform(Ref<Tokkel> figure, Callback<> onComplete) {
  tokkel = figure;
  ListenToHands(figure, this, true);
  figure->StartRoutine(FloatToPositionCoroutine(figure, targetRisePosition, onComplete));
}

Routine BeachDayFloatUpAction::FloatToPositionCoroutine(Ref<Tokkel> figure, Vec3 target, Callback<> callback) {
  const int token = figure->SetupNewAction();
  if (const auto navigation = figure->GetNavigation()) {
    if (const auto obstacle = navigation->NavObstacle()) obstacle->SetEnabled(false);
  }
  co_await Float(figure, target, RiseGravity, Easing::Quadratic::Out, token);
  ListenToHands(figure, this, false);
  if (!figure->IsPerformingAction(token)) {
    // The callback is passed on, so the caller can still hear of the landing after an
    // interruption.
    FloatOnDownIfLeftHanging(figure, targetFallPosition, callback);
    co_return;
  }
  // Completion is reported by the descent and not at the top, which keeps the parasol in use until
  // its holder has landed.
  figure->PerformAction(std::make_shared<BeachDayFloatDownAction>(targetFallPosition, Zero), callback);
}

void BeachDayFloatUpAction::HandleUmbrellaRemoved(Ref<BrickConnectivity>, Ref<BrickConnectivity> other) {
  DropWithoutParasol(this, other);
}

void BeachDayFloatDownAction::Perform(Ref<Tokkel> figure, Callback<> onComplete) {
  tokkel = figure;
  const Vec3 direction = Magnitude(velocity) > DriftEpsilon ? Normalized(velocity) : Zero;
  // Only the direction of the velocity counts, not its speed: from y = 3 with velocity (2, 0, 0),
  // the landing moves 3 units along x. The field itself is changed, so a fall after losing the
  // parasol heads for the same drifted point. The epsilon avoids normalizing a vector of almost no
  // length.
  targetFallPosition += direction * figure->Position().y;
  ListenToHands(figure, this, true);
  figure->StartRoutine(FloatToPositionCoroutine(figure, targetFallPosition, onComplete));
}

Routine BeachDayFloatDownAction::FloatToPositionCoroutine(Ref<Tokkel> figure, Vec3 target, Callback<> callback) {
  const int token = figure->SetupNewAction();
  co_await Float(figure, target, FallGravity, Easing::Quadratic::In, token);
  ListenToHands(figure, this, false);
  if (!figure->IsPerformingAction(token)) {
    // The target already includes the drift, and the follow-up gets zero velocity, so the drift is
    // not added twice.
    FloatOnDownIfLeftHanging(figure, target, callback);
    co_return;
  }
  const auto agent = figure->NavAgent();
  // The agent has to be on before it can be warped. It is then stopped so that it does not resume
  // an earlier walk, and velocity and previous position are reset so that the float does not carry
  // over as movement.
  agent->SetEnabled(true);
  agent->Warp(target);
  agent->SetStopped(true);
  figure->SetLocalVelocity(Zero);
  figure->SetPreviousLocalPosition(figure->GetNode()->LocalPosition());
  if (callback) callback();
}

void BeachDayFloatDownAction::HandleUmbrellaRemoved(Ref<BrickConnectivity>, Ref<BrickConnectivity> other) {
  DropWithoutParasol(this, other);
}

// ---- Dragging with the parasol

Vec3 BeachDayParasolDragStrategy::PointerOnPlane(Ref<Tokkel> figure, PointerEvent pointer) const {
  return GeometryClasses::GetPlaneAndRayIntersectionPoint(draggingPlane,
                                                          figure->MainCam()->ScreenRay(pointer->position));
}

void BeachDayParasolDragStrategy::BeginDragging(Ref<Tokkel> figure, PointerEvent pointer) {
  DefaultTokkelDragStrategy::BeginDragging(figure, pointer);
  // The plane passes through the figure and faces along the depth axis, so dragging changes x and
  // y and leaves the depth as it was.
  draggingPlane = Plane(Backward, figure->Position());
  // Keeps the grabbed point under the finger. If the figure is at (1.2, 1.5, 0) and the finger
  // meets the plane at (1, 2, 0), the offset is (0.2, -0.5, 0), and the figure does not jump when
  // the drag begins.
  dragOffset = figure->Position() - PointerOnPlane(figure, pointer);
}

void BeachDayParasolDragStrategy::UpdateDragging(Ref<Tokkel> figure, PointerEvent pointer, Vec3) {
  const Ref<BrickConnectivity> brick = figure->GetBrickConnectivity();
  const Vec3 p = PointerOnPlane(figure, pointer) + dragOffset;
  figure->GetNode()->SetPositionAndRotation(p, figure->GetDragSettings()->DragRotation());
  const Ref<Camera> inputCamera = figure->GetTouchInput()->InputCamera();
  brick->UpdateConnectivityCheck(pointer, inputCamera);

  if (brick->IsSnapping() || !inputCamera || !(inputCamera->GetNode()->Tag() == Camera::MainTag)) {
    return LeaveFloor(figure, false);
  }
  if (!figure->HasWaitedOneFrame()) {
    figure->GetNode()->SetPosition(initFramePos);
    return LeaveFloor(figure, false);
  }
  // The height is never shown below the minimum. With a minimum of 1, a finger at 0.4 or 1.05
  // gives walking on the floor, while 1.2 gives hanging in the air.
  const float m = MinDragHeight(figure), h = std::max(p.y, m);
  if (h < m + GroundClearance) {
    const Vec3 eye = figure->MainCam()->Position();
    // The ray runs from the camera through the figure, so it finds the floor seen behind the
    // figure, not the floor straight below it.
    const auto hit = Physics::Raycast(Ray(eye, figure->Position() - eye), RayLength, figure->dragWalkableLayerMask);
    const auto floor =
        hit ? NavMesh::NearestPoint(hit->point, FloorSearchRadius, figure->GetNavigation()->AreaMask()) : std::nullopt;
    if (floor) {
      const Vec3 velocity = WithY(figure->LocalVelocity(), 0);
      const float speed = Magnitude(velocity);
      // Slow movement has no dependable direction, so below this speed the last heading is kept
      // and the smoothing goes on turning towards it.
      if (speed > SteeringSpeed) targetWalkRotation = LookRotation(velocity);
      walkRotation =
          Utils::SmoothDampRotation(walkRotation, targetWalkRotation, walkRotationChangeVelocity, TurnSmoothTime);
      figure->GetNode()->SetPositionAndRotation({p.x, h, p.z}, walkRotation);
      const auto agent = figure->NavAgent();
      agent->SetEnabled(true);
      agent->Warp(*floor);
      agent->SetStopped(false);
      figure->AnimationDriver()->SetFloat(AnimationId::WalkSpeed, std::min(speed, MaxAnimatedSpeed));
      brick->ResetClickAnimation();
      figure->AnimationDriver()->SetBool(AnimationId::IsDragHanging, false);
      // The one way out that keeps the figure on the floor; the other paths go through LeaveFloor.
      return;
    }
  }
  LeaveFloor(figure, true);
}

void BeachDayParasolDragStrategy::EndDragging(Ref<Tokkel> figure, PointerEvent, Vec3 endDragPosition) {
  const Vec3 eye = figure->MainCam()->Position();
  const Vec3 direction = Normalized(endDragPosition - eye);
  const float m = MinDragHeight(figure);
  const int areas = figure->GetNavigation()->AreaMask();
  // Let go near the floor, the figure is set to the minimum height and its agent put on the
  // nearest walkable point, with no float.
  if (figure->Position().y < m + GroundClearance) {
    const auto hit = Physics::Raycast(Ray(eye, direction), RayLength, figure->dragWalkableLayerMask);
    if (!hit) return;
    if (const auto floor = NavMesh::NearestPoint(hit->point, FloorSearchRadius, areas)) {
      figure->GetNode()->SetPosition(WithY(figure->Position(), m));
      const auto agent = figure->NavAgent();
      agent->SetEnabled(true);
      agent->Warp(*floor);
      agent->SetStopped(true);
    }
    return;
  }
  figure->NavAgent()->SetEnabled(false);
  // The search starts from the point at height 0 below the figure and reaches further than the one
  // for the floor, since a figure can be let go well away from walkable ground.
  if (const auto landing = NavMesh::NearestPoint(WithY(figure->Position(), 0), LandingSearchRadius, areas)) {
    // The vertical part of the velocity is removed so that the drift stays level and does not
    // shift the landing height.
    figure->PerformAction(std::make_shared<BeachDayFloatDownAction>(*landing, WithY(figure->LocalVelocity(), 0)));
  }
}

}  // namespace KanvoVesko::BeachDay
