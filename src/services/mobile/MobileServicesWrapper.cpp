#include "services/mobile/MobileServicesWrapper.h"

#include "engine/formats/Crypto.h"
#include "engine/formats/TimeTexts.h"
#include "engine/platform/Phone.h"
#include "engine/platform/Preferences.h"

namespace Wenmoor::MobileServices {
namespace {

constexpr std::chrono::minutes SessionTimeout{30};

IMobileServices& Sdk() { return *Phone().mobileServices; }

std::string DateText(Clock::UtcTime time) { return TimeTexts::FormatDate(time, "yyyy-MM-dd HH:mm:ss"); }

void LogKeys(const std::string& prefix) {
  for (const std::string& key : Sdk().Keys(prefix)) Log::Info("    {}", key);
}

void LogNotification(const MobileMessage::Notification& notification) {
  Log::Info("Title: {}", notification.title);
  Log::Info("Body: {}", notification.body);
  Log::Info("Icon: {}", notification.icon);
  Log::Info("Sound: {}", notification.sound);
  if (notification.channelId) Log::Info("Android Channel ID: {}", *notification.channelId);
}

}  // namespace

void MobileServicesIdentifier::SetUserId(const std::string& id) {
  Preferences::SetString(Key, id);
  Preferences::Save();
}

std::optional<std::string> MobileServicesIdentifier::GetUserId() {
  const std::string id = Preferences::GetString(Key);
  return id.empty() ? std::nullopt : std::optional(id);
}

// ---- Life cycle

void MobileServicesWrapper::OnStart() {
  IsInitialized = false;
  Then(Sdk().CheckDependencies(), [this](const MobileTask& check) {
    if (check.result == IMobileServices::Available) return InitializeMobileServices();
    Log::Error("Could not resolve all mobile services dependencies: {}", check.result);
  });
}

void MobileServicesWrapper::OnDestroy() {
  if (inAppMessagingPlatform) inAppMessagingPlatform->Dispose();
}

void MobileServicesWrapper::InitializeMobileServices() {
  Log::Info("Enabling data collection.");
  Sdk().SetCollectionEnabled(true);
  Sdk().SetSessionTimeout(SessionTimeout);
  AdoptUserId();
  if (IsDynamicLinksEnabled) Sdk().onDynamicLink.Add(this, &MobileServicesWrapper::HandleDynamicLink);
  IsMessagingPermissionAuthorized = false;
  if (IsMessagingEnabledOnAppStart) RequestMessagingPermission();
  if (IsInAppMessagingEnabled) {
    inAppMessagingPlatform = std::make_shared<AndroidInAppMessagingPlatform>();
    inAppMessagingPlatform->onClickedWithAction.Add(this, &MobileServicesWrapper::HandleInAppClick);
  }
  Log::Info("Mobile services initialized");
  IsInitialized = true;
}

void MobileServicesWrapper::AdoptUserId() {
  userId = MobileServicesIdentifier::GetUserId().value_or("");
  if (userId.empty()) {
    Log::Info("No user id found, creating one");
    userId = Crypto::NewUuid();
    MobileServicesIdentifier::SetUserId(userId);
  }
  Log::Info("Analytics user id: {}", userId);
  Sdk().SetUserId(userId);
}

// ---- Tasks

bool MobileServicesWrapper::LogTaskCompletion(const MobileTask& task, const std::string& operation) {
  if (task.cancelled) {
    Log::Info("{} cancelled", operation);
  } else if (task.Succeeded()) {
    Log::Info("{} completed", operation);
  } else if (task.IsDone()) {
    Log::Info("{} encountered an Error", operation);
    Log::Info("{}{}", task.errorCode.empty() ? "" : fmt::format("Error.{0}: ", task.errorCode), task.FailureReason());
  }
  return task.Succeeded();
}

// The continuation runs before anybody else who waits for the task.
MobileServicesWrapper::Task MobileServicesWrapper::Then(Task task,
                                                        std::function<void(const MobileTask&)> continuation) {
  task->WhenDone({this, [done = Ref<MobileTask>(task), continuation] { continuation(*done); }});
  return task;
}

void MobileServicesWrapper::LogWhenDone(Task task, std::string operation) {
  Then(task, [operation](const MobileTask& done) { LogTaskCompletion(done, operation); });
}

// ---- Analytics

void MobileServicesWrapper::LogEvent(const std::string& name, const std::string& parameterName,
                                     const MobileValue& parameterValue) {
  if (!IsAnalyticsEnabled) return;
  Log::Info("LogEvent {} Attribute Name {} Value {}", name, parameterName,
            std::visit([](const auto& value) { return fmt::to_string(value); }, parameterValue));
  Sdk().SendEvent(name, {{parameterName, parameterValue}});
}

void MobileServicesWrapper::LogEvent(const std::string& name, const std::vector<MobileParameter>& parameters) {
  if (!IsAnalyticsEnabled) return;
  Log::Info("LogEvent {}", name);
  Sdk().SendEvent(name, parameters);
}

void MobileServicesWrapper::TrackScreenviews(const std::string& screenName,
                                             const std::optional<std::string>& screenClass) {
  if (!IsAnalyticsEnabled) return;
  Log::Info("TrackScreenviews {} Screen Name {} Class {}", Name(), screenName, screenClass.value_or(""));
  std::vector<MobileParameter> parameters{{IMobileServices::ScreenNameParameter, screenName}};
  if (screenClass) parameters.push_back({IMobileServices::ScreenClassParameter, *screenClass});
  Sdk().SendEvent(IMobileServices::ScreenViewEvent, parameters);
}

void MobileServicesWrapper::SetUserProperties(const std::string& name, const std::string& property) {
  if (!IsAnalyticsEnabled) return;
  Log::Info("Setting User Name {} Property {}", name, property);
  Sdk().SetUserProperty(name, property);
}

void MobileServicesWrapper::ResetAnalyticsData() {
  if (!IsAnalyticsEnabled) return;
  Log::Info("Reset analytics data.");
  Sdk().ResetAnalytics();
}

MobileServicesWrapper::Task MobileServicesWrapper::DisplayAnalyticsInstanceId() {
  if (!IsAnalyticsEnabled) return nullptr;
  return Then(Sdk().FetchInstanceId(), [](const MobileTask& task) {
    if (task.cancelled) return Log::Info("App instance ID fetch was canceled.");
    if (!task.Succeeded()) return Log::Info("Encounted an error fetching app instance ID {0}", task.FailureReason());
    Log::Info("App instance ID: {0}", task.result);
  });
}

// ---- Remote key-values

void MobileServicesWrapper::InitializeRemoteConfigDefaultWithValues(std::map<std::string, MobileValue> values) {
  if (!IsRemoteConfigEnabled) return;
  Then(Sdk().SetDefaults(std::move(values)), [this](const MobileTask&) {
    IsRemoteConfigEnabled = true;
    Log::Info("RemoteConfig configured and ready!");
  });
}

void MobileServicesWrapper::InitializeRemoteConfigDefault() {
  InitializeRemoteConfigDefaultWithValues({{"config_test_string", "default local string"},
                                           {"config_test_int", 1},
                                           {"config_test_float", 1.0},
                                           {"config_test_bool", false}});
}

void MobileServicesWrapper::FetchRemoteData() {
  if (IsRemoteConfigEnabled) FetchRemoteDataAsync();
}

MobileServicesWrapper::Task MobileServicesWrapper::FetchRemoteDataAsync() {
  Log::Info("Fetching data...");
  return Then(Sdk().Fetch(), [this](const MobileTask& task) { FetchComplete(task); });
}

void MobileServicesWrapper::FetchComplete(const MobileTask& task) {
  LogTaskCompletion(task, "FetchRemoteDataAsync");
  const MobileFetchInfo info = Sdk().LastFetch();
  if (info.status == MobileFetchInfo::Status::Success) {
    Then(Sdk().Activate(), [this](const MobileTask& activation) { ActivationComplete(activation); });
  } else if (info.status == MobileFetchInfo::Status::Pending) {
    Log::Info("Last Fetch call still pending");
  } else if (info.reason == MobileFetchInfo::Reason::Error) {
    ReportFetchFailure("Fetch failed for Unknown Reasons");
  } else if (info.reason == MobileFetchInfo::Reason::Throttled) {
    ReportFetchFailure("Fetch throttled until " + DateText(info.throttledUntil));
  }
}

void MobileServicesWrapper::ActivationComplete(const MobileTask& task) {
  if (!task.Succeeded()) return ReportFetchFailure("Activation failed: " + task.FailureReason());
  Log::Info("Remote data loaded and ready (last fetch time {0}", DateText(Sdk().LastFetch().fetchTime));
  OnRemoteConfigData.Invoke(true, {});
}

void MobileServicesWrapper::ReportFetchFailure(const std::string& error) {
  Log::Write(LogLevel::Info, error);
  OnRemoteConfigData.Invoke(false, error);
}

void MobileServicesWrapper::DisplayDefaultData() {
  if (!IsRemoteConfigEnabled) return;
  Log::Info("Current Data:");
  Log::Info("config_test_string: {}", Sdk().StringValue("config_test_string"));
  Log::Info("config_test_int: {}", Sdk().IntValue("config_test_int"));
  Log::Info("config_test_float: {}", Sdk().DoubleValue("config_test_float"));
  Log::Info("config_test_bool: {}", Sdk().BoolValue("config_test_bool"));
}

void MobileServicesWrapper::DisplayAllKeys() {
  constexpr const char* SamplePrefix = "config_test_s";
  if (!IsRemoteConfigEnabled) return;
  Log::Info("Current Keys:");
  LogKeys({});
  Log::Info("Keys with the prefix \"{}\":", SamplePrefix);
  LogKeys(SamplePrefix);
}

// ---- Links and messaging

// A link that cannot be parsed throws, which the event logs; the link is dropped.
void MobileServicesWrapper::HandleDynamicLink(const std::string& link) {
  Log::Info("Received dynamic link {0}", link);
  OnDynamicLinkRecieved.Invoke(DynamicLinkRegex.empty() ? UriExtensions::ParseQueryString(link)
                                                        : UriExtensions::ParseQueryString(link, DynamicLinkRegex));
}

void MobileServicesWrapper::RequestMessagingPermission() {
  if (!IsMessagingEnabled) return;
  Then(Sdk().RequestMessagingPermission(), [this](const MobileTask& task) {
    IsMessagingPermissionAuthorized = LogTaskCompletion(task, "RequestPermissionAsync");
  });
  if (Sdk().onToken.Contains(this, &MobileServicesWrapper::HandleToken)) return;
  Sdk().onToken.Add(this, &MobileServicesWrapper::HandleToken);
  Sdk().onMessage.Add(this, &MobileServicesWrapper::HandleMessage);
}

void MobileServicesWrapper::SubscribeMessagingTopic(const std::string& topic) {
  if (!IsMessagingEnabled) return;
  defaultTopic = topic;
  LogWhenDone(Sdk().Subscribe(defaultTopic), "SubscribeAsync");
  Log::Info("Subscribed to {}", topic);
}

void MobileServicesWrapper::UnsubscribeMessagingTopic(const std::string& topic) {
  if (!IsMessagingEnabled) return;
  LogWhenDone(Sdk().Unsubscribe(topic), "UnsubscribeAsync");
  Log::Info("Unsubscribed from {}", topic);
}

std::string MobileServicesWrapper::GetMessagingToken() {
  if (!IsMessagingEnabled) return {};
  Then(Sdk().FetchToken(), [this](const MobileTask& task) {
    if (LogTaskCompletion(task, "GetTokenAsync")) messagingToken = task.result;
  });
  return messagingToken;
}

void MobileServicesWrapper::DeleteMessagingToken() {
  if (!IsMessagingEnabled) return;
  messagingToken.clear();
  LogWhenDone(Sdk().DeleteToken(), "DeleteTokenAsync");
}

void MobileServicesWrapper::ToggleTokenOnInit() {
  if (!IsMessagingEnabled) return;
  Sdk().registersTokenOnStart = !Sdk().registersTokenOnStart;
  Log::Info("Set TokenRegistrationOnInitEnabled to {}", Sdk().registersTokenOnStart ? "True" : "False");
}

void MobileServicesWrapper::HandleToken() {
  Log::Info("Received a registration token");
  IsMessagingEnabled = true;
}

void MobileServicesWrapper::HandleMessage(const MobileMessage& message) {
  Log::Info("Received a new message from: {}", message.sender);
  Log::Info("Message ID: {}", message.id);
  if (message.notification) LogNotification(*message.notification);
  if (!message.sender.empty()) Log::Info("From: {}", message.sender);
  if (!message.link.empty()) Log::Info("Link: {}", message.link);
  if (!message.data.empty()) Log::Info("Data: ");
  for (const auto& [key, value] : message.data) Log::Info(" {}: {}", key, value);
}

void MobileServicesWrapper::HandleInAppClick(const InAppDisplayMessage& message) {
  Log::Info("In-app message clicked: action ({}), age gate ({})", message.actionText, message.ageGateEnabled);
  if (!message.actionUrl.empty()) OnInAppMessageActionUrlClicked.Invoke(message.actionUrl, message.ageGateEnabled);
}

void RemoteConfigTest::OnStart() {
  const Ref<MobileServicesWrapper> wrapper = MobileServicesWrapper::Instance();
  wrapper->OnRemoteConfigData.Add(this, [wrapper] {
    wrapper->DisplayDefaultData();
    wrapper->DisplayAllKeys();
  });
  wrapper->FetchRemoteDataAsync();
}

}  // namespace Wenmoor::MobileServices
