#pragma once

#include "foundation/Prelude.h"

namespace KanvoVesko::Audio {

// Plays one configured sound, flat (2D) or on a node (3D).
class AudioPlayer : public Component {
 public:
  std::string oneshotSFX;

  const std::string& OneshotSFX() const { return oneshotSFX; }

  // For scenes to wire to events.
  void PlayAudio2D() { PlayAudio2DWith({}); }
  void StopAudio2D() { StopAudio2DWith({}); }
  void PlayAudio3D() { PlayAudio3DWith(nullptr, {}); }
  void StopAudio3D() { StopAudio3DWith(nullptr, {}); }

  // An empty sound means the configured one, and an empty target this node.
  void PlayAudio2DWith(const std::string& sound);
  void StopAudio2DWith(const std::string& sound);
  void PlayAudio3DWith(Ref<Node> target, const std::string& sound);
  void StopAudio3DWith(Ref<Node> target, const std::string& sound);
  bool IsPlaying2D(const std::string& sound = {}) const;
  bool IsPlaying3D(Ref<Node> target = nullptr, const std::string& sound = {}) const;

  std::string GetSFXString(const std::string& sound) const { return sound.empty() ? oneshotSFX : sound; }
  Ref<Node> GetTargetTransform(Ref<Node> target) const { return target ? target : GetNode(); }
};

// Records which sound groups belong to an activity. It does nothing at run time.
class ActivityAudioClassGenerator : public Component {
 public:
  std::string activityNameSpace;
  Ref<Node> soundGroupsParent;
};

}  // namespace KanvoVesko::Audio
