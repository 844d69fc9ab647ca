#pragma once

#include <cstdint>
#include <span>

namespace Engine {

// Sound that is made as it goes, such as a film's. Queue a little ahead of what should be heard; it falls silent when
// it runs dry and goes on when there is more. With no device or recording the samples are dropped.
class AudioStream {
 public:
  AudioStream();
  ~AudioStream() { Clear(); }
  AudioStream(const AudioStream&) = delete;
  AudioStream& operator=(const AudioStream&) = delete;

  // Interleaved left and right. Clear before changing the rate.
  void Queue(std::span<const std::int16_t> stereo, int sampleRate);
  void SetPaused(bool value);
  void Clear();

 private:
  std::uint64_t id;
  bool paused = false;
};

}  // namespace Engine
