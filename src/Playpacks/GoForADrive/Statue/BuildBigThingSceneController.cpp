/*
 * Runs the statue scene from arrival to departure: the intro on the first visit, free play with
 * the brick panel, and the one check that ends the puzzle. The first arrival locks the bricks and
 * hands over to the intro activity, whose end calls back here to unlock them, show the panel and
 * lead into a chain of prompts. Later arrivals go straight to play. Two flags that are never set
 * back steer this, one for the first visit and one for the unsolved puzzle. What arrival registers
 * and shows, departure takes down again.
 */
#include "Playpacks/GoForADrive/Statue/BuildBigThingSceneController.h"

#include "Playpacks/GoForADrive/GoForADrive_AudioID.h"
#include "Playpacks/GoForADrive/Statue/BuildBigThingBricksController.h"
#include "Playpacks/GoForADrive/Statue/BuildBigThingCarController.h"
#include "Playpacks/GoForADrive/Statue/BuildBigThingCharactersController.h"
#include "Playpacks/GoForADrive/Statue/BuildBigThingStatue.h"
#include "activity/particles/ConfettiCelebration.h"
#include "activity/sound/SoundPlayer.h"
#include "bricks/dispenser/BYODispenser.h"
#include "bricks/utils/BrickUtils.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/UiCanvas.h"
#include "engine/ui/controls/UiButton.h"
#include "foundation/extensions/TweenUtilityExtensions.h"

namespace KanvoVesko::GoForADrive {
namespace {

namespace SFX = GoForADrive_AudioID::SFX;

constexpr float PromptPause = 0.5f;

}  // namespace

// ---- Lifecycle

void BuildBigThingSceneController::OnStart() {
  // Stays hidden until the first transition in, which shows it and gives it to the bricks
  // controller.
  statue->GetNode()->SetActive(false);
  cam = Camera::Main();
  canvas->SetCamera(cam);
  SetUi(false);
  resetButton->onClick.Add(this, &BuildBigThingSceneController::OnResetButtonClick);
  AbstractSceneController::OnStart();
}

void BuildBigThingSceneController::OnDestroy() {
  if (resetButton) resetButton->onClick.RemoveAllOf(this);
  if (bController) bController->DestroyBricks();
  AbstractSceneController::OnDestroy();
}

std::vector<Ref<AbstractTappable>> BuildBigThingSceneController::Touchables() const {
  std::vector<Ref<AbstractTappable>> touchables{characters->Zorbin(), characters->Koshel()};
  // Read afresh at each call, so the result holds the bricks of that moment; empty entries are
  // left out.
  for (Ref<BaseDraggableBrick> brick : bController->Bricks()) {
    if (brick) touchables.push_back(brick);
  }
  return touchables;
}

void BuildBigThingSceneController::SetBricksTouchable(bool value) { bController->SetTouchable(value); }

// ---- Transitions

void BuildBigThingSceneController::HandleTransitionIn() {
  AbstractSceneController::HandleTransitionIn();
  dispenser->onToggle.Add(this, &BuildBigThingSceneController::HandleDispenserToggle);
  AddTimeoutHandlers(Touchables());
  if (isFirstLoading) {
    // Cleared before the intro plays, not after it, so a child who leaves halfway does not get the
    // intro again on coming back.
    isFirstLoading = false;
    statue->GetNode()->SetActive(true);
    bController->AddStatue(statue);
    SetBricksTouchable(false);
    carController->ConnectCharacters();
    introActivity->PlayOnStart({bController, &BuildBigThingBricksController::BreakStatue},
                               {this, &BuildBigThingSceneController::HandleIntroComplete});
    return;
  }
  SetBricksTouchable(true);
  SetUi(true);
  carController->DisconnectCharacters();
  characters->MoveToInitialPosition({}, true);
  AbstractSceneController::HandleTransitionIn();
}

void BuildBigThingSceneController::HandleIntroComplete() {
  SetBricksTouchable(true);
  carController->DisconnectCharacters();
  SetUi(true);
  // Play is already open at this point. The prompt waits until the figures are back in their
  // places, and then for PromptPause more.
  const Callback<> waved{
      this, [this] {
        characters->Zorbin()->DoAfter(
            PromptPause,
            {this,
             [this] { introActivity->PlayZorbinPrompt({this, &BuildBigThingSceneController::HandleZorbinPicked}); }},
            true);
      }};
  characters->MoveToInitialPosition(waved, false);
}

// The same tap serves twice: with empty hands it makes Zorbin fetch a brick, with a brick in them
// it makes him throw it. A false at either step ends the chain, and Koshel is then not prompted.
void BuildBigThingSceneController::HandleZorbinPicked(bool picked) {
  if (picked) introActivity->PlayZorbinPrompt({this, &BuildBigThingSceneController::HandleZorbinPlaced});
}

void BuildBigThingSceneController::HandleZorbinPlaced(bool placed) {
  if (placed) introActivity->PlayKoshelPrompt({});
}

void BuildBigThingSceneController::HandleTransitionInComplete() {
  veskoConfetti->SetConfettiPosition();
  for (Ref<BuildBigThingBrickDestroyer> wall : walls) wall->HandleTransitionInComplete();
  AbstractSceneController::HandleTransitionInComplete();
}

void BuildBigThingSceneController::HandleTransitionAway() {
  introActivity->HandleTransitionAway();
  characters->InterruptAllActions();
  dispenser->onToggle.Remove(this, &BuildBigThingSceneController::HandleDispenserToggle);
  RemoveTimeoutHandlers(Touchables());
  SetBricksTouchable(false);
  SetUi(false);
  button->GetNode()->SetActive(false);
  AbstractSceneController::HandleTransitionAway();
}

// ---- Play

void BuildBigThingSceneController::CheckBlueprintBuildCompletion(Ref<BaseDraggableBrick> brick) {
  if (!isSolvingPuzzle || !brick) return;
  BrickList candidates = BrickUtils::GetAllAttachedBricksIncludingRooted(brick->GetBrickConnectivity());
  // A figure standing on the build is attached to it like a brick and would spoil the match:
  // twelve bricks with Zorbin on top give thirteen members, of which twelve are compared.
  std::erase_if(candidates, [](Ref<BrickConnectivity> member) { return member->Get<Tokkel>(); });
  if (!BlueprintValidator::IsValid(candidates, blueprintJson)) return;
  // Set before the celebration, so that it happens once; later connections return at the top, and
  // taking the statue apart does not bring the puzzle back.
  isSolvingPuzzle = false;
  veskoConfetti->PlayAllConfetti();
  characters->Celebrate();
  inspirationSign->ReplaceSign();
}

void BuildBigThingSceneController::SetUi(bool show) {
  // The canvas is switched off only in the callback, once the panel has finished hiding.
  if (!show) return dispenser->HideUI({canvas, [this] { canvas->GetNode()->SetActive(false); }});
  canvas->GetNode()->SetActive(true);
  // Puts the panel in its hidden state first, so that ShowUI starts from there whatever state it
  // was left in.
  dispenser->HideUIImmediately();
  dispenser->ShowUI({dispenser, [this] { dispenser->Toggle(); }});
  dispenser->SetHooverEnabled(true);
}

void BuildBigThingSceneController::HandleDispenserToggle(bool isOpen) {
  SoundPlayer::Instance()->PlaySound(SFX::emb_clickselect);
  if (isOpen) SoundPlayer::Instance()->PlaySound(SFX::emb_brick_dispenser_open);
}

void BuildBigThingSceneController::OnResetButtonClick() {
  // The figures are stopped before the bricks are hoovered up, as one may be on its way to a brick
  // or about to throw it.
  characters->InterruptAllActions();
  dispenser->Hoover();
}

void BuildBigThingSceneController::HandleTimeOut() {
  // An idle child is pointed to the sign while the statue is unfinished, and to the brick panel
  // afterwards.
  if (isSolvingPuzzle) {
    SoundPlayer::Instance()->PlaySoundOnTransform(SFX::emb_prompt_01, inspirationSign->GetNode());
    GameUtils::TweenUtilityExtensions::Wobble(inspirationSign->GetNode(), inspirationSign->GetNode()->Forward());
    return;
  }
  SoundPlayer::Instance()->PlaySoundOnTransform(SFX::emb_prompt_01, dispenser->GetNode());
  dispenser->Signal();
}

}  // namespace KanvoVesko::GoForADrive
