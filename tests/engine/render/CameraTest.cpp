/*
 * Checks camera conversions, the search for the main camera, visibility, materials, lighting,
 * sprite bounds and texture decoding, with no graphics context. The scene tests build nodes,
 * change them and run steps, since visibility changes and Destroy take effect there, while
 * DestroyNow works at once. Expected numbers can be worked out by hand from the screen or texture
 * size, with y counted upwards.
 */
#include "engine/render/Camera.h"

#include "engine/core/Scene.h"
#include "engine/formats/Crypto.h"
#include "engine/render/Graphics.h"
#include "engine/render/Lighting.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "tests/support/Testing.h"

// What drawing's classes do without a picture.
namespace Testing {
namespace {

// The tag is set before the camera is added, so the camera carries it from its creation on.
Ref<Camera> AddMainCamera(Ref<Node> node) {
  node->SetTag(Camera::MainTag);
  return node->Add<Camera>();
}

TEST(Camera, ConversionsAgreeWithTheMatrices) {
  Screen::SetSize(800, 400);
  const Ref<Camera> camera = AddMainCamera(Node::Create("Camera"));
  camera->fieldOfView = 90;
  // At 90 degrees, half the view's height equals the depth, here 2, and half its width is twice
  // that, 4. So x 2 lies halfway from the centre to the right edge, at 400 + 200, and y 1 halfway
  // up, at 200 + 100.
  EXPECT_TRUE(Near(camera->WorldToScreen({2, 1, 2}), {600, 300, 2}));

  camera->GetNode()->SetPositionAndRotation({1, 4, -9}, Euler(20, 15, 5));
  // Uneven scale comes on top of a move and a turn, so that a conversion which treats the node
  // differently from ViewProjection shows up.
  camera->GetNode()->SetLocalScale({2, 3, 4});
  const Vec3 point{2, 1, 0};
  for (bool orthographic : {false, true}) {
    camera->orthographic = orthographic;
    const Vec3 screen = camera->WorldToScreen(point);
    const Vec4 clip = camera->ViewProjection() * Vec4(point, 1);
    // Dividing by w gives -1 to 1; adding 1 and multiplying by half the screen size gives pixels,
    // so 0 becomes 400 across and 200 up.
    EXPECT_TRUE(Near(ToVec3((Vec2(clip) / clip.w + 1.f) * Vec2(400, 200)), ToVec3(XY(screen)), 0.01f));
    EXPECT_TRUE(Near(camera->ScreenToWorld(screen), point));
    const Ray ray = camera->ScreenRay(XY(screen));
    // Measured from the ray's own origin, which need not be the camera's position. The point is
    // met at that distance only if the direction has length 1.
    EXPECT_TRUE(Near(ray.GetPoint(Distance(ray.origin, point)), point));
  }

  camera->target = RenderTexture::Create(100, 100);
  EXPECT_EQ(camera->Aspect(), 1);
}

// A camera at z -10 looking along +z onto an 800 by 400 screen, as the jigsaw's is: a screen point at the depth of the
// camera's distance lies on z 0. Depth is along the view, not the distance from the eye.
TEST(Camera, ScreenWorldAndViewportPointsConvertBothWaysWithDepth) {
  Screen::SetSize(800, 400);
  const Ref<Camera> camera = AddMainCamera(Node::Create("Camera"));
  camera->GetNode()->SetPosition({0, 0, -10});
  camera->fieldOfView = 90;
  camera->orthographicSize = 5;
  // The viewport runs from 0 to 1 from the lower left corner, with the depth as z. For world (-2,
  // 1, -8) the depth is 2, so the half sizes are 4 and 2, and the point lands at 0.25 and 0.75. In
  // the orthographic cases the half sizes are 10 and 5 at any depth.
  struct Case {
    bool orthographic;
    Vec3 world, viewport;
  };
  const Case cases[]{
      {false, {0, 0, 0}, {0.5f, 0.5f, 10}},    {false, {20, 10, 0}, {1, 1, 10}},
      {false, {-2, 1, -8}, {0.25f, 0.75f, 2}}, {true, {0, 0, 0}, {0.5f, 0.5f, 10}},
      {true, {10, 5, -9}, {1, 1, 1}},          {true, {-5, -2.5f, 30}, {0.25f, 0.25f, 40}},
  };
  for (const auto& [orthographic, world, viewport] : cases) {
    SCOPED_TRACE(testing::Message() << orthographic << " " << world.x << " " << world.y << " " << world.z);
    camera->orthographic = orthographic;
    // Only x and y are scaled to pixels; the depth passes through unchanged.
    const Vec3 screen = viewport * Vec3(800, 400, 1);
    EXPECT_TRUE(Near(camera->WorldToViewport(world), viewport));
    EXPECT_TRUE(Near(camera->ViewportToWorld(viewport), world));
    EXPECT_TRUE(Near(camera->WorldToScreen(world), screen));
    EXPECT_TRUE(Near(camera->ScreenToWorld(screen), world));
    EXPECT_TRUE(Near(camera->ScreenToViewport(screen), viewport));
    EXPECT_TRUE(Near(camera->ViewportToScreen(viewport), screen));
  }
  camera->target = RenderTexture::Create(100, 50);
  EXPECT_TRUE(Near(camera->ViewportToScreen({1, 1, 5}), {100, 50, 5})) << "a camera's screen is its target";
}

TEST(Camera, MainIsFoundDuringCreationAndOnlyWhileEnabled) {
  struct Seeker : Component {
    void OnCreate() override { found = Camera::Main(); }
    Ref<Camera> found;
  };
  // Nothing on a dormant stage is created before Wake, so the seeker can find a camera that was
  // added after it. The camera on "Other" has no main tag and must not be taken for it.
  const Ref<Node> stage = Node::CreateDormant("Stage");
  const Ref<Seeker> seeker = stage->Add<Seeker>();
  stage->AddChild("Other")->Add<Camera>();
  const Ref<Camera> camera = AddMainCamera(stage->AddChild("Camera"));
  stage->Wake();
  EXPECT_EQ(seeker->found, camera);
  camera->SetEnabled(false);
  EXPECT_FALSE(Camera::Main());
}

// What keeps the main camera finds it switched off too, as the developer's tool leaves every camera to hide the game,
// and finds it again once the one it had is gone.
TEST(Camera, AKeptMainCameraIsFoundWhileSwitchedOffAndAgainOnceGone) {
  const Ref<Camera> first = AddMainCamera(Node::Create("First")), second = AddMainCamera(Node::Create("Second"));
  // Tagged, but on an inactive node, so it is never chosen, not even when both others are gone.
  AddMainCamera(Node::Create("Away"))->GetNode()->SetActive(false);
  Node::Create("Other")->Add<Camera>()->SetEnabled(false);
  second->SetEnabled(false);
  EXPECT_EQ(Camera::MainEvenIfOff(), first);
  first->SetEnabled(false);
  ASSERT_FALSE(Camera::Main());
  // With both switched off, the earlier one is still preferred.
  EXPECT_EQ(Camera::MainEvenIfOff(), first);

  // Main() gives nothing here, as asserted above, so the reference starts empty and Get has to
  // search for itself.
  MainCameraRef kept = Camera::Main();
  EXPECT_EQ(kept.Get(), first);
  Destroy(first->GetNode());
  Step();
  // The second camera is still switched off, yet it takes over.
  EXPECT_EQ(kept.Get(), second);
  Destroy(second->GetNode());
  Step();
  EXPECT_FALSE(kept);
}

TEST(Renderer, VisibilityFollowsFrustaAndLayersWithoutAContext) {
  const Ref<Camera> camera = AddMainCamera(Node::Create("Camera"));
  const Ref<Node> node = Node::Create("Prop");
  const Ref<MeshRenderer> renderer = node->Add<MeshRenderer>();
  renderer->mesh = Mesh::Quad();
  std::vector<bool> changes;
  renderer->OnVisibilityChanged().Add({Unowned, [&](bool visible) { changes.push_back(visible); }});

  // The camera looks along +z from the origin, so -5 is behind it. Starting out of view reports
  // nothing, and going from 5 to 6 changes nothing, which leaves three changes for five positions.
  for (float z : {-5, 5, 6, -5, 5}) {
    node->SetPosition({0, 0, z});
    Step();
  }
  EXPECT_THAT(changes, ElementsAre(true, false, true));
  // Put away and taken out again, as a pool does.
  for (bool active : {false, true}) {
    node->SetActive(active);
    Step();
  }
  EXPECT_THAT(changes, ElementsAre(true, false, true, false, true));

  // The answer follows the new layers at once, without a step.
  camera->layers = Layers::Bit(Layers::UI);
  EXPECT_FALSE(renderer->IsVisible());
  DestroyNow(camera);
  Step();
  EXPECT_EQ(changes.size(), 5u) << "a scene that goes does not leave the view";
  EXPECT_EQ(Graphics::DeviceName(), "");
}

TEST(Renderer, WhatAnUnloadTakesAwayNeverLeavesTheView) {
  const Ref<Node> keeper = Node::Create("Keeper");
  keeper->SetPosition({0, 0, -5});
  // The camera must outlast the room. If it went too, the missing report could be due to having no
  // camera instead of to the unload.
  keeper->MakePersistent();
  AddMainCamera(keeper);
  std::vector<bool> changes;
  Scenes::Register({"room", [&](Ref<Node> stage) {
                      const auto renderer = stage->AddChild("Prop")->Add<MeshRenderer>();
                      renderer->mesh = Mesh::Quad();
                      renderer->OnVisibilityChanged().Add({Unowned, [&](bool visible) { changes.push_back(visible); }});
                    }});
  Scenes::Register({"hall", [](Ref<Node>) {}});
  Scenes::Load("room");
  Step(2);
  Scenes::Load("hall");
  Step(2);
  EXPECT_FALSE(Scenes::Find("room"));
  // Only the entry into view is reported, though the prop was in view when it went.
  EXPECT_THAT(changes, ElementsAre(true));
}

TEST(Renderer, OwnMaterialIsCopiedOnceAndUnsetPropertiesAreZero) {
  const Ref<MeshRenderer> renderer = Node::Create("Prop")->Add<MeshRenderer>();
  renderer->OwnMaterial()->SetMainColor(Color::Red);
  // The color set through the first call is still there, so the second returned the same copy. The
  // shared Plastic material stays white.
  EXPECT_EQ(renderer->OwnMaterial()->MainColor(), Color::Red);
  EXPECT_EQ(Material::Plastic()->MainColor(), Color::White);
  EXPECT_EQ(renderer->properties.GetColor("_Color"), Color::Clear);
}

TEST(SceneLighting, FadesAndGivesWayToTheOneBefore) {
  const Ref<SceneLighting> first = Node::Create("Day")->Add<SceneLighting>();
  first->lighting.hazeStart = 10;
  const Ref<SceneLighting> second = Node::Create("Night")->Add<SceneLighting>();
  second->lighting.hazeStart = 0;
  EXPECT_EQ(SceneLighting::Latest(), second);
  // The fade runs from 0 to 100 over one second, so half a second gives about 50; the tolerance of
  // 6 allows for the length of a step. After 1.1 seconds the value must rest at exactly 100, not
  // beyond.
  second->FadeTo({.hazeStart = 100}, 1);
  StepSeconds(0.5f);
  EXPECT_NEAR(Lighting::Current().hazeStart, 50, 6);
  StepSeconds(0.6f);
  EXPECT_EQ(Lighting::Current().hazeStart, 100);
  DestroyNow(second);
  // The first lighting is back without a step or a fade.
  EXPECT_EQ(Lighting::Current().hazeStart, 10);
  EXPECT_EQ(SceneLighting::Latest(), first);
}

// A jigsaw piece lines up by its sprite's own size, however its node is scaled or its picture flipped.
TEST(Sprite, BoundsAreItsOwnWhileARendererOfItIsScaledInTheWorld) {
  const SpritePtr sprite = Sprite::Create(Texture::Create(200, 100));
  EXPECT_TRUE(Near(sprite->GetBounds().min, {-1, -0.5f, 0}));
  EXPECT_TRUE(Near(sprite->GetBounds().max, {1, 0.5f, 0}));
  // A copy, so that the first sprite keeps its centred pivot for the renderer below.
  const SpritePtr cornered = std::make_shared<Sprite>(*sprite);
  cornered->pivot = {0, 1};
  cornered->pixelsPerUnit = 50;
  // 200 by 100 pixels at 50 per unit make 4 by 2 units. The pivot is at the upper left, so the
  // picture hangs down from y 0 to -2.
  EXPECT_TRUE(Near(cornered->GetBounds().min, {0, -2, 0}));
  EXPECT_TRUE(Near(cornered->GetBounds().max, {4, 0, 0}));

  const Ref<Node> node = Node::Create("Piece");
  node->SetPosition({5, 0, 0});
  node->SetLocalScale({3, -2, 1});
  const Ref<SpriteRenderer> renderer = node->Add<SpriteRenderer>();
  renderer->sprite = sprite;
  renderer->flipX = true;
  // Half sizes 1 and 0.5 grow by 3 and 2 around x 5, giving 2 to 8 and -1 to 1. The negative scale
  // must not swap min and max.
  EXPECT_TRUE(Near(renderer->WorldBounds().min, {2, -1, 0}));
  EXPECT_TRUE(Near(renderer->WorldBounds().max, {8, 1, 0}));
  EXPECT_TRUE(Near(renderer->sprite->GetBounds().Size(), {2, 1, 0}));
}

TEST(Texture, DecodesAJpegTheRightWayUp) {
  const TexturePtr redOverBlue = Texture::Decode(Crypto::FromBase64(
      "/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAFA3PEY8MlBGQUZaVVBfeMiCeG5uePWvuZHI////////////////////////////"
      "////////////////////////2wBDAVVaWnhpeOuCguv/////////////////////////////////////////////////////"
      "////////////////////wAARCAAQAAgDAREAAhEBAxEB/8QAFAABAAAAAAAAAAAAAAAAAAAAA//EABQQAQAAAAAAAAAAAAAA"
      "AAAAAAD/xAAWAQEBAQAAAAAAAAAAAAAAAAAEAwX/xAAUEQEAAAAAAAAAAAAAAAAAAAAA/9oADAMBAAIRAxEAPwAkzBNAF//Z"));
  ASSERT_TRUE(redOverBlue);
  EXPECT_EQ(redOverBlue->Size(), Vec2(8, 16));
  // Rows count from the bottom, so row 12 of 16 is in the upper half. Thresholds are used since
  // JPEG does not keep colors exactly.
  EXPECT_GT(redOverBlue->Pixels().At(4, 12).r, 200);
  EXPECT_GT(redOverBlue->Pixels().At(4, 4).b, 200);
}

TEST(Texture, SurvivesPngAndRefusesWhatIsNoPicture) {
  const TexturePtr texture = Texture::Create(3, 2, Color::Blue);
  // Of this 4 by 4 bitmap only one pixel falls inside the 3 by 2 texture; the rest must be cut
  // off, not written past the edge.
  texture->SetPixels(2, 1, Bitmap(4, 4, Color::Red.WithAlpha(0.5f)));
  const std::string png = texture->EncodePng();
  EXPECT_EQ(Texture::Decode(png)->Pixels().pixels, texture->Pixels().pixels);
  // Half of 255 is 127.5, which is rounded up to 128.
  EXPECT_EQ(texture->Pixels().At(2, 1), (Pixel{255, 0, 0, 128}));

  // In a PNG these four bytes hold the width, which becomes 2,147,483,647. Such a picture must be
  // refused, not given memory.
  const std::string huge = std::string(png).replace(16, 4, "\x7f\xff\xff\xff");
  for (const std::string& bytes : Strings{"", "hello", "\xff\xd8\xff", png.substr(0, 40), huge}) {
    EXPECT_FALSE(Texture::Decode(bytes));
  }
  // A missing sprite is not null: callers get a clear picture they can draw, and the journal names
  // what was not found.
  const SpritePtr missing = Sprite::Load("no/such");
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->texture->Pixels().At(0, 0), Pixel::From(Color::Clear));
  EXPECT_THAT(TakeJournal(Journal::Kind::Missing), ElementsAre(HasSubstr("no/such")));
}

}  // namespace
}  // namespace Testing
