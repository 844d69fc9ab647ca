#pragma once

#include "foundation/Prelude.h"
#include "foundation/collections/DataStore.h"
#include "services/analytics/AnalyticsConstants.h"

namespace Wenmoor::Analytics {

// A name, and parameters in the order they were first added.
class AnalyticsEvent {
 public:
  explicit AnalyticsEvent(std::string name) : name(std::move(name)) {}

  const std::string& Name() const { return name; }
  const DataStore::Pairs& Values() const { return values.Items(); }
  AnalyticsEvent& Add(std::string key, std::string value);

 private:
  std::string name;
  DataStore values;
};

class IAnalyticsService {
 public:
  virtual ~IAnalyticsService() = default;
  virtual void Send(const AnalyticsEvent& item) = 0;
};

}  // namespace Wenmoor::Analytics

namespace KanvoVesko::Analytics {

using Wenmoor::Analytics::AnalyticsEvent;
using Wenmoor::Analytics::IAnalyticsService;

class IKanvoVeskoAnalyticsService : public IAnalyticsService {
 public:
  virtual void LogScreenView(const std::string& screenName, const std::string& className) = 0;
  virtual void LogPackEntered(const std::string& packName) = 0;
  virtual void LogPackExited(const std::string& packName) = 0;
  // A screen view, "activity_NAME".
  virtual void LogActivityEntered(const std::string& packName, const std::string& activityName) = 0;
  virtual void LogAgeGate(const std::string& result, const std::string& location) = 0;
  virtual void LogCrossPromoAppTapped(const std::string& appName) = 0;
  virtual void LogSettingsToggle(const std::string& toggleName, const std::string& newValue) = 0;
  virtual void LogFaqItemTapped(const std::string& itemName) = 0;
  virtual void LogUncaughtException(const std::string& condition, const std::string& stackTrace) = 0;
};

// Shapes every event of the app; a back end supplies Send and LogScreenView. Found in the ServiceContainer as this
// type.
class AnalyticsService : public SharedObject, public IKanvoVeskoAnalyticsService {
 public:
  static constexpr int MaxParameterLength = 100;

  // " Is it free? " gives "is_it_free".
  static std::string RemovePunctuationAndFormat(const std::string& input);

  void LogPackEntered(const std::string& packName) override;
  void LogPackExited(const std::string& packName) override;
  void LogActivityEntered(const std::string& packName, const std::string& activityName) override;
  void LogAgeGate(const std::string& result, const std::string& location) override;
  void LogCrossPromoAppTapped(const std::string& appName) override;
  void LogSettingsToggle(const std::string& toggleName, const std::string& newValue) override;
  void LogFaqItemTapped(const std::string& itemName) override;
  void LogUncaughtException(const std::string& condition, const std::string& stackTrace) override;
};

// The app's back end. Making one sets the wrapper's switches. The journal hears each event by its name and each screen
// view by its screen's. Once the app is quitting, both are dropped.
class MobileServicesAnalyticsService : public AnalyticsService {
 public:
  MobileServicesAnalyticsService();
  void LogScreenView(const std::string& screenName, const std::string& className) override;
  void Send(const AnalyticsEvent& item) override;
};

// Only logs.
class EditorAnalyticsService : public AnalyticsService {
 public:
  void LogScreenView(const std::string& screenName, const std::string& className) override;
  void Send(const AnalyticsEvent& item) override;
};

}  // namespace KanvoVesko::Analytics

namespace KanvoVesko {
using namespace Analytics;
}
