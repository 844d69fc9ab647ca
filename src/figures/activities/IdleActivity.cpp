#include "figures/activities/IdleActivity.h"

#include <span>

#include "engine/navigation/NavMesh.h"
#include "figures/Tokkel.h"
#include "foundation/collections/CoreExtensions.h"
#include "input/camera/CameraEffects.h"

namespace KanvoVesko::Tokkels::Activities {
namespace {

constexpr float LongestWaveDelay = 0.45f;
constexpr float FloorReach = 2, Clearance = 0.05f;

// Neither on the ground nor on a brick: jumping or falling. A greeting would cut that short and leave it hanging there.
bool IsInTheAir(Ref<Tokkel> figure) {
  if (figure->IsDragging() || figure->GetBrickConnectivity()->HasHoleConnections()) return false;
  const auto floor = NavMesh::NearestPoint(figure->Position(), FloorReach, figure->GetNavigation()->AreaMask());
  return !floor || figure->Position().y - floor->y > Clearance;
}

void Greet(Ref<Tokkel> figure, Ref<Node> target) {
  const auto wave = [=] { figure->WaveAt(target); };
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
  const auto shuffled = tokkelsInThisActivity;
  const int count = Random::RangeInt(1, CountOf(shuffled));
  for (Ref<Tokkel> figure : std::span(shuffled).first(count)) {
    if (IsInTheAir(figure)) continue;
    figure->DoAfter(Random::Range(0, LongestWaveDelay), {target, [=] { Greet(figure, target); }}, true);
  }
}

}  // namespace KanvoVesko::Tokkels::Activities
