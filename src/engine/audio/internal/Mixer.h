#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/audio/internal/Speakers.h"
#include "engine/core/Scene.h"
#include "engine/math/Random.h"

namespace Engine::Internal {

// A level on its way to a target, in a straight line.
class Ramp {
 public:
  float Value() const { return value; }
  float SecondsLeft() const { return secondsLeft; }
  void Begin(float newTarget, float seconds);
  void Advance(float seconds);

 private:
  float value = 1, target = 1, secondsLeft = 0;
};

// One sounding of one variation of a group.
struct Voice {
  VoiceId id{};
  std::string name;  // the id that was asked for, which in English may not be the group's
  const SoundGroup* group = nullptr;
  const SoundFile* file = nullptr;
  Ref<Scene> scene;
  Ref<Node> node;
  Ref<AudioSource> source;
  std::optional<Vec3> position;  // none for a flat sound
  float seconds = 0;
  float delay = 0;
  Ramp fade, muting;
  bool oneShot = false;  // of a source
  bool paused = false;
  bool stopping = false;

  bool Follows(Ref<Node> other) const { return node.Id() == other.Id(); }
  bool Loops() const { return source ? source->loop && !oneShot : group->loop && !oneShot; }
  // A fade that would end sooner is left to do so.
  void FadeOut(float fadeSeconds);
};

// Keeps the voices and buses by the simulation's clock, and tells the speakers, if there are any, how they sound.
class Mixer {
 public:
  struct Bus {
    float declaredVolume = 1, volume = 1, pitch = 1;
    Ramp mix;
  };

  static Mixer& Get();

  // The reference is good until a voice is next started or stopped.
  Voice& Start(const SoundGroup& group, Ref<Node> node);
  void StopWhere(const std::function<bool(const Voice&)>& matches, float fadeSeconds = 0);

  // By the same clock as the voices.
  void After(float seconds, std::function<void()> action) { later.emplace_back(seconds, std::move(action)); }

  std::vector<Voice> voices;
  std::map<std::string, Bus> buses;
  std::vector<Ref<AudioListener>> listeners;
  std::unique_ptr<Speakers> speakers;

 private:
  Mixer();

  const SoundFile& ChooseVariation(const SoundGroup& group);
  void Step();
  void RunDueActions();
  void Follow(Voice& voice) const;
  // False once the voice is over.
  bool Advance(Voice& voice);
  float PitchOf(const Voice& voice) const;
  VoiceSignal SignalOf(const Voice& voice);
  void Place(VoiceSignal& signal, Vec3 position);
  Ref<Node> MainCamera();

  std::vector<std::pair<float, std::function<void()>>> later;
  std::uint64_t voicesStarted = 0;
  RandomGenerator random;  // its own, so that adding a variation changes nothing else in a run
  std::map<std::string, int> lastVariations;
  Ref<Node> mainCamera;
  int nextCameraSearch = 0;
};

}  // namespace Engine::Internal
