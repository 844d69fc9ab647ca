/*
 * Opens scenes and activities of the app and times their pictures at each quality. A Place holds a
 * scene address and two functions: `reach` brings the freshly opened scene to the wanted view, and
 * `move` runs before each picture. DrawPlace opens the scene, calls `reach` once and hands
 * TimePictures a change that moves the view and steps the app, so neither counts towards the time.
 * The places are constants built at program start, before a scene is open, so whatever depends on
 * a scene has to wait inside their functions.
 */
#include "Playpacks/BeachDay/TreasureHunt/TreasureHuntUi.h"
#include "activity/carousel/SceneTransitionController.h"
#include "bench/Game.h"
#include "content/beach/Beach.h"
#include "content/beach/BeachDay.h"
#include "content/drive/GoForADriveScenes.h"
#include "content/house/AroundTheHouseScenes.h"
#include "content/sidegames/jigsaw/JigsawScene.h"
#include "content/sidegames/photo/PhotoScene.h"
#include "content/sidegames/stickers/StickerBook.h"
#include "content/teaparty/Garden.h"
#include "input/camera/CameraController.h"
#include "shell/ShellScenes.h"

// Every scene and activity drawn as the child sees it, each also while its view moves where it can.
namespace Bench {
namespace {

using namespace Engine;
using namespace KanvoVesko;
using Carousel = SceneTransitionController;

constexpr float PanPerPicture = 0.25f;  // a brisk pan, 15 units a second

// The defaults do nothing: a place with only an address is drawn as it opens, and one without
// `move` keeps its view while the app still steps.
struct Place {
  const char* scene;
  // From the scene as it opens, to the view to draw.
  std::function<void(Drive::Driver&)> reach = [](Drive::Driver&) {};
  // Before each picture, besides a step: such as a pan, or a slide to the next activity.
  std::function<void(Drive::Driver&)> move = [](Drive::Driver&) {};
};

// Waits for both flags to clear, so that the next tap meets a carousel that is neither sliding nor
// loading.
void WaitUntilSettled(Drive::Driver& app) {
  app.WaitUntil(
      [] { return !Carousel::Instance()->IsTransitionInProgress() && !Carousel::Instance()->IsLoadingScenes(); }, 30,
      "the carousel to settle");
}

// The carousel on the activity with that index, from the first.
std::function<void(Drive::Driver&)> SlideTo(int activity) {
  // `activity` is captured by value, since the function outlives this call. SlideTo(2) taps twice,
  // waiting after each tap; SlideTo(0) only waits.
  return [activity](Drive::Driver& app) {
    WaitUntilSettled(app);
    for (int i = 0; i < activity; ++i) {
      app.Tap("RightArrow");
      // Gives the tap time to start the slide. Waiting at once could find the carousel still idle,
      // and the next tap would come too early.
      app.Step(0.1f);
      WaitUntilSettled(app);
    }
  };
}

// On to the next activity as soon as the last slide is over, so that most pictures are of two activities sliding.
void KeepSliding(Drive::Driver& app) {
  // This runs before each picture, so it skips the tap while the carousel is busy instead of
  // waiting as SlideTo does. Waiting here would step past the very slide that is to be drawn.
  if (!Carousel::Instance()->IsTransitionInProgress() && !Carousel::Instance()->IsLoadingScenes()) {
    app.Tap("RightArrow");
  }
}

// Moves by picture, not by time: 3 warm-up and 30 timed pictures add up to 33 * 0.25 = 8.25 units.
void Pan(Drive::Driver&) { CameraInput::CameraController::Instance()->GetNode()->Translate(Right * PanPerPicture); }

// `x` is a function because its value may depend on the open scene, as with XOf, which looks up a
// node. It is called only when the place is reached.
std::function<void(Drive::Driver&)> PanToThenTap(std::function<float()> x, std::string button) {
  return [=](Drive::Driver& app) {
    app.PanTo(x());
    app.Tap(button);
    // Lets what the tap started play on before the first picture.
    app.Step(3);
  };
}

float XOf(const char* node) { return Drive::Target(node).RequireNode()->Position().x; }

// With VESKO_BENCH_SHOTS=DIR, the last picture of each goes there, to compare how each quality looks.
void DrawPlace(benchmark::State& state, const Place& place, const char* name) {
  // `scene` lives to the end of the function, so the shot below is taken before its destructor
  // opens the empty scene.
  const OpenScene scene(place.scene);
  place.reach(scene.app);
  TimePictures(state, [&] {
    place.move(scene.app);
    scene.app.StepOnce();
  });
  if (const char* shots = std::getenv("VESKO_BENCH_SHOTS")) {
    // With the quality in the name, the runs of one place do not overwrite each other: "tree" at
    // quality 2 gives tree-quality2.png.
    const std::string file = fmt::format("{}-quality{}.png", name, state.range(0));
    scene.app.Shot(std::filesystem::path(shots) / file);
  }
}

namespace Plots = Content::TeaGarden::Plots;
namespace Drives = Content::GoForADrive;
namespace House = Content::AroundTheHouse;

const Place Home{ShellScenes::Home};
const Place Garden{Content::TeaGarden::SceneAddress};
const Place Parents{ShellScenes::Parents};
const Place Tree{Content::TeaGarden::SceneAddress, PanToThenTap([] { return Plots::Tree.Center().x; }, "StartTree")};
const Place Restaurant{Content::TeaGarden::SceneAddress,
                       PanToThenTap([] { return Plots::Restaurant.Center().x; }, "StartRestaurant")};
const Place Course{Content::TeaGarden::SceneAddress, PanToThenTap([] { return 15.f; }, "StartCourse")};
const Place Packing{Drives::MasterAddress, SlideTo(Drives::Packing.index)};
const Place DriveTime{Drives::MasterAddress, SlideTo(Drives::DriveTime.index)};
const Place WindowGame{Drives::MasterAddress, SlideTo(Drives::WindowGames.index)};
const Place Statue{Drives::MasterAddress, SlideTo(Drives::BuildBigThing.index)};
// SlideTo(0) only lets the carousel settle on its first activity; the sliding begins with the
// warm-up pictures.
const Place DriveSliding{Drives::MasterAddress, SlideTo(0), KeepSliding};
const Place Bedroom{House::MasterAddress, SlideTo(House::Bedroom.index)};
const Place Windows{House::MasterAddress, SlideTo(House::DizzyWindows.index)};
const Place Lava{House::MasterAddress, SlideTo(House::FloorIsLava.index)};
const Place Backyard{House::MasterAddress, SlideTo(House::Backyard.index)};
const Place HouseSliding{House::MasterAddress, SlideTo(0), KeepSliding};
const Place Beach{Content::Beach::BeachDayScene};
// Begins at minX because Pan moves to the right.
const Place BeachPanning{Content::Beach::BeachDayScene,
                         [](Drive::Driver& app) { app.PanTo(Content::Beach::FreePlayView.minX); }, Pan};
const Place Wave{Content::Beach::BeachDayScene, PanToThenTap([] { return XOf("SurfStart"); }, "SurfStart")};
const Place Castle{Content::Beach::BeachDayScene,
                   PanToThenTap([] { return Content::Beach::FreePlayView.maxX; }, "SandCastleStart")};
// Written out because PanToThenTap takes a button's name, while this button is reached through the
// controller's instance, which is looked up only once the scene is open.
const Place Hunt{Content::Beach::BeachDayScene, [](Drive::Driver& app) {
                   app.PanTo(XOf("TreasureHuntStart"));
                   app.Tap(BeachDay::TreasureHuntUIController::Instance()->floatingStartButton);
                   app.Step(3);
                 }};
const Place Jigsaw{Content::Jigsaw::Scene};
const Place Stickers{Content::StickerBook::Scene};
const Place Photo{Content::Photo::PhotoScene};

// The label names the benchmark; the string after the place names its screenshot.
BENCHMARK_CAPTURE(DrawPlace, home, Home, "home")->Apply(AtEachQuality);
BENCHMARK_CAPTURE(DrawPlace, parents, Parents, "parents")->Apply(AtEachQuality);
BENCHMARK_CAPTURE(DrawPlace, garden, Garden, "garden")->Apply(AtEachQuality);
BENCHMARK_CAPTURE(DrawPlace, tree, Tree, "tree")->Apply(AtEachQuality);
BENCHMARK_CAPTURE(DrawPlace, restaurant, Restaurant, "restaurant")->Apply(AtEachQuality);
BENCHMARK_CAPTURE(DrawPlace, course, Course, "course")->Apply(AtEachQuality);
BENCHMARK_CAPTURE(DrawPlace, packing, Packing, "packing")->Apply(AtEachQuality);
BENCHMARK_CAPTURE(DrawPlace, road, DriveTime, "road")->Apply(AtEachQuality);
BENCHMARK_CAPTURE(DrawPlace, window_game, WindowGame, "window_game")->Apply(AtEachQuality);
BENCHMARK_CAPTURE(DrawPlace, statue, Statue, "statue")->Apply(AtEachQuality);
BENCHMARK_CAPTURE(DrawPlace, drive_sliding, DriveSliding, "drive_sliding")->Apply(AtEachQuality);
BENCHMARK_CAPTURE(DrawPlace, bedroom, Bedroom, "bedroom")->Apply(AtEachQuality);
BENCHMARK_CAPTURE(DrawPlace, windows, Windows, "windows")->Apply(AtEachQuality);
BENCHMARK_CAPTURE(DrawPlace, lava, Lava, "lava")->Apply(AtEachQuality);
BENCHMARK_CAPTURE(DrawPlace, backyard, Backyard, "backyard")->Apply(AtEachQuality);
BENCHMARK_CAPTURE(DrawPlace, house_sliding, HouseSliding, "house_sliding")->Apply(AtEachQuality);
BENCHMARK_CAPTURE(DrawPlace, beach, Beach, "beach")->Apply(AtEachQuality);
BENCHMARK_CAPTURE(DrawPlace, beach_panning, BeachPanning, "beach_panning")->Apply(AtEachQuality);
BENCHMARK_CAPTURE(DrawPlace, wave, Wave, "wave")->Apply(AtEachQuality);
BENCHMARK_CAPTURE(DrawPlace, castle, Castle, "castle")->Apply(AtEachQuality);
BENCHMARK_CAPTURE(DrawPlace, hunt, Hunt, "hunt")->Apply(AtEachQuality);
BENCHMARK_CAPTURE(DrawPlace, jigsaw, Jigsaw, "jigsaw")->Apply(AtEachQuality);
BENCHMARK_CAPTURE(DrawPlace, stickers, Stickers, "stickers")->Apply(AtEachQuality);
BENCHMARK_CAPTURE(DrawPlace, photo, Photo, "photo")->Apply(AtEachQuality);

}  // namespace
}  // namespace Bench
