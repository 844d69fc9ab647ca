#include "services/config/S3RemoteConfig.h"

#include "devtools/console/ConsoleView.h"
#include "engine/formats/Texts.h"
#include "engine/formats/TimeTexts.h"
#include "engine/formats/Xml.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/LaunchOverrides.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Web.h"
#include "foundation/utils/ThreadWrapper.h"

namespace Wenmoor::Core {
namespace {

using ConfigValue = IRemoteConfig::ConfigValue;
using UI::ConsoleView;

constexpr float downloadTimeout = 60;
constexpr float downloadRetryWaitTime = 60;
constexpr float fileCheckWait = 2;
constexpr const char* dateFormat = "HH:mm;yy:MM:dd";
// Small enough to parse within a frame.
constexpr std::size_t MaxFileBytes = 256 << 10;

WebOptions DownloadOptions() { return {.timeout = downloadTimeout, .maxBytes = MaxFileBytes}; }

void LogTagged(LogLevel level, const std::string& message) { Log::Write(level, "RemoteConfig: " + message); }

void LogRetry(LogLevel level, const WebRequest& request) {
  LogTagged(level, fmt::format("Error downloading remote config:{0}, trying again in {1} seconds",
                               request.FailureReason(), downloadRetryWaitTime));
}

const char* TypeNameOf(const ConfigValue& value) {
  constexpr std::array Names{"bool", "int", "float", "date", "string"};
  static_assert(Names.size() == std::variant_size_v<ConfigValue>);
  return Names.at(value.index());
}

std::string TextOf(const ConfigValue& value) {
  const auto describe = []<class T>(const T& held) {
    if constexpr (std::same_as<T, Clock::LocalTime>) {
      return TimeTexts::FormatDate(held, "yyyy-MM-dd HH:mm");
    } else {
      return fmt::to_string(held);
    }
  };
  return std::visit(describe, value);
}

std::string Rule(std::string_view character) {
  constexpr int Length = 22;
  return Texts::Replace(std::string(Length, '-'), "-", character);
}

// Sets `*result` to what `work` gives on another thread.
template <class T, class Work>
std::shared_ptr<AsyncOperation> OnWorker(std::shared_ptr<T> result, Work work) {
  return Utils::ThreadWrapper::CreateThread([result, work] { *result = work(); });
}

// None when there is no file. One that cannot be read, such as a folder in its place, is empty, and so invalid.
std::optional<std::string> TryReadFileAsText(const std::filesystem::path& path) {
  if (!Files::IsTaken(path)) return std::nullopt;
  return Files::Read(path, MaxFileBytes).value_or("");
}

}  // namespace

Ref<IRemoteConfig> RemoteConfigFactory::Create(const std::string& environment) {
  static Ref<IRemoteConfig> instance;
  if (instance) return instance;
  const Ref<Node> home = Node::Create("(Service) S3RemoteConfig");
  return instance = home->Add<S3RemoteConfig>([&](S3RemoteConfig& config) { config.SetEnvironment(environment); });
}

ConfigValue S3RemoteConfig::ParseConfigValue(const std::string& text) {
  if (const auto date = TimeTexts::ParseDate(text, dateFormat)) return *date;
  if (const auto flag = Texts::ParseBool(text)) return *flag;
  if (const auto integer = Texts::ParseInt(text)) return *integer;
  if (const auto number = Texts::ParseFloat(text)) return *number;
  return text;
}

S3RemoteConfig::ConfigVars S3RemoteConfig::ParseDocument(std::string_view text) {
  ConfigVars vars;
  for (XmlReader reader(text); reader.Seek("ConfigVar"); reader.Next()) {
    const std::string name = reader.Attribute("Name").value_or("");
    const std::optional<std::string> value = reader.Attribute("Value");
    if (name.empty() || !value) continue;
    if (!vars.emplace(name, ParseConfigValue(*value)).second) throw FormatError("Repeated ConfigVar " + name);
  }
  return vars;
}

std::optional<ConfigValue> S3RemoteConfig::FindValue(const std::string& key) const {
  const auto found = configVars.find(key);
  return found == configVars.end() ? std::nullopt : std::optional(found->second);
}

void S3RemoteConfig::AddRemoteConfigUpdatedEvent(UpdateHandler handler) {
  if (isReady) handler(this);
  onUpdated.Add(std::move(handler));
}

void S3RemoteConfig::RemoveRemoteConfigUpdatedEvent(const UpdateHandler& handler) {
  onUpdated.Remove(handler.GetOwner(), handler.Key());
}

std::string S3RemoteConfig::ToString() const {
  if (configVars.empty()) return isReady ? "Empty remote config." : "Remote config not ready.";
  std::vector<std::string> lines;
  for (const auto& [key, value] : configVars)
    lines.push_back(fmt::format("[{}: {} ({})]", key, TextOf(value), TypeNameOf(value)));
  return Texts::Join(lines, "\n");
}

void S3RemoteConfig::OnCreate() {
  GetNode()->MakePersistent();
  if (const std::string host = Hosts::Address(Hosts::ObjectStorage); !host.empty()) {
    remoteConfigUrl =
        host + "/" +
        fmt::format("{0}.{1}.remoteconfig/{2}", Device::App().identifier, environment, remoteConfigFileName);
  }
  remoteConfigPath = DataFolder::Path() / remoteConfigFileName;
  ConsoleView::RegisterCommand("remote_cfg_info", {this, &S3RemoteConfig::EchoInfo});
  ConsoleView::RegisterCommand("remote_cfg_add", {this, &S3RemoteConfig::AddTemporarily});
  Log::Info("Remote Config URL: {}", remoteConfigUrl);
  StartRoutine(FetchRoutine());
}

Routine S3RemoteConfig::FetchRoutine() {
  co_await ReadFromDiskRoutine();
  if (remoteConfigUrl.empty()) co_return;
  co_await HeadRoutine();
  const bool isCurrent = isOnDisk && !remoteETag.empty() && remoteETag == Preferences::GetString(remoteConfigETagKey);
  if (!isCurrent) co_await DownloadRoutine();
}

Routine S3RemoteConfig::ReadFromDiskRoutine() {
  const auto text = std::make_shared<std::optional<std::string>>();
  co_await OnWorker(text, [path = remoteConfigPath] { return TryReadFileAsText(path); });
  isOnDisk = false;
  if (!*text) co_return;
  std::optional<ConfigVars> vars;
  std::string problem = "it is empty, or cannot be read";
  try {
    if (!(*text)->empty()) vars = ParseDocument(**text);
  } catch (const FormatError& error) {
    problem = error.what();
  }
  if (vars) {
    Adopt(std::move(*vars));
    isOnDisk = true;
    co_return;
  }
  // Out of the way, so that it is reported once and not at every start. A damaged file is no fault of the code, so
  // this is a warning, without a stack trace.
  const auto fate = std::make_shared<std::string>();
  co_await OnWorker(fate, [path = remoteConfigPath] { return Files::SetAside(path); });
  LogTagged(LogLevel::Warning, fmt::format("Local remoteconfig.xml is invalid! It was {}: {}", *fate, problem));
}

Routine S3RemoteConfig::HeadRoutine() {
  while (true) {
    const auto request = Web::Head(remoteConfigUrl, DownloadOptions());
    co_await request;
    if (request->Succeeded()) co_return TakeETag(*request);
    LogRetry(LogLevel::Warning, *request);
    co_await RetryPause();
  }
}

Routine S3RemoteConfig::DownloadRoutine() {
  std::shared_ptr<WebRequest> request;
  while (true) {
    request = Web::Get(remoteConfigUrl, DownloadOptions());
    co_await request;
    if (request->Succeeded()) break;
    LogRetry(LogLevel::Error, *request);
    co_await RetryPause();
  }
  TakeETag(*request);
  if (remoteETag.empty() || request->Body().empty() || !TryParseRemoteConfig(request->Body())) co_return;

  const auto written = std::make_shared<bool>(false);
  co_await OnWorker(written,
                    [path = remoteConfigPath, text = request->TakeBody()] { return Files::Write(path, text); });
  if (!*written) co_return LogTagged(LogLevel::Error, "Cannot write " + remoteConfigPath.string());
  Preferences::SetString(remoteConfigETagKey, remoteETag);
  isOnDisk = true;
}

Routine S3RemoteConfig::RetryPause() {
  co_await WaitUntil(Web::IsReachable);
  co_await WaitForSeconds(downloadRetryWaitTime);
}

void S3RemoteConfig::TakeETag(const WebRequest& request) {
  remoteETag = request.Header("ETag").value_or("");
  if (remoteETag.empty()) LogTagged(LogLevel::Error, fmt::format("ETag not found for url: {0}", remoteConfigUrl));
}

bool S3RemoteConfig::TryParseRemoteConfig(const std::string& text) {
  ConfigVars vars;
  try {
    vars = ParseDocument(text);
  } catch (const FormatError& error) {
    Log::Exception(error);
    return false;
  }
  Adopt(std::move(vars));
  return true;
}

void S3RemoteConfig::Adopt(ConfigVars vars) {
  configVars = std::move(vars);
  isReady = true;
  onUpdated.Invoke(this);
}

void S3RemoteConfig::EchoInfo() const {
  ConsoleView::Echo(Texts::Join(
      {Rule("∨"), "remote config url: " + remoteConfigUrl, "remote config local path: " + remoteConfigPath.string(),
       "remote config vars:", ToString(), Rule("∧")},
      "\n"));
}

void S3RemoteConfig::AddTemporarily(const std::vector<std::string>& args) {
  if (args.size() != 2)
    return ConsoleView::Echo(R"(Expecting arguments in the form "<key> <value>".)", LogLevel::Error);
  const std::string& key = args.front();
  const ConfigValue value = ParseConfigValue(args.back());
  const bool isNew = configVars.insert_or_assign(key, value).second;
  ConsoleView::Echo(fmt::format(R"(Temporarily {} key "{}" with value "{}" of type "{}")",
                                isNew ? "added new" : "replacing existing", key, TextOf(value), TypeNameOf(value)));
  onUpdated.Invoke(this);
}

void S3RemoteConfigEditor::OnCreate() {
  S3RemoteConfig::OnCreate();
  StartRoutine(WatchRoutine());
}

Routine S3RemoteConfigEditor::WatchRoutine() {
  co_await WaitUntil([this] { return isReady; });
  const auto readWriteTime = [path = remoteConfigPath] {
    std::error_code missing;  // gives the earliest time there is
    return std::filesystem::last_write_time(path, missing);
  };
  const auto writeTime = std::make_shared<std::filesystem::file_time_type>();
  co_await OnWorker(writeTime, readWriteTime);
  for (auto lastModifiedTime = *writeTime;;) {
    co_await WaitForSeconds(fileCheckWait);
    co_await OnWorker(writeTime, readWriteTime);
    if (*writeTime <= lastModifiedTime) continue;
    lastModifiedTime = *writeTime;
    LogTagged(LogLevel::Error, "Local remote config file changed, reloading...");
    co_await ReadFromDiskRoutine();
  }
}

}  // namespace Wenmoor::Core
