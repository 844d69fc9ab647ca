/*
 * Keeps the list of sounding voices and, in the audio phase of each frame, works out how they
 * should sound. Start and StopWhere change the list; a step runs the delayed actions that are due,
 * follows nodes and scenes, hands the speakers a signal for each voice, and only then moves the
 * clocks on. Voices age by the simulation's step with or without speakers, so the device has no
 * say in when a sound is over.
 */
#include "engine/audio/internal/Mixer.h"

#include "engine/core/Application.h"
#include "engine/core/Frame.h"
#include "engine/core/Time.h"

namespace Engine::Internal {
namespace {

constexpr float SceneEndFade = 0.3f;
constexpr float NodeEndFade = 0.1f;
constexpr float LowestPitch = 0.01f;
constexpr float WidestPan = 0.85f;
// Nearer sounds are panned as if they lay this far off, so that one passing the listener does not flip sides.
constexpr float NearestPanDistance = 8;
constexpr int StepsBetweenCameraSearches = 15;

}  // namespace

void Ramp::Begin(float newTarget, float seconds) {
  target = newTarget;
  secondsLeft = std::max(seconds, 0.f);
  if (secondsLeft == 0) value = target;
}

void Ramp::Advance(float seconds) {
  // Covers the share of the remaining way that this step is of the remaining time: from 1 to 0
  // with 0.4 s left, a step of 0.1 s gives 0.75. The last step lands on the target exactly, and
  // never divides by zero.
  value = seconds >= secondsLeft ? target : value + (target - value) * seconds / secondsLeft;
  secondsLeft = std::max(secondsLeft - seconds, 0.f);
}

void Voice::FadeOut(float fadeSeconds) {
  // Follow calls this again at every step while its reason lasts. Without the test the fade would
  // begin afresh each time and not reach its end.
  if (!stopping || fadeSeconds < fade.SecondsLeft()) fade.Begin(0, fadeSeconds);
  stopping = true;
}

Mixer& Mixer::Get() {
  static auto* mixer = new Mixer;  // never destroyed: components stop their sounds while the process ends
  return *mixer;
}

Mixer::Mixer() {
  for (const auto& [name, volume] : SoundCatalogue::Get().buses) buses[name].declaredVolume = volume;
  Frame::On(Phase::Audio).Add(Unowned, [this] { Step(); });
  Application::OnPauseChanged().Add(Unowned, [this](bool paused) {
    if (speakers) speakers->SetSuspended(paused);
  });
  // The mixer itself is not destroyed, so the speakers have to be closed here.
  Application::OnShutdown().Add(Unowned, [this] { speakers.reset(); });
}

const SoundFile& Mixer::ChooseVariation(const SoundGroup& group) {
  const int count = static_cast<int>(group.variations.size());
  int& last = lastVariations[group.id];
  last = (last + random.RangeInt(1, count)) % count;  // never the same twice running
  return group.variations[last];
}

Voice& Mixer::Start(const SoundGroup& group, Ref<Node> node) {
  const auto inGroup = [&group](const Voice& voice) { return voice.group == &group && !voice.stopping; };
  if (std::ranges::count_if(voices, inGroup) >= std::max(group.voiceLimit, 1)) {
    // Voices stand in the order they were started, so the first match is the oldest. It is cut at
    // once to make room. Voices already fading out do not count towards the limit, and a limit
    // below 1 is taken as 1.
    StopWhere([oldest = std::ranges::find_if(voices, inGroup)->id](const Voice& voice) { return voice.id == oldest; });
  }
  return voices.emplace_back(Voice{.id = VoiceId{++voicesStarted},
                                   .name = group.id,
                                   .group = &group,
                                   .file = &ChooseVariation(group),
                                   .scene = node ? node->GetScene() : Scenes::Active(),
                                   .node = node});
}

void Mixer::StopWhere(const std::function<bool(const Voice&)>& matches, float fadeSeconds) {
  for (auto voice = voices.begin(); voice != voices.end();) {
    if (!matches(*voice)) {
      // A voice that is still waiting out its delay has not been heard, so it is removed at once
      // even when a fade is asked for.
      ++voice;
    } else if (fadeSeconds > 0 && voice->delay <= 0) {
      voice++->FadeOut(fadeSeconds);
    } else {
      if (speakers) speakers->Cut(voice->id);
      voice = voices.erase(voice);
    }
  }
}

void Mixer::Step() {
  if (Application::IsPaused()) return;
  RunDueActions();
  for (Voice& voice : voices) {
    Follow(voice);
    // The signal goes out before the clocks move, so a new voice is first heard from second 0.
    if (speakers) speakers->Update(voice.id, SignalOf(voice));
  }
  if (speakers) speakers->EndStep();
  for (auto& [name, bus] : buses) bus.mix.Advance(Time::StepSeconds);
  for (auto voice = voices.begin(); voice != voices.end();) voice = Advance(*voice) ? voice + 1 : voices.erase(voice);
}

void Mixer::RunDueActions() {
  // The list is emptied first, because both the waiting actions and those that run may add to it.
  // With steps of 0.02 s, an action due after 0.05 s is put back three times and runs in the
  // fourth step.
  for (auto& [seconds, action] : std::exchange(later, {})) {
    seconds > 0 ? After(seconds - Time::StepSeconds, std::move(action)) : action();
  }
}

void Mixer::Follow(Voice& voice) const {
  if (voice.node) voice.scene = voice.node->GetScene();
  if (voice.node && voice.position) voice.position = voice.node->Position();
  if (!voice.scene) voice.FadeOut(SceneEndFade);
  // A placed loop would go on for ever without its node, so it fades. Other placed sounds play out
  // at the last position.
  if (voice.position && voice.Loops() && !(voice.node && voice.node->IsActive())) voice.FadeOut(NodeEndFade);
}

bool Mixer::Advance(Voice& voice) {
  // The fade-in waits with the delay. A voice told to stop meanwhile falls through, so that its
  // fade can run out and remove it.
  if (voice.delay > 0 && !voice.stopping) {
    voice.delay -= Time::StepSeconds;
    return true;
  }
  voice.fade.Advance(Time::StepSeconds);
  voice.muting.Advance(Time::StepSeconds);
  if (voice.stopping && voice.fade.SecondsLeft() == 0) {
    if (speakers) speakers->Cut(voice.id);
    return false;
  }
  if (!voice.paused && voice.delay <= 0) voice.seconds += Time::StepSeconds * PitchOf(voice);
  if (voice.Loops()) voice.seconds = std::fmod(voice.seconds, voice.file->seconds);
  if (voice.seconds < voice.file->seconds) return true;
  // The clock is over, but the speakers may lag behind it after slow decoding, so they play the
  // rest instead of being cut.
  if (speakers) speakers->LetFinish(voice.id);
  return false;
}

float Mixer::PitchOf(const Voice& voice) const {
  // The floor keeps time moving forward, so that a pitch of zero or less cannot hold a voice in
  // the list for ever.
  return std::max(LowestPitch, buses.at(voice.group->bus).pitch * (voice.source ? voice.source->pitch : 1));
}

VoiceSignal Mixer::SignalOf(const Voice& voice) {
  const Bus& bus = buses.at(voice.group->bus);
  float gain = bus.declaredVolume * bus.volume * bus.mix.Value();
  gain *= voice.group->volume * voice.fade.Value() * voice.muting.Value();
  if (voice.source) gain *= voice.source->mute ? 0 : voice.source->volume;
  VoiceSignal signal{.file = voice.file,
                     .seconds = voice.seconds,
                     .gain = std::max(0.f, gain),
                     .pitch = PitchOf(voice),
                     .loop = voice.Loops(),
                     .paused = voice.paused || voice.delay > 0};  // decoded while it waits
  if (voice.position) Place(signal, *voice.position);
  return signal;
}

void Mixer::Place(VoiceSignal& signal, Vec3 position) {
  const Ref<AudioListener> listener = listeners.empty() ? nullptr : listeners.back();
  const Ref<Node> ears = listener ? listener->GetNode() : MainCamera();
  // With nobody to hear it, the sound stays centred and at its own volume.
  if (!ears) return;
  const float range = listener ? listener->range : AudioListener::DefaultRange;
  const Vec3 offset = ears->InverseTransformDirection(position - ears->Position());
  const float distance = glm::length(offset);
  // A sound 4 to the right gets 0.85 * 4 / 8 = 0.425, and one 20 to the right the full 0.85.
  signal.pan = WidestPan * offset.x / std::max(distance, NearestPanDistance);
  // With a range of 25, a sound 50 away keeps 625 / 2500, a quarter of its gain.
  if (distance > range) signal.gain *= range * range / (distance * distance);
}

Ref<Node> Mixer::MainCamera() {
  // Looking through the scenes is spaced out, so that having no camera does not cost a search for
  // each placed voice at each step.
  if ((!mainCamera || !mainCamera->IsActive()) && Time::FrameCount() >= nextCameraSearch) {
    mainCamera = Scenes::FindNodeWithTag("MainCamera");
    nextCameraSearch = Time::FrameCount() + StepsBetweenCameraSearches;
  }
  return mainCamera;
}

}  // namespace Engine::Internal
