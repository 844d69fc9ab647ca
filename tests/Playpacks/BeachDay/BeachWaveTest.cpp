/*
 * Drives the beach wave, its scrolling textures, the wake line and the point that figures look at
 * by stepping simulated time and checking the state left behind. The fixtures build their scene in
 * the constructor, so each test that uses one starts fresh. Surf's tests send finger input through
 * the wave to a board or switch the wave on and off, while Wake's move a target and read back the
 * line's points. Fields and targets are wired before the stage wakes or the effect starts, and
 * that order must be kept.
 */
#include "Playpacks/BeachDay/Surfing/LookOverHereNowLookOverHere.h"
#include "Playpacks/BeachDay/Surfing/ParallaxingLineRenderer.h"
#include "Playpacks/BeachDay/Surfing/ScrollingTextureOffset.h"
#include "Playpacks/BeachDay/Surfing/Wave.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "figures/face/LookingController.h"
#include "tests/figures/FigureStage.h"

namespace Testing {
namespace {

using namespace KanvoVesko::BeachDay;

// A board that follows the finger on its own plane and counts the taps handed to it.
class Board : public AbstractDraggable3D, public ISurfboard {
 public:
  // The wave's taps arrive here. HandleTap stays empty, so a tap landing on the board itself would
  // not raise the count.
  void TransferTap(PointerEvent) override { ++taps; }
  void HandleTap(PointerEvent) override {}
  void HandleDragBegin(PointerEvent) override {}
  void HandleDragUpdate(PointerEvent) override {}
  void HandleDragEnd(PointerEvent) override {}
  void HandleDragLateUpdate(PointerEvent pointer) override {
    GetNode()->SetPosition(EvaluateDragPosition(pointer->position));
  }

  int taps = 0;
};

// The wave as a wide panel before a camera, with a small board on its left, three scrolling surfaces and spray.
class Surf : public testing::Test {
 protected:
  Surf() {
    const auto eye = stage->AddChild("Camera", Backward * 10);
    eye->SetTag(Camera::MainTag);
    eye->Add<Camera>();
    // The panel spans x from -1 to 5 and the board only from -3.25 to -2.75, so a touch at x = 3
    // or 4 lands on the water and can reach the board only through the wave.
    const auto water = stage->AddChild("Wave", {2, 0, 0});
    water->Add<BoxCollider>()->size = {6, 4, 0.1f};
    water->Add<TouchInput>();
    water->Add<DragSettings>();
    wave = water->Add<Wave>();
    wave->group = water->AddChild("Group");
    wave->centerPosition = water->AddChild("CenterPoint", {0, 1, 0});
    // The order matters: scrolls[0] to scrolls[2] are handed to the wave as main, fake back and
    // edge, and the scroll test lists its expected speeds in the same order.
    for (const char* name : {"Main", "FakeBack", "Edge"}) {
      const auto surface = wave->group->AddChild(name);
      surface->Add<MeshRenderer>();
      scrolls.push_back(surface->Add<ScrollingTextureOffset>());
    }
    wave->waveMainScrollingTexture = scrolls[0];
    wave->waveFakeBackScrollingTexture = scrolls[1];
    wave->waveEdgeScrollingTexture = scrolls[2];
    wave->waveParticleSystems = {wave->group->AddChild("Spray")->Add<ParticleSystem>()};
    const auto boardNode = stage->AddChild("Board", {-3, 0, -0.5f});
    boardNode->Add<BoxCollider>()->size = {0.5f, 0.5f, 0.1f};
    boardNode->Add<TouchInput>();
    boardNode->Add<DragSettings>()->dragPlanePoint = boardNode->Position();
    board = boardNode->Add<Board>();
    wave->surfbaord = board;
    stage->Wake();
    Step();
  }

  // Returns a copy, so a caller can keep one reading and compare it with a later one.
  std::vector<Vec2> Offsets() const {
    std::vector<Vec2> offsets;
    for (const auto& scroll : scrolls) offsets.push_back(scroll->Offset());
    return offsets;
  }

  Ref<Node> stage = Node::CreateDormant("Stage");
  Ref<Wave> wave;
  Ref<Board> board;
  std::vector<Ref<ScrollingTextureOffset>> scrolls;
  Finger finger;
};

TEST_F(Surf, TouchesOnTheWaterGoToTheBoardOnlyWhileTheWaveIsActive) {
  const Vec3 water{3, 0, 0}, boardStart = board->Position();
  finger.Tap(water);
  finger.Down(water);
  finger.MoveTo(Vec3(4, 1, 0), 0.3f);
  finger.Up();
  EXPECT_EQ(board->taps, 0);
  EXPECT_TRUE(Near(board->Position(), boardStart));

  wave->SetIsActive(true);
  finger.Tap(water);
  EXPECT_EQ(board->taps, 1);
  finger.Down(water);
  // This end point lies in the board's drag plane at z = -0.5, so it is exactly where the board
  // should end. A board that kept its first distance from the finger would stop near x = -2
  // instead of 4.
  finger.MoveTo(Vec3(4, 1, -0.5f), 0.3f);
  EXPECT_TRUE(board->IsDragging());
  EXPECT_FALSE(wave->IsDragging());
  // Its own grip was not kept: the board came to the finger.
  EXPECT_TRUE(Near(board->Position(), {4, 1, -0.5f}, 0.1f));
  finger.Up();
  EXPECT_FALSE(board->IsDragging());
}

TEST_F(Surf, ShownItScrollsItsSurfacesFromZeroAndPlaysItsSpray) {
  // SetIsActive, used in the test above, lets touches through; here SetActive shows and hides the
  // group and starts and stops its scrolling and spray.
  wave->SetActive(true);
  StepSeconds(1);
  EXPECT_TRUE(wave->group->IsActiveSelf());
  EXPECT_TRUE(wave->waveParticleSystems[0]->IsPlaying());
  // After one second the offset equals the speed itself, so the two can be compared directly; the
  // tolerance absorbs a frame or so of difference.
  const std::vector<Vec2> speeds{Wave::MainScrollSpeed, Wave::FakeBackScrollSpeed, Wave::EdgeScrollSpeed};
  for (std::size_t i = 0; i < speeds.size(); ++i) {
    EXPECT_NEAR(Offsets()[i].x, speeds[i].x, 0.05f);
    EXPECT_NEAR(Offsets()[i].y, speeds[i].y, 0.05f);
  }

  wave->SetActive(false);
  // Read before any further step, so even one more frame of scrolling after hiding would break the
  // exact comparison below.
  const std::vector<Vec2> stopped = Offsets();
  StepSeconds(0.5f);
  EXPECT_FALSE(wave->group->IsActiveSelf());
  EXPECT_FALSE(wave->waveParticleSystems[0]->IsPlaying());
  EXPECT_EQ(Offsets(), stopped);

  wave->SetActive(true);
  Step();
  // One step is about 1/60 of a second, or 1.7 % of a second's travel, which is under the 5 %
  // allowed. Scrolling resumed from the old offset would be near 100 %.
  for (std::size_t i = 0; i < speeds.size(); ++i) EXPECT_LT(Magnitude(Offsets()[i]), Magnitude(speeds[i]) * 0.05f);
}

TEST_F(Surf, TheCentrePointSwingsInAFigureOfEightAboutWhereItStarted) {
  const Vec3 base{2, 1, 0};
  float lowest = 9, highest = -9, left = 9, right = -9;
  // Four seconds are just enough: a vertical swing takes about 3.57 s, and the sideways one, at
  // half that rate, gets from its right end to its left in the same time.
  for (int i = 0; i < 60 * 4; ++i) {
    Step();
    const Vec3 at = wave->CenterPosition()->Position();
    lowest = std::min(lowest, at.y), highest = std::max(highest, at.y);
    left = std::min(left, at.x), right = std::max(right, at.x);
  }
  EXPECT_NEAR(highest, base.y + 0.2f, 0.01f);
  EXPECT_NEAR(lowest, base.y - 0.2f, 0.01f);
  EXPECT_NEAR(right, base.x + 0.4f, 0.01f);
  EXPECT_NEAR(left, base.x - 0.4f, 0.01f);
  // The vertical swing takes 1 / 0.28 seconds: after two, it is back at the right of its sideways swing.
  StepSeconds(2 / Wave::CenterSpeed - 4);
  // Two vertical swings last about 7.14 s, of which the loop has already used 4.
  EXPECT_TRUE(Near(wave->CenterPosition()->Position(), base + Vec3(0.4f, 0, 0), 0.03f));
}

TEST(ScrollingTexture, WithoutARendererItSaysSoOnceAndNeverScrolls) {
  const auto node = Node::Create("Bare");
  const auto scroll = node->Add<ScrollingTextureOffset>();
  // Taking the errors also clears them, so the last check sees only what StartScrolling and the
  // steps after it reported.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ScrollingTextureOffset requires a Renderer component.")));
  scroll->StartScrolling({1, 1});
  StepSeconds(0.5f);
  EXPECT_FALSE(scroll->scrollingCoroutine.IsRunning());
  EXPECT_EQ(scroll->Offset(), Vec2());
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

// A wake behind a target that moves right at 2 units a second, with its left limit at x = -2.
class Wake : public testing::Test {
 protected:
  Wake() {
    const auto node = Node::Create("Wake");
    node->Add<LineRenderer>();
    wake = node->Add<ParallaxingLineRenderer>();
    wake->Initialize(target, {-2, 0, 0});
    // Subscribed before the line starts, so no kill can go uncounted.
    wake->OnKilled.Add(Unowned, [this](Ref<ParallaxingLineRenderer>) { ++killed; });
    wake->StartParallaxing();
  }
  // Moves the target before each step, so that the wake sees the new position in the same frame.
  void Ride(float seconds) {
    for (float t = 0; t < seconds; t += Time::StepSeconds) {
      target->SetPosition(target->Position() + Right * 2 * Time::StepSeconds);
      Step();
    }
  }
  // Refers into the wake's own renderer, so it must not be called once the wake has removed
  // itself.
  const std::vector<Vec3>& Points() const { return wake->lineRenderer->points; }

  // A member initialiser runs before the constructor's body, which needs the target for
  // Initialize.
  Ref<Node> target = [] {
    const auto board = Node::Create("Board");
    board->SetPosition(Up);
    return board;
  }();
  Ref<ParallaxingLineRenderer> wake;
  int killed = 0;
};

TEST_F(Wake, TrailsLeftBehindItsTargetAndDrainsAtFiveUnitsASecondOnceItStopsGrowing) {
  Ride(1);
  ASSERT_GT(Points().size(), 10);
  EXPECT_TRUE(Near(Points().back(), target->Position() + Vec3(0, -0.1f, -0.1f), 0.2f));
  // Points are kept oldest first, so x rises along the list and back() is the newest.
  for (std::size_t i = 1; i < Points().size(); ++i) EXPECT_LT(Points()[i - 1].x, Points()[i].x);
  EXPECT_GT(Points().front().x, -2);

  wake->SetIsSpawningPoints(false);
  const float newest = Points().back().x;
  Ride(0.5f);
  // Half a second at 5 units a second is 2.5. The target rides on to the right meanwhile, so a
  // point still being added would show up here as a newest one far from this value.
  EXPECT_NEAR(Points().back().x, newest - 2.5f, 0.1f);
  EXPECT_EQ(killed, 0);
  // Its newest point, 2 units from the limit, passes it in 0.4 s more; the line then removes itself.
  Ride(0.5f);
  EXPECT_EQ(killed, 1);
  EXPECT_FALSE(wake);
}

TEST_F(Wake, KilledItVanishesAtOnce) {
  Ride(0.5f);
  wake->KillParallaxing();
  EXPECT_EQ(killed, 1);
  // The kill is reported during the call, but the component lives until the next step, so it can
  // still be asked here. Its removal must not report a second kill.
  EXPECT_FALSE(wake->IsSpawningPoints());
  Step();
  EXPECT_FALSE(wake);
  EXPECT_EQ(killed, 1);
}

// Zorbin by a chair whose figures watch a point over the room.
class LookOverHere : public FigureStage {
 protected:
  LookOverHere() {
    chair = Content::AddChair(stage, {0, 0, 2}, 180, Content::Palette::Blue);
    point = stage->AddChild("LookHere", {0, 2, 4})->Add<LookOverHereNowLookOverHere>();
    point->targetBrickConnectivity = chair->GetBrickConnectivity();
    Start();
  }
  void Sit() {
    const Ref<BrickConnectivity> figure = zorbin->GetBrickConnectivity();
    figure->Connect(chair->sitPeg, figure->holes.at(0));
  }
  Ref<Node> Watched() const { return zorbin->GetLookingController()->ObjectOfInterest(); }

  Ref<Chair> chair;
  Ref<LookOverHereNowLookOverHere> point;
};

TEST_F(LookOverHere, AFigureOnTheBrickWatchesItWanderAndStopsWhenItLeaves) {
  Sit();
  // No step has run since the connection, so the figure's gaze is set by the connecting itself.
  EXPECT_EQ(Watched(), point->GetNode());
  Vec3 low{9}, high{-9};
  // Twenty seconds give the point time to wander. It must stay within 0.65 either side of its
  // start, cover no more than 0.5 in height and keep its depth of 4.
  for (int i = 0; i < 60 * 20; ++i) {
    Step();
    low = glm::min(low, point->GetNode()->LocalPosition()), high = glm::max(high, point->GetNode()->LocalPosition());
  }
  EXPECT_EQ(Watched(), point->GetNode());
  EXPECT_GT(high.x - low.x, 0.2f);
  EXPECT_LE(high.x, 0.65f + 1e-3f);
  EXPECT_GE(low.x, -0.65f - 1e-3f);
  EXPECT_LE(high.y - low.y, 0.5f + 1e-3f);
  EXPECT_NEAR(low.z, 4, 1e-4f);
  EXPECT_NEAR(high.z, 4, 1e-4f);

  zorbin->GetBrickConnectivity()->Disconnect();
  EXPECT_NE(Watched(), point->GetNode());
}

TEST_F(LookOverHere, AFigureThatLeavesWhileLookingElsewhereKeepsLookingThere) {
  Sit();
  const auto balloon = stage->AddChild("Balloon", {3, 3, 3});
  // Replaces the point as the object of interest while the figure is still seated, so leaving the
  // brick may clear the gaze only if it is still on the point.
  zorbin->GetLookingController()->SetObjectOfInterestIndefinitely(balloon);
  zorbin->GetBrickConnectivity()->Disconnect();
  EXPECT_EQ(Watched(), balloon);
}

}  // namespace
}  // namespace Testing
