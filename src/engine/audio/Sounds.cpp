/*
 * Starts, stops and fades voices of the shared mixer by sound id, runs the actions of catalogue
 * events, and chooses the speakers that the mixer drives. Direct plays and event plays meet in one
 * Start, which turns down a missing group or a loop already running in that place; stops go
 * through Mixer::StopWhere with a predicate. Ids are matched against the name that was asked for,
 * so a voice that plays its English counterpart still answers to the original id.
 */
#include "engine/audio/Sounds.h"

#include "engine/audio/AudioOutput.h"
#include "engine/audio/internal/Mixer.h"
#include "engine/core/Journal.h"
#include "engine/platform/Preferences.h"

namespace Engine {

using Internal::FindSoundGroup;
using Internal::Mixer;
using Internal::SoundAction;
using Internal::SoundCatalogue;
using Internal::SoundGroup;
using Internal::Speakers;
using Internal::Voice;

namespace Sounds {
namespace {

constexpr auto VoiceLanguageKey = "engine.sound.voice.language";

// A source's voices are its own affair, and answer to no id.
auto Named(const std::string& id) {
  // Holds the id by reference, so the predicate must be used up before the caller's string goes.
  return [&id](const Voice& voice) { return voice.name == id && !voice.source; };
}

auto NamedOn(const std::string& id, Ref<Node> node) {
  return [&id, node](const Voice& voice) { return Named(id)(voice) && voice.Follows(node); };
}

const SoundGroup& InVoiceLanguage(const SoundGroup& group) {
  const bool standsIn = !group.english.empty() && GetVoiceLanguage() == VoiceLanguage::English;
  // The counterpart must itself be a group of the catalogue, since at() throws for one that is
  // not.
  return standsIn ? SoundCatalogue::Get().groups.at(group.english) : group;
}

bool IsLoopRunning(const SoundGroup& group, Ref<Node> node) {
  // A flat loop sounds the same everywhere, so one running for any node counts. One that is fading
  // out does not, so a loop can be started again during its own fade.
  return group.loop && std::ranges::any_of(Mixer::Get().voices, [&](const Voice& voice) {
           return Named(group.id)(voice) && !voice.stopping && (group.flat || voice.Follows(node));
         });
}

bool Start(const std::string& id, Ref<Node> node, float fadeIn = 0, float delay = 0) {
  const SoundGroup* group = FindSoundGroup(id);
  if (!group || IsLoopRunning(*group, node)) return false;
  Voice& voice = Mixer::Get().Start(InVoiceLanguage(*group), node);
  // Replaces the group's id, which Mixer::Start filled in, so that stops and queries find the
  // voice by the id they were given.
  voice.name = id;
  voice.delay = delay;
  // A flat voice keeps its node for matching but gets no position, so it is not panned and does
  // not end with the node.
  if (node && !group->flat) voice.position = node->Position();
  // A ramp starts at 1, so it is first dropped to 0 at once. With a fadeIn of 0 the second call
  // jumps straight back to 1.
  voice.fade.Begin(0, 0);
  voice.fade.Begin(1, fadeIn);
  Journal::Record(Journal::Kind::Sound, id);
  return true;
}

void SwitchMix(const std::string& mix, float seconds) {
  // Buses that the mix does not list keep the level they have.
  for (const auto& [bus, volume] : SoundCatalogue::Get().mixes.at(mix)) {
    Mixer::Get().buses[bus].mix.Begin(volume, seconds);
  }
}

void Perform(const SoundAction& action, Ref<Node> origin) {
  using enum SoundAction::Kind;
  // A target may be a sound id or a bus. By id a source's voices are passed over, but by bus they
  // are included.
  const auto targeted = [&](const Voice& voice) {
    return Named(action.target)(voice) || voice.group->bus == action.target;
  };
  auto voices = Mixer::Get().voices | std::views::filter(targeted);
  switch (action.kind) {
    case Play: Start(action.target, origin, action.fade, action.delay); break;
    case Stop: Mixer::Get().StopWhere(targeted, action.fade); break;
    case Mix: SwitchMix(action.target, action.fade); break;
    case Pause:
    case Resume:
      for (Voice& voice : voices) voice.paused = action.kind == Pause;
      break;
    case Mute:
    case Unmute:
      for (Voice& voice : voices) voice.muting.Begin(action.kind == Mute ? 0 : 1, action.fade);
      break;
  }
}

void SetOnBus(const std::string& bus, float Mixer::Bus::* setting, float value) {
  const auto found = Mixer::Get().buses.find(bus);
  if (found != Mixer::Get().buses.end()) {
    found->second.*setting = value;
  } else if (!bus.empty()) {
    Journal::Record(Journal::Kind::Missing, bus);
  }
}

}  // namespace

bool Play(const std::string& id) { return Start(id, nullptr); }
bool Play(const std::string& id, Ref<Node> node) { return node && Start(id, node); }

void Stop(const std::string& id) { FadeOut(id, 0); }
void Stop(const std::string& id, Ref<Node> node) { FadeOut(id, node, 0); }

void FadeOut(const std::string& id, float seconds) {
  // The lookup reports an unknown id to the journal, and stops an empty one here.
  if (FindSoundGroup(id)) Mixer::Get().StopWhere(Named(id), seconds);
}

void FadeOut(const std::string& id, Ref<Node> node, float seconds) {
  if (FindSoundGroup(id)) Mixer::Get().StopWhere(NamedOn(id, node), seconds);
}

bool IsPlaying(const std::string& id) { return std::ranges::any_of(Mixer::Get().voices, Named(id)); }

bool IsPlaying(const std::string& id, Ref<Node> node) {
  return std::ranges::any_of(Mixer::Get().voices, NamedOn(id, node));
}

bool Exists(const std::string& id) { return SoundCatalogue::Get().groups.contains(id); }

std::vector<std::string> Playing() {
  std::vector<std::string> ids;
  for (const Voice& voice : Mixer::Get().voices) ids.push_back(voice.name);
  return ids;
}

void FireEvent(const std::string& name, Ref<Node> origin) {
  if (name.empty()) return;
  const auto& events = SoundCatalogue::Get().events;
  if (!events.contains(name)) return Journal::Record(Journal::Kind::Missing, name);
  Journal::Record(Journal::Kind::Event, name);
  // A ref to a node that has gone counts as no origin, so the sounds start flat.
  if (!origin) origin = nullptr;
  for (const SoundAction& action : events.at(name)) {
    // A delayed play has its voice from the start, so that a stop can call it off.
    if (action.delay > 0 && action.kind != SoundAction::Kind::Play) {
      // The action may be held by reference because the catalogue is not changed or destroyed. The
      // origin is dropped, since only Play uses it.
      Mixer::Get().After(action.delay, [&action] { Perform(action, nullptr); });
    } else {
      Perform(action, origin);
    }
  }
}

void SetBusVolume(const std::string& bus, float volume) { SetOnBus(bus, &Mixer::Bus::volume, volume); }
void SetBusPitch(const std::string& bus, float pitch) { SetOnBus(bus, &Mixer::Bus::pitch, pitch); }

VoiceLanguage GetVoiceLanguage() { return static_cast<VoiceLanguage>(Preferences::GetInt(VoiceLanguageKey, 0)); }
void SetVoiceLanguage(VoiceLanguage language) { Preferences::SetInt(VoiceLanguageKey, static_cast<int>(language)); }

}  // namespace Sounds

namespace AudioOutput {
namespace {

// Remembers that a device was asked for, so that it can be opened again after a recording has
// taken its place.
bool deviceWanted = false;

// The old speakers close first, since OpenAL has one current context.
bool SwitchTo(std::unique_ptr<Speakers> (*open)()) {
  auto& speakers = Mixer::Get().speakers;
  speakers.reset();
  speakers = open();
  return speakers != nullptr;
}

}  // namespace

bool OpenDevice() {
  deviceWanted = true;
  return SwitchTo(Speakers::OpenDevice);
}

bool StartRecording() { return SwitchTo(Speakers::OpenRecorder); }

bool FinishRecording(const std::filesystem::path& file) {
  auto& speakers = Mixer::Get().speakers;
  if (!speakers || !speakers->IsRecorder()) return false;
  const bool written = speakers->WriteRecording(file);
  // The recorder goes even if writing failed, and its samples with it.
  speakers.reset();
  if (deviceWanted) OpenDevice();
  return written;
}

}  // namespace AudioOutput
}  // namespace Engine
