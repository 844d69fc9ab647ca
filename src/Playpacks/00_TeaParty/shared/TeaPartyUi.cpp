/*
 * Plays button sounds and pins UI rects to points in the world. The fading kind moves its rect
 * first in each late tick, because its alpha follows from the viewport position just stored.
 */
#include "Playpacks/00_TeaParty/shared/TeaPartyUi.h"

#include "activity/sound/SoundPlayer.h"
#include "engine/render/Camera.h"

namespace KanvoVesko::TeaParty {

void TeaPartyAudioTriggerButton::OnPointerDown(PointerEvent) { SoundPlayer::Instance()->PlaySound(pointerDownSFXID); }

void TeaPartyAudioTriggerButton::OnPointerClick(PointerEvent) { SoundPlayer::Instance()->PlaySound(pointerClickSFXID); }

Vec2 TeaPartyWorldToCanvasPos::SetUIRectAnchor(Ref<UiRect> rect, Vec3 worldPosition, Ref<Camera> camera) {
  const Vec3 seen = camera->WorldToViewport(worldPosition);
  // A point behind the camera projects to the opposite side, where nothing of it is.
  constexpr Vec2 OffScreen{0.5f, -10};
  const Vec2 point = seen.z > camera->nearPlane ? XY(seen) : OffScreen;
  rect->SetAnchor(point);
  return point;
}

void TeaPartyWorldToCanvasPos::OnStart() {
  if (!mainCam) mainCam = Camera::Main();
  rect = Get<UiRect>();
}

void TeaPartyWorldToCanvasPos::OnLateTick() {
  if (refTransform) viewPortPos = SetUIRectAnchor(rect, refTransform->Position() + Up * yOffset, mainCam);
}

float TeaPartyWorldToCanvasPosAndFade::Alpha() const {
  // The curve is read at 1 in the centre of the view and lower further out: at (0.75, 0.5) the
  // distance is 0.25, so it is read at 0.5.
  return alphaMap.Evaluate(1 - 2 * Distance(Anchor::Middle, viewPortPos));
}

void TeaPartyWorldToCanvasPosAndFade::OnStart() {
  TeaPartyWorldToCanvasPos::OnStart();
  prevAlpha = Alpha();
}

void TeaPartyWorldToCanvasPosAndFade::OnLateTick() {
  constexpr float FadedIn = 0.5f, FadedOut = 0.4f;
  TeaPartyWorldToCanvasPos::OnLateTick();
  const float alpha = Alpha();
  for (Ref<UiGraphic> graphic : targetGraphics) graphic->SetAlpha(alpha);
  // Multiplies the alpha the graphic has now, so something else must set that anew each frame;
  // otherwise a factor of 0.5 would give 0.5, 0.25, 0.125.
  for (Ref<UiGraphic> graphic : targetGraphicsWithAnimatedAlpha) graphic->SetAlpha(alpha * graphic->Alpha());
  if (targetGroup) {
    targetGroup->alpha = alpha;
    targetGroup->catchesTouches = alpha > FadedOut;
  }

  const float previous = std::exchange(prevAlpha, alpha);
  // Fires on the crossing only: going from 0.45 to 0.55 fades in, and staying at 0.55 does nothing
  // more.
  if (alpha >= FadedIn && previous < FadedIn) onFadeIn.Invoke();
  if (alpha <= FadedOut && previous > FadedOut) onFadeOut.Invoke();
}

}  // namespace KanvoVesko::TeaParty
