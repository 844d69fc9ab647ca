/*
 * Reads catalogue.json into plain structs at the first call that asks for the catalogue, and looks
 * groups up in it. The reading is all or nothing: a missing key or a wrong type throws, and the
 * one handler around the whole read logs the error and gives back an empty catalogue.
 */
#include "engine/audio/internal/SoundCatalogue.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Journal.h"
#include "engine/core/Log.h"

namespace Engine::Internal {
namespace {

using Json = nlohmann::json;

SoundGroup ReadGroup(const std::string& id, const Json& json, const std::filesystem::path& folder) {
  SoundGroup group{.id = id,
                   .bus = json.at("bus"),
                   .english = json.at("english"),
                   .volume = json.at("volume"),
                   .voiceLimit = json.at("limit"),
                   .loop = json.at("loop"),
                   .flat = json.at("flat")};
  for (const Json& clip : json.at("clips")) {
    // Clip paths are relative to the folder that holds the catalogue.
    group.variations.push_back({folder / clip.at("file").get<std::string>(), clip.at("seconds")});
  }
  return group;
}

SoundAction ReadAction(const Json& json) {
  using enum SoundAction::Kind;
  static const std::map<std::string, SoundAction::Kind> kinds = {{"play", Play},     {"stop", Stop}, {"pause", Pause},
                                                                 {"resume", Resume}, {"mute", Mute}, {"unmute", Unmute},
                                                                 {"mix", Mix}};
  // An unknown word makes kinds.at throw, which loses the whole catalogue and not just this event.
  return {kinds.at(json.at("do")), json.at("target"), json.at("fade"), json.at("delay")};
}

SoundCatalogue ReadCatalogue(const std::filesystem::path& folder) try {
  const Json json = Json::parse(std::ifstream(folder / "catalogue.json"));
  SoundCatalogue catalogue{.buses = json.at("buses"), .mixes = json.at("mixes")};
  for (const auto& [id, group] : json.at("groups").items()) catalogue.groups[id] = ReadGroup(id, group, folder);
  for (const auto& [name, actions] : json.at("events").items()) {
    // Made before the loop, so that an event without actions still exists and is not reported as
    // missing when it is fired.
    auto& event = catalogue.events[name];
    for (const Json& action : actions) event.push_back(ReadAction(action));
  }
  return catalogue;
} catch (const std::exception& error) {
  Log::Error("Cannot read the sound catalogue in {}: {}", folder.string(), error.what());
  return {};
}

}  // namespace

const SoundCatalogue& SoundCatalogue::Get() {
  // The pointer is not deleted, so the groups and files that voices point to outlast the
  // destruction of statics at exit.
  static const auto* catalogue = new SoundCatalogue(ReadCatalogue(Assets::Folder() / "sounds"));
  return *catalogue;
}

const SoundGroup* FindSoundGroup(const std::string& id) {
  if (id.empty()) return nullptr;
  const auto& groups = SoundCatalogue::Get().groups;
  const auto found = groups.find(id);
  if (found != groups.end()) return &found->second;
  Journal::Record(Journal::Kind::Missing, id);
  return nullptr;
}

}  // namespace Engine::Internal
