/*
 * Reads the patterns of "notes" and "chords" layers into timed MIDI notes. LayOut splits a pattern
 * into slots with start and end times; NotesOf then merges ties, leaves out rests, draws
 * velocities and asks a KeyFinder which keys a name stands for. ReadMelody's finder reads note and
 * drum names by themselves, while ReadAccompaniment's looks up the chord that sounds at the slot's
 * time. A Metre with a bar length of 0 means that there is no tempo.
 */
#include "tools/bake/Score.h"

#include <algorithm>
#include <functional>

namespace Bake {
namespace {

const std::map<std::string, int> DrumKeys = {
    {"kick", 36},    {"rim", 37},      {"snare", 38},    {"clap", 39},        {"hat", 42},      {"lowtom", 45},
    {"openhat", 46}, {"tom", 48},      {"crash", 49},    {"ride", 51},        {"tamb", 54},     {"splash", 55},
    {"cowbell", 56}, {"rattle", 58},   {"bongo", 60},    {"lowbongo", 61},    {"conga", 63},    {"lowconga", 64},
    {"cabasa", 69},  {"maraca", 70},   {"whistle", 71},  {"longwhistle", 72}, {"guiro", 73},    {"longguiro", 74},
    {"clave", 75},   {"block", 76},    {"lowblock", 77}, {"cuica", 78},       {"triangle", 81}, {"shaker", 82},
    {"jingle", 83},  {"belltree", 84}, {"castanet", 85}};

// Semitones above the root. The first three must be the triad, since ChordKeys counts digits
// through them alone.
const std::map<std::string, std::vector<int>> ChordShapes = {
    {"", {0, 4, 7}},     {"m", {0, 3, 7}},   {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}},
    {"6", {0, 4, 7, 9}}, {"sus", {0, 5, 7}}, {"dim", {0, 3, 6}},   {"aug", {0, 4, 8}}};

// A token of a pattern, placed in time.
struct Slot {
  std::string token;
  float start, end;
};

// Takes a letter and its sharp or flat off the front of a text, and gives the semitones above C.
int TakePitchClass(std::string& text) {
  constexpr std::string_view Letters = "C.D.EF.G.A.B";
  if (text.empty() || text[0] < 'A' || text[0] > 'G') throw std::invalid_argument("not a note or chord: " + text);
  const int accidental = text[1] == '#' ? 1 : text[1] == 'b' ? -1 : 0;
  const int pitch = int(Letters.find(text[0])) + accidental;
  // Leaves the kind of chord or the octave for the caller: "F#m7" returns 6 and becomes "m7".
  text.erase(0, accidental ? 2 : 1);
  return pitch;
}

int KeyOf(std::string name) {
  if (DrumKeys.contains(name)) return DrumKeys.at(name);
  const int pitch = TakePitchClass(name);
  // MIDI puts C4 at 60: 0 + 12 * (4 + 1).
  return pitch + 12 * (int(ParseNumber(name)) + 1);
}

// "x" is the whole chord, voiced within one octave so that changes are smooth. A digit counts up the triad from the
// root: 1 root, 2 third, 3 fifth, 4 octave; 0 is the fifth below.
std::vector<int> ChordKeys(std::string chord, const std::string& token, int octave) {
  constexpr int LowestRoot = -5;  // G, A and B lie below the octave's C
  // Brings a pitch into -5 to 6: G at 7 becomes -5, while F# at 6 stays.
  const auto wrap = [](int pitch) { return (pitch - LowestRoot + 12) % 12 + LowestRoot; };
  const int base = 12 * (octave + 1), root = wrap(TakePitchClass(chord));
  if (!ChordShapes.contains(chord)) throw std::invalid_argument("not a kind of chord: " + chord);
  const auto& shape = ChordShapes.at(chord);
  if (token != "x") {
    const int degree = int(ParseNumber(token)) + 2;
    if (degree < 2) throw std::invalid_argument("not a chord tone: " + token);
    // The 2 added above lets digit 0 count too: degree 2 picks the fifth with 12 * (0 - 1), an
    // octave down. Digit 4 is degree 6, the root with 12 * (2 - 1), an octave up.
    return {base + root + shape[degree % 3] + 12 * (degree / 3 - 1)};
  }
  std::vector<int> keys;
  // At octave 4, C gives 60, 64 and 55, and G gives 55, 59 and 62.
  for (int interval : shape) keys.push_back(base + wrap(root + interval));
  return keys;
}

float Swung(float beat, float swing) {
  const float whole = std::floor(beat);
  // Whole beats stay put and the half beat moves most, by swing / 6: at swing=1 it falls on 0.667,
  // the last third of a triplet.
  return beat + swing / 3 * (1 - std::abs(2 * (beat - whole) - 1)) / 2;
}

std::vector<Slot> LayOut(const std::string& pattern, const Line& layer, const Metre& metre, int barCount) {
  std::vector<Slot> slots;
  if (metre.barSeconds == 0 || layer.Has("step")) {
    const float step = layer.Number("step", 0.1f);
    for (const auto& token : Split(pattern, ' ')) {
      slots.push_back({token, step * float(slots.size()), step * float(slots.size() + 1)});
    }
    return slots;
  }
  const auto bars = Split(pattern, '|');
  const float beats = float(metre.beats);
  const auto timeOf = [&](float bar) { return Swung(bar * beats, metre.swing) / beats * metre.barSeconds; };
  if (barCount % bars.size() != 0) {
    throw std::invalid_argument(std::to_string(bars.size()) + " bars do not fill " + std::to_string(barCount));
  }
  // A barCount of 0 plays the pattern once. Otherwise 2 written bars go round four times to fill
  // 8, while 3 are refused above.
  for (size_t bar = 0; bar < std::max(size_t(barCount), bars.size()); ++bar) {
    const auto tokens = Split(bars[bar % bars.size()], ' ');
    for (size_t i = 0; i < tokens.size(); ++i) {
      const float share = 1 / float(tokens.size());
      // Both ends pass through timeOf, so swing opens no gap between neighbours. Without swing,
      // four tokens in a 2 s bar get 0.5 s each.
      slots.push_back({tokens[i], timeOf(float(bar) + float(i) * share), timeOf(float(bar) + float(i + 1) * share)});
    }
  }
  return slots;
}

using KeyFinder = std::function<std::vector<int>(const std::string& name, float time)>;

// Leans on the beat and wavers a little, as a player does. "!" accents a token and "?" softens it.
int VelocityOf(std::string& token, float time, const Line& layer, const Metre& metre, Dice& dice) {
  float velocity = layer.Number("velocity", 88) + 4 * dice.Signed();
  if (metre.barSeconds > 0) velocity += 5 * std::cos(Tau * time / metre.barSeconds * float(metre.beats));
  if (token.ends_with('!') || token.ends_with('?')) {
    velocity += token.back() == '!' ? 18 : -24;
    // The mark has to go before NotesOf looks the token up as a key.
    token.pop_back();
  }
  // MIDI reads a note-on of velocity 0 as a note-off, hence at least 1.
  return std::clamp(int(velocity), 1, 127);
}

std::vector<Note> NotesOf(const std::vector<Slot>& slots, const Line& layer, const Metre& metre, Dice& dice,
                          const KeyFinder& keysOf) {
  const int shift = int(layer.Number("shift", 0));
  const float hold = layer.Number("hold", 0.95f), strum = layer.Number("strum", 0);
  // Bars count from 1, and "to" is included: from=2 to=3 with 2 s bars takes starts from 2 s up to
  // 6 s. The millisecond keeps rounding from putting a note on a bar line on the wrong side.
  const float from = (layer.Number("from", 1) - 1) * metre.barSeconds - 0.001f;
  const float to = layer.Has("to") ? layer.Number("to", 0) * metre.barSeconds - 0.001f : INFINITY;
  std::vector<Note> notes;
  for (size_t i = 0; i < slots.size(); ++i) {
    auto [token, start, end] = slots[i];
    if (token == "." || token == "-" || start < from || start >= to) continue;
    // Ties lengthen the note before them. Their own slots are passed over above, so a "-" after a
    // rest stays silent.
    for (size_t tied = i + 1; tied < slots.size() && slots[tied].token == "-"; ++tied) end = slots[tied].end;
    const int velocity = VelocityOf(token, start, layer, metre, dice);
    std::vector<int> keys;
    for (const auto& name : Split(token, '+')) std::ranges::copy(keysOf(name, start), std::back_inserter(keys));
    // Lowest first, so that a positive "strum" rolls the chord upwards.
    std::ranges::sort(keys);
    for (size_t k = 0; k < keys.size(); ++k) {
      notes.push_back({start + strum * float(k), (end - start) * hold, keys[k] + shift, velocity});
    }
  }
  return notes;
}

}  // namespace

Metre Metre::Of(const Line& head) {
  Metre metre{.beats = int(head.Number("beats", 4)), .bars = int(head.Number("bars", 0))};
  metre.swing = head.Number("swing", 0);
  if (head.Has("tempo")) metre.barSeconds = 60 * float(metre.beats) / head.Number("tempo", 0);
  return metre;
}

std::vector<Note> ReadMelody(const Line& layer, const Metre& metre, Dice& dice) {
  return NotesOf(LayOut(layer.Word(1), layer, metre, metre.bars), layer, metre, dice,
                 [](const std::string& name, float) { return std::vector{KeyOf(name)}; });
}

std::vector<Note> ReadAccompaniment(const Line& layer, const Metre& metre, Dice& dice) {
  const auto bars = Split(layer.Word(1), ' ');
  if (metre.barSeconds == 0) throw std::invalid_argument("chords need the sound to have a tempo");
  if (bars.empty() || metre.bars % bars.size() != 0) throw std::invalid_argument("the chords do not fill the bars");
  const int octave = int(layer.Number("octave", 4));
  const auto slots = LayOut(layer.Text("play", "x"), layer, metre, std::max(metre.bars, int(bars.size())));
  return NotesOf(slots, layer, metre, dice, [&](const std::string& token, float time) {
    // The nudge of a thousandth of a bar keeps a note on the bar line, if rounded just below it,
    // from taking the previous bar's chord.
    const float position = time / metre.barSeconds + 0.001f;
    const auto chords = Split(bars[size_t(position) % bars.size()], ',');
    // Commas share the bar evenly: in "F,G" a note halfway through gives 0.501 * 2, index 1, so G.
    return ChordKeys(chords.at(size_t(std::fmod(position, 1.f) * float(chords.size()))), token, octave);
  });
}

}  // namespace Bake
