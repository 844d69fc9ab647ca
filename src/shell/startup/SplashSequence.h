#pragma once

#include "input/services/HardwareButtonService.h"

namespace Engine {
class UiGroup;
}

namespace Wenmoor::UI {

// Any key went down in this step, or the oldest finger did.
bool WasSkipPressed();

// Shows pages one after another, each for a while or until it is skipped. Without pages it does nothing, ever.
class SplashScreen : public Component, public Inputs::IHardwareButtonListener {
 public:
  std::vector<Ref<UiGroup>> splashGroups;
  float durationInterval = 4;
  bool HandlesInput = true;
  Event<> onComplete;

  bool IsValid() const { return !splashGroups.empty(); }
  // Only the first press skips a page.
  void BackButton() override;

 protected:
  void OnStart() override;
  void OnTick() override;

 private:
  void ShowCurrentPage();
  void TurnPageAfter(float wait);
  Routine NextPageRoutine(float wait);
  void TellButtonService(void (Inputs::IHardwareButtonService::*call)(Ref<Inputs::IHardwareButtonListener>));

  int pointer = 0;  // the page that shows
  bool backPressed = false;
  RoutineHandle turning;
};

}  // namespace Wenmoor::UI
