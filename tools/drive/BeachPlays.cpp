/*
 * Plays the surf ride and the treasure hunt with one finger, as coroutines that give control back
 * after each step. An outer play runs an inner one by looping over it and yielding once for each
 * of its steps. PlaySurfing and PlayHunt look at the state of the game on each call and choose
 * what to do from that, so they are meant to be called again and again. The ride is steered by
 * SteerBoard towards what NextShell picks, while the hunt goes through DigUp, which steers Zorbin
 * and then lifts the finger. Steering that takes too long ends in a Failure.
 */
#include "tools/drive/BeachPlays.h"

#include "Playpacks/BeachDay/Surfing/Surfboard.h"
#include "Playpacks/BeachDay/TreasureHunt/TreasureHuntManagers.h"
#include "Playpacks/BeachDay/TreasureHunt/TreasureHuntUi.h"
#include "activity/voices/TokkelProvider.h"
#include "foundation/extensions/MiscExtensions.h"
#include "tools/drive/Finger.h"
#include "tools/drive/Hands.h"

namespace Drive::BeachPlays {

using namespace KanvoVesko;
using namespace KanvoVesko::BeachDay;
using namespace Wenmoor::GameUtils::MiscExtensions;

// The controller is taken by value, because a coroutine keeps its parameters between steps and a
// reference might outlive what it refers to.
Moves PlaySurfing(Surfing surfing) {
  const auto ride = surfing->collectableController;
  if (!surfing->IsActiveScene()) {
    for (Moves tap = Hands::Tap(surfing->UITouchInput); tap.Next();) co_yield NextStep;
    // This call ends once something floats on the water; the ride itself is left to the next call.
    const auto underWay = [=] { return !ride->ActiveCollectables().empty(); };
    for (Moves wait = Hands::WaitUntil(underWay, 5, "first shell"); wait.Next();) co_yield NextStep;
    co_return;
  }
  constexpr float LongestRide = 240;
  // The ride may be completed while its scene is still active, so the end of the scene is awaited
  // separately below.
  const auto over = [=] { return ride->IsCompleted() || !surfing->IsActiveScene(); };
  for (Moves steer = SteerBoard(surfing, over, LongestRide); steer.Next();) co_yield NextStep;
  const auto ashore = [=] { return !surfing->IsActiveScene(); };
  for (Moves wait = Hands::WaitUntil(ashore, 10, "the end of the ride"); wait.Next();) co_yield NextStep;
}

Ref<ISurfsUpCollectable> NextShell(Surfing surfing) {
  Ref<ISurfsUpCollectable> best;
  for (const auto& thing : surfing->collectableController->ActiveCollectables()) {
    if (thing->CollectableType() == ISurfsUpCollectable::CollectableTypes::Obstacle) continue;
    // Of the shells within reach, the one furthest left wins. With shells at x = 6, 2, -3 and -5,
    // the first and last are out of range and -3 is chosen.
    const float x = thing->transform()->Position().x;
    if (x > 5.5f || x < -4.5f) continue;
    if (!best || x < best->transform()->Position().x) best = thing;
  }
  return best;
}

// The limit is counted in steps, and `done` is asked first, so a ride that ends on its very last
// step does not fail.
Moves SteerBoard(Surfing surfing, std::function<bool()> done, float seconds) {
  bool wasSteering = false;
  for (int steps = StepsIn(seconds); !done(); --steps) {
    if (steps <= 0)
      throw Failure(fmt::format("a ride stuck at {} points", surfing->collectableController->CollectedCount()));
    const auto shell = NextShell(surfing);
    // The shell is looked up anew on each step, as it moves and may be collected. With none in
    // range, the finger goes to the second of the special spawn points.
    const Vec3 aim = shell ? shell->transform()->Position() + Left * 0.4f
                           : surfing->collectableController->spawnSpecialPoints.at(1)->Position();
    // Only a board that was held and no longer is calls for a lift. The finger stays up for that
    // step and presses again on the next, which starts a new touch. A press that has not caught
    // the board yet is simply repeated.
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

namespace {

Ref<Tokkel> Zorbin() { return Tokkels::TokkelProvider::Instance()->Zorbin(); }

// The one the map shows, or else the first.
Ref<TreasureHuntClueObject> WantedMound(Hunt hunt) {
  const auto& mounds = hunt->treasureHuntDiggingManager->ClueDiggingObjects();
  for (const Ref<TreasureHuntClueObject>& mound : mounds) {
    // Entries may be null, so each is tested before its clue is compared.
    if (mound && mound->ClueId() == hunt->treasureHuntDiggingManager->CurrentClueId()) return mound;
  }
  const auto all = hunt->spawnLocationNormal->GetAllInChildren<TreasureHuntClueObject>();
  // With no mound at all this is null, and PlayHunt then ends without a move.
  return all.empty() ? nullptr : all.front();
}

}  // namespace

// One call makes one move. An open map is dealt with before anything else in a running hunt, even
// a finished one, and a finished hunt needs no touch, only time to end.
Moves PlayHunt(Hunt hunt) {
  const Ref<Node> map = hunt->treasureHuntMapOverlay->GetNode();
  if (!hunt->IsHunting()) {
    for (Moves tap = Hands::Tap(TreasureHuntUIController::Instance()->floatingStartButton); tap.Next();)
      co_yield NextStep;
    for (Moves wait = Hands::WaitUntil([=] { return map->IsActive(); }, 5, "map"); wait.Next();) co_yield NextStep;
  } else if (map->IsActive()) {
    for (Moves look = Hands::Pause(1.5f); look.Next();) co_yield NextStep;
    for (Moves tap = Hands::Tap(hunt->treasureHuntMapOverlay->closeButton); tap.Next();) co_yield NextStep;
    for (Moves wait = Hands::WaitUntil([=] { return !map->IsActive(); }, 5, "map closed"); wait.Next();)
      co_yield NextStep;
  } else if (hunt->IsFinished()) {
    for (Moves wait = Hands::WaitUntil([=] { return !hunt->IsHunting(); }, 15, "end of the hunt"); wait.Next();)
      co_yield NextStep;
  } else if (const Ref<TreasureHuntClueObject> mound = WantedMound(hunt)) {
    for (Moves dig = DigUp(hunt, mound); dig.Next();) co_yield NextStep;
  }
}

Moves SteerZorbin(Vec3 place, std::function<bool()> done) {
  constexpr float AimAhead = 4, LongestRun = 20;  // ahead, beyond the items of the mounds just dug, which take a touch
  for (int steps = StepsIn(LongestRun); !done(); --steps) {
    // Heights are dropped, so the distance is measured along the ground.
    const Vec3 digger = WithY(Zorbin()->Position(), 0), way = WithY(place - digger, 0);
    if (steps <= 0) throw Failure(fmt::format("Zorbin stuck at {}, {}", digger.x, digger.z));
    // Never aims past the goal: with 10 to go the finger is 4 ahead of him, with 1.5 to go it is
    // on the place itself.
    Hands::Press(Target(digger + std::min(AimAhead, Magnitude(way)) * Normalized(way)).Middle());
    co_yield NextStep;
  }
}

Moves DigUp(Hunt hunt, Ref<TreasureHuntClueObject> mound) {
  // Both counts are taken before the run, since the digging may be over by the time the wait
  // begins. Counted later, it would go unnoticed and the wait would run out.
  const int found = hunt->FoundClues();
  const auto crabs = hunt->ActiveCrabs().size();
  // Another figure in the area does not count.
  const auto inside = [=] { return mound->treasureHuntProximityDetector->CurrentTokkel() == Zorbin(); };
  for (Moves run = SteerZorbin(mound->GetNode()->Position(), inside); run.Next();) co_yield NextStep;
  Hands::Lift();
  // A mound may yield a clue or a crab, so a rise in either count means that it is dug.
  const auto dug = [=] { return hunt->FoundClues() > found || hunt->ActiveCrabs().size() > crabs; };
  for (Moves wait = Hands::WaitUntil(dug, 15, "mound dug"); wait.Next();) co_yield NextStep;
}

}  // namespace Drive::BeachPlays
