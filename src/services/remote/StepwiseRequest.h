#pragma once

#include <optional>

#include "foundation/Prelude.h"

namespace Wenmoor::RemoteServicesToolkit {

// Work that advances only when it is stepped. Letting go of it gives the work up.
class IStepwise {
 public:
  virtual ~IStepwise() = default;
  // True while it is still running.
  virtual bool MoveNext() = 0;
  // Forgets the result.
  virtual void Reset() {}
};

// Steps it once a frame until it has finished: `co_await Complete(request);`
inline Routine Complete(std::shared_ptr<IStepwise> request) {
  while (request->MoveNext()) co_await NextFrame();
}

template <class T>
class IStepwiseRequest : public IStepwise {
 public:
  // None while it runs, and when it has failed.
  virtual std::optional<T> Current() const = 0;
};

template <class T>
using RequestPtr = std::shared_ptr<IStepwiseRequest<T>>;

// A request that is complete from the start.
template <class T>
class CachedValueEnumerator : public IStepwiseRequest<T> {
 public:
  explicit CachedValueEnumerator(std::optional<T> value) : value(std::move(value)) {}

  bool MoveNext() override { return false; }
  std::optional<T> Current() const override { return value; }

 private:
  std::optional<T> value;
};

template <class T>
RequestPtr<T> Completed(std::optional<T> value) {
  return std::make_shared<CachedValueEnumerator<T>>(std::move(value));
}

// One request, and then the one that its result leads to. The continuation is also called when the first has failed,
// and at once when it has its result already.
template <class T, class K>
class IEnumeratorContiuatonDecorator : public IStepwiseRequest<K> {
 public:
  using Continuation = std::function<RequestPtr<K>(std::optional<T>)>;

  IEnumeratorContiuatonDecorator(RequestPtr<T> first, Continuation next)
      : firtEnumerator(std::move(first)), continuation(std::move(next)) {
    if (std::optional<T> result = firtEnumerator->Current()) continuationEnumerator = continuation(std::move(result));
  }

  bool MoveNext() override {
    if (!continuationEnumerator) {
      if (firtEnumerator->MoveNext()) return true;
      continuationEnumerator = continuation(firtEnumerator->Current());
    }
    return continuationEnumerator->MoveNext();
  }
  std::optional<K> Current() const override {
    return continuationEnumerator ? continuationEnumerator->Current() : std::nullopt;
  }
  void Reset() override {
    firtEnumerator->Reset();
    if (continuationEnumerator) continuationEnumerator->Reset();
  }

 private:
  RequestPtr<T> firtEnumerator;
  Continuation continuation;
  RequestPtr<K> continuationEnumerator;
};

template <class K, class T>
RequestPtr<K> ContinueWith(RequestPtr<T> first,
                           typename IEnumeratorContiuatonDecorator<T, K>::Continuation continuation) {
  return std::make_shared<IEnumeratorContiuatonDecorator<T, K>>(std::move(first), std::move(continuation));
}

// `convert` turns an optional T into an optional K.
template <class K, class T, class Function>
RequestPtr<K> Select(RequestPtr<T> first, Function convert) {
  return ContinueWith<K>(std::move(first),
                         [convert](std::optional<T> result) { return Completed<K>(convert(result)); });
}

}  // namespace Wenmoor::RemoteServicesToolkit
