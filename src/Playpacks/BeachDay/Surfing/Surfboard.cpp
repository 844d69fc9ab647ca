/*
 * Moves the surfboard over the wave and keeps its rider, spray and wake in step with it.
 * surfboardState says who may move the board: HandleDragLateUpdate while Dragging, PositionRoutine
 * in Transition, IdleRoutine and StationaryRoutine in Idle; under Override the finger's handlers
 * leave it where it is. Drag and glide targets go through GetWavePosition, which holds them to the
 * wave's colliders. A glide can end in a callback that brings the board to rest, and IdleRoutine
 * passes on to StationaryRoutine, which runs until the state changes.
 */
#include "Playpacks/BeachDay/Surfing/Surfboard.h"

#include "Playpacks/BeachDay/Surfing/BeachDaySurfer.h"
#include "Playpacks/BeachDay/Surfing/ParallaxingLineRenderer.h"
#include "Playpacks/BeachDay/Surfing/ScrollingTextureOffset.h"
#include "activity/props/ColliderEvents.h"
#include "bricks/behaviours/Flicks.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "figures/KanvoZorbinTokkel.h"
#include "foundation/curves/Easing.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::BeachDay {
namespace {

using Tokkels::Character;

// The cosine of about 55.6 degrees: a throw must point no further than that from straight up.
constexpr float ThrowDot = 0.565f;
constexpr float SwipeRise = 6;

// Two characters ride lying down and take the other peg; the rest stand.
bool LiesDown(Ref<Tokkels::Tokkel> figure) {
  const auto bear = figure.As<Tokkels::KanvoZorbinTokkel>();
  return bear && (bear->GetCharacter() == Character::Tuvva || bear->GetCharacter() == Character::Zorbin);
}

// Gives zero for lengths under 0.00001, where dividing by the length would give a meaningless
// direction. Callers test for zero or let it fail a dot product.
Vec3 NormalizedOrZero(Vec3 v) { return SqrMagnitude(v) < 1e-10f ? Zero : Normalized(v); }

}  // namespace

void Surfboard::OnCreate() {
  AbstractDraggable3D::OnCreate();
  // Kept before a drag can change the working value; HandleDragBegin goes back to it.
  baseSmoothMovementSpeed = smoothMovementSpeed;
  mainCam = Camera::Main();
  isTapTrickAvailable = true;
  if (additionalSwipeable) additionalSwipeable->onSwipe.Add(this, &Surfboard::HandleSwipe);
  if (vehicleTrigger) {
    vehicleTrigger->triggerEnterEvent.Add(this, &Surfboard::HandleTrickZone);
    // Enter and stay share a handler, so a board already inside the zone goes on being tested.
    vehicleTrigger->triggerStayEvent.Add(this, &Surfboard::HandleTrickZone);
    vehicleTrigger->triggerExitEvent.Add(this, &Surfboard::HandleTrickZoneExit);
  }
}

void Surfboard::OnStart() {
  // A second try, for when there was no main camera yet at creation.
  if (!mainCam) mainCam = Camera::Main();
  if (brickConnectivity) {
    brickConnectivity->onOtherBrickConnected.Add(this, &Surfboard::HandleOtherBrickConnected);
    brickConnectivity->onOtherBrickDisconnected.Add(this, &Surfboard::HandleOtherBrickDisconnected);
  }
  isSurferVOLaughAvailable = isMovementSFXAvailable = true;
}

// ---- Showing, and the figure on it

void Surfboard::Show() {
  // Drags and taps are ignored until this is set.
  isActive = true;
  if (group) group->SetActive(true);
  DoStationary();
  CreateLineRenderer();
  StartSpray();
}

void Surfboard::Hide() {
  // A copy, because each kill calls HandleLineRendererKilled, which erases the line from
  // activeLineRenderers during the loop.
  const auto lines = activeLineRenderers;
  for (const Ref<ParallaxingLineRenderer>& line : lines) {
    if (line) line->KillParallaxing();
  }
  StopSpray();
  if (group) group->SetActive(false);
  isActive = false;
}

void Surfboard::StartSpray() {
  for (const Ref<ParticleSystem>& spray : continuousParticles) {
    spray->GetNode()->SetActive(true);
    spray->Play();
  }
}

void Surfboard::StopSpray() {
  for (const Ref<ParticleSystem>& spray : continuousParticles) {
    spray->Stop();
    spray->GetNode()->SetActive(false);
  }
}

void Surfboard::StopWake() {
  // Unlike Hide, this lets the wake drift away: the lines only stop growing and remove themselves
  // once their last point is gone. The list doesn't change here, so it needs no copy.
  for (const Ref<ParallaxingLineRenderer>& line : activeLineRenderers) {
    if (line) line->SetIsSpawningPoints(false);
  }
}

void Surfboard::Splash() {
  for (const Ref<ParticleSystem>& splash : splashParticles) {
    splash->GetNode()->SetPosition(Position() + Up * 0.2f);
    splash->Play();
  }
}

void Surfboard::CreateLineRenderer() {
  if (!lineRendererTemplate) return;
  // Put under the board's parent, so that the wake is not carried along by the board's own
  // movement.
  const Ref<ParallaxingLineRenderer> line = lineRendererTemplate.Instantiate(
      Position(), lineRendererTemplate.Prototype()->GetNode()->Rotation(), GetNode()->Parent());
  const Vec3 leftLimit = (wave ? wave->Position() : Position()) + WakeLeftLimit;
  // A target set on the template wins; otherwise the wake follows the board itself.
  line->Initialize(line->refrenceTarget ? line->refrenceTarget : GetNode(), leftLimit);
  line->StartParallaxing();
  if (const auto scroll = line->Get<ScrollingTextureOffset>()) scroll->StartScrolling(WakeScrollSpeed);
  // Early enough, since a line kills itself a frame after its start at the soonest.
  line->OnKilled.Add(this, &Surfboard::HandleLineRendererKilled);
  activeLineRenderers.push_back(line);
}

void Surfboard::HandleLineRendererKilled(Ref<ParallaxingLineRenderer> line) {
  if (const auto scroll = line->Get<ScrollingTextureOffset>()) scroll->StopScrolling();
  line->OnKilled.Remove(this, &Surfboard::HandleLineRendererKilled);
  std::erase(activeLineRenderers, line);
}

void Surfboard::AttachTokkel(Ref<Tokkels::Tokkel> figure) {
  // The board takes one figure in all: one on either peg keeps the next off both.
  for (const Ref<Peg>& peg : {standingPeg, layingDownPeg}) {
    if (peg && peg->attachedHole) return;
  }
  const Ref<Peg> peg = LiesDown(figure) ? layingDownPeg : standingPeg;
  if (!peg) return;
  attachedTokkel = figure;
  const Ref<Wenmoor::Connectivity::BrickConnectivity> feet = figure->GetBrickConnectivity();
  // The figure needs at least one hole; its first goes onto the peg.
  feet->Connect(peg, feet->holes.at(0));
  // Under the peg and with no offset of its own, the figure moves and tilts with the board.
  figure->GetNode()->SetParent(peg->GetNode());
  figure->GetNode()->SetLocalPosition(Zero);
  figure->GetNode()->SetLocalRotation(Identity);
}

void Surfboard::DetachTokkel(Ref<Tokkels::Tokkel> figure) {
  // Only the figure that is attached now can be taken off; a call for another one changes nothing.
  if (!figure || figure != attachedTokkel) return;
  figure->GetBrickConnectivity()->Disconnect();
  figure->GetNode()->SetParent(nullptr);
  attachedTokkel = nullptr;
}

void Surfboard::HandleOtherBrickConnected(Ref<BrickConnectivity>, Ref<BrickConnectivity> other) {
  const auto surfer = other->Get<ISurfer>();
  // The first surfer to connect keeps the board's attention; bricks that can't surf are ignored.
  if (!surfer || activeSurfer) return;
  activeSurfer = surfer;
  activeSurfer->StartSurfing();
  SetAnimationSpeed(1);
}

void Surfboard::HandleOtherBrickDisconnected(Ref<BrickConnectivity>, Ref<BrickConnectivity> other) {
  // Another brick coming off doesn't stop the one who is surfing.
  if (!activeSurfer || other->Get<ISurfer>() != activeSurfer) return;
  activeSurfer->StopSurfing();
  activeSurfer = nullptr;
}

void Surfboard::SetAnimationSpeed(float speed) {
  if (animator) animator->SetFloat(SpeedId, speed);
}

// ---- Where the wave is

Vec3 Surfboard::GetDragPosition(PointerEvent pointer) const {
  // With no camera, or a finger off the drag surface, the last point found is used again, so the
  // target doesn't jump.
  if (!mainCam) return dragPosition;
  const auto hit = Physics::Raycast(mainCam->ScreenRay(pointer->position), Infinity, dragLayer);
  return hit ? hit->point : dragPosition;
}

Vec3 Surfboard::GetWavePosition(Vec3 point) const {
  // The board's own position is the answer when no collider is within reach, so a far target means
  // staying put.
  Vec3 nearest = Position();
  // Starting from the squared limit makes one comparison do for both the reach and the nearest
  // shape. A point exactly at the limit is out.
  float best = MaxWaveDistanceSquared;
  if (!wave) return nearest;
  for (const Ref<Collider>& shape : wave->WaveColliders()) {
    if (!shape) continue;
    const Vec3 onShape = shape->ClosestPoint(point);
    const float distance = SqrMagnitude(onShape - point);
    if (distance < best) best = distance, nearest = onShape;
  }
  return nearest;
}

Vec3 Surfboard::GetNormal() const {
  // The wave's slope where the camera's line through rotationTarget meets it. A miss keeps the
  // last normal, so the board doesn't snap upright.
  if (!mainCam || !rotationTarget) return previousNormal;
  const Vec3 from = mainCam->Position();
  const Ray ray{from, Normalized(rotationTarget->Position() - from)};
  const auto hit = Physics::Raycast(ray, Infinity, waveRotationLayer);
  return hit ? hit->normal : previousNormal;
}

void Surfboard::SetPositionAndRotation(Vec3 position, Quat rotation) {
  // positionVelocity and rotationVelocity carry the damping from one call to the next, which is
  // why a new drag sets them to zero.
  GetNode()->SetPosition(SmoothDamp(Position(), position, positionVelocity, smoothMovementSpeed));
  GetNode()->SetRotation(
      Utils::SmoothDampRotation(GetNode()->Rotation(), rotation, rotationVelocity, smoothRotationSpeed));
}

// ---- The finger

void Surfboard::HandleDragBegin(PointerEvent) {
  if (!isActive || surfboardState == SurfboardState::Override) return;
  smoothMovementSpeed = baseSmoothMovementSpeed;
  surfboardState = SurfboardState::Dragging;
  dragVelocity = positionVelocity = dragOffset = Zero;
  rotationVelocity = 0;
  // IdleRoutine has to be stopped, as it calls DoStationary when it ends. StationaryRoutine needs
  // no stop: its loop ends by itself once the state is no longer Idle.
  idleCoroutine.Stop();
  // A glide cut short here never reaches its callback.
  positionCoroutine.Stop();
  airTrickCoroutine.Stop();
  hasSwipped = false;
  if (animator) animator->SetBool(IsDraggingId, true);
  previousPosition = Position();
  previousRotation = GetNode()->Rotation();
  TriggerSurferLaugh();
  SetAnimationSpeed(1);
}

void Surfboard::HandleDragLateUpdate(PointerEvent pointer) {
  if (!isActive || surfboardState == SurfboardState::Override) return;
  dragPosition = GetDragPosition(pointer);
  Vec3 target = GetWavePosition(dragPosition);
  if (surfboardState == SurfboardState::Dragging) target += dragOffset;

  const Vec3 normal = GetNormal();
  // Flattened onto the wave's slope, so the board turns along the surface and not into it. A
  // finger right above the board gives zero, and the rotation is then left as it is.
  const Vec3 direction = NormalizedOrZero(ProjectOnPlane(dragPosition - Position(), normal)) * 10;
  const Quat targetRotation = direction == Zero ? GetNode()->Rotation() : LookRotation(direction, normal);

  const float moved = Magnitude(pointer->delta);
  if (moved > minIdleVelocity) {
    idleTimer = 0;
    idleCoroutine.Stop();
    surfboardState = SurfboardState::Dragging;
    smoothMovementSpeed += (baseSmoothMovementSpeed - smoothMovementSpeed) * Clamp01(2 * movementSpeed * Time::Delta());
    dragOffset = Lerp(dragOffset, Zero, Clamp01(10 * Time::Delta()));
    ApplyAnimationLeaning(direction);
  } else {
    // A finger held still: the board goes on following it. Asking it to idle would be refused mid-drag anyway.
    idleTimer += Time::Delta();
  }
  if (moved > minTrickVelocity) {
    TriggerSurferLaugh();
    // The side the finger pulls to, seen from the board: facing (0, 0, 1) with up (0, 1, 0), a
    // pull along (1, 0, 0) gives 1 and one along (-1, 0, 0) gives -1.
    const float side = Dot(Cross(GetNode()->Forward(), direction), GetNode()->Up()) >= 0 ? 1.f : -1.f;
    // The sound marks a change of side, so a long curve one way plays it once at most.
    if (side != previousDragSide) {
      TriggerSurfMovementSFX();
      previousDragSide = side;
    }
  }
  if (surfboardState == SurfboardState::Dragging) {
    SetPositionAndRotation(target, targetRotation);
    // The distance from the last frame's target to the finger now, so it is per frame and not per
    // second. It must be taken before previousPosition is overwritten; HandleDragEnd reads it as
    // the strength of a throw.
    dragVelocity = dragPosition - previousPosition;
    previousPosition = target;
    previousRotation = targetRotation;
  }
  previousNormal = normal;
}

void Surfboard::HandleDragEnd(PointerEvent) {
  // Done before the check for Override, so that the dragging pose ends even when something else
  // moves the board.
  if (animator) animator->SetBool(IsDraggingId, false);
  if (surfboardState == SurfboardState::Override) return;
  const Vec3 onWave = GetWavePosition(dragPosition);
  const float v = Magnitude(dragVelocity);
  const Vec3 toward = NormalizedOrZero(onWave - Position()) * v;
  // World up and the throw are both laid flat across the world's forward axis, so depth doesn't
  // count in the angle between them.
  const Vec3 up = NormalizedOrZero(ProjectOnPlane(Up, Forward));
  const Vec3 throwDirection = NormalizedOrZero(ProjectOnPlane(toward, Forward));
  // Let go without moving, the direction is zero and so is the dot product, and the board comes to
  // rest.
  if (Dot(up, throwDirection) > ThrowDot && v > minTrickVelocity) {
    GoToPosition(onWave, 0, false, {});
  } else {
    DoStationary();
  }
}

void Surfboard::HandleSwipe(PointerEvent, float, TouchInput::SwipeDirection direction) {
  if (direction != TouchInput::SwipeDirection::Up || surfboardState == SurfboardState::Override) return;
  hasSwipped = true;
  // Aims 6 up and 1 to the right, then at the nearest point of the wave. If that is out of reach
  // the target is the board's own place.
  const Vec3 target = Position() + Up * SwipeRise + Right;
  dragVelocity = target - Position();
  GoToPosition(GetWavePosition(target), 0, false, {this, &Surfboard::DoStationary});
}

void Surfboard::TransferTap(PointerEvent pointer) {
  if (!isActive || surfboardState == SurfboardState::Override) return;
  TriggerSurferLaugh();
  hasSwipped = false;
  // The glide turns to the resting rotation near its end, and DoIdle carries on from there.
  GoToPointer(pointer, 0, true, {this, &Surfboard::DoIdle});
}

// ---- Gliding and resting

void Surfboard::StopMovementRoutines() {
  // Leaves positionCoroutine running; GoToPosition stops that one itself.
  airTrickCoroutine.Stop();
  idleCoroutine.Stop();
  stationaryCoroutine.Stop();
}

void Surfboard::GoToPosition(Vec3 point, float additionalVelocity, bool easeOut, Callback<> callback) {
  // Stopped before the state changes and the glide starts, or two routines would set the position
  // in the same frame.
  StopMovementRoutines();
  surfboardState = SurfboardState::Transition;
  positionCoroutine.Stop();
  positionCoroutine = StartRoutine(PositionRoutine(GetWavePosition(point), additionalVelocity, easeOut, callback));
  SetAnimationSpeed(1);
}

void Surfboard::GoToPointer(PointerEvent pointer, float additionalVelocity, bool easeOut, Callback<> callback) {
  GoToPosition(GetDragPosition(pointer), additionalVelocity, easeOut, std::move(callback));
}

Routine Surfboard::PositionRoutine(Vec3 target, float additionalVelocity, bool easeOut, Callback<> callback) {
  const Vec3 start = Position();
  const float d = Distance(start, target);
  // From 0.7 s up to a distance of 3.4 to 1.4 s from 5.2 on: a glide of 4.3 is halfway between and
  // takes 1.05 s.
  const float duration = 0.7f + 0.7f * Clamp01((d - 3.4f) / (5.2f - 3.4f));
  const Quat rest = Euler(idleRotation);
  // Captures by reference, which holds because the locals live in the coroutine's frame until the
  // awaited action is done.
  const auto step = [&](float t) {
    const float e = Easing::Quadratic::Out(t);
    target += Backward * std::sin(Pi * t) * additionalVelocity;
    // Projected again at each step, so the end of the glide follows the wave's colliders if they
    // move.
    target = GetWavePosition(target);
    const Vec3 p = start + (target - start) * Clamp01(e);
    // The heading of this one step. When the board doesn't move it is zero, and the rotation is
    // kept.
    const Vec3 direction = NormalizedOrZero(p - Position());
    if (direction != Zero) {
      // A quadratic ease out passes 0.65 at t of about 0.41, so a glide that eases out spends over
      // half its time turning to rest.
      const Quat wanted = e > 0.65f && easeOut ? rest : LookRotation(direction, GetNormal());
      GetNode()->SetRotation(Lerp(GetNode()->Rotation(), wanted, rotationSpeed * Time::Delta()));
    }
    GetNode()->SetPosition(p);
    ApplyAnimationLeaning(e < 0.65f ? direction : GetNode()->Forward());
  };
  co_await Utils::DoActionForDuration(duration, {this, step});
  // Comes after the last step, so the callback may set a new state and start the next routine.
  if (callback) callback();
}

void Surfboard::DoIdle() {
  // A board under the finger is not put to rest.
  if (IsDragging()) return;
  SetAnimationSpeed(1);
  hasSwipped = false;
  surfboardState = SurfboardState::Idle;
  if (activeSurfer) activeSurfer->SetLeaning(0.65f);
  idleCoroutine.Stop();
  idleCoroutine = StartRoutine(IdleRoutine());
}

Routine Surfboard::IdleRoutine() {
  const Vec3 base = Position();
  const Quat startRotation = GetNode()->Rotation(), targetRotation = Euler(idleRotation);
  // The move and the turn share one clock but have their own lengths, 1.8 s and 1.2 s.
  for (float m = 0, r = 0; surfboardState == SurfboardState::Idle && m <= 1.8f;
       m += Time::Delta(), r += Time::Delta()) {
    // A sway to the left and back. The ease in is at one half after two thirds of the time, so the
    // board is furthest out, by 0.46, at 1.2 s, just as the turn is complete, and comes back in
    // the remaining 0.6 s.
    GetNode()->SetPosition(base + Left * std::sin(Pi * Easing::Sinusoidal::In(Clamp01(m / 1.8f))) * 0.46f);
    GetNode()->SetRotation(Lerp(startRotation, targetRotation, Easing::Sinusoidal::In(Clamp01(r / 1.2f))));
    co_await NextFrame();
  }
  // Reached whatever ended the loop, so code that leaves the Idle state must also stop this
  // routine or the board is put back to rest.
  DoStationary();
}

void Surfboard::DoStationary() {
  if (IsDragging()) return;
  SetAnimationSpeed(1);
  hasSwipped = false;
  surfboardState = SurfboardState::Idle;
  if (activeSurfer) activeSurfer->SetLeaning(0.65f);
  stationaryCoroutine.Stop();
  stationaryCoroutine = StartRoutine(StationaryRoutine());
}

Routine Surfboard::StationaryRoutine() {
  Vec3 targetPosition = Position();
  const Quat targetRotation = Euler(idleRotation);
  // Has no end of its own: the board hovers here until the state is no longer Idle.
  for (float tau = 0; surfboardState == SurfboardState::Idle; tau += Time::Delta()) {
    if (mainCam && wave && wave->CenterPosition()) {
      const Vec3 from = mainCam->Position();
      const Ray ray{from, Normalized(wave->CenterPosition()->Position() - from)};
      // Where the camera's line through the wave's centre meets the layer. On a miss the last
      // target stays, at first the place where the rest began.
      if (const auto hit = Physics::Raycast(ray, Infinity, wavePositionLayer)) targetPosition = hit->point;
    }
    // The pull grows from nothing to full over 2.4 s, so the board sets off gently: at 1.2 s it
    // has half its strength.
    const float k = Clamp01(tau / 2.4f);
    GetNode()->SetPosition(Lerp(Position(), targetPosition, Clamp01(movementSpeed * 0.8f * k * Time::Delta())));
    GetNode()->SetRotation(Lerp(GetNode()->Rotation(), targetRotation, rotationSpeed * 1.4f * k * Time::Delta()));
    // Rocks the rider between -0.4 and 0.8, around 0.2, once in about 2.7 s.
    if (activeSurfer) activeSurfer->SetLeaning(0.6f * std::sin(0.75f * Pi * tau) + 0.2f);
    dragOffset = Position() - dragPosition;
    co_await NextFrame();
  }
}

}  // namespace KanvoVesko::BeachDay
