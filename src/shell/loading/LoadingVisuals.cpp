/*
 * Animates the parts of the loading screen and the reveal of a scene. Most motions pass a function
 * of t, running from 0 to 1, to Utils::DoActionForDuration and wait for it in a routine. The
 * progress bar moves on every tick instead, and the seeds use tweens. SceneRevealTransition runs
 * on request and reports through a stream.
 */
#include "shell/loading/LoadingVisuals.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/ui/graphics/UiImage.h"
#include "foundation/collections/IEnumerableExtensions.h"
#include "foundation/extensions/MiscExtensions.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::UI {
namespace {

constexpr float CloudGrowSeconds = 0.3f, CloudShrinkSeconds = 0.85f;
constexpr float FloatSeconds = 2.6f, FloatHeight = -15;
// Floating (2.6 s) and rocking (5.6 s) fall into step again only after about 73 s, so the combined
// motion doesn't look like a short loop.
constexpr float RockSeconds = 5.6f, RockDegrees = 1;
constexpr float SeedFadeSeconds = 0.5f, SeedInterval = 0.25f, DimSeedAlpha = 0.1f;

// One whole swing as t goes from 0 to 1.
float Swing(float t, float amplitude) { return Utils::Sin(t, 2, amplitude); }

}  // namespace

void AnimatedLoadbar::OnTick() {
  static const PropertyId textureOffset = "_MainTexOffset";
  // Wrapping at 1 keeps the offset small, so it loses no precision over a long wait. At the
  // default speed of 0.05 one pass takes 20 seconds.
  offset = MiscExtensions::Loop(offset + Vec2(Time::Delta() * animationSpeed, 0), {1, 1});
  loadBar->material->SetVector(textureOffset, {offset, 0, 0});
}

void CloudSpawn::Spawn() {
  // A cloud spawned again midway starts over. Otherwise two routines would set its scale, and the
  // older one would hide it too early.
  StopAllRoutines();
  GetNode()->SetLocalScale(minScale);
  GetNode()->SetActive(true);
  StartRoutine(SpawnRoutine());
}

Routine CloudSpawn::SpawnRoutine() {
  if (!startScaleDirection) co_await ScaleRoutine(maxScale, CloudGrowSeconds);
  co_await ScaleRoutine(minScale, CloudShrinkSeconds);
  GetNode()->SetActive(false);
}

Routine CloudSpawn::ScaleRoutine(Vec3 target, float duration) {
  // The start scale is read when the phase begins, so shrinking sets out from where growing ended:
  // by default 0.1 to 0.26, then back.
  const auto scale = [this, target, startScale = GetNode()->LocalScale()](float t) {
    GetNode()->SetLocalScale(Lerp(startScale, target, t));
  };
  return Utils::DoActionForDuration(duration, {this, scale});
}

void LoadingHead::OnStart() {
  // The rest pose must be saved before the routines start, because they add their swing to it and
  // return to it.
  basePosition = headPivot->AnchoredPosition();
  baseRotation = headPivot->GetNode()->LocalEulerAngles();
  const Ref<UiImage> chosen = RandomElement(loadingFaces);
  for (Ref<UiImage> face : loadingFaces) face->GetNode()->SetActive(face == chosen);
  StartRoutine(FloatRoutine());
  StartRoutine(RockRoutine());
}

Routine LoadingHead::FloatRoutine() {
  while (headPivot->GetNode()->IsActive()) {
    // The height is drawn once for a whole swing, so swings differ while each stays smooth.
    const auto move = [this, height = FloatHeight + Utils::SignedRandomValue()](float t) {
      headPivot->SetAnchoredPosition(basePosition + Vec2(0, Swing(t, height)));
    };
    co_await Utils::DoActionForDuration(FloatSeconds, {this, move});
    // Clears what the last step left over, so that the head doesn't drift.
    headPivot->SetAnchoredPosition(basePosition);
    co_await NextFrame();
  }
}

Routine LoadingHead::RockRoutine() {
  const Ref<Node> head = headPivot->GetNode();
  const auto turn = [this, head](float t) {
    head->SetLocalEulerAngles(baseRotation + Forward * Swing(t, RockDegrees));
  };
  while (head->IsActive()) {
    co_await Utils::DoActionForDuration(RockSeconds, {this, turn});
    head->SetLocalEulerAngles(baseRotation);
    co_await NextFrame();
  }
}

Routine KiwiRugLoadingAnimation::PulseRoutine() {
  // Runs until OnDisable stops it. A pulse takes 1 s and a new one begins every 0.25 s, so about
  // four seeds are changing at a time. An empty list would make this a remainder by zero.
  for (int seedIndex = 0;; seedIndex = (seedIndex + 1) % CountOf(seeds)) {
    const Ref<UiGraphic> seed = seeds.at(seedIndex);
    Tweens::Sequence()
        .Append(Tweens::Fade(seed, DimSeedAlpha, SeedFadeSeconds))
        .Append(Tweens::Fade(seed, 1, SeedFadeSeconds));
    co_await WaitForSeconds(SeedInterval);
  }
}

void SceneRevealTransition::OnStart() {
  if (Graphics::Quality() == GraphicsQuality::Low) SetEnabled(false);
}

void SceneRevealTransition::SetEffectMaterial(MaterialPtr mat, bool showEffect) {
  if (!showEffect) return SetEnabled(false);
  transitionMaterial = std::move(mat);
  // Set before the material goes on the camera, so that the first picture through it is the start
  // of the reveal.
  SetAmount(MinAmount);
  // While this is disabled the material is just kept, and OnEnable puts it on the camera later.
  if (IsActiveAndEnabled()) UsePass(transitionMaterial);
}

Stream<bool> SceneRevealTransition::RevealScene() {
  return Streams::FromRoutine<bool>([self = Ref(this)](Observer<bool> to) { return self->RevealRoutine(to); });
}

Routine SceneRevealTransition::RevealRoutine(Observer<bool> observer) {
  // Thrown inside the routine, this fails the stream, so a subscriber isn't left waiting for a
  // value.
  if (!IsEnabled()) throw Error("The reveal effect is switched off");
  co_await Utils::DoActionForDuration(RevealTime, {this, [this](float t) { SetAmount(Lerp(MinAmount, 1.f, t)); }});
  observer.Emit(true);
}

void SceneRevealTransition::UsePass(MaterialPtr material) {
  if (const auto camera = Get<Camera>()) camera->screenPass = std::move(material);
}

void SceneRevealTransition::SetAmount(float amount) {
  static const PropertyId amountId = "_Amount";
  if (transitionMaterial) transitionMaterial->SetFloat(amountId, amount);
}

}  // namespace KanvoVesko::UI
