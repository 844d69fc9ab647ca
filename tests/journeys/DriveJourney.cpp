/*
 * Takes the driver from the home screen into the drive and along its carousel. Opening and sliding
 * both end by waiting until the carousel is at rest, so that the next tap or slide is not lost in
 * a transition.
 */
#include "tests/journeys/DriveJourney.h"

#include "content/drive/GoForADriveScenes.h"
#include "engine/audio/Sounds.h"
#include "shell/ShellScenes.h"
#include "shell/coverflow/CoverFlowView.h"

namespace Testing {
namespace {

namespace Pack = Content::GoForADrive;
constexpr int DriveCover = 1;

// Needs the cover flow on screen, and throws when no cell has that index.
Ref<AbstractCoverFlowCell> Cover(int index) {
  for (const auto& cell : Scenes::FindFirst<CoverFlowView>()->Cells()) {
    if (cell->Index == index) return cell;
  }
  throw Error("No cover " + std::to_string(index));
}

}  // namespace

DriveApp::DriveApp(int activity) : Driver(ShellScenes::Home) {
  OpenDrive();
  SlideTo(activity);
}

void DriveApp::OpenDrive() {
  constexpr float FadeInSeconds = 0.5f, CentringSeconds = 0.6f;
  Step(FadeInSeconds);
  Tap(Cover(DriveCover));
  Step(CentringSeconds);
  Tap("0.5,0.52");  // the cover in the middle
  WaitForScene(Pack::MasterAddress);
  WaitUntil(
      [&] {
        // The master scene comes first, then the activity on show and its two neighbours.
        return LoadedScenes().size() == 1 + 3 && LoadedScenes().front() == Pack::MasterAddress &&
               !Scenes::FindNode("InputBlocker");
      },
      Patience, "the drive to take touches");
  WaitUntilSettled();
}

void DriveApp::SlideTo(int activity) {
  const int count = Carousel()->SceneCount();
  // Adding the count keeps the remainder from going negative. With 7 scenes, from 1 to 5 is 4 to
  // the right, so it slides 3 to the left; a tie goes right.
  const int right = (activity - Current() + count) % count;
  for (int step = 0; step < std::min(right, count - right); ++step) right <= count - right ? SlideRight() : SlideLeft();
}

void DriveApp::Slide(const char* arrow) {
  const int before = Current();
  Tap(arrow);
  // The index has to change first, or the carousel could pass as settled before the slide began.
  WaitUntil([&] { return Current() != before; }, 1, std::string("a slide at ") + arrow);
  WaitUntilSettled();
}

void DriveApp::WaitUntilSettled() {
  WaitUntil([] { return !Carousel()->IsTransitionInProgress() && !Carousel()->IsLoadingScenes(); }, Patience,
            "the carousel to settle");
}

void DriveApp::Leave(Exit exit) {
  constexpr float FadeSeconds = 2;
  exit == Exit::HomeButton ? Tap("Home") : Back();
  WaitForScene(ShellScenes::Home);
  // Gives the drive's sounds time to fade before the check.
  Step(FadeSeconds);
  using testing::AnyOf, testing::Each, testing::Not;
  EXPECT_THAT(Sounds::Playing(), Each(Not(AnyOf(HasSubstr("gfd"), HasSubstr("windowgames"), HasSubstr("vo_emb_")))));
}

Strings DriveApp::LoadedActivities() const {
  Strings loaded;
  // Walks the pack's list, so the result has its order and not that of loading.
  for (const auto& activity : Pack::Activities) {
    if (Contains(LoadedScenes(), std::string(activity.address))) loaded.emplace_back(activity.address);
  }
  return loaded;
}

}  // namespace Testing
