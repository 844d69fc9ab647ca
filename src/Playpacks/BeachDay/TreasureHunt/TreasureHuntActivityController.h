#pragma once

#include "Playpacks/BeachDay/TreasureHunt/TreasureHuntManagers.h"
#include "engine/animation/AnimatorId.h"
#include "engine/render/Camera.h"
#include "figures/Tokkel.h"

namespace Engine {
class Camera;
}
namespace Wenmoor::Touch {
class TouchInput;
}
namespace Wenmoor::CameraInput {
class CameraController;
}
namespace KanvoVesko {
class ReportingDataCollector;
}

namespace KanvoVesko::BeachDay {

class BeachDayHandAccessory;
class TreasureHuntClueObject;
class TreasureHuntCrabController;
class TreasureHuntFocusVignette;
class TreasureHuntFootprintSystem;
class TreasureHuntGemOverlay;
class TreasureHuntMapOverlay;
class TreasureHuntSpecialProximityDetector;

// The treasure hunt. Zorbin carries the shovel and runs after a finger held on the beach; each stage lays mounds with
// an item on each, and footprints that lead to them, and the map shows the item to find. A mound is chosen by a touch
// on it, its marker or its item, or by letting go with the figure in its area; the figure walks there and digs. The
// right one leads on to the next stage, further along the beach, and any other lets out a crab. The last one gives a
// gem, Ramsa runs over, both cheer and the hunt closes; the next hunt has more items.
class TreasureHuntActivityController : public BaseActivityController {
 public:
  static inline const AnimatorId IsDigging{"isDigging"};
  static constexpr const char* PlayTreasureHuntMusicLoop = "playTreasureHuntMusicLoop";
  static constexpr const char* StopTreasureHuntMusicLoop = "stopTreasureHuntMusicLoop";
  static constexpr const char* PlayTreasureHuntCompleteMusic = "playTreasureHuntCompleteMusic";
  static constexpr const char* StopTreasureHuntCompleteMusic = "stopTreasureHuntCompleteMusic";
  static constexpr const char* PlayTheBeachMusicLoop = "playTheBeachMusicLoop";
  static constexpr const char* StopTheBeachMusicLoop = "stopTheBeachMusicLoop";
  static constexpr float StageSpacing = 15, MoundSpacing = 10, MoundJitter = 4;
  static constexpr int TutorialClues = 3, MoundsPerStage = 3, MaxExtraTrails = 2;

  Ref<TreasureHuntDiggingManager> treasureHuntDiggingManager;
  Ref<TreasureHuntFootprintSystem> treasureHuntFootprintSystem;
  Ref<TreasureHuntDifficultyManager> treasureHuntDifficultyManager;
  Ref<TouchInput> inputInterceptor;  // covers the screen; its node is active only during a hunt
  Ref<CameraInput::CameraController> cameraController;
  LayerMask layerMask;  // searched for something tappable under a touch
  Ref<TreasureHuntMapOverlay> treasureHuntMapOverlay;
  std::vector<TreasureHuntClueDataObject> treasureHuntClueDatas;
  Ref<TreasureHuntGemOverlay> treasureHuntGemOverlay;
  Template<BeachDayHandAccessory> treasureHuntGemTemplate;
  Ref<TreasureHuntFocusVignette> focusVignette;
  Ref<Node> startObject;  // where the first trails start
  Ref<Node> activityStartFloormark;
  Ref<Node> shovelHolder;
  Ref<BrickConnectivity> shovel;
  Template<TreasureHuntClueObject> clueTemplate;
  Ref<Node> spawnLocationTutorial, spawnLocationNormal;
  Template<TreasureHuntCrabController> crabTemplate;
  Ref<Peg> koshelSitPeg, ramsaSitPeg;
  Ref<Node> ramsaStartingPosition, tuvvaStartingPosition;
  Ref<Node> beforeGameStartsObstacle;                           // active outside the hunt
  std::vector<Ref<TreasureHuntPlayAreaManager>> playAreasList;  // in stage order
  Ref<ReportingDataCollector> entranceAnalytics, exitAnalytics;
  float cameraZoomAmount = 6;

  bool IsHunting() const { return treasureHuntActive; }
  bool IsFinished() const { return isFinished; }
  int FoundClues() const { return foundClues; }
  int CurrentlyDiggingClueID() const { return currentlyDiggingClueID; }
  Ref<Tokkel> DiggingTokkel() const { return diggingTokkel; }
  const std::vector<Ref<TreasureHuntClueObject>>& CurrentClueObjects() const { return currentClueObjects; }
  const std::vector<Ref<TreasureHuntCrabController>>& ActiveCrabs() const { return activeCrabs; }

  // ---- Buttons
  void SetUpActivity();
  void OpenMap();
  void BackButtonPressed();
  // Does nothing while no hunt runs.
  void CloseActivity();

  // ---- Stages
  void ProcessNextClue();
  void InitializeUIForClueObjects();
  void RegenerateFootprints();

  // ---- Choosing and digging
  void HandleTreasureClueClicked(Ref<TreasureHuntClueObject> clue);
  void Dig(Ref<TreasureHuntClueObject> clue);
  void CheckClue(Ref<TreasureHuntClueObject> clue);
  void ResetCurrentlyDiggedClue();

  // ---- Steering
  void HandleInterceptorTouchBegin(PointerEvent pointer);
  void HandleInterceptorTouchEnd(PointerEvent pointer);
  bool CheckIfTappableUnderTouch(PointerEvent pointer);
  // A finger that is given steers at once.
  void ResetTouchInterceptorInput(PointerEvent pointer);
  void StopInputControl();

  void EvacuateTokkelsToStartingPositions();
  static void CleanupTokkelState(Ref<Tokkel> figure);
  void ClearCrabs();
  void ResetShovel();

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  Routine InterceptorTouchCoroutine(PointerEvent pointer);
  Routine CameraFollowRunnerCoroutine();
  Routine Celebration(Callback<> callback);
  Ref<Node> MainCameraNode() const;
  void PlaceOnTheGround(Ref<Tokkel> figure, Vec3 position);
  void SetDetectorsDragging(bool dragging);
  void PlayAfterMusicCheck(const char* event, Ref<Node> at);

  std::vector<Ref<TreasureHuntClueObject>> currentClueObjects;
  std::vector<Ref<TreasureHuntCrabController>> activeCrabs;
  std::vector<Ref<TreasureHuntSpecialProximityDetector>> clueProximityDetectors;
  Ref<TreasureHuntClueObject> previousClue, currentClue;
  int currentlyDiggingClueID = -1;
  int foundClues = 0;
  int baitClueIndex = 0;
  Ref<Tokkel> diggingTokkel;
  MainCameraRef mainCamera;
  bool treasureHuntActive = false, isFinished = false;
  float originalCamYPos = 0;
  const Plane floorPlane{Up, Zero};
  RoutineHandle steering, celebration;
};

}  // namespace KanvoVesko::BeachDay
