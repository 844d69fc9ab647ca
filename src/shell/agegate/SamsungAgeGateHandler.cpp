/*
 * Hands the age question to the phone's parent PIN screen and passes the answer to the waiting
 * caller. The answer returns by way of a node name, not a stored pointer, and ends in HandleData.
 */
#include "shell/agegate/SamsungAgeGateHandler.h"

#include "engine/formats/Texts.h"
#include "engine/platform/Device.h"
#include "engine/platform/Phone.h"
#include "foundation/services/ServiceContainer.h"

namespace Wenmoor {

bool SamsungAgeGateHandler::ShowAgeGate(OnAgeGateClosed onGateClosed) {
  if (Device::IsEditor()) {
    Log::Info("[SamsungAgeGateHandler::ShowAgeGate] - Not supported");
    _operationInProgress = false;
    return false;
  }
  if (_operationInProgress) return false;
  _closeDelegate = std::move(onGateClosed);
  // Set before asking, so that an answer arriving at once clears it again.
  _operationInProgress = true;
  SamsungUtils::ShowKidsHomePin();
  return true;
}

void SamsungAgeGateHandler::HandleData(std::string data) {
  Log::Info("[SamsungAgeGateHandler::HandleData] Received ({0}) from Android Plugin", data);
  _operationInProgress = false;
  // Lower case matches the spelling of the AgeGateResults. Flag and delegate are both cleared
  // before the call, so the callback may ask again.
  std::exchange(_closeDelegate, nullptr)(Texts::ToLower(data));
}

void SamsungAgeGateHandlerFactory::ConstructService(const std::string& /*objectName*/) {
  ServiceContainer::AddService<IAgeGateService>(SamsungAgeGateHandler::Instance());
}

void SamsungUtils::ShowKidsHomePin() {
  Phone().parentPin->Ask([](std::string answer) {
    // Looked up when the answer arrives; if the node is gone by then, the answer is dropped.
    const Ref<Node> receiver = Scenes::FindNode(SamsungAgeGateHandler::NodeName);
    if (receiver) receiver->Get<SamsungAgeGateHandler>()->HandleData(std::move(answer));
  });
}

bool SamsungUtils::IsUsingKidsHome() { return Phone().parentPin->IsInKidsLauncher(); }

}  // namespace Wenmoor
