/*
 * Filters messages by severity, writes them to the engine's log, and wraps loggers so that they
 * add a tag.
 */
#include "services/remote/Logging.h"

#include "foundation/Prelude.h"

namespace Wenmoor::RemoteServicesToolkit::Logging {

void EngineLogger::Log(LoggingLevel level, const std::string& message) {
  // The rows follow the order of LoggingLevel, whose value is the index; a new level needs its row
  // at the same place.
  constexpr std::array<std::pair<const char*, LogLevel>, 5> Levels{{{"Critical", LogLevel::Error},
                                                                    {"Error", LogLevel::Error},
                                                                    {"Warning", LogLevel::Warning},
                                                                    {"Info", LogLevel::Info},
                                                                    {"Debug", LogLevel::Info}}};
  // Lower values are more severe: a logger at Warning (2) drops Info (3). None has no row in the
  // table.
  if (level > loggingLevel || level == LoggingLevel::None) return;
  const auto [name, engineLevel] = Levels.at(static_cast<std::size_t>(level));
  Engine::Log::Write(engineLevel, fmt::format("[{0}]{1}", name, message));
}

LoggerPtr AddTag(LoggerPtr logger, std::string tag) {
  if (logger->GetLoggingLevel() == LoggingLevel::None) return logger;
  // Tags nest with the first one added outermost: adding "A" and then "B" writes
  // "[Info][A][B]text".
  return std::make_shared<LoggerTagDecoratorLogger>(std::move(logger), std::move(tag));
}

}  // namespace Wenmoor::RemoteServicesToolkit::Logging
