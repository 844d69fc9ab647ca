#pragma once

#include "foundation/services/Singleton.h"
#include "shell/agegate/IAgeGateService.h"

namespace Wenmoor {

// A gate that leaves the question to the parent PIN screen of Kids Home. Start-up does not install it. There is no
// time-out: until the device answers, every further request is refused.
class SamsungAgeGateHandler : public Singleton<SamsungAgeGateHandler>, public IAgeGateService {
 public:
  static constexpr const char* NodeName = "SamsungPinAgegate";

  const GateProperties& Properties() const override { return _properties; }
  void SetProperties(GateProperties value) override { _properties = std::move(value); }
  bool ShowAgeGate(OnAgeGateClosed onGateClosed) override;
  void BackButton() override {}
  // The device's answer.
  void HandleData(std::string data);

 protected:
  void OnInitialize() override { GetNode()->SetName(NodeName); }

 private:
  bool _operationInProgress = false;
  OnAgeGateClosed _closeDelegate;
  GateProperties _properties;
};

namespace SamsungAgeGateHandlerFactory {
// Replaces the registered gate.
void ConstructService(const std::string& objectName);
}  // namespace SamsungAgeGateHandlerFactory

namespace SamsungUtils {

// What a phone's port of IParentPin calls.
inline constexpr const char* SamsungUtilsPlugin = "com.wenmoor.samsung.SamsungUtils";

// The answer goes to the handler on the node of that name, if there is one.
void ShowKidsHomePin();
bool IsUsingKidsHome();

}  // namespace SamsungUtils

// Marks a part of the parent centre for that edition. It does nothing.
class ParentCenterSamsungCheck : public Component {};

}  // namespace Wenmoor
