/*
 * Plays notes on FluidSynth and returns them as one signal. Perform turns the notes into key
 * events sorted by time and hands them to the calling thread's Orchestra. That renders up to each
 * event in turn, lets the last notes ring out, and then silences the synthesiser for the next
 * call.
 */
#include <fluidsynth.h>

#include <algorithm>
#include <memory>
#include <mutex>

#include "tools/bake/Score.h"

namespace Bake {
namespace {

constexpr auto SoundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
// General MIDI sound fonts keep their drum kits in this bank.
constexpr int DrumBank = 128;
// In seconds, counted from the last event.
constexpr float LongestRing = 3;

// Numbered from 1, as General MIDI lists them, while FluidSynth counts from 0: "violin" is 41 here
// and program 40 in Perform.
const std::map<std::string, int> Programs = {
    {"piano", 1},        {"epiano", 5},        {"harpsichord", 7}, {"celesta", 9},     {"glockenspiel", 10},
    {"musicbox", 11},    {"vibraphone", 12},   {"marimba", 13},    {"xylophone", 14},  {"bells", 15},
    {"organ", 17},       {"accordion", 22},    {"harmonica", 23},  {"guitar", 25},     {"steelguitar", 26},
    {"jazzguitar", 27},  {"bass", 33},         {"ebass", 34},      {"synthbass", 39},  {"violin", 41},
    {"cello", 43},       {"pizzicato", 46},    {"harp", 47},       {"timpani", 48},    {"strings", 49},
    {"slowstrings", 50}, {"choir", 53},        {"oohs", 54},       {"trumpet", 57},    {"trombone", 58},
    {"tuba", 59},        {"mutedtrumpet", 60}, {"horn", 61},       {"brass", 62},      {"sax", 66},
    {"oboe", 69},        {"bassoon", 71},      {"clarinet", 72},   {"piccolo", 73},    {"flute", 74},
    {"recorder", 75},    {"panflute", 76},     {"bottle", 77},     {"whistle", 79},    {"ocarina", 80},
    {"square", 81},      {"calliope", 83},     {"pad", 90},        {"banjo", 106},     {"kalimba", 109},
    {"fiddle", 111},     {"tinkle", 113},      {"agogo", 114},     {"steeldrum", 115}, {"woodblock", 116},
    {"taiko", 117},      {"seashore", 123},    {"bird", 124},      {"applause", 127}};

// The default comparison goes through the members in the order they are declared, so that order
// matters. When a key is struck again as its last note ends, {4800, 0, 60} comes before {4800, 90,
// 60}; the other way round, the new note would be lifted at once.
struct KeyEvent {
  size_t frame;
  int velocity;  // 0 lifts the key, and sorts before a press at the same moment
  int key;
  auto operator<=>(const KeyEvent&) const = default;
};

// A synthesiser for one thread. The sound font is compressed, so only the instruments that are asked for are unpacked;
// pinning them keeps their samples in FluidSynth's cache, which all threads share.
class Orchestra {
 public:
  Orchestra() {
    static std::mutex startUp;  // the library's first-use set-up is not thread-safe
    const std::lock_guard lock(startUp);
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    settings.reset(new_fluid_settings());
    fluid_settings_setnum(settings.get(), "synth.sample-rate", SampleRate);
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    // An effect's tail would outlast the voices, and Play stops by counting voices.
    fluid_settings_setint(settings.get(), "synth.reverb.active", 0);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    synth.reset(new_fluid_synth(settings.get()));
    font = fluid_synth_sfload(synth.get(), SoundFont, 0);
    if (font == FLUID_FAILED) throw std::runtime_error(std::string("cannot load ") + SoundFont);
  }

  // Events must be in order of frame, since RenderUntil cannot go back and a late one would sound
  // late.
  Signal Play(int bank, int program, const std::vector<KeyEvent>& events) {
    if (fluid_synth_pin_preset(synth.get(), font, bank, program) != FLUID_OK) {
      throw std::invalid_argument("the sound font has no such instrument");
    }
    fluid_synth_program_select(synth.get(), 0, font, bank, program);
    Signal signal;
    for (const KeyEvent& event : events) {
      RenderUntil(signal, event.frame);
      // A press with velocity 0 counts as a release in MIDI, so one call serves for both.
      fluid_synth_noteon(synth.get(), 0, event.key, event.velocity);
    }
    // Bounds the ringing, for an instrument whose voices do not die away in time.
    const size_t limit = signal.size() + Frames(LongestRing);
    while (fluid_synth_get_active_voice_count(synth.get()) > 0 && signal.size() < limit) {
      RenderUntil(signal, signal.size() + Block);
    }
    Silence(signal.size());
    return signal;
  }

 private:
  // FluidSynth works in blocks of 64 frames. Ending on a boundary makes the next sound independent of this one.
  static constexpr size_t Block = 1024;

  // Renders on to a multiple of Block and throws the result away. After 2500 frames, 2500 % 1024
  // is 452, so 1596 more bring the total to 4096. At least 1025 frames pass this way, even when
  // little is missing to the next boundary.
  void Silence(size_t framesPlayed) {
    fluid_synth_all_sounds_off(synth.get(), -1);
    Signal discarded;
    RenderUntil(discarded, 2 * Block - framesPlayed % Block);
  }

  // The size of the signal is the clock: a frame already reached needs no work.
  void RenderUntil(Signal& signal, size_t frame) {
    if (frame <= signal.size()) return;
    Signal left(frame - signal.size()), right(left.size());
    fluid_synth_write_float(synth.get(), int(left.size()), left.data(), 0, 1, right.data(), 0, 1);
    MixInto(left, right);
    signal.insert(signal.end(), left.begin(), left.end());
  }

  // Declared before synth so that it is destroyed after it, as the synthesiser uses these
  // settings.
  std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings{nullptr, delete_fluid_settings};
  std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth{nullptr, delete_fluid_synth};
  int font = 0;
};

}  // namespace

// The instrument is "drums", a name from Programs, or a number counted from 1, so "41" plays the
// same as "violin".
Signal Perform(const std::string& instrument, const std::vector<Note>& notes) {
  std::vector<KeyEvent> events;
  for (const Note& note : notes) {
    events.push_back({Frames(note.start), note.velocity, note.key});
    events.push_back({Frames(note.start + note.length), 0, note.key});
  }
  std::ranges::sort(events);
  // Built at a thread's first call and kept for its later ones, so the font is opened once per
  // thread.
  thread_local Orchestra orchestra;
  if (instrument == "drums") return orchestra.Play(DrumBank, 0, events);
  if (Programs.contains(instrument)) return orchestra.Play(0, Programs.at(instrument) - 1, events);
  // An empty name has '\0' here, and is refused as well.
  if (!std::isdigit(instrument[0])) throw std::invalid_argument("not an instrument: " + instrument);
  return orchestra.Play(0, int(ParseNumber(instrument)) - 1, events);
}

}  // namespace Bake
