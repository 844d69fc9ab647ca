/*
 * Runs tweens as states in one list, which the frame's tween phase advances, oldest first. Each
 * step adds the frame's time to a tween and seeks to it; a sequence passes its position on to its
 * children, which leave the list once it holds them. Handles are weak, so a tween lives only as
 * long as the list or its sequence keeps it. Callbacks may launch, rewind or kill tweens in the
 * middle of a step, so a step walks copies of the running list, the children and the update calls.
 */
#include "engine/tween/TweenHandle.h"

#include <ranges>

#include "engine/core/Frame.h"
#include "engine/core/Lists.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"

namespace Engine {

// A tween, a sequence, or a call in a sequence. What it shows depends on its time alone, so that loops, rewinding and
// jumping to the end are all one operation: Seek.
struct Internal::TweenState {
  struct Child {
    double start;
    std::shared_ptr<TweenState> tween;
  };

  bool IsEndless() const { return loops < 0; }
  double TotalSeconds() const { return IsEndless() ? Infinity : delay + duration * loops; }

  // A target that was never set is not lost, which lets waits, calls and plain sequences run
  // without one.
  bool HasLostTarget() const {
    return (target.Id() != ObjectId{} && !target) ||
           std::ranges::any_of(children, [](const Child& child) { return child.tween->HasLostTarget(); });
  }

  bool IsFor(Ref<Object> object) const {
    return target && (target == object || (object.Is<Node>() && NodeOf(target) == object));
  }

  void Call(const Callback<>& call) const {
    if (!killed) Guarded(call);
  }

  void Seek(double time);
  void Begin();
  void ShowCycle(int index, double timeInCycle);
  void SeekChildren(double position);
  void YieldTo(const TweenState& newer);
  void Kill();

  Ref<Object> target;
  std::string property;
  std::function<Tweens::Apply()> begin;
  Tweens::Apply apply;

  double duration = 0, delay = 0;
  int loops = 1;
  Ease ease = Ease::OutQuad;
  float strength = DefaultEaseStrength;
  bool yoyo = false, unscaled = false, kept = false, isSequence = false;
  Callback<> onStart, onComplete, onKill;
  std::vector<Callback<>> onUpdate;

  std::vector<Child> children;   // by start
  TweenState* parent = nullptr;  // the sequence that holds it, until that is killed
  // Where Join puts a tween: the sequence's length just before the last Append.
  double lastAppended = 0;

  // `elapsed` counts the delay too. `lastPosition` is where the children were last sought, and
  // tells SeekChildren which way time runs.
  double elapsed = 0, lastPosition = 0;
  int cycle = 0;
  // `started` survives a rewind, so a replay neither reads the start value nor calls onStart
  // again.
  bool started = false, finished = false, paused = false, killed = false, overruled = false;
};

using Internal::TweenState;

namespace {

using TweenPtr = std::shared_ptr<TweenState>;

constexpr double Slack = 1e-5;  // durations are floats, and would otherwise miss the step that they name

// `elapsed` is set before seeking, so that a callback which restarts the tween has the last word.
// An exception from `begin` or `apply` is logged and kills this tween, and the others still get
// their step.
void PlayTo(TweenState& tween, double time) {
  try {
    tween.elapsed = time;
    tween.Seek(time);
  } catch (...) {
    LogCurrentException();
    tween.Kill();
  }
  // onComplete has run by now; if it rewound the tween, `finished` is false again and the tween
  // lives on.
  if (tween.finished) tween.kept ? void(tween.paused = true) : tween.Kill();
}

void Advance(TweenState& tween) {
  if (tween.killed || tween.parent) return;
  // Comes before the pause check, so that a paused tween dies with its target as well.
  if (tween.HasLostTarget()) return tween.Kill();
  const float delta = tween.unscaled ? Time::UnscaledDelta() : Time::Delta();
  if (!tween.paused && delta > 0) PlayTo(tween, tween.elapsed + delta);
}

// Oldest first, so that the newest writes last.
std::vector<TweenPtr>& Running() {
  // The first use hooks the list into the frame. The vector is never deleted, so no order of
  // static destruction can take it away early.
  static std::vector<TweenPtr>& running = []() -> std::vector<TweenPtr>& {
    Frame::On(Phase::Tweens).Add([] {
      for (const TweenPtr& tween : Snapshot(running)) Advance(*tween);
      std::erase_if(running, [](const TweenPtr& tween) { return tween->killed || tween->parent; });
    });
    return *new std::vector<TweenPtr>;
  }();
  return running;
}

TweenHandle Launch(TweenState state) {
  return TweenHandle(Running().emplace_back(std::make_shared<TweenState>(std::move(state))));
}

// With no duration it is at its end in its first seek, so the call runs as its completion.
TweenHandle CallTween(Callback<> call) { return Launch({.onComplete = std::move(call)}); }

}  // namespace

// With a delay of 0.5, a duration of 2 and 3 loops, time 5 has played 4.5: cycle 2, 0.5 into it.
// From 6.5 on it is at the end, shown as the whole of cycle 2 and not as the start of a cycle 3.
void TweenState::Seek(double time) {
  if (killed || (!started && time + Slack < delay)) return;
  if (!started) Begin();
  const bool atEnd = time + Slack >= TotalSeconds();
  // A finished child is sought again in later steps of its sequence; this keeps it from writing
  // and completing twice.
  if (atEnd && finished) return;

  const double played = std::max(time - delay, 0.0);
  const int index = atEnd ? loops - 1 : duration > 0 ? static_cast<int>(played / duration) : 0;
  // A sequence plays out each cycle that it leaves, so that none of its calls is skipped.
  while (isSequence && cycle < index && !killed) {
    ShowCycle(cycle++, duration);
    // Puts the children back before their start, so that their calls come again in the next cycle.
    // A yoyo plays them backwards instead.
    if (!yoyo) SeekChildren(-1);
  }
  cycle = index;
  // A rewound tween shows its start value while its delay runs again.
  ShowCycle(index, atEnd ? duration : time < delay ? -1 : played - index * duration);
  for (const Callback<>& call : Snapshot(onUpdate)) Call(call);

  finished = atEnd;
  if (finished) Call(onComplete);
}

void TweenState::Begin() {
  started = true;
  // Comes before the start value is read, so what it changes on the target counts. It may also
  // kill the tween or its target, hence the checks below.
  Call(onStart);
  if (!begin || killed || HasLostTarget()) return;
  apply = begin();
  if (property.empty()) return;
  const TweenState* root = this;
  while (root->parent) root = root->parent;
  // The list is in order of launching, so what stands before the root is older. Tweens of the same
  // sequence do not yield to each other here.
  for (const TweenPtr& older : Running()) {
    if (older.get() == root) break;
    if (!older->parent) older->YieldTo(*this);
  }
}

// Loops and kept tweens come back to the property by design; a newer tween only covers them while it runs.
void TweenState::YieldTo(const TweenState& newer) {
  if (IsEndless() || kept) return;
  if (started && target == newer.target && property == newer.property) overruled = true;
  for (const Child& child : children) child.tween->YieldTo(newer);
}

// A negative time is before the start, where calls at the very start are due again.
void TweenState::ShowCycle(int index, double timeInCycle) {
  if (killed) return;
  double progress = timeInCycle < 0 ? 0 : duration > 0 ? timeInCycle / duration : 1;
  // A yoyo of two loops ends in cycle 1, where progress 1 becomes 0, the start value. Turning
  // before easing makes the way back retrace the way out.
  if (yoyo && index % 2 == 1) progress = 1 - progress;
  const float fraction = Eased(ease, static_cast<float>(progress), strength);
  if (isSequence) {
    // Linear skips the float, which would blur positions on a long timeline. An ease that
    // overshoots is held within the timeline.
    SeekChildren(timeInCycle < 0 ? -1 : (ease == Ease::Linear ? progress : Clamp01(fraction)) * duration);
  } else if (apply && !overruled && !HasLostTarget()) {
    apply(fraction);
  }
}

void TweenState::SeekChildren(double position) {
  const double before = std::exchange(lastPosition, position);
  const std::vector<Child> held = children;
  if (position >= before) {
    for (const Child& child : held) {
      if (position + Slack >= child.start && !killed) child.tween->Seek(position - child.start);
    }
    return;
  }
  // Going back, later children are undone first, so that the earliest on a property writes last.
  // With moves at 0..1 and 1..2, a jump from 1.5 to 0.5 puts the second at its start and then
  // shows the first at 0.5.
  for (const Child& child : held | std::views::reverse) {
    if (child.tween->started && before + Slack >= child.start) child.tween->Seek(position - child.start);
  }
}

void TweenState::Kill() {
  // The flag goes first, so a kill from within onKill does nothing. The children lose their
  // pointer to this sequence, which may be freed before they are.
  if (std::exchange(killed, true)) return;
  for (const Child& child : children) {
    child.tween->Kill();
    child.tween->parent = nullptr;
  }
  // Not through Call, which is silent once `killed` is set.
  Guarded(onKill);
}

template <class Change>
TweenHandle TweenHandle::With(Change change) const {
  const TweenHandle self = *this;  // a callback may overwrite this handle
  if (const TweenPtr tween = state.lock(); tween && !tween->killed) change(*tween);
  return self;
}

TweenHandle TweenHandle::SetEase(Ease ease, float strength) const {
  return With([&](TweenState& tween) { tween.ease = ease, tween.strength = strength; });
}
TweenHandle TweenHandle::SetDelay(float seconds) const {
  return With([&](TweenState& tween) { tween.delay = std::max(seconds, 0.f); });
}
TweenHandle TweenHandle::SetLoops(int count) const {
  return With([&](TweenState& tween) { tween.loops = count == 0 ? 1 : count; });
}
TweenHandle TweenHandle::SetYoyo(int count) const {
  return SetLoops(count).With([](TweenState& tween) { tween.yoyo = true; });
}
TweenHandle TweenHandle::IgnoreTimeScale() const {
  return With([](TweenState& tween) { tween.unscaled = true; });
}
TweenHandle TweenHandle::KeepAfterCompletion() const {
  return With([](TweenState& tween) { tween.kept = true; });
}
TweenHandle TweenHandle::SetTarget(Ref<Object> target) const {
  return With([&](TweenState& tween) { tween.target = target; });
}

TweenHandle TweenHandle::OnStart(Callback<> call) const {
  return With([&](TweenState& tween) { tween.onStart = call; });
}
TweenHandle TweenHandle::OnUpdate(Callback<> call) const {
  return With([&](TweenState& tween) { tween.onUpdate.push_back(call); });
}
TweenHandle TweenHandle::OnComplete(Callback<> call) const {
  return With([&](TweenState& tween) { tween.onComplete = call; });
}
TweenHandle TweenHandle::OnKill(Callback<> call) const {
  return With([&](TweenState& tween) { tween.onKill = call; });
}

TweenHandle TweenHandle::Insert(float seconds, TweenHandle tween) const {
  return With([&](TweenState& sequence) {
    const TweenPtr child = tween.state.lock();
    if (!child) return;
    if (!sequence.isSequence) throw Error("Only a sequence can hold tweens");
    if (child->IsEndless() || child->parent || child.get() == &sequence) {
      throw Error("A sequence cannot hold an endless tween, itself, or a tween of another sequence");
    }
    const double start = std::max(seconds, 0.f);
    child->parent = &sequence;
    auto& children = sequence.children;
    // Children with the same start, within Slack, keep the order in which they were added.
    children.insert(std::ranges::upper_bound(children, start + Slack, {}, &TweenState::Child::start), {start, child});
    // The child's length is measured here, once: inserted at 1 with a delay of 0.5 and two loops
    // of 2 seconds, it stretches the sequence to at least 5.5.
    sequence.duration = std::max(sequence.duration, start + child->TotalSeconds());
  });
}
// In a sequence of 2 seconds the tween starts at 2, and so does what is joined before the next
// Append.
TweenHandle TweenHandle::Append(TweenHandle tween) const {
  return With([](TweenState& sequence) { sequence.lastAppended = sequence.duration; }).Join(tween);
}
TweenHandle TweenHandle::Join(TweenHandle tween) const {
  return With([&](TweenState& sequence) { Insert(static_cast<float>(sequence.lastAppended), tween); });
}
TweenHandle TweenHandle::AppendWait(float seconds) const {
  return Append(Launch({.duration = std::max(seconds, 0.f)}));
}
// Without the check, a dead sequence would leave the call on its own in the running list, where it
// would fire.
TweenHandle TweenHandle::AppendCall(Callback<> call) const { return IsActive() ? Append(CallTween(call)) : *this; }
TweenHandle TweenHandle::InsertCall(float seconds, Callback<> call) const {
  return IsActive() ? Insert(seconds, CallTween(call)) : *this;
}

bool TweenHandle::IsActive() const {
  const TweenPtr tween = state.lock();
  return tween && !tween->killed;
}
bool TweenHandle::IsPlaying() const { return IsActive() && !state.lock()->paused; }

void TweenHandle::Pause() const {
  With([](TweenState& tween) { tween.paused = true; });
}
void TweenHandle::Resume() const {
  With([](TweenState& tween) { tween.paused = false; });
}

void TweenHandle::Rewind() const {
  With([](TweenState& tween) {
    tween.paused = true;
    tween.finished = false;
    tween.elapsed = tween.cycle = 0;
    // A tween that never began has no start value to put back. For a sequence this takes its
    // children back as well.
    if (tween.started) tween.ShowCycle(0, -1);
  });
}

void TweenHandle::Restart() const {
  Rewind();
  Resume();
}

void TweenHandle::Kill(Finish finish) const {
  With([&](TweenState& tween) {
    const bool canFinish = !tween.IsEndless() && !tween.HasLostTarget();
    // PlayTo only pauses a kept tween, so the Kill below is still needed; on one already killed it
    // does nothing.
    if (finish == Finish::Yes && canFinish) PlayTo(tween, tween.TotalSeconds());
    tween.Kill();
  });
}

TweenHandle Tweens::Sequence() { return Launch({.ease = Ease::Linear, .isSequence = true}); }

TweenHandle Tweens::Custom(Ref<Object> target, float seconds, std::function<Apply()> begin, std::string property) {
  if (!target) return {};
  // The duration of a journey over no distance at no speed is not a number.
  return Launch({target, std::move(property), std::move(begin), {}, seconds > 0 ? seconds : 0});
}

void Tweens::Kill(Ref<Object> target, Finish finish) {
  for (const TweenPtr& tween : Snapshot(Running())) {
    if (!tween->parent && tween->IsFor(target)) TweenHandle(tween).Kill(finish);
  }
}

// Paused tweens count too, as they are not killed.
bool Tweens::IsTweening(Ref<Object> target) {
  return std::ranges::any_of(
      Running(), [&](const TweenPtr& tween) { return !tween->killed && !tween->parent && tween->IsFor(target); });
}

}  // namespace Engine
