#pragma once

#include "foundation/services/Singleton.h"

namespace Wenmoor {

// Times are in seconds.
class IAppMetricsService {
 public:
  virtual ~IAppMetricsService() = default;
  virtual int SessionCount() const = 0;
  virtual float SessionDuration() const = 0;
  virtual float TimeInApp() const = 0;
  // 0 until a review prompt is on record.
  virtual float TimeSinceLastRateReqeustSeconds() const = 0;
  virtual void ResetTimeInAppSinceLastRateRequest() = 0;
};

// Counts sessions and the time spent in the app, in the preferences. It works only where a scene holds it.
class AppMetrics : public Singleton<AppMetrics>, public IAppMetricsService {
 public:
  int SessionCount() const override;
  float SessionDuration() const override { return Time::UnscaledNow() - _lastSuspendTime; }
  float TimeInApp() const override;
  float TimeSinceLastRateReqeustSeconds() const override;
  void ResetTimeInAppSinceLastRateRequest() override;

 protected:
  void OnInitialize() override;
  void OnPauseChanged(bool paused) override;

 private:
  void BeginSession();
  float WithThisSession(const char* key) const;

  static constexpr float _sBlockPauseTime = 5;  // the pauses of a launch are no new sessions

  float _lastSuspendTime = 0;
  float _awakeTime = 0;
};

}  // namespace Wenmoor
