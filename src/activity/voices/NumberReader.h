#pragma once

#include "engine/audio/AudioSource.h"
#include "foundation/Prelude.h"

namespace KanvoVesko::Audio {

// Speaks the numbers one to ten, in the language that was current when it was made, or else in English.
class NumberReader {
 public:
  explicit NumberReader(Ref<AudioSource> audioSource);

  // The seconds that it takes; 0 when nothing is played.
  float Read(int number) const;

 private:
  static constexpr const char* audioPath = "VO";
  static constexpr const char* englishAudioPath = "VO/English";
  static constexpr int Highest = 10;

  void InitializeNumbers();

  Ref<AudioSource> audioSource;
  std::array<AudioClip, Highest + 1> numberVOs;  // by number
};

}  // namespace KanvoVesko::Audio
