/*
 * Keeps a saved schedule for the store's rating prompt and refuses requests that come too early. A
 * due request gets an id and a routine, which shows the prompt one frame later, calls back and
 * removes itself. The schedule moves on at the request and again at the showing, and is saved both
 * times. Controllers share one registered service, and each cancels its latest request when its
 * scene destroys it.
 */
#include "shell/review/InAppReview.h"

#include "engine/formats/Texts.h"
#include "engine/platform/Preferences.h"
#include "foundation/services/ServiceContainer.h"
#include "shell/dialogs/IDialogService.h"
#include "shell/localisation/Terms.h"

namespace Wenmoor::Reviews {
namespace {

using namespace std::chrono;

constexpr days FirstWait{1}, ShortWait{2}, LongWait{365};

// A file time counts these from the epoch, and can name no year after 9999.
using FileTicks = duration<std::int64_t, std::ratio<1, 10'000'000>>;
constexpr sys_days FileEpoch = 1601y / January / 1, FileTimeEnd = 10000y / January / 1;

// One second after the epoch becomes "10000000".
std::string ToFileTime(Clock::UtcTime time) { return std::to_string(FileTicks(time - FileEpoch).count()); }

std::optional<Clock::UtcTime> TryParseDateTime(const std::string& text) {
  const std::optional<std::int64_t> ticks = Texts::ParseInt64(text);
  if (!ticks) {
    Log::Info("[InAppReview::TryParseDateTime] Could not parse a long from stored string ({0})", text);
    return std::nullopt;
  }
  // Checked before the conversion, so that a damaged number cannot yield a date outside the range
  // a file time can name.
  if (*ticks < 0 || FileTicks(*ticks) >= FileTimeEnd - FileEpoch) {
    Log::Info("[InAppReview::TryParseDateTime] Could not parse DateTime from stored string. Error ({0})",
              "Not a valid file time");
    return std::nullopt;
  }
  // Ticks are finer than the clock's milliseconds, so up to 9,999 of them are dropped.
  return FileEpoch + floor<milliseconds>(FileTicks(*ticks));
}

}  // namespace

void InAppReview::OnInitialize() {
  Log::Info("[InAppReview::InitProperties]");
  const Clock::UtcTime tomorrow = Clock::UtcNow() + FirstWait;
  properties.NumViews = Preferences::GetInt(PrefKeys::NumViews);
  // A missing entry reads as tomorrow through the default, and an unreadable one through value_or.
  properties.NextViewTime =
      TryParseDateTime(Preferences::GetString(PrefKeys::NextView, ToFileTime(tomorrow))).value_or(tomorrow);
  // Saved at once; otherwise each launch before the first showing would push the date another day
  // ahead.
  FlushProperties();
}

unsigned InAppReview::ShowInAppReview(Callback<> callback) {
  // Fractional days, so a wait of 12 hours is logged as 0.50 and still refuses the request.
  const duration<double, days::period> wait = properties.NextViewTime - Clock::UtcNow();
  if (wait.count() > 0) {
    Log::Info("[InAppReview::ShowInAppReview] Cannot show In-App-Review. Must wait at least ({0:.2f}) day(s)",
              wait.count());
    return 0;
  }
  // Ids start at 1, which leaves 0 free to mean that nothing was requested.
  const unsigned id = requestIdentifierCounter++;
  inAppReviewRequests[id] = StartRoutine(TryShowInAppReview(id, std::move(callback)));
  UpdateAndFlushProperties();
  return id;
}

Routine InAppReview::TryShowInAppReview(unsigned id, Callback<> callback) {
  Log::Info("[InAppReview::TryShowInAppReview] ID = ({0})", id);
  // By the next frame ShowInAppReview has filed this routine's handle, so the removal at the end
  // finds it. The wait also leaves time for a cancel.
  co_await NextFrame();
  Log::Info("[InAppReview::ShowNativeInAppReview] Showing native InAppReview");
  // The store gives one flow a run.
  if (const Ref<IInAppReview> prompt = InAppReviewFactory::Create(Configuration)) prompt->ShowInAppReview();
  UpdateAndFlushProperties();
  callback();
  CancelInAppReview(id);
}

void InAppReview::CancelInAppReview(unsigned id) {
  Log::Info("[InAppReview::CancelInAppReview] ID = ({0})", id);
  // Taking the entry out makes a second cancel harmless, and an id that is not in the map, such as
  // 0, does nothing.
  if (const auto request = inAppReviewRequests.extract(id)) request.mapped().Stop();
}

void InAppReview::UpdateAndFlushProperties() {
  // Two steps a showing take the count from 0 to 2, then by way of 0 to 1, then by way of 2 to 0.
  // The waits left standing are therefore 2, 2 and 365 days. Dropping either call would change
  // that pattern.
  properties.NumViews = (properties.NumViews + 1) % NumViewsInARow;
  const days wait = properties.NumViews == 0 ? LongWait : ShortWait;
  Log::Info("[InAppReview::UpdateAndFlushProperties] Num Views = ({0})  Days until next view = ({1})",
            properties.NumViews, wait.count());
  properties.NextViewTime = Clock::UtcNow() + wait;
  FlushProperties();
}

void InAppReview::FlushProperties() const {
  Preferences::SetString(PrefKeys::NextView, ToFileTime(properties.NextViewTime));
  Preferences::SetInt(PrefKeys::NumViews, properties.NumViews);
  Preferences::Save();
}

void InAppReviewController::OnCreate() {
  if (ServiceContainer::HasService<IInAppReviewService>())
    service = ServiceContainer::GetService<IInAppReviewService>();
  if (service) return;
  // The first controller supplies the configuration; one that finds a service registered leaves
  // its own unused.
  const Ref<InAppReview> review = InAppReview::Instance();
  review->Configuration = configuration;
  ServiceContainer::AddService<IInAppReviewService>(review);
  service = review;
}

void InAppReviewController::ShowInAppReview() {
  if (service) inAppReviewRequestID = service->ShowInAppReview(nullptr);
}

void InAppReviewController::OnDestroy() {
  if (service) service->CancelInAppReview(inAppReviewRequestID);
}

void ShowRatingDialog(Callback<> onConfirmed) {
  // Any answer other than Yes is dropped without a call.
  const auto confirmOnYes = [onConfirmed](UI::DialogResult answer) {
    if (answer == UI::DialogResult::Yes) onConfirmed();
  };
  ServiceContainer::GetService<UI::IDialogService>()->ShowUserDialog(ScriptLocalization::UI::app_rating_message(),
                                                                     UI::DialogButtonOptions::YesNo,
                                                                     {onConfirmed.GetOwner(), confirmOnYes});
}

}  // namespace Wenmoor::Reviews
