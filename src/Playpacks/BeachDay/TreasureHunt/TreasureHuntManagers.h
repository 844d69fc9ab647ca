#pragma once

#include "engine/render/Resources.h"
#include "foundation/Prelude.h"

namespace Engine {
class NavigationObstacle;
}

namespace KanvoVesko::BeachDay {

class TreasureHuntClueObject;

// One entry of the hunt's catalogue: the picture on the map and the item shown on a mound.
struct TreasureHuntClueDataObject {
  SpritePtr clueSprite;
  Template<Node> clueTemplate;

  SpritePtr ClueSprite() const { return clueSprite; }
  Template<Node> ClueTemplate() const { return clueTemplate; }
};

// How many items a hunt has, at each level; each finished hunt goes up a level, until the last.
class TreasureHuntDifficultyManager : public Component {
 public:
  std::vector<int> cluesAmount;
  int currentDifficultyIndex = 0;

  int CurrentAmountOfClues() const { return cluesAmount.at(currentDifficultyIndex); }
  void IncreaseDifficulty();
};

// The mounds of the stage that may still be dug, the right one first.
class TreasureHuntDiggingManager : public Component {
 public:
  const std::vector<Ref<TreasureHuntClueObject>>& ClueDiggingObjects() const { return clueDiggingObjects; }
  Ref<TreasureHuntClueObject> CurrentClueObject() const;
  int CurrentClueId() const;

  // The right mound is any of them, with the item `currentClueClueId`; the others take the bait items from
  // `baitClueIndex` on, which moves past them.
  void InitializeClueObjects(const std::vector<Ref<TreasureHuntClueObject>>& currentClueObjects,
                             const std::vector<Template<Node>>& treasureHuntClueAssets, int currentClueClueId,
                             int& baitClueIndex);
  void DeactivateClueObjectByID(int clueId);
  static void DestroyClueObjects(const std::vector<Ref<TreasureHuntClueObject>>& clueObjects);

 private:
  std::vector<Ref<TreasureHuntClueObject>> clueDiggingObjects;
};

// The stretch of beach of one stage, between two groynes that keep the digger in it.
class TreasureHuntPlayAreaManager : public Component {
 public:
  Ref<NavigationObstacle> leftObstacle, rightObstacle;  // either may be none

  void SetPlayAreaActive(bool active) { GetNode()->SetActive(active); }
  void SetObstaclesActive(bool active);
};

}  // namespace KanvoVesko::BeachDay
