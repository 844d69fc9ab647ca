/*
 * Plays button sounds and keeps markers over points in the world. Each late tick projects the
 * followed node into the viewport and pins the rectangle's anchors there; the fading kind then
 * derives its alpha from that same point and reports threshold crossings.
 */
#include "activity/ui/WorldMarkers.h"

#include "activity/sound/SoundPlayer.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"

namespace KanvoVesko::Effects {
namespace {

const AnimatorId StartTrigger{"Start"}, StopTrigger{"Stop"};

}  // namespace

void AudioTriggerButton::OnPointerDown(PointerEvent) { SoundPlayer::Instance()->PlaySound(pointerDownSFXID); }

void AudioTriggerButton::OnPointerClick(PointerEvent) { SoundPlayer::Instance()->PlaySound(pointerClickSFXID); }

Vec2 WorldToCanvasPos::GetUIRectAnchor(Vec3 worldPosition, Ref<Camera> camera) {
  const Vec3 seen = camera->WorldToViewport(worldPosition);
  // A point behind the camera projects to the opposite side, where nothing of it is.
  constexpr Vec2 OffScreen{0.5f, -10};
  // The fallback lies ten screen heights below the bottom edge.
  return seen.z > camera->nearPlane ? XY(seen) : OffScreen;
}

Vec2 WorldToCanvasPos::SetUIRectAnchor(Ref<UiRect> rect, Vec3 worldPosition, Ref<Camera> camera) {
  const Vec2 point = GetUIRectAnchor(worldPosition, camera);
  rect->SetAnchor(point);
  return point;
}

void WorldToCanvasPos::OnStart() {
  if (!mainCam) mainCam = Camera::Main();
  rect = Get<UiRect>();
}

void WorldToCanvasPos::OnLateTick() {
  // What it followed may be destroyed while it sleeps, and it may be woken again before it is itself destroyed.
  if (refTransform) viewPortPos = SetUIRectAnchor(rect, refTransform->Position() + Up * yOffset, mainCam);
}

// At (0.75, 0.5) the distance from the middle is 0.25, so the curve is read at 0.5; halfway up the
// right edge it is read at 0, and in a corner at about -0.41.
float WorldToCanvasPosAndFade::CalculateAlpha(const AnimationCurve& curve) const {
  return curve.Evaluate(1 - AlphaMagnitudeMultiplier * Distance(Anchor::Middle, viewPortPos));
}

void WorldToCanvasPosAndFade::OnStart() {
  WorldToCanvasPos::OnStart();
  prevAlpha = CalculateAlpha(alphaMap);
}

void WorldToCanvasPosAndFade::OnLateTick() {
  // Runs first, since the alpha depends on the position it stores.
  WorldToCanvasPos::OnLateTick();
  const float alpha = CalculateAlpha(alphaMap);
  for (Ref<UiGraphic> graphic : targetGraphics) graphic->SetAlpha(alpha);
  for (Ref<UiGraphic> graphic : targetGraphicsWithAnimatedAlpha) graphic->SetAlpha(alpha * graphic->Alpha());
  if (targetGroup) {
    targetGroup->alpha = alpha;
    targetGroup->catchesTouches = alpha > AlphaStopThreshold;
  }

  const float previous = std::exchange(prevAlpha, alpha);
  // Fires only on the tick that crosses a threshold: 0.45 to 0.52 fades in, 0.45 to 0.38 fades
  // out, and staying at 0.52 does neither.
  if (alpha >= AlphaStartThreshold && previous < AlphaStartThreshold) {
    if (animator) animator->SetTrigger(StartTrigger);
    onFadeIn.Invoke();
  } else if (alpha <= AlphaStopThreshold && previous > AlphaStopThreshold) {
    if (animator) animator->SetTrigger(StopTrigger);
    onFadeOut.Invoke();
  }
}

}  // namespace KanvoVesko::Effects
