#include "content/effects/ActivityScreen.h"
#include "content/effects/Liquids.h"
#include "content/effects/Particles.h"
#include "content/effects/Reactions.h"
#include "content/kit/MeshKit.h"
#include "content/samples/Garden.h"
#include "content/samples/SampleScenes.h"
#include "content/toybox/Holdables.h"
#include "content/ui/UiKit.h"
#include "engine/audio/Sounds.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "sidegames/samples/PaintScreen.h"
#include "sidegames/samples/ScratchComponents.h"
#include "sidegames/samples/ScratchWater.h"

namespace Content::Samples {
namespace {

using namespace Palette;
using namespace Scratch;

constexpr int CounterSlots = 5;
constexpr int WaveColumns = 5, WaveRows = 3;
constexpr float ColumnWidth = 2 * StudPitch;

// Ripples that lie across the pond at "_Angle" degrees.
const MaterialPtr& PondMaterial() {
  static const MaterialPtr material =
      Material::Create(Shader::Register({.name = "Samples/Pond", .properties = {{"_Angle", 10.f}}, .surface = R"(
    float turn = radians(_Angle);
    vec2 across = vec2(cos(turn), sin(turn));
    float ripple = sin(dot(s.position.xz, across) * 9.);
    s.color = mix(s.color, vec3(1), .35 * smoothstep(.55, 1., ripple));
    s.gloss = .8;)"}));
  return material;
}

// Looks like toy plastic, whatever the mesh.
Ref<Node> AddPlastic(Ref<Node> parent, const char* name, MeshPtr mesh, Color color, Vec3 position = {}) {
  const Ref<Node> node = parent->AddChild(name, position);
  const auto renderer = node->Add<MeshRenderer>();
  renderer->mesh = std::move(mesh);
  const auto look = node->Add<KanvoBrickMaterial>();
  look->color = color;
  const bool isClear = color.a < 1;
  if (isClear) look->preset = KanvoBrickMaterial::MaterialPreset::Transparent;
  renderer->material =
      Material::Create(isClear ? KanvoBrickMaterial::PathToTransparentShader : KanvoBrickMaterial::PathToSolidShader);
  return node;
}

// A column of see-through blue, one unit high until the wave scales it, with its studs on top.
Ref<ScratchSurfWave> AddWaveColumn(Ref<Node> parent, int index, Vec3 position) {
  const Ref<Node> node = parent->AddDormantChild(fmt::format("Wave{}", index), position);
  const auto wave = node->Add<ScratchSurfWave>();
  wave->waveTransform = AddPlastic(
      node, "Column",
      Model("Samples/WaveColumn",
            [](MeshKit& kit) { kit.Box({ColumnWidth - 0.02f, 1, ColumnWidth - 0.02f}, 0.01f).At(0, 0.5f, 0); }),
      wave->waterColor);
  wave->pegs = node->AddChild("Pegs", Up);
  const MeshPtr stud = Model("Samples/WaveStud", [](MeshKit& kit) { kit.Cylinder(0.24f, StudHeight); });
  for (const float x : {-0.5f, 0.5f}) {
    for (const float z : {-0.5f, 0.5f})
      AddPlastic(wave->pegs, "Stud", stud, wave->waterColor, Vec3{x, 0, z} * StudPitch);
  }
  node->Wake();
  return wave;
}

void AddBrickWater(Ref<Node> stage, Vec3 position) {
  const auto water = stage->AddChild("BrickWater", position)->Add<ScratchBrickBodyOfWater>();
  water->amplitude = 0.45f;
  water->baseHeight = 0.6f;
  water->frequency = 2.2f;
  // The wave runs mostly from front to back, so rows of columns show it.
  for (int row = 0; row < WaveRows; ++row) {
    for (int column = 0; column < WaveColumns; ++column) {
      const Vec3 at = Vec3{column - WaveColumns / 2.f + 0.5f, 0, row - WaveRows / 2.f + 0.5f} * ColumnWidth;
      water->waves.push_back(AddWaveColumn(water->GetNode(), row * WaveColumns + column, at));
    }
  }
}

void AddPond(Ref<Node> stage, Vec3 position) {
  const Ref<Node> pond = stage->AddChild("Pond", position);
  const auto renderer = ShowModel(pond,
                                  Model("Samples/Pond",
                                        [](MeshKit& kit) {
                                          kit.Disc(1).Paint(Water);
                                          kit.Torus(1, 0.08f).Paint(Stone);
                                        }),
                                  PondMaterial());
  const auto controller = pond->Add<ScratchWaterController>();
  controller->waterRenderer = renderer;
  controller->rippleSpeed = 40;
}

// A tap on the star sends one more star up into the counter.
void AddStarCounter(Ref<Node> stage, Ref<UiCanvas> canvas, Vec3 position) {
  const Ref<Node> star = stage->AddChild("Star", position);
  AddModel(star, Model("Samples/StarToy", [](MeshKit& kit) {
             kit.Extrude(Outlines::Rounded(Outlines::Star(5, 0.42f, 0.2f), 0.04f), 0.16f, 0.05f)
                 .At(0, 0.45f, 0)
                 .Paint(Yellow);
             kit.Cylinder(0.2f, 0.05f).Paint(Orange);
           }));
  const auto example = star->Add<CollectableUIExample>([&](CollectableUIExample& example) {
    example.counterUIController = AddCounter(canvas, CounterSlots);
    example.exampleTouch = MakeTappable(star, {0.9f, 0.9f, 0.3f});
    example.transitionUISpawnPosition = star->AddChild("SpawnPoint", Up * 0.9f);
  });
  example->exampleTouch->onTap.Wire(example, [] { Sounds::Play("sfx_magic"); });
}

// Tapped, the glass wobbles; a wobble big enough splashes, and droplets fly.
void AddSplashingGlass(Ref<Node> stage, Vec3 position) {
  const Ref<Node> node = stage->AddChild("Glass", position);
  const auto liquid = AddTumbler(node, Orange, 0.7f);
  const auto droplets = Particles::AddDroplets(node, Up * 0.9f, Orange);
  node->Add<VolumetricLiquidSplashTest>([&](VolumetricLiquidSplashTest& test) {
    test.liquid = liquid;
    test.splashParticleSystem = droplets;
  });
  MakeTappable(node, {0.9f, 1, 0.9f})->onTap.Wire(liquid, [liquid] {
    liquid->Punch(1);
    Sounds::Play("sfx_splash");
  });
}

void AddTouchLoggers(Ref<Node> stage, Vec3 position) {
  const MeshPtr block = Model("Samples/LoggerBlock", [](MeshKit& kit) { kit.Box(Vec3(0.6f), 0.08f).At(0, 0.3f, 0); });
  const Ref<Node> tappable = AddPlastic(stage, "TapLogger", block, Red, position);
  MakeTappable(tappable, Vec3(0.6f));
  tappable->Add<ScratchAbstractTappable>();
  const Ref<Node> touchable = AddPlastic(stage, "TouchLogger", block, Blue, position + Right * 0.9f);
  MakeTappable(touchable, Vec3(0.6f))->isDraggable = true;
  touchable->Add<ScratchAbstractTouchable>();
}

void AddPaintScreen(Ref<Node> stage) {
  constexpr float Side = 512;
  const auto canvas = Ui::Canvas(stage, "PaintCanvas", 1);
  // Clear of the left edge on the narrowest screen, 1440 wide.
  constexpr Vec2 Centre{-430, -40};
  Ui::Panel(canvas, "Easel", White, 24).Pin(Anchor::Middle, Centre, Vec2(Side + 32));
  // The painter measures from the middle of the canvas, where the picture's own frame is.
  const auto image = Ui::Picture(canvas, "Painting").Pin(Anchor::Middle, Centre, Vec2(Side));
  image->catchesTouches = true;
  image.GetNode()->Add<TouchInput>([](TouchInput& input) {
    input.isDraggable = false;
    input.isLongPressable = true;
  });
  image.GetNode()->Add<UIPaintScreen>()->uiCanvas = canvas;
}

MeshPtr BrickCamera() {
  return Model("Samples/BrickCamera", [](MeshKit& kit) {
    kit.Box({0.5f, 0.34f, 0.22f}, 0.05f).At(0, 0.2f, 0).Paint(Red);
    kit.Cylinder(0.11f, 0.12f).Turn(90, 0, 0).At(0, 0.2f, 0.1f).Paint(Slate);
    kit.Cylinder(0.07f, 0.02f).Turn(90, 0, 0).At(0, 0.2f, 0.22f).Paint(Sky);
    kit.Box({0.12f, 0.06f, 0.1f}).At(0.14f, 0.4f, 0).Paint(Yellow);
  });
}

}  // namespace

void BuildSnapHappyScene(Ref<Node> stage) {
  Garden garden(stage, {4.4f, 3}, Yellow);
  garden.FitLawnToView();
  garden.KeepBricksInView();
  const auto zorbin = garden.AddBear(Bear::Zorbin, {-1.4f, 0, 0.8f}, 170);
  const auto tuvva = garden.AddBear(Bear::Tuvva, {1.3f, 0, 0.9f}, 190);
  // Left alone, Tuvva waves at the camera, and a tap makes her play.
  tuvva->currentActivity = stage->AddChild("SampleActivity")->Add<SampleActivity>();
  const auto photos = AddPhotoEffect(stage);
  AddSnapshotCamera(photos, stage, {0, 1.6f, -4}, {0, 0.8f, 0.9f});

  const auto camera = MakeHeldItem(stage->AddDormantChild("BrickCamera", {0, 0, -0.6f}),
                                   {.model = BrickCamera(), .size = {0.5f, 0.4f, 0.3f}, .grip = {0, 0.2f, -0.12f}});
  camera->GetNode()->Wake();
  // Drawn over the main camera's picture: the viewfinder's layer, on which this sample puts nothing.
  const auto render = stage->AddChild("SnapHappyRenderCamera")->Add<Camera>([](Camera& overlay) {
    overlay.isOverlay = true;
    overlay.layers = 0;
  });
  const auto activity = stage->AddChild("SnapHappyActivity")->Add<ScratchSnapHappyActivity>();
  activity->brickCamera = camera;
  activity->photoEffect = photos;
  stage->AddChild("Sample")->Add<SnapHappySampleController>([&](SnapHappySampleController& sample) {
    sample.tokkels = {zorbin, tuvva};
    sample.photoEffect = photos;
    sample.brickCamera = camera;
    sample.snapHappyRenderCamera = render;
    sample.snapHappyActivity = activity;
  });
}

void BuildComponentsScene(Ref<Node> stage) {
  Garden garden(stage, {4.4f, 3}, Violet);
  garden.FitLawnToView();
  const auto canvas = Ui::CameraCanvas(stage, "Canvas", garden.GetCamera());
  AddPaintScreen(stage);
  AddStarCounter(stage, canvas, {0, 0, -0.6f});
  AddTouchLoggers(stage, {-0.5f, 0, 1.4f});
  AddSplashingGlass(stage, {1.2f, 0, 0.5f});
  AddPond(stage, {2.9f, 0.02f, -0.7f});
  AddBrickWater(stage, {2.8f, 0, 1.6f});
  stage->AddChild("Validation")->Add<ValidationSample>([](ValidationSample& sample) {
    sample.greaterThanZero = 1;
    sample.cantBeNone = ValidationSample::TestEnum::Foo;
    sample.mustHaveAtLeastOneElement = std::vector{1};
  });
}

}  // namespace Content::Samples
