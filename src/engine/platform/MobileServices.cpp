/*
 * Plays the mobile services on a desktop with preferences, two files in the data folder and values
 * in memory. Calls that return a task go through Later, so the caller can subscribe before the
 * task ends. Remote values move from their file to fetched by Fetch and on to active by Activate,
 * and the getters look in active and then in defaults. Events become JSON lines in a file that is
 * cut down when full. A link is offered as it arrives, or after CheckDependencies if none was
 * offered before.
 */
#include "engine/platform/MobileServices.h"

#include <fmt/format.h>

#include <set>

#include "engine/core/Journal.h"
#include "engine/core/Log.h"
#include "engine/formats/Crypto.h"
#include "engine/formats/Json.h"
#include "engine/formats/Texts.h"
#include "engine/formats/TimeTexts.h"
#include "engine/platform/Files.h"
#include "engine/platform/Links.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Web.h"

namespace Engine::DesktopMobileServices {
namespace {

using Task = IMobileServices::Task;
using Values = std::map<std::string, std::string>;

constexpr const char* InstanceIdKey = "engine.mobile.instance_id";
constexpr const char* TokenKey = "engine.mobile.token";
constexpr const char* TopicKeyPrefix = "engine.mobile.topic.";

// Runs the work at the start of the next step. The task succeeds unless the work fails it.
Task Later(Owner owner, std::function<void(MobileTask&)> work) {
  const Task task = std::make_shared<MobileTask>();
  // The lambda holds the task, so it lasts until then even if the caller lets go of it. Succeed
  // comes after the work, so the result is filled in by the time the task is done.
  const auto finish = [task, work] {
    work(*task);
    task->Succeed();
  };
  Background::Finish(Background::Begin({owner, finish}));
  return task;
}

Task Answer(std::string result = {}) {
  return Later(Unowned, [result](MobileTask& task) { task.result = result; });
}

std::string RememberedUuid(const std::string& key) {
  if (!Preferences::Has(key)) Preferences::SetString(key, Crypto::NewUuid());
  return Preferences::GetString(key);
}

// When the file is full its older half goes.
void AppendEvent(const std::string& line) {
  const std::filesystem::path file = DataFolder::Path() / EventsFile;
  // MaxEventsBytes is 262144, so a line over 131072 bytes is dropped. A cut leaves at most 131071
  // old bytes, and with the longest line allowed they make 262143, still within the limit.
  if (line.size() > MaxEventsBytes / 2) return;
  std::error_code missing;
  const std::uintmax_t size = std::filesystem::file_size(file, missing);
  if (missing || size + line.size() <= MaxEventsBytes) {
    if (Files::Append(file, line) || !Files::IsTaken(file) || Files::Exists(file)) return;
    Log::Warning("The analytics file {} is not a file, and was {}", file.string(), Files::SetAside(file));
    std::ignore = Files::Append(file, line);
    return;
  }
  const std::string old = Files::Read(file, MaxEventsBytes).value_or("");
  // The cut falls on the first line end at or past the middle, so no JSON line is split; when
  // there is none, all the old text goes.
  const std::size_t cut = old.find('\n', MaxEventsBytes / 2);
  std::ignore = Files::Write(file, (cut == old.npos ? "" : old.substr(cut + 1)) + line);
}

// Empty when there is no file; none when it is damaged, and then set aside, so that it is reported once.
std::optional<Json> RemoteValues() {
  const std::filesystem::path file = DataFolder::Path() / RemoteValuesFile;
  if (!Files::IsTaken(file)) return Json::Object();
  try {
    const std::optional<std::string> text = Files::Read(file, Json::MaxBytes);
    if (!text) throw FormatError("It is too large, or cannot be read");
    if (Json document = Json::Parse(*text); document.IsObject()) return document;
    throw FormatError("It is not a JSON object");
  } catch (const FormatError& error) {
    // SetAside runs as an argument of the warning, so taking the warning out would leave the
    // damaged file in place for the next fetch.
    Log::Warning("The remote values are damaged and were {}: {}", Files::SetAside(file), error.what());
    return std::nullopt;
  }
}

class Services final : public IMobileServices, public SharedObject {
 public:
  Services() {
    Links::OnReceived().Add(Owner::Weak(this), [this](const std::string& url) { OfferLink(url); });
  }

  // The task ends in the next step and the launch link is offered in the one after, so a caller
  // may wait for the answer before it listens to onDynamicLink.
  Task CheckDependencies() override {
    const Task task = Answer(Available);
    // By the step after the answer, the caller has subscribed.
    task->WhenDone({this, [this] { Later(this, [this](MobileTask&) { OfferLaunchLink(); }); }});
    return task;
  }

  void SetCollectionEnabled(bool enabled) override { collecting = enabled; }
  void SetSessionTimeout(std::chrono::minutes timeout) override { sessionTimeout = timeout; }
  void SetUserId(const std::string& id) override { userId = id; }
  void SetUserProperty(const std::string& name, const std::string& value) override { properties.Set(name, value); }

  void SendEvent(const std::string& name, const std::vector<MobileParameter>& parameters) override {
    Journal::Record(Journal::Kind::Event, name);
    // The journal has the name by now, even with collection off. Leaving before the times are
    // touched means that uncollected events do not prolong a session.
    if (!collecting) return;
    const Clock::UtcTime now = Clock::UtcNow();
    // A session ends by silence, not by length. With 30 minutes, events at 10:00, 10:20 and 10:45
    // share the session of 10:00, and one at 11:20, 35 minutes later, starts another; a gap of
    // exactly 30 does not.
    if (now - lastEventTime > sessionTimeout) sessionStart = now;
    lastEventTime = now;
    Json values = Json::Object();
    for (const auto& [key, value] : parameters)
      values.Set(key, std::visit([](auto held) { return Json(held); }, value));
    constexpr std::string_view Stamp = "yyyy-MM-ddTHH:mm:ssZ";
    const Json event = Json::Object({{"time", TimeTexts::FormatDate(now, Stamp)},
                                     {"session", TimeTexts::FormatDate(sessionStart, Stamp)},
                                     {"user", userId},
                                     {"properties", properties},
                                     {"name", name},
                                     {"parameters", values}});
    AppendEvent(event.ToText() + "\n");
  }

  // The next FetchInstanceId makes a new id, since the old one is forgotten. The collection
  // switch, the session times and the messaging token stay as they are.
  void ResetAnalytics() override {
    userId.clear();
    properties = Json::Object();
    Preferences::Remove(InstanceIdKey);
    Files::Remove(DataFolder::Path() / EventsFile);
  }

  // The id is read or made at once and only its delivery waits, so a reset in between does not
  // alter this answer.
  Task FetchInstanceId() override { return Answer(RememberedUuid(InstanceIdKey)); }

  // Replaces all earlier defaults at once, before the task ends. Values of every type are held as
  // text, as the remote ones are, and the typed getters parse them again: 30 becomes "30".
  Task SetDefaults(std::map<std::string, MobileValue> values) override {
    defaults.clear();
    for (const auto& [key, value] : values)
      defaults[key] = std::visit([](auto held) { return fmt::to_string(held); }, value);
    return Answer();
  }

  Task Fetch() override {
    lastFetch.status = MobileFetchInfo::Status::Pending;
    return Later(this, [this](MobileTask&) { ReadRemoteValues(); });
  }

  MobileFetchInfo LastFetch() const override { return lastFetch; }
  Task Activate() override {
    // A copy of the whole map: a key that the last fetch no longer had leaves active too, and its
    // default shows again.
    return Later(this, [this](MobileTask&) { active = fetched; });
  }

  std::vector<std::string> Keys(const std::string& prefix) const override {
    // The set sorts the keys and lists one that is in both maps once. Values fetched but not
    // activated are left out.
    std::set<std::string> keys;
    for (const Values* values : {&defaults, &active}) {
      for (const auto& entry : *values) {
        if (entry.first.starts_with(prefix)) keys.insert(entry.first);
      }
    }
    return {keys.begin(), keys.end()};
  }

  // Being present in active is enough to hide the default, even with a value that is empty or does
  // not parse. With "5" as default and "abc" active, IntValue gives 0 and not 5.
  std::string StringValue(const std::string& key) const override {
    return active.contains(key) ? active.at(key) : defaults.contains(key) ? defaults.at(key) : "";
  }
  std::int64_t IntValue(const std::string& key) const override {
    return Texts::ParseInt64(StringValue(key)).value_or(0);
  }
  double DoubleValue(const std::string& key) const override { return Texts::ParseDouble(StringValue(key)).value_or(0); }
  bool BoolValue(const std::string& key) const override { return Texts::ParseBool(StringValue(key)).value_or(false); }

  Task RequestMessagingPermission() override { return Answer(); }

  Task Subscribe(const std::string& topic) override {
    Preferences::SetInt(TopicKeyPrefix + topic, 1);
    return Answer();
  }

  Task Unsubscribe(const std::string& topic) override {
    Preferences::Remove(TopicKeyPrefix + topic);
    return Answer();
  }

  Task FetchToken() override {
    return Later(this, [this](MobileTask& task) {
      // Must be asked before RememberedUuid, which stores a token and so would make each one look
      // old. Listeners of onToken run before the task succeeds.
      const bool isNew = !Preferences::Has(TokenKey);
      task.result = RememberedUuid(TokenKey);
      if (isNew) onToken.Invoke(task.result);
    });
  }

  Task DeleteToken() override {
    Preferences::Remove(TokenKey);
    return Answer();
  }

 private:
  void OfferLink(const std::string& url) {
    if (!onDynamicLink.HasListeners() || !Web::IsWebAddress(url)) return;
    // Set only once somebody listens, so a link that came too early can still be offered after a
    // later CheckDependencies. Set before the listeners run, so that a check they start does not
    // offer it twice.
    linkOffered = true;
    onDynamicLink.Invoke(url);
  }

  void OfferLaunchLink() {
    if (!linkOffered) OfferLink(Links::Incoming());
  }

  // A damaged file has nothing new, and the values fetched before it stay.
  void ReadRemoteValues() {
    if (const std::optional<Json> document = RemoteValues()) {
      fetched.clear();
      // Text is taken as it is and other values as their JSON text, so 5 becomes "5" and true
      // becomes "true".
      for (const auto& [key, value] : document->Members()) fetched[key] = value.AsString(value.ToText());
    }
    lastFetch = {MobileFetchInfo::Status::Success, {}, Clock::UtcNow()};
  }

  bool collecting = true;
  std::string userId;
  Json properties = Json::Object();
  std::chrono::minutes sessionTimeout{30};
  Clock::UtcTime sessionStart, lastEventTime;

  // Activate alone moves values from fetched to active, so a fetch does not change what the
  // getters answer.
  Values defaults, fetched, active;
  MobileFetchInfo lastFetch;
  bool linkOffered = false;
};

}  // namespace

std::shared_ptr<IMobileServices> Create() { return std::make_shared<Services>(); }

}  // namespace Engine::DesktopMobileServices
