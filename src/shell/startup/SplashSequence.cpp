/*
 * Runs the splash pages through one routine: OnStart shows the first page and starts its wait, and
 * a skip replaces the routine with one that has no wait, so the page starts to fade at once. The
 * page index outlives each routine, so a replacement goes on from the page that shows. After the
 * last page the routine reports completion and withdraws from the button service.
 */
#include "shell/startup/SplashSequence.h"

#include "engine/input/Input.h"
#include "engine/ui/canvas/UiCanvas.h"
#include "foundation/services/ServiceContainer.h"
#include "foundation/utils/Utils.h"

namespace Wenmoor::UI {

using Inputs::IHardwareButtonService;

constexpr float FullFadeSeconds = 1.5f;
constexpr float FadeTarget = -0.2f;  // below 0, which leaves a blank moment between pages

bool WasSkipPressed() {
  const auto& fingers = Input::Fingers();
  return Input::WasAnyKeyPressed() || (!fingers.empty() && fingers.front().phase == FingerPhase::Began);
}

void SplashScreen::OnStart() {
  if (!IsValid()) return;
  TellButtonService(&IHardwareButtonService::PushListener);
  ShowCurrentPage();
  TurnPageAfter(durationInterval);
}

void SplashScreen::OnTick() {
  if (HandlesInput && WasSkipPressed()) TurnPageAfter(0);
}

void SplashScreen::BackButton() {
  if (!std::exchange(backPressed, true)) TurnPageAfter(0);
}

void SplashScreen::ShowCurrentPage() {
  for (int i = 0; i < CountOf(splashGroups); ++i) {
    splashGroups[i]->alpha = i == pointer ? 1 : 0;
    splashGroups[i]->GetNode()->SetActive(i == pointer);
  }
}

void SplashScreen::TurnPageAfter(float wait) {
  // Past the last page a skip would start a routine whose loop has nothing to do, and onComplete
  // would fire again.
  if (pointer >= CountOf(splashGroups)) return;
  turning.Stop();
  turning = StartRoutine(NextPageRoutine(wait));
}

Routine SplashScreen::NextPageRoutine(float wait) {
  for (; pointer < CountOf(splashGroups); wait = durationInterval) {
    if (wait > 0) co_await WaitForSeconds(wait);
    const Ref<UiGroup> page = splashGroups[pointer];
    // From alpha 1 the line reaches 0 at t = 1 / 1.2, so the last 0.25 of 1.5 seconds are blank.
    const auto fade = [page, from = page->alpha](float t) { page->alpha = std::max(Lerp(from, FadeTarget, t), 0.f); };
    // The time shrinks with the alpha: a skip during a fade, at 0.5, leaves 0.75 seconds.
    co_await Utils::DoActionForDuration(page->alpha * FullFadeSeconds, {this, fade});
    ++pointer;
    ShowCurrentPage();
  }
  onComplete.Invoke();
  TellButtonService(&IHardwareButtonService::PopListener);
}

void SplashScreen::TellButtonService(void (IHardwareButtonService::*call)(Ref<Inputs::IHardwareButtonListener>)) {
  const auto buttons = ServiceContainer::GetService<IHardwareButtonService>();
  if (buttons) Guarded([&] { ((*buttons).*call)(this); });
}

}  // namespace Wenmoor::UI
