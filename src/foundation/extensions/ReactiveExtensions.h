#pragma once

#include "engine/streams/Subject.h"
#include "engine/tween/TweenHandle.h"
#include "foundation/collections/IEnumerableExtensions.h"
#include "foundation/extensions/TimeExtensions.h"

// Streams made from sequences and tweens.
namespace Wenmoor::GameUtils {

namespace IEnumerableExtensions {

// The elements one by one: the first after the delay, the rest at the interval, `loopCount` times over.
template <std::ranges::input_range Sequence>
Stream<ElementOf<Sequence>> SetInterval(Sequence&& sequence, float intervalInSeconds, float delayInSeconds = 0,
                                        int loopCount = 1) {
  using TimeExtensions::ToSeconds;
  const auto elements = ToVector(sequence);
  const auto ticks = std::clamp<std::int64_t>(std::int64_t{loopCount} * CountOf(elements), 0, INT32_MAX);
  return Streams::Timer(ToSeconds(delayInSeconds).count(), ToSeconds(intervalInSeconds).count())
      .Take(static_cast<int>(ticks))
      .Map([elements](int tick) { return elements[tick % elements.size()]; });
}

}  // namespace IEnumerableExtensions

namespace TweenReactiveExtensions {

// Gives the tween when it completes or is killed. Subscribing replaces those two callbacks, and disposing kills it.
inline Stream<TweenHandle> ToObservable(TweenHandle tween) {
  return Stream<TweenHandle>([tween](Observer<TweenHandle> to) {
    const Callback<> report{Unowned, [tween, to] {
                              to.Emit(tween);
                              to.Complete();
                            }};
    tween.OnComplete(report).OnKill(report);
    to.OnEnded([tween] { tween.Kill(); });
  });
}

}  // namespace TweenReactiveExtensions

namespace ReactiveCollectionExtensions {

// Each addition is announced by itself.
template <class T, std::ranges::input_range Sequence>
void AddRange(WatchedList<T>& target, Sequence&& collection) {
  for (const auto& item : collection) target.Add(item);
}

}  // namespace ReactiveCollectionExtensions
}  // namespace Wenmoor::GameUtils
