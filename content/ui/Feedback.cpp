/*
 * Runs two small animations on unscaled time: a spring that squashes a pressed face, and a slide
 * that follows a toggle. A press only stores the finger and kicks the spring; late ticks then move
 * it and write the scale. PressSquash needs its face, with a UiGroup, before it is enabled.
 */
#include "content/ui/Feedback.h"

#include "engine/audio/Sounds.h"

namespace Content::Ui {
namespace {

constexpr float Stiffness = 700, HeldDamping = 36, FreeDamping = 14;
constexpr float PressKick = 22;  // so that the briefest tap shows
constexpr float Stillness = 0.01f;
constexpr float LockedAlpha = 0.45f, FadeSeconds = 0.15f;
constexpr float SlideSeconds = 0.16f;

}  // namespace

void PressSquash::OnPointerDown(PointerEvent pointer) {
  if (const auto control = Get<UiControl>(); control && !control->IsUsable()) return;
  finger = pointer;
  speed = PressKick;
  Sounds::Play(sound);
}

void PressSquash::OnEnable() {
  fade = face->Get<UiGroup>();
  fade->alpha = WantedAlpha();
  finger = nullptr;
  squash = speed = 0;
  face->SetLocalScale(One);
}

bool PressSquash::IsHeld() const { return finger && finger->pressTarget == GetNode(); }

float PressSquash::WantedAlpha() const {
  const auto control = Get<UiControl>();
  return control && !control->IsInteractable() ? LockedAlpha : 1;
}

void PressSquash::OnLateTick() {
  const float delta = Time::UnscaledDelta();
  fade->alpha = MoveTowards(fade->alpha, WantedAlpha(), delta / FadeSeconds);
  // Exact zeros mean rest. A released spring gets back to them through the snap below.
  if (squash == 0 && speed == 0) return;

  const bool held = IsHeld();
  speed += (Stiffness * ((held ? 1.f : 0.f) - squash) - (held ? HeldDamping : FreeDamping) * speed) * delta;
  squash += speed * delta;
  if (!held && std::abs(squash) < Stillness && std::abs(speed) < Stillness) squash = speed = 0;
  // Unclamped, since the spring overshoots: below 0 the face stretches past its rest shape.
  face->SetLocalScale(LerpUnclamped(One, pressedScale, squash));
}

void SwitchLook::OnLateTick() {
  const float wanted = Get<UiToggle>()->IsOn() ? 1 : 0;
  if (on == wanted && !fresh) return;
  // The first tick after enabling jumps; later ones slide, from 0 to 1 in 0.16 s.
  on = std::exchange(fresh, false) ? wanted : MoveTowards(on, wanted, Time::UnscaledDelta() / SlideSeconds);
  knob->SetAnchoredX(SmoothStep(-travel, travel, on));
  track->color = Lerp(offColor, onColor, on);
}

}  // namespace Content::Ui
