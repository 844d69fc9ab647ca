#pragma once

#include <string>

namespace Wenmoor::UI {

// The standard messages.
enum class DialogString {
  InfoProcessing,
  ErrorDownloading,
  ErrorUnspecified,
  ErrorNoInternetConnection,
  ErrorNoWifi,
  ErrorInsufficientDiskSpace_Download,
  ErrorInsufficientDiskSpace_Save,
  ErrorConnectionTimeout,
  ErrorGenericDownload,
  ErrorParentsOnly,
  WifiWarning,
  AreYouEnjoyingThisApp,
  RequestUserDownloadPermission,
  WarningAppOutOfDate,
  Yes,
  No,
  WritePermissionRequired,
  PleaseEmailSupport,
  SupportEmailAddress,
};

namespace DialogStringExtensions {

// A value outside the list counts as ErrorUnspecified.
std::string GetLocalisedKey(DialogString kind);
std::string GetLocalisedString(DialogString kind);

}  // namespace DialogStringExtensions
}  // namespace Wenmoor::UI
