/*
 * Forwards samples and pauses to whichever speakers are open at the time of the call, under an id
 * given to no other stream of the run.
 */
#include "engine/audio/AudioStream.h"

#include "engine/audio/internal/Mixer.h"

namespace Engine {
namespace {

std::uint64_t streamsMade = 0;

Internal::Speakers* CurrentSpeakers() { return Internal::Mixer::Get().speakers.get(); }

}  // namespace

AudioStream::AudioStream() : id(++streamsMade) {}

void AudioStream::Queue(std::span<const std::int16_t> stereo, int sampleRate) {
  if (!CurrentSpeakers() || stereo.empty()) return;
  CurrentSpeakers()->QueueOnStream(id, stereo, sampleRate);
  // Sets a new source going, or one that ran dry, unless the stream is paused.
  SetPaused(paused);
}

void AudioStream::SetPaused(bool value) {
  paused = value;
  if (CurrentSpeakers()) CurrentSpeakers()->RunStream(id, !paused);
}

void AudioStream::Clear() {
  if (CurrentSpeakers()) CurrentSpeakers()->CloseStream(id);
}

}  // namespace Engine
