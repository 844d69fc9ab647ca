#pragma once

#include <map>

#include "foundation/services/Singleton.h"
#include "services/platform/InAppReview.h"

namespace Wenmoor::Reviews {

class IInAppReviewService {
 public:
  virtual ~IInAppReviewService() = default;
  // The request's id; or 0, doing nothing, when no showing is due.
  virtual unsigned ShowInAppReview(Callback<> callback) = 0;
  // Stops a showing that has not happened yet.
  virtual void CancelInAppReview(unsigned id) = 0;
};

struct InAppReviewProperties {
  Clock::UtcTime NextViewTime;
  int NumViews = 0;
};

// Decides when the store may ask for a rating: not on the first day, and then after 2, 2 and 365 days, over and over.
// A showing advances the schedule twice, when it is requested and when it happens, and stored schedules rely on that.
class InAppReview : public Singleton<InAppReview>, public IInAppReviewService {
 public:
  static constexpr int NumViewsInARow = 3;

  struct PrefKeys {
    static constexpr const char* NextView = "Common.Marketing.InAppReview.NextView";  // a file time, in decimal
    static constexpr const char* NumViews = "Common.Marketing.InAppReview.NumViews";
  };

  std::shared_ptr<InAppReviewConfiguration> Configuration;

  unsigned ShowInAppReview(Callback<> callback) override;
  void CancelInAppReview(unsigned id) override;

 protected:
  void OnInitialize() override;

 private:
  Routine TryShowInAppReview(unsigned id, Callback<> callback);
  void UpdateAndFlushProperties();
  void FlushProperties() const;

  InAppReviewProperties properties;
  std::map<unsigned, RoutineHandle> inAppReviewRequests;
  unsigned requestIdentifierCounter = 1;
};

// A scene's way to the review service, which it registers if nobody has. Its request ends with its scene.
class InAppReviewController : public Component {
 public:
  static constexpr int Order = -10;  // others ask it for a showing as they are created

  std::shared_ptr<InAppReviewConfiguration> configuration;

  void ShowInAppReview();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  Ref<IInAppReviewService> service;
  unsigned inAppReviewRequestID = 0;
};

// The app's own question, as a dialog. No screen asks it at present.
void ShowRatingDialog(Callback<> onConfirmed);

}  // namespace Wenmoor::Reviews
