/*
 * Runs the hunt's screen: the controller makes and removes markers that follow nodes of the beach,
 * and the overlays show the map and the gem. The controller's two lists hold the live markers,
 * which are looked up by clue id. The map is opened and closed by animator triggers, with its
 * closing flag shared between the overlay and the state behaviour that finally switches it off.
 * Hide therefore only begins a close, and a reveal can still overtake it until the closing state
 * is left.
 */
#include "Playpacks/BeachDay/TreasureHunt/TreasureHuntUi.h"

#include "Playpacks/BeachDay/BeachDay_AudioID.h"
#include "activity/particles/ConfettiCelebration.h"
#include "activity/sound/SoundPlayer.h"
#include "engine/animation/Animator.h"
#include "engine/ui/graphics/UiImage.h"

namespace KanvoVesko::BeachDay {
namespace {

using namespace BeachDay_AudioID;

void Play(const char* id) { SoundPlayer::Instance()->PlaySound(id); }

enum class Stack { OnTop, Behind };

// Makes a marker under the holder, ties it to the node it follows and records its T part in the
// list. The caller gets null when the marker's node has no such part.
template <class T>
Ref<T> MakeMarker(const Template<BeachDayWorldToCanvasPos>& template_, Ref<Node> holder, Ref<Node> refTransform,
                  std::vector<Ref<T>>& live, Stack stack) {
  const Ref<BeachDayWorldToCanvasPos> marker = template_.Instantiate(holder);
  marker->SetRefTransform(refTransform);
  // Siblings are drawn in order, so the first one lies beneath those that come after it.
  if (stack == Stack::Behind) marker->GetNode()->SetAsFirstSibling();
  const Ref<T> part = marker->GetNode()->template Get<T>();
  if (part) live.push_back(part);
  return part;
}

template <class T>
void DestroyAll(std::vector<Ref<T>>& live) {
  for (Ref<T> part : live) {
    // A part may already be gone with its node, so the entry is tested; the list is emptied
    // afterwards to leave no dead entries.
    if (part) Destroy(part->GetNode());
  }
  live.clear();
}

}  // namespace

void TreasureHuntUIController::OnCreate() {
  if (instance) {
    Destroy(GetNode());
  } else {
    instance = this;
  }
}

void TreasureHuntUIController::ShowFloatingUIStartButton() { floatingStartButton->GetNode()->SetActive(true); }
void TreasureHuntUIController::HideFloatingUIStartButton() { floatingStartButton->GetNode()->SetActive(false); }
void TreasureHuntUIController::ShowMapButton() { treasureHuntMapHolder->SetActive(true); }
void TreasureHuntUIController::HideMapButton() { treasureHuntMapHolder->SetActive(false); }
void TreasureHuntUIController::ShowInGameUI() { inGameUI->SetActive(true); }
void TreasureHuntUIController::HideInGameUI() { inGameUI->SetActive(false); }

Ref<TreasureHuntUIClue> TreasureHuntUIController::InstantiateTreasureHuntUIObject(Ref<Node> refTransform) {
  return MakeMarker(treasureHuntUIObjectTemplate, treasureHuntUIObjectsHolder, refTransform,
                    treasureHuntActiveUIObjects, Stack::OnTop);
}

Ref<TreasureHuntTappableUIItem> TreasureHuntUIController::InstantiateTreasureHuntTappableClueAssetUIObject(
    Ref<Node> refTransformForClue) {
  // Behind every marker, so that a finger on a marker picks its mound even where the item of another lies under it.
  return MakeMarker(treasureHuntTappableUIObjectTemplate, treasureHuntUIObjectsHolder, refTransformForClue,
                    treasureHuntActiveTreasureHuntTappableUIItems, Stack::Behind);
}

void TreasureHuntUIController::ClearActiveTreasureHuntUIObjects() { DestroyAll(treasureHuntActiveUIObjects); }

void TreasureHuntUIController::ClearActiveTreasureHuntTappableUIObjects() {
  DestroyAll(treasureHuntActiveTreasureHuntTappableUIItems);
}

void TreasureHuntUIController::DeactivateClueObjectById(int clueId) {
  const auto found = std::ranges::find_if(
      treasureHuntActiveUIObjects, [&](Ref<TreasureHuntUIClue> clue) { return clue && clue->ClueID() == clueId; });
  if (found == treasureHuntActiveUIObjects.end()) return;
  // Taken before the erase, which makes the iterator invalid.
  const Ref<Node> marker = (*found)->GetNode();
  treasureHuntActiveUIObjects.erase(found);
  Destroy(marker);
}

void TreasureHuntUIController::SetActiveClueObjectById(int clueId, bool isActive) {
  for (Ref<TreasureHuntUIClue> clue : treasureHuntActiveUIObjects) {
    if (!clue || clue->ClueID() != clueId) continue;
    // Only the picture's alpha changes. The marker stays in the list, so a later call with the
    // same id can show it again.
    clue->ClueImage()->SetAlpha(isActive ? 1 : 0);
    return;
  }
}

void TreasureHuntUIController::StartSmallConfetti() {
  confettiCelebration->SetConfettiPosition();
  Play(SFX::bd_common_small_confetti);
  confettiCelebration->PlayAllConfettiFor(0.5f);
}

void TreasureHuntUIController::StartUIConfetti() {
  confettiCelebration->SetConfettiPosition();
  Play(SFX::bd_common_confetti_celebration);
  confettiCelebration->PlayAllConfettiFor(5);
}

void TreasureHuntUIClue::Initialize(int newClueId, Callback<> callback) {
  clueId = newClueId;
  onClueClicked = std::move(callback);
}

void TreasureHuntUIClue::HandleTouchBegin(PointerEvent) {
  Play(SFX::emb_global_ui_button_press);
  // Empty until Initialize has given one; the press is heard either way.
  if (onClueClicked) onClueClicked();
}

void TreasureHuntUIClue::HandleTouchEnd(PointerEvent) { Play(SFX::emb_global_ui_button_release); }

void TreasureHuntTappableUIItem::HandleTouchBegin(PointerEvent) {
  if (onItemClicked) onItemClicked();
}

void TreasureHuntMapOverlay::OnCreate() {
  if (closeButton) closeButton->onClick.Add(this, &TreasureHuntMapOverlay::HandleCloseButtonClicked);
}

void TreasureHuntMapOverlay::OnDestroy() {
  // Matches the Add in OnCreate, so that the button keeps no handler of a destroyed overlay.
  if (closeButton) closeButton->onClick.Remove(this, &TreasureHuntMapOverlay::HandleCloseButtonClicked);
}

void TreasureHuntMapOverlay::Show() {
  // A map that is still closing is active too, so a Show during the close does nothing.
  if (GetNode()->IsActiveSelf()) return;
  // Still set from the last Hide. Left so, it would make the next Hide return at once.
  closing = false;
  Play(SFX::bd_treasurehunt_map_roll_out);
  GetNode()->SetActive(true);
  mapAnimator->SetTrigger(Open);
}

// Closing it again as it closes (the close button, then the back button) would start the close afresh, and leaving the
// first close switched it off at once, half-way.
void TreasureHuntMapOverlay::Hide() {
  if (!GetNode()->IsActiveSelf() || closing) return;
  closing = true;
  Play(SFX::bd_treasurehunt_map_close);
  mapAnimator->SetTrigger(Close);
}

void TreasureHuntMapOverlay::RevealNextClue() {
  // Starting from -1, the first reveal shows picture 0. With three pictures a fourth reveal
  // without ResetClues is out of range, and at() throws.
  ++currentClueIndex;
  clueImage->sprite = clueSprites.at(currentClueIndex);
  // Cleared before the closing state can be left, since TreasureHuntDeactivateMapOnStateExit reads
  // it to decide whether the map stays.
  closing = false;
  GetNode()->SetActive(true);
  mapAnimator->ResetTrigger(Close);  // a close asked for in this step would follow the reveal
  mapAnimator->SetTrigger(MapReveal);
  Play(SFX::bd_treasurehunt_map_roll_out);
}

void TreasureHuntMapOpenCloseAnimator::MoveMapToMiddleInstant() {
  // A move still running would overwrite the position in its next frame.
  move.Stop();
  targetPosition = {};
  GetNode()->SetLocalPosition({});
}

void TreasureHuntMapOpenCloseAnimator::MoveMapToMiddle() { MoveTo({}, ToMiddleSeconds); }

void TreasureHuntMapOpenCloseAnimator::MoveMapTopRight() {
  // The button and the map sit in different canvases, so the position goes through screen
  // coordinates, the one space they share.
  const Vec2 screenPoint = uiScreenCanvas->WorldToScreen(targetRect->Position());
  const std::optional<Vec2> local = overlayCanvasRect->ScreenToLocal(screenPoint);
  // If the point can't be converted, the map heads for the last target it was given.
  MoveTo(local.value_or(targetPosition), ToTopRightSeconds);
}

void TreasureHuntMapOpenCloseAnimator::MoveTo(Vec2 target, float duration) {
  // Set before the routine starts, which reads its end point from here. The old move is stopped so
  // that two don't pull at the map together.
  targetPosition = target;
  move.Stop();
  move = StartRoutine(MoveRectToPos(GetNode(), duration));
}

Routine TreasureHuntMapOpenCloseAnimator::MoveRectToPos(Ref<Node> rectTransform, float duration) {
  // Both ends are copied at the start. A move that replaces another begins wherever the map is by
  // then, without a jump.
  const Vec2 start(rectTransform->LocalPosition()), end = targetPosition;
  for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
    // The share of the time gone is the share of the way: 0.11 of 0.33 seconds puts the map a
    // third along.
    rectTransform->SetLocalPosition(Vec3(Lerp(start, end, Clamp01(elapsed / duration)), 0));
    co_await NextFrame();
  }
  // The loop ends with its last step short of the target, so the exact end is set here; a duration
  // of zero comes straight to this.
  rectTransform->SetLocalPosition(Vec3(end, 0));
}

void TreasureHuntDeactivateMapOnStateExit::OnStateExit(Ref<Animator> animator, const AnimatorStateInfo&) {
  const Ref<Node> parent = animator->GetNode()->Parent();
  const Ref<Node> map = parent ? parent->Parent() : nullptr;
  if (!map) return;
  // If RevealNextClue came after Hide, closing is false again and the map stays on. A map node
  // without an overlay is switched off regardless.
  if (const auto overlay = map->Get<TreasureHuntMapOverlay>(); overlay && !overlay->IsClosing()) return;
  map->SetActive(false);
}

void TreasureHuntGemOverlay::Show() {
  // Keeps a second call from playing the reveal again while the gem is on show.
  if (GetNode()->IsActiveSelf()) return;
  GetNode()->SetActive(true);
  gemAnimator->SetTrigger(Reveal);
}

void TreasureHuntGemOverlay::Hide() {
  if (GetNode()->IsActiveSelf()) GetNode()->SetActive(false);
}

}  // namespace KanvoVesko::BeachDay
