/*
 * Maps each standard message to its translation key and fetches the text, falling back to the
 * unspecified error for a value without a row.
 */
#include "shell/dialogs/DialogString.h"

#include "engine/assets/Translations.h"

namespace Wenmoor::UI::DialogStringExtensions {

std::string GetLocalisedKey(DialogString kind) {
  using enum DialogString;
  // Built on the first call and kept from then on. Each enumerator has a row now; a new one
  // without a row still compiles, but shows the text for the unspecified error.
  static const std::map<DialogString, const char*> terms{
      {InfoProcessing, "Messages/ms_info_processing"},
      {ErrorDownloading, "Messages/ms_error_downloading"},
      {ErrorUnspecified, "Messages/ms_error_unspecified"},
      {ErrorNoInternetConnection, "Messages/ms_error_no_internet_connection"},
      {ErrorNoWifi, "Messages/ms_error_no_wifi"},
      {ErrorInsufficientDiskSpace_Download, "Messages/ms_error_insufficient_disk_space_download"},
      {ErrorInsufficientDiskSpace_Save, "Messages/ms_error_insufficient_disk_space_save"},
      {ErrorConnectionTimeout, "Messages/ms_error_connection_timeout"},
      {ErrorGenericDownload, "Messages/ms_error_generic_download"},
      {ErrorParentsOnly, "Messages/ms_error_parents_only"},
      {WifiWarning, "Messages/ms_error_wifi_warning"},
      {AreYouEnjoyingThisApp, "Messages/ms_are_you_enjoying_this_app"},
      {RequestUserDownloadPermission, "Messages/ms_arcade_download_confirmation"},
      {WarningAppOutOfDate, "Messages/ms_warning_app_out_of_date"},
      {Yes, "Messages/ms_yes"},
      {No, "Messages/ms_no"},
      {WritePermissionRequired, "Messages/ms_write_permission_required"},
      {PleaseEmailSupport, "Messages/ms_please_email_support"},
      {SupportEmailAddress, "Messages/ms_support_email_address"},
  };
  // The row for ErrorUnspecified must stay: at() throws for a key that is not in the map, and the
  // fallback relies on it.
  return terms.at(terms.contains(kind) ? kind : ErrorUnspecified);
}

// Looks the text up at each call and keeps no copy here.
std::string GetLocalisedString(DialogString kind) { return Engine::Translations::Get(GetLocalisedKey(kind)); }

}  // namespace Wenmoor::UI::DialogStringExtensions
