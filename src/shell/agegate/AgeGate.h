#pragma once

#include "engine/tween/TweenHandle.h"
#include "shell/agegate/IAgeGateService.h"

namespace Engine {
class UiImage;
class UiText;
}  // namespace Engine

namespace Wenmoor {

// The screen on which a grown-up types a year of birth. Each showing reports one result at most.
class AgeGate : public Component {
 public:
  static constexpr int MaxAttempts = 3;
  static constexpr int MINIMUM_AGE = 18, MAXIMUM_AGE = 99;

  Ref<Node> ageGateUI;     // the whole gate; not this component's own node
  Ref<Node> ageGatePanel;  // shakes at a wrong year
  Ref<UiText> yearInputText;
  Ref<UiText> titleText, instructionText, finePrintText;
  Ref<UiImage> numberPanelBG;

  bool Show(Callback<> success, Callback<std::string> failure);
  void AddNumber(int digit);
  void DeleteNumber();
  void CloseAgeGateWithError(std::string err);
  // Reports nothing.
  void CloseAgeGate();
  void SetProperties(const GateProperties& properties);

 private:
  void ClearEntry();
  void ShowEntry();
  void CheckYear(int year);
  void FailAttempt();
  void Succeed();
  void CancelVerdict();

  static constexpr int Places = 4;
  static constexpr char EmptyPlace = '_';

  Callback<> onAgeGateSuccess;
  Callback<std::string> onAgeGateFailure;
  std::string yearInput = std::string(Places, EmptyPlace);
  int indexOfYearInput = -1;  // the next place to fill
  int attemptsRemaining = -1;
  RoutineHandle successWait;
  TweenHandle shake;
};

}  // namespace Wenmoor
