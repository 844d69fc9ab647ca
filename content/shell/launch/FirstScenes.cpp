/*
 * Builds the three scenes seen before the home screen and registers them by address. Bootstrap is
 * told to open the splash, the splash is given both the home screen and the disclaimer as places
 * to go, and the disclaimer leads home. All three use the same camera with a plain pale sky, so a
 * change from one to the next keeps its background colour. The splash combines a lit 3D hilltop
 * and the brick logo with a canvas placed far behind them.
 */
#include "content/scenery/Outdoors.h"
#include "content/shell/launch/BrickLogo.h"
#include "content/shell/launch/Launch.h"
#include "content/shell/launch/Mascot.h"
#include "content/toybox/BrickKind.h"
#include "engine/render/Portrait.h"
#include "foundation/support/SupportIdentifier.h"
#include "input/AnimatedSplash.h"
#include "shell/ShellScenes.h"
#include "shell/startup/Bootstrap.h"
#include "shell/startup/SplashScreen.h"

namespace Content::Shell {
namespace {

using KanvoVesko::UI::VeskoSystemDisclaimerScreen, KanvoVesko::UI::WenmoorSplashAnimation;
using KanvoVesko::UI::WenmoorSplashScreen, Wenmoor::UI::Splash::AnimatedSplash;

Ref<Camera> AddSkyCamera(Ref<Node> stage) {
  const auto camera = Outdoors::AddCamera(stage, {0, 7, -25}, {0, 1.6f, 0}, 27);
  camera->clear = ClearMode::SolidColor;
  camera->background = PaleSky;
  return camera;
}

// Anchors are fractions of the parent measured from its lower left, so these clouds stay in the
// upper quarter or so on any screen shape.
void AddCloudySky(Ui::Parent canvas) {
  AddFlatCloud(canvas, {0.1f, 0.84f}, 340);
  AddFlatCloud(canvas, {0.3f, 0.93f}, 170, 0.7f);
  AddFlatCloud(canvas, {0.74f, 0.9f}, 220, 0.8f);
  AddFlatCloud(canvas, {0.93f, 0.74f}, 300);
}

void BuildBootstrap(Ref<Node> stage) {
  AddSkyCamera(stage);
  stage->AddChild("SupportIdentifier")->Add<SupportIdentifierService>();
  stage->AddChild("Bootstrap")->Add<Bootstrap>()->firstSceneAddress = ShellScenes::Splash;
}

// ---- The splash

void AddHilltop(Ref<Node> stage) {
  Lighting light = Outdoors::Day();
  // Haze takes the camera's clear colour, so distant hills melt into the sky. The camera is about
  // 25.6 from the point it looks at, sqrt(25² + 5.4²), so with a start at 30 the logo stays clear
  // while the hills behind it, 40 and more away, are softened.
  light.horizon = PaleSky;
  light.hazeStart = 30;
  light.hazeEnd = 70;
  light.shadowDistance = 34;
  Outdoors::AddLighting(stage, light);

  const auto hills = Model("SplashHills", [](MeshKit& kit) {
    // The profile is flat at height 0 out to a radius of 10.5, which is the ground that the logo
    // and flowers stand on, and then falls away. Scaling the depth by 0.62 makes the hilltop an
    // oval.
    kit.Lathe({{22, -6}, {16, -1}, {10.5f, 0}, {0, 0}}, 6)
        .Scale({1, 1, 0.62f})
        .At(0, 0, -2)
        .Paint(Palette::Grass)
        .Matte();
    kit.Ball({30, 12, 14}).At(-15, -7, 15).Paint(Palette::Meadow).Matte();
    kit.Ball({34, 12, 14}).At(15, -7.6f, 17).Paint(Palette::Meadow).Matte();
    kit.Ball({90, 10, 40}).At(0, -8, 2).Paint(Palette::Meadow).Matte();
  });
  AddModel(stage, hills)->Get<MeshRenderer>()->castsShadows = false;
  // The trees stand just past the flat top, so they are sunk to meet the slope. At {11, 1} the
  // unscaled radius is sqrt(11² + (3 / 0.62)²), about 12, where the ground is roughly 0.28 lower.
  AddModel(stage, Models::FruitTree(), {-11, -0.3f, 1}, 20, 0.95f);
  AddModel(stage, Models::Tree(), {11.2f, -0.3f, 0.5f}, 0, 0.85f);
  AddModel(stage, Models::FloweringBush(), {8.6f, -0.1f, -1});
  AddModel(stage, Models::Bush(), {-8.7f, -0.1f, -0.6f});
  for (float side : {-1.f, 1.f}) {
    AddModel(stage, Models::Daisy(), {side * 6.3f, 0, -2.6f}, 0, 1.5f);
    AddModel(stage, Models::Tulip(side < 0 ? Palette::Red : Palette::Yellow), {side * 7.2f, 0, -1.8f}, 0, 1.5f);
    AddModel(stage, Models::GrassTuft(), {side * 5.4f, 0, -3.4f}, 0, 1.6f);
  }
}

// Gives the splash component its parts: the bricks' animator, the sound, and a veil for fading
// out.
Ref<AnimatedSplash> AddAnimatedLogo(Ref<Node> stage, Ref<Camera> camera) {
  const Ref<Node> node = stage->AddChild("AnimatedSplash");
  const auto logo = node->Add<AnimatedSplash>();
  logo->animator = AddBrickLogo(node);
  logo->audioSource = node->Add<AudioSource>();
  logo->audioClip = {"sfx_logo_sting"};
  logo->backgroundColor = PaleSky;

  // The veil hangs on the camera, one unit ahead. At 10 across it spans about 157 degrees, so it
  // fills the view at any usual aspect. It starts inactive, or it would cover the scene from the
  // first frame.
  const Ref<Node> veil = camera->GetNode()->AddChild("Veil", Forward);
  logo->fadeOutRenderer = veil->Add<SpriteRenderer>();
  logo->fadeOutRenderer->size = Vec2(10);
  logo->fadeOutRenderer->sortingOrder = 1;
  veil->SetActive(false);
  return logo;
}

void BuildSplash(Ref<Node> stage) {
  const auto camera = AddSkyCamera(stage);
  AddHilltop(stage);

  // The canvas is far away. Its sky lets the hills hide it; its words are drawn over them.
  const auto canvas = Ui::CameraCanvas(stage, "Splash", camera);
  canvas->planeDistance = 100;
  const auto background = Ui::Shape(canvas, "Background", Palette::Ivory);
  AddCloudySky(background);
  // Has to come after the clouds are added, or they would miss the material. The words are
  // children of the canvas instead of the background, so they keep their own and stay on top of
  // the hills.
  for (const auto& image : background->GetAllInChildren<UiImage>()) image->material = Material::Unlit();
  const Color ink = Palette::Darker(Palette::Pine, 0.45f);
  Ui::Label(canvas, "Motto", Ui::Term("UI/splashscreen_1a"), Ui::Title.Centred().In(ink))
      .Pin(Anchor::Bottom, {0, 150}, {1200, 100});
  Ui::Label(canvas, "Maker", Ui::Term("UI/splashscreen_1b"), Ui::Body.Centred().In(ink))
      .Pin(Anchor::Bottom, {0, 80}, {1200, 70});

  const auto splash = canvas.GetNode()->Add<WenmoorSplashScreen>();
  splash->splashGroup = canvas.GetNode()->Add<UiGroup>();
  splash->splashDuration = 4;
  splash->nextSceneAddress = ShellScenes::Home;
  splash->alternativeSceneAddress = ShellScenes::Disclaimer;

  // Ties the two halves together: the canvas's splash screen and the logo that stands in the 3D
  // scene.
  const auto animation = canvas.GetNode()->Add<WenmoorSplashAnimation>();
  animation->backgroundImage = background;
  animation->splash = splash;
  animation->animatedSplash = AddAnimatedLogo(stage, camera);
}

// ---- The disclaimer

// Zorbin's head between two little stacks of bricks.
SpritePtr BuilderPicture() {
  Portrait picture{.width = 1024, .height = 384, .angles = {8, 0}, .zoom = 0.97f};
  picture.Add(Mascot::Head(Mascot::Face::Smiling), glm::translate(Mat4(1), {0, 0.9f, 0}));
  const auto addBrick = [&](int studs, Color color, float x, int layer) {
    // Turns the brick about its own middle first and moves it afterwards; the other way round, it
    // would swing about the picture's origin. The angle depends on the side alone, so the bricks
    // of one stack line up.
    const Mat4 turned = glm::mat4_cast(Euler(0, x < 0 ? -20 : 20, 0));
    picture.Add(BrickKind{{studs, 2}}.WholeMesh(), glm::translate(Mat4(1), {x, layer * LayerHeight, 0}) * turned,
                color);
  };
  addBrick(4, Palette::Blue, -2.1f, 0);
  addBrick(2, Palette::Yellow, -2.1f, 1);
  addBrick(4, Palette::Green, 2.1f, 0);
  addBrick(2, Palette::Red, 2.1f, 1);
  addBrick(2, Palette::Violet, 2.1f, 2);
  return picture.ToSprite();
}

void BuildDisclaimer(Ref<Node> stage) {
  AddSkyCamera(stage);
  const auto canvas = Ui::Canvas(stage, "Disclaimer");
  AddCloudySky(canvas);
  AddFlatCloud(canvas, {0.06f, 0.2f}, 260, 0.8f);
  AddFlatCloud(canvas, {0.95f, 0.12f}, 360);

  // The card's height follows its contents, so a longer translation of the text makes it grow
  // instead of spilling over.
  const auto card = Ui::Card(canvas, "Card", 36, {80, 60, 80, 56}).Pin(Anchor::Middle, {}, {1160, 0}).Fit();
  Ui::Picture(card, "Builder").Height(280)->sprite = BuilderPicture();
  Ui::Label(card, "Title", Ui::Term("UI/Important-Notice_Label"), Ui::Title.Centred());
  Ui::Label(card, "Text", Ui::Term("UI/ui_vesko_disclaimer"), Ui::Body.Centred());

  const auto screen = canvas.GetNode()->Add<VeskoSystemDisclaimerScreen>();
  screen->nextSceneAddress = ShellScenes::Home;
  screen->canvasGroup = canvas.GetNode()->Add<UiGroup>();
  screen->closeButton =
      Ui::TextButton(Ui::Box(card, "Buttons").Height(130), "CloseButton", Ui::Term("UI/lets-go-button"))
          .Pin(Anchor::Bottom, {}, {440, 116});
}

}  // namespace

// The first two have a build index, with the bootstrap at 0; the disclaimer has none and is
// reached by its address.
void RegisterFirstScenes() {
  Scenes::Register({.address = Bootstrap::SceneName, .build = BuildBootstrap, .buildIndex = 0});
  Scenes::Register({.address = ShellScenes::Splash, .build = BuildSplash, .buildIndex = 1});
  Scenes::Register({.address = ShellScenes::Disclaimer, .build = BuildDisclaimer});
}

}  // namespace Content::Shell
