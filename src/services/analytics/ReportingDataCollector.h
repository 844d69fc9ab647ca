#pragma once

#include "foundation/Prelude.h"

namespace KanvoVesko {

// Reports an activity to analytics by its English name, whatever language the app shows.
class ReportingDataCollector : public Component {
 public:
  std::string activityId;     // the term of the activity's name: "Surfs Up" is reported as "activity_surfs_up"
  std::string playPackTitle;  // the term of the playpack's title: "Beach day" is reported as "BeachDay"

  void ReportActivityEntered();

 protected:
  void OnCreate() override;

 private:
  std::string englishActivityName;
  std::string englishPlayPackName;
};

}  // namespace KanvoVesko
