/*
 * Runs the watch's clock, its two digit fields and the slide that brings it in and out. Reset puts
 * it at zero, Play starts the count, and while it is not counting OnTick blinks the digits. Show
 * and Hide share one slide, so the later call wins.
 */
#include "Playpacks/00_TeaParty/course/StopWatch.h"

#include "engine/ui/Ui.h"
#include "foundation/curves/Easing.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::TeaParty {
namespace {

constexpr int MostSeconds = 99;
constexpr float BlinkSeconds = 1, PulseSeconds = 1, SecondPulse = 0.25f, SlideSecondsPerHeight = 0.35f;

}  // namespace

void StopWatch::Show() {
  ShowDigits(true);
  pulseParent->SetLocalScale(One);  // hiding may have cut a pulse short
  GetNode()->SetActive(true);
  SlideTo({}, {});
}

void StopWatch::Hide() {
  // The node is switched off only on arrival; a Show before that stops the slide, and this
  // callback with it.
  if (GetNode()->IsActive()) SlideTo({0, Get<UiRect>()->Height()}, {this, [this] { GetNode()->SetActive(false); }});
}

void StopWatch::Reset() {
  measuringTime = false;
  elapsedTime = 0;
  lastFlashTime = Time::Now();
  DisplayTime(0);
}

void StopWatch::Play() {
  elapsedTime = 0;
  measuringTime = true;
  startTime = Time::PreciseNow();
}

void StopWatch::OnTick() {
  if (measuringTime) {
    // Taken from the start time, not summed up frame by frame, so errors do not add up.
    elapsedTime = static_cast<float>(Time::PreciseNow() - startTime);
  } else if (Time::Now() - lastFlashTime >= BlinkSeconds) {
    Flash();
  }
}

void StopWatch::DisplayTime(float seconds) {
  if (FloorToInt(seconds) != secs) {
    secs = FloorToInt(seconds);
    Pulse(SecondPulse);
  }
  // 7.25 seconds show as 07 and 25, the second field being hundredths. Past 99 seconds the first
  // field stays at 99 while the second runs on.
  secondsText->SetText(fmt::format("{:02}", std::min(secs, MostSeconds)));
  milisecondsText->SetText(fmt::format("{:02}", FloorToInt((seconds - secs) * 100)));
}

void StopWatch::ShowDigits(bool shown) {
  secondsText->SetEnabled(shown);
  milisecondsText->SetEnabled(shown);
}

void StopWatch::Pulse(float multiplier) {
  const auto swell = [=, this](float t) {
    pulseParent->SetLocalScale(One * (1 + pulseCurve.Evaluate(t) * multiplier));
  };
  const auto rest = [this] { pulseParent->SetLocalScale(One); };
  StartRoutine(Utils::DoActionForDuration(PulseSeconds, {this, swell}, {this, rest}));
}

void StopWatch::Flash() {
  lastFlashTime = Time::Now();
  ShowDigits(false);
  StartRoutine(Utils::DoAfter(BlinkSeconds / 2, {this, [this] { ShowDigits(true); }}));
}

void StopWatch::SlideTo(Vec2 target, Callback<> onArrival) {
  slide.Stop();
  slide = StartRoutine(AnimatePosRoutine(target, onArrival));
}

Routine StopWatch::AnimatePosRoutine(Vec2 target, Callback<> onArrival) {
  const Ref<UiRect> rect = Get<UiRect>();
  const Vec2 start = rect->AnchoredPosition();
  // A slide over the full height takes 0.35 seconds, over half of it 0.175; with no way to go the
  // loop is skipped and it arrives at once.
  const float duration = Distance(start, target) / rect->Height() * SlideSecondsPerHeight;
  for (float t = 0; t < duration; co_await NextFrame()) {
    t += Time::Delta();
    rect->SetAnchoredPosition(Lerp(start, target, Easing::Quadratic::Out(Clamp01(t / duration))));
  }
  rect->SetAnchoredPosition(target);
  onArrival();
}

}  // namespace KanvoVesko::TeaParty
