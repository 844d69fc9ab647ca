/*
 * Turns taps, obstacle hits and trick zones into the board's hops and leaps and the rider's voice.
 * A trick first checks the state, then stops the wake and spray, and its landing starts them
 * again. Tuvva and Zorbin answer with voice lines and keep surfing, while other figures leave
 * surfing for a body animation of their own. Much of the timing runs through delayed callbacks, so
 * the lengths of the delays matter as much as the order of the lines.
 */
#include "Playpacks/BeachDay/BeachDay_AudioID.h"
#include "Playpacks/BeachDay/Surfing/BeachDaySurfer.h"
#include "Playpacks/BeachDay/Surfing/ParallaxingLineRenderer.h"
#include "Playpacks/BeachDay/Surfing/Surfboard.h"
#include "activity/sound/SoundPlayer.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "figures/AnimationId.h"
#include "figures/KanvoZorbinTokkel.h"
#include "foundation/curves/Easing.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::BeachDay {
namespace {

using Tokkels::Character;
namespace SFX = BeachDay_AudioID::SFX;
namespace VO = BeachDay_AudioID::VO;

// The delays run from the tap: splash at 0.3 seconds, landing at 1 and the next hop allowed at
// 1.6, so a hop has landed before another can begin.
constexpr float TapTrickLandingDelay = 1, TapTrickSplashDelay = 0.3f, TapTrickCooldown = 1.6f;
constexpr float TrickZoneCooldown = 0.5f, FreakOutSeconds = 1.2f;

Character CharacterOf(Ref<Tokkels::Tokkel> figure) {
  const auto bear = figure.As<Tokkels::KanvoZorbinTokkel>();
  return bear ? bear->GetCharacter() : Character::None;
}

bool Speaks(Character character) { return character == Character::Tuvva || character == Character::Zorbin; }

// Normalizing a vector shorter than about 0.00001 would divide by almost nothing. Zero makes the
// dot product in DoAirTrick 0, below the limits TriggerAirTrick passes, so no leap starts.
Vec3 NormalizedOrZero(Vec3 v) { return SqrMagnitude(v) < 1e-10f ? Zero : Normalized(v); }

bool IsCelebrating() {
  const auto player = SoundPlayer::Instance();
  return player->IsPlaying(VO::emb_zorbin_celebration) || player->IsPlaying(VO::emb_tuvva_yeah);
}

// The bear on the board, when it is a bear at all.
Ref<Tokkels::KanvoZorbinTokkel> BearOf(Ref<ISurfer> surfer) {
  return surfer ? surfer->transform()->Get<Tokkels::KanvoZorbinTokkel>() : nullptr;
}

}  // namespace

// ---- The surfer's voice and lean

void Surfboard::TriggerSurferLaugh() {
  const auto bear = BearOf(activeSurfer);
  if (!bear || !isSurferVOLaughAvailable || IsCelebrating()) return;
  isSurferVOLaughAvailable = false;
  StartRoutine(
      Utils::DoAfter(static_cast<float>(Random::RangeInt(5, 9)), {this, [this] { isSurferVOLaughAvailable = true; }}));
  const Character character = bear->GetCharacter();
  if (character == Character::Tuvva) SoundPlayer::Instance()->PlaySoundOnTransform(VO::emb_tuvva_laugh, GetNode());
  if (character == Character::Zorbin) SoundPlayer::Instance()->PlaySoundOnTransform(VO::emb_zorbin_laugh, GetNode());
}

void Surfboard::TriggerSurferFreakOut() {
  const auto bear = BearOf(activeSurfer);
  if (!bear || IsCelebrating()) return;
  const Character character = bear->GetCharacter();
  if (character == Character::Tuvva) {
    SoundPlayer::Instance()->PlaySoundOnTransform(VO::emb_tuvva_shock_surprise, GetNode());
  }
  if (character == Character::Zorbin) {
    SoundPlayer::Instance()->PlaySoundOnTransform(VO::emb_zorbin_shock_surprise, GetNode());
  }
}

void Surfboard::TriggerSurferCelebration() {
  const auto bear = BearOf(activeSurfer);
  const Character character = bear ? bear->GetCharacter() : Character::None;
  if (character == Character::Tuvva) SoundPlayer::Instance()->PlaySoundOnTransform(VO::emb_tuvva_yeah, GetNode());
  if (character == Character::Zorbin) {
    SoundPlayer::Instance()->PlaySoundOnTransform(VO::emb_zorbin_celebration, GetNode());
  }
}

void Surfboard::TriggerSurfMovementSFX() {
  if (!isMovementSFXAvailable || surfboardState == SurfboardState::Override) return;
  isMovementSFXAvailable = false;
  StartRoutine(Utils::DoAfter(Random::Range(1, 2.25f), {this, [this] { isMovementSFXAvailable = true; }}));
  SoundPlayer::Instance()->PlaySound(SFX::bd_surfsup_water_movements);
}

void Surfboard::ApplyAnimationLeaning(Vec3 direction) {
  if (!activeSurfer) return;
  const Ref<Node> self = GetNode();
  const float degrees = SignedAngle(self->Forward(), direction, self->Up());
  // The range is lopsided about straight ahead: its middle is -12.5 degrees, halfway between -55
  // and 30, not 0.
  activeSurfer->SetLeaning(Utils::RemapValue(degrees, -55, 30, -1, 1));
}

// ---- The tap trick: a hop where it rides

void Surfboard::HandleTap(PointerEvent) { DoTapTrick(); }

void Surfboard::DoTapTrick() {
  if (surfboardState == SurfboardState::Override || !isTapTrickAvailable) return;
  SoundPlayer::Instance()->PlaySoundOnTransform(SFX::bd_surfsup_jump, GetNode());
  if (animator) animator->SetTrigger(TapTrickId);
  if (const auto bear = BearOf(activeSurfer)) {
    if (!Speaks(bear->GetCharacter())) {
      activeSurfer->StopSurfing();
      bear->AnimationDriver()->SetTrigger(AnimationId::JumpOnSpot);
    }
    TriggerSurferCelebration();
    StartRoutine(Utils::DoAfter(TapTrickLandingDelay, {this, &Surfboard::Land}));
  }
  const auto splash = [this] {
    StopWake();
    Splash();
  };
  StartRoutine(Utils::DoAfter(TapTrickSplashDelay, {this, splash}));
  StopSpray();
  isTapTrickAvailable = false;
  StartRoutine(Utils::DoAfter(TapTrickCooldown, {this, [this] { isTapTrickAvailable = true; }}));
}

void Surfboard::Land() {
  SoundPlayer::Instance()->PlaySoundOnTransform(SFX::bd_surfsup_land, GetNode());
  CreateLineRenderer();
  StartSpray();
  if (activeSurfer) activeSurfer->StartSurfing();
  DoStationary();
}

// ---- Seaweed

void Surfboard::ObstacleHit() {
  if (animator) animator->SetTrigger(ObstacleId);
  Splash();
  TriggerSurferFreakOut();
  // The touch is cancelled before DoStationary, so a finger still down does not go on steering the
  // board.
  GetTouchInput()->CancelTouch(true);
  DoStationary();
  // A speaking bear has been given its shocked line above and stays surfing; other figures leave
  // surfing for 1.2 seconds to freak out.
  if (!attachedTokkel || Speaks(CharacterOf(attachedTokkel))) return;
  if (activeSurfer) activeSurfer->StopSurfing();
  attachedTokkel->FreakOut(true);
  StartRoutine(Utils::DoAfter(FreakOutSeconds, {this, [this] {
                                                  if (activeSurfer) activeSurfer->StartSurfing();
                                                }}));
}

// ---- The air trick: a leap and a spin off the top of the wave

void Surfboard::HandleTrickZone(Ref<Collider> other) {
  if (!other || !other->GetNode()->Get<SurfsUpTrickCollider>() || !isTrickAvailable) return;
  TriggerAirTrick();
}

void Surfboard::HandleTrickZoneExit(Ref<Collider> other) {
  if (!other || !other->GetNode()->Get<SurfsUpTrickCollider>()) return;
  StartRoutine(Utils::DoAfter(TrickZoneCooldown, {this, [this] { isTrickAvailable = true; }}));
}

void Surfboard::TriggerAirTrick() {
  // Spent even when DoAirTrick declines, so one pass through a zone gets one try;
  // HandleTrickZoneExit restores it 0.5 seconds after the board leaves.
  isTrickAvailable = false;
  // As angles from upright these are about 78 degrees after a swipe, 57 in a drag and 63
  // otherwise.
  DoAirTrick(hasSwipped ? 0.2f : IsDragging() ? 0.55f : 0.45f);
}

void Surfboard::DoAirTrick(float minDotProduct) {
  if (surfboardState == SurfboardState::Override) return;
  // Both directions are flattened onto the plane facing world Forward, so tilt along that axis
  // does not count. A nose 60 degrees off upright gives 0.5, enough for a gliding board but not
  // for a dragged one.
  const Vec3 up = NormalizedOrZero(ProjectOnPlane(Up, Forward));
  const Vec3 nose = NormalizedOrZero(ProjectOnPlane(GetNode()->Forward(), Forward));
  if (Dot(up, nose) < minDotProduct || Magnitude(dragVelocity) < minTrickVelocity) {
    if (!IsDragging()) DoStationary();
    return;
  }
  idleCoroutine.Stop();
  stationaryCoroutine.Stop();
  positionCoroutine.Stop();
  hasSwipped = false;
  if (animator) animator->SetBool(IsDraggingId, false);
  smoothMovementSpeed = 0.5f;
  surfboardState = SurfboardState::Override;
  StopWake();
  Splash();
  StopSpray();
  if (const auto bear = BearOf(activeSurfer)) {
    if (!Speaks(bear->GetCharacter())) {
      activeSurfer->StopSurfing();
      bear->Cheer(true);
    }
    TriggerSurferCelebration();
  }
  airTrickCoroutine.Stop();
  airTrickCoroutine = StartRoutine(AirTrickRoutine());
}

Routine Surfboard::AirTrickRoutine() {
  const Ref<Node> self = GetNode();
  const float v = Magnitude(dragVelocity);
  SetAnimationSpeed(0);
  SoundPlayer::Instance()->PlaySoundOnTransform(SFX::bd_surfsup_jump, self);

  const Vec3 ahead = NormalizedOrZero(ProjectOnPlane(Forward, self->Up()));
  const float angle = SignedAngle(self->Forward(), ahead, self->Up());
  // A turn of 5 degrees or less gives 1 and one of 24 or more gives 2; it lengthens both the
  // flight and the sideways travel.
  const float a = 1 + Clamp01((std::abs(angle) - 5) / 19);
  // Speed 1 or less gives height 1, and 6 or more gives 3. At speed 8 with a equal to 2, the leap
  // lasts 0.4 + 0.2 + 1 = 1.6 seconds, the spin fills the first 1.28 of them, and it aims for 270
  // + 500 * 5 / 5.5, about 725 degrees.
  const float height = 1 + 2 * Clamp01((v - 1) / 5);
  const float duration = 0.2f * a + 0.2f + Clamp01((v - 1) / 7);
  const float spinTime = 0.8f * duration;
  const float spin = 270 + 500 * Clamp01((v - 3) / 5.5f);
  const float turning = angle < 0 ? -1.f : 1.f;
  const Vec3 start = Position(), end = start + Right * a;

  float elapsed = 0, spunSoFar = 0;
  const auto step = [&](float t) {
    const float spun = spin * Clamp01(Easing::Sinusoidal::Out(Clamp01(elapsed / spinTime)));
    // Rotation is applied as the difference since the last step, so it adds to the board's heading
    // instead of replacing it.
    if (elapsed <= spinTime) self->RotateWorld(AngleAxis(turning * (spun - spunSoFar), self->Up()));
    spunSoFar = spun;
    // The sine is 0 at both ends and 1 halfway, so the arc leaves the start and meets the end
    // without a jump in height.
    self->SetPosition(start + (end - start) * Clamp01(t) + Up * std::sin(Pi * t) * height);
    elapsed += Time::Delta();
  };
  co_await Utils::DoActionForDuration(duration, {this, step});
  SoundPlayer::Instance()->PlaySoundOnTransform(SFX::bd_surfsup_land, self);
  EndAirTrick();
}

void Surfboard::EndAirTrick() {
  if (!activeSurfer) return;
  activeSurfer->StartSurfing();
  CreateLineRenderer();
  StartSpray();
  // With the finger lifted, leftover speed is cleared and the board glides to the wave's centre,
  // or to where it already is if there is none.
  if (!IsDragging()) {
    dragVelocity = Zero;
    const Vec3 middle = wave && wave->CenterPosition() ? wave->CenterPosition()->Position() : Position();
    GoToPosition(middle, 0, true, {this, &Surfboard::DoStationary});
  } else {
    if (animator) animator->SetBool(IsDraggingId, true);
    surfboardState = SurfboardState::Dragging;
  }
}

}  // namespace KanvoVesko::BeachDay
