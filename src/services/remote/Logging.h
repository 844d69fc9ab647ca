#pragma once

#include <memory>
#include <string>

// Lets whoever assembles the remote services choose once how much they say, while each adds its own tag.
namespace Wenmoor::RemoteServicesToolkit::Logging {

enum class LoggingLevel { Critical, Error, Warning, Info, Debug, None };

class ILogger {
 public:
  virtual ~ILogger() = default;
  virtual void Log(LoggingLevel level, const std::string& message) = 0;
  virtual LoggingLevel GetLoggingLevel() const = 0;

  void LogCritical(const std::string& message) { Log(LoggingLevel::Critical, message); }
  void LogError(const std::string& message) { Log(LoggingLevel::Error, message); }
  void LogWarning(const std::string& message) { Log(LoggingLevel::Warning, message); }
  void LogInfo(const std::string& message) { Log(LoggingLevel::Info, message); }
  void LogDebug(const std::string& message) { Log(LoggingLevel::Debug, message); }
};

using LoggerPtr = std::shared_ptr<ILogger>;

class NullLogger : public ILogger {
 public:
  void Log(LoggingLevel, const std::string&) override {}
  LoggingLevel GetLoggingLevel() const override { return LoggingLevel::None; }
};

// Writes "[Level]message" to the engine's log, unless the message is less severe than its own level.
class EngineLogger : public ILogger {
 public:
  explicit EngineLogger(LoggingLevel loggingLevel) : loggingLevel(loggingLevel) {}

  void Log(LoggingLevel level, const std::string& message) override;
  LoggingLevel GetLoggingLevel() const override { return loggingLevel; }

 private:
  LoggingLevel loggingLevel;
};

// Puts "[tag]" before each message.
class LoggerTagDecoratorLogger : public ILogger {
 public:
  LoggerTagDecoratorLogger(LoggerPtr decoratee, std::string tag)
      : decoratee(std::move(decoratee)), tag(std::move(tag)) {}

  void Log(LoggingLevel level, const std::string& message) override {
    decoratee->Log(level, "[" + tag + "]" + message);
  }
  LoggingLevel GetLoggingLevel() const override { return decoratee->GetLoggingLevel(); }

 private:
  LoggerPtr decoratee;
  std::string tag;
};

// A silent logger is given back as it is.
LoggerPtr AddTag(LoggerPtr logger, std::string tag);

}  // namespace Wenmoor::RemoteServicesToolkit::Logging
