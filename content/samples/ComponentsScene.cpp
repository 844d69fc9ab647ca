#include "content/effects/ActivityScreen.h"
#include "content/effects/Liquids.h"
#include "content/effects/Particles.h"
#include "content/effects/Reactions.h"
#include "content/kit/MeshKit.h"
#include "content/samples/Garden.h"
#include "content/samples/SampleScenes.h"
#include "content/toybox/Holdables.h"
#include "content/ui/UiKit.h"
#include "devtools/validation/AssetValidation.h"
#include "engine/audio/Sounds.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "foundation/app/ColorLogger.h"
#include "sidegames/samples/PaintScreen.h"
#include "sidegames/samples/ScratchComponents.h"
#include "sidegames/samples/ScratchWater.h"

namespace Content::Samples {
namespace {

using namespace Palette;
using namespace Scratch;

constexpr int CounterSlots = 5;
constexpr int WaveColumns = 4, WaveRows = 3;
constexpr float ColumnWidth = 2 * StudPitch;
// The columns are bluer than the studs on top, which take the wave's own colours, so that the rise and fall shows.
constexpr Color ColumnColor = Color::Hex(0x2e9df0, 0.7f);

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
      ColumnColor);
  wave->pegs = node->AddChild("Pegs", Up);
  const MeshPtr stud = Model("Samples/WaveStud", [](MeshKit& kit) { kit.Cylinder(0.24f, StudHeight); });
  for (const float x : {-0.5f, 0.5f}) {
    for (const float z : {-0.5f, 0.5f})
      AddPlastic(wave->pegs, "Stud", stud, wave->waterColor, Vec3{x, 0, z} * StudPitch);
  }
  node->Wake();
  return wave;
}

Ref<ScratchBrickBodyOfWater> AddBrickWater(Ref<Node> stage, Vec3 position) {
  const auto water = stage->AddChild("BrickWater", position)->Add<ScratchBrickBodyOfWater>();
  water->amplitude = 0.45f;
  water->baseHeight = 0.6f;
  water->frequency = 2.2f;
  constexpr Vec2 Inside{WaveColumns * ColumnWidth, WaveRows * ColumnWidth};
  AddModel(water->GetNode(), Model("Samples/WaterBasin", [&](MeshKit& kit) {
             constexpr float Rim = 0.16f, Height = 0.14f;
             kit.Box({Inside.x, 0.02f, Inside.y}, 0.005f).At(0, 0.01f, 0).Paint(Navy);
             for (const float side : {-1.f, 1.f}) {
               kit.Box({Inside.x + 2 * Rim, Height, Rim}).At(0, Height / 2, side * (Inside.y + Rim) / 2).Paint(Stone);
               kit.Box({Rim, Height, Inside.y}).At(side * (Inside.x + Rim) / 2, Height / 2, 0).Paint(Stone);
             }
           }));
  // The wave runs mostly from front to back, so rows of columns show it.
  for (int row = 0; row < WaveRows; ++row) {
    for (int column = 0; column < WaveColumns; ++column) {
      const Vec3 at = Vec3{column - WaveColumns / 2.f + 0.5f, 0, row - WaveRows / 2.f + 0.5f} * ColumnWidth;
      water->waves.push_back(AddWaveColumn(water->GetNode(), row * WaveColumns + column, at));
    }
  }
  return water;
}

// Zorbin watches a beach ball that rides the waves, and a finger carries him upright, two steps in front of where he
// stands.
void AddSurfer(Garden& garden, Ref<ScratchBrickBodyOfWater> water) {
  const Ref<ScratchSurfWave> wave = water->waves.at(WaveColumns / 2);
  const Ref<Node> ball = AddModel(wave->pegs, Model("Samples/BeachBall", [](MeshKit& kit) {
                                    constexpr float Middle = 0.25f + StudHeight;
                                    kit.Ball(0.5f).At(0, Middle, 0).Paint(Red);
                                    kit.Torus(0.245f, 0.03f).At(0, Middle, 0).Paint(White);
                                    kit.Torus(0.245f, 0.03f).Turn(90, 0, 0).At(0, Middle, 0).Paint(Yellow);
                                  }));
  ball->SetName("BeachBall");
  const Vec3 beside = water->Position() + Vec3{-2.1f, 0, -0.5f};
  const auto zorbin = garden.AddBear<SurferTokkel>(Bear::Zorbin, beside, 200);
  zorbin->lookTarget = ball;
  zorbin->GetNode()->Add<ScratchTestWaterController>()->zorbin = zorbin;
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

// Two toy bricks: a tap squashes the red one, and the blue one wobbles as a finger pulls at it.
void AddTouchLoggers(Ref<Node> stage, Vec3 position) {
  const MeshPtr block = Model("Samples/LoggerBlock", [](MeshKit& kit) {
    kit.Box(Vec3(0.6f), 0.08f).At(0, 0.3f, 0);
    for (const float x : {-0.15f, 0.15f}) {
      for (const float z : {-0.15f, 0.15f}) kit.Cylinder(0.1f, 0.08f).At(x, 0.6f, z);
    }
  });
  const Ref<Node> tappable = stage->AddChild("TapLogger", position);
  const Ref<Node> squashed = AddPlastic(tappable, "Block", block, Red);
  PlayOnTap(MakeTappable(tappable, Vec3(0.6f)), {AddSquish(squashed)}, "sfx_squish");
  tappable->Add<ScratchAbstractTappable>();

  const Ref<Node> touchable = stage->AddChild("TouchLogger", position + Right * 0.9f);
  const Ref<Node> wobbling = AddPlastic(touchable, "Block", block, Blue);
  const auto input = MakeTappable(touchable, Vec3(0.6f));
  input->isDraggable = true;
  PlayOnTap(input, {AddSquish(wobbling)}, "sfx_squish");
  const auto wobble = AddWobble(wobbling);
  input->onDragBegin.Wire(wobble, [wobble] {
    wobble->Play();
    Sounds::Play("sfx_wobble");
  });
  touchable->Add<ScratchAbstractTouchable>();
}

void AddPaintScreen(Ref<Node> stage) {
  constexpr float Pixels = 512, Scale = 0.8f, Side = Scale * Pixels;
  const auto canvas = Ui::Canvas(stage, "PaintCanvas", 1);
  // Clear of the left edge on the narrowest screen, 1440 wide.
  constexpr Vec2 Centre{-450, -30};
  // A wooden frame round the paper, and a dab of the paint at its corner.
  Ui::Panel(canvas, "Easel", Wood, 30).Pin(Anchor::Middle, Centre, Vec2(Side + 56));
  Ui::Shape(canvas, "Mat", Bark, 10).Pin(Anchor::Middle, Centre, Vec2(Side + 12));
  Ui::Shape(canvas, "PaintPot", Red, Infinity).Pin(Anchor::Middle, Centre + Vec2(Side / 2 + 12), Vec2(64));
  // The painter measures from the middle of the canvas, where the picture's own frame is, in its own pixels.
  const auto image = Ui::Picture(canvas, "Painting").Pin(Anchor::Middle, Centre, Vec2(Pixels));
  image.GetNode()->SetLocalScale(Vec3(Scale, Scale, 1));
  image->catchesTouches = true;
  image.GetNode()->Add<TouchInput>([](TouchInput& input) {
    input.isDraggable = false;
    input.isLongPressable = true;
  });
  // A colouring page, which a long press brings back.
  const auto paint = image.GetNode()->Add<UIPaintScreen>([&](UIPaintScreen& paint) {
    paint.uiCanvas = canvas;
    paint.initialTexture = Texture::Load("samples/colouring_page");
    paint.useInitialTexture = true;
  });
  paint->GetTouchInput()->onTap.Wire(paint, [] { Sounds::Play("sfx_splat"); });
  paint->OnLongPressEnd.Wire(paint, [] { Sounds::Play("sfx_whoosh"); });
}

// What a tap on the post gives the validation sample, in turn: first what is valid, then each fault, all three, and a
// missing list, which passes.
struct ValidationSettings {
  float greaterThanZero;
  ValidationSample::TestEnum cantBeNone;
  std::optional<std::vector<int>> list;

  void ApplyTo(ValidationSample& sample) const {
    sample.greaterThanZero = greaterThanZero;
    sample.cantBeNone = cantBeNone;
    sample.mustHaveAtLeastOneElement = list;
  }
};

const std::vector<ValidationSettings>& ValidationCycle() {
  using enum ValidationSample::TestEnum;
  static const std::vector<ValidationSettings> cycle{{1, Foo, std::vector{1}},       {0, Foo, std::vector{1}},
                                                     {1, None, std::vector{1}},      {1, Bar, std::vector<int>{}},
                                                     {-1, None, std::vector<int>{}}, {2, Bar, std::nullopt}};
  return cycle;
}

// A post with a lamp for each of the validation sample's rules. A tap on it gives the sample its next settings, and the
// scene validator's verdict lights the lamps: green where a rule holds, red where it is broken.
class ValidationPost final : public Component {
 public:
  Ref<ValidationSample> sample;
  std::vector<Ref<KanvoBrickMaterial>> lamps;  // top down, one for each field, in the order of the messages

  void ShowNextSettings() {
    next = (next + 1) % CountOf(ValidationCycle());
    ValidationCycle().at(next).ApplyTo(*sample);
    Check();
  }

 protected:
  void OnStart() override { Check(false); }

 private:
  static constexpr std::array<const char*, 3> Fields{"greaterThanZero", "cantBeNone", "mustHaveAtLeastOneElement"};

  void Check(bool aloud = true) {
    std::vector<std::string> messages;
    const bool isValid = Wenmoor::AssetValidation::Utilities::TryValidate(sample, messages);
    for (std::size_t i = 0; i < lamps.size(); ++i) {
      const bool isBroken =
          std::ranges::any_of(messages, [&](const std::string& m) { return m.starts_with(Fields.at(i)); });
      lamps[i]->SetColor(isBroken ? Palette::Red : Palette::Green);
    }
    if (!aloud) return;
    if (isValid) {
      ColorLogger::Log("The validation sample is valid", ColorLogger::Color::Green);
    } else {
      ColorLogger::Log(Wenmoor::AssetValidation::Utilities::FormatErrorMessage(sample, messages),
                       ColorLogger::Color::Orange);
    }
    Sounds::Play(isValid ? "sfx_magic" : "sfx_boing");
  }

  int next = 0;
};

void AddValidationPost(Ref<Node> stage, Vec3 position) {
  constexpr float Height = 1.5f, LampSize = 0.3f, Spacing = 0.36f;
  const Ref<Node> post = stage->AddChild("Validation", position);
  AddModel(post, Model("Samples/ValidationPost", [](MeshKit& kit) {
             kit.Cylinder(0.32f, 0.08f).Paint(Stone);
             kit.Cylinder(0.07f, Height - 3 * Spacing).Paint(Wood);
             kit.Box({0.44f, 3 * Spacing + 0.12f, 0.3f}, 0.08f).At(0, Height - 1.5f * Spacing, 0).Paint(Navy);
             kit.Cone(0.28f, 0.05f, 0.16f).At(0, Height + 0.06f, 0).Paint(Yellow);
           }));
  const auto sample =
      post->Add<ValidationSample>([](ValidationSample& sample) { ValidationCycle().front().ApplyTo(sample); });
  const auto shower = post->Add<ValidationPost>();
  shower->sample = sample;
  const MeshPtr lamp = Model("Samples/ValidationLamp", [](MeshKit& kit) { kit.Ball(LampSize); });
  for (int i = 0; i < 3; ++i) {
    const Vec3 at{0, Height - (i + 0.5f) * Spacing, -0.16f};
    shower->lamps.push_back(
        AddPlastic(post, fmt::format("Lamp{}", i).c_str(), lamp, Palette::Green, at)->Get<KanvoBrickMaterial>());
  }
  AddTapWobble(post, {0.6f, Height + 0.2f, 0.5f}, "")->wobbleAmount = 8;
  post->Get<TouchInput>()->onTap.Wire(shower, &ValidationPost::ShowNextSettings);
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
  // Nobody walks or lands behind the painting, where no finger could reach them.
  const auto lawn = garden.Ground().As<BoxCollider>();
  const float right = lawn->center.x + lawn->size.x / 2;
  constexpr float PaintingEdge = -1.1f;
  lawn->size.x = right - PaintingEdge;
  lawn->center.x = (right + PaintingEdge) / 2;
  const auto canvas = Ui::CameraCanvas(stage, "Canvas", garden.GetCamera());
  AddPaintScreen(stage);
  // To the right of the painting, from the front to the back.
  AddTouchLoggers(stage, {-0.8f, 0, -1.3f});
  AddStarCounter(stage, canvas, {1.1f, 0, -1.6f});
  AddPond(stage, {3, 0.02f, -1.2f});
  AddSplashingGlass(stage, {1.7f, 0, -0.2f});
  AddValidationPost(stage, {-0.5f, 0, 1});
  AddSurfer(garden, AddBrickWater(stage, {2.7f, 0, 1.5f}));
}

}  // namespace Content::Samples
