#pragma once

// The parents' sound switches. Where there is no settings service, each has its default.
namespace KanvoVesko::Audio::GlobalAudio {

// Sets the voice language, which the engine remembers between runs. It does not store the setting.
void SetShouldUseEnglishVo(bool value);
bool AllowsCatchphrases();
// Ask before starting music: nothing stops what is already playing.
bool ShouldPlayBackgroundMusic();

}  // namespace KanvoVesko::Audio::GlobalAudio
