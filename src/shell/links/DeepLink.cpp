/*
 * Carries out the built-in link commands in two steps: Execute opens the age gate, and the real
 * work waits in a callback that runs once the gate reports success.
 */
#include "shell/links/DeepLink.h"

#include "engine/formats/Texts.h"
#include "engine/platform/Links.h"
#include "engine/platform/Web.h"
#include "foundation/services/ServiceContainer.h"
#include "shell/agegate/IAgeGateService.h"
#include "shell/links/AppStoreHandler.h"

namespace Wenmoor::Linking {
namespace {

void AfterAgeGate(Callback<> action) {
  // Copies action into the closure, because the gate may answer after this function has returned.
  const auto handleClosed = [action](const std::string& result) {
    if (Texts::EqualsIgnoringCase(result, AgeGateResults::Success)) action();
  };
  // Without an age gate service the action is dropped, not run ungated.
  if (const auto gate = ServiceContainer::GetService<IAgeGateService>()) gate->ShowAgeGate({Unowned, handleClosed});
}

}  // namespace

void DeepLinkAppstore::Execute() {
  Log::Info("DeepLinkAppstore: DeepLinkAppstore Execute()");
  AfterAgeGate({this, &DeepLinkAppstore::OpenStore});
}

void DeepLinkAppstore::OpenStore() {
  ServiceContainer::GetService<AppStore::IAppStoreHandler>()->OnOpenAppInStore(_params.Base, true);
}

void DeepLinkOpenUrl::Execute() {
  Log::Info("DeepLinkOpenUrl: DeepLinkOpenUrl Execute()");
  AfterAgeGate({this, &DeepLinkOpenUrl::OpenAddress});
}

void DeepLinkOpenUrl::OpenAddress() {
  // Unescapes first, so that the text being checked is the very text being opened.
  const std::string address = Web::Unescape(_params.Base);
  if (!Web::IsWebAddress(address)) return Log::Warning("DeepLinkOpenUrl: \"{}\" is not a web address", _params.Base);
  Links::Open(address);
}

void InvalidDeepLink::Execute() { Log::Error("Invalid Deep Link - check logs for more details"); }

}  // namespace Wenmoor::Linking
