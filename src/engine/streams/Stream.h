#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Routine.h"

namespace Engine {

template <class T>
class Stream;

// One listener's hold on a stream. Copies share it, and dropping them changes nothing: it lasts until the stream ends,
// its owner is gone or it is disposed. An empty one can be disposed harmlessly.
class Subscription {
 public:
  Subscription() = default;
  Subscription(std::nullptr_t) {}

  bool IsActive() const;
  // Also from inside the stream's own callback.
  void Dispose() const;
  // How a source lets go of what it holds for this listener. Runs at once if the subscription has ended.
  void OnEnded(std::function<void()> cleanUp) const;

 protected:
  static Subscription Open(Owner owner);
  // One that ends with this one, or sooner.
  Subscription OpenDependent() const;
  static void LogUnhandled(const std::string& error);

 private:
  struct State;
  std::shared_ptr<State> state;
};

// The source's end of a subscription. Once that has ended, or if it is empty, every call does nothing.
template <class T>
class Observer : public Subscription {
 public:
  Observer() = default;
  Observer(std::nullptr_t) {}

  void Emit(const T& value) const {
    if (const auto held = Listening()) Guarded([&] { held->onValue(value); });
  }
  void Complete() const {
    if (const auto held = End()) Guarded(held->onComplete);
  }
  void Fail(const std::string& error) const {
    if (const auto held = End()) Guarded([&] { held->onError(error); });
  }

 private:
  template <class>
  friend class Stream;

  struct Handlers {
    std::function<void(const T&)> onValue;
    std::function<void(const std::string&)> onError;
    std::function<void()> onComplete;
  };

  // The subscription alone holds the handlers, so that ending it frees whatever they captured.
  Observer(Subscription subscription, Handlers given) : Subscription(std::move(subscription)) {
    const auto held = std::make_shared<Handlers>(std::move(given));
    handlers = held;
    OnEnded([held] {});
  }

  std::shared_ptr<Handlers> Listening() const { return IsActive() ? handlers.lock() : nullptr; }
  std::shared_ptr<Handlers> End() const {
    auto held = Listening();
    Subscription(*this).Dispose();  // a copy: the clean-up may destroy this observer
    return held;
  }

  std::weak_ptr<Handlers> handlers;
};

// Values over time, ending in completion, in an error message, or never. A stream is a recipe: nothing runs until it
// is subscribed to, and it runs once for each subscriber. Functions given to operators are only called while the
// subscriber's owner lives.
//
//   Streams::Interval(0.5f).Take(3).Subscribe(this, [this](int tick) { Blink(tick); });
template <class T>
class Stream {
 public:
  using Value = T;

  // Completes at once.
  Stream() = default;
  explicit Stream(std::function<void(Observer<T>)> source) : source(std::move(source)) {}

  // `onValue` is a closure or a method of the owner, taking the value or nothing. Without `onError` errors are logged.
  template <class Target, class Function>
  Subscription Subscribe(Target owner, Function onValue, Callback<const std::string&> onError = {},
                         Callback<> onComplete = {}) const {
    const auto report = [onError](const std::string& error) {
      onError ? onError(error) : Observer<T>::LogUnhandled(error);
    };
    return Start({Observer<T>::Open(owner), {Callback<const T&>(owner, std::move(onValue)), report, onComplete}});
  }

  Stream Take(int count) const {
    if (count <= 0) return {};
    return Stream([from = *this, count](Observer<T> to) {
      from.Feed(to, [to, left = count](const T& value) mutable {
        if (left == 0) return;
        const bool last = --left == 0;
        to.Emit(value);
        if (last) to.Complete();
      });
    });
  }

  // Completes in place of the first value that fails `keepGoing`.
  Stream TakeWhile(std::function<bool(const T&)> keepGoing) const {
    return Stream([from = *this, keepGoing](Observer<T> to) {
      from.Feed(to, [to, keepGoing](const T& value) { keepGoing(value) ? to.Emit(value) : to.Complete(); });
    });
  }

  template <class Convert, class U = std::decay_t<std::invoke_result_t<Convert, const T&>>>
  Stream<U> Map(Convert convert) const {
    return Stream<U>([from = *this, convert](Observer<U> to) {
      from.Feed(to, [to, convert](const T& value) { to.Emit(convert(value)); });
    });
  }

  // For a stream of streams: the values of each in turn, starting each when the one before has completed.
  //   drops.Map([](Ref<Brick> b) { return Streams::Timer(0.25f).Map([b](int) { return b; }); }).Concat()
  T Concat() const {
    using Inner = Observer<typename T::Value>;
    struct Queue : std::enable_shared_from_this<Queue> {
      void Continue() {
        if (busy) return;
        if (waiting.empty()) return closed ? to.Complete() : void();
        const T next = std::move(waiting.front());
        waiting.pop_front();
        busy = true;
        next.Feed(
            to, [to = to](const auto& value) { to.Emit(value); },
            [self = this->shared_from_this()] { self->busy = false, self->Continue(); });
      }
      Inner to;
      std::deque<T> waiting;
      bool busy = false, closed = false;
    };
    return T([from = *this](Inner to) {
      const auto queue = std::make_shared<Queue>();
      queue->to = to;
      from.Feed(
          to, [queue](const T& inner) { queue->waiting.push_back(inner), queue->Continue(); },
          [queue] { queue->closed = true, queue->Continue(); });
    });
  }

  // For writing operators: listens for as long as `to` does and passes errors on, and by default completion too.
  template <class U>
  void Feed(Observer<U> to, std::function<void(const T&)> onValue, std::function<void()> onComplete = {}) const {
    if (!to.IsActive()) return;
    if (!onComplete) onComplete = [to] { to.Complete(); };
    const auto fail = [to](const std::string& error) { to.Fail(error); };
    Start({to.OpenDependent(), {std::move(onValue), fail, std::move(onComplete)}});
  }

 private:
  Subscription Start(const Observer<T>& observer) const {
    source ? source(observer) : observer.Complete();
    return observer;
  }

  std::function<void(Observer<T>)> source;
};

namespace Streams {

// These count from 0, in scaled time. They tick at most once a step, and never in the step of subscribing.
Stream<int> Timer(float delay);
Stream<int> Timer(float delay, float period);
inline Stream<int> Interval(float period) { return Timer(period, period); }

namespace Detail {
// Runs `routine` while `subscription` lasts, then reports how it ended.
void Run(Subscription subscription, std::function<Routine()> routine, std::function<void()> onFinished,
         std::function<void(const std::string&)> onThrown);
}  // namespace Detail

// Runs a routine for each subscriber, and stops it when the subscription ends. The stream completes when the routine
// returns, and fails with what it throws.
template <class T>
Stream<T> FromRoutine(std::function<Routine(Observer<T>)> routine) {
  return Stream<T>([routine](Observer<T> to) {
    Detail::Run(
        to, [routine, to] { return routine(to); }, [to] { to.Complete(); },
        [to](const std::string& error) { to.Fail(error); });
  });
}

// Emits how many they were and completes, once every one of `sources` (streams or subjects) has completed. Fails with
// the first that fails.
template <class Source>
Stream<int> WhenAll(std::vector<Source> sources) {
  return Stream<int>([sources](Observer<int> to) {
    const int count = static_cast<int>(sources.size());
    const auto finishOne = [to, count, left = std::make_shared<int>(count + 1)] {
      if (--*left > 0) return;
      to.Emit(count);
      to.Complete();
    };
    for (const Source& source : sources) source.Feed(to, [](const auto&) {}, finishOne);
    finishOne();
  });
}

}  // namespace Streams
}  // namespace Engine
