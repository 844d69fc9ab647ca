#pragma once

#include "engine/assets/Assets.h"
#include "foundation/services/Singleton.h"

namespace Wenmoor {

class IRoutineService {
 public:
  virtual ~IRoutineService() = default;
  virtual RoutineHandle InitializeRoutine(Routine routine) = 0;
  // A routine that is started as a shared one can be cancelled without its handle.
  virtual RoutineHandle InitializeRoutine(const std::shared_ptr<Routine>& routine) = 0;
  virtual void CancelRoutine(const std::shared_ptr<Routine>& routine) = 0;
  virtual void CancelRoutine(RoutineHandle handle) = 0;
};

// Hosts routines that must outlast scene changes.
class RoutineService : public Singleton<RoutineService>, public IRoutineService {
 public:
  static Ref<IRoutineService> Service() { return Instance(); }

  RoutineHandle InitializeRoutine(Routine routine) override { return StartRoutine(std::move(routine)); }
  RoutineHandle InitializeRoutine(const std::shared_ptr<Routine>& routine) override;
  void CancelRoutine(const std::shared_ptr<Routine>& routine) override;
  void CancelRoutine(RoutineHandle handle) override { handle.Stop(); }

 private:
  std::vector<std::pair<std::shared_ptr<Routine>, RoutineHandle>> sharedRoutines;
};

// Remote content, by label. Failures are logged and answered with false; nothing is retried.
namespace AssetDownloadManager {

// For routines: `const auto cached = IsCachedOnDevice(label); co_await cached; if (cached->result) ...`
class Answer : public AsyncOperation {
 public:
  bool result = false;
};

// True when nothing needs downloading.
void IsCachedOnDevice(const std::string& key, Callback<bool> resultCallback);
std::shared_ptr<Answer> IsCachedOnDevice(const std::string& key);

// Reports the progress, 0..1, every frame, and then the result once.
void Download(const std::string& key, Callback<bool> resultCallback, Callback<float> progressCallback = {});
std::shared_ptr<Answer> Download(const std::string& key);

void Release(const std::string& key);

// `onFail` is given the reason.
template <class T>
void RegisterAsyncCallback(std::shared_ptr<AssetLoad<T>> operation, Callback<std::shared_ptr<T>> onComplete,
                           Callback<std::string> onFail) {
  const auto report = [=] {
    operation->Succeeded() ? onComplete(operation->asset) : onFail(operation->FailureReason());
  };
  operation->WhenDone({Unowned, report});
}

}  // namespace AssetDownloadManager
}  // namespace Wenmoor
