#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {

// Names a sound of content/sounds, for an AudioSource to play: AudioClip{"mus_menu_loop"}. Empty by default.
struct AudioClip {
  std::string id;

  // The clips whose ids begin with "folder/", in the order of their names.
  static std::vector<AudioClip> InFolder(const std::string& folder);

  explicit operator bool() const { return !id.empty(); }
  bool operator==(const AudioClip&) const = default;
  // The id without its folder.
  std::string Name() const;
  // In seconds, of the longest variation; 0 for an empty or missing clip.
  float Length() const;
};

// Plays clips on their own buses. Its fields are heard as they change, and switching it off stops all that it plays.
class AudioSource : public Component {
 public:
  static constexpr int Order = EngineOrder;

  AudioClip clip;
  bool loop = false;
  bool playOnEnable = false;
  bool positional = false;
  bool mute = false;
  float volume = 1;
  float pitch = 1;

  // Starts `clip` from its beginning, in place of what Play started before.
  void Play();
  // Over whatever is sounding, and never looped.
  void PlayOneShot(const AudioClip& oneShot);
  void Stop();
  bool IsPlaying() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// The ears: positional sounds are panned and softened by where they lie from this node. The one enabled last counts.
// With none, the main camera listens.
class AudioListener : public Component {
 public:
  static constexpr int Order = EngineOrder;
  static constexpr float DefaultRange = 25;

  // Sounds are at full volume within this distance, and fall with its square beyond.
  float range = DefaultRange;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Engine
