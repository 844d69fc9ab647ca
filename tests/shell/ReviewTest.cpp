/*
 * Checks when the app asks for a rating and the play time and session counts kept alongside. State
 * lives in preferences under fixed keys, so the tests plant values before the first Instance()
 * call and read them back afterwards.
 */
#include "engine/platform/Preferences.h"
#include "foundation/app/PlayerPrefKeys.h"
#include "shell/review/AppMetrics.h"
#include "shell/review/InAppReview.h"
#include "tests/shell/ShellApp.h"

namespace Testing {
namespace {

using Keys = InAppReview::PrefKeys;

TEST(InAppReview, AnUnreadableTimeBecomesTomorrowAsAFileTime) {
  // Tomorrow is then 1 January 1970, whose file time, in 100-nanosecond ticks since 1601, is the
  // number expected below.
  Clock::Set(std::chrono::local_days(std::chrono::year(1969) / 12 / 31));
  // The last value still fits a signed 64-bit integer, so it has to be refused as a time and not
  // merely as a number.
  for (const char* stored : {"abc", "-5", "9000000000000000000"}) {
    Preferences::SetString(Keys::NextView, stored);
    const Ref<Node> home = InAppReview::Instance()->GetNode();
    EXPECT_EQ(Preferences::GetString(Keys::NextView), "116444736000000000") << stored;
    // Destroying the node makes the next round build a new instance, which reads the preference
    // again.
    DestroyNow(home);
  }
}

TEST(InAppReview, LeavingAtOnceCancelsThePromptAndAdvancesOnlyOnce) {
  Preferences::SetString(Keys::NextView, "0");
  const auto controller = Node::Create("Screen")->Add<InAppReviewController>();
  controller->ShowInAppReview();
  // The prompt is requested but not yet shown; destroying the controller drops it, though the view
  // has already been counted.
  DestroyNow(controller);
  Step(5);
  EXPECT_THAT(TakeJournal(Journal::Kind::Event), IsEmpty());
  EXPECT_EQ(Preferences::GetInt(Keys::NumViews), 1);
}

TEST(InAppReview, TheRatingDialogConfirmsOnlyOnYes) {
  ShellApp app;
  int confirmations = 0;
  for (const char* button : {"NegativeButton", "PositiveButton"}) {
    ShowRatingDialog({Unowned, [&] { ++confirmations; }});
    app.Step(0.4f);
    app.Tap(button);
  }
  EXPECT_EQ(confirmations, 1);
}

TEST(AppMetrics, CountsSessionsAndTimeButNotThePausesOfALaunch) {
  const auto metrics = AppMetrics::Instance();
  const auto playThenPause = [](float seconds) {
    StepSeconds(seconds);
    Application::SetPaused(true);
    Application::SetPaused(false);
  };
  // A pause after 1 second starts no new session, but one after 6 seconds does. The total is 1 + 5
  // + 2 = 8 seconds.
  playThenPause(1);
  EXPECT_EQ(metrics->SessionCount(), 1);
  playThenPause(5);
  StepSeconds(2);
  EXPECT_EQ(metrics->SessionCount(), 2);
  EXPECT_NEAR(metrics->TimeInApp(), 8, 0.1f);
  EXPECT_EQ(metrics->TimeSinceLastRateReqeustSeconds(), 0);
  Preferences::SetInt(PlayerPrefKeys::InAppReviewShownAtLeastOncePrefString, 1);
  metrics->ResetTimeInAppSinceLastRateRequest();
  // The 2 seconds match the play time since the last pause; the time before it is no longer
  // counted.
  EXPECT_NEAR(metrics->TimeSinceLastRateReqeustSeconds(), 2, 0.1f);
}

}  // namespace
}  // namespace Testing
