/*
 * Records where the program is as bare addresses and turns them into text only on request, and
 * makes C++ type names readable. Capture fills a StackTrace, and ToString later expands each
 * address through CallsAt into the calls inlined there and the function around them. Both share
 * the one libbacktrace state in Symbols. LogCurrentException rethrows what is being handled in
 * order to sort it by type for the log.
 */
#include "engine/core/Error.h"

#include <backtrace.h>
#include <cxxabi.h>

#include "engine/core/Log.h"

namespace Engine {
namespace {

constexpr std::size_t MaxCalls = 32;
constexpr std::size_t MaxNameLength = 140;

// Frames that have no debug information are simply left unnamed.
void IgnoreLookupError(void*, const char*, int) {}

backtrace_state* Symbols() {
  // Made once and kept, since libbacktrace cannot free a state. The `true` lets several threads
  // use it.
  static backtrace_state* const state = backtrace_create_state(nullptr, true, IgnoreLookupError, nullptr);
  return state;
}

std::string Demangled(const char* name) {
  // The demangler allocates with malloc, hence std::free. It returns null for a name it cannot
  // read, which is then given back unchanged.
  const std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(name, nullptr, nullptr, nullptr), std::free);
  return text ? text.get() : name;
}

struct Call {
  std::string function;
  std::string place;
};

// The calls inlined at an address, innermost first, and last the function that holds them.
std::vector<Call> CallsAt(std::uintptr_t address) {
  std::vector<Call> calls;
  const auto addCall = [](void* list, std::uintptr_t, const char* file, int line, const char* function) {
    const auto place = file ? fmt::format(" ({}:{})", std::filesystem::path(file).filename().string(), line) : "";
    static_cast<std::vector<Call>*>(list)->push_back({function ? Demangled(function) : "?", place});
    // Zero asks for the next inlined call; anything else would end the list early.
    return 0;
  };
  backtrace_pcinfo(Symbols(), address, addCall, IgnoreLookupError, &calls);
  // Keeps back() valid below when there is no debug information.
  if (calls.empty()) calls.push_back({"?", ""});

  // The symbol table knows only the function that holds the address, not those inlined into it, so
  // only the last call is renamed.
  const auto qualify = [](void* call, std::uintptr_t, const char* symbol, std::uintptr_t, std::uintptr_t) {
    if (symbol) static_cast<Call*>(call)->function = Demangled(symbol);
  };
  backtrace_syminfo(Symbols(), address, qualify, IgnoreLookupError, &calls.back());
  return calls;
}

}  // namespace

StackTrace StackTrace::Capture() {
  StackTrace trace;
  const auto add = [](void* list, std::uintptr_t address) {
    auto& addresses = *static_cast<std::vector<std::uintptr_t>*>(list);
    addresses.push_back(address);
    // Non-zero stops the walk, here right after the 32nd address.
    return static_cast<int>(addresses.size() == MaxCalls);
  };
  // Skipping one frame leaves Capture itself out.
  backtrace_simple(Symbols(), 1, add, IgnoreLookupError, &trace.addresses);
  return trace;
}

std::string StackTrace::ToString() const {
  std::string text;
  for (const std::uintptr_t address : addresses) {
    for (const Call& call : CallsAt(address)) {
      text += fmt::format("  at {}{}\n", call.function.substr(0, MaxNameLength), call.place);
    }
  }
  return text;
}

void LogCurrentException() noexcept {
  try {
    // With no exception in flight this would terminate the program.
    throw;
  } catch (const std::exception& exception) {
    Log::Exception(exception);
  } catch (...) {
    Log::Write(LogLevel::Exception, "Unknown exception");
  }
}

std::string FullTypeName(const std::type_info& type) {
  std::string name = Demangled(type.name());
  for (std::size_t at = 0; (at = name.find("::", at)) != std::string::npos;) name.replace(at, 2, ".");
  return name;
}

std::string TypeName(const std::type_info& type) {
  const std::string name = FullTypeName(type);
  // For "A.B<C.D>" the search for a dot runs backwards from the '<', finds the one at 1 and leaves
  // "B<C.D>". Without a dot, npos + 1 is 0 and the whole name stays.
  return name.substr(name.rfind('.', name.find('<')) + 1);
}

}  // namespace Engine
