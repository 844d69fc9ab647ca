#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/math/Rotation.h"

namespace Engine {

enum class LogLevel { Error, Assert, Warning, Info, Exception };

struct LogEntry {
  LogLevel level = LogLevel::Info;
  std::string message;
  std::string trace;  // empty for warnings and information

  bool IsFailure() const { return level != LogLevel::Info && level != LogLevel::Warning; }
};

// Any thread may write. What a listener logs reaches the console but no listener.
namespace Log {

// The message is taken as it is.
void Write(LogLevel level, std::string message);

template <class... Args>
void Info(fmt::format_string<Args...> pattern, Args&&... args) {
  Write(LogLevel::Info, fmt::format(pattern, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> pattern, Args&&... args) {
  Write(LogLevel::Warning, fmt::format(pattern, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> pattern, Args&&... args) {
  Write(LogLevel::Error, fmt::format(pattern, std::forward<Args>(args)...));
}
void Exception(const std::exception& exception);

// Lines written on the main thread.
Event<const LogEntry&>& OnMessage();

// Every line, on the thread that wrote it, one at a time. Once removal returns, the listener is not running.
ListenerToken AddThreadedListener(std::function<void(const LogEntry&)> listener);
void RemoveThreadedListener(ListenerToken token);

// What is also printed to standard error. Starts at Problems.
enum class Console { Nothing, Problems, Everything };
void SetConsole(Console console);

}  // namespace Log
}  // namespace Engine

// Vectors print as "(1.00, 2.00, 3.00)".
template <glm::length_t L>
struct fmt::formatter<glm::vec<L, float>> : fmt::formatter<std::string_view> {
  auto format(const glm::vec<L, float>& v, format_context& context) const {
    return fmt::format_to(context.out(), "({:.2f})", fmt::join(&v.x, &v.x + L, ", "));
  }
};
