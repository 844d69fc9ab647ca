/*
 * Exercises three sample components: a wave built of bricks, a validator and a screen to paint on.
 * The first two are called directly on a fresh node, while the paint screen needs a driven app
 * with a canvas and a finger. Pixels are compared with the starting texture to tell painted from
 * wiped.
 */
#include "content/ui/UiKit.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "sidegames/samples/PaintScreen.h"
#include "sidegames/samples/ScratchComponents.h"
#include "sidegames/samples/ScratchWater.h"
#include "tests/support/Testing.h"
#include "tools/drive/Driver.h"

namespace Testing {
namespace {

using namespace Scratch;
using Enum = ValidationSample::TestEnum;

TEST(ScratchSurfWave, GrowsInWholeBrickHeightsWithHalvesGoingToTheEvenNeighbour) {
  // A brick is 0.17 high. 0.255 is 1.5 bricks and goes up to 2, while 0.425 is 2.5 and goes down
  // to 2. Negative heights round too: -0.2 becomes one brick below zero.
  for (const auto& [value, height] :
       {std::pair{0.255f, 0.34f}, {0.425f, 0.34f}, {0.1f, 0.17f}, {0.08f, 0.f}, {0.595f, 0.68f}, {-0.2f, -0.17f}}) {
    EXPECT_NEAR(ScratchSurfWave::ClampToNearestBrickHeight(value), height, 1e-6f) << value;
  }
}

TEST(ScratchSurfWave, ColoursItsStudsFromWaterToWaveAndCarriesThemOnTop) {
  const auto node = Node::Create("Wave");
  const auto wave = node->Add<ScratchSurfWave>([&](ScratchSurfWave& wave) {
    wave.waveTransform = node->AddChild("Column");
    // This starting height of 2 is the factor for the pegs' position below.
    wave.pegs = node->AddChild("Pegs", Up * 2);
    const Ref<Node> stud = wave.pegs->AddChild("Stud");
    stud->Add<MeshRenderer>();
    stud->Add<KanvoBrickMaterial>();
  });
  const auto stud = wave->pegs->GetInChildren<KanvoBrickMaterial>();
  // The colour blends by the raw value and stops at either end, while the height is rounded but
  // not limited: 1.5 gives the full wave colour and nine bricks, 1.53.
  for (const auto& [value, color, height] : {std::tuple{-0.5f, wave->waterColor, -0.51f},
                                             {1.5f, wave->waveColor, 1.53f},
                                             {0.5f, Lerp(wave->waterColor, wave->waveColor, 0.5f), 0.51f}}) {
    wave->SetHeight(value);
    const Color shown = stud->GetColor();
    for (const auto& [got, want] :
         {std::pair{shown.r, color.r}, {shown.g, color.g}, {shown.b, color.b}, {shown.a, color.a}})
      EXPECT_NEAR(got, want, 1e-5f) << value;
    EXPECT_NEAR(wave->waveTransform->LocalScale().y, height, 1e-5f) << value;
    // The pegs rise with the column's scale, so at 1.53 they stand at 3.06.
    EXPECT_NEAR(wave->pegs->LocalPosition().y, 2 * height, 1e-5f) << value;
  }
}

TEST(ValidationSample, CollectsEachFaultInOrder) {
  struct Case {
    float greaterThanZero;
    Enum cantBeNone;
    // No list at all is valid; a list that is there but empty is a fault.
    std::optional<std::vector<int>> list;
    Strings messages;
  };
  const std::vector<Case> cases{
      {0,
       Enum::None,
       std::vector<int>{},
       {"greaterThanZero must be greater than zero.", "cantBeNone cannot be set to 'None'.",
        "mustHaveAtLeastOneElement must have at least one element."}},
      {0.5f, Enum::Foo, std::nullopt, {}},
      {-1, Enum::Bar, std::vector{3}, {"greaterThanZero must be greater than zero."}},
      {2, Enum::None, std::nullopt, {"cantBeNone cannot be set to 'None'."}},
  };
  for (const Case& test : cases) {
    const auto sample = Node::Create("Sample")->Add<ValidationSample>([&](ValidationSample& sample) {
      sample.greaterThanZero = test.greaterThanZero;
      sample.cantBeNone = test.cantBeNone;
      sample.mustHaveAtLeastOneElement = test.list;
    });
    Strings messages;
    // Valid means that no message was added, and the messages come in the order of the checks.
    EXPECT_EQ(sample->IsValid(messages), test.messages.empty());
    EXPECT_EQ(messages, test.messages);
  }
}

TEST(UIPaintScreen, ALongPressWipesThePaintingBackToItsFirstPictureAndPaintingGoesOn) {
  const TexturePtr start = Texture::Create(64, 64, Color::Blue);
  Ref<UIPaintScreen> screen;
  Drive::Driver app([&](Ref<Node> stage) {
    const auto canvas = Content::Ui::Canvas(stage, "Canvas");
    const auto image = Content::Ui::Picture(canvas, "Painting").Pin(Anchor::Middle, {100, -50}, Vec2(64));
    image->catchesTouches = true;
    image.GetNode()->Add<TouchInput>([](TouchInput& input) { input.isLongPressable = true; });
    screen = image.GetNode()->Add<UIPaintScreen>([&](UIPaintScreen& paint) {
      paint.uiCanvas = canvas;
      paint.initialTexture = start;
      paint.useInitialTexture = true;
      // Painting, picture and starting texture all measure 64 by 64, so the middle of the picture
      // is pixel (32, 32).
      paint.textureDimensions = {64, 64};
    });
  });
  const Strings noMore;
  const auto pixels = [&] { return screen->Texture()->Pixels().pixels; };
  EXPECT_EQ(pixels(), start->Pixels().pixels);
  // Half the picture is 32 canvas units, scaled to screen pixels by the screen height over 1080.
  // This corner must map to the origin of the image.
  const Vec2 lowerLeft = Drive::Target("Painting").Middle() - Vec2(32) * Screen::Size().y / 1080;
  EXPECT_NEAR(screen->ScreenToImagePoint(lowerLeft).x, 0, 0.5f);
  EXPECT_NEAR(screen->ScreenToImagePoint(lowerLeft).y, 0, 0.5f);

  app.Tap("Painting");
  EXPECT_EQ(screen->Texture()->Pixels().At(32, 32), Pixel::From(Color::Red));
  app.GetFinger().Down("Painting");
  // Long enough to count as a long press.
  app.GetFinger().Hold(1);
  app.GetFinger().Up();
  // Every pixel matches again, so neither the first tap nor the long press itself may leave paint
  // behind.
  EXPECT_EQ(pixels(), start->Pixels().pixels);
  // A wipe must not leave the screen unable to paint.
  app.Tap("Painting");
  EXPECT_EQ(screen->Texture()->Pixels().At(32, 32), Pixel::From(Color::Red));
}

}  // namespace
}  // namespace Testing
