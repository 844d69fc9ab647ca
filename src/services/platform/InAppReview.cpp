/*
 * Asks the player for a store review, either through the phone's review prompt or by opening the
 * store's web page. The prompt takes two asynchronous steps, a request and then a launch, and both
 * end in the same clean-up. That clean-up sets a static flag, after which the factory returns
 * null.
 */
#include "services/platform/InAppReview.h"

#include "engine/platform/Device.h"
#include "engine/platform/LaunchOverrides.h"
#include "engine/platform/Links.h"
#include "engine/platform/Phone.h"

namespace Wenmoor::Reviews {

Ref<IInAppReview> InAppReviewFactory::Create(Ref<IInAppReviewConfiguration>) {
  return InAppReviewGoogleController::Instance<InAppReviewGoogleController>();
}

void InAppReviewGoogleController::ShowInAppReview() {
  Phone().reviewPrompt->Request({this, &InAppReviewGoogleController::Launch});
}

Ref<Node> InAppReviewGoogleController::CreateHome(const std::type_info& type) {
  const Ref<Node> home = Node::Create(FullTypeName(type) + "_Singleton");
  home->MakePersistent();
  return home;
}

void InAppReviewGoogleController::ThrowSecondType() {
  throw Error(
      "FATAL: An internal error occurred: Only 1 instance of 1 subtype of InAppReviewGoogleController can exist.");
}

void InAppReviewGoogleController::Launch(const std::string& requestError) {
  // An empty string means that the request succeeded; a failed one goes straight to the end and
  // nothing is launched.
  if (!requestError.empty()) return Finish(requestError);
  Phone().reviewPrompt->Launch({this, &InAppReviewGoogleController::Finish});
}

void InAppReviewGoogleController::Finish(const std::string& error) {
  error.empty() ? Log::Info("InAppReview: flow completed") : Log::Error("InAppReview: {0}", error);
  // The flag is set before the node goes, so from here on Instance gives null and does not build a
  // second controller.
  quit = true;
  Destroy(GetNode());
}

InAppReviewWebIosController::InAppReviewWebIosController(Ref<IInAppReviewConfiguration> configuration) {
  // The platform is checked before the configuration is read, so elsewhere the constructor throws
  // without touching it.
  if (!Device::OperatingSystem().starts_with("iOS"))
    throw Error("Invalid platform: InAppReviewWebIosController is only supported on iOS platform");
  appStoreId = configuration->AppStoreId();
}

void InAppReviewWebIosController::ShowInAppReview() {
  constexpr const char* ratingUrlSuffix = "?action=write-review";
  const std::string host = Hosts::Address(Hosts::AppStore);
  // With the id "123" the address ends in "/app/123?action=write-review". Without a host nothing
  // is opened.
  if (!host.empty()) Links::Open(host + "/app/" + appStoreId + ratingUrlSuffix);
}

}  // namespace Wenmoor::Reviews
