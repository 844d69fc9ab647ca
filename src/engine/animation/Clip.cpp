/*
 * Builds animation clips by turning each track into a sampler, a function from time to four
 * numbers, and storing it as a channel beside its node's name. Pose tracks pass through
 * PoseSampler, which fills in missing start and end keys, and become offsets where zero means
 * rest; other properties pass through SamplerOf and stay plain values. Length and ending are fixed
 * into a sampler when it is made, so combining, mirroring and shifting clips wrap finished
 * samplers and never touch keys. Order matters to BothSides and With, which work on the channels
 * present at the time of the call.
 */
#include "engine/animation/Clip.h"

#include "engine/render/Renderer.h"
#include "engine/ui/canvas/UiCanvas.h"
#include "engine/ui/graphics/UiGraphic.h"

namespace Engine {
namespace {

using Sampler = std::function<Vec4(float time)>;

// Finds the first key later than `time` and eases towards it from the one before, with the ease of
// the key being approached. Because the search is for strictly later, two keys at the same time
// make a jump to the second one, and the division below never has a zero span.
template <class T>
T ValueAt(const std::vector<ClipKey<T>>& keys, float time) {
  const auto to = std::ranges::find_if(keys, [&](const ClipKey<T>& key) { return key.time > time; });
  if (to == keys.end()) return keys.back().value;
  if (to == keys.begin()) return to->value;
  const auto from = to - 1;
  return LerpUnclamped(from->value, to->value, Eased(to->ease, (time - from->time) / (to->time - from->time)));
}

// A function takes precedence over keys and gets the clip's length with each call. Keys must be
// present and in order, since ValueAt relies on both; equal times are allowed.
template <class T, class Convert>
Sampler SamplerOf(Track<T> track, float length, Convert convert) {
  if (track.function) return [=, function = track.function](float time) { return convert(function(time, length)); };
  if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &ClipKey<T>::time)) {
    throw Error("A track needs keys, in order of time");
  }
  return [=, keys = std::move(track.keys)](float time) { return convert(ValueAt(keys, time)); };
}

// With keys at 0.3 and 0.6 in a looping clip of 1 second, this adds rest at 0 and then, as the
// first key is now that one, rest again at 1, so the loop closes without a jump. The start key
// must go in before the end key for this reason. Function tracks have no keys and pass through
// unchanged.
template <class T, class Convert>
Sampler PoseSampler(Track<T> track, T rest, float length, Clip::Ending ending, Convert convert) {
  if (auto& keys = track.keys; !keys.empty()) {
    if (keys.front().time > 0) keys.insert(keys.begin(), {0, rest});
    if (ending != Clip::Hold && keys.back().time < length) {
      keys.push_back({length, ending == Clip::Loop ? keys.front().value : rest});
    }
  }
  return SamplerOf(std::move(track), length, convert);
}

Vec4 FromVector(Vec3 value) { return Vec4(value, 0); }
Vec4 FromNumber(float value) { return {value, 0, 0, 0}; }

// Whole turns are dropped, so that fading out of a spin does not unwind it.
Vec4 FromAngles(Vec3 degrees) {
  // Angles up to this size stay as given, so a pose of 200 degrees still fades back the way it
  // came instead of becoming -160. Beyond it, 300 becomes -60 and 720 becomes 0.
  constexpr float LargestPose = 270;
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(degrees[axis]) > LargestPose) degrees[axis] = DeltaAngle(0, degrees[axis]);
  }
  return FromVector(degrees);
}

float& AlphaOf(Node& node) {
  if (const auto group = node.Get<UiGroup>()) return group->alpha;
  if (const auto graphic = node.Get<UiGraphic>()) return graphic->color.a;
  return node.Get<SpriteRenderer>()->color.a;
}

// Reading looks first at the renderer's own value, then at its material, then at the default one.
// Writing sets only the renderer's own value, so after a write a read gives back the driven value
// and no longer that of the material.
ClipProperty ShaderProperty(const std::string& name) {
  const PropertyId id = name;
  const auto read = [id](Node& node) {
    const auto renderer = node.Get<Renderer>();
    if (const Vec4* own = renderer->properties.Find(id)) return *own;
    return (renderer->material ? renderer->material : Material::Plastic())->GetVector(id);
  };
  return {name, read, [id](Node& node, Vec4 value) { node.Get<Renderer>()->properties.SetVector(id, value); }};
}

// Swaps both words in a single pass, so a word just replaced is not swapped back:
// "LeftArm/RightPad" becomes "RightArm/LeftPad". The match is by case and anywhere in the text, so
// "Leftover" changes too.
std::string OtherSide(std::string_view name) {
  constexpr std::string_view LeftWord = "Left", RightWord = "Right";
  std::string swapped;
  while (!name.empty()) {
    const bool left = name.starts_with(LeftWord), right = name.starts_with(RightWord);
    swapped += left ? RightWord : right ? LeftWord : name.substr(0, 1);
    name.remove_prefix(left ? LeftWord.size() : right ? RightWord.size() : 1);
  }
  return swapped;
}

Clip::Channel Reflected(Clip::Channel channel) {
  channel.node = OtherSide(channel.node);
  if (channel.aspect == Clip::Aspect::Position || channel.aspect == Clip::Aspect::Rotation) {
    // A mirror in x flips the offset along x, but for angles it keeps the turn about x and flips
    // those about y and z. Scale looks the same in a mirror and needs no signs.
    const Vec4 signs = channel.aspect == Clip::Aspect::Position ? Vec4{-1, 1, 1, 1} : Vec4{1, -1, -1, 1};
    channel.sample = [signs, sample = channel.sample](float time) { return sample(time) * signs; };
  }
  return channel;
}

// Delays a sampler by `by` seconds, or advances it if negative. A looping clip wraps round: with
// length 1 and a delay of 0.5, time 0.2 reads 0.7. Any other holds its first value before the
// shifted start and its last after the end. Length and looping are copied, so the clip need not
// outlive the sampler.
Sampler Shifted(Sampler sample, float by, const Clip& clip) {
  return [sample, by, length = clip.Length(), loops = clip.Loops()](float time) {
    return sample(loops ? Repeat(time - by, length) : Clamp(time - by, 0, length));
  };
}

template <class T, class Shape>
Track<T> Shaped(T amplitude, Shape shape) {
  return Track<T>([=](float time, float length) { return amplitude * shape(time, length); });
}

float Wave(float cycles) { return std::sin(2 * Pi * cycles); }

// `phase` is in cycles, so 0.25 starts at the peak. Only a whole number of cycles meets its own
// start when the clip loops.
auto SwingShape(float cycles, float phase) {
  return [=](float time, float length) { return Wave(time / length * cycles + phase); };
}

auto WiggleShape(float cycles, float from, float to) {
  return [=](float time, float) {
    constexpr float Swell = 0.2f;  // of the time, at each end
    // The envelope climbs over the first fifth and falls over the last: at t = 0.1 it is 0.5, and
    // from 0.2 to 0.8 the wave has its full size.
    const float t = InverseLerp(from, to, time);
    return Wave(t * cycles) * SmoothStep(0, 1, std::min(t, 1 - t) / Swell);
  };
}

auto SettleShape(float cycles, float from, float to) {
  return [=](float time, float) {
    const float t = InverseLerp(from, to, time);
    // The squared fall-off leaves a quarter of the amplitude halfway through and reaches zero at
    // `to`, so the motion ends without a jump.
    return Wave(t * cycles) * (1 - t) * (1 - t);
  };
}

}  // namespace

Track<Vec3> Tracks::Still(Vec3 value) {
  return Shaped(value, [](float, float) { return 1.f; });
}
Track<float> Tracks::Still(float value) {
  return Shaped(value, [](float, float) { return 1.f; });
}
Track<Vec3> Tracks::Swing(Vec3 amplitude, float cycles, float phase) {
  return Shaped(amplitude, SwingShape(cycles, phase));
}
Track<float> Tracks::Swing(float amplitude, float cycles, float phase) {
  return Shaped(amplitude, SwingShape(cycles, phase));
}
Track<Vec3> Tracks::Hops(Vec3 peak, float cycles, float phase) {
  // Halving the angle gives half a sine wave per cycle, and the absolute value turns each half
  // into an upward arc, so one cycle is one hop with its peak in the middle.
  return Shaped(peak, [=](float time, float length) { return std::abs(Wave((time / length * cycles + phase) / 2)); });
}
Track<Vec3> Tracks::Steady(Vec3 total) {
  return Shaped(total, [](float time, float length) { return time / length; });
}
Track<Vec3> Tracks::Wiggle(Vec3 amplitude, float cycles, float from, float to) {
  return Shaped(amplitude, WiggleShape(cycles, from, to));
}
Track<float> Tracks::Wiggle(float amplitude, float cycles, float from, float to) {
  return Shaped(amplitude, WiggleShape(cycles, from, to));
}
Track<Vec3> Tracks::Settle(Vec3 amplitude, float cycles, float from, float to) {
  return Shaped(amplitude, SettleShape(cycles, from, to));
}
Track<float> Tracks::Settle(float amplitude, float cycles, float from, float to) {
  return Shaped(amplitude, SettleShape(cycles, from, to));
}

Clip::Clip(std::string name, float seconds, Ending ending) : name(std::move(name)), length(seconds), ending(ending) {
  // Written as a negation so that NaN is refused as well. Tracks and cues divide by the length
  // later. The parameter has been moved from by now, hence the member.
  if (!(seconds > 0)) throw Error("The clip '" + this->name + "' needs a length above 0");
}

Clip& Clip::Move(const std::string& node, Track<Vec3> offset) {
  channels.push_back({node, Aspect::Position, PoseSampler(std::move(offset), Zero, length, ending, FromVector)});
  return *this;
}

Clip& Clip::Turn(const std::string& node, Track<Vec3> degrees) {
  channels.push_back({node, Aspect::Rotation, PoseSampler(std::move(degrees), Zero, length, ending, FromAngles)});
  return *this;
}

Clip& Clip::Scale(const std::string& node, Track<Vec3> factor) {
  // Stored as the growth over 1, so that rest is zero like the other pose offsets and several
  // tracks can add up: a factor of 1.2 becomes 0.2. The keys themselves are still eased as
  // factors.
  const auto growth = [](Vec3 value) { return FromVector(value - One); };
  channels.push_back({node, Aspect::Scale, PoseSampler(std::move(factor), One, length, ending, growth)});
  return *this;
}

Clip& Clip::Grow(const std::string& node, Track<float> factor) {
  const auto growth = [](float value) { return FromVector(One * (value - 1)); };
  channels.push_back({node, Aspect::Scale, PoseSampler(std::move(factor), 1.f, length, ending, growth)});
  return *this;
}

Clip& Clip::Squash(const std::string& node, Track<float> amount) {
  const auto growth = [](float taller) {
    constexpr float Flattest = 0.05f;
    // Height times width squared stays 1: at -0.2 the height is 0.8 and the width 1 / sqrt(0.8),
    // about 1.118. The floor keeps the root above zero, which limits the widening to about 4.5
    // times.
    const float wider = 1 / std::sqrt(std::max(1 + taller, Flattest)) - 1;
    return FromVector({wider, taller, wider});
  };
  channels.push_back({node, Aspect::Scale, PoseSampler(std::move(amount), 0.f, length, ending, growth)});
  return *this;
}

Clip& Clip::Drive(const std::string& node, ClipProperty property, Track<float> value) {
  // No rest keys are added here, as the value is absolute: before its first key the track already
  // has that key's value.
  channels.push_back({node, Aspect::Other, SamplerOf(std::move(value), length, FromNumber), std::move(property)});
  return *this;
}

Clip& Clip::Show(const std::string& node, std::vector<ClipKey<bool>> active) {
  std::vector<ClipKey<float>> keys;
  for (const auto& key : active) keys.push_back({key.time, key.value ? 1.f : 0.f, Ease::Snap});
  const auto read = [](Node& target) { return FromNumber(target.IsActiveSelf()); };
  // The flag travels as a number like any other property, so the write has to cut it back to a yes
  // or no; exactly 0.5 counts as inactive.
  return Drive(node, {"active", read, [](Node& target, Vec4 value) { target.SetActive(value.x > 0.5f); }}, keys);
}

Clip& Clip::Fade(const std::string& node, Track<float> alpha) {
  const auto read = [](Node& target) { return FromNumber(AlphaOf(target)); };
  // An ease may overshoot its key, so 1.1 is written as 1.
  const auto write = [](Node& target, Vec4 value) { AlphaOf(target) = Clamp01(value.x); };
  return Drive(node, {"alpha", read, write}, std::move(alpha));
}

Clip& Clip::MaterialValue(const std::string& node, const std::string& property, Track<float> value) {
  return Drive(node, ShaderProperty(property), std::move(value));
}

Clip& Clip::MaterialColor(const std::string& node, const std::string& property, Track<Color> color) {
  const auto channelsOf = [](Color value) { return Vec4{value.r, value.g, value.b, value.a}; };
  // Adds its channel directly because Drive takes only single-number tracks, while a colour fills
  // all four.
  channels.push_back({node, Aspect::Other, SamplerOf(std::move(color), length, channelsOf), ShaderProperty(property)});
  return *this;
}

Clip& Clip::At(float time, std::function<void(Ref<Node>)> call) {
  cues.push_back({time, std::move(call)});
  return *this;
}

Clip& Clip::With(const Clip& other, float time) {
  const Clip source = other;  // it may be this clip
  for (Channel channel : source.channels) {
    // The shift uses the length and looping of the source, not of this clip, so a short loop keeps
    // repeating inside a longer clip.
    channel.sample = Shifted(channel.sample, time, source);
    channels.push_back(std::move(channel));
  }
  for (const Cue& cue : source.cues) At(cue.time + time, cue.call);
  return *this;
}

Clip& Clip::BothSides(float phase) {
  // Goes through a copy because the loop appends to `channels`. A second call would mirror the
  // twins too and double the motion on both sides.
  for (const Channel& channel : std::vector(channels)) {
    Channel twin = Reflected(channel);
    // A name without a side mirrors to itself, and its twin would add to the same node's motion.
    if (twin.node == channel.node) continue;
    // The negative delay makes the twin run ahead: in a walk of 1 second with phase 0.5, it shows
    // at 0.2 what the first side shows at 0.7.
    if (phase != 0) twin.sample = Shifted(twin.sample, -phase * length, *this);
    channels.push_back(std::move(twin));
  }
  return *this;
}

Clip Clip::Mirrored() const {
  // The copy brings the cues along unchanged; only the names and channels are reflected.
  Clip mirrored = Named(OtherSide(name));
  for (Channel& channel : mirrored.channels) channel = Reflected(channel);
  return mirrored;
}

Clip Clip::Named(std::string newName) const {
  Clip copy = *this;
  copy.name = std::move(newName);
  return copy;
}

}  // namespace Engine
