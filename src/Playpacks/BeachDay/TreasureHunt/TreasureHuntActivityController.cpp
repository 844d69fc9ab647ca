/*
 * Runs a treasure hunt in stages: a figure is steered by finger, sent to a mound to dig, and the
 * item found decides what comes next. The start button leads to SetUpActivity, which readies the
 * figures, map and camera and calls ProcessNextClue to build the first stage. A chosen mound
 * passes through HandleTreasureClueClicked, Dig and CheckClue, which either builds the next stage,
 * sets a crab on the digger or starts Celebration. foundClues is both the score and the stage
 * number, and currentlyDiggingClueID is -1 while no mound is chosen. The back button and the end
 * of the celebration both finish in CloseActivity, which undoes the setup.
 */
#include "Playpacks/BeachDay/TreasureHunt/TreasureHuntActivityController.h"

#include "Playpacks/BeachDay/BeachDayUi.h"
#include "Playpacks/BeachDay/BeachDay_AudioID.h"
#include "Playpacks/BeachDay/FreePlay/BeachDayHandAccessory.h"
#include "Playpacks/BeachDay/FreePlay/BeachDaySandHotspot.h"
#include "Playpacks/BeachDay/TreasureHunt/TreasureHuntClueObject.h"
#include "Playpacks/BeachDay/TreasureHunt/TreasureHuntCrabController.h"
#include "Playpacks/BeachDay/TreasureHunt/TreasureHuntFootprintSystem.h"
#include "Playpacks/BeachDay/TreasureHunt/TreasureHuntUi.h"
#include "activity/sound/GlobalAudio.h"
#include "activity/sound/SoundPlayer.h"
#include "activity/voices/TokkelProvider.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/graphics/UiImage.h"
#include "figures/FingerSteering.h"
#include "foundation/collections/CoreExtensions.h"
#include "foundation/extensions/MiscExtensions.h"
#include "foundation/utils/Utils.h"
#include "input/camera/CameraController.h"
#include "input/touch/TouchInput.h"
#include "services/analytics/ReportingDataCollector.h"

namespace KanvoVesko::BeachDay {
namespace {

using namespace BeachDay_AudioID;
using CameraInput::CameraController;

constexpr float ZoomSeconds = 2, ResetCameraSeconds = 1.2f;
constexpr float CameraLift = 1;
constexpr float RaycastLength = 100;
constexpr float RamsaStartOffset = 8, RamsaMeetOffset = 1.5f;

Ref<TreasureHuntUIController> Ui() { return TreasureHuntUIController::Instance(); }

}  // namespace

void TreasureHuntActivityController::OnStart() {
  Ui()->AddFloatingUIStartAction(this, &TreasureHuntActivityController::SetUpActivity);
  Ui()->AddMapButtonAction(this, &TreasureHuntActivityController::OpenMap);
  clueProximityDetectors.clear();
  mainCamera = Camera::Main();
  // Taken before a hunt has moved the camera, as this one height serves the camera follow of every
  // later hunt.
  originalCamYPos = cameraController->GetNode()->Position().y;
}

void TreasureHuntActivityController::OnDestroy() {
  if (const auto ui = Ui()) {
    ui->RemoveFloatingUIStartAction(this, &TreasureHuntActivityController::SetUpActivity);
    ui->RemoveMapButtonAction(this, &TreasureHuntActivityController::OpenMap);
  }
  for (const Ref<TreasureHuntClueObject>& clue : currentClueObjects)
    if (clue) clue->onTreasureClueClicked.Remove(this, &TreasureHuntActivityController::HandleTreasureClueClicked);
  BaseActivityController::OnDestroy();
}

Ref<Node> TreasureHuntActivityController::MainCameraNode() const {
  return mainCamera ? mainCamera->GetNode() : Ref<Node>{};
}

// Music is started through this check but stopped by sending the event directly, so a loop still
// ends if background music is switched off while it plays.
void TreasureHuntActivityController::PlayAfterMusicCheck(const char* event, Ref<Node> at) {
  if (GlobalAudio::ShouldPlayBackgroundMusic()) SoundPlayer::Instance()->TriggerCustomEvent(event, at);
}

// The height is forced to 0 and leftover velocity cleared, so a figure that was moving does not
// carry on from its new place.
void TreasureHuntActivityController::PlaceOnTheGround(Ref<Tokkel> figure, Vec3 position) {
  figure->GetNode()->SetPosition(WithY(position, 0));
  figure->ResetLocalVelocity();
}

// ---- Starting and ending

void TreasureHuntActivityController::SetUpActivity() {
  const auto provider = Tokkels::TokkelProvider::Instance();
  diggingTokkel = provider->Zorbin();
  // A finger still holding the figure must let go before he is moved to the start, or it would go
  // on controlling him.
  diggingTokkel->GetTouchInput()->CancelTouch(true);

  const auto beach = BeachDayUIController::Instance();
  beach->HideAllAreaButtons();
  beach->HideHomeButton();
  beach->ShowBackButton();
  beach->AddBackAction(this, &TreasureHuntActivityController::BackButtonPressed);

  Ui()->ShowMapButton();
  Ui()->ShowInGameUI();
  Ui()->HideFloatingUIStartButton();
  // Celebration switches the obstacles off at the end of a finished hunt, so the next one has to
  // put them back.
  for (const Ref<TreasureHuntPlayAreaManager>& area : playAreasList) area->SetObstaclesActive(true);

  SoundPlayer::Instance()->TriggerCustomEvent(StopTheBeachMusicLoop, MainCameraNode());
  PlayAfterMusicCheck(PlayTreasureHuntMusicLoop, GetNode());
  entranceAnalytics->ReportActivityEntered();

  currentClueObjects.clear();
  treasureHuntActive = true;
  inputInterceptor->GetNode()->SetActive(true);
  focusVignette->TurnOn();
  foundClues = 0;
  // One past the last stage number: with 3 clues to find the stages are 0, 1 and 2, and this index
  // is 3. ProcessNextClue hands it on with the items for each stage.
  baitClueIndex = treasureHuntDifficultyManager->CurrentAmountOfClues();

  // Seated in the car or a chair, he would be carried off still bound to it, and his peg would be free for Koshel.
  diggingTokkel->GetBrickConnectivity()->Disconnect(true);
  // InterceptorTouchCoroutine runs only while this is his current activity, so without this line a
  // finger would not move him.
  diggingTokkel->SetCurrentActivity(this);
  beforeGameStartsObstacle->SetActive(false);
  diggingTokkel->NavAgent()->SetEnabled(false);
  if (const auto obstacle = diggingTokkel->Get<NavigationObstacle>()) obstacle->SetEnabled(false);
  Tokkels::TokkelProvider::DropAllItems(diggingTokkel);
  diggingTokkel->AnimationDriver()->SetBool(AnimationId::IsSitting, false);
  PlaceOnTheGround(diggingTokkel, activityStartFloormark->Position());
  EvacuateTokkelsToStartingPositions();

  const Ref<Tokkel> digger = diggingTokkel;
  const Ref<Node> eye = MainCameraNode();
  digger->TurnTo(eye->Position(), {digger, [digger, eye] {
                                     if (eye) digger->WaveAt(eye);
                                   }});
  StartRoutine(CameraFollowRunnerCoroutine());
  ResetTouchInterceptorInput({});

  // Shuffled once per hunt and before anything reads the list. The map's pictures, the items for
  // the mounds and the lookup by ClueId all rely on this one order, so it must not change until
  // the hunt ends.
  CoreExtensions::Shuffle(treasureHuntClueDatas);
  shovel->Connect(digger->VirtualBrick_LeftHand()->pegs.at(0), shovel->holes.at(0), true);
  std::vector<SpritePtr> pictures;
  for (const TreasureHuntClueDataObject& clue : treasureHuntClueDatas) pictures.push_back(clue.ClueSprite());
  treasureHuntMapOverlay->Initialize(pictures);
  // The map has to be initialised before this call, which reveals its first picture.
  ProcessNextClue();
  // ProcessNextClue has just copied into previousClue whatever currentClue held before this hunt.
  // Both are set to the first mound here, so that the next stage's trails start from a mound of
  // this hunt.
  previousClue = currentClue = treasureHuntDiggingManager->CurrentClueObject();
  // No mound has been dug yet, so the first trails run from the start object, one to each mound.
  // Later stages use RegenerateFootprints instead.
  for (const Ref<TreasureHuntClueObject>& clue : currentClueObjects)
    treasureHuntFootprintSystem->CreateFootprintPath(startObject, clue->GetNode());
  CameraController::Instance()->ZoomMainCamera(cameraZoomAmount, ZoomSeconds);
  isFinished = false;
}

void TreasureHuntActivityController::OpenMap() { treasureHuntMapOverlay->Show(); }

void TreasureHuntActivityController::BackButtonPressed() {
  SoundPlayer::Instance()->TriggerCustomEvent(StopTreasureHuntCompleteMusic, GetNode());
  CloseActivity();
}

void TreasureHuntActivityController::CloseActivity() {
  // Both the back button and the end of the celebration lead here, and the flag lets the teardown
  // run once per hunt.
  if (!treasureHuntActive) return;
  // The back button may be pressed in the middle of the celebration, which would otherwise go on
  // to hand out the gem and cheer on the beach.
  celebration.Stop();
  treasureHuntGemOverlay->Hide();
  // Left open by the back button, it would hang over the beach with the first thing to find.
  treasureHuntMapOverlay->Hide();
  exitAnalytics->ReportActivityEntered();
  treasureHuntActive = false;
  // A mound that was being headed for or dug would otherwise be deaf to taps in the next hunt.
  currentlyDiggingClueID = -1;

  CameraController::Instance()->ResetMainCameraPosition(ResetCameraSeconds);
  SoundPlayer::Instance()->TriggerCustomEvent(StopTreasureHuntMusicLoop, GetNode());
  PlayAfterMusicCheck(PlayTheBeachMusicLoop, MainCameraNode());
  ClearCrabs();
  for (const Ref<TreasureHuntPlayAreaManager>& area : playAreasList) area->SetPlayAreaActive(false);

  inputInterceptor->GetNode()->SetActive(false);
  diggingTokkel->SetCurrentActivity({});
  // Removes the touch handlers as well as the running steering, so a finger still down cannot send
  // him off again after he is put back.
  StopInputControl();

  const auto beach = BeachDayUIController::Instance();
  beach->ShowAllAreaButtons();
  beach->ShowHomeButton();
  beach->HideBackButton();
  beach->RemoveBackAction(this, &TreasureHuntActivityController::BackButtonPressed);
  Ui()->HideMapButton();
  Ui()->HideInGameUI();
  Ui()->ShowFloatingUIStartButton();

  diggingTokkel->AnimationDriver()->SetBool(IsDigging, false);
  // The walk or dig in progress is broken off before he is placed, or it could carry him away from
  // the start mark again.
  diggingTokkel->InterruptCurrentAction();
  PlaceOnTheGround(diggingTokkel, activityStartFloormark->Position());
  // Celebration may have brought Ramsa over to the digger, so he is put back on his own mark, with
  // his rotation.
  const Ref<Tokkel> ramsa = Tokkels::TokkelProvider::Instance()->Ramsa();
  CleanupTokkelState(ramsa);
  PlaceOnTheGround(ramsa, ramsaStartingPosition->Position());
  ramsa->GetNode()->SetRotation(ramsaStartingPosition->Rotation());
  if (const auto obstacle = diggingTokkel->Get<NavigationObstacle>()) obstacle->SetEnabled(true);
  beforeGameStartsObstacle->SetActive(true);

  const Ref<Tokkel> digger = diggingTokkel;
  const Ref<Node> eye = MainCameraNode();
  digger->TurnTo(eye->Position(), {digger, [digger, eye] {
                                     if (eye) digger->WaveAt(eye);
                                   }});
  focusVignette->TurnOff();

  // currentClueObjects holds just the present stage, while mounds of earlier stages were retired
  // without being destroyed. They are therefore gathered from the scene, inactive ones included.
  std::vector<Ref<TreasureHuntClueObject>> mounds;
  for (const Ref<Node>& place : {spawnLocationNormal, spawnLocationTutorial})
    for (const auto& mound : place->GetAllInChildren<TreasureHuntClueObject>(IncludeInactive::Yes))
      mounds.push_back(mound);
  TreasureHuntDiggingManager::DestroyClueObjects(mounds);
  currentClueObjects.clear();
  clueProximityDetectors.clear();

  treasureHuntMapOverlay->ResetClues();
  Ui()->ClearActiveTreasureHuntTappableUIObjects();
  ResetShovel();
  treasureHuntFootprintSystem->ClearActiveFootprintsImmediately();
}

void TreasureHuntActivityController::EvacuateTokkelsToStartingPositions() {
  const auto provider = Tokkels::TokkelProvider::Instance();
  for (const auto& [figure, place] :
       {std::pair{provider->Tuvva(), tuvvaStartingPosition}, std::pair{provider->Ramsa(), ramsaStartingPosition}}) {
    CleanupTokkelState(figure);
    PlaceOnTheGround(figure, place->Position());
    figure->GetNode()->SetRotation(place->Rotation());
  }
  const Ref<Tokkel> koshel = provider->Koshel();
  CleanupTokkelState(koshel);
  // Koshel is placed by his seat: connecting him to the peg settles where he is, so no position or
  // rotation is set as for the other two.
  koshel->GetBrickConnectivity()->Connect(koshelSitPeg, koshel->GetBrickConnectivity()->holes.at(0), true);
}

// Frees a figure from finger, connection, action and activity. Callers place it afterwards, since
// until then it may still be bound to a seat or on its way somewhere.
void TreasureHuntActivityController::CleanupTokkelState(Ref<Tokkel> figure) {
  figure->GetTouchInput()->CancelTouch(true);
  figure->GetBrickConnectivity()->Disconnect(true);
  figure->InterruptCurrentAction();
  figure->SetCurrentActivity({});
}

void TreasureHuntActivityController::ClearCrabs() {
  // Crabs of earlier stages are in this list too, because moving to the next stage leaves them
  // following the digger.
  for (const Ref<TreasureHuntCrabController>& crab : activeCrabs) {
    if (!crab) continue;
    crab->StopFollowing();
    Destroy(crab->GetNode());
  }
  activeCrabs.clear();
}

void TreasureHuntActivityController::ResetShovel() {
  shovel->Disconnect(false);
  // Reparented after it has left the hand's peg; zeroing the local pose then puts it exactly on
  // the holder, however it was held.
  shovel->GetNode()->SetParent(shovelHolder, Keep::LocalPose);
  shovel->GetNode()->SetLocalPosition(Zero);
  shovel->GetNode()->SetLocalRotation(Identity);
}

// ---- Stages

void TreasureHuntActivityController::ProcessNextClue() {
  // Builds the stage numbered foundClues, so the count must be raised before the call. Area 0 goes
  // with the first stage, area 1 with the second, and a number past the list leaves all areas off.
  for (int i = 0; i < CountOf(playAreasList); ++i) playAreasList[i]->SetPlayAreaActive(i == foundClues);
  Ui()->ClearActiveTreasureHuntUIObjects();
  SoundPlayer::Instance()->PlaySound(VO::emb_ramsa_celebration_2D);
  treasureHuntMapOverlay->RevealNextClue();
  // Has to be saved before currentClue is replaced at the end of this method, because
  // RegenerateFootprints starts its trails from the mound just solved.
  previousClue = currentClue;

  for (const Ref<TreasureHuntClueObject>& clue : currentClueObjects) {
    if (!clue) continue;
    // The old mounds lose their sand and their click handler but are not destroyed: the solved one
    // is still needed as the start of the new trails, and CloseActivity removes them.
    clue->SandMound()->SetActive(false);
    clue->onTreasureClueClicked.Remove(this, &TreasureHuntActivityController::HandleTreasureClueClicked);
  }
  clueProximityDetectors.clear();
  currentClueObjects.clear();

  const int clues = treasureHuntDifficultyManager->CurrentAmountOfClues();
  // A single mound, which cannot be the wrong choice, appears only in the first stage of a hunt of
  // tutorial length. Later stages of that hunt get the full number.
  const int mounds = foundClues == 0 && clues == TutorialClues ? 1 : MoundsPerStage;
  for (int i = 0; i < mounds; ++i) {
    const Ref<TreasureHuntClueObject> clue = clueTemplate.Instantiate(spawnLocationNormal);
    clue->GetNode()->SetName(fmt::format("Clue Object {}", i));
    currentClueObjects.push_back(clue);
    const float jitter = Random::Range(0.f, MoundJitter);
    // Stages advance along x and the mounds of one stage line up along z. The third mound of the
    // second stage stands at x = StageSpacing plus jitter and z = -2 * MoundSpacing. A lone mound
    // is moved to the tutorial place instead.
    clue->GetNode()->SetLocalPosition({StageSpacing * foundClues + jitter, 0, -MoundSpacing * i});
    if (mounds == 1) clue->GetNode()->SetPosition(spawnLocationTutorial->Position());
  }
  for (const Ref<TreasureHuntClueObject>& clue : currentClueObjects) {
    clue->onTreasureClueClicked.Add(this, &TreasureHuntActivityController::HandleTreasureClueClicked);
    if (const auto detector = clue->GetInChildren<TreasureHuntSpecialProximityDetector>(IncludeInactive::Yes))
      clueProximityDetectors.push_back(detector);
  }
  std::vector<Template<Node>> items;
  for (const TreasureHuntClueDataObject& clue : treasureHuntClueDatas) items.push_back(clue.ClueTemplate());
  // Has to come before the markers are made and currentClue is read, since both take their mounds
  // from the digging manager.
  treasureHuntDiggingManager->InitializeClueObjects(currentClueObjects, items, foundClues, baitClueIndex);
  InitializeUIForClueObjects();
  currentClue = treasureHuntDiggingManager->CurrentClueObject();
}

void TreasureHuntActivityController::InitializeUIForClueObjects() {
  // Gives each mound two things to tap, a marker and the item itself, and both end in
  // HandleTreasureClueClicked just like a tap on the mound.
  for (const Ref<TreasureHuntClueObject>& clue : treasureHuntDiggingManager->ClueDiggingObjects()) {
    if (const auto marker = Ui()->InstantiateTreasureHuntUIObject(clue->GetNode())) {
      // The marker shows the picture of the item in its mound, as the map does of the one to find.
      if (const auto image = marker->ClueImage()) image->sprite = treasureHuntClueDatas.at(clue->ClueId()).ClueSprite();
      marker->Initialize(clue->ClueId(), {this, [this, clue] {
                                            if (clue) HandleTreasureClueClicked(clue);
                                          }});
    }
    if (const auto item = Ui()->InstantiateTreasureHuntTappableClueAssetUIObject(clue->ClueAssetLocation())) {
      item->Initialize({this, [this, clue] {
                          if (!clue) return;
                          // The item shakes on a tap even when its mound can no longer be chosen;
                          // the walk to it needs the mound to be active and enabled.
                          clue->ShakeClueAsset();
                          if (clue->GetNode()->IsActive() && clue->IsEnabled()) HandleTreasureClueClicked(clue);
                        }});
    }
  }
}

void TreasureHuntActivityController::RegenerateFootprints() {
  // Must follow ProcessNextClue, which sets the two mounds used here. One trail leads from the
  // solved mound to the right one, and the shuffle below picks up to MaxExtraTrails wrong mounds
  // that get a trail as well, so footprints alone do not give the answer away.
  treasureHuntFootprintSystem->ClearActiveFootprintsImmediately();
  treasureHuntFootprintSystem->CreateFootprintPath(previousClue->GetNode(), currentClue->GetNode());
  std::vector<Ref<TreasureHuntClueObject>> others;
  for (const Ref<TreasureHuntClueObject>& clue : currentClueObjects)
    if (clue->ClueId() != previousClue->ClueId() && clue->ClueId() != currentClue->ClueId()) others.push_back(clue);
  CoreExtensions::Shuffle(others);
  for (int i = 0; i < std::min(CountOf(others), MaxExtraTrails); ++i)
    treasureHuntFootprintSystem->CreateFootprintPath(previousClue->GetNode(), others[i]->GetNode());
}

// ---- Choosing and digging

void TreasureHuntActivityController::HandleTreasureClueClicked(Ref<TreasureHuntClueObject> clue) {
  // Refuses mounds of an earlier stage, taps after the last find, and a repeated tap on the mound
  // already chosen, which would otherwise restart the walk or the dig.
  if (!clue || !Contains(treasureHuntDiggingManager->ClueDiggingObjects(), clue) || isFinished ||
      currentlyDiggingClueID == clue->ClueId()) {
    return;
  }
  // Choosing another mound gives up the first one, whose marker comes back. This must happen
  // before the new id is stored, since the reset works on the id it finds.
  if (currentlyDiggingClueID != -1) ResetCurrentlyDiggedClue();
  currentlyDiggingClueID = clue->ClueId();
  // The marker of the chosen mound is turned off for as long as it stays chosen;
  // ResetCurrentlyDiggedClue turns it on again if the choice is dropped.
  Ui()->SetActiveClueObjectById(currentlyDiggingClueID, false);
  diggingTokkel->GoToDestination(clue->StandingToDigPosition()->Position(), {this, [this, clue] {
                                                                               if (clue) Dig(clue);
                                                                             }});
}

void TreasureHuntActivityController::ResetCurrentlyDiggedClue() {
  diggingTokkel->AnimationDriver()->SetBool(IsDigging, false);
  // The mound may be gone since it was chosen.
  const auto found = std::ranges::find_if(currentClueObjects, [this](const Ref<TreasureHuntClueObject>& clue) {
    return clue && clue->ClueId() == currentlyDiggingClueID;
  });
  if (found != currentClueObjects.end()) (*found)->ResetDigging();
  // The id is still needed to find the marker, so it is cleared last.
  Ui()->SetActiveClueObjectById(currentlyDiggingClueID, true);
  currentlyDiggingClueID = -1;
}

void TreasureHuntActivityController::Dig(Ref<TreasureHuntClueObject> clue) {
  const Ref<Tokkel> digger = diggingTokkel;
  // Works as a chain of callbacks: turn, dig, then check what was found. The mound is tested again
  // at each link because the hunt may have been closed and its mounds destroyed in between.
  digger->TurnTo(clue->LookAtDuringDigPosition()->Position(), {this, [this, digger, clue] {
                                                                 if (!clue) return;
                                                                 // Steering is taken away for the length of the dig,
                                                                 // because a new touch would call
                                                                 // ResetCurrentlyDiggedClue and drop the mound.
                                                                 StopInputControl();
                                                                 digger->PerformAction(
                                                                     std::make_shared<TreasureHuntDiggingAction>(true),
                                                                     {this, [this, clue] {
                                                                        if (!clue) return;
                                                                        CheckClue(clue);
                                                                        // CheckClue sets isFinished on the last find, in
                                                                        // which case steering stays off through the
                                                                        // celebration.
                                                                        if (!isFinished) ResetTouchInterceptorInput({});
                                                                      }});
                                                                 clue->StartDigging();
                                                               }});
}

void TreasureHuntActivityController::CheckClue(Ref<TreasureHuntClueObject> clue) {
  // Cleared before the outcome is handled, so that a touch from here on does not try to reset a
  // mound that is already dug.
  currentlyDiggingClueID = -1;
  clue->ShowHole();
  const int id = clue->ClueId();
  if (id == treasureHuntDiggingManager->CurrentClueId()) {
    ++foundClues;
    // With 3 clues, the first two finds raise the count to 1 and 2 and build those stages. The
    // third makes it 3, which is no longer less than 3, and the hunt ends.
    if (foundClues < treasureHuntDifficultyManager->CurrentAmountOfClues()) {
      treasureHuntDiggingManager->DeactivateClueObjectByID(id);
      Ui()->StartSmallConfetti();
      ProcessNextClue();
      RegenerateFootprints();
    } else {
      isFinished = true;
      // Raised after the count has been compared with this hunt's number of clues, so a change
      // takes effect from the next hunt.
      treasureHuntDifficultyManager->IncreaseDifficulty();
      celebration = StartRoutine(Celebration({this, &TreasureHuntActivityController::CloseActivity}));
      treasureHuntDiggingManager->DeactivateClueObjectByID(id);
    }
    return;
  }
  SoundPlayer::Instance()->PlaySound(SFX::bd_treasurehunt_incorrect_item);
  // A wrong mound costs no progress: foundClues stays as it is, a crab starts to follow the
  // digger, and this mound is taken out of play while the rest of the stage remains.
  const Ref<TreasureHuntCrabController> crab = crabTemplate.Instantiate(clue->SandMound()->Position(), Identity);
  crab->SetTarget(diggingTokkel->GetNode());
  crab->DigOut();
  crab->StartFollowing();
  activeCrabs.push_back(crab);
  diggingTokkel->PerformAction(std::make_shared<BeachDayJumpAndFreakAction>());
  treasureHuntDiggingManager->DeactivateClueObjectByID(id);
}

// ---- Steering

void TreasureHuntActivityController::ResetTouchInterceptorInput(PointerEvent pointer) {
  // Called at the start and again after each dig, so old handlers are removed first; otherwise one
  // touch could be answered twice. A pointer passed in is treated as a touch that begins now.
  inputInterceptor->onTouchBegin.RemoveAll();
  inputInterceptor->onTouchEnd.RemoveAll();
  inputInterceptor->onTouchBegin.Add(this, &TreasureHuntActivityController::HandleInterceptorTouchBegin);
  inputInterceptor->onTouchEnd.Add(this, &TreasureHuntActivityController::HandleInterceptorTouchEnd);
  if (pointer) HandleInterceptorTouchBegin(pointer);
}

void TreasureHuntActivityController::StopInputControl() {
  steering.Stop();
  inputInterceptor->onTouchBegin.RemoveAll();
  inputInterceptor->onTouchEnd.RemoveAll();
}

void TreasureHuntActivityController::SetDetectorsDragging(bool dragging) {
  for (const Ref<TreasureHuntSpecialProximityDetector>& detector : clueProximityDetectors)
    if (detector) detector->SetIsDraggingTokkel(dragging);
}

void TreasureHuntActivityController::HandleInterceptorTouchBegin(PointerEvent pointer) {
  // A tap on something tappable has been dealt with by the check itself and must not also send the
  // figure walking there.
  if (isFinished || CheckIfTappableUnderTouch(pointer)) return;
  // A new touch replaces the old steering, so that two routines do not pull the figure towards
  // different points.
  steering.Stop();
  steering = StartRoutine(InterceptorTouchCoroutine(pointer));
  SetDetectorsDragging(true);
  // Steering away counts as giving up the chosen mound, which gets its marker back and can be
  // chosen again.
  if (currentlyDiggingClueID != -1) ResetCurrentlyDiggedClue();
}

bool TreasureHuntActivityController::CheckIfTappableUnderTouch(PointerEvent pointer) {
  const auto hit = Physics::Raycast(mainCamera->ScreenRay(pointer->position), RaycastLength, layerMask);
  if (!hit) return false;
  // Only the node that was hit is searched, and the first component that accepts taps ends the
  // search, so one touch sets off a single reaction.
  for (const Ref<Component>& component : hit->node->GetAll<Component>()) {
    if (const auto tappable = component.As<ITreasureHuntTappableUnderInterceptor>()) {
      tappable->HandleTapped();
      return true;
    }
  }
  return false;
}

Routine TreasureHuntActivityController::InterceptorTouchCoroutine(PointerEvent pointer) {
  // Ends by itself when the finger lifts or another pointer takes over, when the figure leaves
  // this activity, or once the last clue is found.
  while (inputInterceptor->TouchData() == pointer && diggingTokkel && diggingTokkel->CurrentActivity() == this &&
         !isFinished) {
    // While he cannot follow, the frame is skipped but the loop goes on, so he resumes under the
    // same finger without a new touch.
    if (CanFollowFinger(diggingTokkel)) {
      const Vec3 point = Utils::GetPlaneAndRayIntersectionPoint(floorPlane, mainCamera->ScreenRay(pointer->position));
      diggingTokkel->GoToDestination(point, {}, 0);
    }
    co_await NextFrame();
  }
}

void TreasureHuntActivityController::HandleInterceptorTouchEnd(PointerEvent) {
  if (!diggingTokkel || diggingTokkel->CurrentActivity() != this || IsImmobile(diggingTokkel)) return;
  SetDetectorsDragging(false);
  // The last frame of steering left him a destination. Without this he would walk on to it after
  // the finger has lifted.
  diggingTokkel->InterruptCurrentAction();
}

// ---- Timed

Routine TreasureHuntActivityController::CameraFollowRunnerCoroutine() {
  // The camera controller is switched off while the follow moves its node, so the two do not
  // compete for the position, and comes back on when the follow ends.
  cameraController->SetEnabled(false);
  co_await FollowWithRig(cameraController->GetNode(), diggingTokkel, originalCamYPos, CameraLift);
  cameraController->SetEnabled(true);
}

Routine TreasureHuntActivityController::Celebration(Callback<> callback) {
  const Ref<Tokkel> digger = diggingTokkel;
  const Ref<Tokkel> ramsa = Tokkels::TokkelProvider::Instance()->Ramsa();
  const Ref<Node> eye = MainCameraNode();
  treasureHuntGemOverlay->Show();
  SoundPlayer::Instance()->PlaySound(SFX::bd_treasurehunt_final_item);
  // Clears the play areas before Ramsa is sent across to the digger.
  for (const Ref<TreasureHuntPlayAreaManager>& area : playAreasList) area->SetObstaclesActive(false);
  CleanupTokkelState(ramsa);
  PlaceOnTheGround(ramsa, digger->Position() + Right * RamsaStartOffset);
  ramsa->GoToDestination(digger->Position() + Right * RamsaMeetOffset,
                         {ramsa,
                          [ramsa, eye] {
                            if (eye) ramsa->TurnTo(eye->Position());
                          }},
                         0.1f, 1);
  // The waits add up to 2 + 1 + 1.3 + 1.3 + 1.4 = 7 seconds before the callback closes the hunt,
  // with the gem handed over after 2 and the first cheer due after 3.
  co_await WaitForSeconds(2);

  digger->TurnTo(eye->Position());
  const auto gem = treasureHuntGemTemplate.Instantiate(digger->Position(), Identity);
  digger->TryGrabItem(gem, {}, true);
  PlayAfterMusicCheck(PlayTreasureHuntCompleteMusic, GetNode());
  Ui()->StartUIConfetti();
  co_await WaitForSeconds(1);

  // Ramsa cheers once he has turned to the camera, while the digger, who turned a second earlier,
  // cheers at once. The loop below adds two more cheers for both.
  ramsa->TurnTo(eye->Position(), {ramsa, [ramsa] { ramsa->Cheer(true); }});
  digger->Cheer(true);
  co_await WaitForSeconds(1.3f);
  for (const float wait : {1.3f, 1.4f}) {
    ramsa->Cheer(true);
    digger->Cheer(true);
    co_await WaitForSeconds(wait);
  }
  callback();
}

}  // namespace KanvoVesko::BeachDay
