/*
 * Takes an activity scene through its turns as the one on show and as a neighbour. Coming in, it
 * shows the canvases before its listeners run, then starts the sounds. Going away, it tells the
 * listeners first, then starts cancelling touches, stops the sounds and hides the canvases. Which
 * state applies is not stored here: it follows from comparing the scene's index with the
 * carousel's current one.
 */
#include "activity/carousel/TransitionData.h"

#include "activity/carousel/SceneTransitionController.h"
#include "engine/ui/canvas/UiCanvas.h"
#include "input/touch/TouchInput.h"

namespace KanvoVesko {
namespace {

// A finger that holds something in its scene, or takes something there while it is still in view, lets go of it, or
// would carry it on into the next activity.
Routine LetGoWhileSliding(Ref<TransitionData> data, std::vector<Ref<TouchInput>> inputs) {
  const auto isSlidingAway = [data] {
    const auto carousel = SceneTransitionController::Instance();
    return carousel && carousel->IsTransitionInProgress() && data && !data->IsActiveScene();
  };
  // The test comes after a round of cancelling and a frame's wait, so held things are let go of
  // once even if no slide is running. Later rounds catch a finger that takes something during the
  // slide. Sliding back to this scene ends the loop.
  do {
    for (Ref<TouchInput> input : inputs) {
      if (input && input->TouchData()) input->CancelTouch(true);
    }
    co_await NextFrame();
  } while (isSlidingAway());
}

}  // namespace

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
  // A dragged toy need not be below this node.
  std::vector<Ref<TouchInput>> inputs;
  for (Ref<Node> root : GetNode()->GetScene()->Roots()) {
    for (Ref<TouchInput> input : root->GetAllInChildren<TouchInput>()) inputs.push_back(input);
  }
  // Leaving again before the last loop has ended must not leave two of them cancelling touches.
  lettingGo.Stop();
  lettingGo = StartRoutine(LetGoWhileSliding(this, std::move(inputs)));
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
  // Halfway between the two shapes, at 14:9, `narrowness` is 0.5, and the default offset of 2
  // moves the target 1 unit further from the pivot.
  const float narrowness = InverseLerp(16.f / 9, 4.f / 3, camAspect);
  return target->Position() +
         Normalized(target->Position() - gyroPivotRef->Position()) * narrowness * fourToThreeScreenCamOffset;
}

float TransitionData::TransitionValueToNormalizedProximity(float floatTransitionValue, int transitionOrder,
                                                           int lastTransitionIndex) {
  const float proximity = 1 - std::abs(floatTransitionValue - transitionOrder);
  // Past either end the plain distance spans the whole row. With a last index of 4 and a value of
  // 4.25, activity 0 gets 1 - 4.25 = -3.25, which becomes 1 - (-3.25 + 4) = 0.25, a quarter of the
  // way there. Activities more than one place away get negative values.
  const bool acrossTheEnds = (floatTransitionValue < 0 && transitionOrder == lastTransitionIndex) ||
                             (transitionOrder == 0 && floatTransitionValue > lastTransitionIndex);
  return acrossTheEnds ? 1 - (proximity + lastTransitionIndex) : proximity;
}

}  // namespace KanvoVesko
