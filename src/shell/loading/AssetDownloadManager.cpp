/*
 * Answers whether remote content is on the device, and downloads it. The callback versions do the
 * work; the Answer versions wrap them for routines that wait with co_await. Downloads run on
 * RoutineService, which also remembers shared routines so that they can be stopped by their
 * pointer.
 */
#include "shell/loading/AssetDownloadManager.h"

#include "engine/assets/ContentPacks.h"

namespace Wenmoor::AssetDownloadManager {
namespace {

constexpr const char* LogPrefix = "WM AssetDownloadManager: ";

// A warning, not an error: a missing connection is nobody's mistake, and the caller tells the user.
bool LogOutcome(const AsyncOperation& operation) {
  if (operation.Succeeded()) {
    Log::Info("{}Operation completed with success", LogPrefix);
  } else {
    Log::Warning("{0}Operation failed\nException: {1}", LogPrefix, operation.FailureReason());
  }
  return operation.Succeeded();
}

Routine DownloadRoutine(std::string key, Callback<bool> resultCallback, Callback<float> progressCallback) {
  const auto download = ContentPacks::Download(key);
  Log::Info("{}Downloading asset in a routine", LogPrefix);
  // A download that is already done on the first check reports no progress, just the result.
  while (!download->IsDone()) {
    progressCallback(download->Progress());
    co_await NextFrame();
  }
  resultCallback(LogOutcome(*download));
}

Callback<bool> Settles(const std::shared_ptr<Answer>& answer) {
  const auto settle = [answer](bool result) {
    // The result is stored before Succeed, which lets a waiting routine go on and read it. A false
    // result ends in Succeed too, so callers must look at result.
    answer->result = result;
    answer->Succeed();
  };
  return {Unowned, settle};
}

}  // namespace

void IsCachedOnDevice(const std::string& key, Callback<bool> resultCallback) {
  const auto query = ContentPacks::QuerySize(key);
  // A failed query also answers false, so the caller can't tell it from content that still needs
  // downloading.
  query->WhenDone({Unowned, [query, resultCallback] { resultCallback(LogOutcome(*query) && query->bytes == 0); }});
}

std::shared_ptr<Answer> IsCachedOnDevice(const std::string& key) {
  const auto answer = std::make_shared<Answer>();
  IsCachedOnDevice(key, Settles(answer));
  return answer;
}

void Download(const std::string& key, Callback<bool> resultCallback, Callback<float> progressCallback) {
  RoutineService::Service()->InitializeRoutine(
      DownloadRoutine(key, std::move(resultCallback), std::move(progressCallback)));
}

std::shared_ptr<Answer> Download(const std::string& key) {
  const auto answer = std::make_shared<Answer>();
  Download(key, Settles(answer));
  return answer;
}

void Release(const std::string& key) { ContentPacks::Release(key); }

}  // namespace Wenmoor::AssetDownloadManager

Engine::RoutineHandle Wenmoor::RoutineService::InitializeRoutine(const std::shared_ptr<Routine>& routine) {
  std::erase_if(sharedRoutines, [](const auto& entry) { return !entry.second.IsRunning(); });
  // Moves the routine out of the shared object; from here on the pointer serves as the key for
  // CancelRoutine.
  const RoutineHandle handle = StartRoutine(std::move(*routine));
  sharedRoutines.emplace_back(routine, handle);
  return handle;
}

void Wenmoor::RoutineService::CancelRoutine(const std::shared_ptr<Routine>& routine) {
  // Walks a snapshot, so the list may change while a routine stops. Entries stay listed until the
  // next shared start sweeps out the finished ones.
  for (const auto& [started, handle] : Snapshot(sharedRoutines)) {
    if (started == routine) handle.Stop();
  }
}
