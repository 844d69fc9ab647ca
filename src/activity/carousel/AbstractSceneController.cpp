/*
 * Ties a scene's idle timer to its transitions and touches, and publishes each phase. The timer
 * starts when the transition in completes and stops on the way out. Under a carousel the handlers
 * wait to be called from outside.
 */
#include "activity/carousel/AbstractSceneController.h"

#include "activity/carousel/SceneTransitionController.h"

namespace KanvoVesko {

void SceneControllerBase::OnStart() {
  if (SceneTransitionController::Instance()) return;
  HandleTransitionIn();
  HandleTransitionInComplete();
}

void SceneControllerBase::HandleTransitionInComplete() {
  ResetTimeout();
  timeOutManager.Register(this);
  Publish(SceneChangeState::InComplete);
}

void SceneControllerBase::HandleTransitionAway() {
  timeOutManager.Unregister(this);
  timeOutManager.Stop();
  Publish(SceneChangeState::Out);
}

void SceneControllerBase::AddTimeoutHandlers(Ref<AbstractTappable> touchable) {
  touchable->onTap.Add(this, &SceneControllerBase::ResetTimeout);
  if (const auto draggable = touchable.As<AbstractDraggable>()) {
    draggable->onDragBegin.Add(this, &SceneControllerBase::CancelTimeout);
    draggable->onDragEnd.Add(this, &SceneControllerBase::ResetTimeout);
  }
}

void SceneControllerBase::RemoveTimeoutHandlers(Ref<AbstractTappable> touchable) {
  if (!touchable) return;
  if (const auto draggable = touchable.As<AbstractDraggable>()) {
    // Comes before the handlers are removed, so that a drag under way can still end through
    // ResetTimeout and does not leave the timer stopped.
    draggable->GetTouchInput()->CancelTouch(true);
    draggable->onDragBegin.Remove(this, &SceneControllerBase::CancelTimeout);
    draggable->onDragEnd.Remove(this, &SceneControllerBase::ResetTimeout);
  }
  touchable->onTap.Remove(this, &SceneControllerBase::ResetTimeout);
}

}  // namespace KanvoVesko
