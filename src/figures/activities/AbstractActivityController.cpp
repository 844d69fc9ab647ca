/*
 * Starts the idle timer when a first figure enters and cancels it when the last one leaves.
 */
#include "figures/activities/AbstractActivityController.h"

namespace KanvoVesko::Tokkels::Activities {

void AbstractActivityController::HandleActivityEnter(Ref<Tokkel> figure) {
  // Tested before the figure is added, so later arrivals don't restart the countdown.
  if (tokkelsInThisActivity.empty()) timeOutManager.ResetTimer(timeOutDuration);
  if (!Contains(tokkelsInThisActivity, figure)) tokkelsInThisActivity.push_back(figure);
}

void AbstractActivityController::HandleActivityExit(Ref<Tokkel> figure) {
  RemoveFirst(tokkelsInThisActivity, figure);
  if (tokkelsInThisActivity.empty()) CancelTimeout();
}

}  // namespace KanvoVesko::Tokkels::Activities
