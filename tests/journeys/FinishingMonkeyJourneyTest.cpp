#include "content/drive/GoForADriveScenes.h"
#include "content/sidegames/jigsaw/JigsawScene.h"
#include "content/sidegames/stickers/StickerBook.h"
#include "tests/journeys/BeachJourney.h"
#include "tests/journeys/CarouselJourney.h"
#include "tests/journeys/TeaPartyJourney.h"
#include "tools/drive/SideGamePlays.h"

namespace Testing {
namespace {

// Between spells of toddler, from the playpack at rest, it starts each activity that it knows by touch and plays it to
// its finale within the time.
void ExpectFinales(Drive::Driver& app, float seconds, const Strings& finales) {
  app.TakeJournal();
  app.Monkey(seconds, 3, false, true);
  const Drive::JournalPage page = app.TakeJournal();
  EXPECT_THAT(page.missing, IsEmpty());
  EXPECT_THAT(page.events, testing::IsSupersetOf(finales));
}

using FinishingMonkeyJourney = TeaPartyJourney;
using FinishingMonkeyOnTheBeach = BeachJourney;

TEST_F(FinishingMonkeyJourney, RunsTheCourseAndServesTheRestaurantToTheirEnds) {
  ExpectFinales(app, 300, {"playObstacleCourseCompleteMusic", "playOrderUpCompleteMusic"});
}

TEST_F(FinishingMonkeyOnTheBeach, RidesTheSurfToItsTargetAndHuntsTheTreasureToItsGem) {
  ExpectFinales(app, 360, {"playSurfsUpCompleteMusic", "playTreasureHuntCompleteMusic"});
}

// A toddler packs a level now and then; a child who knows packs one after another.
TEST(FinishingMonkeyInTheCar, PacksItLevelAfterLevel) {
  DriveApp app{Content::GoForADrive::Packing.index};
  app.TakeJournal();
  app.Monkey(200, 3, false, true);
  const Drive::JournalPage page = app.TakeJournal();
  EXPECT_THAT(page.missing, IsEmpty());
  EXPECT_GE(std::ranges::count(page.sounds, "sfx_gfd_imperfectpacking_confetti"), 3);
}

TEST(FinishingMonkeyInTheSideGames, SolvesJigsawAfterJigsaw) {
  Drive::Driver jigsaw{Content::Jigsaw::Scene};
  jigsaw.Step(1.5f);
  jigsaw.TakeJournal();
  jigsaw.Monkey(120, 3, false, true);
  const Drive::JournalPage page = jigsaw.TakeJournal();
  EXPECT_THAT(page.missing, IsEmpty());
  EXPECT_GE(std::ranges::count(page.sounds, "sfx_jigsaw_finale"), 2);
  EXPECT_THAT(page.sounds, testing::Contains("sfx_jigsaw_next"));
}

// Row after row, with the bin between pages.
TEST(FinishingMonkeyInTheSideGames, FillsStickerRowAfterRow) {
  Drive::Driver book{App::Options{.scene = Content::StickerBook::Scene}};
  book.Step(2);
  book.TakeJournal();
  book.Monkey(120, 3, false, true);
  const Drive::JournalPage page = book.TakeJournal();
  EXPECT_THAT(page.missing, IsEmpty());
  EXPECT_GE(std::ranges::count(page.events, Drive::SideGamePlays::StickerRowFull), 2);
  EXPECT_THAT(page.sounds, testing::Contains("sfx_emb_hoover_oneshot"));
}

}  // namespace
}  // namespace Testing
