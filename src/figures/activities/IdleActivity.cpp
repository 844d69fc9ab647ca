/*
 * Handles taps on idle figures and, at each time-out, picks a random few of them to wave at the
 * camera. The time-out handler drops dead references, shuffles the list and gives each chosen
 * figure its own delayed greeting, in which it turns to the camera before it waves.
 */
#include "figures/activities/IdleActivity.h"

#include <span>

#include "figures/Tokkel.h"
#include "foundation/collections/CoreExtensions.h"
#include "input/camera/CameraEffects.h"

namespace KanvoVesko::Tokkels::Activities {
namespace {

constexpr float LongestWaveDelay = 0.45f;

void Greet(Ref<Tokkel> figure, Ref<Node> target) {
  const auto wave = [=] { figure->WaveAt(target); };
  // A figure with something connected to its holes waves from where it is, without the turn.
  if (figure->GetBrickConnectivity()->HasHoleConnections()) return wave();
  figure->TurnTo(target->Position(), {figure, wave});
}

}  // namespace

void IdleActivity::HandleActivityEnter(Ref<Tokkel> figure) {
  figure->SetTouchable(true);
  AbstractActivityController::HandleActivityEnter(figure);
}

void IdleActivity::HandleTokkelTap(Ref<Tokkel> figure, PointerEvent pointer) {
  figure->PerformDefaultTapReaction();
  AbstractActivityController::HandleTokkelTap(figure, pointer);
}

void IdleActivity::HandleTimeOut() {
  std::erase_if(tokkelsInThisActivity, [](Ref<Tokkel> figure) { return !figure; });
  if (tokkelsInThisActivity.empty()) return;
  const Ref<Node> target = CameraEffects::Instance()->CamTransform();
  CoreExtensions::Shuffle(tokkelsInThisActivity);
  // The loop walks a copy, so changes to the member list during it cannot invalidate the span.
  const auto shuffled = tokkelsInThisActivity;
  const int count = Random::RangeInt(1, CountOf(shuffled));
  for (Ref<Tokkel> figure : std::span(shuffled).first(count)) {
    // A greeting would cut a jump or a fall short and leave her hanging there.
    if (figure->IsAboveTheGround()) continue;
    figure->DoAfter(Random::Range(0, LongestWaveDelay), {target, [=] { Greet(figure, target); }}, true);
  }
}

}  // namespace KanvoVesko::Tokkels::Activities
