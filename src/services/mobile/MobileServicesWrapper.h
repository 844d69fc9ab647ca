#pragma once

#include "engine/platform/MobileServices.h"
#include "services/mobile/InAppMessaging.h"
#include "services/mobile/MobileServicesSingleton.h"
#include "services/mobile/UriExtensions.h"

namespace Wenmoor::MobileServices {

// The installation's random analytics user id, in the preferences.
namespace MobileServicesIdentifier {

inline constexpr const char* Key = "Wenmoor.MobileServices.UserId";

void SetUserId(const std::string& id);
std::optional<std::string> GetUserId();

}  // namespace MobileServicesIdentifier

// The switches and events of the mobile services. A feature that is switched off does nothing, silently. Links and both
// kinds of messaging are set up once, so set their switches in the frame in which the wrapper is made.
class IMobileServicesCoreService {
 public:
  virtual ~IMobileServicesCoreService() = default;
  virtual const std::string& UserId() const = 0;

  Event<const QueryParameters&> OnDynamicLinkRecieved;
  Event<const std::string& /*url*/, bool /*ageGated*/> OnInAppMessageActionUrlClicked;
  Event<bool /*success*/, const std::string& /*error*/> OnRemoteConfigData;

  bool IsInitialized = false;
  bool IsMessagingEnabled = false;
  bool IsMessagingEnabledOnAppStart = false;
  bool IsRemoteConfigEnabled = false;
  bool IsMessagingPermissionAuthorized = false;
  bool IsAnalyticsEnabled = false;
  bool IsDynamicLinksEnabled = false;
  std::string DynamicLinkRegex;  // for UriExtensions; may be empty
  bool IsInAppMessagingEnabled = false;
  bool IsSandbox = false;
};

// The app's one way to Phone().mobileServices: analytics, remote key-values, dynamic links and messaging.
class MobileServicesWrapper : public MobileServicesSingleton<MobileServicesWrapper>, public IMobileServicesCoreService {
 public:
  using Task = IMobileServices::Task;

  // True when it succeeded.
  static bool LogTaskCompletion(const MobileTask& task, const std::string& operation);

  const std::string& UserId() const override { return userId; }
  Ref<IInAppMessagingPlatform> InAppMessagingPlatform() const { return inAppMessagingPlatform; }

  // ---- Analytics
  void LogEvent(const std::string& name, const std::string& parameterName, const MobileValue& parameterValue);
  void LogEvent(const std::string& name, const std::vector<MobileParameter>& parameters = {});
  void TrackScreenviews(const std::string& screenName, const std::optional<std::string>& screenClass);
  void SetUserProperties(const std::string& name, const std::string& property);
  void ResetAnalyticsData();
  // Null while analytics is off.
  Task DisplayAnalyticsInstanceId();

  // ---- Remote key-values
  void InitializeRemoteConfigDefaultWithValues(std::map<std::string, MobileValue> values);
  // Four defaults for trying it out.
  void InitializeRemoteConfigDefault();
  void FetchRemoteData();
  // Whatever the switch says.
  Task FetchRemoteDataAsync();
  void DisplayDefaultData();
  void DisplayAllKeys();

  // ---- Cloud messaging
  void RequestMessagingPermission();
  void SubscribeMessagingTopic(const std::string& topic);
  void UnsubscribeMessagingTopic(const std::string& topic);
  // Asks for it, and gives the one known now.
  std::string GetMessagingToken();
  void DeleteMessagingToken();
  void ToggleTokenOnInit();

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void InitializeMobileServices();
  void AdoptUserId();
  void FetchComplete(const MobileTask& task);
  void ActivationComplete(const MobileTask& task);
  void ReportFetchFailure(const std::string& error);
  void HandleDynamicLink(const std::string& link);
  void HandleToken();
  void HandleMessage(const MobileMessage& message);
  void HandleInAppClick(const InAppDisplayMessage& message);
  Task Then(Task task, std::function<void(const MobileTask&)> continuation);
  void LogWhenDone(Task task, std::string operation);

  std::string userId;
  std::string defaultTopic = "default";
  std::string messagingToken;
  std::shared_ptr<IInAppMessagingPlatform> inAppMessagingPlatform;
};

// Put one in a scene to try a fetch out: it logs what came.
class RemoteConfigTest : public Component {
 protected:
  void OnStart() override;
};

}  // namespace Wenmoor::MobileServices
