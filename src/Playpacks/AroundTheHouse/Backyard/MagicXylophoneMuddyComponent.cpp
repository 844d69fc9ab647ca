/*
 * Shows mud on a surface in levels and fades it away. Each change of level ends in UpdateMuddy,
 * which passes strength and texture to the two virtual Show methods, so a subclass can draw the
 * mud elsewhere and leave the levels alone. A fade lowers the strength frame by frame and resets
 * the level once little is left. OnStart has to come first, as it finds the material and the
 * colour to tint with.
 */
#include "Playpacks/AroundTheHouse/Backyard/MagicXylophoneMuddyComponent.h"

#include "bricks/materials/KanvoBrickMaterial.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::AroundTheHouse {

void MagicXylophoneMuddyComponent::OnStart() {
  KBmaterial = Get<KanvoBrickMaterial>();
  if (KBmaterial) baseColor = KBmaterial->SecondaryDecalColor();
  SetMuddyAmount(0);
}

void MagicXylophoneMuddyComponent::SetMuddyAmount(int level) {
  const int levels = static_cast<int>(mudAmount.size());
  if (level < 0 || level >= levels) {
    Log::Error("Invalid muddy level: {}. Must be between 0 and {}.", level, levels - 1);
    return;
  }
  amount = level;
  UpdateMuddy();
}

void MagicXylophoneMuddyComponent::IncreaseMuddyAmount() {
  // With three textures the level stops at 3, which shows the texture at index 2.
  amount = std::min(amount + 1, static_cast<int>(mudAmount.size()));
  UpdateMuddy();
}

void MagicXylophoneMuddyComponent::DecreaseMuddyAmount() {
  amount = std::max(amount - 1, 0);
  UpdateMuddy();
}

void MagicXylophoneMuddyComponent::ClearMuddyAmount() {
  amount = 0;
  UpdateMuddy();
}

void MagicXylophoneMuddyComponent::UpdateMuddy() {
  if (mudAmount.empty()) {
    Log::Error("Invalid, there are no textures for mud amount.");
    return;
  }
  if (amount >= 1) {
    ShowAlpha(1);
    ShowTexture(LevelTexture());
  } else {
    ShowAlpha(0);
    ShowTexture(nullptr);
  }
}

void MagicXylophoneMuddyComponent::ShowTexture(const TexturePtr& texture) {
  if (KBmaterial) KBmaterial->SetSecondaryDecal(texture);
}

void MagicXylophoneMuddyComponent::ShowAlpha(float value) {
  alpha = value;
  if (KBmaterial) KBmaterial->SetSecondaryDecalColor(baseColor.WithAlpha(value));
}

void MagicXylophoneMuddyComponentColorTexture::OnStart() {
  if (const auto renderer = Get<Renderer>()) material = renderer->OwnMaterial();
  if (material) baseColor = material->GetColor(colorProperty);
  SetMuddyAmount(0);
}

// A clean surface keeps its last texture, unseen.
void MagicXylophoneMuddyComponentColorTexture::ShowTexture(const TexturePtr& texture) {
  if (material && texture) material->SetTexture(textureProperty, texture);
}

void MagicXylophoneMuddyComponentColorTexture::ShowAlpha(float value) {
  // The base keeps the strength that the next fade starts from. Its brick material is never looked
  // up for this class, so it tints nothing.
  MagicXylophoneMuddyComponent::ShowAlpha(value);
  if (material) material->SetColor(colorProperty, baseColor.WithAlpha(value));
}

void MagicXylophoneMuddyComponent::FadeAmount(float fadeAmount) {
  if (isFading) return;
  fadeCoroutine.Stop();
  fadeCoroutine = StartRoutine(FadeCoroutine(fadeAmount));
}

Routine MagicXylophoneMuddyComponent::FadeCoroutine(float fadeAmount) {
  isFading = true;
  const float start = alpha;
  // From full strength, a fade of 0.34 aims at 0.66 and takes 1.02 s. Very small fades still take
  // 0.3 s.
  const float target = Clamp01(start - fadeAmount);
  const float duration = std::clamp(Clamp01(fadeAmount) * 3, 0.3f, 3.f);
  for (float t = 0; t < duration; t += Time::Delta()) {
    ShowAlpha(start + Clamp01(t / duration) * (target - start));
    co_await NextFrame();
  }
  ShowAlpha(target);
  if (alpha <= CleanAlpha) SetMuddyAmount(0);
  isFading = false;
}

}  // namespace KanvoVesko::AroundTheHouse
