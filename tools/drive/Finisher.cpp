#include "tools/drive/Finisher.h"

#include "Playpacks/BeachDay/TreasureHunt/TreasureHuntUi.h"
#include "engine/core/Scene.h"
#include "tools/drive/BeachPlays.h"
#include "tools/drive/DrivePlays.h"
#include "tools/drive/Finger.h"
#include "tools/drive/Hands.h"
#include "tools/drive/HousePlays.h"
#include "tools/drive/SideGamePlays.h"
#include "tools/drive/TeaPartyPlays.h"

namespace Drive {
namespace {

constexpr std::uint64_t Salt = 0x6b6e6f7773;
constexpr float ToddlersShare = 0.25f;  // of turns
constexpr float ShortestTurn = 1, LongestTurn = 6;
constexpr int StickerRow = 5;

// Not only loaded beside it in a carousel.
bool IsOnShow(Ref<Component> game) { return game->GetNode()->GetScene() == Scenes::Active(); }

// The next play for the game on screen, or none. At rest in the garden it starts each activity in turn.
Moves PlayFor(int& started) {
  using namespace TeaPartyPlays;
  const auto jigsaw = Scenes::FindFirst<KanvoVesko::Jigsaw::JigsawGame>();
  if (jigsaw && IsOnShow(jigsaw)) {
    // Sizes of 2 by 2 to 4 by 4 in turn.
    const int size = 2 + (jigsaw->board->IsShown() ? started++ : started) % 3;
    return SideGamePlays::PlayJigsaw(jigsaw, size);
  }
  const auto book = Scenes::FindFirst<KanvoVesko::Stickers::StickerGame>();
  if (book && IsOnShow(book)) return SideGamePlays::PlayStickerRow(book, StickerRow);
  const auto bedroom = Scenes::FindFirst<KanvoVesko::AroundTheHouse::BedroomSceneController>();
  if (bedroom && IsOnShow(bedroom)) return HousePlays::PlayBedroom(bedroom);
  const auto packing = Scenes::FindFirst<KanvoVesko::GoForADrive::ImperfectPackingSceneController>();
  if (packing && IsOnShow(packing)) return DrivePlays::PlayPacking(packing);
  if (const auto surfing = Scenes::FindFirst<KanvoVesko::BeachDay::BeachDaySurfsUpActivityController>()) {
    const auto hunt = Scenes::FindFirst<KanvoVesko::BeachDay::TreasureHuntActivityController>();
    if (surfing->IsActiveScene()) return BeachPlays::PlaySurfing(surfing);
    if (hunt && hunt->IsHunting()) return BeachPlays::PlayHunt(hunt);
    const Ref<Node> surf = NodeOf(surfing->UITouchInput);
    const Ref<Node> search =
        hunt ? NodeOf(KanvoVesko::BeachDay::TreasureHuntUIController::Instance()->floatingStartButton) : nullptr;
    const bool surfs = surf && ReachablePoint(surf), hunts = search && ReachablePoint(search);
    if (surfs && hunts) return started++ % 2 ? BeachPlays::PlayHunt(hunt) : BeachPlays::PlaySurfing(surfing);
    if (surfs) return BeachPlays::PlaySurfing(surfing);
    if (hunts) return BeachPlays::PlayHunt(hunt);
  }
  const auto course = Scenes::FindFirst<KanvoVesko::TeaParty::ObstacleCourseActivityController>();
  const auto restaurant = Scenes::FindFirst<KanvoVesko::TeaParty::RestaurantActivityController>();
  if (course && course->RunningTokkel()) return PlayCourse(course);
  if (restaurant && restaurant->IsInPlayMode()) return PlayRestaurant(restaurant);
  const Ref<Node> home = Target("Home").FindNode();
  if (!course || !restaurant || !home || !home->IsActive()) return {};
  return started++ % 2 ? PlayRestaurant(restaurant) : PlayCourse(course);
}

}  // namespace

Finisher::Finisher(std::uint64_t seed, int fingers, bool usesBackKey, bool knowsTheGames)
    : toddler(seed, fingers, usesBackKey), random(seed ^ Salt), knowsTheGames(knowsTheGames) {}

void Finisher::Act() {
  if (knowsTheGames && --stepsToNextTurn <= 0) TakeTurns();
  if (!knowsTheGames || toddlersTurn || !PlayOn()) toddler.Act();
}

void Finisher::Stop() {
  play = {};
  Hands::Lift();
  toddler.Stop();
}

void Finisher::TakeTurns() {
  toddlersTurn = random.Value() < ToddlersShare;
  stepsToNextTurn = StepsIn(random.Range(ShortestTurn, LongestTurn));
  if (toddlersTurn) {
    play = {};  // it will look afresh at how the game stands
    Hands::Lift();
  } else {
    toddler.Stop();
  }
}

// False when it has no move to make.
bool Finisher::PlayOn() {
  try {
    if (play.Next()) return true;
    play = PlayFor(started);
    if (play.Next()) return true;
  } catch (const std::exception&) {
    // A move it could not make, as a thing that went out of reach.
  }
  // Until it looks again, the toddler plays.
  play = {};
  Hands::Lift();
  toddlersTurn = true;
  return false;
}

}  // namespace Drive
