/*
 * Reads the sound switches afresh from the settings service at each call, and passes the voice
 * language straight to the engine.
 */
#include "activity/sound/GlobalAudio.h"

#include "engine/audio/Sounds.h"
#include "foundation/contracts/SettingsService.h"
#include "foundation/services/ServiceContainer.h"

namespace KanvoVesko::Audio::GlobalAudio {
namespace {

bool ReadSwitch(const std::string& key, bool fallback) {
  const auto settings = ServiceContainer::GetService<SettingsService>();
  // Without a service the fallback decides: music is allowed and catchphrases are not.
  return settings ? settings->GetSwitch(key) : fallback;
}

}  // namespace

void SetShouldUseEnglishVo(bool value) {
  // Switching it off sets Unknown, not another language.
  Sounds::SetVoiceLanguage(value ? Sounds::VoiceLanguage::English : Sounds::VoiceLanguage::Unknown);
}

bool AllowsCatchphrases() { return ReadSwitch(PlayerPrefKeys::ShouldUseEnglishVo, false); }

bool ShouldPlayBackgroundMusic() { return ReadSwitch(PlayerPrefKeys::BackgroundMusic, true); }

}  // namespace KanvoVesko::Audio::GlobalAudio
