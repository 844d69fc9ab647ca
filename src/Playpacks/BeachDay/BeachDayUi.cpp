/*
 * Gives the beach's buttons their two click sounds and keeps one shared controller, which switches
 * the area buttons together.
 */
#include "Playpacks/BeachDay/BeachDayUi.h"

#include "Playpacks/BeachDay/BeachDay_AudioID.h"

namespace KanvoVesko::BeachDay {

BeachDayAudioTriggerButton::BeachDayAudioTriggerButton() {
  pointerDownSFXID = BeachDay_AudioID::SFX::emb_global_ui_button_press;
  pointerClickSFXID = BeachDay_AudioID::SFX::emb_global_ui_button_release;
}

void BeachDayUIController::OnCreate() {
  // Nothing clears the instance: once its node is gone it tests as none, and the next controller
  // takes its place.
  if (instance) {
    Destroy(GetNode());
  } else {
    instance = this;
  }
}

void BeachDayUIController::SetAreaButtonsActive(bool active) {
  for (Ref<Node> button : areaButtons) button->SetActive(active);
}

}  // namespace KanvoVesko::BeachDay
