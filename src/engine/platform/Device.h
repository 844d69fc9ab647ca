#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Facts about the machine and the app on it. A key in quotes is the launch override that replaces one.
namespace Engine::Device {

struct AppIdentity {
  std::string identifier = "com.wenmoor.vesko";
  std::string name = "Vesko";
  std::string maker = "Wenmoor";
  std::string version = "1.0.0";
};
AppIdentity& App();

// "Device.Editor": true for a developer's run, in which phone-only features stand aside.
bool IsEditor();
// "Device.Model"
std::string Model();
std::string Name();
std::string OperatingSystem();
// "Device.ApiLevel": a phone's system version. A desktop has none.
std::optional<int> ApiLevel();
// "Device.MemoryMb"
int MemoryMegabytes();
// What this process holds now; and a request to hand back to the system what it has freed.
float UsedMemoryMegabytes();
void ReturnFreedMemory();
int ProcessorCount();
// In the data folder.
std::optional<std::uint64_t> FreeDiskBytes();
// "Device.Locale": as "en-GB" or "de"; "en-US" when the system names none.
std::string Locale();

// While set, the screen does not go to sleep.
bool KeepsScreenAwake();
void KeepScreenAwake(bool awake);

}  // namespace Engine::Device
