#pragma once

#include <string>
#include <vector>

#include "tools/bake/Recipe.h"
#include "tools/bake/Signal.h"

namespace Bake {

struct Note {
  float start = 0, length = 0;  // seconds
  int key = 0;                  // MIDI: 60 is C4
  int velocity = 0;
};

// How a sound counts time. Without a tempo, each token of a pattern lasts its layer's step.
struct Metre {
  float barSeconds = 0;
  int beats = 4;
  int bars = 0;  // when set, patterns repeat until they fill this many
  float swing = 0;

  static Metre Of(const Line& head);
};

// "notes flute "C5 - E5 G5 | A5 . G5 -"": the tokens of a bar share it evenly.
std::vector<Note> ReadMelody(const Line& layer, const Metre& metre, Dice& dice);
// "chords harp "C Am F,G" play="1 3 4 3"": one figure, played on the chord of each bar.
std::vector<Note> ReadAccompaniment(const Line& layer, const Metre& metre, Dice& dice);

// Plays notes on a General MIDI instrument, given by name or by number (1 to 128), or on "drums".
Signal Perform(const std::string& instrument, const std::vector<Note>& notes);

}  // namespace Bake
