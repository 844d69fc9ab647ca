#pragma once

#include <filesystem>

#include "engine/streams/Stream.h"
#include "foundation/services/Singleton.h"

namespace Wenmoor::Core {
class IRemoteConfig;
}

namespace Wenmoor::Logs {

class FileSystemLog;

// Sends bug reports.
class IFileSystemService {
 public:
  virtual ~IFileSystemService() = default;

  // The support identifier; "" while none is known.
  virtual std::string Uuid() = 0;
  // Whether bug reports are offered.
  virtual bool IsEnabled() const = 0;
  virtual void SetIsEnabled(bool value) = 0;
  // True in staging builds.
  virtual bool IsSandbox() const = 0;
  virtual void SetIsSandbox(bool value) = 0;
  // The support service's host, with or without "https://".
  virtual std::string BaseUri() const = 0;
  virtual void SetBaseUri(std::string value) = 0;

  // Sends when it is subscribed to. Gives true and completes, or fails with the cause.
  virtual Stream<bool> UploadBugReport() = 0;
};

// Posts the compressed run log to the support service. It is off until the remote configuration has reported, and then
// on unless that says otherwise. Uploads take turns, since they share one archive.
class FileSystemService : public Singleton<FileSystemService>, public IFileSystemService {
 public:
  std::string Uuid() override;
  // Of bug reports; this hides the component's own IsEnabled.
  bool IsEnabled() const override { return mEnabled; }
  void SetIsEnabled(bool value) override { mEnabled = value; }
  bool IsSandbox() const override { return mIsSandbox; }
  void SetIsSandbox(bool value) override { mIsSandbox = value; }
  std::string BaseUri() const override { return mBaseUri; }
  void SetBaseUri(std::string value) override { mBaseUri = std::move(value); }
  Stream<bool> UploadBugReport() override;

  // "1023B", "1KB", "2MB".
  static std::string GetFileSize(std::uintmax_t bytes);

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void HandleRemoteConfigUpdated();
  void SetUpData();
  bool HasValidUuid();

  Routine UploadRoutine(Observer<bool> observer);
  // Empty when nothing stands in the way.
  std::string FindObstacle();
  bool CompressLog(const std::filesystem::path& archive, const Observer<bool>& observer);
  std::string UploadAddress();
  Routine PrepareFile(std::string address, std::filesystem::path archive, Observer<bool> fileObserver);

  std::string mUUID;
  bool mIsSandbox = false;
  bool mEnabled = false;
  std::string mBaseUri;
  bool remoteConfigReady = false;
  Ref<IRemoteConfig> remoteConfig;
  Ref<FileSystemLog> fileSystemLog;
  RoutineHandle sending;
};

}  // namespace Wenmoor::Logs
