/*
 * Connects the gate service to the birth-year screen. ShowAgeGate stores the caller's callback and
 * opens the screen, whose outcome comes back through Report as one of the result strings. The
 * stored callback also serves as the busy flag.
 */
#include "shell/agegate/AgeGateHandler.h"

#include "engine/assets/Assets.h"
#include "foundation/services/ServiceContainer.h"
#include "shell/agegate/AgeGate.h"

namespace Wenmoor {

void AgeGateHandler::OnInitialize() {
  constexpr Color Tint = Color::Hex(0x19b8d3);
  // Must come before SetProperties, which passes the colours on to this instance.
  nestedGate = Assets::LoadTemplate<AgeGate>(TemplateAddress).Instantiate(GetNode());
  SetProperties({.TextColor = Tint,
                 .FinePrintColor = Tint,
                 .DashColor = Tint,
                 .GradientTopColor = Tint,
                 .GradientBottomColor = Tint,
                 .BorderColor = Tint});
}

void AgeGateHandler::SetProperties(GateProperties value) {
  _properties = std::move(value);
  nestedGate->SetProperties(_properties);
}

bool AgeGateHandler::ShowAgeGate(OnAgeGateClosed onGateClosed) {
  if (_closeDelegate) return false;
  _closeDelegate = std::move(onGateClosed);
  // The screen's success callback carries no text, so the lambda supplies it; a failure brings its
  // own.
  return nestedGate->Show({this, [this] { Report(AgeGateResults::Success); }}, {this, &AgeGateHandler::Report});
}

void AgeGateHandler::BackButton() {
  if (_closeDelegate) nestedGate->CloseAgeGateWithError(AgeGateResults::Close);
}

void AgeGateHandler::Report(std::string result) {
  // Emptied before the call, so the callback itself may open the gate again.
  if (const auto pending = std::exchange(_closeDelegate, std::nullopt)) (*pending)(std::move(result));
}

void AgeGateHandlerFactory::ConstructService(const std::string& /*objectName*/) {
  ServiceContainer::AddService<IAgeGateService>(AgeGateHandler::Instance());
}

}  // namespace Wenmoor
