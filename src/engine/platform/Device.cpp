/*
 * Answers questions about the machine from SDL, uname, the environment and the files under /proc
 * and /sys. Some answers can be replaced by a launch override, which is looked up again at each
 * call. The state kept here is the app's identity and the flag for keeping the screen awake.
 */
#include "engine/platform/Device.h"

#include <SDL.h>
#include <malloc.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>

#include "engine/formats/Texts.h"
#include "engine/platform/Files.h"
#include "engine/platform/LaunchOverrides.h"

namespace Engine::Device {
namespace {

bool screenKeptAwake = false;

// A missing override and an empty one look the same to the callers.
std::string Override(const std::string& key) { return LaunchOverrides::Find(key).value_or(""); }

utsname System() {
  utsname system{};
  uname(&system);
  return system;
}

std::string SystemLocale() {
  // In the order of precedence POSIX gives them; an empty variable counts as unset.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = getenv(variable); value && *value) return value;
  }
  return {};
}

}  // namespace

AppIdentity& App() {
  static AppIdentity identity;
  return identity;
}

bool IsEditor() { return Texts::ParseBool(Override("Device.Editor")).value_or(false); }

std::string Model() {
  std::string model = Override("Device.Model");
  // A file that cannot be read leaves the model empty, and the answer is then such as "Desktop
  // x86_64".
  if (model.empty()) std::getline(std::ifstream("/sys/class/dmi/id/product_name"), model);
  return Texts::IsBlank(model) ? std::string("Desktop ") + System().machine : Texts::Trim(model);
}

std::string Name() { return System().nodename; }
std::string OperatingSystem() { return std::string(System().sysname) + " " + System().release; }
std::optional<int> ApiLevel() { return Texts::ParseInt(Override("Device.ApiLevel")); }
int MemoryMegabytes() { return Texts::ParseInt(Override("Device.MemoryMb")).value_or(SDL_GetSystemRAM()); }

float UsedMemoryMegabytes() {
  long totalPages = 0, residentPages = 0;
  // Both counts are in pages: 25600 resident pages of 4096 bytes make 100 MB. They stay 0 if the
  // file cannot be read.
  std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
  return static_cast<float>(residentPages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void ReturnFreedMemory() { malloc_trim(0); }
int ProcessorCount() { return SDL_GetCPUCount(); }

std::optional<std::uint64_t> FreeDiskBytes() {
  std::error_code error;
  const auto space = std::filesystem::space(DataFolder::Path(), error);
  return error ? std::nullopt : std::optional(space.available);
}

std::string Locale() {
  const std::string full = LaunchOverrides::Find("Device.Locale").value_or(SystemLocale());
  // Cuts off encoding and variant: "de_DE.UTF-8" becomes "de_DE" and then "de-DE", while "C.UTF-8"
  // becomes "C" and so "en-US".
  const std::string name = full.substr(0, full.find_first_of(".@"));
  return name.empty() || name == "C" || name == "POSIX" ? "en-US" : Texts::Replace(name, "_", "-");
}

bool KeepsScreenAwake() { return screenKeptAwake; }

void KeepScreenAwake(bool awake) { screenKeptAwake = awake; }

}  // namespace Engine::Device
