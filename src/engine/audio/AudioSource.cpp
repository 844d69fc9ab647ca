/*
 * Turns calls on a source into voices of the shared mixer, and finds them again by the voice's
 * `source`, since the component keeps no list of its own. Play and PlayOneShot both start through
 * one helper; the one-shot flag then keeps a voice from looping and from being cut by the next
 * Play. Listeners sign up with the mixer while they are enabled.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/internal/Mixer.h"
#include "engine/core/Journal.h"

namespace Engine {

using Internal::Mixer;
using Internal::Voice;

namespace {

void StartOn(Ref<AudioSource> source, const AudioClip& clip, bool oneShot) {
  const Internal::SoundGroup* group = Internal::FindSoundGroup(clip.id);
  if (!group || !source->IsActiveAndEnabled()) return;
  Voice& voice = Mixer::Get().Start(*group, source->GetNode());
  voice.source = source;
  voice.oneShot = oneShot;
  // The mixer moves and pans only a voice that has a position from the start.
  if (source->positional) voice.position = source->Position();
  Journal::Record(Journal::Kind::Sound, clip.id);
}

}  // namespace

std::vector<AudioClip> AudioClip::InFolder(const std::string& folder) {
  std::vector<AudioClip> clips;
  for (const auto& [id, group] : Internal::SoundCatalogue::Get().groups) {
    // The slash keeps "ui" from also matching "uix/click".
    if (id.starts_with(folder + '/')) clips.push_back({id});
  }
  return clips;
}

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole id is the name.
std::string AudioClip::Name() const { return id.substr(id.rfind('/') + 1); }

float AudioClip::Length() const {
  const Internal::SoundGroup* group = Internal::FindSoundGroup(id);
  return group ? std::ranges::max_element(group->variations, {}, &Internal::SoundFile::seconds)->seconds : 0;
}

void AudioSource::Play() {
  Mixer::Get().StopWhere([this](const Voice& voice) { return voice.source == this && !voice.oneShot; });
  StartOn(this, clip, false);
}

void AudioSource::PlayOneShot(const AudioClip& oneShot) { StartOn(this, oneShot, true); }

void AudioSource::Stop() {
  Mixer::Get().StopWhere([this](const Voice& voice) { return voice.source == this; });
}

bool AudioSource::IsPlaying() const {
  return std::ranges::any_of(Mixer::Get().voices, [this](const Voice& voice) { return voice.source == this; });
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioListener::OnEnable() { Mixer::Get().listeners.emplace_back(this); }
void AudioListener::OnDisable() { std::erase(Mixer::Get().listeners, Ref(this)); }

}  // namespace Engine
