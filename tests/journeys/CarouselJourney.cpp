/*
 * Drives a carousel playpack by touches for the journey tests: it opens the playpack by its cover
 * on the home screen, slides between activities with the arrows and leaves again. The constructor
 * opens and slides, so a test starts with its activity on show. Each slide waits until the
 * carousel has settled, which keeps the next tap or read of the loaded scenes out of a transition.
 * The scenes expected around an activity are worked out from the pack's own list.
 */
#include "tests/journeys/CarouselJourney.h"

#include "content/drive/GoForADriveScenes.h"
#include "content/house/AroundTheHouseScenes.h"
#include "engine/audio/Sounds.h"
#include "shell/ShellScenes.h"
#include "shell/coverflow/CoverFlowView.h"

namespace Testing {
namespace {

Ref<AbstractCoverFlowCell> Cover(int index) {
  for (const auto& cell : Scenes::FindFirst<CoverFlowView>()->Cells()) {
    if (cell->Index == index) return cell;
  }
  throw Error("No cover " + std::to_string(index));
}

template <class Activities>
std::vector<Content::CarouselEntry> ListOf(const Activities& activities) {
  return {activities.begin(), activities.end()};
}

}  // namespace

// The parameter has been moved from by the time the body runs, but Open and SlideTo read the
// member of the same name, which is filled by then.
CarouselApp::CarouselApp(CarouselPack pack, int activity) : Driver(ShellScenes::Home), pack(std::move(pack)) {
  Open();
  SlideTo(activity);
}

DriveApp::DriveApp(int activity)
    : CarouselApp({.cover = 1,
                   .master = Content::GoForADrive::MasterAddress,
                   .activities = ListOf(Content::GoForADrive::Activities),
                   .ownSounds = {"gfd", "windowgames", "vo_emb_"}},
                  activity) {}

HouseApp::HouseApp(int activity)
    : CarouselApp({.cover = 2,
                   .master = Content::AroundTheHouse::MasterAddress,
                   .activities = ListOf(Content::AroundTheHouse::Activities),
                   .ownSounds = {"ath", "vo_emb_"}},
                  activity) {}

void CarouselApp::Open() {
  constexpr float FadeInSeconds = 0.5f, CentringSeconds = 0.6f;
  Step(FadeInSeconds);
  // A tap on a cover beside the middle one brings it to the middle; those further on come into view as it does.
  for (int cover = 1; cover <= pack.cover; ++cover) {
    Tap(Cover(cover));
    Step(CentringSeconds);
  }
  Tap("0.5,0.52");  // the cover in the middle
  WaitForScene(pack.master);
  // 1 + 3 is the master scene, and the activity on show with its two neighbours. The blocker has
  // to be gone too, or the first tap on an arrow could be lost.
  WaitUntil(
      [&] {
        return LoadedScenes().size() == 1 + 3 && LoadedScenes().front() == pack.master &&
               !Scenes::FindNode("InputBlocker");
      },
      Patience, "the playpack to take touches");
  WaitUntilSettled();
}

void CarouselApp::SlideTo(int activity) {
  const int count = Carousel()->SceneCount();
  // Adding count keeps the remainder from going negative. With 5 activities, going from 1 to 4
  // gives right = 3, so it slides left 5 - 3 = 2 times; a tie goes right.
  const int right = (activity - Current() + count) % count;
  for (int step = 0; step < std::min(right, count - right); ++step) right <= count - right ? SlideRight() : SlideLeft();
}

void CarouselApp::Slide(const char* arrow) {
  const int before = Current();
  Tap(arrow);
  // The new index is awaited first: just after the tap the carousel may still look settled, and
  // the second wait alone would then return at once.
  WaitUntil([&] { return Current() != before; }, 1, std::string("a slide at ") + arrow);
  WaitUntilSettled();
}

void CarouselApp::WaitUntilSettled() {
  WaitUntil([] { return !Carousel()->IsTransitionInProgress() && !Carousel()->IsLoadingScenes(); }, Patience,
            "the carousel to settle");
}

void CarouselApp::Leave(Exit exit) {
  constexpr float FadeSeconds = 2;
  exit == Exit::HomeButton ? Tap("Home") : Back();
  WaitForScene(ShellScenes::Home);
  Step(FadeSeconds);
  for (const auto& id : Sounds::Playing()) {
    for (const auto& own : pack.ownSounds) EXPECT_THAT(id, Not(HasSubstr(own))) << "at home";
  }
}

Strings CarouselApp::LoadedActivities() const {
  Strings loaded;
  for (const auto& activity : pack.activities) {
    if (Contains(LoadedScenes(), std::string(activity.address))) loaded.emplace_back(activity.address);
  }
  return loaded;
}

Strings CarouselApp::AroundOf(int index) const {
  Strings around;
  const int n = static_cast<int>(pack.activities.size());
  for (const auto& activity : pack.activities) {
    // Steps to the right, wrapping round: with n = 5 and index 0, activity 4 is 4 away, which is n
    // - 1, the left neighbour.
    const int away = (activity.index - index + n) % n;
    if (away <= 1 || away == n - 1) around.emplace_back(activity.address);
  }
  return around;
}

Strings CarouselApp::MusicPlaying() {
  Strings music;
  std::ranges::copy_if(Sounds::Playing(), std::back_inserter(music), [](auto& id) { return id.starts_with("mus_"); });
  return music;
}

void CarouselApp::ExpectGoesRoundBothWays(const Strings& music) {
  constexpr float MusicFadeSeconds = 1.2f;
  const int count = static_cast<int>(pack.activities.size());
  const auto expectOnShow = [&](int index) {
    // Waits out the fade of the piece before, which would otherwise count as a second one playing.
    Step(MusicFadeSeconds);
    EXPECT_EQ(Current(), index);
    EXPECT_EQ(LoadedActivities(), AroundOf(index)) << "at activity " << index;
    EXPECT_EQ(MusicPlaying(), Strings{music.at(index)}) << "at activity " << index;
  };
  EXPECT_EQ(LoadedScenes().front(), pack.master);
  expectOnShow(0);
  for (int step = 1; step <= count; ++step) {
    SlideRight();
    expectOnShow(step % count);
  }
  for (int step = 1; step <= count; ++step) {
    SlideLeft();
    expectOnShow((count - step) % count);
  }
  EXPECT_THAT(TakeJournal().missing, IsEmpty());
}

void CarouselApp::ExpectLeavesInSilence(Exit exit) {
  Step(3);
  Leave(exit);
  EXPECT_EQ(LoadedScenes(), Strings{ShellScenes::Home});
  EXPECT_THAT(TakeJournal().missing, IsEmpty());
}

}  // namespace Testing
