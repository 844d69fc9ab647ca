/*
 * Holds the sample-level tools of the baker: filtering, mixing, resampling, measuring, fading,
 * echoes and folding. They work on plain vectors of samples at SampleRate, and some of them change
 * a signal's length. A Filter carries its state from one Step to the next, so one signal needs a
 * Filter of its own, tuned before its first Step.
 */
#include "tools/bake/Signal.h"

#include <algorithm>

namespace Bake {

void Filter::Tune(float hertz, float q) {
  // The clamp stops at 0.45 of the sample rate, since the tangent runs off to infinity at 0.5.
  // Only coefficients change here, not the state, so a cut-off can move in mid-signal.
  slope = std::tan(Tau / 2 * std::clamp(hertz / SampleRate, 0.f, 0.45f));
  damping = 1 / q;
}

Filter::Outputs Filter::Step(float input) {
  constexpr float KeepNormal = 1e-18f;  // denormal numbers are very slow
  const float high = (input + KeepNormal - (damping + slope) * bandState - lowState) / (1 + slope * (slope + damping));
  const float band = slope * high + bandState;
  const float low = slope * band + lowState;
  bandState = band + slope * high;
  lowState = low + slope * band;
  // Scaling by the damping gives the band a gain of 1 at the cut-off, whatever q is.
  return {low, band * damping, high};
}

void MixInto(Signal& target, const Signal& source, size_t offset, float gain) {
  target.resize(std::max(target.size(), offset + source.size()));
  for (size_t i = 0; i < source.size(); ++i) target[offset + i] += source[i] * gain;
}

void Scale(Signal& signal, float gain) {
  for (float& sample : signal) sample *= gain;
}

Signal Resample(const Signal& signal, float speed) {
  if (speed == 1) return signal;
  // At index 0 the neighbour before it wraps to a huge number, and is read as silence like those
  // past the end.
  const auto at = [&](size_t index) { return index < signal.size() ? signal[index] : 0.f; };
  Signal result(size_t(double(signal.size()) / speed));
  for (size_t i = 0; i < result.size(); ++i) {
    const double position = double(i) * speed;
    const auto index = size_t(position);
    const float t = float(position - double(index));
    const float a = at(index - 1), b = at(index), c = at(index + 1), d = at(index + 2);
    // A Catmull-Rom cubic through four neighbours; at t = 0 it is exactly b.
    result[i] = b + t / 2 * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
  }
  return result;
}

float Loudness(const Signal& signal) {
  const size_t window = Frames(0.2f);
  Filter rumble;
  rumble.Tune(110, 0.6f);
  Signal power(signal.size());
  double sum = 0, loudest = 0;
  for (size_t i = 0; i < signal.size(); ++i) {
    const float heard = rumble.Step(signal[i]).high;
    power[i] = heard * heard;
    sum += power[i] - (i >= window ? power[i - window] : 0);
    loudest = std::max(loudest, sum);
  }
  // A signal shorter than the window is still divided by all of it, so a steady 0.05 s counts half
  // as loud as 0.2 s.
  return float(std::sqrt(loudest / double(window)));
}

float Peak(const Signal& signal) {
  float peak = 0;
  for (float sample : signal) peak = std::max(peak, std::abs(sample));
  return peak;
}

void FadeEnds(Signal& signal, float inSeconds, float outSeconds) {
  const auto ease = [](size_t i, size_t frames) { return (1 - std::cos(Tau / 2 * float(i) / float(frames))) / 2; };
  const size_t in = std::min(Frames(inSeconds), signal.size()), out = std::min(Frames(outSeconds), signal.size());
  for (size_t i = 0; i < in; ++i) signal[i] *= ease(i, in);
  for (size_t i = 0; i < out; ++i) signal[signal.size() - 1 - i] *= ease(i, out);
}

void AddRoom(Signal& signal, float amount, int channel) {
  constexpr float TailSeconds = 1.6f, Feedback = 0.8f, Dullness = 0.35f, CombGain = 0.16f, Diffusion = 0.5f;
  const size_t offset = size_t(channel) * 37;
  signal.resize(signal.size() + Frames(TailSeconds));
  Signal echoes(signal.size());
  for (size_t delay : {1151, 1237, 1319, 1409, 1489, 1571, 1663, 1759}) {
    Signal line(delay + offset);
    float dull = 0;
    for (size_t i = 0, at = 0; i < signal.size(); ++i, at = at + 1 == line.size() ? 0 : at + 1) {
      echoes[i] += line[at] * CombGain;
      // Echoes lose treble on each pass, as this smooths what is fed back.
      dull = line[at] + (dull - line[at]) * Dullness;
      line[at] = signal[i] + dull * Feedback + 1e-18f;
    }
  }
  for (size_t delay : {557, 419, 233}) {
    Signal line(delay + offset);
    for (size_t i = 0, at = 0; i < echoes.size(); ++i, at = at + 1 == line.size() ? 0 : at + 1) {
      const float delayed = line[at];
      line[at] = echoes[i] + delayed * Diffusion;
      echoes[i] = delayed - line[at] * Diffusion;
    }
  }
  MixInto(signal, echoes, 0, amount);
}

Signal FoldIntoLoop(const Signal& signal, size_t frames) {
  Signal loop(frames);
  // With a loop of 2 s, what sounds at 2.3 s is added at 0.3 s. A signal shorter than the loop
  // leaves the rest silent.
  for (size_t i = 0; i < signal.size(); ++i) loop[i % frames] += signal[i];
  return loop;
}

}  // namespace Bake
