#include "activity/carousel/TransitionData.h"

#include "activity/carousel/SceneTransitionController.h"
#include "engine/ui/canvas/UiCanvas.h"
#include "input/touch/TouchInput.h"

namespace KanvoVesko {

bool TransitionData::IsActiveScene() const {
  const auto carousel = SceneTransitionController::Instance();
  return !carousel || carousel->CurrentTransitionIndex() == sceneIndex;
}

void TransitionData::Register() {
  if (const auto carousel = SceneTransitionController::Instance()) carousel->RegisterData(this);
}

void TransitionData::OnStart() {
  if (!IsActiveScene()) ShowCanvases(false);
}

void TransitionData::HandleTransitionIn() {
  ShowCanvases(true);
  onTransitionIn.Invoke();
  audioPlayer->PlayAmbientLoop(ambientLoop);
  audioPlayer->PlayBackgroundMusic(musicLoop);
}

void TransitionData::HandleTransitionAway() {
  onTransitionAway.Invoke();
  // A finger that holds something in its scene lets go of it, or would carry it on into the next activity. A dragged
  // toy need not be below this node.
  for (Ref<TouchInput> input : Scenes::FindAll<TouchInput>()) {
    if (input && input->TouchData() && input->GetNode()->GetScene() == GetNode()->GetScene()) input->CancelTouch(true);
  }
  audioPlayer->StopBackgroundMusic(musicLoop);
  audioPlayer->StopAmbientLoop(ambientLoop);
  ShowCanvases(false);
}

// Only the outermost ones: the activity may have switched off one within.
void TransitionData::ShowCanvases(bool shown) {
  for (Ref<UiCanvas> canvas : GetAllInChildren<UiCanvas>(IncludeInactive::Yes)) {
    if (UiCanvas::RootOf(canvas->GetNode()) == canvas) canvas->SetEnabled(shown);
  }
}

Vec3 TransitionData::GetScreenRatioOffsetFromTarget(Ref<Node> target, float camAspect) const {
  const float narrowness = InverseLerp(16.f / 9, 4.f / 3, camAspect);
  return target->Position() +
         Normalized(target->Position() - gyroPivotRef->Position()) * narrowness * fourToThreeScreenCamOffset;
}

float TransitionData::TransitionValueToNormalizedProximity(float floatTransitionValue, int transitionOrder,
                                                           int lastTransitionIndex) {
  const float proximity = 1 - std::abs(floatTransitionValue - transitionOrder);
  const bool acrossTheEnds = (floatTransitionValue < 0 && transitionOrder == lastTransitionIndex) ||
                             (transitionOrder == 0 && floatTransitionValue > lastTransitionIndex);
  return acrossTheEnds ? 1 - (proximity + lastTransitionIndex) : proximity;
}

}  // namespace KanvoVesko
