/*
 * Keeps the state of a hunt between its stages: the level, the mounds still to be dug and the
 * obstacles at the sides. InitializeClueObjects refills the list of mounds for a stage, and
 * DeactivateClueObjectByID takes mounds out of it one at a time. The list's order carries meaning,
 * since CurrentClueObject and CurrentClueId read its front.
 */
#include "Playpacks/BeachDay/TreasureHunt/TreasureHuntManagers.h"

#include "Playpacks/BeachDay/TreasureHunt/TreasureHuntClueObject.h"
#include "Playpacks/BeachDay/TreasureHunt/TreasureHuntUi.h"
#include "engine/navigation/NavigationObstacle.h"
#include "foundation/collections/IEnumerableExtensions.h"

namespace KanvoVesko::BeachDay {

void TreasureHuntDifficultyManager::IncreaseDifficulty() {
  // Stops at the last level: with three amounts, index 2 stays 2.
  currentDifficultyIndex = std::min(currentDifficultyIndex + 1, CountOf(cluesAmount) - 1);
}

Ref<TreasureHuntClueObject> TreasureHuntDiggingManager::CurrentClueObject() const {
  return clueDiggingObjects.empty() ? Ref<TreasureHuntClueObject>{} : clueDiggingObjects.front();
}

int TreasureHuntDiggingManager::CurrentClueId() const {
  const auto current = CurrentClueObject();
  return current ? current->ClueId() : -1;
}

void TreasureHuntDiggingManager::InitializeClueObjects(
    const std::vector<Ref<TreasureHuntClueObject>>& currentClueObjects,
    const std::vector<Template<Node>>& treasureHuntClueAssets, int currentClueClueId, int& baitClueIndex) {
  clueDiggingObjects.clear();
  // Needs at least one mound. The chosen one goes in first, before any bait, because the front
  // counts as the current one.
  const Ref<TreasureHuntClueObject> correct = RandomElement(currentClueObjects);
  correct->Initialize(currentClueClueId, treasureHuntClueAssets.at(currentClueClueId));
  clueDiggingObjects.push_back(correct);
  if (currentClueObjects.size() == 1) return;
  for (const Ref<TreasureHuntClueObject>& bait : currentClueObjects) {
    if (bait == correct) continue;
    // With three mounds and an index of 4, the baits take items 4 and 5 and the caller gets 6 back
    // for the next stage. An index past the catalogue throws.
    bait->Initialize(baitClueIndex, treasureHuntClueAssets.at(baitClueIndex));
    ++baitClueIndex;
    clueDiggingObjects.push_back(bait);
  }
}

void TreasureHuntDiggingManager::DeactivateClueObjectByID(int clueId) {
  const auto found =
      std::ranges::find_if(clueDiggingObjects, [clueId](const auto& clue) { return clue && clue->ClueId() == clueId; });
  if (found == clueDiggingObjects.end()) return;
  (*found)->Deactivate();
  // The marker on the screen goes with its mound; without a UI controller only the mound is dealt
  // with.
  if (const auto ui = TreasureHuntUIController::Instance()) ui->DeactivateClueObjectById(clueId);
  clueDiggingObjects.erase(found);
}

void TreasureHuntDiggingManager::DestroyClueObjects(const std::vector<Ref<TreasureHuntClueObject>>& clueObjects) {
  // Works on the caller's list alone; clueDiggingObjects keeps its entries until the next
  // InitializeClueObjects.
  for (const Ref<TreasureHuntClueObject>& clue : clueObjects) {
    if (!clue) continue;
    clue->Deactivate();
    Destroy(clue->GetNode());
  }
}

void TreasureHuntPlayAreaManager::SetObstaclesActive(bool active) {
  for (const Ref<NavigationObstacle>& obstacle : {leftObstacle, rightObstacle})
    if (obstacle) obstacle->SetEnabled(active);
}

}  // namespace KanvoVesko::BeachDay
