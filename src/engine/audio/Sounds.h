#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

class Node;

// The sound groups, buses and events that content/sounds declares (docs/sound.md).
//
// What is playing follows the simulation's unscaled clock, with or without a device, and a sound that is fading, paused
// or muted is playing. An empty name does nothing; an unknown one is also reported to the journal as missing. A sound
// fades away with the scene it was started in.
namespace Sounds {

// Plays one variation of a group, flat or following a node; false when nothing started. A loop is not started twice
// in one place, and ends when its node goes or is switched off. Other sounds play out where the node last was.
bool Play(const std::string& id);
bool Play(const std::string& id, Ref<Node> node);

// Every voice of the group, or those that follow the node.
void Stop(const std::string& id);
void Stop(const std::string& id, Ref<Node> node);
void FadeOut(const std::string& id, float seconds);
void FadeOut(const std::string& id, Ref<Node> node, float seconds);
bool IsPlaying(const std::string& id);
bool IsPlaying(const std::string& id, Ref<Node> node);

bool Exists(const std::string& id);
// One id for each voice, oldest first.
std::vector<std::string> Playing();

// What the event starts follows `origin`, unless its group is flat or there is no origin.
void FireEvent(const std::string& name, Ref<Node> origin = nullptr);

// Factors on top of the declared volume and the current mix. A higher pitch also ends sounds sooner.
void SetBusVolume(const std::string& bus, float volume);
void SetBusPitch(const std::string& bus, float pitch);

// Remembered between runs. While it is English, a group that names an English counterpart plays that instead.
enum class VoiceLanguage { Unknown, English };
VoiceLanguage GetVoiceLanguage();
void SetVoiceLanguage(VoiceLanguage language);

}  // namespace Sounds
}  // namespace Engine
