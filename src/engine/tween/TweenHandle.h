#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Callback.h"
#include "engine/tween/Ease.h"

namespace Engine {

namespace Internal {
struct TweenState;
}

enum class Finish : bool { No, Yes };

// A tween, or a sequence of them. It plays from the moment it is made, reads its start value in its first update and
// is killed when it completes. It outlasts deactivation, but dies quietly with its target (a sequence with any of its
// tweens' targets). An empty or killed handle ignores every call.
//
//   Tweens::Scale(star, One, 0.15f).SetEase(Ease::OutBack, 3).OnComplete({this, &Sticker::Sparkle});
//   Tweens::Sequence().Append(Tweens::MoveY(hand, 2, 0.3f)).AppendWait(1).AppendCall({this, &Arm::Drop});
class TweenHandle {
 public:
  static constexpr int Forever = -1;

  TweenHandle() = default;
  TweenHandle(std::nullptr_t) {}
  explicit TweenHandle(const std::shared_ptr<Internal::TweenState>& state) : state(state) {}

  // ---- Settings; give them before adding the tween to a sequence.
  // OutQuad at first. A sequence's ease, Linear at first, bends its whole timeline.
  TweenHandle SetEase(Ease ease, float strength = DefaultEaseStrength) const;
  TweenHandle SetDelay(float seconds) const;
  // How many times it plays in all. A yoyo plays every other time backwards.
  TweenHandle SetLoops(int count) const;
  TweenHandle SetYoyo(int count) const;
  TweenHandle IgnoreTimeScale() const;
  // Completing then only pauses it, so that it can be rewound or restarted.
  TweenHandle KeepAfterCompletion() const;
  // What Tweens::Kill finds it by, and what it dies with. A sequence has none at first.
  TweenHandle SetTarget(Ref<Object> target) const;

  // ---- Callbacks, in the order in which they come. Each replaces the one before, except that updates add up.
  TweenHandle OnStart(Callback<> call) const;
  TweenHandle OnUpdate(Callback<> call) const;
  TweenHandle OnComplete(Callback<> call) const;
  TweenHandle OnKill(Callback<> call) const;

  // ---- Sequences only. What is added belongs to the sequence from then on, and must not loop for ever.
  TweenHandle Append(TweenHandle tween) const;
  // Starts together with what was appended last.
  TweenHandle Join(TweenHandle tween) const;
  TweenHandle Insert(float seconds, TweenHandle tween) const;
  TweenHandle AppendWait(float seconds) const;
  TweenHandle AppendCall(Callback<> call) const;
  TweenHandle InsertCall(float seconds, Callback<> call) const;

  // ---- Control
  // Not yet killed; it may be paused.
  bool IsActive() const;
  bool IsPlaying() const;
  void Pause() const;
  void Resume() const;
  // Puts the start value back, and pauses.
  void Rewind() const;
  void Restart() const;
  // Finishing first jumps to the end, with the callbacks on the way. An endless loop has no end to jump to.
  void Kill(Finish finish = Finish::No) const;

  bool operator==(const TweenHandle& other) const { return state.lock() == other.state.lock(); }

 private:
  template <class Change>
  TweenHandle With(Change change) const;

  std::weak_ptr<Internal::TweenState> state;
};

namespace Tweens {

TweenHandle Sequence();

// Kills the tweens of an object; for a node, those of its components too. Tweens inside a sequence are left to it.
void Kill(Ref<Object> target, Finish finish = Finish::No);
bool IsTweening(Ref<Object> target);

// Shows the eased fraction of the way, which some eases take outside 0..1.
using Apply = std::function<void(float fraction)>;

// What every shortcut is made of. `begin` runs in the first update, to read the start value. When a tween that names
// a `property` begins, older ones on that property of the target stop writing it, though they run on to their ends.
TweenHandle Custom(Ref<Object> target, float seconds, std::function<Apply()> begin, std::string property = {});

// A float, vector or colour behind two functions, which are only called while `target` lives.
template <class T, class Getter, class Setter>
TweenHandle To(Ref<Object> target, Getter get, Setter set, T to, float seconds, std::string property = {}) {
  const auto begin = [=]() -> Apply {
    return [=, from = T(get())](float fraction) { set(fraction == 1 ? to : from + (to - from) * fraction); };
  };
  return Custom(target, seconds, begin, std::move(property));
}

}  // namespace Tweens
}  // namespace Engine
