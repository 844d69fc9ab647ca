#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace Engine {

// Where the program is. Cheap to take; names are looked up only for the text.
class StackTrace {
 public:
  static StackTrace Capture();
  // A line per call, innermost first.
  std::string ToString() const;

 private:
  std::vector<std::uintptr_t> addresses;
};

// An exception that remembers where it was thrown. The engine logs it where it called into the game, and goes on.
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message) : runtime_error(message), trace(StackTrace::Capture()) {}
  const StackTrace& Trace() const { return trace; }

 private:
  StackTrace trace;
};

// Only inside a catch block.
void LogCurrentException() noexcept;

// Runs game code; what it throws is logged and goes no further.
template <class Function>
void Guarded(Function&& function) noexcept {
  try {
    function();
  } catch (...) {
    LogCurrentException();
  }
}

// "Outer.Inner.Class" and "Class".
std::string FullTypeName(const std::type_info& type);
std::string TypeName(const std::type_info& type);

}  // namespace Engine
