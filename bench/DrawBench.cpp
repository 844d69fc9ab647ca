#include "bench/Game.h"
#include "content/scenery/Showcase.h"
#include "content/teaparty/Garden.h"
#include "input/camera/CameraController.h"

namespace Bench {
namespace {

using namespace Engine;
namespace Plots = Content::TeaGarden::Plots;

constexpr float PanPerPicture = 0.25f;  // a brisk pan, 15 units a second

// The showcase with a wall of bricks, one of which moves so that shadows are drawn as in play.
void DrawBricks(benchmark::State& state, int bricks) {
  const OpenScene empty(OpenScene::Empty);
  const Ref<Node> stage = Node::CreateDormant("Showcase");
  Content::Showcase::Build(stage, bricks);
  stage->Wake();
  TimePictures(state, [brick = stage->Children().back()] { brick->Translate(Up * 0.001f); });
}

// The garden in play, with a step between pictures, seen from `x` by a camera that moves by `pan` each time.
void DrawGarden(benchmark::State& state, float x, float pan) {
  const OpenScene garden(Content::TeaGarden::SceneAddress);
  garden.app.PanTo(x);
  TimePictures(state, [&] {
    Wenmoor::CameraInput::CameraController::Instance()->GetNode()->Translate(Right * pan);
    garden.app.StepOnce();
  });
}

BENCHMARK_CAPTURE(DrawBricks, 300, 300)->Apply(AtEachQuality);
BENCHMARK_CAPTURE(DrawGarden, tree, Plots::Tree.Center().x, 0)->Apply(AtEachQuality);
BENCHMARK_CAPTURE(DrawGarden, restaurant, Plots::Restaurant.Center().x, 0)->Apply(AtEachQuality);
BENCHMARK_CAPTURE(DrawGarden, table, Plots::TeaTable.Center().x, 0)->Apply(AtEachQuality);
BENCHMARK_CAPTURE(DrawGarden, course, Plots::Course.Center().x, 0)->Apply(AtEachQuality);
BENCHMARK_CAPTURE(DrawGarden, panning, Plots::TeaTable.Center().x - 4, PanPerPicture)->Apply(AtEachQuality);

}  // namespace
}  // namespace Bench
