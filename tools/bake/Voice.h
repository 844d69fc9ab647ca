#pragma once

#include <string>

#include "tools/bake/Recipe.h"
#include "tools/bake/Signal.h"

namespace Bake {

// "voice "ha:0.12:5>3 .:0.05 hau:0.3:7>0" pitch=300": wordless babble. Each syllable has its letters, its seconds and
// its tune in semitones from the speaker's pitch.
Signal Babble(const Line& layer, Dice& dice);

// "say seven": real words, from a speech synthesiser.
Signal Speak(const Line& layer);

}  // namespace Bake
