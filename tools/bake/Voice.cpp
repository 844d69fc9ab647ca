/*
 * Makes voices in two ways. Babble invents speech: PosesOf turns written syllables into a list of
 * mouth poses about a millisecond apart, and a Throat eases from pose to pose, appending 44 frames
 * of harmonics and breath for each. Speak hands real text to eSpeak NG, gathers the samples
 * through CollectSpeech and resamples them to SampleRate. The Throat carries its phase, filters
 * and mouth shape along, so the poses must be sung in order into one signal.
 */
#include "tools/bake/Voice.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <utility>

namespace Bake {
namespace {

using Formants = std::array<float, 3>;

// A shape of the mouth, for a grown-up of size 1.
struct Phone {
  Formants formants{};  // all zero: those of the next phone
  float voicing = 0;
  float breath = 0;
  float nasality = 0;
  float seconds = 0;  // zero: shares what the syllable's consonants leave
};

// Fields left out are 0: entries without seconds stretch to fill the syllable, and 'h' and '.',
// without formants, borrow them in PosesOf.
const std::map<char, Phone> Phones = {{'a', {{780, 1250, 2600}, 1}},
                                      {'e', {{540, 1850, 2550}, 0.95f}},
                                      {'i', {{320, 2250, 2950}, 0.8f}},
                                      {'o', {{480, 830, 2500}, 0.95f}},
                                      {'u', {{330, 740, 2350}, 0.85f}},
                                      {'q', {{580, 1250, 2450}, 0.9f}},         // the dull vowel of "huh"
                                      {'M', {{270, 1050, 2300}, 0.7f, 0, 1}},   // a long hum
                                      {'H', {{700, 1300, 2600}, 0.04f, 0.6f}},  // a long breath
                                      {'F', {{380, 950, 2300}, 0, 0.45f}},      // a long blow
                                      {'m', {{270, 1050, 2300}, 0.5f, 0, 1, 0.06f}},
                                      {'n', {{270, 1600, 2600}, 0.5f, 0, 1, 0.05f}},
                                      {'w', {{300, 620, 2250}, 0.55f, 0, 0, 0.055f}},
                                      {'y', {{280, 2250, 3000}, 0.55f, 0, 0, 0.055f}},
                                      {'l', {{350, 1150, 2750}, 0.6f, 0, 0.3f, 0.045f}},
                                      {'r', {{380, 1100, 1550}, 0.65f, 0, 0, 0.05f}},
                                      {'b', {{220, 800, 2200}, 0.1f, 0, 1, 0.035f}},
                                      {'d', {{220, 1750, 2650}, 0.1f, 0.03f, 1, 0.035f}},
                                      {'g', {{220, 1900, 2200}, 0.1f, 0.03f, 1, 0.035f}},
                                      {'p', {{300, 800, 2200}, 0, 0.05f, 0, 0.04f}},
                                      {'t', {{1800, 3200, 4200}, 0, 0.15f, 0, 0.035f}},
                                      {'f', {{1200, 2400, 4000}, 0, 0.15f, 0, 0.07f}},
                                      {'s', {{3800, 4800, 6000}, 0, 0.15f, 0, 0.08f}},
                                      {'h', {{}, 0.03f, 0.33f, 0, 0.045f}},
                                      {'.', {}}};

constexpr size_t FramesPerPose = 44;  // about a millisecond
constexpr float PoseSeconds = float(FramesPerPose) / SampleRate;
constexpr float HighestHarmonic = 6000;
constexpr Formants Bandwidths = {130, 170, 240};
constexpr Formants FormantGains = {1, 0.75f, 0.4f};

// What the mouth and throat aim for at one moment.
struct Pose {
  Phone phone;
  float semitones = 0;
};

// A syllable is written letters:seconds:tune, such as "ma:0.3:0>4", with the tune in semitones.
// Without a tune it stays on the pitch where the last one ended.
void AddSyllable(std::vector<Pose>& poses, const std::string& syllable, float pace) {
  const auto parts = Split(syllable, ':');
  const float seconds = (parts.size() > 1 ? ParseNumber(parts[1]) : 0.15f) / pace;
  const Curve tune = parts.size() > 2 ? Curve::Parse(parts[2]) : Curve{{poses.empty() ? 0 : poses.back().semitones}};
  float consonantSeconds = 0, vowels = 0;
  for (char letter : parts.at(0)) {
    if (!Phones.contains(letter)) throw std::invalid_argument(std::string("no voice can say ") + letter);
    consonantSeconds += Phones.at(letter).seconds;
    vowels += Phones.at(letter).seconds == 0;
  }
  // Consonants take at most half the syllable: in "ma:0.1" the m wants 0.06 s but gets 0.05, a
  // squeeze of 0.83, and the a gets the other 0.05.
  const float squeeze = std::min(1.f, seconds / 2 / std::max(consonantSeconds, 0.001f));
  const size_t first = poses.size();
  for (char letter : parts[0]) {
    const Phone& phone = Phones.at(letter);
    // Divides by vowels only for a letter that was counted among them, so it is not 0 here.
    const float length = phone.seconds > 0 ? phone.seconds * squeeze : (seconds - consonantSeconds * squeeze) / vowels;
    poses.insert(poses.end(), size_t(length / PoseSeconds), {phone});
  }
  for (size_t i = first; i < poses.size(); ++i) {
    const float progress = float(i - first) / float(poses.size() - first);
    poses[i].semitones = tune.At(progress);
    poses[i].phone.voicing *= 1 - 0.55f * progress * progress;  // each syllable runs out of breath
  }
}

std::vector<Pose> PosesOf(const Line& layer) {
  std::vector<Pose> poses;
  // The rest at the end gives the last sound time to die down.
  for (const auto& syllable : Split(layer.Word(0) + " .:0.12", ' ')) {
    AddSyllable(poses, syllable, layer.Number("pace", 1));
  }
  Formants next = Phones.at('q').formants;
  // Goes backwards so that a phone with no formants takes those of the one after it: the h of "ha"
  // is breathed through the a. The rest at the very end takes those of q.
  for (auto pose = poses.rbegin(); pose != poses.rend(); ++pose) {
    if (pose->phone.formants[0] == 0) pose->phone.formants = next;
    next = pose->phone.formants;
  }
  return poses;
}

// Sums the harmonics of a pitch, each as loud as the mouth's resonances let it be, and adds breath.
class Throat {
 public:
  // Starts with the mouth in the first shape but with voicing and breath at 0, so the sound swells
  // from silence.
  Throat(const Line& layer, const Pose& first)
      : pitch(layer.Number("pitch", 220)),
        size(layer.Number("size", 1)),
        wobble(layer.Number("wobble", 0.2f)),
        rasp(layer.Number("rasp", 0)),
        breathiness(layer.Number("breath", 0.04f)),
        now{{first.phone.formants}, first.semitones} {}

  void Sing(const Pose& target, Signal& signal, Dice& dice) {
    MoveToward(target);
    // Wanders at random but is pulled back towards 0, and stays within 1.5 semitones.
    drift += (dice.Signed() * 1.5f - drift) * 0.02f;
    // The signal's length is the clock, so Sing must keep getting the same growing signal.
    const float vibrato = wobble * std::sin(Tau * VibratoRate * Seconds(signal.size()));
    const float hertz = pitch * FromSemitones(now.semitones + vibrato + drift);
    // Keeps the last pose's levels for Voiced to blend from, so that the timbre does not step at
    // each pose.
    const Signal before = std::exchange(harmonics, HarmonicsAt(hertz));
    for (size_t f = 0; f < mouth.size(); ++f) mouth[f].Tune(now.phone.formants[f] / size, 5);
    for (size_t i = 0; i < FramesPerPose; ++i) {
      // Wraps at 2 and not 1, because the growl takes two cycles of the voice for one of its own.
      phase = std::fmod(phase + hertz / SampleRate, 2.f);
      const float growl = 1 + rasp * std::sin(Tau * phase / 2);
      signal.push_back(Voiced(before, float(i) / FramesPerPose) * growl + Breath(dice));
    }
  }

 private:
  static constexpr float VibratoRate = 5.8f;
  static constexpr size_t MostHarmonics = 64;

  void MoveToward(const Pose& target) {
    // Covers about 63% of the way in the given seconds, so the formants, at 22 ms, trail the
    // voicing, at 12 ms.
    const auto ease = [](float& value, float goal, float seconds) { value += (goal - value) * PoseSeconds / seconds; };
    for (size_t f = 0; f < mouth.size(); ++f) ease(now.phone.formants[f], target.phone.formants[f], 0.022f);
    ease(now.phone.voicing, target.phone.voicing, 0.012f);
    ease(now.phone.breath, target.phone.breath, 0.012f);
    ease(now.phone.nasality, target.phone.nasality, 0.012f);
    ease(now.semitones, target.semitones, 0.016f);
  }

  Signal HarmonicsAt(float fundamental) const {
    Signal levels(MostHarmonics);
    float power = 0;
    for (size_t n = 0; n < levels.size() && fundamental * float(n + 1) < HighestHarmonic; ++n) {
      const float hertz = fundamental * float(n + 1);
      float resonance = n == 0 ? 0.3f : 0.01f;
      for (size_t f = 0; f < mouth.size(); ++f) {
        const float distance = (hertz * size - now.phone.formants[f]) / Bandwidths[f];
        // Full nasality leaves the upper two resonances 15% of their strength.
        resonance += FormantGains[f] * (f == 0 ? 1 : 1 - 0.85f * now.phone.nasality) / (1 + distance * distance);
      }
      // Fades from 4500 Hz to nothing at 6000, so that a harmonic does not snap in or out as the
      // pitch moves.
      levels[n] = resonance / std::sqrt(float(n + 1)) * std::min(1.f, (HighestHarmonic - hertz) / 1500);
      power += levels[n] * levels[n];
    }
    // The squares of the levels then add up to voicing squared, so loudness follows the voicing
    // and not the mouth's shape.
    Scale(levels, now.phone.voicing / std::sqrt(power));
    return levels;
  }

  float Voiced(const Signal& before, float blend) const {
    // Each further sine comes from the two before it, sin((n+1)x) = 2 cos(x) sin(nx) -
    // sin((n-1)x), which saves a sine call per harmonic.
    const float twiceCosine = 2 * std::cos(Tau * phase);
    float sum = 0, previous = 0, sine = std::sin(Tau * phase);
    for (size_t n = 0; n < MostHarmonics; ++n) {
      sum += sine * (before[n] + (harmonics[n] - before[n]) * blend);
      previous = std::exchange(sine, twiceCosine * sine - previous);
    }
    return sum;
  }

  float Breath(Dice& dice) {
    const float air = dice.Signed() * 4 * (now.phone.breath + breathiness * now.phone.voicing);
    float sum = 0;
    for (size_t f = 0; f < mouth.size(); ++f) sum += mouth[f].Step(air).band * FormantGains[f];
    return sum;
  }

  float pitch, size, wobble, rasp, breathiness;
  Pose now;
  Signal harmonics = Signal(MostHarmonics);
  std::array<Filter, 3> mouth;
  float phase = 0, drift = 0;
};

// eSpeak NG calls this with each batch of samples. The user_data is the pointer given to
// espeak_Synth, and returning 0 lets the synthesis go on.
int CollectSpeech(short* samples, int count, espeak_EVENT* events) {
  auto& signal = *static_cast<Signal*>(events->user_data);
  for (int i = 0; i < count; ++i) signal.push_back(float(samples[i]) / 32768);
  return 0;
}

}  // namespace

Signal Babble(const Line& layer, Dice& dice) {
  const auto poses = PosesOf(layer);
  Throat throat(layer, poses.at(0));
  Signal signal;
  for (const Pose& pose : poses) throat.Sing(pose, signal, dice);
  return signal;
}

Signal Speak(const Line& layer) {
  // The library keeps one global state, so calls from several threads take turns.
  static std::mutex oneSpeaker;
  const std::lock_guard lock(oneSpeaker);
  // Runs once, under the lock, and gives the library's sample rate. Without the DONT_EXIT flag the
  // library would end the process when its data is missing.
  static const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
  if (rate <= 0 || espeak_SetVoiceByName(layer.Text("voice", "en+f3").c_str()) != EE_OK) {
    throw std::invalid_argument("the speech synthesiser has no such voice");
  }
  espeak_SetSynthCallback(CollectSpeech);
  espeak_SetParameter(espeakRATE, int(140 * layer.Number("pace", 1)), 0);
  espeak_SetParameter(espeakRANGE, 85, 0);
  Signal signal;
  const std::string& text = layer.Word(0);
  // In synchronous mode this returns once the callback has had all the samples, so a local signal
  // can collect them. The size counts the terminating null.
  espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &signal);
  // At a rate of 22050 the speed is 0.5, which doubles the frames and keeps the pitch.
  return Resample(signal, float(rate) / SampleRate);
}

}  // namespace Bake
