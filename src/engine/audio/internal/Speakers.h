#pragma once

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <future>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/internal/SoundCatalogue.h"

namespace Engine::Internal {

enum class VoiceId : std::uint64_t {};

// How a voice should sound now.
struct VoiceSignal {
  const SoundFile* file = nullptr;
  float seconds = 0;  // how far the simulation has played it
  float gain = 1;
  float pitch = 1;
  float pan = 0;  // -1 left .. 1 right
  bool loop = false;
  bool paused = false;
};

// An OpenAL device that makes voices heard. It decides nothing and nothing reads back from it. Files are decoded on
// other threads when first needed. There is one at a time.
class Speakers {
 public:
  static constexpr int RecordingRate = 48000;

  // Each is null when it cannot be had.
  static std::unique_ptr<Speakers> OpenDevice();
  static std::unique_ptr<Speakers> OpenRecorder();
  ~Speakers();

  void Update(VoiceId voice, const VoiceSignal& signal);
  void Cut(VoiceId voice);
  // The voice has ended by the simulation's clock, which the device may lag: it sounds to its own end.
  void LetFinish(VoiceId voice);
  // Applies the updates. A recorder also renders one step.
  void EndStep();
  void SetSuspended(bool suspended);

  // Queues of raw samples, by any number that the caller keeps apart.
  void QueueOnStream(std::uint64_t stream, std::span<const std::int16_t> stereo, int sampleRate);
  void RunStream(std::uint64_t stream, bool running);
  void CloseStream(std::uint64_t stream);

  bool IsRecorder() const { return recorder; }
  bool WriteRecording(const std::filesystem::path& file) const;

 private:
  struct Buffer {
    ALuint name = 0;  // 0 when the file could not be decoded
    bool stereo = false;
  };
  struct Channel {
    VoiceSignal signal;
    float startSeconds = 0;
    ALuint source = 0;  // 0 until its buffer is ready
    bool started = false, paused = false, finishing = false;
  };

  Speakers(ALCdevice* device, ALCcontext* context, bool recorder);
  static std::unique_ptr<Speakers> Open(ALCdevice* device, std::vector<ALCint> attributes, bool recorder);
  static Buffer Decode(const std::filesystem::path& file);

  const Buffer* ReadyBuffer(const SoundFile* file);
  void Drive(Channel& channel);
  void Start(Channel& channel, const Buffer& buffer);
  void FreeFinishedChannels();
  void FreeIdleLongBuffers();

  ALCdevice* device;
  ALCcontext* context;
  bool recorder;
  std::map<const SoundFile*, std::shared_future<Buffer>> buffers;
  std::map<VoiceId, Channel> channels;
  std::map<std::uint64_t, ALuint> streamSources;
  std::vector<std::int16_t> recording;
};

}  // namespace Engine::Internal
