/*
 * Finds a spoken clip for each number when it is built and plays them on request. The clips are
 * kept by number, and a number without one is logged and left empty, so reading it plays nothing.
 */
#include "activity/voices/NumberReader.h"

#include "engine/assets/Translations.h"
#include "engine/formats/Texts.h"

namespace KanvoVesko::Audio {

NumberReader::NumberReader(Ref<AudioSource> audioSource) : audioSource(audioSource) { InitializeNumbers(); }

void NumberReader::InitializeNumbers() {
  const std::string language = Translations::CurrentLanguage();
  std::vector<AudioClip> clips = AudioClip::InFolder(fmt::format("{}/{}", audioPath, language));
  if (clips.empty()) {
    Log::Error("[NumberReader::InitializeNumbers] No localized VO for ({0}), falling back to English", language);
    clips = AudioClip::InFolder(englishAudioPath);
  }

  constexpr std::array Words{"one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"};
  for (int number = 1; number <= Highest; ++number) {
    const auto found = std::ranges::find_if(clips, [&](const AudioClip& clip) {
      // The English word is sought whatever the language of the folder, ignoring case, and the
      // first match wins: a clip named "VO_Seven" serves 7.
      return Texts::ToLower(clip.Name()).find(Words.at(number - 1)) != std::string::npos;
    });
    if (found != clips.end()) {
      numberVOs.at(number) = *found;
    } else {
      Log::Error("[NumberReader::InitializeNumbers] No localized audio for the number ({0}) in Language ({1})", number,
                 language);
    }
  }
}

// The range check keeps at() within the array, whose slot 0 is never filled. The returned length
// lets a caller wait until the voice ends.
float NumberReader::Read(int number) const {
  if (number < 1 || number > Highest) {
    Log::Warning("[NumberReader::ReadNumber] Number to read is out of 1-10 range ({0})", number);
    return 0;
  }
  const AudioClip& clip = numberVOs.at(number);
  if (!clip) {
    Log::Warning("[NumberReader::ReadNumber] No localized AudioClip for number ({0})", number);
    return 0;
  }
  audioSource->PlayOneShot(clip);
  return clip.Length();
}

}  // namespace KanvoVesko::Audio
