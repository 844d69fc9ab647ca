/*
 * Turns touches and dragged figures into a choice of mound, and plays the mound's digging and
 * shaking. Two kinds of trigger area remember the figure inside and report it once dragging ends
 * with it still there; they differ in where they read the drag state. A mound passes both a touch
 * and such a report on through onTreasureClueClicked. Initialize has to come after OnCreate, which
 * fetches the touch input it subscribes to. The digging action at the end drives only the figure's
 * animation and the completion callback, while the sand is animated by the mound's own routine.
 */
#include "Playpacks/BeachDay/TreasureHunt/TreasureHuntClueObject.h"

#include "Playpacks/BeachDay/BeachDay_AudioID.h"
#include "activity/sound/SoundPlayer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "foundation/extensions/HierarchyExtensions.h"
#include "input/touch/TouchInput.h"

namespace KanvoVesko::BeachDay {
namespace {

// The collider may sit on a child node of the figure, so the search goes up through the parents. A
// null collider, or one with no figure above it, gives an empty Ref.
Ref<Tokkel> FigureOf(Ref<Collider> other) {
  Ref<Tokkel> figure;
  return other && HierarchyExtensions::TryGetComponentInParent(other->GetNode(), figure) ? figure : Ref<Tokkel>{};
}

void MakeTrigger(Ref<Node> node) {
  for (const Ref<Collider>& area : node->GetAll<Collider>()) area->SetTrigger(true);
}

}  // namespace

// ---- The areas

void TreasureHuntSpecialProximityDetector::OnCreate() { MakeTrigger(GetNode()); }

void TreasureHuntSpecialProximityDetector::OnDisable() { ClearCurrentTokkel(); }

// Stopping the routine skips its own reset of isCheckingDrag, so the flag is cleared here too;
// left true, it would keep later entries from starting a check.
void TreasureHuntSpecialProximityDetector::ClearCurrentTokkel() {
  checking.Stop();
  isCheckingDrag = false;
  currentTokkel = {};
}

void TreasureHuntSpecialProximityDetector::OnTriggerEnter(Ref<Collider> other) {
  const Ref<Tokkel> figure = FigureOf(other);
  if (!figure) return;
  currentTokkel = figure;
  // The drag state is this detector's own flag, not the figure's. A figure that enters while it is
  // false is remembered but starts no check.
  if (isDraggingTokkel && !isCheckingDrag) checking = StartRoutine(CheckDragRoutine());
}

void TreasureHuntSpecialProximityDetector::OnTriggerExit(Ref<Collider> other) {
  // Another figure leaving must not cancel the check for the one still remembered.
  if (const Ref<Tokkel> figure = FigureOf(other); figure && figure == currentTokkel) ClearCurrentTokkel();
}

Routine TreasureHuntSpecialProximityDetector::CheckDragRoutine() {
  isCheckingDrag = true;
  while (currentTokkel && isDraggingTokkel) co_await NextFrame();
  // Lowered before the event goes out, so an entry caused by a listener can start a new check.
  isCheckingDrag = false;
  if (currentTokkel) onTokkelDraggedIntoArea.Invoke(currentTokkel);
}

void TreasureHuntProximityDetector::OnCreate() { MakeTrigger(GetNode()); }

void TreasureHuntProximityDetector::OnDisable() { ClearCurrentTokkel(); }

void TreasureHuntProximityDetector::ClearCurrentTokkel() {
  checking.Stop();
  isCheckingDrag = false;
  currentTokkel = {};
}

void TreasureHuntProximityDetector::OnTriggerEnter(Ref<Collider> other) {
  const Ref<Tokkel> figure = FigureOf(other);
  if (!figure) return;
  currentTokkel = figure;
  // Here the figure itself says whether it is being dragged, so one that walks in by itself
  // triggers nothing.
  if (figure->IsDragging() && !isCheckingDrag) checking = StartRoutine(CheckDragRoutine());
}

void TreasureHuntProximityDetector::OnTriggerExit(Ref<Collider> other) {
  if (const Ref<Tokkel> figure = FigureOf(other); figure && figure == currentTokkel) ClearCurrentTokkel();
}

Routine TreasureHuntProximityDetector::CheckDragRoutine() {
  isCheckingDrag = true;
  while (currentTokkel && currentTokkel->IsDragging()) co_await NextFrame();
  isCheckingDrag = false;
  if (currentTokkel) onTokkelDraggedIntoArea.Invoke(currentTokkel);
}

// ---- The mound

void TreasureHuntClueObject::OnCreate() { touchInput = Get<TouchInput>(); }

// Rest position that the shake swings around and returns to.
void TreasureHuntClueObject::OnStart() { originalClueAssetPosition = clueAssetStartingLocation->LocalPosition(); }

void TreasureHuntClueObject::OnDestroy() { StopListening(); }

void TreasureHuntClueObject::Initialize(int currentClueClueId, Template<Node> treasureClueAsset) {
  // The item hangs under the starting location, so moving that node in ShakeRoutine moves the item
  // with it.
  instantiatedClueAsset = treasureClueAsset.Instantiate(clueAssetStartingLocation);
  clueId = currentClueClueId;
  touchInput->onTouchBegin.Add(this, &TreasureHuntClueObject::HandleTreasureClueObjectTouchBegin);
  treasureHuntProximityDetector->onTokkelDraggedIntoArea.Add(this,
                                                             &TreasureHuntClueObject::HandleTreasureClueObjectEntered);
}

// Hides only the mound: the hole and the item keep their state. The digging routine is stopped
// first, so no more scoops play sound or particles.
void TreasureHuntClueObject::Deactivate() {
  digging.Stop();
  sandMoundObject->SetActive(false);
  StopListening();
}

void TreasureHuntClueObject::StopListening() {
  if (touchInput) touchInput->onTouchBegin.RemoveAll();
  if (treasureHuntProximityDetector) {
    treasureHuntProximityDetector->onTokkelDraggedIntoArea.Remove(
        this, &TreasureHuntClueObject::HandleTreasureClueObjectEntered);
  }
}

void TreasureHuntClueObject::HandleTreasureClueObjectTouchBegin() {
  SoundPlayer::Instance()->PlaySound(BeachDay_AudioID::SFX::emb_global_ui_button_press);
  onTreasureClueClicked.Invoke(this);
}

// Letting go of a figure in the area counts as the same choice as a touch, but without the button
// sound.
void TreasureHuntClueObject::HandleTreasureClueObjectEntered(Ref<Tokkel>) { onTreasureClueClicked.Invoke(this); }

void TreasureHuntClueObject::StartDigging() {
  digging.Stop();
  digging = StartRoutine(DiggingRoutine());
}

void TreasureHuntClueObject::ResetDigging() {
  digging.Stop();
  // A stopped routine leaves the mound partly shrunk, so full size is put back by hand.
  sandMoundObject->SetLocalScale(One * FullMoundScale);
}

void TreasureHuntClueObject::ShowHole() { sandHoleObject->SetActive(true); }

void TreasureHuntClueObject::ShakeClueAsset() {
  shaking.Stop();
  shaking = StartRoutine(ShakeRoutine());
}

// Each scoop multiplies the current scale, so after n scoops the mound is FullMoundScale times
// ScoopShrink to the power n. With the wait before the first scoop, the whole run lasts (Scoops +
// 1) * ScoopSeconds.
Routine TreasureHuntClueObject::DiggingRoutine() {
  sandMoundObject->SetLocalScale(One * FullMoundScale);
  co_await WaitForSeconds(ScoopSeconds);
  for (int scoop = 0; scoop < Scoops; ++scoop) {
    sandMoundObject->SetLocalScale(sandMoundObject->LocalScale() * ScoopShrink);
    if (sandParticleSystem) sandParticleSystem->Play();
    SoundPlayer::Instance()->PlaySoundOnTransform(BeachDay_AudioID::SFX::bd_treasurehunt_digging, GetNode());
    co_await WaitForSeconds(ScoopSeconds);
  }
}

Routine TreasureHuntClueObject::ShakeRoutine() {
  constexpr float Amplitude = 0.1f, Damping = 8, Speed = 25;
  for (float t = 0; t < ShakeSeconds; t += Time::Delta()) {
    // A sine that dies away, starting from zero so the item doesn't jump. At t = 0.05 the sway is
    // about 0.064, and at t = 0.2 it has swung back to about -0.019.
    const float sway = Amplitude * std::exp(-Damping * t) * std::sin(Speed * t);
    clueAssetStartingLocation->SetLocalPosition(originalClueAssetPosition + Vec3(sway, 0, 0));
    co_await NextFrame();
  }
  // The last frame can leave a small offset, so the exact rest position is restored.
  clueAssetStartingLocation->SetLocalPosition(originalClueAssetPosition);
}

// ---- Digging

void TreasureHuntDiggingAction::Perform(Ref<Tokkel> figure, Callback<> onComplete) {
  if (interruptCurrentAction) figure->InterruptCurrentAction();
  figure->AnimationDriver()->SetBool(IsDigging, true);
  figure->DoAfter(Seconds,
                  {figure,
                   [figure, onComplete = std::move(onComplete)] {
                     // Cleared before onComplete, so that a callback which starts another dig
                     // doesn't have its animation switched off again.
                     figure->AnimationDriver()->SetBool(IsDigging, false);
                     onComplete();
                   }},
                  false);
}

}  // namespace KanvoVesko::BeachDay
