#pragma once

#include "foundation/Prelude.h"

namespace Wenmoor::UI {

enum class DialogButtonOptions { YesNo, NoYes, OkCancel, Ok };
enum class AdditionalDialogButtonOptions { None, MaybelaterYes };
// The back key always gives Cancel.
enum class DialogResult { Yes, No, Ok, Cancel };

// Shows modal messages, which outlast scene changes. Each pushes a navigation command, and closes when that is popped.
class IDialogService {
 public:
  virtual ~IDialogService() = default;

  virtual void ShowUserDialog(const std::string& content, DialogButtonOptions buttons,
                              Callback<DialogResult> onClosed) = 0;
  virtual void ShowSuccessDialog(Callback<DialogResult> onClosed) = 0;
  virtual void ShowInfo(const std::string& content, Callback<> onClosed) = 0;
  // False, showing nothing, when the same text was shown less than a second ago.
  virtual bool ShowError(const std::string& content, const std::string& errorCode, Callback<> onClosed) = 0;
  // Never calls `onClosed`.
  virtual void ShowGoToStoreReviewDialog(Callback<> onClosed) = 0;
  // Throws: the app has no such dialog.
  virtual void ShowEmailSupportDialog(Callback<> onClosed) = 0;
  // Goes by itself, and pushes no command.
  virtual void ShowAdvertisementOverlay(Callback<> onClosed) = 0;
  // One at a time; the back key leaves it open. Without a text it only blocks.
  virtual void ShowLoadingOverlay(const std::string& content) = 0;
  virtual void HideLoadingOverlay() = 0;
};

}  // namespace Wenmoor::UI

namespace KanvoVesko {
using Wenmoor::UI::AdditionalDialogButtonOptions, Wenmoor::UI::DialogButtonOptions, Wenmoor::UI::DialogResult;
using Wenmoor::UI::IDialogService;
}  // namespace KanvoVesko
