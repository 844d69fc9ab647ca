#include <glm/gtc/matrix_access.hpp>

#include "bench/Game.h"
#include "content/scenery/Outdoors.h"
#include "content/scenery/Showcase.h"
#include "content/teaparty/Garden.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "input/camera/CameraController.h"

namespace Bench {
namespace {

using namespace Engine;
namespace Plots = Content::TeaGarden::Plots;

constexpr float PanPerPicture = 0.25f;  // a brisk pan, 15 units a second

Ref<Node> AddShowcase(int bricks) {
  const Ref<Node> stage = Node::CreateDormant("Showcase");
  Content::Showcase::Build(stage, bricks);
  stage->Wake();
  return stage;
}

// The showcase with a wall of bricks, one of which moves so that shadows are drawn as in play.
void DrawBricks(benchmark::State& state, int bricks) {
  const OpenScene empty(OpenScene::Empty);
  const Ref<Node> stage = AddShowcase(bricks);
  TimePictures(state, [brick = stage->Children().back()] { brick->Translate(Up * 0.001f); });
}

// Takes down what renderers submit, in the world and in their colours, at the level of detail that the renderer
// picks for the camera. The levels are kept in step with the renderer's by hand: the triangles counted by the bare
// draw below are those of the showcase's colour pass.
class Recorder final : public DrawList {
 public:
  Recorder(const Camera& camera, GraphicsQuality quality)
      : view{.viewProjection = camera.ViewProjection(), .position = camera.Position(), .pixelSize = Screen::Size()},
        pixelError(PixelErrors.at(static_cast<int>(quality))) {}

  const DrawView& View() const override { return view; }
  void AddMesh(const MeshPtr& mesh, const MaterialPtr& material, const Mat4& toWorld, Color tint,
               const PropertyBlock* properties) override {
    if (!mesh || mesh->Indices().empty()) return;
    const PropertyId color = Material::ColorId();
    Color paint = properties && properties->Find(color) ? properties->GetColor(color)
                  : material                            ? material->MainColor()
                                                        : Color::White;
    paint = paint * tint;
    Geometry own = mesh->Tessellate(DetailFor(*mesh, toWorld));
    for (Vertex& vertex : own.vertices) vertex.color = vertex.color * paint;
    const Bounds bounds = mesh->GetBounds().Transformed(toWorld);
    parts.push_back({Distance(bounds.Center(), view.position) + Magnitude(bounds.Extents()), std::move(own), toWorld});
  }
  void AddTriangles(std::span<const Vertex>, std::span<const std::uint32_t>, const MaterialPtr&, const TexturePtr&,
                    const PropertyBlock*) override {}
  void AddRenderer(Renderer&) override {}
  void PushClip(Vec3, Vec3) override {}
  void PopClip() override {}

  // Far to near. Drawn backwards, as opaque meshes are, what is near comes first.
  Geometry Merged() {
    std::ranges::stable_sort(parts, std::greater(), &Part::distance);
    Geometry all;
    for (const Part& part : parts) all.Append(part.geometry, part.toWorld);
    return all;
  }

 private:
  struct Part {
    float distance;
    Geometry geometry;
    Mat4 toWorld;
  };

  static constexpr std::array PixelErrors{1.2f, 0.45f, 0.3f};
  static constexpr float FinestDetail = 0.0005f, NearestDetailDistance = 0.5f;
  static constexpr int DetailLevels = 10;

  float DetailFor(const Mesh& mesh, const Mat4& toWorld) const {
    const auto stretch = [&](int axis) { return Magnitude(Vec3(toWorld[axis])); };
    const float atUnitDistance =
        2 * pixelError / (Magnitude(Vec3(glm::row(view.viewProjection, 1))) * view.pixelSize.y);
    const Vec3 nearest = mesh.GetBounds().Transformed(toWorld).ClosestPoint(view.position);
    const float tolerance = atUnitDistance / std::max({stretch(0), stretch(1), stretch(2), 1e-6f}) *
                            std::max(Distance(nearest, view.position), NearestDetailDistance);
    return std::ldexp(FinestDetail, ClampInt(RoundToInt(std::log2(tolerance / FinestDetail)), 0, DetailLevels - 1));
  }

  DrawView view;
  float pixelError;
  std::vector<Part> parts;
};

// What the showcase with its wall draws, as one mesh in one draw call with the plain lit shader, without shadows or
// sky: what the same triangles cost at the least.
void DrawBareBricks(benchmark::State& state, int bricks) {
  const OpenScene empty(OpenScene::Empty);
  const Ref<Node> showcase = AddShowcase(bricks);
  Graphics::SetQuality(static_cast<GraphicsQuality>(state.range(0)));
  Recorder recorder(*Camera::Main(), Graphics::Quality());
  for (const Ref<MeshRenderer>& renderer : showcase->GetAllInChildren<MeshRenderer>()) {
    if (renderer->IsVisible()) renderer->Submit(recorder);
  }
  showcase->SetActive(false);

  const Ref<Node> stage = Node::Create("Bare");
  const Ref<Camera> camera = Content::Outdoors::AddCamera(stage, Content::Showcase::Eye, Content::Showcase::LookAt);
  camera->clear = ClearMode::SolidColor;
  camera->drawsShadows = false;
  const auto renderer = stage->AddChild("Bricks")->Add<MeshRenderer>();
  renderer->mesh = Mesh::Create(recorder.Merged());
  renderer->castsShadows = false;
  TimePictures(state, [] {});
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
BENCHMARK_CAPTURE(DrawBareBricks, 300, 300)->Apply(AtEachQuality);
BENCHMARK_CAPTURE(DrawGarden, tree, Plots::Tree.Center().x, 0)->Apply(AtEachQuality);
BENCHMARK_CAPTURE(DrawGarden, restaurant, Plots::Restaurant.Center().x, 0)->Apply(AtEachQuality);
BENCHMARK_CAPTURE(DrawGarden, table, Plots::TeaTable.Center().x, 0)->Apply(AtEachQuality);
BENCHMARK_CAPTURE(DrawGarden, course, Plots::Course.Center().x, 0)->Apply(AtEachQuality);
BENCHMARK_CAPTURE(DrawGarden, panning, Plots::TeaTable.Center().x - 4, PanPerPicture)->Apply(AtEachQuality);

}  // namespace
}  // namespace Bench
