/*
 * Runs the car: taps on its parts, figures on its seats, drags along one line, and figures that
 * walk into it. A tap is sorted by the name of the node it hit, and shaking and flashing have a
 * flag each so that neither overlaps itself. Connection events keep the driver up to date, and
 * dragging depends on that: without a driver the drag handlers do nothing. OnStart must run before
 * a drag, as it sets the plane and the two points that ModifyDragPosition measures against.
 */
#include "Playpacks/BeachDay/FreePlay/BeachDayFamilyCar.h"

#include <limits>

#include "Playpacks/BeachDay/BeachDay_AudioID.h"
#include "Playpacks/BeachDay/FreePlay/BeachDayParasol.h"
#include "activity/props/TappableWindowOrDoor.h"
#include "activity/sound/SoundPlayer.h"
#include "activity/voices/TokkelProvider.h"
#include "engine/tween/Tweens.h"
#include "figures/AnimationId.h"
#include "figures/Tokkel.h"
#include "foundation/app/ColorLogger.h"
#include "foundation/extensions/MiscExtensions.h"
#include "input/touch/DragSettings.h"

namespace KanvoVesko::BeachDay {
namespace {

namespace SFX = BeachDay_AudioID::SFX;

constexpr float BounceHeight = 0.15f, BounceSeconds = 0.75f;
constexpr float RockDegrees = -6, RockSeconds = 0.5f;

Ref<Tokkel> FigureOf(Ref<BrickConnectivity> brick) { return brick ? brick->Get<Tokkel>() : nullptr; }

bool IsFloating(Ref<Tokkel> figure) { return figure->AnimationDriver()->GetBool(BeachDayFloatUpAction::IsFloatingId); }

void SetSitting(Ref<Tokkel> figure, bool value) {
  figure->AnimationDriver()->SetBool(Tokkels::AnimationId::IsSitting, value);
}

}  // namespace

bool BeachDayFamilyCar::IsAdult(Ref<Tokkel> figure) {
  const auto provider = Tokkels::TokkelProvider::Instance();
  // A null figure is ruled out first, or it would count as an adult whenever the provider returned
  // null for one of the two.
  return figure && provider && (figure == provider->Koshel() || figure == provider->Ramsa());
}

void BeachDayFamilyCar::OnCreate() {
  AbstractDraggable3D::OnCreate();
  if (brickConnectivity) {
    brickConnectivity->onOtherBrickConnected.Add(this, &BeachDayFamilyCar::HandleOtherBrickConnected);
    brickConnectivity->onOtherBrickDisconnected.Add(this, &BeachDayFamilyCar::HandleOtherBrickDisconnected);
  }
  if (roof) {
    roof->onOpen.Add(this, [](Ref<Effects::TappableWindowOrDoor> opened) { HandleRoofOpen(opened); });
    roof->onClose.Add(this, [](Ref<Effects::TappableWindowOrDoor> closed) { HandleRoofClose(closed); });
  }
}

void BeachDayFamilyCar::OnStart() {
  const Ref<DragSettings> settings = GetDragSettings();
  // The plane's normal is the car's right, so the plane holds its forward and up axes and a finger
  // moving over it gives no sideways shift.
  settings->SetDraggingPlane(Normalized(GetNode()->Right()), Position());
  settings->SetDragAngles(GetNode()->EulerAngles());
  maxForward = Position() + GetNode()->Forward();
  maxBackward = Position() - GetNode()->Forward();
  SetHeadLights(false);
}

void BeachDayFamilyCar::OnDestroy() {
  if (roof) {
    roof->onOpen.RemoveAllOf(this);
    roof->onClose.RemoveAllOf(this);
  }
  if (brickConnectivity) {
    brickConnectivity->onOtherBrickConnected.Remove(this, &BeachDayFamilyCar::HandleOtherBrickConnected);
    brickConnectivity->onOtherBrickDisconnected.Remove(this, &BeachDayFamilyCar::HandleOtherBrickDisconnected);
  }
  AbstractDraggable3D::OnDestroy();
}

void BeachDayFamilyCar::HandleRoofOpen(Ref<Effects::TappableWindowOrDoor> roof) {
  SoundPlayer::Instance()->PlaySoundOnTransform(SFX::bd_thebeach_car_roof_open, roof->GetNode());
}

void BeachDayFamilyCar::HandleRoofClose(Ref<Effects::TappableWindowOrDoor> roof) {
  SoundPlayer::Instance()->PlaySoundOnTransform(SFX::bd_thebeach_car_roof_close, roof->GetNode());
}

void BeachDayFamilyCar::PlayOnCar(const char* sound) {
  SoundPlayer::Instance()->PlaySoundOnTransform(sound, GetNode());
}

// ---- Taps

void BeachDayFamilyCar::HandleTap(PointerEvent pointer) {
  const Ref<Node> part = pointer ? pointer->hit.node : nullptr;
  const std::string name = part ? part->Name() : "";
  if (name == RoofName) {
    if (roof) roof->Toggle();
  } else if (name == FrontEndName) {
    if (!isFlashingHeadLights) StartRoutine(FlashHeadLights());
  } else if (name == RearEndName || name == MainBodyName) {
    if (!isBouncing) Shake();
  } else {
    ColorLogger::Log("Car tapped on (" + name + ")", ColorLogger::Color::Cyan);
  }
}

void BeachDayFamilyCar::Shake() {
  isBouncing = true;
  PlayOnCar(SFX::bd_thebeach_car_ontouch_shake);
  const Ref<Node> shaken = body ? body : GetNode();
  // The two punches run together, so the flag clears after the longer one, 0.75 s, and HandleTap
  // ignores taps on the body until then.
  Tweens::Sequence()
      .Append(Tweens::PunchPosition(shaken, Up * BounceHeight, BounceSeconds, {.vibrato = 10}))
      .Join(Tweens::PunchRotation(shaken, Forward * RockDegrees, RockSeconds, {.vibrato = 10, .additive = true}))
      .OnComplete({this, [this] { isBouncing = false; }});
}

// On for 0.1 s, off for 0.2 s, on for 0.1 s: the flag holds for about 0.4 s, and taps on the front
// meanwhile neither honk nor flash.
Routine BeachDayFamilyCar::FlashHeadLights() {
  isFlashingHeadLights = true;
  PlayOnCar(SFX::bd_thebeach_car_ontouch_horn_lights_flash);
  SetHeadLights(true);
  co_await WaitForSeconds(FlashSeconds);
  SetHeadLights(false);
  co_await WaitForSeconds(FlashDelaySeconds);
  SetHeadLights(true);
  co_await WaitForSeconds(FlashSeconds);
  SetHeadLights(false);
  isFlashingHeadLights = false;
}

void BeachDayFamilyCar::SetHeadLights(bool on) {
  for (const Ref<Node>& light : headLights) {
    if (light) light->SetActive(on);
  }
}

// ---- Seats

void BeachDayFamilyCar::HandleOtherBrickConnected(Ref<BrickConnectivity>, Ref<BrickConnectivity> other) {
  const Ref<Tokkel> figure = FigureOf(other);
  if (!figure) return;
  for (const Ref<Peg>& seat : sitPegs) {
    // The event names only the other brick, so the seats are searched for the peg that holds it; a
    // figure attached elsewhere on the car is not set sitting.
    if (!seat || !seat->attachedHole || seat->attachedHole->Brick() != other) continue;
    SetSitting(figure, true);
    // A figure that is not an adult may sit here too, but it leaves the driver unset and the car
    // does not follow a finger.
    if (seat->Get<BeachDayDriverSeatPeg>() && IsAdult(figure)) {
      driver = figure;
      PlayOnCar(SFX::bd_thebeach_car_prompt_movement);
    }
  }
}

void BeachDayFamilyCar::HandleOtherBrickDisconnected(Ref<BrickConnectivity>, Ref<BrickConnectivity> other) {
  const Ref<Tokkel> figure = FigureOf(other);
  if (!figure) return;
  SetSitting(figure, false);
  if (figure == driver) driver = nullptr;
}

// ---- Dragging

void BeachDayFamilyCar::HandleDragBegin(PointerEvent) {
  if (driver) PlayOnCar(SFX::bd_thebeach_car_prompt_movement);
}

void BeachDayFamilyCar::HandleDragLateUpdate(PointerEvent pointer) {
  // Checked on each update, so the car stops following the finger as soon as the driver leaves,
  // even in mid-drag.
  if (!driver || !pointer) return;
  const Vec3 position = EvaluateDragPosition(pointer->position);
  GetNode()->SetPositionAndRotation(position, GetDragSettings()->DragRotation());
  EvaluateDragVelocity();
}

Vec3 BeachDayFamilyCar::ModifyDragPosition(Vec3 dragPos) {
  const Vec3 v = maxForward - maxBackward;
  const float lengthSquared = Dot(v, v);
  Vec3 offset{};
  // Ends that coincide would mean dividing by zero; the result is then maxBackward itself.
  if (lengthSquared >= std::numeric_limits<float>::min()) {
    const Vec3 q{dragPos.x, GetDragSettings()->minDragHeight, dragPos.z};
    offset = v * (Dot(q - maxBackward, v) / lengthSquared);
    const float length = std::sqrt(lengthSquared);
    // The length is capped in both directions, so the car may also go that far behind maxBackward.
    // With the start at 0 along the axis, the ends lie at 1 and -1 and the cap is 2: a finger at 5
    // gives an offset of 6, cut to 2, so position 1; a finger at -5 gives -4, cut to -2, so
    // position -3.
    if (Magnitude(offset) > length) offset = Normalized(offset) * length;
  }
  return maxBackward + offset;
}

// ---- Keeping figures away

void BeachDayFamilyCar::OnTriggerEnter(Ref<Collider> other) {
  const Ref<Tokkel> figure = other ? other->GetInParent<Tokkel>() : nullptr;
  if (!figure || figure->IsDragging()) return;
  if (IsFloating(figure)) {
    StartRoutine(StepAwayOnceLanded(figure));
  } else {
    StepAway(figure);
  }
}

void BeachDayFamilyCar::StepAway(Ref<Tokkel> figure) const {
  // Height is dropped so that the direction is level. The target lies 1.25 units from where the
  // figure stands, not from the car.
  const Vec3 away = Normalized(WithY(figure->Position() - Position(), 0));
  figure->GoToDestination(figure->Position() + away * KeepAwayDistance);
}

// A walk would cut short the float of one coming down under the parasol; it steps away once it stands on the sand, and
// not if a finger has taken it or it has landed on a seat meanwhile.
Routine BeachDayFamilyCar::StepAwayOnceLanded(Ref<Tokkel> figure) {
  while (figure && IsFloating(figure)) co_await NextFrame();
  if (figure && !figure->IsDragging() && !figure->GetBrickConnectivity()->IsAttached()) StepAway(figure);
}

}  // namespace KanvoVesko::BeachDay
