/*
 * Drives the components scene and the snap-happy scene by touch and checks each sample through its
 * picture, sounds, log or state. Both fixtures load their scene with a driver of their own and let
 * it run for 1.5 seconds before a test body begins. The tests then find nodes by name, act on them
 * with taps and drags, and wait for the result with a time limit. The 4:3 test makes its own
 * driver, since it needs another screen size than the fixture gives.
 */
#include "activity/ui/CounterUI.h"
#include "bricks/materials/KanvoBrickMaterial.h"
#include "content/Palette.h"
#include "content/samples/SampleScenes.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/canvas/UiRect.h"
#include "figures/face/LookingController.h"
#include "sidegames/samples/PaintScreen.h"
#include "sidegames/samples/ScratchComponents.h"
#include "sidegames/samples/ScratchWater.h"
#include "tests/support/Testing.h"
#include "tools/drive/Driver.h"

namespace Testing {
namespace {

using namespace Content::Samples;
using namespace Scratch;

class SampleComponents : public testing::Test {
 protected:
  SampleComponents() { app.Step(1.5f); }

  template <class T>
  static Ref<T> Find(const char* name) {
    return Drive::Target(name).RequireNode()->Get<T>();
  }

  // Must stay declared above finger: members are initialised in the order of their declaration,
  // and finger is taken from app.
  Drive::Driver app{ComponentsScene};
  Drive::Finger& finger = app.GetFinger();
};

TEST_F(SampleComponents, ATapOnTheStarFillsTheNextSlotOfTheCounter) {
  const auto counter = Find<CollectableUIExample>("Star")->counterUIController;
  for (int taps = 1; taps <= 2; ++taps) {
    app.Tap("Star");
    // Next is compared with the number of taps so far, so the second tap is not made until the
    // first star has been counted.
    app.WaitUntil([&] { return counter->Next() == taps; }, 5, "a star in the counter");
  }
}

TEST_F(SampleComponents, ATapPaintsADabAndALongPressBringsBackTheColouringPage) {
  const auto screen = Find<UIPaintScreen>("Painting");
  const auto page = screen->Texture()->Pixels().pixels;
  EXPECT_EQ(page, screen->initialTexture->Pixels().pixels);
  const auto redPixels = [&] {
    return std::ranges::count(screen->Texture()->Pixels().pixels, Pixel::From(Color::Red));
  };
  const Vec2 middle = Drive::Target("Painting").Middle();
  // The middle of the painting on the screen must map to pixel 256, 256, within one, because the
  // colour of the dab is read at that pixel below.
  EXPECT_NEAR(screen->ScreenToImagePoint(middle).x, 256, 1);
  EXPECT_NEAR(screen->ScreenToImagePoint(middle).y, 256, 1);
  app.TakeJournal();
  app.Tap(middle);
  app.WaitForSound("sfx_splat", 0.1f);
  const auto dab = redPixels();
  EXPECT_GT(dab, 1000);
  EXPECT_EQ(screen->Texture()->Pixels().At(256, 256), Pixel::From(Color::Red));

  bool wiped = false;
  screen->OnLongPressEnd.Add(Unowned, [&] { wiped = true; });
  // Pressed 100 pixels to the right of the dab, to show that a long press anywhere on the painting
  // clears the whole of it and not just the spot under the finger.
  finger.Down(middle + Vec2{100, 0});
  finger.Hold(1);
  finger.Up();
  EXPECT_TRUE(wiped);
  app.WaitForSound("sfx_whoosh", 0.1f);
  EXPECT_EQ(screen->Texture()->Pixels().pixels, page);
  app.Tap(middle + Vec2{-100, 0});
  // The same count as after the first dab: had that one survived the wipe, the red of both would
  // add up here.
  EXPECT_EQ(redPixels(), dab);
}

TEST_F(SampleComponents, TheWaterRisesAndFallsInWholeBricksAndThePondRipples) {
  const auto water = Find<ScratchBrickBodyOfWater>("BrickWater");
  std::set<float> heights;
  for (int i = 0; i < 60; ++i) {
    app.Step(0.05f);
    for (Ref<ScratchSurfWave> wave : water->waves) {
      const float height = wave->waveTransform->LocalScale().y;
      // std::remainder measures from the nearest multiple, so a height a hair under a whole number
      // of bricks gives a tiny negative value. With fmod it would give nearly a whole brick and
      // fail.
      EXPECT_NEAR(std::remainder(height, ScratchSurfWave::BrickHeight), 0, 1e-4f);
      // Rounded to a count of bricks, so that float noise does not make two levels out of one; the
      // size of the set is then the number of different levels seen.
      heights.insert(std::round(height / ScratchSurfWave::BrickHeight));
    }
  }
  EXPECT_GE(heights.size(), 3u);

  const auto pond = Find<ScratchWaterController>("Pond");
  const float before = pond->waterRenderer->material->GetFloat("_Angle");
  app.Step(0.5f);
  const float after = pond->waterRenderer->material->GetFloat("_Angle");
  EXPECT_NE(before, after);
  EXPECT_THAT(after, testing::AllOf(testing::Ge(10), testing::Le(85)));
}

TEST_F(SampleComponents, ATappedGlassSplashesAndTheLoggersSayWhatTheFingerDid) {
  const auto splash = Find<VolumetricLiquidSplashTest>("Glass");
  app.Tap("Glass");
  app.WaitUntil([&] { return splash->splashParticleSystem->IsPlaying(); }, 3, "a splash");

  app.TakeJournal();
  app.Tap("TapLogger");
  app.WaitForLog("Tapped");
  app.Tap("TouchLogger");
  app.WaitForLog("Touchable Tapped");
  finger.Drag("TouchLogger", Vec2(Drive::Target("TouchLogger").Middle() + Vec2{0, 200}));
  app.WaitForLog("Touchable Begin Dragged");
}

TEST_F(SampleComponents, ZorbinWatchesTheBallOnTheWavesAndIsCarriedUprightInFrontOfHimself) {
  const auto zorbin = Find<SurferTokkel>("Zorbin");
  const Ref<Node> ball = Drive::Target("BeachBall").RequireNode();
  const auto gaze = zorbin->GetLookingController();
  EXPECT_EQ(gaze->ObjectOfInterest(), ball);
  std::set<float> heights;
  for (int i = 0; i < 20; ++i) {
    app.Step(0.1f);
    heights.insert(ball->Position().y);
  }
  EXPECT_GE(heights.size(), 2u);

  const Vec3 front = Normalized(zorbin->GetNode()->Forward());
  // A point two units in front of where he stands, taken before the finger comes down, since his
  // position changes once he is carried.
  const Vec3 plane = zorbin->Position() + front * 2;
  finger.Down("Zorbin");
  for (const Vec2& by : {Vec2{160, 120}, Vec2{-320, 60}}) {
    finger.MoveBy(by, 0.4f);
    // The dot product keeps just the distance from the plane along his facing, so moving sideways
    // or up costs nothing. Had he stayed where he stood, it would be -2.
    EXPECT_NEAR(Dot(zorbin->Position() - plane, front), 0, 0.05f);
  }
  finger.Up();
  app.Step(3);
  EXPECT_EQ(gaze->ObjectOfInterest(), ball);
}

TEST_F(SampleComponents, EachTapOnThePostSetsTheValidationSampleAnewAndItsLampsShowTheVerdict) {
  // One letter for each lamp in order, o for green and x for any other colour: xoo means that
  // Lamp0 alone is not green.
  const auto lamps = [] {
    std::string shown;
    for (const char* lamp : {"Lamp0", "Lamp1", "Lamp2"})
      shown += Drive::Target(lamp).RequireNode()->Get<KanvoBrickMaterial>()->GetColor() == Content::Palette::Green
                   ? 'o'
                   : 'x';
    return shown;
  };
  EXPECT_EQ(lamps(), "ooo");
  // The rows are in the order the taps bring them: each of the three faults alone, then all
  // together, then none. The first row names std::pair so that the type of the braced rows after
  // it can be deduced.
  for (const auto& [shown, heard] : {std::pair{"xoo", "greaterThanZero must be greater than zero."},
                                     {"oxo", "cantBeNone cannot be set to 'None'."},
                                     {"oox", "mustHaveAtLeastOneElement must have at least one element."},
                                     {"xxx", "has 3 error(s)"},
                                     {"ooo", "is valid"}}) {
    // Taken before each tap, so that the message waited for comes from this tap.
    app.TakeJournal();
    app.Tap("Validation");
    app.WaitForLog(heard, 0.5f);
    EXPECT_EQ(lamps(), shown) << heard;
  }
}

TEST_F(SampleComponents, AMonkeyBreaksNothing) {
  for (const int fingers : {1, 5, 10}) app.Monkey(20, fingers);
  EXPECT_THAT(app.TakeJournal().missing, IsEmpty());
}

// At 4:3 the painting covers the left of the lawn. Zorbin walked in behind it, where no finger could find him.
TEST(SampleComponentsAt4x3, ZorbinNeverEndsUpBehindThePainting) {
  Drive::Driver app(App::Options{.scene = ComponentsScene, .size = {1024, 768}});
  app.Step(1.5f);
  const auto zorbin = Drive::Target("Zorbin").RequireNode()->Get<Tokkel>();
  const auto easel = Drive::Target("Easel").RequireNode()->Get<UiRect>();
  // Judged by a point 0.6 above his position, projected to the screen and looked up in the easel's
  // rectangle, so what counts is what the painting covers, not how near he stands to it.
  const auto hidden = [&] {
    return easel->ContainsScreenPoint(XY(Camera::Main()->WorldToScreen(zorbin->Position() + Up * 0.6f)));
  };
  app.Tap("0.03,0.1");  // the lawn's front left corner, below the painting
  app.Step(6);
  EXPECT_FALSE(hidden());
  // He can also be carried there, so being let go is tried as well as walking.
  app.Drag("Zorbin", "0.15,0.55");
  app.Step(3);
  EXPECT_FALSE(hidden());
  // Sets him down away from the last spot, so that the next tap makes him walk towards the
  // painting from a new side.
  app.Drag("Zorbin", "0.25,0.2");
  app.Step(1);
  app.Tap("0.12,0.28");  // just below the painting
  app.Step(6);
  EXPECT_FALSE(hidden());
}

class SnapHappySample : public testing::Test {
 protected:
  SnapHappySample() { app.Step(1.5f); }

  Drive::Driver app{SnapHappyScene};
  // Found while the fixture is being built, so app must stay declared above these two: the scene
  // has to be loaded before its nodes can be looked up.
  Ref<Tokkel> zorbin = Drive::Target("Zorbin").RequireNode()->Get<Tokkel>();
  Ref<HandAccessoryItem> camera = Drive::Target("BrickCamera").RequireNode()->Get<HandAccessoryItem>();
};

TEST_F(SnapHappySample, ABearGivenTheCameraTakesAPhotoWhenTappedAndTheCameraDoesToo) {
  const auto activity = Drive::Target("SnapHappyActivity").RequireNode()->Get<ScratchSnapHappyActivity>();
  EXPECT_TRUE(Contains(Camera::Main()->overlays, Drive::Target("SnapHappyRenderCamera").RequireNode()->Get<Camera>()));
  app.TakeJournal();
  app.Tap("BrickCamera");
  app.WaitForSound("sfx_emb_camera_click", 3);

  app.Drag("BrickCamera", "Zorbin");
  app.WaitUntil([&] { return zorbin->CurrentActivity() == activity; }, 5, "Zorbin with the camera");
  // The first photo, in front of him, goes away first.
  app.WaitForSound("sfx_emb_photo_swish", 10);
  app.Step(1);
  // A fresh page after the first photo has gone, so that the click waited for next belongs to the
  // tap on Zorbin.
  app.TakeJournal();
  app.Tap("Zorbin");
  app.WaitForSound("sfx_emb_camera_click", 3);
}

TEST_F(SnapHappySample, TuvvaLeftAloneWavesAtTheCamera) {
  const auto tuvva = Drive::Target("Tuvva").RequireNode()->Get<Tokkel>();
  ASSERT_TRUE(tuvva->CurrentActivity().Is<SampleActivity>());
  // This is the scene's main camera and hides the fixture's member of the same name, which is the
  // brick camera.
  const Ref<Node> camera = Camera::Main()->GetNode();
  const auto gaze = tuvva->GetLookingController();
  // Without this check the wait below could pass at once, with no wave having taken place.
  EXPECT_NE(gaze->ObjectOfInterest(), camera);
  app.WaitUntil([&] { return gaze->ObjectOfInterest() == camera; }, 12, "a wave at the camera");
}

TEST_F(SnapHappySample, AMonkeyBreaksNothing) {
  for (const int fingers : {1, 5, 10}) app.Monkey(20, fingers);
  EXPECT_THAT(app.TakeJournal().missing, IsEmpty());
}

}  // namespace
}  // namespace Testing
