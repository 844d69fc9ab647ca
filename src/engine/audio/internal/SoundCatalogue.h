#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Engine::Internal {

struct SoundFile {
  std::filesystem::path path;
  float seconds = 0;
};

struct SoundGroup {
  std::string id;
  std::string bus;
  std::string english;  // the group that stands in for this one in English
  std::vector<SoundFile> variations;
  float volume = 1;
  int voiceLimit = 1;
  bool loop = false;
  bool flat = false;
};

struct SoundAction {
  enum class Kind { Play, Stop, Pause, Resume, Mute, Unmute, Mix };

  Kind kind = Kind::Play;
  std::string target;  // a group, a bus or a mix
  float fade = 0;
  float delay = 0;
};

// What the baker wrote about the sounds. Read once and never changed, so pointers into it stay good.
struct SoundCatalogue {
  using BusVolumes = std::map<std::string, float>;

  BusVolumes buses;
  std::map<std::string, BusVolumes> mixes;
  std::map<std::string, SoundGroup> groups;
  std::map<std::string, std::vector<SoundAction>> events;

  // Empty, with a logged error, when the file is missing or damaged.
  static const SoundCatalogue& Get();
};

// Null for an empty or unknown name. The unknown one is reported to the journal.
const SoundGroup* FindSoundGroup(const std::string& id);

}  // namespace Engine::Internal
