/*
 * Ties the board, the figures and the level to the carousel's transitions and the idle timeout.
 * Coming in registers the furniture and figures for the timeout, and going away takes them off
 * again. Once the transition in is complete, the figures wave and the board wobbles, much as they
 * do at a prompt.
 */
#include "Playpacks/AroundTheHouse/FloorIsLava/FloorIsLavaSceneController.h"

#include "Playpacks/AroundTheHouse/FloorIsLava/FloorIsLavaBricksController.h"
#include "Playpacks/AroundTheHouse/FloorIsLava/FloorIsLavaCharacterController.h"
#include "Playpacks/AroundTheHouse/FloorIsLava/FloorIsLavaLevel.h"
#include "activity/particles/ConfettiCelebration.h"
#include "engine/render/Camera.h"

namespace KanvoVesko::AroundTheHouse {

Ref<FloorIsLavaBricksController> FloorIsLavaSceneController::BController() const {
  return level ? level->BController() : nullptr;
}

void FloorIsLavaSceneController::OnStart() {
  cam = Camera::Main();
  Base::OnStart();
}

// Built from what is on the board at the moment of the call, so after a change of level the list
// used on leaving differs from the one used on coming in. Null entries are left out.
std::vector<Ref<AbstractTappable>> FloorIsLavaSceneController::Touchables() const {
  std::vector<Ref<AbstractTappable>> touchables;
  if (const auto board = BController()) {
    for (Ref<FloorIsLavaDraggableBrick> piece : board->Bricks()) {
      if (piece) touchables.emplace_back(piece);
    }
  }
  if (characters) {
    for (Ref<KanvoZorbinTokkel> figure : characters->Tokkels()) {
      if (figure) touchables.emplace_back(figure);
    }
  }
  return touchables;
}

void FloorIsLavaSceneController::HandleTransitionIn() {
  AddTimeoutHandlers(Touchables());
  Base::HandleTransitionIn();
}

void FloorIsLavaSceneController::HandleTransitionInComplete() {
  WaveAll();
  if (const auto board = BController()) board->Wobble();
  if (level && level->VeskoConfettiCelebration()) level->VeskoConfettiCelebration()->SetConfettiPosition();
  Base::HandleTransitionInComplete();
}

void FloorIsLavaSceneController::HandleTransitionAway() {
  RemoveTimeoutHandlers(Touchables());
  Base::HandleTransitionAway();
}

void FloorIsLavaSceneController::PlayPrompt() {
  if (const auto board = BController()) board->Wobble();
  // Only the wave is held back during a jump or a lock; the board is asked to wobble either way.
  if (characters && !characters->IsJumping() && !characters->IsLocked()) WaveAll();
}

void FloorIsLavaSceneController::WaveAll() {
  if (!characters) return;
  const Ref<Camera> main = Camera::Main();
  for (Ref<KanvoZorbinTokkel> figure : characters->Tokkels()) {
    if (figure) figure->WaveAt(main ? main->GetNode() : nullptr);
  }
}

}  // namespace KanvoVesko::AroundTheHouse
