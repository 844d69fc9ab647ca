/*
 * Turns one sound's recipe block into finished audio. Render fills a Take with what the layers
 * share, runs them through RenderLayer in written order and mixes the results into one or two
 * channels. RenderLayer gets raw samples from Source, then filters, shapes, repeats and evens them
 * out. The mix is folded into a loop or trimmed, and levelled last. The layers draw from one Dice,
 * so adding or moving a layer that uses random numbers changes those after it. A "use" layer calls
 * Render again for another sound.
 */
#include "tools/bake/Render.h"

#include <algorithm>

#include "tools/bake/Files.h"
#include "tools/bake/Score.h"
#include "tools/bake/Voice.h"

namespace Bake {
namespace {

constexpr float TargetLoudness = -16;  // dB below full scale
constexpr float HighestPeak = -3;      // leaves room for the encoder's overshoot
constexpr float Inaudible = -54;       // dB below the peak: the tail is cut from here
// LengthOf adds this to the loop, FadeOverlap fades both ends over it, and FoldIntoLoop lays the
// extra end over the start, so the three must agree on it.
constexpr float LoopOverlap = 0.25f;   // seconds over which an unbroken layer fades into its own start

const std::string LayerOptions =
    "at db pan len env attack decay release lowpass highpass bandpass q tremolo depth speed repeat every rise fall "
    "scatter over spread ";
const std::string ScoreOptions = "step hold strum shift velocity from to ";

// What the layers of one variation of a sound have in common.
struct Take {
  const RecipeBook& book;
  int variation;
  Metre metre;
  float loopSeconds;
  Dice dice;

  // In a loop, a tone or noise with no length or decay sounds all the way round.
  bool IsUnbroken(const Line& layer) const {
    const bool ends = layer.Has("len") || layer.Has("decay");
    return loopSeconds > 0 && !ends && (layer.keyword == "tone" || layer.keyword == "noise");
  }
  float LengthOf(const Line& layer) const {
    // An unbroken layer gets the overlap on top of the loop. Otherwise the default is six decays,
    // where exp(-6) leaves about -52 dB: decay=0.2 gives 1.2 s.
    return IsUnbroken(layer) ? loopSeconds + LoopOverlap : layer.Number("len", 6 * layer.Number("decay", 0.05f));
  }
  // How far each frame lies along the layer's curves. Those of a layer that dies away end while it can still be heard.
  auto ProgressAlong(const Line& layer, const Signal& signal) const {
    // For a decaying layer the span is halved, so its curves end at three decays if it has the
    // default six, and progress then runs on towards 2. An unbroken layer wraps at the loop's
    // length, so that its overlap reads the same curve values as the start it is laid over.
    const bool unbroken = IsUnbroken(layer), diesAway = layer.Has("decay") && !layer.Has("len");
    const float span = unbroken ? float(Frames(loopSeconds)) : float(signal.size()) / (diesAway ? 2 : 1);
    return [=](size_t frame) { return unbroken ? std::fmod(float(frame) / span, 1.f) : float(frame) / span; };
  }
};

// Smooths the step of a saw or square wave, which would otherwise alias.
float StepCorrection(float phase, float increment) {
  // Phase and increment are in cycles. Within one step of the jump the correction bends the ramp
  // towards zero: with increment 0.1 and phase 0.05 it is -0.25, which lifts the saw from -0.9 to
  // -0.65.
  if (phase < increment) return -std::pow(1 - phase / increment, 2.f);
  if (phase > 1 - increment) return std::pow(1 + (phase - 1) / increment, 2.f);
  return 0;
}

float Saw(float phase, float increment) { return 2 * phase - 1 - StepCorrection(phase, increment); }

using Wave = float (*)(float phase, float increment);
// The square is the difference of two saws half a cycle apart, so both its steps are smoothed; at
// phase 0.25 it gives -0.5 - 0.5 = -1.
const std::map<std::string, Wave> Waves = {
    {"sine", [](float phase, float) { return std::sin(Tau * phase); }},
    {"triangle", [](float phase, float) { return 1 - 4 * std::abs(std::fmod(phase + 0.25f, 1.f) - 0.5f); }},
    {"saw", Saw},
    {"square", [](float phase, float step) { return Saw(phase, step) - Saw(std::fmod(phase + 0.5f, 1.f), step); }}};

Signal Tone(const Line& layer, Take& take) {
  layer.Allow(LayerOptions + "vibrato width");
  if (!Waves.contains(layer.Word(0))) throw std::invalid_argument("a tone is sine, triangle, saw or square");
  const Wave wave = Waves.at(layer.Word(0));
  const Curve pitch = Curve::Parse(layer.Word(1)), rate = layer.CurveOf("vibrato", 0),
              width = layer.CurveOf("width", 1);
  Signal signal(Frames(take.LengthOf(layer)));
  const auto progressAt = take.ProgressAlong(layer, signal);
  // Phase is summed frame by frame instead of being worked out from the time, so a sweeping pitch
  // bends without jumps.
  double phase = 0, vibratoPhase = 0;
  for (size_t i = 0; i < signal.size(); ++i) {
    const float progress = progressAt(i);
    vibratoPhase += rate.At(progress) / SampleRate;
    const float bend = FromSemitones(width.At(progress) * float(std::sin(Tau * vibratoPhase)));
    const float increment = pitch.GeometricAt(progress) * bend / SampleRate;
    signal[i] = wave(float(phase), increment);
    phase = std::fmod(phase + increment, 1.0);
  }
  return signal;
}

Signal Noise(const Line& layer, Take& take) {
  layer.Allow(LayerOptions);
  Signal signal(Frames(take.LengthOf(layer)));
  for (float& sample : signal) sample = take.dice.Signed();
  return signal;
}

Signal Source(const Line& layer, Take& take) {
  if (layer.keyword == "tone") return Tone(layer, take);
  if (layer.keyword == "noise") return Noise(layer, take);
  if (layer.keyword == "notes") {
    layer.Allow(LayerOptions + ScoreOptions);
    return Perform(layer.Word(0), ReadMelody(layer, take.metre, take.dice));
  }
  if (layer.keyword == "chords") {
    layer.Allow(LayerOptions + ScoreOptions + "play octave");
    return Perform(layer.Word(0), ReadAccompaniment(layer, take.metre, take.dice));
  }
  if (layer.keyword == "voice") {
    layer.Allow(LayerOptions + "pitch size pace wobble rasp breath");
    return Babble(layer, take.dice);
  }
  if (layer.keyword == "say") {
    layer.Allow(LayerOptions + "voice pace");
    return Speak(layer);
  }
  if (layer.keyword == "use") {
    layer.Allow(LayerOptions);
    const Block& other = take.book.Sound(layer.Word(0), layer);
    // The other sound may have fewer variations: number 5 of a sound with 3 becomes 2. It arrives
    // already levelled, and only its first channel is used.
    return Render(take.book, other, take.variation % VariationCount(other)).front();
  }
  throw std::invalid_argument("a layer is tone, noise, notes, chords, voice, say or use, not " + layer.keyword);
}

void ApplyFilter(Signal& signal, const Line& layer, const Take& take, const std::string& kind,
                 float Filter::Outputs::* output) {
  // Tuning costs a tangent, so a sweep is followed in steps of 16 frames, about 0.36 ms. The first
  // frame tunes too, before any Step.
  constexpr size_t FramesPerTuning = 16;
  if (!layer.Has(kind)) return;
  const Curve cutOff = layer.CurveOf(kind, 0);
  const float q = layer.Number("q", kind == "bandpass" ? 2 : 0.7f);
  const auto progressAt = take.ProgressAlong(layer, signal);
  Filter filter;
  for (size_t i = 0; i < signal.size(); ++i) {
    if (i % FramesPerTuning == 0) filter.Tune(cutOff.GeometricAt(progressAt(i)), q);
    signal[i] = filter.Step(signal[i]).*output;
  }
}

void ApplyEnvelope(Signal& signal, const Line& layer, const Take& take) {
  if (!layer.Has("env") && !layer.Has("tremolo") && !layer.Has("decay")) return;
  const Curve envelope = layer.CurveOf("env", 1), rate = layer.CurveOf("tremolo", 0);
  const float decay = layer.Number("decay", INFINITY), depth = layer.Number("depth", 0.8f);
  const auto progressAt = take.ProgressAlong(layer, signal);
  double phase = 0;
  for (size_t i = 0; i < signal.size(); ++i) {
    const float progress = progressAt(i);
    phase += rate.At(progress) / SampleRate;
    // Starts at full volume and dips to 1 - depth, 0.2 by default. With no "tremolo" the phase
    // stays 0 and the factor 1.
    const float tremolo = 1 - depth * float(1 - std::cos(Tau * phase)) / 2;
    // With no decay the infinite divisor leaves the exponential at 1. The cap at 30 stops it near
    // 1e-13, well clear of slow denormal numbers.
    signal[i] *= envelope.At(progress) * tremolo * std::exp(-std::min(Seconds(i) / decay, 30.f));
  }
}

// Noise overlaps at equal power; a tone, which meets itself in phase, at equal amplitude.
void FadeOverlap(Signal& signal, bool isNoise) {
  const size_t frames = Frames(LoopOverlap);
  for (size_t i = 0; i < frames; ++i) {
    const float share = float(i) / float(frames), gain = isNoise ? std::sqrt(share) : share;
    signal[i] *= gain;
    signal[signal.size() - 1 - i] *= gain;
  }
}

Signal Repeated(const Signal& hit, const Line& layer, Take& take) {
  const bool scattered = layer.Has("scatter");
  // Without either option there is a single hit. A count of 0 gives an empty signal, which
  // RenderLayer refuses as silent.
  const int count = int(layer.Number(scattered ? "scatter" : "repeat", 1));
  const Curve gap = layer.CurveOf("every", 0.1f);
  const float span = layer.Number("over", take.loopSeconds > 0 ? take.loopSeconds : 1);
  Signal signal;
  float time = 0;
  for (int i = 0; i < count; ++i) {
    // Each hit falls at random within its own equal share of the span: with scatter=4 over=2, the
    // second lands between 0.5 and 1 s.
    if (scattered) time = (float(i) + take.dice.Unit()) / float(count) * span;
    // The dice is thrown even when "spread" is absent, so adding it leaves the later numbers as
    // they were.
    const float semitones = layer.Number("rise", 0) * float(i) + layer.Number("spread", 0) * take.dice.Signed();
    const float decibels = -layer.Number("fall", 0) * float(i) - (scattered ? 9 * take.dice.Unit() : 0);
    MixInto(signal, Resample(hit, FromSemitones(semitones)), Frames(time), FromDecibels(decibels));
    time += gap.At(float(i) / float(count));
  }
  return signal;
}

// Every layer comes out equally loud, so that "db=" alone sets the balance.
Signal RenderLayer(const Line& layer, Take& take) try {
  // The speed comes first, so that "len" and the filter and envelope curves below count time as it
  // is heard.
  Signal signal = Resample(Source(layer, take), layer.Number("speed", 1));
  if (layer.Has("len")) signal.resize(std::min(signal.size(), Frames(layer.Number("len", 0))));
  ApplyFilter(signal, layer, take, "lowpass", &Filter::Outputs::low);
  ApplyFilter(signal, layer, take, "highpass", &Filter::Outputs::high);
  ApplyFilter(signal, layer, take, "bandpass", &Filter::Outputs::band);
  ApplyEnvelope(signal, layer, take);
  if (take.IsUnbroken(layer)) {
    FadeOverlap(signal, layer.keyword == "noise");
  } else {
    FadeEnds(signal, layer.Number("attack", 0.001f),
             layer.Number("release", std::min(0.03f, Seconds(signal.size()) / 4)));
  }
  // Comes after the envelope, so that each hit carries a whole one.
  signal = Repeated(signal, layer, take);
  const float loudness = Loudness(signal);
  // Written as a negation so that NaN is refused too, before the division.
  if (!(loudness > 1e-7f)) throw std::invalid_argument("this layer is silent");
  Scale(signal, FromDecibels(layer.Number("db", 0)) / loudness);
  return signal;
} catch (const std::logic_error& error) {
  // Adds the layer's place to errors such as invalid_argument. A RecipeError from a nested Render
  // is a runtime_error, so it passes by and keeps its own place.
  throw RecipeError(layer, error.what());
}

void TrimTail(Channels& channels) {
  // The first channel decides for both, so that they keep one length.
  const Signal& first = channels.front();
  const float threshold = Peak(first) * FromDecibels(Inaudible);
  const auto last = std::find_if(first.rbegin(), first.rend(), [&](float s) { return std::abs(s) > threshold; });
  const size_t frames = size_t(first.rend() - last) + Frames(0.01f);
  for (Signal& channel : channels) {
    channel.resize(frames);
    FadeEnds(channel, 0, 0.02f);
    // The encoder smears a sharp attack backwards; without a moment of silence first, it would begin with a step.
    channel.insert(channel.begin(), Frames(0.004f), 0.f);
  }
}

void MatchLevel(Channels& channels, float decibels) {
  float loudness = 0, peak = 0;
  for (const Signal& channel : channels) {
    loudness = std::max(loudness, Loudness(channel));
    peak = std::max(peak, Peak(channel));
  }
  // The smaller gain wins: at loudness 0.1 and peak 0.8 the target asks for 1.58 but the peak
  // allows 0.885, so a spiky sound stays quieter than the target. One gain for all channels keeps
  // their balance.
  const float gain = std::min(FromDecibels(TargetLoudness + decibels) / loudness, FromDecibels(HighestPeak) / peak);
  for (Signal& channel : channels) Scale(channel, gain);
}

void RemoveRumble(Signal& signal) {
  Filter filter;
  filter.Tune(35, 0.7f);
  signal.resize(signal.size() + Frames(0.05f));
  for (float& sample : signal) sample = filter.Step(sample).high;
}

// Variations step to either side of the written pitch: 0, +1, -1, +2 ... times "vary=" semitones.
float VariationSpeed(const Line& head, int variation) {
  const int steps = (variation + 1) / 2 * (variation % 2 ? 1 : -1);
  return FromSemitones(head.Number("vary", 0) * float(steps));
}

}  // namespace

int VariationCount(const Block& sound) { return std::max(1, int(sound.head.Number("variations", 1))); }

bool IsLoop(const Block& sound) { return sound.head.Has("loop") || sound.head.HasWord("loop"); }

Channels Render(const RecipeBook& book, const Block& sound, int variation) {
  const Line head = sound.head.Choose(variation);
  const Metre metre = Metre::Of(head);
  const float loopSeconds = IsLoop(sound) ? head.Number("loop", metre.barSeconds * float(metre.bars)) : 0;
  if (IsLoop(sound) && loopSeconds <= 0) throw RecipeError(head, "a loop needs its seconds, or a tempo and bars");
  if (sound.body.empty()) throw RecipeError(head, sound.Name() + " has no layers");
  // Seeded from name and variation, so baking again repeats the same random numbers.
  Take take{book, variation, metre, loopSeconds, Dice(Hash(sound.Name()) + uint64_t(variation))};

  Channels channels(head.HasWord("stereo") ? 2 : 1);
  for (const Line& written : sound.body) {
    const Line layer = written.Choose(variation);
    const Signal signal = RenderLayer(layer, take);
    const float pan = channels.size() == 2 ? std::clamp(layer.Number("pan", 0), -1.f, 1.f) : 0;
    for (size_t c = 0; c < channels.size(); ++c) {
      // Equal power: pan=0.5 gives 0.707 left and 1.22 right, whose squares add up to 2 as they do
      // at the centre. In mono the pan is 0 and the gain 1.
      MixInto(channels[c], signal, Frames(layer.Number("at", 0)), std::sqrt(c == 0 ? 1 - pan : 1 + pan));
    }
  }
  for (size_t c = 0; c < channels.size(); ++c) {
    Signal& channel = channels[c];
    // A loop is not shifted, since resampling would change its length and break the seam.
    if (loopSeconds == 0) channel = Resample(channel, VariationSpeed(head, variation));
    if (head.Has("room")) AddRoom(channel, head.Number("room", 0), int(c));
    RemoveRumble(channel);
    // Comes after the room and the filter, so that their tails wrap round to the start too.
    if (loopSeconds > 0) channel = FoldIntoLoop(channel, Frames(loopSeconds));
  }
  if (loopSeconds == 0) TrimTail(channels);
  MatchLevel(channels, head.Number("db", 0));
  return channels;
}

}  // namespace Bake
