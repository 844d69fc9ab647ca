/*
 * Runs the year entry of the gate: four digits are collected, the completed year is judged, and
 * the result goes to one of the two callbacks given to Show. An accepted year waits briefly before
 * it is reported; a wrong one shakes the panel and clears the entry until the attempts run out.
 * indexOfYearInput steers the input: -1 while closed, 0 to 3 while typing, 4 when full.
 */
#include "shell/agegate/AgeGate.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/ui/text/UiText.h"
#include "foundation/utils/Utils.h"

namespace Wenmoor {
namespace {

constexpr float CheckDelay = 0.25f;
constexpr float ShakeDistance = 150, ShakeSeconds = 0.5f;

int CurrentYear() {
  return static_cast<int>(std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(Clock::LocalNow())).year());
}

}  // namespace

bool AgeGate::Show(Callback<> success, Callback<std::string> failure) {
  // Ends what an earlier showing left running, before the entry and the callbacks are replaced.
  CancelVerdict();
  ClearEntry();
  attemptsRemaining = MaxAttempts;
  onAgeGateSuccess = std::move(success);
  onAgeGateFailure = std::move(failure);
  ageGateUI->SetActive(true);
  return true;
}

void AgeGate::AddNumber(int digit) {
  if (indexOfYearInput < 0 || indexOfYearInput >= Places) return;
  // Expects a digit from 0 to 9, as only the first character of its text is stored.
  yearInput.at(indexOfYearInput++) = std::to_string(digit).front();
  ShowEntry();
  if (indexOfYearInput == Places) CheckYear(std::atoi(yearInput.c_str()));
}

void AgeGate::DeleteNumber() {
  if (indexOfYearInput <= 0) return;
  yearInput.at(--indexOfYearInput) = EmptyPlace;
  ShowEntry();
}

// The gate closes before it reports, so that whoever hears the result can show it again.
void AgeGate::CloseAgeGateWithError(std::string err) {
  // Copied first, because CloseAgeGate clears the member.
  const Callback<std::string> report = onAgeGateFailure;
  CloseAgeGate();
  report(std::move(err));
}

void AgeGate::Succeed() {
  const Callback<> report = onAgeGateSuccess;
  CloseAgeGate();
  report();
}

void AgeGate::CloseAgeGate() {
  CancelVerdict();
  onAgeGateSuccess = nullptr;
  onAgeGateFailure = nullptr;
  indexOfYearInput = -1;
  ageGateUI->SetActive(false);
}

void AgeGate::SetProperties(const GateProperties& properties) {
  yearInputText->color = properties.DashColor;
  titleText->color = instructionText->color = properties.TextColor;
  finePrintText->color = properties.FinePrintColor;
  numberPanelBG->color = properties.GradientTopColor;
}

void AgeGate::ClearEntry() {
  yearInput.assign(Places, EmptyPlace);
  indexOfYearInput = 0;
  ShowEntry();
}

// Puts spaces between the places, so "19__" is shown as "1 9 _ _".
void AgeGate::ShowEntry() { yearInputText->SetText(fmt::format("{}", fmt::join(yearInput, " "))); }

void AgeGate::CheckYear(int year) {
  const int age = CurrentYear() - year;
  // The last digit can be deleted and retyped while an accepted year is waiting, so the earlier
  // wait ends before the new year is judged.
  successWait.Stop();
  // Only years are compared: in 2030, 2012 gives 18 and passes, while 2013 gives 17 and fails. A
  // year in the future gives a negative age and fails too.
  if (age < MINIMUM_AGE || age > MAXIMUM_AGE) return FailAttempt();
  successWait = StartRoutine(Utils::DoAfter(CheckDelay, {this, &AgeGate::Succeed}));
}

void AgeGate::FailAttempt() {
  // Counts 3, 2, 1, 0, so the third wrong year closes the gate.
  if (--attemptsRemaining <= 0) return CloseAgeGateWithError(AgeGateResults::Fail);
  shake.Kill(Finish::Yes);
  shake = Tweens::PunchPosition(ageGatePanel, ageGatePanel->LocalRotation() * Right * ShakeDistance, ShakeSeconds)
              .OnComplete({this, &AgeGate::ClearEntry});
}

void AgeGate::CancelVerdict() {
  successWait.Stop();
  shake.Kill(Finish::Yes);  // which puts the panel back
}

}  // namespace Wenmoor
