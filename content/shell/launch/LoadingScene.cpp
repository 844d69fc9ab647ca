/*
 * Builds the loading screen and registers the two shaders that it draws with. The SceneLoader made
 * at the start of BuildLoadingScene is the hub: the builders make the widgets and store them in
 * its fields, and it drives them from there. A circle that opens over everything is handed over as
 * a template instead of being part of the scene. Small components on the rug, head, clouds and bar
 * animate those parts.
 */
#include "content/shell/ShellContent.h"
#include "content/shell/launch/Launch.h"
#include "content/shell/launch/Mascot.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "shell/loading/LoadingVisuals.h"
#include "shell/loading/SceneLoader.h"

namespace Content::Shell {
namespace {

using KanvoVesko::UI::AnimatedLoadbar, KanvoVesko::UI::CloudSpawn, KanvoVesko::UI::KiwiRugLoadingAnimation;
using KanvoVesko::UI::LoadingHead;

constexpr const char* CircleShader = "Shell/CircleReveal";
constexpr const char* StripesShader = "Shell/LoadbarStripes";
constexpr float RugSize = 680;

void RegisterShaders() {
  RenderState onTop = RenderState::Transparent();
  onTop.depthTest = false;
  // At a radius of 1 the hole reaches the screen's corners.
  Shader::Register({.name = CircleShader,
                    .kind = ShaderKind::Unlit,
                    .state = onTop,
                    .properties = {{"_CircleRadius", -0.25f}, {"_Rim", Palette::Yellow}},
                    .surface = R"(
                      vec2 shape = vec2(ASPECT, 1.0);
                      float outside = length((s.screen * 2.0 - 1.0) * shape) / length(shape) - _CircleRadius;
                      float soft = fwidth(outside);
                      s.color = mix(_Rim.rgb, s.color, smoothstep(-soft, soft, outside - 0.07));
                      s.color = mix(vec3(1.0), s.color, smoothstep(-soft, soft, outside - 0.025));
                      s.alpha *= smoothstep(-soft, soft, outside);)"});
  // Twelve stripes cross the bar, leaning by half a stripe's period from bottom to top. An offset
  // of 1 / 12 moves them by one period, so the pattern repeats without a jump. Softness comes from
  // the value before fract, whose jumps would upset fwidth, and is doubled because the triangle
  // wave climbs twice as fast.
  Shader::Register({.name = StripesShader,
                    .kind = ShaderKind::Unlit,
                    .state = onTop,
                    .properties = {{"_MainTexOffset", Vec4(0)}, {"_Stripe", Palette::Yellow}},
                    .surface = R"(
                      float along = (s.uv.x + _MainTexOffset.x) * 12.0 - s.uv.y * 0.5;
                      float soft = 2.0 * fwidth(along);
                      s.color = mix(s.color, _Stripe.rgb, smoothstep(0.5 - soft, 0.5 + soft, abs(fract(along) * 2.0 - 1.0)));
                      s.color = mix(s.color, vec3(1.0), 0.3 * smoothstep(0.5, 1.0, s.uv.y));)"});
}

void BuildCircle(Ref<Node> root) {
  // One above the loading screen's order, so the circle covers that too.
  const auto canvas = Ui::Canvas(Ui::On(root), {}, SortOrders::LoadingScreen + 1);
  Ui::Shape(canvas, "Circle", PaleSky)->material = Material::Create(CircleShader);
}

void AddSeeds(Ui::Widget<UiImage> rug) {
  constexpr int Count = 16;
  constexpr float Radius = 0.345f * RugSize;
  const auto pulse = rug.GetNode()->Add<KiwiRugLoadingAnimation>();
  for (int i = 0; i < Count; ++i) {
    // Negative angles go clockwise from the top in steps of 22.5 degrees: seed 4 is turned by -90
    // and sits on the right, 234.6 from the middle. The same turn points each seed outwards, and
    // the list keeps this order for the pulse.
    const Quat turn = Euler(0, 0, -360.f * i / Count);
    const auto seed = Ui::Picture(rug, "Seed", "shell/seed").Size(34, 51).At(Anchor::Middle, Vec2(turn * Up * Radius));
    seed.GetNode()->SetLocalRotation(turn);
    pulse->seeds.push_back(seed);
  }
}

void AddHead(Ui::Parent rug) {
  using enum Mascot::Face;
  const auto pivot = Ui::Box(rug, "Head").Size(410, 410).At(Anchor::Middle, {0, 14});
  const auto head = pivot.GetNode()->Add<LoadingHead>();
  head->headPivot = pivot;
  // All four faces are stacked in the same box, and the component gets them in this order.
  for (Mascot::Face face : {Smiling, Laughing, Winking, Wondering}) {
    head->loadingFaces.push_back(Ui::Picture(pivot, "Face"));
    head->loadingFaces.back()->sprite = Mascot::Picture(face);
  }
}

// They take turns, from side to side.
void AddPoppingClouds(Ui::Parent parent) {
  constexpr float Interval = 0.3f, UnscaledWidth = 900;
  constexpr std::array<Vec2, 6> Places{{{-500, 170}, {520, -90}, {-470, -200}, {450, 290}, {-590, -20}, {580, 110}}};
  const auto clouds = Ui::Box(parent, "Clouds");
  // Six turns of 0.3 make a loop of 1.8 seconds. The clouds spawn at 0.06, 0.36 and so on up to
  // 1.56, which keeps the events away from the point where the clip wraps.
  Clip popping("Popping", Interval * Places.size(), Clip::Loop);
  for (int i = 0; i < CountOf(Places); ++i) {
    const auto cloud = AddFlatCloud(clouds, Anchor::Middle, UnscaledWidth).At(Anchor::Middle, Places[i]);
    const auto spawn = cloud.GetNode()->Add<CloudSpawn>();
    popping.At((i + 0.2f) * Interval, [spawn](Ref<Node>) { spawn->Spawn(); });
  }
  AnimationGraph graph;
  graph.Layer().Play(popping);
  clouds.GetNode()->Add<Animator>()->SetGraph(graph);
}

Ref<Node> AddLoadingAnimation(Ui::Parent screen) {
  const auto animation = Ui::Box(screen, "LoadingAnimation");
  // Seven clouds from edge to edge, alternately a little higher, form a bank along the bottom.
  // They are made first, so the popping clouds and the rug are drawn over them.
  for (int i = 0; i <= 6; ++i) AddFlatCloud(animation, {i / 6.f, i % 2 ? 0 : 0.035f}, 560);
  AddPoppingClouds(animation);
  const auto rug = Ui::Picture(animation, "Rug", "shell/kiwi_rug").Size(RugSize, RugSize).At(Anchor::Middle, {0, 110});
  AddSeeds(rug);
  AddHead(rug);
  return animation.GetNode();
}

void AddLoadBar(Ui::Parent screen, Ref<SceneLoader> loader) {
  // The rug reaches down to 110 - 340 = -230 and the bar's top is at -262, so the two stay apart.
  const auto frame = Ui::Panel(screen, "LoadBar", Palette::White, Infinity).Pin(Anchor::Middle, {0, -300}, {760, 76});
  const auto well = Ui::Shape(frame, "Well", Ui::Colors::Line, Infinity).Fill(Insets::All(11));
  const auto stripes = Ui::Shape(well, "Stripes", Palette::Orange, Infinity);
  stripes->material = Material::Create(StripesShader);
  stripes.GetNode()->Add<AnimatedLoadbar>()->loadBar = stripes;
  // The loader gets the whole frame as the container but the stripes alone as the image, which the
  // AnimatedLoadbar shares.
  loader->loadBarContainer = frame.GetNode();
  loader->loadBarImage = stripes;
}

void BuildLoadingScene(Ref<Node> stage) {
  const auto loader = stage->AddChild("SceneLoader")->Add<SceneLoader>();
  loader->effectCanvas = Template<Node>("CircleReveal", BuildCircle);
  // With no layers this camera draws no objects; it is there to clear the screen to the sky
  // colour.
  loader->loadingCamera = stage->AddChild("LoadingCamera")->Add<Camera>([](Camera& camera) {
    camera.depth = -1;
    camera.layers = 0;
    camera.clear = ClearMode::SolidColor;
    camera.background = PaleSky;
    camera.drawsShadows = false;
  });

  const auto canvas = Ui::Canvas(stage, "LoadingCanvas", SortOrders::LoadingScreen);
  // The curtain lies beside the screen, not inside it, so the screen's UiGroup does not affect it.
  // Made first, it is also behind the screen.
  loader->curtain = Ui::Shape(canvas, "Curtain", PaleSky).GetNode();
  const auto screen = Ui::Backdrop(canvas, PaleSky).Named("LoadingScreen");
  loader->canvasGroup = screen.GetNode()->Add<UiGroup>();
  loader->loadingAnimation = AddLoadingAnimation(screen);
  AddLoadBar(screen, loader);
}

}  // namespace

void RegisterLoadingScene() {
  // Shaders go first, since building the scene and its circle creates materials by their names.
  RegisterShaders();
  Scenes::Register({.address = SceneLoader::SceneName, .build = BuildLoadingScene, .transient = true});
}

}  // namespace Content::Shell
