#include "tests/journeys/BeachJourney.h"

#include "content/beach/BeachDay.h"
#include "content/shell/Catalogue.h"
#include "engine/core/Time.h"
#include "shell/coverflow/CoverFlowView.h"
#include "shell/loading/SceneLoader.h"

namespace Testing {
namespace {

Ref<AbstractCoverFlowCell> Cover(int index) {
  for (const auto& cell : Scenes::FindFirst<CoverFlowView>()->Cells()) {
    if (cell->Index == index) return cell;
  }
  throw Error("No cover " + std::to_string(index));
}

}  // namespace

void BeachJourney::SetUp() { OpenBeach(); }

void BeachJourney::TearDown() { TakeJournal(); }

void BeachJourney::OpenBeach() {
  constexpr float FadeInSeconds = 0.5f, CentringSeconds = 0.6f;
  const int beach = static_cast<int>(IndexOf(Content::Catalogue::Playpacks, IAPProductID::BeachDay));
  app.Step(FadeInSeconds);
  // A tap on a cover beside the middle one brings it to the middle; those further on come into view as it does.
  for (int cover = 1; cover <= beach; ++cover) {
    app.Tap(Cover(cover));
    app.Step(CentringSeconds);
  }
  app.Tap("0.5,0.52");  // the cover in the middle
  app.WaitForScene(Content::Beach::BeachDayScene);
  if (const auto loader = SceneLoader::Instance())
    loader->onRevealBegin.Add(Unowned, [this] { revealedAt = Time::Now(); });
  app.WaitUntil([&] { return app.LoadedScenes() == std::vector<std::string>{Content::Beach::BeachDayScene}; },
                app.Patience, "the beach to take touches");
}

Drive::JournalPage BeachJourney::TakeJournal() {
  Drive::JournalPage page = app.TakeJournal();
  EXPECT_THAT(page.missing, IsEmpty());
  return page;
}

}  // namespace Testing
