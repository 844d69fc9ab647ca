/*
 * Keeps running totals by adding the current session to what the preferences hold. A pause writes
 * the sums, and the resume counts a new session and restarts its clock.
 */
#include "shell/review/AppMetrics.h"

#include "engine/platform/Preferences.h"
#include "foundation/app/PlayerPrefKeys.h"

namespace Wenmoor {

using namespace PlayerPrefKeys;

void AppMetrics::OnInitialize() {
  _awakeTime = Time::UnscaledNow();
  BeginSession();
}

void AppMetrics::OnPauseChanged(bool paused) {
  // A pause 3 seconds after launch is ignored: it neither stores time nor counts a session.
  if (Time::UnscaledNow() - _awakeTime < _sBlockPauseTime) return;
  if (!paused) return BeginSession();
  // With 100 seconds stored and 40 in this session, 140 is written; BeginSession then restarts the
  // clock, so the 40 are not added again after the resume.
  for (const char* key : {SecondsInAppPrefString, SecondsInAppSinceLastRateRequestPrefString}) {
    Preferences::SetFloat(key, WithThisSession(key));
  }
}

void AppMetrics::BeginSession() {
  Preferences::SetInt(SessionCountPrefString, SessionCount() + 1);
  _lastSuspendTime = Time::UnscaledNow();
}

float AppMetrics::WithThisSession(const char* key) const { return Preferences::GetFloat(key) + SessionDuration(); }

int AppMetrics::SessionCount() const { return Preferences::GetInt(SessionCountPrefString); }

float AppMetrics::TimeInApp() const { return WithThisSession(SecondsInAppPrefString); }

float AppMetrics::TimeSinceLastRateReqeustSeconds() const {
  if (Preferences::GetInt(InAppReviewShownAtLeastOncePrefString) != 1) return 0;
  return WithThisSession(SecondsInAppSinceLastRateRequestPrefString);
}

void AppMetrics::ResetTimeInAppSinceLastRateRequest() {
  Preferences::SetFloat(SecondsInAppSinceLastRateRequestPrefString, 0);
}

}  // namespace Wenmoor
