/*
 * Plays through OpenAL what the mixer describes. Update only stores a voice's latest signal in its
 * channel; EndStep then drives the channels, renders a block when recording, and frees what is
 * done with. Files are decoded on other threads into buffers shared by the channels that play the
 * same file, and a channel gets its source once its buffer is ready. Streams have sources of their
 * own outside this cycle, fed and run by direct calls. A recorder uses a loopback device, which
 * renders only when asked.
 */
#define AL_ALEXT_PROTOTYPES
#include "engine/audio/internal/Speakers.h"

#include <sndfile.h>
#include <unistd.h>

#include <cstdio>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine::Internal {
namespace {

// Brings a single sound near full scale. The limiter catches a pile of them.
constexpr float MasterGain = 1.6f;
// How far to the side a pan of 1 lies, 30 degrees; a pan of 0.85 lies at 25.5.
constexpr float SpeakerAngle = std::numbers::pi_v<float> / 6;
// A centred mono sound is shared between two speakers; a stereo one is not, and is lowered to match.
constexpr float StereoGain = std::numbers::sqrt2_v<float> / 2;
// A sound whose decoding took longer than this joins in where the simulation is, and not where it was.
constexpr float LongestLag = 0.5f;
// Longer clips are freed when they stop.
constexpr float LongestKeptSeconds = 8;

using SoundStream = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

ALint Ask(ALuint source, ALenum property) {
  ALint value = 0;
  alGetSourcei(source, property, &value);
  return value;
}

// Having no source counts as stopped, so that a channel whose file could not be decoded is freed
// too.
bool HasStopped(ALuint source) { return !source || Ask(source, AL_SOURCE_STATE) == AL_STOPPED; }

void FreePlayedBuffers(ALuint source) {
  std::vector<ALuint> played(Ask(source, AL_BUFFERS_PROCESSED));
  alSourceUnqueueBuffers(source, static_cast<ALsizei>(played.size()), played.data());
  alDeleteBuffers(static_cast<ALsizei>(played.size()), played.data());
}

// Sound drivers write to standard error about every card that they try. This takes that to the log instead.
ALCdevice* OpenDefaultDevice() {
  const std::unique_ptr<FILE, decltype(&std::fclose)> chatter(std::tmpfile(), &std::fclose);
  // A copy of standard error, to put it back afterwards. If there is no temporary file or no copy,
  // the device is opened without catching the messages.
  const int terminal = chatter ? dup(STDERR_FILENO) : -1;
  if (terminal < 0) return alcOpenDevice(nullptr);

  dup2(fileno(chatter.get()), STDERR_FILENO);
  ALCdevice* device = alcOpenDevice(nullptr);
  dup2(terminal, STDERR_FILENO);
  close(terminal);

  std::string text;
  // The duplicated descriptor shares its offset with the file, which therefore stands at the end
  // of what was written.
  std::rewind(chatter.get());
  for (int c; (c = std::fgetc(chatter.get())) != EOF;) text += static_cast<char>(c);
  if (!text.empty()) Log::Info("The sound drivers said:\n{}", text);
  return device;
}

}  // namespace

std::unique_ptr<Speakers> Speakers::OpenDevice() { return Open(OpenDefaultDevice(), {}, false); }

std::unique_ptr<Speakers> Speakers::OpenRecorder() {
  return Open(
      alcLoopbackOpenDeviceSOFT(nullptr),
      {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT, ALC_FREQUENCY, RecordingRate},
      true);
}

std::unique_ptr<Speakers> Speakers::Open(ALCdevice* device, std::vector<ALCint> attributes, bool recorder) {
  if (!device) return nullptr;
  // The closing 0 ends the attribute list, so anything added must go before it.
  attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
  ALCcontext* context = alcCreateContext(device, attributes.data());
  if (!context) {
    alcCloseDevice(device);
    return nullptr;
  }
  return std::unique_ptr<Speakers>(new Speakers(device, context, recorder));
}

Speakers::Speakers(ALCdevice* device, ALCcontext* context, bool recorder)
    : device(device), context(context), recorder(recorder) {
  alcMakeContextCurrent(context);
  // The mixer has already worked distance into the gain, and a source's position here only gives
  // its direction.
  alDistanceModel(AL_NONE);
  alListenerf(AL_GAIN, MasterGain);
}

// The order matters: a buffer cannot be deleted while a source uses it, and sources and buffers
// need the context, which in turn must go before its device.
Speakers::~Speakers() {
  while (!channels.empty()) Cut(channels.begin()->first);
  while (!streamSources.empty()) CloseStream(streamSources.begin()->first);
  // get() waits for a decoding still under way, which would otherwise make its buffer after the
  // context had gone.
  for (const auto& [file, buffer] : buffers) alDeleteBuffers(1, &buffer.get().name);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
  alcCloseDevice(device);
}

// Runs on a thread of its own, so it touches no member of the speakers and hands over its result
// through the future.
Speakers::Buffer Speakers::Decode(const std::filesystem::path& file) {
  SF_INFO info{};
  const SoundStream stream(sf_open(file.c_str(), SFM_READ, &info), sf_close);
  std::vector<std::int16_t> samples;
  if (stream && info.channels <= 2) {
    std::array<std::int16_t, 8192> block;
    while (const sf_count_t count = sf_read_short(stream.get(), block.data(), block.size())) {
      samples.insert(samples.end(), block.begin(), block.begin() + count);
    }
  }
  if (samples.empty()) {
    Log::Error("Cannot decode the sound {}", file.string());
    // The empty buffer, with name 0, is kept like any other, so a bad file is not decoded anew at
    // each step.
    return {};
  }
  Buffer buffer{.stereo = info.channels == 2};
  alGenBuffers(1, &buffer.name);
  alBufferData(buffer.name, buffer.stereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof samples[0]), info.samplerate);
  return buffer;
}

const Speakers::Buffer* Speakers::ReadyBuffer(const SoundFile* file) {
  // A file seen for the first time gets an empty future here, and the next line starts its
  // decoding. Later calls find the same future, so voices of one file share one buffer.
  auto& buffer = buffers[file];
  if (!buffer.valid()) buffer = std::async(std::launch::async, Decode, file->path);
  // A recording waits, so that it is the same every time.
  const bool ready = recorder || buffer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  return ready ? &buffer.get() : nullptr;
}

void Speakers::Update(VoiceId voice, const VoiceSignal& signal) {
  // startSeconds is set by the first update alone; later ones replace only the signal. Start
  // compares the two to see how long decoding took.
  channels.try_emplace(voice, Channel{.startSeconds = signal.seconds}).first->second.signal = signal;
}

void Speakers::Cut(VoiceId voice) {
  const auto channel = channels.extract(voice);
  // Nothing happens for a voice without a channel, or for one that has no source yet.
  if (channel && channel.mapped().source) alDeleteSources(1, &channel.mapped().source);
}

void Speakers::LetFinish(VoiceId voice) {
  if (channels.contains(voice)) channels[voice].finishing = true;
}

void Speakers::Start(Channel& channel, const Buffer& buffer) {
  // Set even when there is nothing to play, so that a failed file is not tried again and its
  // channel can be freed.
  channel.started = true;
  if (buffer.name) alGenSources(1, &channel.source);
  if (!channel.source) return;
  // A voice first seen at second 0 whose buffer is ready at 0.2 plays from 0, a little behind. One
  // that is ready at 0.8 starts at 0.8.
  const bool late = channel.signal.seconds - channel.startSeconds > LongestLag;
  alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(buffer.name));
  // Stereo goes straight to the two speakers, untouched by the position; mono is panned by it.
  alSourcei(channel.source, AL_DIRECT_CHANNELS_SOFT, buffer.stereo);
  alSourcef(channel.source, AL_SEC_OFFSET, late ? channel.signal.seconds : channel.startSeconds);
  channel.paused = true;  // until its gain and place are set
}

void Speakers::Drive(Channel& channel) {
  const VoiceSignal& signal = channel.signal;
  const Buffer* buffer = ReadyBuffer(signal.file);
  if (buffer && !channel.started) Start(channel, *buffer);
  // Also guards the use of `buffer` below: a source exists only once its buffer was ready, and a
  // buffer is not freed while a channel plays its file.
  if (!channel.source) return;
  const float angle = signal.pan * SpeakerAngle;
  alSourcef(channel.source, AL_GAIN, signal.gain * (buffer->stereo ? StereoGain : 1));
  alSourcef(channel.source, AL_PITCH, signal.pitch);
  alSourcei(channel.source, AL_LOOPING, signal.loop);
  // A pan of 0 gives (0, 0, -1), straight ahead; a positive one turns to the right along a circle
  // of radius 1.
  alSource3f(channel.source, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
  // Acts only when the state changes, since alSourcePlay on a playing source would start it again
  // from the beginning. Start leaves `paused` true, so a new voice that is not paused gets its
  // first play here.
  if (std::exchange(channel.paused, signal.paused) == signal.paused) return;
  (signal.paused ? alSourcePause : alSourcePlay)(channel.source);
}

void Speakers::FreeFinishedChannels() {
  for (auto next = channels.begin(); next != channels.end();) {
    // The iterator moves on first, because Cut erases the entry it stood on.
    const auto& [voice, channel] = *next++;
    // A channel still waiting for its buffer is kept although its voice is over, so that a short
    // sound is heard even when decoded late.
    if (channel.finishing && channel.started && HasStopped(channel.source)) Cut(voice);
  }
}

void Speakers::FreeIdleLongBuffers() {
  for (auto next = buffers.begin(); next != buffers.end();) {
    const SoundFile* file = next++->first;
    const auto playsFile = [file](const auto& entry) { return entry.second.signal.file == file; };
    if (file->seconds <= LongestKeptSeconds || std::ranges::any_of(channels, playsFile)) continue;
    // One that is still being decoded is left for a later step.
    if (const Buffer* buffer = ReadyBuffer(file)) {
      alDeleteBuffers(1, &buffer->name);
      buffers.erase(file);
    }
  }
}

void Speakers::EndStep() {
  for (auto& [voice, channel] : channels) Drive(channel);
  if (recorder) {
    // Frames are left and right pairs, hence twice as many samples. At a rate of 48000, a step of
    // 0.02 s would take 960 frames and 1920 samples.
    const auto frames = static_cast<ALCsizei>(std::lround(RecordingRate * Time::StepSeconds));
    recording.resize(recording.size() + 2 * frames);
    alcRenderSamplesSOFT(device, &*(recording.end() - 2 * frames), frames);
  }
  // Channels go first, so that a long buffer whose last channel ends here can be freed in the same
  // step.
  FreeFinishedChannels();
  FreeIdleLongBuffers();
}

void Speakers::SetSuspended(bool suspended) {
  // A loopback device renders only in EndStep, so it stands still by itself while the mixer is not
  // stepping.
  if (!recorder) (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device);
}

void Speakers::QueueOnStream(std::uint64_t stream, std::span<const std::int16_t> stereo, int sampleRate) {
  ALuint& source = streamSources[stream];
  if (!source) {
    alGenSources(1, &source);
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcef(source, AL_GAIN, StereoGain);
  }
  // Asked before the queue changes. A new source is in its initial state, not stopped, and needs
  // no rewinding.
  const bool ranDry = HasStopped(source);
  // Must come before the rewind, after which no buffer counts as played and the old ones could not
  // be taken off the queue.
  FreePlayedBuffers(source);
  if (ranDry) alSourceRewind(source);  // a stopped source counts whatever it is given as played
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, AL_FORMAT_STEREO16, stereo.data(), static_cast<ALsizei>(stereo.size_bytes()), sampleRate);
  alSourceQueueBuffers(source, 1, &buffer);
}

void Speakers::RunStream(std::uint64_t stream, bool running) {
  if (!streamSources.contains(stream)) return;
  const ALuint source = streamSources[stream];
  const ALint state = Ask(source, AL_SOURCE_STATE);
  if (!running) alSourcePause(source);
  // A playing source is left alone, since playing it again would restart its queue. One that ran
  // dry also stays as it is, until new samples rewind it.
  if (running && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(source);
}

void Speakers::CloseStream(std::uint64_t stream) {
  const auto entry = streamSources.extract(stream);
  if (!entry) return;
  alSourcePlay(entry.mapped());  // only a source that has played can stop, and give up its whole queue
  alSourceStop(entry.mapped());
  FreePlayedBuffers(entry.mapped());
  alDeleteSources(1, &entry.mapped());
}

bool Speakers::WriteRecording(const std::filesystem::path& file) const {
  SF_INFO info{.samplerate = RecordingRate, .channels = 2, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
  const SoundStream stream(sf_open(file.c_str(), SFM_WRITE, &info), sf_close);
  // sf_write_short counts single samples and not frames, which is what the recording's size gives.
  // A short write, as on a full disk, counts as failure.
  const auto count = static_cast<sf_count_t>(recording.size());
  return stream && sf_write_short(stream.get(), recording.data(), count) == count;
}

}  // namespace Engine::Internal
