/*
 * Builds the pieces that activities share and hands back the part the caller goes on to drive.
 * Most are plain node and component set-ups; the focus vignette is spread over three functions
 * that meet in one shader name and one layer. Sprites on that layer are drawn by a second camera
 * into a small texture, which an overlay then turns into darkness wherever it is not bright.
 */
#include "content/common/ActivityKit.h"

#include "activity/carousel/SceneTransitionController.h"
#include "content/SceneLayers.h"
#include "content/effects/Particles.h"
#include "content/ui/UiKit.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "services/analytics/ReportingDataCollector.h"

namespace Content {
namespace {

constexpr const char* VignetteShader = "VignetteMask";
constexpr int VignettePixels = 128;
// The world's own canvases are at 0 and above.
constexpr int VignetteSortOrder = -20, InterceptorSortOrder = -10;

// Moves the button's child "Face" and not the button itself, whose place is left to the marker
// that FloatOver adds.
void AddBobbing(Ref<Node> button) {
  AnimationGraph graph;
  graph.Layer("Bob").Play(Clip("Bob", 1.6f, Clip::Loop).Move("Face", Tracks::Swing({0, 9, 0})));
  button->Add<Animator>()->SetGraph(graph);
}

}  // namespace

Ui::Widget<UiButton> AddHomeButton(Ui::Parent screen) {
  const auto home =
      Ui::IconButton(screen, "Home", "home", Palette::Orange).Pin(Anchor::TopLeft, {Ui::Margin, -Ui::Margin});
  home->onClick.Wire(home.GetNode()->Add<KanvoVesko::HomeButtonHandler>(),
                     &KanvoVesko::HomeButtonHandler::NavigateHome);
  return home;
}

Ref<Effects::WorldToCanvasPosAndFade> FloatOver(Ref<Node> button, Ref<Node> place) {
  AddBobbing(button);
  const auto marker = button->Add<Effects::WorldToCanvasPosAndFade>();
  marker->refTransform = place;
  // Alpha climbs from 0 at -0.1 to 1 at 0.2, so it is a half at 0.05.
  marker->alphaMap = AnimationCurve::EaseInOut(-0.1f, 0, 0.2f, 1);
  marker->targetGroup = button->GetOrAdd<UiGroup>();
  return marker;
}

Ref<TouchInput> AddInterceptor(Ref<Node> stage, std::string name) {
  const auto canvas = Ui::Canvas(stage, name + "Canvas", InterceptorSortOrder);
  return Ui::HitArea(canvas, std::move(name)).Hidden().GetNode()->Add<TouchInput>();
}

FocusVignette AddFocusVignette(Ref<Node> stage, Ref<Camera> mainCamera, const std::string& name) {
  // As a child of the main camera it follows every move, but the field of view is copied once,
  // here.
  const auto eye = mainCamera->GetNode()->AddChild(name + "Camera");
  const auto camera = eye->Add<Camera>();
  camera->fieldOfView = mainCamera->fieldOfView;
  camera->layers = Layers::Bit(SceneLayers::Vignette);
  camera->clear = ClearMode::SolidColor;
  camera->drawsShadows = false;
  camera->target = RenderTexture::Create(2 * VignettePixels, VignettePixels);
  // The overlay shows only what this camera draws, so the caller must switch on both nodes.
  eye->SetActive(false);

  const auto overlay = Ui::Shape(Ui::Canvas(stage, name + "Canvas", VignetteSortOrder), name, Palette::White);
  overlay->texture = camera->target;
  overlay->material = Material::Create(VignetteShader);
  overlay->catchesTouches = false;
  return {camera, overlay.Hidden().GetNode()};
}

Ref<SpriteRenderer> MakeVignetteSprite(Ref<Node> node, float diameter) {
  // The vignette camera sees this layer alone. The whole node changes layer, so give the clearing
  // a node of its own.
  node->SetLayer(SceneLayers::Vignette);
  const auto glow = node->Add<SpriteRenderer>();
  glow->sprite = Sprite::Load("effects/clearing");
  glow->size = Vec2(diameter);
  return glow;
}

void RegisterVignetteShader() {
  // The darkness follows the texture's red: 0 gives alpha 0.34, 0.45 gives 0.17, and 0.9 or more
  // leaves the screen clear.
  Shader::Register(
      {.name = VignetteShader, .kind = ShaderKind::Unlit, .state = Material::UnlitOnTop()->state, .surface = R"(
                      s.alpha = 0.34 * (1. - smoothstep(0., .9, Sample(_MainTex, s.uv).r));
                      s.color = vec3(.08, .16, .3);)"});
}

Ref<ReportingDataCollector> AddActivityReport(Ref<Node> parent, std::string activityTerm, std::string playPackTitle) {
  const auto report = parent->AddChild("Report")->Add<ReportingDataCollector>();
  report->activityId = std::move(activityTerm);
  report->playPackTitle = std::move(playPackTitle);
  return report;
}

Ref<Animator> AddScreenConfetti(Ref<Camera> camera, std::string name) {
  const auto screen = camera->GetNode()->AddChild(std::move(name), Forward * 9);
  const auto emitters = screen->AddChild("Emitters");
  const auto all = emitters->Add<ParticleSystem>();
  all->duration = Infinity;
  Particles::AddConfettiRain(emitters, Up * 3.6f, 14);
  // Each cannon leans inwards: side -1 stands at x -4 and fires towards x +0.45.
  for (const float side : {-1.f, 1.f}) Particles::AddConfetti(emitters, {4 * side, -3.2f, 0}, {-0.45f * side, 1, 0});

  AnimationGraph graph;
  auto& layer = graph.Layer("Confetti");
  // The empty state comes first, so nothing plays until the trigger.
  layer.Empty();
  // Emission stops at 5, half a second before the clip ends.
  layer.Play(Clip("Play", 5.5f).At(0.01f, &ParticleSystem::Play).At(5, &ParticleSystem::Stop)).On("Play");
  const auto animator = emitters->Add<Animator>();
  animator->SetGraph(graph);
  return animator;
}

MeshPtr RingDisc() {
  constexpr std::uint32_t Corners = 48;
  Geometry disc;
  for (std::uint32_t i = 0; i < Corners; ++i) {
    disc.vertices.push_back({.position = AngleAxis(360.f * i / Corners, Up) * Forward, .normal = Up});
    // A fan from corner 0 needs no centre vertex: i = 2 gives triangle 0, 1, 2, and the 48 corners
    // make 46 triangles.
    if (i >= 2) disc.indices.insert(disc.indices.end(), {0, i - 1, i});
  }
  return Mesh::Create(std::move(disc));
}

}  // namespace Content
