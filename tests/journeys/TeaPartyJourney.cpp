/*
 * Takes a test from the home screen into the garden and back, and returns from either trip only
 * when the new scene has been reached and has had time to settle.
 */
#include "tests/journeys/TeaPartyJourney.h"

#include "engine/audio/Sounds.h"
#include "shell/ShellScenes.h"

namespace Testing {
namespace {

constexpr const char* GardenScene = "SCN_TeaParty";

}  // namespace

void TeaPartyJourney::SetUp() { OpenGarden(); }

void TeaPartyJourney::TearDown() { TakeJournal(); }

void TeaPartyJourney::OpenGarden() {
  constexpr float FadeInSeconds = 0.5f;
  app.Step(FadeInSeconds);
  app.Tap("0.5,0.52");  // the first cover, which is in the middle
  app.WaitForScene(GardenScene);
  app.WaitUntil([&] { return app.LoadedScenes().size() == 1 && !Scenes::FindNode("InputBlocker"); }, app.Patience,
                "the garden to take touches");
}

void TeaPartyJourney::LeaveGarden(Exit exit) {
  constexpr float FadeSeconds = 2;
  exit == Exit::HomeButton ? app.Tap("Home") : app.Back();
  app.WaitForScene(ShellScenes::Home);
  app.Step(FadeSeconds);
  using testing::AnyOf, testing::Each, testing::Not;
  EXPECT_THAT(Sounds::Playing(), Each(Not(AnyOf(HasSubstr("_tp_"), HasSubstr("vo_emb_")))));
}

Drive::JournalPage TeaPartyJourney::TakeJournal() {
  Drive::JournalPage page = app.TakeJournal();
  // Checked on each page taken, so something missing in the middle of a test fails it too, and not
  // only what TearDown finds.
  EXPECT_THAT(page.missing, IsEmpty());
  return page;
}

}  // namespace Testing
