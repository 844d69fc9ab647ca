/*
 * Looks up the English names of a play pack and an activity once, at creation, and reports them
 * each time the activity is entered.
 */
#include "services/analytics/ReportingDataCollector.h"

#include "engine/assets/Translations.h"
#include "engine/formats/Texts.h"
#include "foundation/services/ServiceContainer.h"
#include "services/analytics/AnalyticsService.h"

namespace KanvoVesko {
namespace {

// Fixed, so reports carry the same names whatever language the player uses.
constexpr const char* ReportingLanguage = "English";
constexpr const char* Undefined = "UNDEFINED";

std::string JoinCapitalised(const std::string& title) {
  std::string joined;
  for (const std::string& word : Texts::Words(title)) {
    const std::string initial = Texts::FirstCharacters(word, 1);
    // Skips the initial by its size in bytes, so a multi-byte first letter is not split. "my big
    // farm" gives "MyBigFarm".
    joined += Texts::ToUpper(initial) + word.substr(std::min(initial.size(), word.size()));
  }
  return joined;
}

}  // namespace

void ReportingDataCollector::ReportActivityEntered() {
  // Without a registered service nothing is reported.
  if (const auto analytics = ServiceContainer::GetService<AnalyticsService>())
    analytics->LogActivityEntered(englishPlayPackName, englishActivityName);
}

void ReportingDataCollector::OnCreate() {
  const std::string title = Translations::Get(playPackTitle, ReportingLanguage);
  const std::string activity = Translations::Get(activityId, ReportingLanguage);
  englishPlayPackName = title.empty() ? Undefined : JoinCapitalised(title);
  // "Shape Sorter" becomes "shape_sorter". A missing translation gives "UNDEFINED", which
  // AnalyticsService treats as no activity.
  englishActivityName = activity.empty() ? Undefined : Texts::ToLower(Texts::Replace(activity, " ", "_"));
}

}  // namespace KanvoVesko
