/*
 * Uploads the run log in steps: look for obstacles, wait for a turn, compress, post, delete the
 * archive. UploadRoutine does the first three for one subscriber, then starts PrepareFile and
 * stores its handle in sending, which later uploads wait on. Whether reports are enabled comes
 * from the remote configuration, through SetUpData. The upload itself waits for that configuration
 * but does not look at mEnabled, so callers have to ask IsEnabled.
 */
#include "foundation/support/FileSystemService.h"

#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/LaunchOverrides.h"
#include "engine/platform/Web.h"
#include "foundation/contracts/IRemoteConfig.h"
#include "foundation/services/ServiceContainer.h"
#include "foundation/support/Archiver.h"
#include "foundation/support/FileSystemLog.h"
#include "foundation/support/SupportIdentifier.h"

namespace Wenmoor::Logs {
namespace {

constexpr const char* FileSystemLogEnabledKey = "Common.Support.FileSystemLog.Enabled";
constexpr const char* InternetError = "Internet Error";
constexpr std::uintmax_t Kilobyte = 1024, Megabyte = 1024 * Kilobyte, LargestLog = 2 * Megabyte;

std::filesystem::path ArchivePath() {
  return DataFolder::Path() / ("file-" + Device::App().identifier + Archiver::Extension);
}

std::uintmax_t SizeOrZero(const std::filesystem::path& file) {
  // The error_code overload does not throw. A log that is missing counts as 0 bytes, passes the
  // size limit and is left for CompressLog to report.
  std::error_code missing;
  const std::uintmax_t size = std::filesystem::file_size(file, missing);
  return missing ? 0 : size;
}

}  // namespace

std::string FileSystemService::GetFileSize(std::uintmax_t bytes) {
  // The division drops the remainder: 1536 bytes give "1KB", and 1048575 give "1023KB".
  if (bytes < Kilobyte) return fmt::format("{}B", bytes);
  return bytes < Megabyte ? fmt::format("{}KB", bytes / Kilobyte) : fmt::format("{}MB", bytes / Megabyte);
}

std::string FileSystemService::Uuid() {
  // An empty answer is not kept, so an identifier that turns up later is still found. The first
  // one that is not empty stays.
  if (mUUID.empty()) mUUID = SupportIdentifierService::GetUUID();
  return mUUID;
}

bool FileSystemService::HasValidUuid() { return !Uuid().empty() && Uuid() != "unknown"; }

void FileSystemService::OnStart() {
  fileSystemLog = FileSystemLog::Instance();
  remoteConfig = ServiceContainer::GetService<IRemoteConfig>();
  // OnDestroy has to remove the same pair of object and method.
  if (remoteConfig) remoteConfig->AddRemoteConfigUpdatedEvent({this, &FileSystemService::HandleRemoteConfigUpdated});
  SetUpData();
}

void FileSystemService::OnDestroy() {
  if (remoteConfig) remoteConfig->RemoveRemoteConfigUpdatedEvent({this, &FileSystemService::HandleRemoteConfigUpdated});
  Singleton::OnDestroy();
}

void FileSystemService::HandleRemoteConfigUpdated() {
  // Set nowhere else, and this handler is only registered on a remoteConfig that exists, so
  // SetUpData can use the pointer once the flag is true.
  remoteConfigReady = true;
  SetUpData();
}

void FileSystemService::SetUpData() {
  if (!remoteConfigReady) {
    const bool hasHost = !Hosts::Address(Hosts::ObjectStorage).empty();
    if (hasHost) Log::Warning("Unable to read FileSystemService config. Invalid Remote service.");
    return;
  }
  // Runs at each configuration update and overwrites what SetIsEnabled has set. Without the key,
  // reports are on.
  mEnabled = remoteConfig->TryGetValue<bool>(FileSystemLogEnabledKey).value_or(true);
  if (mEnabled && HasValidUuid()) Log::Info("FileSystemService::OnInitialize - initializing with UUID: {0}.", Uuid());
}

Stream<bool> FileSystemService::UploadBugReport() {
  return Stream<bool>(
      [self = Ref(this)](Observer<bool> observer) { self->StartRoutine(self->UploadRoutine(observer)); });
}

Routine FileSystemService::UploadRoutine(Observer<bool> observer) {
  // Checked before the wait, so that a missing connection or address fails at once.
  if (const std::string obstacle = FindObstacle(); !obstacle.empty()) co_return observer.Fail(obstacle);
  // Also ends when the subscriber leaves, or the routine would wait on for a configuration that
  // may not come.
  co_await WaitUntil([&] { return !observer.IsActive() || (remoteConfigReady && !sending.IsRunning()); });

  const std::filesystem::path archive = ArchivePath();
  // Nothing is awaited between the end of the wait and the setting of sending, so two waiting
  // uploads cannot both write the shared archive.
  if (!observer.IsActive() || !CompressLog(archive, observer)) co_return;
  // A routine of its own, so that the archive is sent and cleared away even if the subscriber leaves.
  sending = StartRoutine(PrepareFile(UploadAddress(), archive, observer));
}

std::string FileSystemService::FindObstacle() {
  if (!Web::IsReachable()) return InternetError;
  if (mBaseUri.empty()) return "Invalid URL";
  if (!HasValidUuid()) return "Invalid UUID";
  const std::uintmax_t size = SizeOrZero(FileSystemLog::Path());
  Log::Info("FileSystemService::PrepareFile - GetFile from location {0} and Size {1}", FileSystemLog::Path().string(),
            GetFileSize(size));
  // The limit applies to the log before compression. Exactly 2097152 bytes still pass.
  return size > LargestLog ? "File Size too big" : "";
}

bool FileSystemService::CompressLog(const std::filesystem::path& archive, const Observer<bool>& observer) {
  try {
    // Closes our own stream before the file is read. The next logged line opens it again.
    fileSystemLog->DisposeFileStream();
    Archiver::Compress(FileSystemLog::Path(), archive, true);
  } catch (const std::exception& failure) {
    // Only an Error carries the trace of where it was thrown. For others the trace is taken here,
    // and shows the way to this handler.
    const auto* traced = dynamic_cast<const Error*>(&failure);
    Log::Error(
        "FileSystemService::PrepareFile - An unhandled exception of type '{0}' occured trying to compress log file. "
        "Message: '{1}'.",
        TypeName(typeid(failure)), failure.what());
    Log::Error("FileSystemService::PrepareFile - Stacktrace: {0}",
               (traced ? traced->Trace() : StackTrace::Capture()).ToString());
    observer.Fail(failure.what());
    return false;
  }
  Log::Info("FileSystemService::PrepareFile - Saved Compress File to location {0}", archive.string());
  return true;
}

// The server expects the suffix in the path, with no "?". Other apps can write the identifier, so it is escaped.
std::string FileSystemService::UploadAddress() {
  constexpr std::string_view Scheme = "https://";
  // The identifier "ab1" gives a path ending in "/filesys/ab1&PROD", or "/filesys/ab1&Sandbox" in
  // a sandbox. A host that already starts with the scheme does not get it twice.
  return fmt::format("{}{}/filesys/{}{}", mBaseUri.starts_with(Scheme) ? "" : Scheme, mBaseUri, Web::Escape(Uuid()),
                     mIsSandbox ? "&Sandbox" : "&PROD");
}

// The parameters are taken by value because this routine outlives the locals of UploadRoutine.
Routine FileSystemService::PrepareFile(std::string address, std::filesystem::path archive,
                                       Observer<bool> fileObserver) {
  Log::Info("FileSystemService::PrepareFile sending verify data to {0}", address);
  co_await NextFrame();
  const std::optional<std::string> bytes = Files::Read(archive);
  if (!bytes) co_return fileObserver.Fail("Cannot read " + archive.string());
  Log::Info("Loaded file successfully");

  const auto request = Web::Post(address, {{"file", *bytes, archive.filename(), "application/zip"}});
  co_await request;
  // Comes before the result is checked, so the archive goes whether or not the post succeeded.
  Files::Remove(archive);
  if (!request->Succeeded()) {
    Log::Info("FileSystemService::PrepareFile Network Error - {0}", request->FailureReason());
    // The subscriber gets the general text; the exact reason is only in the log.
    co_return fileObserver.Fail(InternetError);
  }
  Log::Info("FileSystemService::PrepareFile - Uploaded log file Successfully");
  fileObserver.Emit(true);
  fileObserver.Complete();
}

}  // namespace Wenmoor::Logs
