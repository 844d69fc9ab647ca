#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/math/Color.h"
#include "engine/tween/Ease.h"

namespace Engine {

// Be at `value` at `time` seconds, getting there with `ease`.
template <class T>
struct ClipKey {
  float time;
  T value;
  Ease ease = Ease::InOutSine;
};

// How one value runs through a clip: keys in order of time, or a function of the time and the clip's length.
template <class T>
struct Track {
  Track(std::initializer_list<ClipKey<T>> keys) : keys(keys) {}
  Track(std::vector<ClipKey<T>> keys) : keys(std::move(keys)) {}
  explicit Track(std::function<T(float time, float length)> function) : function(std::move(function)) {}

  std::vector<ClipKey<T>> keys;
  std::function<T(float time, float length)> function;
};

// Ready-made tracks. The ones that repeat do so `cycles` times in the clip, and start `phase` cycles in.
namespace Tracks {

Track<Vec3> Still(Vec3 value);
Track<float> Still(float value);
// A sine wave about zero.
Track<Vec3> Swing(Vec3 amplitude, float cycles = 1, float phase = 0);
Track<float> Swing(float amplitude, float cycles = 1, float phase = 0);
// Arcs from zero to `peak` and back, like a bouncing ball.
Track<Vec3> Hops(Vec3 peak, float cycles = 1, float phase = 0);
// From zero to `total` at an even pace: a wheel's turn.
Track<Vec3> Steady(Vec3 total);
// Swings between two times in seconds, swelling and dying down; zero outside them.
Track<Vec3> Wiggle(Vec3 amplitude, float cycles, float from, float to);
Track<float> Wiggle(float amplitude, float cycles, float from, float to);
// Rings out from a jolt at `from`, until `to`.
Track<Vec3> Settle(Vec3 amplitude, float cycles, float from, float to);
Track<float> Settle(float amplitude, float cycles, float from, float to);

}  // namespace Tracks

// Something of a node that clips can drive, as up to four numbers. Tracks with the same name drive the same thing.
struct ClipProperty {
  std::string name;
  std::function<Vec4(Node&)> read;  // the value at rest
  std::function<void(Node&, Vec4)> write;
};

// An animation of named nodes under an Animator: a plain value, built in content (docs/animation.md). A node is named
// by its own name at any depth or by a path; "" is the animator's node.
//
//   Clip("Wave", 1.2f)
//       .Turn("ArmRight", {{0.1f, {0, 0, -10}}, {0.3f, {0, 0, 140}, Ease::OutBack}, {0.9f, {0, 0, 140}}})
//       .Turn("ArmRight", Tracks::Wiggle({0, 0, 25}, 3, 0.3f, 1))
//       .Squash("Body", {{0.1f, -0.08f}, {0.3f, 0.05f}});
class Clip {
 public:
  enum class Aspect { Position, Rotation, Scale, Other };

  // One track, as the animator plays it.
  struct Channel {
    std::string node;
    Aspect aspect;
    std::function<Vec4(float time)> sample;  // for the pose, an offset from rest
    ClipProperty property;                   // for Aspect::Other
  };
  struct Cue {
    float time;
    std::function<void(Ref<Node> animatorNode)> call;
  };

  // What a pose track does after its last key, if that comes before the end: `Once` returns to rest, `Loop` returns to
  // its start, and `Hold` stays.
  enum Ending { Once, Loop, Hold };

  explicit Clip(std::string name = {}, float seconds = 1, Ending ending = Once);

  // ---- The pose, relative to the node's rest pose and along its parent's axes. Without a key at 0 a track starts at
  // rest. Several tracks on one node add up.
  Clip& Move(const std::string& node, Track<Vec3> offset);
  Clip& Turn(const std::string& node, Track<Vec3> degrees);
  Clip& Scale(const std::string& node, Track<Vec3> factor);
  Clip& Grow(const std::string& node, Track<float> factor);
  // Keeps the volume: -0.2 is a fifth shorter and so wider, 0.2 a fifth taller and so thinner.
  Clip& Squash(const std::string& node, Track<float> amount);

  // ---- Other things, as plain values that hold before the first key and after the last.
  Clip& Show(const std::string& node, std::vector<ClipKey<bool>> active);
  // The alpha of the node's UI group, or else of its UI graphic or sprite.
  Clip& Fade(const std::string& node, Track<float> alpha);
  // A shader property, for this node's renderer alone.
  Clip& MaterialValue(const std::string& node, const std::string& property, Track<float> value);
  Clip& MaterialColor(const std::string& node, const std::string& property, Track<Color> color);
  Clip& Drive(const std::string& node, ClipProperty property, Track<float> value);

  // ---- Events. The method is that of the nearest T on the animator's node or above it.
  Clip& At(float time, std::function<void(Ref<Node> animatorNode)> call);
  template <class T, class Result, class... Parameters, class... Args>
  Clip& At(float time, Result (T::*method)(Parameters...), Args... args) {
    return At(time, [=](Ref<Node> node) { ((*node->GetInParent<T>(IncludeInactive::Yes)).*method)(args...); });
  }

  // ---- Clips from clips
  // Adds the tracks and events of another, starting at `time`.
  Clip& With(const Clip& other, float time = 0);
  // Gives the other side the mirror image of the tracks so far on "Left" and "Right" nodes. In a loop it can run
  // `phase` cycles ahead: 0.5 for a walk.
  Clip& BothSides(float phase = 0);
  // Swaps "Left" and "Right" in the names of the clip and its nodes, and reflects the pose in x.
  Clip Mirrored() const;
  Clip Named(std::string newName) const;

  const std::string& Name() const { return name; }
  float Length() const { return length; }
  bool Loops() const { return ending == Loop; }
  const std::vector<Channel>& Channels() const { return channels; }
  const std::vector<Cue>& Cues() const { return cues; }

 private:
  std::string name;
  float length;
  Ending ending;
  std::vector<Channel> channels;
  std::vector<Cue> cues;
};

}  // namespace Engine
