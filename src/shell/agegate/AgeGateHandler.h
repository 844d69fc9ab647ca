#pragma once

#include "foundation/services/Singleton.h"
#include "input/services/HardwareButtonService.h"
#include "shell/agegate/IAgeGateService.h"

namespace Wenmoor {

class AgeGate;

// The app's gate: it owns the birth-year screen, and lends it to one caller at a time.
class AgeGateHandler : public Singleton<AgeGateHandler>,
                       public IAgeGateService,
                       public Inputs::IHardwareButtonListener {
 public:
  static constexpr const char* TemplateAddress = "AgeGate_Landscape";

  const GateProperties& Properties() const override { return _properties; }
  void SetProperties(GateProperties value) override;
  bool ShowAgeGate(OnAgeGateClosed onGateClosed) override;
  void BackButton() override;

 protected:
  void OnInitialize() override;

 private:
  void Report(std::string result);

  std::optional<OnAgeGateClosed> _closeDelegate;  // pending even when the caller has gone meanwhile
  GateProperties _properties;
  Ref<AgeGate> nestedGate;
};

namespace AgeGateHandlerFactory {
void ConstructService(const std::string& objectName);
}

}  // namespace Wenmoor
