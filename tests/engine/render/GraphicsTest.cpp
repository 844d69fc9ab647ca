/*
 * Draws small scenes through the real renderer and checks single pixels, draw counts, shader
 * compiles and held pixels. The Drawing fixture sets up a stage and a flat camera that makes one
 * world unit one pixel, so expected places can be worked out from the coordinates given to
 * AddPanel and AddModel. A test changes nodes, materials or cameras and then calls PixelAt, which
 * draws a fresh picture. Statistics, compile counts and releases are read after such a draw, so
 * the order of the calls is part of each test. Time passes only through Step and StepSeconds.
 */
#include "engine/render/Graphics.h"

#include "content/SceneLayers.h"
#include "content/scenery/Outdoors.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Portrait.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/ui/canvas/UiCanvas.h"
#include "engine/ui/canvas/UiRect.h"
#include "engine/ui/graphics/UiImage.h"
#include "tests/support/Testing.h"

namespace Testing {
namespace {

using namespace Content;

constexpr Pixel Black{0, 0, 0, 255}, White{255, 255, 255, 255};
constexpr Pixel Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255};

// Balls from separate calls still share one draw call further down. At scale 30 the ball covers 8
// units from its middle but not 18, which the clipping and rim tests count on.
MeshPtr Ball() {
  return Model("Ball", [](MeshKit& kit) { kit.Ball(1); });
}

// A black 64 by 64 picture in which a unit of x and y is a pixel.
class Drawing : public testing::Test {
 protected:
  Drawing() { Screen::SetSize(64, 64); }

  // An orthographic size of 32 is half the height, so the view spans 0 to 64 both ways around (32,
  // 32). It looks along +z from -100, so a smaller z is nearer.
  Ref<Camera> AddFlatCamera() {
    const Ref<Camera> added = Outdoors::AddCamera(stage, {32, 32, -100}, {32, 32, 0});
    added->orthographic = true;
    added->orthographicSize = 32;
    added->clear = ClearMode::SolidColor;
    added->drawsShadows = false;
    return added;
  }

  // A square of 20 units reaches 10 to each side: centred on (10, 10) it covers 0 to 20. Without a
  // sprite it shows its plain color.
  Ref<SpriteRenderer> AddPanel(Vec3 centre, Color color) {
    const Ref<SpriteRenderer> panel = stage->AddChild("Panel", centre)->Add<SpriteRenderer>();
    panel->size = Vec2(20);
    panel->color = color;
    return panel;
  }

  // Each call draws the whole picture again, with y counted upwards. Some tests call it only for
  // that drawing and drop the pixel.
  static Pixel PixelAt(int x, int y) { return Graphics::Capture().value().At(x, y); }

  // Must stay above the camera: members are initialised in the order they are declared, and
  // AddFlatCamera hangs its node on the stage.
  Ref<Node> stage = Node::Create("Stage");
  Ref<Camera> camera = AddFlatCamera();
};

TEST_F(Drawing, SpritesSortBatchAndShowPixelWrites) {
  AddPanel({10, 10, -1}, Color::Red);
  // Covers 5 to 25, so both panels hold (12, 12). Red at z -1 is nearer than green at z 1 and wins
  // while their sorting orders are equal.
  const auto far = AddPanel({15, 15, 1}, Color::Green);
  EXPECT_EQ(PixelAt(12, 12), Red);
  // Counts the picture that PixelAt just drew: two panels in one batch.
  EXPECT_EQ(Graphics::Statistics().drawCalls, 1);
  // A sorting order goes before depth, so the farther panel now comes out on top.
  far->sortingOrder = 1;
  EXPECT_EQ(PixelAt(12, 12), Green);

  const TexturePtr texture = Texture::Create(2, 2, Color::White);
  // Without smoothing each of the four pixels fills a sharp 10 by 10 block of the panel, so a
  // probe inside a block reads one exact colour.
  texture->smooth = false;
  AddPanel({50, 50, 0}, Color::White)->sprite = Sprite::Create(texture);
  EXPECT_EQ(PixelAt(45, 55), White);
  // Pixel (0, 1) is the upper left block, x 40 to 50 and y 50 to 60. It has been drawn once
  // already, so the write has to reach the device again.
  texture->SetPixel(0, 1, Color::Blue);
  EXPECT_EQ(PixelAt(45, 55), Blue);
  EXPECT_EQ(PixelAt(45, 45), White);

  const Bitmap enlarged = Graphics::Capture(3).value();
  EXPECT_EQ(enlarged.width, 192);
  // Three times (45, 55), the same spot in the enlarged picture.
  EXPECT_EQ(enlarged.At(135, 165), Blue);
}

TEST_F(Drawing, LinesFollowTheirWidthCurveAndGradient) {
  const Ref<LineRenderer> line = stage->Add<LineRenderer>();
  // The first point is there twice, which makes a piece of no length that must not upset the
  // direction or the cap.
  line->points = {{10, 32, 0}, {10, 32, 0}, {54, 32, 0}};
  line->width = 16;
  line->widthCurve = AnimationCurve::Linear(0, 1, 1, 0.25f);
  line->colors = Gradient::Between(Color::Red, Color::Blue);
  line->roundCaps = true;
  // Five units before the first point, so only the round cap, with a radius of 8 there, can colour
  // it.
  EXPECT_EQ(PixelAt(5, 32), Red);
  EXPECT_GT(PixelAt(12, 37).r, 220);
  EXPECT_GT(PixelAt(52, 32).b, 220);
  // The half width shrinks from 8 to 2 along the line. Five units above the middle is inside it at
  // x 12 and outside it at x 52.
  EXPECT_EQ(PixelAt(52, 37), Black);

  // A ripple along a jet: a new curve each step, its keys sliding past both ends.
  line->points = {{10, 32, 0}, {32, 32, 0}, {54, 32, 0}};
  line->roundCaps = false;
  const auto ripple = [&](float phase) {
    std::vector<Keyframe> keys;
    // With phase 0.5 the keys lie at -0.5, 0, 0.5, 1 and 1.5 with values 0.5, 1, 0.5, 1, 0.5. The
    // line starts 16 wide and is 8 wide in the middle; phase 1 swaps the two.
    for (int i = 0; i < 5; ++i) keys.push_back({-1 + 0.5f * i + phase, i % 2 == 0 ? 0.5f : 1});
    line->widthCurve = AnimationCurve(keys);
  };
  ripple(0.5f);
  // Six units above the middle tells the widths apart: inside a half width of 8, outside one of 4.
  EXPECT_NE(PixelAt(12, 38), Black);
  EXPECT_EQ(PixelAt(32, 38), Black);
  ripple(1);
  EXPECT_EQ(PixelAt(12, 38), Black);
  EXPECT_NE(PixelAt(32, 38), Black);
}

TEST_F(Drawing, ABoardFadesOnItsOwnMaterialWhileItsTwinStaysShown) {
  // Lies behind both boards, so what shows through a faded one is red.
  AddPanel({32, 32, 10}, Color::Red);
  std::vector<Ref<MeshRenderer>> boards;
  for (float x : {22, 42}) {
    const Ref<Node> node = stage->AddChild("Board", {x, 32, 0});
    node->SetLocalScale(Vec3(10));
    boards.push_back(node->Add<MeshRenderer>());
    boards.back()->mesh = Mesh::Quad();
    boards.back()->material = Material::Unlit();
  }
  Tweens::FadeMaterial(boards[0], 0, 1).SetEase(Ease::Linear);
  StepSeconds(0.5f);
  const Pixel half = PixelAt(22, 32);
  // White over red keeps full red at any alpha, so only green tells how far the fade has come.
  EXPECT_EQ(half.r, 255);
  EXPECT_TRUE(half.g > 60 && half.g < 220) << int(half.g);
  StepSeconds(0.6f);
  EXPECT_EQ(PixelAt(22, 32), Red);
  EXPECT_EQ(PixelAt(42, 32), White);
}

TEST_F(Drawing, OnlyPerInstancePropertiesShareADrawCall) {
  // The true marks _Red as a property that each instance may set within a shared draw call; _Blue
  // lacks it.
  const MaterialPtr material = Material::Create(Shader::Register({.name = "Test",
                                                                  .kind = ShaderKind::Unlit,
                                                                  .properties = {{"_Red", 0.f, true}, {"_Blue"}},
                                                                  .surface = "s.color = vec3(_Red, 0, _Blue);"}));
  std::vector<Ref<MeshRenderer>> balls;
  // The last ball, at x 500, is far outside the 64 units in view.
  for (float x : {10, 30, 50, 500}) {
    balls.push_back(AddModel(stage, Ball(), {x, 32, 0}, 0, 10)->Get<MeshRenderer>());
    balls.back()->material = material;
  }
  balls[0]->properties.SetFloat("_Red", 1);
  EXPECT_EQ(PixelAt(10, 32), Red);
  EXPECT_EQ(PixelAt(30, 32), Black);
  const DrawStatistics together = Graphics::Statistics();
  EXPECT_EQ(together.drawCalls, 1);

  // _Blue cannot vary inside a batch, so this ball leaves it and the one call becomes two.
  balls[1]->properties.SetFloat("_Blue", 1);
  balls[3]->SetEnabled(false);
  EXPECT_EQ(PixelAt(30, 32), Blue);
  EXPECT_EQ(Graphics::Statistics().drawCalls, 2);
  // Switching off the ball at x 500 takes no triangles away, which shows it had not been counted
  // before either.
  EXPECT_EQ(Graphics::Statistics().triangles, together.triangles) << "what is out of view was not drawn";
}

TEST_F(Drawing, ABrokenShaderIsLoggedOnceAndTheRestIsDrawn) {
  AddPanel({10, 10, 0}, {})->material = Material::Create(Shader::Register({.name = "Broken", .surface = "oops"}));
  AddPanel({50, 50, 0}, Color::Red);
  Graphics::DrawAndFinish();
  // Draws a second picture with the broken shader still in the scene, yet the log below must hold
  // exactly one error.
  EXPECT_EQ(PixelAt(50, 50), Red);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Broken")));
}

TEST_F(Drawing, AShaderLetGoAfterAChangeOfSceneIsCompiledAgainWhenNextDrawn) {
  const auto panel = AddPanel({10, 10, 0}, {});
  panel->material = Material::Create(
      Shader::Register({.name = "Green", .kind = ShaderKind::Unlit, .surface = "s.color = vec3(0, 1, 0);"}));
  EXPECT_EQ(PixelAt(10, 10), Green);
  EXPECT_EQ(Graphics::ReleaseUnused(), 0) << "drawn with just now";

  panel->SetEnabled(false);
  // Together with the 0.2 seconds below this brackets how long an undrawn shader is kept: still
  // there after 0.4 seconds, let go after 0.6.
  StepSeconds(0.4f);
  // A picture without the panel does not count as a use of its shader.
  PixelAt(0, 0);
  EXPECT_EQ(Graphics::ReleaseUnused(), 0);
  StepSeconds(0.2f);
  EXPECT_EQ(Graphics::ReleaseUnused(), 1);
  panel->SetEnabled(true);
  // Read before the next draw, since it is that draw which compiles the shader again.
  const int compiled = Graphics::ShadersCompiled();
  EXPECT_EQ(PixelAt(10, 10), Green);
  EXPECT_EQ(Graphics::ShadersCompiled(), compiled + 1);
}

// A scene's shaders are compiled before its first picture, for what it shows later too, and kept while it is loaded.
TEST_F(Drawing, NothingIsCompiledAfterASceneFirstPicture) {
  const auto blue = Material::Create(
      Shader::Register({.name = "Blue", .kind = ShaderKind::Unlit, .surface = "s.color = vec3(0, 0, 1);"}));
  Ref<Node> panel, eye, shown;
  Scenes::Register({"Later", [&](Ref<Node> root) {
                      // Has to come first: AddFlatCamera and AddPanel build on the fixture's
                      // stage, which must now be the root of the new scene.
                      stage = root;
                      AddFlatCamera();
                      panel = AddPanel({10, 10, 0}, {})->GetNode();
                      panel->Get<SpriteRenderer>()->material = blue;
                      panel->SetActive(false);
                      // Lit and shadowed, seen only by a camera that is off for now.
                      const auto ball = root->AddChild("Ball", {50, 50, 0});
                      ball->Add<MeshRenderer>()->mesh = Ball();
                      ball->SetLayer(SceneLayers::Vignette);
                      const auto seeing = Outdoors::AddCamera(root, {50, 50, -10}, {50, 50, 0});
                      seeing->layers = Layers::Bit(SceneLayers::Vignette);
                      // With a target of its own this camera draws into the texture and leaves the
                      // screen alone, so its effect shows in the compile count and not in a pixel.
                      seeing->target = RenderTexture::Create(8, 8);
                      eye = seeing->GetNode();
                      eye->SetActive(false);
                      const auto pictured = AddPanel({50, 50, 0}, Color::White);
                      pictured->sprite = Portrait{.width = 8, .height = 8}.Add(Ball()).ToSprite();
                      shown = pictured->GetNode();
                      shown->SetActive(false);
                    }});
  Scenes::Load("Later");
  StepSeconds(0.1f);
  EXPECT_EQ(PixelAt(10, 10), Black);
  // Taken after the first picture, so whatever the scene compiled ahead is already in the number.
  const int compiled = Graphics::ShadersCompiled();

  panel->SetActive(true);
  eye->SetActive(true);
  shown->SetActive(true);
  EXPECT_EQ(PixelAt(10, 10), Blue);
  EXPECT_EQ(Graphics::ShadersCompiled(), compiled);

  panel->SetActive(false);
  // Longer than an undrawn shader is otherwise kept, so only the loaded scene can be what holds
  // it.
  StepSeconds(0.6f);
  PixelAt(0, 0);
  EXPECT_EQ(Graphics::ReleaseUnused(), 0) << "its scene is still loaded";
  Scenes::Register({"Next", [](Ref<Node>) {}});
  Scenes::Load("Next");
  StepSeconds(0.6f);
  PixelAt(0, 0);
  // The local variable still holds the blue material here; holding a material does not count as a
  // loaded scene using its shader.
  EXPECT_GT(Graphics::ReleaseUnused(), 0);
}

// Hands out toys built from a template, as a list of bricks does.
class ToyBox final : public Component, public IShowsLater {
 public:
  Template<Node> toy;

  // Names the templates whose instances may appear later, so that their shaders can be found while
  // nothing has been built from them yet.
  std::vector<Template<Node>> ShownLater() const override { return {toy}; }
};

// Each in a shader of its own, so that compiling it later would show.
TEST_F(Drawing, WhatASceneHidesOrBuildsLaterIsCompiledBeforeItsFirstPicture) {
  // The name must differ from call to call, as the compile count can only show a late shader if no
  // other object has already brought it in.
  const auto own = [](const std::string& name, ShaderKind kind) {
    return Material::Create(Shader::Register({.name = name, .kind = kind, .surface = "s.color *= vec3(1, 1, .5);"}));
  };
  const TexturePtr picture = Texture::Create(2, 2, Color::White);
  // Made out here because the template's lambda captures by reference and runs again in
  // Instantiate, when the locals of the scene's builder are gone.
  const MaterialPtr toyMaterial = own("Toy", ShaderKind::Lit);
  Ref<Node> veil;
  Ref<SpriteRenderer> waiting;
  Ref<ParticleSystem> sparks;
  Ref<ToyBox> box;
  Scenes::Register({"Hiding", [&](Ref<Node> root) {
                      stage = root;
                      AddFlatCamera();
                      const auto canvas = root->AddChild("Canvas")->Add<UiCanvas>();
                      veil = canvas->GetNode()->AddChild("Veil");
                      veil->Add<UiImage>([&](UiImage& image) {
                        image.texture = picture;
                        image.material = own("Veil", ShaderKind::Unlit);
                      });
                      veil->SetActive(false);
                      // Active from the start but without a sprite; giving it one later must not
                      // call for another shader.
                      waiting = AddPanel({10, 10, 0}, Color::White);
                      waiting->material = own("Waiting", ShaderKind::Unlit);
                      sparks = root->AddChild("Sparks", {50, 10, 0})->Add<ParticleSystem>([&](ParticleSystem& system) {
                        system.bursts = {{5}};
                        system.material = own("Sparks", ShaderKind::Unlit);
                      });
                      box = root->AddChild("Box")->Add<ToyBox>();
                      box->toy = {"Toy", [&](Ref<Node> toy) {
                                    toy->Add<MeshRenderer>([&](MeshRenderer& look) {
                                      look.mesh = Ball();
                                      look.material = toyMaterial;
                                    });
                                  }};
                    }});
  Scenes::Load("Hiding");
  StepSeconds(0.1f);
  PixelAt(0, 0);
  const int compiled = Graphics::ShadersCompiled();

  // Each of the four kinds of late arrival is set off here: an inactive node, a missing sprite,
  // unplayed particles and a template.
  veil->SetActive(true);
  waiting->sprite = Sprite::Create(picture);
  sparks->Play();
  box->toy.Instantiate({50, 50, 0}, Identity, stage)->SetLocalScale(Vec3(10));
  Step();
  EXPECT_NE(PixelAt(10, 10), Black);
  EXPECT_NE(PixelAt(50, 50), Black);
  // The two probes above have drawn everything that just appeared, so any late compile would be in
  // this count.
  EXPECT_EQ(Graphics::ShadersCompiled(), compiled);
}

TEST_F(Drawing, CamerasStackRenderToTexturesAndRunScreenPasses) {
  AddPanel({10, 10, 0}, Color::Red);
  // Farther away than the red panel and on another layer, so it can cover red only if its camera
  // draws afterwards.
  AddPanel({15, 15, 50}, Color::Green)->GetNode()->SetLayer(Layers::UI);
  camera->layers = Layers::Bit(Layers::Default);
  const Ref<Camera> other = AddFlatCamera();
  other->layers = Layers::Bit(Layers::UI);
  other->isOverlay = true;
  // Being marked as an overlay is not enough: until a camera lists it, it adds nothing to the
  // screen.
  EXPECT_EQ(PixelAt(12, 12), Red);
  camera->overlays = {other};
  EXPECT_EQ(PixelAt(12, 12), Green);
  // Outside the green panel, which starts at 5. Red stays, so the overlay does not clear what lies
  // under it, although its own clear mode is a solid color.
  EXPECT_EQ(PixelAt(2, 2), Red);

  // The pass reads the finished picture and swaps red and blue, overlays having been drawn before
  // it.
  camera->screenPass = Material::Create(Shader::Register(
      {.name = "Swap", .kind = ShaderKind::Screen, .surface = "s.color = Sample(_MainTex, s.uv).bgr;"}));
  EXPECT_EQ(PixelAt(2, 2), Blue);

  other->SetEnabled(false);
  other->target = RenderTexture::Create(8, 8);
  other->target->Resize(32, 32);
  // Draws at once, even though the camera is switched off.
  other->Render();
  // Taken before the release, and still readable after it, while the target itself falls back to
  // default pixels.
  const TexturePtr photo = other->target->Snapshot();
  other->target->Release();
  // The target has 32 pixels for 64 units, so pixel 7 looks at 14 to 16, inside the green panel's
  // 5 to 25; pixel 20 looks at 40 to 42, outside it.
  EXPECT_EQ(photo->Pixels().At(7, 7), Green);
  EXPECT_EQ(photo->Pixels().At(20, 20), Black);
  EXPECT_EQ(other->target->Pixels().At(7, 7), Pixel());
}

// As the photo game does: cameras are switched on and off from code, one draws into a texture that a sprite shows on
// the screen, and an overlay over the main one comes and goes.
TEST_F(Drawing, CamerasSwitchedFromCodeDrawIntoATextureThatIsShownAndOverlay) {
  constexpr int Subject = 8;
  camera->layers = Layers::Bit(Layers::Default);
  AddPanel({10, 10, 0}, Color::Red);
  const auto subject = AddPanel({32, 32, 0}, Color::Green);
  // Fills the whole view, so every pixel of the photo is the subject's colour.
  subject->size = Vec2(64);
  subject->GetNode()->SetLayer(Subject);
  const Ref<Camera> photo = AddFlatCamera();
  photo->layers = Layers::Bit(Subject);
  photo->target = RenderTexture::Create(16, 16);
  // Shows the target itself and no snapshot, so the sprite changes whenever the photo camera
  // draws.
  AddPanel({50, 50, 0}, Color::White)->sprite = Sprite::Create(photo->target);
  const auto veil = AddPanel({10, 10, 0}, Color::Blue);
  veil->GetNode()->SetLayer(Layers::UI);
  const Ref<Camera> over = AddFlatCamera();
  over->layers = Layers::Bit(Layers::UI);
  over->isOverlay = true;
  camera->overlays = {over};

  const auto expect = [&](Pixel atPanel, Pixel inFrame) {
    EXPECT_EQ(PixelAt(10, 10), atPanel);
    EXPECT_EQ(PixelAt(50, 50), inFrame);
  };
  expect(Blue, Green);
  over->SetEnabled(false);
  expect(Red, Green);
  camera->SetEnabled(false);
  // Only the main camera draws the sprite and lists the overlay, so without it the screen is black
  // at both places.
  expect(Black, Black);
  EXPECT_EQ(photo->target->Pixels().At(8, 8), Green) << "a camera with a target draws without one on the screen";

  camera->SetEnabled(true);
  photo->SetEnabled(false);
  subject->color = Color::Blue;
  // The subject is blue by now, but the frame keeps the last photo taken while its camera was on.
  expect(Red, Green);
  photo->SetEnabled(true);
  over->SetEnabled(true);
  expect(Blue, Blue);
}

// A render asked for later comes with the next picture, or when its pixels are read before that.
TEST_F(Drawing, ALaterRenderComesWithTheNextPictureOrWhenRead) {
  const auto panel = AddPanel({10, 10, 0}, Color::Green);
  const Ref<Camera> other = AddFlatCamera();
  other->SetEnabled(false);
  other->target = RenderTexture::Create(32, 32);

  const auto withPicture = RenderTexture::Create(32, 32), whenRead = RenderTexture::Create(32, 32);
  auto forgotten = RenderTexture::Create(32, 32);
  other->RenderLaterInto(withPicture);
  other->RenderLaterInto(forgotten);
  // The request is still waiting when its texture loses its last holder here; the next picture has
  // to get past it.
  forgotten = nullptr;
  EXPECT_EQ(PixelAt(12, 12), Green);
  other->RenderLaterInto(whenRead);
  // Changed after the request and before the read: the render shows the scene as it is when drawn,
  // not when it was asked for.
  panel->color = Color::Red;
  EXPECT_EQ(withPicture->Pixels().At(7, 7), Green);
  EXPECT_EQ(whenRead->Pixels().At(7, 7), Red);
  // Rendering into another texture leaves the camera's own target untouched.
  EXPECT_EQ(other->target->Pixels().At(7, 7), Pixel());
}

TEST_F(Drawing, AGroupDrawsAndClipsItsMembers) {
  // Takes over the drawing of the renderers below its node: once it is added they appear only
  // through Submit, or the ball would still show past the clip.
  struct Window : RendererGroup {
    bool IsOverlay() const override { return true; }
    Bounds WorldBounds() const override { return {}; }
    void Submit(DrawList& list) override {
      // Keeps x 0 to 32, the left half. Each push needs its pop, so that the clip does not reach
      // what is drawn afterwards.
      list.PushClip({0, 0, 0}, {32, 64, 0});
      // Dereferenced unchecked, so a mesh renderer must exist below the node by the time the group
      // draws.
      list.AddRenderer(*GetInChildren<MeshRenderer>());
      list.PopClip();
    }
  };
  const Ref<Node> list = stage->AddChild("List");
  AddModel(list, Ball(), {32, 32, 0}, 0, 30);
  EXPECT_NE(PixelAt(40, 32), Black);
  list->Add<Window>();
  EXPECT_EQ(PixelAt(40, 32), Black);
  EXPECT_NE(PixelAt(24, 32), Black);
}

// As a list of bricks shows each brick's model: a mesh on a camera's canvas, cut off at the edge of the list's mask.
TEST_F(Drawing, AMeshInACanvasIsCutToItsMask) {
  const Ref<Node> screen = stage->AddChild("Screen");
  const auto canvas = screen->Add<UiCanvas>();
  canvas->space = CanvasSpace::Camera;
  canvas->SetCamera(camera);
  canvas->referenceSize = {64, 64};
  // The camera stands at z -100, which puts the canvas at z -50; the ball is moved onto that plane
  // below.
  canvas->planeDistance = 50;
  const Ref<Node> viewport = screen->AddChild("Viewport");
  // The left half of the canvas, whose reference size of 64 by 64 makes its units those of the
  // screen.
  viewport->Add<UiRect>()->Pin({0, 0}, {}, {32, 64});
  const Ref<Node> item = viewport->AddChild("Item");
  item->Add<UiRect>();
  const Ref<Node> ball = AddModel(item, Ball(), {}, 0, 20);
  Step();
  // Set in world space after a step has laid out the canvas, so the place does not depend on the
  // rects above the ball.
  ball->SetPosition({32, 32, -50});
  EXPECT_NE(PixelAt(40, 32), Black);
  EXPECT_NE(PixelAt(24, 32), Black);
  viewport->Add<UiMask>();
  Step();
  EXPECT_EQ(PixelAt(40, 32), Black);
  EXPECT_NE(PixelAt(24, 32), Black);
}

TEST_F(Drawing, TheOutlinedLayerGetsARim) {
  Layers::Define(SceneLayers::Outlined, "Outlined");
  Outdoors::AddLighting(stage, {.outline = Color::Green, .outlineWidth = 0.1f});
  const Ref<Node> ball = AddModel(stage, Ball(), {32, 32, 0}, 0, 30);
  const Pixel middle = PixelAt(32, 32);
  // 18 units from the middle is just past the ball's edge, where only a rim can show.
  EXPECT_EQ(PixelAt(50, 32), Black);
  ball->SetLayer(SceneLayers::Outlined);
  EXPECT_EQ(PixelAt(50, 32), Green);
  // The rim grows outwards and leaves the face of the ball as it was.
  EXPECT_EQ(PixelAt(32, 32), middle);
}

TEST_F(Drawing, ShadowsFollowWhatMovesAfterStandingStill) {
  // The flat camera has to go first, or two cameras would draw to the screen.
  DestroyNow(camera);
  camera = Outdoors::AddCamera(stage, {0, 6, -10}, {});
  // With the sun straight overhead a ball's shadow falls right below it, so a ball at x -2 darkens
  // the floor at x -2.
  Outdoors::AddLighting(stage, {.toSun = Up});
  ShowModel(stage, Model("Floor", [](MeshKit& kit) { kit.Disc(9); }));
  const Ref<Node> ball = AddModel(stage, Ball(), {-2, 2, 0}), still = AddModel(stage, Ball(), {0, 2, 0});
  // Lists which of three floor points are dark. The camera looks down at a slant, so the balls, 2
  // units up, do not hide the points beneath them.
  const auto shaded = [&] {
    const Bitmap picture = Graphics::Capture().value();
    std::vector<float> places;
    for (float x : {-2, 0, 2}) {
      const Vec3 point = camera->WorldToScreen({x, 0, 0});
      if (picture.At(point.x, point.y).r < 230) places.push_back(x);
    }
    return places;
  };
  EXPECT_THAT(shaded(), ElementsAre(-2, 0));
  ball->SetPosition({2, 2, 0});
  EXPECT_THAT(shaded(), ElementsAre(0, 2));
  still->SetActive(false);
  EXPECT_THAT(shaded(), ElementsAre(2));
  camera->drawsShadows = false;  // long enough for the map to be let go
  for (int i = 0; i < 70; ++i) Graphics::Capture();
  camera->drawsShadows = true;
  EXPECT_THAT(shaded(), ElementsAre(2));
  Graphics::SetQuality(GraphicsQuality::Low);
  EXPECT_THAT(shaded(), ElementsAre(2));
}

// Nothing is worked out before it is wanted, and the shape that a mesh measures for its bounds is let go unless its
// vertices are asked for; then it is the one drawn at that level. A finer level is drawn where the mesh is seen closer.
TEST_F(Drawing, AnAdaptiveMeshTessellatesOnlyWhatItMeasuresKeepsAndDraws) {
  Graphics::SetQuality(GraphicsQuality::Low);
  MeshKit ball;
  ball.Ball(1);
  std::vector<float> asked;
  const Mesh::Tessellator tessellator = [&](float tolerance) {
    asked.push_back(tolerance);
    return ball.Tessellate(tolerance);
  };
  // Four times as coarse as the middling tolerance, so that a ball drawn four times as large needs
  // exactly that one.
  constexpr float Kept = 4 * Mesh::MiddlingTolerance;
  const MeshPtr mesh = Mesh::CreateAdaptive(tessellator, Kept);
  EXPECT_THAT(asked, ElementsAre());
  // A pixel strays by 1.2 at Low, which is the kept tolerance on a ball so much larger.
  const Ref<Node> shown = AddModel(stage, mesh, {32, 32, 0}, 0, 1.2f / Kept);
  EXPECT_NE(PixelAt(32, 32), Black);
  // Once for the bounds, whose shape is then dropped, and once more for drawing.
  EXPECT_THAT(asked, ElementsAre(Kept, Kept));
  EXPECT_FALSE(mesh->Vertices().empty());
  EXPECT_THAT(asked, ElementsAre(Kept, Kept, Kept));
  // Four times the size before: straying by 1.2 pixels now allows 1.2 / (4.8 / Kept), a quarter of
  // Kept, which is the middling tolerance.
  shown->SetLocalScale(Vec3(4.8f / Kept));
  PixelAt(32, 32);
  EXPECT_THAT(asked, ElementsAre(Kept, Kept, Kept, Mesh::MiddlingTolerance));

  asked.clear();
  const MeshPtr known = Mesh::CreateAdaptive(tessellator, Kept);
  EXPECT_FALSE(known->Vertices().empty());
  AddModel(stage, known, {32, 32, 0}, 0, 1.2f / Kept);
  PixelAt(32, 32);
  // Asking for the vertices first keeps that shape, so bounds and drawing both use it and one call
  // is enough.
  EXPECT_THAT(asked, ElementsAre(Kept));
}

TEST_F(Drawing, APortraitIsRenderedOnFirstUseAndFramesItsSubject) {
  const Ref<Node> toy = Node::CreateDormant("Toy");
  // Placed away from the origin, so the portrait has to find its subject and centre on it.
  AddModel(toy, Ball(), {7, 3, 1})->Get<MeshRenderer>()->SetColor(Color::Red);
  const SpritePtr sprite = Portrait{.width = 64, .height = 32}.Add(toy).ToSprite();
  EXPECT_EQ(Graphics::DeviceName(), "");

  AddPanel({32, 32, 0}, {})->sprite = sprite;
  EXPECT_GT(PixelAt(32, 32).r, 150);
  const Bitmap& picture = sprite->texture->Pixels();
  // The ball nearly fills the height of 32, so it is solid close to the bottom and the top.
  EXPECT_EQ(picture.At(32, 3).a, 255);
  EXPECT_EQ(picture.At(32, 28).a, 255);
  // A ball no taller than 32 and centred on x 32 cannot reach left of 16, so the background shows
  // here, and it is transparent.
  EXPECT_EQ(picture.At(12, 16).a, 0);
}

TEST_F(Drawing, ABakedPictureOrPortraitIsHeldOnlyOnTheDeviceOnceDrawn) {
  const TexturePtr picture = Texture::Load("effects/number1");
  ASSERT_TRUE(picture);
  // A copy taken before the first draw, to compare with what is read back later.
  const Bitmap decoded = picture->Pixels();
  const auto portrait =
      Portrait{.width = 32, .height = 32, .background = Color::Blue}.Add(Ball(), Mat4(1), Color::Red).ToTexture();
  AddPanel({16, 32, 0}, Color::White)->sprite = Sprite::Create(picture);
  AddPanel({48, 32, 0}, Color::White)->sprite = Sprite::Create(portrait);
  PixelAt(0, 0);
  EXPECT_FALSE(picture->HoldsPixels());
  EXPECT_FALSE(portrait->HoldsPixels());

  EXPECT_EQ(picture->Pixels().pixels, decoded.pixels);  // read from its file again
  EXPECT_EQ(portrait->Pixels().At(1, 1), Blue);         // and from the device
  // The middle is the red ball and no longer the blue background.
  EXPECT_LT(portrait->Pixels().At(16, 16).b, 100);

  // An edited picture exists nowhere else, so it stays.
  picture->SetPixel(0, 0, Color::Red);
  PixelAt(0, 0);
  EXPECT_TRUE(picture->HoldsPixels());
  EXPECT_EQ(picture->Pixels().At(0, 0), Red);
  EXPECT_EQ(picture->Pixels().At(5, 5), decoded.At(5, 5));
}

// Each of its 4 by 4 pixels is 5 by 5 on the screen, from (22, 22).
TEST_F(Drawing, ATextureOnTheDeviceTakesPatchesThereAndIsReadBackWithThem) {
  const TexturePtr page = Texture::OnDevice(4, 4);
  // Keeps each of the four by four pixels one flat colour, so the probes read it exactly.
  page->smooth = false;
  AddPanel({32, 32, 0}, Color::White)->sprite = Sprite::Create(page);
  page->SetPixels(0, 0, Bitmap(2, 2, Color::Red));
  EXPECT_EQ(PixelAt(24, 24), Red);
  // Pixel (3, 3) has not been written yet and is transparent, so the black behind shows.
  EXPECT_EQ(PixelAt(40, 40), Black);
  EXPECT_FALSE(page->HoldsPixels());

  page->SetPixels(2, 2, Bitmap(2, 2, Color::Blue));
  EXPECT_FALSE(page->HoldsPixels());
  EXPECT_EQ(PixelAt(40, 40), Blue);
  EXPECT_EQ(PixelAt(24, 24), Red);

  // Three wide from column 3 of 4: only the first pixel lands, on (3, 0), and the other two are
  // cut off.
  page->SetPixels(3, 0, Bitmap(3, 1, Color::Green));  // partly outside, and read before it is drawn
  const Bitmap& read = page->Pixels();
  EXPECT_EQ(read.At(0, 0), Red);
  EXPECT_EQ(read.At(3, 3), Blue);
  EXPECT_EQ(read.At(3, 0), Green);
  EXPECT_EQ(read.At(0, 3).a, 0);
  EXPECT_EQ(PixelAt(40, 24), Green);
  EXPECT_EQ(PixelAt(40, 40), Blue);
  EXPECT_FALSE(page->HoldsPixels());
}

}  // namespace
}  // namespace Testing
