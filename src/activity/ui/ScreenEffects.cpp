/*
 * Fades and slides panels, splashes colour over the screen and tests whether images cover a point
 * in the world. These parts share no state. A splat passes from ShowSplat, which resets the
 * material, to a routine that fills its slots in turn and fades it.
 */
#include "activity/ui/ScreenEffects.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/tween/PropertyTweens.h"
#include "foundation/collections/CoreExtensions.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::Effects {
namespace {

std::string SplatSlot(int index) { return fmt::format("_Splat{}", index + 1); }

}  // namespace

void PanelFade::Show(Ref<Node> panel, Ref<UiGroup> group) {
  if (panel->IsActiveSelf()) return;
  panel->SetActive(true);
  group->alpha = 0;
  Tweens::Fade(group, 1, Seconds).SetEase(Ease::InCubic);
}

void PanelFade::Hide(Ref<Node> panel, Ref<UiGroup> group) {
  if (!panel->IsActiveSelf()) return;
  Tweens::Fade(group, 0, Seconds).SetEase(Ease::OutCubic).OnComplete({panel, [panel] { panel->SetActive(false); }});
}

void PanelFade::HideImmediately(Ref<Node> panel, Ref<UiGroup> group) {
  // The kill comes first, or a fade still running would write the alpha again.
  Tweens::Kill(group);
  group->alpha = 0;
  panel->SetActive(false);
}

void PanelTransition::Slide(float y, Ease ease, Callback<> onComplete) {
  // Only one slide may move the group at a time, or two tweens would fight over its y.
  transitionSequence.Kill();
  transitionSequence = Tweens::MoveAnchoredY(group, y, showHideDuration).SetEase(ease).OnComplete(onComplete);
}

void PanelTransition::HideUIImmediately() {
  transitionSequence.Kill();
  group->SetAnchoredPosition({0, hiddenY});
}

void ScreenSplatEffect::OnCreate() {
  // The rectangle is twice as wide as it is high: a wide 2400 by 1000 screen gives 2400 by 1200,
  // which covers it.
  const float height = Utils::IsWideScreenDevice() ? Screen::Size().x / 2 : Screen::Size().y;
  imageRect->SetWidth(2 * height);
  imageRect->SetHeight(height);
  if (const auto image = imageRect->Get<UiImage>()) dirtMat = image->material = image->material->Copy();
  imageRect->GetNode()->SetActive(false);
}

void ScreenSplatEffect::ShowSplat(Color color) {
  if (imageRect->GetNode()->IsActiveSelf() || !GetNode()->IsActive()) return;
  onSplat.Invoke();
  dirtMat->SetMainColor(color);
  dirtMat->SetFloat("_Alpha", 1);
  dirtMat->SetVector("_Offset", {Random::Value(), Random::Value(), 0, 0});
  // Blanks every slot, or the last splats would show at once when the image is switched on.
  for (int i = 0; i < NumSplatTextures; ++i) dirtMat->SetTexture(SplatSlot(i), alphaTex);
  splatTextures = CoreExtensions::Shuffle(Snapshot(splatTextures));
  StartRoutine(SplatRoutine());
}

Routine ScreenSplatEffect::SplatRoutine() {
  constexpr float SplatDelay = 0.1f, FadeSeconds = 1.5f;
  imageRect->GetNode()->SetActive(true);
  for (int i = 0; i < NumSplatTextures; ++i) {
    // The shuffled list needs at least three textures, since at() throws beyond its end.
    dirtMat->SetTexture(SplatSlot(i), splatTextures.at(i));
    co_await WaitForSeconds(SplatDelay);
  }
  co_await Utils::DoActionForDuration(FadeSeconds, {this, [this](float t) { dirtMat->SetFloat("_Alpha", 1 - t * t); }});
  imageRect->GetNode()->SetActive(false);
}

void UIBlockingController::OnCreate() {
  if (instance) return Destroy(GetNode());
  instance = this;
  mainCam = Camera::Main();
}

// Tests the object's position alone, not its extent; an empty list blocks nothing.
bool UIBlockingController::IsObjectBlocked(Ref<Node> blockedObject) const {
  const Vec2 point = XY(mainCam->WorldToScreen(blockedObject->Position()));
  return std::ranges::any_of(uiElements,
                             [&](Ref<UiImage> image) { return image->GetRect()->ContainsScreenPoint(point); });
}

}  // namespace KanvoVesko::Effects
