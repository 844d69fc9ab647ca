#include "tools/drive/BeachPlays.h"

#include "Playpacks/BeachDay/Surfing/Surfboard.h"
#include "tools/drive/Finger.h"
#include "tools/drive/Hands.h"

namespace Drive::BeachPlays {

using namespace KanvoVesko::BeachDay;

Moves PlaySurfing(Surfing surfing) {
  const auto ride = surfing->collectableController;
  if (!surfing->IsActiveScene()) {
    for (Moves tap = Hands::Tap(surfing->UITouchInput); tap.Next();) co_yield NextStep;
    const auto underWay = [=] { return !ride->ActiveCollectables().empty(); };
    for (Moves wait = Hands::WaitUntil(underWay, 5, "first shell"); wait.Next();) co_yield NextStep;
    co_return;
  }
  constexpr float LongestRide = 240;
  const auto over = [=] { return ride->IsCompleted() || !surfing->IsActiveScene(); };
  for (Moves steer = SteerBoard(surfing, over, LongestRide); steer.Next();) co_yield NextStep;
  const auto ashore = [=] { return !surfing->IsActiveScene(); };
  for (Moves wait = Hands::WaitUntil(ashore, 10, "the end of the ride"); wait.Next();) co_yield NextStep;
}

Ref<ISurfsUpCollectable> NextShell(Surfing surfing) {
  Ref<ISurfsUpCollectable> best;
  for (const auto& thing : surfing->collectableController->ActiveCollectables()) {
    if (thing->CollectableType() == ISurfsUpCollectable::CollectableTypes::Obstacle) continue;
    const float x = thing->transform()->Position().x;
    if (x > 5.5f || x < -4.5f) continue;
    if (!best || x < best->transform()->Position().x) best = thing;
  }
  return best;
}

Moves SteerBoard(Surfing surfing, std::function<bool()> done, float seconds) {
  bool wasSteering = false;
  for (int steps = StepsIn(seconds); !done(); --steps) {
    if (steps <= 0)
      throw Failure(fmt::format("a ride stuck at {} points", surfing->collectableController->CollectedCount()));
    const auto shell = NextShell(surfing);
    const Vec3 aim = shell ? shell->transform()->Position() + Left * 0.4f
                           : surfing->collectableController->spawnSpecialPoints.at(1)->Position();
    if (wasSteering && !surfing->surfboard->IsDragging()) {
      Hands::Lift();  // seaweed lets go of the board
      wasSteering = false;
    } else {
      wasSteering = surfing->surfboard->IsDragging();
      Hands::Press(Target(aim).Middle());
    }
    co_yield NextStep;
  }
  Hands::Lift();
}

}  // namespace Drive::BeachPlays
