#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

namespace Bake {

constexpr int SampleRate = 44100;
constexpr float Tau = 2 * std::numbers::pi_v<float>;

using Signal = std::vector<float>;
// One signal per channel, all of one length.
using Channels = std::vector<Signal>;

inline size_t Frames(float seconds) { return size_t(std::lround(std::max(seconds, 0.f) * double(SampleRate))); }
inline float Seconds(size_t frames) { return float(frames) / SampleRate; }
inline float FromDecibels(float decibels) { return std::pow(10.f, decibels / 20); }
inline float FromSemitones(float semitones) { return std::exp2(semitones / 12); }

// Random numbers that are the same with every standard library.
class Dice {
 public:
  explicit Dice(uint64_t seed) : engine(uint32_t(seed ^ (seed >> 32))) {}
  float Unit() { return float(engine() >> 8) / (1 << 24); }
  float Signed() { return 2 * Unit() - 1; }

 private:
  std::mt19937 engine;
};

// A two-pole state-variable filter. It stays stable while its cut-off sweeps.
class Filter {
 public:
  struct Outputs {
    float low, band, high;
  };

  void Tune(float hertz, float q);
  Outputs Step(float input);

 private:
  float slope = 0, damping = 1, bandState = 0, lowState = 0;
};

// Adds one signal into another, which grows as needed.
void MixInto(Signal& target, const Signal& source, size_t offset = 0, float gain = 1);
void Scale(Signal& signal, float gain);
// Plays a signal faster (and higher) or slower.
Signal Resample(const Signal& signal, float speed);
// The RMS of the loudest fifth of a second, discounting bass that small speakers cannot play.
float Loudness(const Signal& signal);
float Peak(const Signal& signal);
void FadeEnds(Signal& signal, float inSeconds, float outSeconds);
// Adds a room's echoes. Each channel gets a slightly different room, which widens the sound.
void AddRoom(Signal& signal, float amount, int channel);
// Wraps whatever rings past the end round to the start, so that a loop has no seam.
Signal FoldIntoLoop(const Signal& signal, size_t frames);

}  // namespace Bake
