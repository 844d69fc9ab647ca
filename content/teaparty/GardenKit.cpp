#include "content/teaparty/GardenKit.h"

#include "Playpacks/00_TeaParty/TeaParty_AudioID.h"
#include "Playpacks/00_TeaParty/shared/TeaPartyUi.h"
#include "content/SceneLayers.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "services/analytics/ReportingDataCollector.h"

namespace Content::TeaGarden {
namespace {

constexpr const char* VignetteShader = "VignetteMask";
constexpr int VignettePixels = 128;
// The world's own canvases are at 0 and above.
constexpr int VignetteSortOrder = -20, InterceptorSortOrder = -10;

void AddBobbing(Ref<Node> button) {
  AnimationGraph graph;
  graph.Layer("Bob").Play(Clip("Bob", 1.6f, Clip::Loop).Move("Face", Tracks::Swing({0, 9, 0})));
  button->Add<Animator>()->SetGraph(graph);
}

}  // namespace

Ui::Widget<UiButton> AddGardenButton(Ui::Parent parent, std::string name, const std::string& icon, Color color) {
  const auto button = Ui::IconButton(parent, std::move(name), icon, color, Ui::ChildButtonSize, "");
  const auto sounds = button.GetNode()->Add<TeaPartyAudioTriggerButton>();
  sounds->pointerDownSFXID = TeaParty_AudioID::SFX::tp_common_ui_button_press;
  sounds->pointerClickSFXID = TeaParty_AudioID::SFX::tp_common_ui_button_release;
  return button;
}

Ref<UiButton> AddStartButton(const Garden& garden, std::string name, const std::string& icon, Color color,
                             Ref<Node> place) {
  const auto button = AddGardenButton(garden.markers, std::move(name), icon, color).At(Anchor::Middle);
  const Ref<Node> node = button.GetNode();
  AddBobbing(node);

  const auto marker = node->Add<TeaPartyWorldToCanvasPosAndFade>();
  marker->refTransform = place;
  marker->alphaMap = AnimationCurve::EaseInOut(-0.1f, 0, 0.2f, 1);
  marker->targetGroup = node->GetOrAdd<UiGroup>();
  // No activity may take the figures from another, not even by a finger that was on its button already.
  garden.freePlay->onChanged.Wire(marker, [marker](bool isOffered) {
    marker->SetEnabled(isOffered);
    marker->targetGroup->interactable = isOffered;
    marker->targetGroup->catchesTouches = false;
    marker->targetGroup->alpha = 0;
  });
  garden.finale->activityButtonsToHide.push_back(button);
  return button;
}

Ref<UiButton> AddBackButton(const Garden& garden, std::string name) {
  return AddGardenButton(garden.hud, std::move(name), "back", Palette::Blue)
      .Pin(Anchor::TopLeft, {Ui::Margin, -Ui::Margin})
      .Hidden();
}

Ref<TouchInput> AddInterceptor(const Garden& garden, std::string name) {
  const auto canvas = Ui::Canvas(garden.stage, name + "Canvas", InterceptorSortOrder);
  return Ui::HitArea(canvas, std::move(name)).Hidden().GetNode()->Add<TouchInput>();
}

Ref<TeaPartyActiveCharacterCircle> AddCharacterCircle(Ref<Node> parent, Ref<TouchInput> steering) {
  const auto node = parent->AddChild("CharacterCircle", {}, Euler(90, 0, 0));
  const auto ring = node->Add<SpriteRenderer>();
  ring->size = Vec2(2.8f);
  ring->SetEnabled(false);

  const auto circle = node->Add<TeaPartyActiveCharacterCircle>();
  circle->floorLevel = 0.04f;
  circle->touchNavInput = steering;
  circle->circleNormalSprite = ring->sprite = Sprite::Load("teaparty/circle");
  circle->circleDirSprite = Sprite::Load("teaparty/circle_pointing");
  circle->SetEnabled(false);
  return circle;
}

FocusVignette AddFocusVignette(const Garden& garden, const std::string& name) {
  const auto eye = garden.camera->GetNode()->AddChild(name + "Camera");
  const auto camera = eye->Add<Camera>();
  camera->fieldOfView = garden.camera->fieldOfView;
  camera->layers = Layers::Bit(SceneLayers::Vignette);
  camera->clear = ClearMode::SolidColor;
  camera->drawsShadows = false;
  camera->target = RenderTexture::Create(2 * VignettePixels, VignettePixels);
  eye->SetActive(false);

  const auto overlay = Ui::Shape(Ui::Canvas(garden.stage, name + "Canvas", VignetteSortOrder), name, Palette::White);
  overlay->texture = camera->target;
  overlay->material = Material::Create(VignetteShader);
  overlay->catchesTouches = false;
  return {camera, overlay.Hidden().GetNode()};
}

Ref<SpriteRenderer> MakeVignetteSprite(Ref<Node> node, float diameter) {
  node->SetLayer(SceneLayers::Vignette);
  const auto glow = node->Add<SpriteRenderer>();
  glow->sprite = Sprite::Load("teaparty/clearing");
  glow->size = Vec2(diameter);
  return glow;
}

void RegisterVignetteShader() {
  Shader::Register(
      {.name = VignetteShader, .kind = ShaderKind::Unlit, .state = Material::UnlitOnTop()->state, .surface = R"(
                      s.alpha = 0.34 * (1. - smoothstep(0., .9, Sample(_MainTex, s.uv).r));
                      s.color = vec3(.08, .16, .3);)"});
}

Ref<ReportingDataCollector> AddActivityReport(Ref<Node> parent, std::string activityTerm) {
  const auto report = parent->AddChild("Report")->Add<ReportingDataCollector>();
  report->activityId = std::move(activityTerm);
  report->playPackTitle = "TeaParty/activity_title";
  return report;
}

}  // namespace Content::TeaGarden
