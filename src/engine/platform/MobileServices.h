#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Async.h"
#include "engine/core/Time.h"

namespace Engine {

// A call to the mobile services. It ends in a later step; a cancelled one has failed.
class MobileTask : public AsyncOperation {
 public:
  bool cancelled = false;
  std::string errorCode;  // empty unless the services named one
  std::string result;
};

using MobileValue = std::variant<std::string, std::int64_t, double, bool>;

struct MobileParameter {
  std::string name;
  MobileValue value;
};

struct MobileFetchInfo {
  enum class Status { Pending, Success, Failure };
  enum class Reason { Unknown, Error, Throttled };

  Status status = Status::Pending;
  Reason reason = Reason::Unknown;
  Clock::UtcTime fetchTime;
  Clock::UtcTime throttledUntil;
};

struct MobileMessage {
  struct Notification {
    std::string title, body, icon, sound;
    std::optional<std::string> channelId;
  };

  std::string sender, id, link;
  std::optional<Notification> notification;
  std::map<std::string, std::string> data;
};

struct MobileInAppClick {
  std::string messageId, campaignName, actionUrl;
  int displayType = 0;
  bool ageGated = false;
};

// Analytics, remote key-values, dynamic links and messaging; reached as Phone().mobileServices.
class IMobileServices {
 public:
  using Task = std::shared_ptr<MobileTask>;

  static constexpr const char* Available = "Available";
  static constexpr const char* ScreenViewEvent = "screen_view";
  static constexpr const char* ScreenNameParameter = "screen_name";
  static constexpr const char* ScreenClassParameter = "screen_class";

  virtual ~IMobileServices() = default;

  // Its result is a status: Available, or what is wrong.
  virtual Task CheckDependencies() = 0;

  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void SetSessionTimeout(std::chrono::minutes timeout) = 0;
  virtual void SetUserId(const std::string& id) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  // Never logs, since log lines may be sent here.
  virtual void SendEvent(const std::string& name, const std::vector<MobileParameter>& parameters) = 0;
  virtual void ResetAnalytics() = 0;
  virtual Task FetchInstanceId() = 0;

  virtual Task SetDefaults(std::map<std::string, MobileValue> defaults) = 0;
  virtual Task Fetch() = 0;
  virtual MobileFetchInfo LastFetch() const = 0;
  // Fetched values count only from here on.
  virtual Task Activate() = 0;
  virtual std::vector<std::string> Keys(const std::string& prefix) const = 0;
  // An unknown key, or a value that cannot be converted, gives empty, zero or false.
  virtual std::string StringValue(const std::string& key) const = 0;
  virtual std::int64_t IntValue(const std::string& key) const = 0;
  virtual double DoubleValue(const std::string& key) const = 0;
  virtual bool BoolValue(const std::string& key) const = 0;

  virtual Task RequestMessagingPermission() = 0;
  virtual Task Subscribe(const std::string& topic) = 0;
  virtual Task Unsubscribe(const std::string& topic) = 0;
  virtual Task FetchToken() = 0;
  virtual Task DeleteToken() = 0;

  bool registersTokenOnStart = false;
  Event<const std::string&> onDynamicLink;
  Event<const std::string&> onToken;
  Event<const MobileMessage&> onMessage;
  Event<const MobileInAppClick&> onInAppClick;
};

// The desktop form, which contacts nobody. Its files are in the data folder. Every event goes to the journal by name
// and, unless collection is off, to a line of JSON in a file of limited size. A fetch reads one JSON object from a
// file, and finds nothing new when there is none or it is damaged; a damaged one is set aside. Incoming web links
// count as dynamic links.
namespace DesktopMobileServices {

inline constexpr const char* EventsFile = "analytics.jsonl";
inline constexpr const char* RemoteValuesFile = "remote-values.json";
inline constexpr std::size_t MaxEventsBytes = 256 << 10;

std::shared_ptr<IMobileServices> Create();

}  // namespace DesktopMobileServices
}  // namespace Engine
