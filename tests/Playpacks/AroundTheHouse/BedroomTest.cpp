#include "Playpacks/AroundTheHouse/Bedroom/BedroomInspiration.h"
#include "Playpacks/AroundTheHouse/Bedroom/BedroomSceneController.h"
#include "Playpacks/AroundTheHouse/Bedroom/BedroomSitBrick.h"
#include "bricks/dispenser/BYODispenser.h"
#include "bricks/utils/VisibilityChangeHandler.h"
#include "content/common/Carousel.h"
#include "content/house/BedroomModels.h"
#include "content/house/BedroomScene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/controls/UiButton.h"
#include "engine/ui/graphics/UiImage.h"
#include "foundation/extensions/MiscExtensions.h"
#include "foundation/utils/Utils.h"
#include "tests/support/BrickStacks.h"
#include "tests/support/Fingers.h"
#include "tests/support/Testing.h"
#include "tools/drive/Driver.h"

namespace Testing {
namespace {

using namespace KanvoVesko::AroundTheHouse;
using Content::House::BedroomModel;
using Brick = Ref<BedroomDraggableBrick>;

Ref<BedroomSceneController> Scene() { return BedroomSceneController::Instance(); }
int CountOfBricks() { return Scene()->BricksInScene().Count(); }

// Once the figures have tossed their stacks into the room.
void WaitForPlay(Drive::Driver& app) {
  app.WaitUntil([] { return Scene() && Scene()->IsSolvingPuzzle(); });
  app.Step(0.5f);
}

const BedroomSceneController::BuildStacks& Waiting() {
  return Scene()->BlueprintBuildDataRandomized().at(BedroomSceneController::BlueprintBuildIndex());
}

// The model that the sign shows, known by its figures' stacks.
BedroomModel WaitingModel() {
  const std::string stack = Waiting().GetStackTemplate(0).Name();
  for (const BedroomModel& model : Content::House::BedroomModels()) {
    if (stack.starts_with(model.name + "Stack")) return model;
  }
  throw std::runtime_error("no model for " + stack);
}

// Once the figure sent at the start is done, and the hoover has cleared the room.
void WaitForAnEmptyRoom(Drive::Driver& app) {
  WaitForPlay(app);
  app.Step(6);
  app.Tap("Hoover");
  app.Step(2);
}

Ref<BedroomDraggableBrickDragOutElement> Item(const std::string& name) {
  return Drive::Target("Content/" + name).RequireNode()->Get<BedroomDraggableBrickDragOutElement>();
}

Ref<BedroomDraggableBrickDragOutElement> Item(const Content::BrickKind& kind) {
  return Item(Content::House::BedroomBrickName(kind));
}

// As a tap on the item: it drops into the room.
Brick TakeFromList(Ref<BedroomDraggableBrickDragOutElement> item) {
  Scene()->HandleElementDraggedOut(item, nullptr);
  return Scene()->BricksInScene().Items().back().As<BedroomDraggableBrick>();
}

Brick TakeFromList(const Content::BrickKind& kind) { return TakeFromList(Item(kind)); }

// New bricks from the list, seated on the plinth as the model has them.
void Build(const Content::BrickModel& model) {
  BrickList bricks;
  for (const Content::PlacedBrick& placed : model) {
    const Brick brick = TakeFromList(placed.kind);
    DestroyNow(brick->Get<RigidBody>());
    bricks.push_back(brick->GetBrickConnectivity());
  }
  for (const Content::ModelSeat& seat : Content::PlaceModel(model, bricks, Scene()->plinth))
    seat.brick->Connect(seat.peg, seat.hole, true);
}

// The list scrolls to the item, if it is not wholly in sight: its ends lie under the tray's rim.
void Reveal(Drive::Driver& app, const Content::BrickKind& kind) {
  const Drive::Target item("Content/" + Content::House::BedroomBrickName(kind)), list("Tray/List");
  const auto isInSight = [&] {
    const float across = item.TryPressPoint() ? item.Middle().x / Screen::Size().x : -1;
    return across > 0.15f && across < 0.8f;
  };
  for (int tries = 0; !isInSight(); ++tries) {
    ASSERT_LT(tries, 6) << item.Describe();
    const bool isBeyondRight = item.RequireNode()->Position().x > list.RequireNode()->Position().x;
    app.Drag(isBeyondRight ? "0.7,0.91" : "0.3,0.91", isBeyondRight ? "0.3,0.91" : "0.7,0.91", 0.4f);
    app.Step(0.5f);
  }
}

// A brick pulled down out of the list, carried by its underside to `up` pixels above where the middle of `place`
// shows, and let go there. It is the room's last.
Brick LetGoAbove(Drive::Driver& app, const Content::BrickKind& kind, Vec3 place, float up) {
  Reveal(app, kind);
  const int before = CountOfBricks();
  Drive::Finger& finger = app.GetFinger(0);
  finger.Down("Content/" + Content::House::BedroomBrickName(kind));
  finger.MoveBy({0, -0.15f * Screen::Size().y}, 0.2f);
  finger.MoveTo(Drive::Target(place).Middle() + Vec2{0, up}, 0.4f);
  finger.Hold(0.3f);
  finger.Up();
  app.Step(0.5f);
  EXPECT_EQ(CountOfBricks(), before + 1) << "out of the list";
  return Scene()->BricksInScene().Items().back().As<BedroomDraggableBrick>();
}

// Out of the way, so that no brick let go low in front of the plinth goes into their hands.
void SendTheFiguresAside() {
  for (const float side : {-5.f, 5.f}) {
    const Ref<Tokkel> figure = Scene()->tokkels.at(side > 0);
    figure->InterruptCurrentAction();
    figure->GetNode()->SetPosition(Scene()->centerStage->Position() + Right * side);
  }
}

// From the room's camera the rows of a brick's top lie a few pixels apart on the screen, and the pointer's height
// picks among them: a little high above it or a little low, where the child could tell no difference.
constexpr std::array HeightsOverTheTop{-40.f, -30.f, -20.f, -10.f, 0.f, 10.f, 20.f, 30.f, 40.f, 50.f, 60.f};

Ref<Hole> FirstStudHole(Brick brick) {
  for (Ref<Hole> hole : brick->GetBrickConnectivity()->holes) {
    if (!hole->IsLogical()) return hole;
  }
  return nullptr;
}

TEST(Bedroom, ABuiltModelIsCheeredAndTheNextOneIsOnTheSignTwoSecondsLater) {
  Drive::Driver app{Content::House::BedroomScene};
  WaitForPlay(app);
  const int index = BedroomSceneController::BlueprintBuildIndex();
  const int models = CountOf(Scene()->BlueprintBuildDataRandomized());
  app.TakeJournal();

  Build(WaitingModel().bricks);
  EXPECT_FALSE(Scene()->IsSolvingPuzzle());
  EXPECT_EQ(BedroomSceneController::BlueprintBuildIndex(), (index + 1) % models);
  app.WaitForSound("sfx_ath_common_large_confetti", 0.1f);
  app.Step(1.8f);
  EXPECT_FALSE(Scene()->IsSolvingPuzzle());
  app.WaitForSound("sfx_emb_prompt", 0.4f);
  EXPECT_TRUE(Scene()->IsSolvingPuzzle());
  EXPECT_EQ(Scene()->BlueprintJson(), Waiting().GetBlueprint());
  EXPECT_EQ(Scene()->inspirationSign->signRenderer->sprite, Waiting().GetInspirationSprite());
  EXPECT_EQ(app.ErrorCount(), 0);
}

// A brick let go anywhere over the top of another on the plinth, or hanging over its side, stands on it in line front
// to back, as it looks; it stood a row behind or in front, which the room's camera does not show, and the model did
// not count.
TEST(Bedroom, ABrickLetGoAnywhereOverTheTopOfAnotherStandsInLineWithIt) {
  Drive::Driver app{Content::House::BedroomScene};
  WaitForAnEmptyRoom(app);
  SendTheFiguresAside();
  const Content::BrickKind green{{2, 2}, Content::Palette::Green};
  Build({{green, 2, 0}});
  const Brick below = Scene()->BricksInScene().Items().back().As<BedroomDraggableBrick>();
  for (const int across : {0, -1, 1}) {
    const Vec3 seat = below->Position() + Up * green.size.height + Right * (across * Content::StudPitch);
    for (const float up : HeightsOverTheTop) {
      SCOPED_TRACE(fmt::format("{} studs across, {} pixels above", across, up));
      const Brick brick = LetGoAbove(app, green, seat, up);
      EXPECT_TRUE(brick->GetBrickConnectivity()->IsConnectedTo(below->GetBrickConnectivity())) << "on it";
      EXPECT_NEAR(brick->Position().z, seat.z, 0.01f) << "in line front to back";
      EXPECT_NEAR(brick->Position().x, seat.x, 0.01f);
      Scene()->AttemptToDestroyBrick(brick->GetBrickConnectivity());
      app.Step(0.2f);
    }
  }
  EXPECT_EQ(app.ErrorCount(), 0);
}

// Each model, built by a finger that lets each brick go where it looks right on the screen, a little high or low:
// every one counts, and the room cheers.
TEST(Bedroom, EveryModelBuiltByEyeIsCheered) {
  Drive::Driver app{Content::House::BedroomScene};
  WaitForAnEmptyRoom(app);
  SendTheFiguresAside();
  const Vec3 corner = Scene()->plinth->pegs.at(0)->Position() - Vec3{1, 0, 1} * Content::StudPitch / 2;
  int drops = 0;
  for (std::size_t built = 0; built < Content::House::BedroomModels().size(); ++built) {
    const BedroomModel model = WaitingModel();
    SCOPED_TRACE(model.name);
    std::optional<Vec3> first;
    for (const Content::PlacedBrick& placed : model.bricks) {
      // The first on the plinth's front row, as the model has it; each of the others where it stands in the model
      // from where the first stood.
      const Vec3 pivot = first ? *first + placed.Offset() - model.bricks.front().Offset() : corner + placed.Offset();
      const float up = HeightsOverTheTop.at(drops++ % HeightsOverTheTop.size());
      const Brick brick = LetGoAbove(app, placed.kind, pivot, up);
      ASSERT_TRUE(brick->GetBrickConnectivity()->IsAttached()) << Content::House::BedroomBrickName(placed.kind);
      if (!first) first = brick->Position();
    }
    ASSERT_FALSE(Scene()->IsSolvingPuzzle()) << "the model counted";
    app.WaitForSound("sfx_ath_common_large_confetti", 0.5f);
    app.WaitUntil([] { return Scene()->IsSolvingPuzzle(); }, 3, "the next model");
    app.Tap("Hoover");
    app.Step(2);
  }
  EXPECT_EQ(app.ErrorCount(), 0);
}

// Without the carousel's other activity there is nowhere to leave to.
class Neighbour : public AbstractSceneController<Neighbour> {
 public:
  void HandleTimeOut() override {}
};

void BuildCarousel(Ref<Node> stage) {
  const Content::CarouselActivity neighbour{.address = "BedroomNeighbour", .index = 1, .gap = 100};
  Scenes::Register({neighbour.address, [=](Ref<Node> scene) { Content::AddActivity<Neighbour>(scene, neighbour); }});
  Content::AddCarousel(stage, {Content::House::BedroomScene, neighbour.address}, 100);
}

// A model finished just before the child slides on to the next activity: the next model waits for the return, with
// no prompt and no figure sent meanwhile.
TEST(BedroomInTheCarousel, LeavingJustAfterAMatchStillLeavesTheNextModelWaiting) {
  Drive::Driver app{BuildCarousel};
  const auto carousel = SceneTransitionController::Instance();
  WaitForPlay(app);
  app.WaitUntil([&] { return !carousel->IsTransitionInProgress() && !Scenes::IsBusy(); });
  Build(WaitingModel().bricks);
  app.Tap("RightArrow");
  app.TakeJournal();
  app.Step(6);
  EXPECT_FALSE(Scene()->IsActiveScene());
  EXPECT_TRUE(Scene()->IsSolvingPuzzle());
  EXPECT_EQ(Scene()->BlueprintJson(), Waiting().GetBlueprint());
  EXPECT_THAT(app.TakeJournal().sounds, testing::Not(testing::Contains("sfx_emb_prompt")));
  EXPECT_EQ(app.ErrorCount(), 0);
}

// A flicked brick is out of play the moment it flies, and gone soon after even when the child slides on before it
// leaves the screen; a figure standing on what it carries steps off, touchable, rather than leave the room with it.
TEST(BedroomInTheCarousel, AFlickedStructureIsGoneEvenWhenTheChildLeavesAndItsRiderStaysInTheRoom) {
  Drive::Driver app{BuildCarousel};
  const auto carousel = SceneTransitionController::Instance();
  WaitForPlay(app);
  app.WaitUntil([&] { return !carousel->IsTransitionInProgress() && !Scenes::IsBusy(); });
  app.Step(6);  // the figure sent at the start is done
  const Content::BrickKind kind = Content::House::BedroomKit().front();
  const Brick bottom = TakeFromList(kind), top = TakeFromList(kind);
  DestroyNow(bottom->Get<RigidBody>());
  DestroyNow(top->Get<RigidBody>());
  bottom->GetNode()->SetPosition(Scene()->centerStage->Position() + Vec3{-2, 0.5f, 0});
  top->GetBrickConnectivity()->Connect(bottom->GetBrickConnectivity()->pegs.at(0), FirstStudHole(top), true);
  const Ref<Tokkel> rider = Scene()->tokkels.at(0);
  rider->InterruptCurrentAction();
  const Ref<BrickConnectivity> feet = rider->GetBrickConnectivity();
  feet->Connect(top->GetBrickConnectivity()->pegs.at(0), feet->holes.at(0), true);
  app.Step(0.2f);
  const int before = CountOfBricks();
  app.Flick(bottom, "0.95,0.95");
  app.Tap("RightArrow");
  EXPECT_EQ(CountOfBricks(), before - 2);
  app.Step(4);
  EXPECT_FALSE(Scene()->IsActiveScene());
  EXPECT_FALSE(bottom);
  EXPECT_FALSE(top);
  ASSERT_TRUE(rider);
  EXPECT_FALSE(feet->IsAttached());
  EXPECT_GT(rider->Position().y, -0.1f);
  for (Ref<Collider> collider : rider->GetAllInChildren<Collider>()) EXPECT_TRUE(collider->IsEnabled());
  EXPECT_EQ(app.ErrorCount(), 0);
}

// What takes a figure off its way in, before it has tossed its stack. Untouchable while it carries the stack, it stayed
// so for good, and the model was never waited for.
struct EntryCut {
  const char* name;
  std::function<void(Drive::Driver&)> cut;
};

const EntryCut EntryCuts[] = {
    // The child slides on and comes back before the figures are in: one still beyond the screen's edge as the room
    // comes back is sent back into it.
    {"LeavingAndComingBack",
     [](Drive::Driver&) {
       Scene()->HandleTransitionAway();
       Scene()->HandleTransitionIn();
       Scene()->HandleTransitionInComplete();
     }},
    // The nearest free figure drops what it carries to fetch it.
    {"TappingALooseBrick",
     [](Drive::Driver& app) {
       const Brick brick = TakeFromList(Content::House::BedroomKit().front());
       DestroyNow(brick->Get<RigidBody>());
       brick->GetNode()->SetPosition(Scene()->centerStage->Position() + Vec3{-1, 0.3f, -0.5f});
       app.Tap(brick);
     }},
};

class BedroomEntry : public testing::TestWithParam<EntryCut> {};

TEST_P(BedroomEntry, AFigureTakenOffItsWayInCanBePickedUpAndItsBricksAndTheModelAreInPlay) {
  Drive::Driver app{BuildCarousel};
  const auto isOnItsWayIn = [](Ref<Tokkel> figure) {
    return figure->GetNode()->IsActive() && !figure->IsTouchable() && !figure->HeldBricks().empty() &&
           Distance(figure->Position(), Scene()->centerStage->Position()) > 4;
  };
  app.WaitUntil([&] { return std::ranges::all_of(Scene()->tokkels, isOnItsWayIn); }, 5, "the figures walking in");
  std::vector<Brick> stacks;
  for (Ref<Tokkel> figure : Scene()->tokkels) {
    for (Ref<BrickConnectivity> held : figure->HeldBricks())
      std::ranges::copy(held->GetAllInChildren<BedroomDraggableBrick>(), std::back_inserter(stacks));
  }
  GetParam().cut(app);
  ASSERT_TRUE(std::ranges::any_of(Scene()->tokkels, isOnItsWayIn)) << "cut short on the way";
  app.Step(10);
  EXPECT_TRUE(Scene()->IsSolvingPuzzle());
  for (Ref<Tokkel> figure : Scene()->tokkels) {
    Drive::Finger& finger = app.GetFinger(0);
    finger.Down(figure);
    finger.MoveBy({0, 0.1f * Screen::Size().y}, 0.2f);
    EXPECT_TRUE(figure->IsDragging()) << figure->GetNode()->Name();
    finger.Up();
    app.Step(1);
  }
  for (Brick brick : stacks) {
    ASSERT_TRUE(brick) << "taken by a wall";
    EXPECT_TRUE(Contains(Scene()->BricksInScene().Items(), brick.As<BaseDraggableBrick>())) << brick->GetNode()->Path();
    // Thrown from beyond the screen's edge, it comes into sight.
    EXPECT_TRUE(Utils::IsVisibleByCamera(brick->Position(), Camera::Main())) << brick->GetNode()->Path();
  }
  EXPECT_EQ(app.ErrorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(, BedroomEntry, testing::ValuesIn(EntryCuts),
                         [](const auto& info) { return std::string(info.param.name); });

// A figure out of sight when the child comes back, as one left behind beyond the screen's edge while the room was
// away, comes back into the room as one that goes out of sight while it is on show.
TEST(BedroomInTheCarousel, AFigureOutOfSightWhenTheChildComesBackWalksBackIn) {
  Drive::Driver app{BuildCarousel};
  const auto carousel = SceneTransitionController::Instance();
  const auto settle = [&] { app.WaitUntil([&] { return !carousel->IsTransitionInProgress() && !Scenes::IsBusy(); }); };
  WaitForPlay(app);
  settle();
  app.Step(6);  // the figure sent at the start is done
  app.Tap("RightArrow");
  settle();
  const Ref<Tokkel> figure = Scene()->tokkels.at(0);
  figure->InterruptCurrentAction();
  figure->GetNode()->SetPosition(Scene()->OffscreenLeft());
  app.Step(1);
  app.Tap("LeftArrow");
  settle();
  ASSERT_TRUE(Scene()->IsActiveScene());
  app.WaitUntil([&] { return Distance(figure->Position(), Scene()->centerStage->Position()) < 2; }, 12,
                "the figure back in the room");
  EXPECT_EQ(app.ErrorCount(), 0);
}

// A brick taken from the list while the room slid back in was let fall from the moving view, and stayed behind out of
// sight, beyond the room's floor.
TEST(BedroomInTheCarousel, TheListGivesBricksOnlyOnceTheRoomHasSlidIn) {
  Drive::Driver app{BuildCarousel};
  const auto carousel = SceneTransitionController::Instance();
  const auto settle = [&] { app.WaitUntil([&] { return !carousel->IsTransitionInProgress() && !Scenes::IsBusy(); }); };
  WaitForPlay(app);
  settle();
  app.Step(6);  // the figure sent at the start is done
  app.Tap("RightArrow");
  settle();
  app.Tap("LeftArrow");
  app.Step(0.3f);
  ASSERT_TRUE(carousel->IsTransitionInProgress());
  const Content::BrickKind kind = Content::House::BedroomKit().front();
  const int before = CountOfBricks();
  Scene()->HandleElementDraggedOut(Item(kind), nullptr);
  settle();
  app.Step(2);
  for (Ref<BaseDraggableBrick> brick : Scene()->BricksInScene().Items())
    EXPECT_TRUE(Utils::IsVisibleByCamera(brick->Position(), Camera::Main())) << brick->GetNode()->Name();
  EXPECT_EQ(CountOfBricks(), before);
  const Brick taken = TakeFromList(kind);
  app.Step(2);
  EXPECT_EQ(CountOfBricks(), before + 1);
  EXPECT_TRUE(Utils::IsVisibleByCamera(taken->Position(), Camera::Main()));
  EXPECT_EQ(app.ErrorCount(), 0);
}

// The room's unseen walls stood beside whatever view the carousel showed when the first stack was thrown: slid on
// before it, or while it slid, the child found them by the next activity, where one caught the fingers meant for its
// toys and figures.
TEST(BedroomInTheCarousel, TheWallsStandBesideTheRoomEvenIfTheChildLeftBeforeTheStacksWereThrown) {
  Drive::Driver app{BuildCarousel};
  const auto carousel = SceneTransitionController::Instance();
  const auto settle = [&] { app.WaitUntil([&] { return !carousel->IsTransitionInProgress() && !Scenes::IsBusy(); }); };
  settle();
  ASSERT_FALSE(Scene()->IsSolvingPuzzle());
  app.Tap("RightArrow");
  settle();
  app.WaitUntil([] { return Scene()->IsSolvingPuzzle(); }, 20, "the stacks thrown");
  app.Tap("LeftArrow");
  settle();
  const Vec3 middle = Scene()->centerStage->Position();
  for (Ref<BedroomBrickDestroyer> wall : Scene()->walls) {
    EXPECT_FALSE(wall->IsSetupNeeded());
    EXPECT_FALSE(Utils::IsVisibleByCamera(wall->Position(), Camera::Main()));
    EXPECT_LT(std::abs(wall->Position().x - middle.x), 20);
  }
  EXPECT_EQ(app.ErrorCount(), 0);
}

// A finger that takes a figure beyond the screen's edge and lets go there: the figure comes back into the room.
TEST(Bedroom, AFigureLetGoOutOfSightComesBackIn) {
  Drive::Driver app{Content::House::BedroomScene};
  WaitForPlay(app);
  app.Step(6);  // the figure sent at the start is done
  const Ref<Tokkel> figure = Scene()->tokkels.at(0);
  LetGoBeyondTheLeftEdge(app.GetFinger(0), figure);
  app.Step(0.5f);
  ASSERT_FALSE(Drive::Target(figure).TryPressPoint()) << "out of sight";
  app.WaitUntil([&] { return Distance(figure->Position(), Scene()->centerStage->Position()) < 2; }, 12,
                "the figure back in the room");
  EXPECT_EQ(app.ErrorCount(), 0);
}

// Put down where she is seen, a figure stays there: the room took every figure let go for one out of sight, and 4 s
// later sent her back to the middle of the room.
TEST(Bedroom, AFigurePutDownInSightStaysThere) {
  Drive::Driver app{Content::House::BedroomScene};
  WaitForAnEmptyRoom(app);
  const Ref<Tokkel> figure = Scene()->tokkels.at(1);
  app.Drag(figure, Scene()->centerStage->Position() + Vec3{3.5f, 0, 0.5f});
  app.Step(1);
  const Vec3 put = figure->Position();
  app.Step(8);
  EXPECT_LT(Distance(figure->Position(), put), 0.1f) << fmt::format("put at {}, now at {}", put, figure->Position());
  EXPECT_EQ(app.ErrorCount(), 0);
}

// A figure standing on the end of a brick that a finger carries to the screen's edge rides on beyond it, out of sight,
// and jumps off when the brick is flicked away, or taken by the unseen wall first. She came down on the floor beyond
// the side of the view, and the jump took the place of the walk back that her going out of sight had asked for: she
// stayed there, out of every finger's reach.
class BedroomOnScreen : public testing::TestWithParam<Vec2i> {};

TEST_P(BedroomOnScreen, AFigureThatComesOffABrickBeyondASideOfTheViewWalksBackIntoIt) {
  Drive::Driver app{App::Options{.scene = Content::House::BedroomScene, .size = GetParam()}};
  WaitForAnEmptyRoom(app);
  const Brick brick = TakeFromList(Content::House::BedroomKit().front());
  brick->GetNode()->SetPosition(Scene()->plinth->Position() + Vec3{3.5f, 0.1f, -0.5f});
  app.Step(0.5f);
  const Ref<Tokkel> figure = Scene()->tokkels.at(1);
  app.Drag(figure, brick->Position() + Vec3{0.6f, 0.6f, 0});
  ASSERT_TRUE(figure->GetBrickConnectivity()->IsConnectedTo(brick->GetBrickConnectivity()));
  app.Step(1);
  Drive::Finger& finger = app.GetFinger(0);
  finger.Down(brick);
  finger.MoveTo("0.999,0.45", 0.6f);
  finger.Hold(1);
  finger.MoveBy({0, 0.2f * Screen::Size().y}, 0.05f);
  finger.Up();
  app.Step(0.5f);
  const auto isSeen = [&] {
    return Utils::IsVisibleByCamera(figure->Position(), Camera::Main()) && Drive::ReachablePoint(figure->GetNode());
  };
  ASSERT_FALSE(brick && Contains(Scene()->BricksInScene().Items(), brick.As<BaseDraggableBrick>())) << "out of play";
  ASSERT_FALSE(figure->GetBrickConnectivity()->IsAttached());
  ASSERT_FALSE(isSeen()) << fmt::format("her feet beyond the edge, at {}", figure->Position());
  app.WaitUntil(isSeen, 8, "the figure back in sight");
  EXPECT_EQ(app.ErrorCount(), 0);
}

// Nudged by a finger at the front of the room by a side of the picture, a figure was left standing with her walking on
// and stopped, and the other one, walked into her by a finger, shoved her on beyond that side. Her face still showed,
// so nothing told the room that she had left the view, and it took her for one on her way somewhere: she stood there
// out of every finger's reach.
TEST_P(BedroomOnScreen, AFigureShovedBeyondASideOfTheViewByAnotherWalksBackIntoIt) {
  Drive::Driver app{App::Options{.scene = Content::House::BedroomScene, .size = GetParam()}};
  WaitForAnEmptyRoom(app);
  const Ref<Tokkel> still = Scene()->tokkels.at(0), walked = Scene()->tokkels.at(1);
  app.Drag(still, Scene()->centerStage->Position() + Backward * 2.f);  // to the front of the room
  app.Step(1);
  const Vec3 side = Utils::ScreenLeftPosition(Camera::Main(), still->Position());
  app.Drag(still, side + Right * 0.05f);
  app.Step(1);
  app.Drag(still, side + Right * 0.3f);  // too short a move to make her an obstacle again, which nothing shoves
  app.Step(1);
  ASSERT_TRUE(still->NavAgent()->IsEnabled() && still->NavAgent()->IsStopped()) << "her walking left on, and stopped";
  Drive::Finger& finger = app.GetFinger(0);
  finger.Down(walked);
  finger.MoveTo(still->Position() + Right * 1.5f, 0.6f);
  finger.MoveTo(still->Position() + Right * 0.1f, 0.6f);  // into her from the middle of the room
  finger.Hold(0.5f);
  finger.MoveTo(Scene()->centerStage->Position(), 0.5f);
  finger.Hold(0.3f);
  finger.Up();
  app.Step(0.5f);
  const auto isSeen = [&] {
    return Utils::IsVisibleByCamera(still->Position(), Camera::Main()) && Drive::ReachablePoint(still->GetNode());
  };
  ASSERT_FALSE(isSeen()) << fmt::format("her feet beyond the side, at {}", still->Position());
  ASSERT_TRUE(still->Get<Utilities::VisibilityChangeHandler>()->IsRendererVisible()) << "her face in the picture";
  app.WaitUntil(isSeen, 8, "the figure back in sight");
  EXPECT_EQ(app.ErrorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(, BedroomOnScreen, testing::Values(Vec2i{1024, 768}, Vec2i{1280, 720}, Vec2i{1680, 720}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

// Let go by a finger at the screen's edge with its middle beyond it, short of the unseen wall, a brick lay there
// showing a sliver that no finger could take, and it never left the view to be taken away. At rest, it comes back into
// sight.
TEST(Bedroom, ABrickLetGoWithItsMiddleBeyondASideOfTheViewComesBackIntoSight) {
  Drive::Driver app{App::Options{.scene = Content::House::BedroomScene, .size = {1024, 768}}};
  WaitForPlay(app);
  app.Step(6);  // the figure sent at the start is done
  SendTheFiguresAside();
  const std::vector<Content::BrickKind> kit = Content::House::BedroomKit();
  const auto cone = std::ranges::find_if(kit, [](const Content::BrickKind& kind) {
    return Content::House::BedroomBrickName(kind).find("Cone") != std::string::npos;
  });
  ASSERT_NE(cone, kit.end());
  const Ref<Camera> camera = Camera::Main();
  const Vec3 floor{Scene()->centerStage->Position().x, 0.05f, -0.4f};  // where bricks are carried
  std::vector<Brick> bricks;
  for (const float side : {-1.f, 1.f}) {
    const Brick brick = TakeFromList(*cone);
    DestroyNow(brick->Get<RigidBody>());
    const Vec3 edge = side < 0 ? Utils::ScreenLeftPosition(camera, floor) : Utils::ScreenRightPosition(camera, floor);
    brick->GetNode()->SetPosition(edge + Right * side * 0.5f);
    brick->GetNode()->GetOrAdd<RigidBody>();
    bricks.push_back(brick);
  }
  app.Step(4);
  for (Brick brick : bricks) {
    ASSERT_TRUE(brick) << "taken by a wall";
    EXPECT_TRUE(Utils::IsVisibleByCamera(brick->Position(), camera)) << fmt::format("{}", brick->Position());
    EXPECT_TRUE(Drive::Target(brick).TryPressPoint()) << "within a finger's reach";
  }
  EXPECT_EQ(app.ErrorCount(), 0);
}

// A finger carries a clump by its top brick, a long block hung under it, straight or by a brick between, with another
// brick on the block's far end. It lets go with the top brick in the unseen wall and the rest clear of it, high above
// the floor or pressed as low as a finger takes it, the block sunk in the floor. The block falls on with what stands on
// it, stays in play and lies on the floor in sight. Hung under the top brick as its children, they went out of the
// room with it, all of them or all but one.
TEST(Bedroom, AClumpLetGoWithTheBrickItIsCarriedByInAWallDropsWhatHungUnderIt) {
  Drive::Driver app{Content::House::BedroomScene};
  WaitForAnEmptyRoom(app);
  SendTheFiguresAside();
  const Ref<Camera> camera = Camera::Main();
  const float floor = Scene()->centerStage->Position().y;
  const auto seatOnEnd = [](Brick upper, Brick lower, bool right) {
    SeatOnEnd(upper->GetBrickConnectivity(), lower->GetBrickConnectivity(), right);
  };
  const Content::BrickKind long6{{6, 2}, Content::Palette::Sky}, short2{{2, 2}, Content::Palette::Yellow},
      top4{{4, 2}, Content::Palette::Red};
  for (const bool between : {false, true}) {
    for (const float height : {2.f, 0.f}) {
      SCOPED_TRACE(fmt::format("{} a brick between, let go at {}", between ? "with" : "without", height));
      const Brick block = TakeFromList(long6), other = TakeFromList(short2),
                  middle = between ? TakeFromList(short2) : nullptr, top = TakeFromList(top4);
      std::vector<Brick> rest{block, other};
      if (middle) rest.push_back(middle);
      for (const Brick brick : {block, other, middle, top}) {
        if (brick) DestroyNow(brick->Get<RigidBody>());
      }
      block->GetNode()->SetPositionAndRotation(Scene()->centerStage->Position() + Vec3{-2, 0.5f, -0.4f}, Identity);
      seatOnEnd(other, block, false);
      if (middle) seatOnEnd(middle, block, true);
      seatOnEnd(top, middle ? middle : block, true);
      const float reach = top->GetBrickConnectivity()->bodyCollider->WorldBounds().max.x - top->Position().x;
      app.Step(0.2f);
      const int before = CountOfBricks();

      Drive::Finger& finger = app.GetFinger(0);
      finger.Down(top);
      finger.MoveBy({0, 30}, 0.2f);
      ASSERT_EQ(block->GetNode()->Parent(), top->GetNode());
      // Its far end in the middle of the wall beyond the side of the view; what it rests on ends three studs short.
      const Vec3 from = top->Position();
      const Vec3 to = Utils::ScreenRightPosition(camera, WithY(from, floor + height)) + Right * (2 - reach);
      finger.MoveBy(XY(camera->WorldToScreen(to) - camera->WorldToScreen(from)), 0.5f);
      finger.Hold(0.3f);
      finger.Up();
      app.Step(3);

      EXPECT_FALSE(top);
      if (!std::ranges::all_of(rest, [](Brick brick) { return bool(brick); })) {
        ADD_FAILURE() << "what missed the wall is not all there";
        continue;
      }
      EXPECT_EQ(CountOfBricks(), before - 1) << "the rest in play";
      EXPECT_TRUE(block->Get<RigidBody>());
      for (const Brick brick : rest) EXPECT_TRUE(brick->GetNode()->IsWithin(block->GetNode()));
      const Bounds bounds = block->GetBrickConnectivity()->bodyCollider->WorldBounds();
      EXPECT_NEAR(bounds.min.y, floor, 0.05f) << fmt::format("{}", bounds.Center());
      EXPECT_TRUE(Utils::IsVisibleByCamera(bounds.Center(), camera)) << fmt::format("{}", bounds.Center());
      EXPECT_TRUE(Drive::Target(block).TryPressPoint()) << "within a finger's reach";
      for (const Brick brick : rest | std::views::reverse)
        Scene()->AttemptToDestroyBrick(brick->GetBrickConnectivity());
      app.Step(0.2f);
    }
  }
  EXPECT_EQ(app.ErrorCount(), 0);
}

// Pressed down into the boards, a brick was held there as jammed, asleep below the floor's top where no finger reaches.
// It comes up on top of what it is jammed in.
TEST(Bedroom, ABrickSunkIntoTheFloorComesUpOnTopOfIt) {
  Drive::Driver app{Content::House::BedroomScene};
  WaitForAnEmptyRoom(app);
  SendTheFiguresAside();
  const Brick brick = TakeFromList(Content::House::BedroomKit().front());
  DestroyNow(brick->Get<RigidBody>());
  const Vec3 sunk = Scene()->centerStage->Position() + Vec3{0, -0.35f, -0.4f};
  brick->GetNode()->SetPosition(sunk);
  brick->GetNode()->GetOrAdd<RigidBody>();
  // Held in there by a slab that stands over it, as by what pressed it in, it is jammed and goes to sleep.
  const Ref<Node> slab = Scene()->GetNode()->AddChild("Slab", sunk + Up * 0.56f);
  slab->Add<BoxCollider>()->size = {3, 0.2f, 3};
  app.Step(5);
  ASSERT_TRUE(brick);
  EXPECT_GT(brick->Position().y, -0.05f) << fmt::format("{}", brick->Position());
  EXPECT_TRUE(Drive::Target(brick).TryPressPoint()) << "within a finger's reach";
  EXPECT_EQ(app.ErrorCount(), 0);
}

TEST(Bedroom, TheModelCountSurvivesAReloadWhoseOrderIsShuffledAgain) {
  Drive::Driver app{Content::House::BedroomScene};
  WaitForPlay(app);
  const int start = BedroomSceneController::BlueprintBuildIndex();
  for (int i = 0; i < 2; ++i) {
    Build(WaitingModel().bricks);
    app.WaitUntil([] { return Scene()->IsSolvingPuzzle(); }, 3);
    Scene()->HooverUp();
    app.Step(1);
  }
  Scenes::Load(Content::House::BedroomScene);
  app.Step(0.5f);
  WaitForPlay(app);
  EXPECT_EQ(BedroomSceneController::BlueprintBuildIndex(), start + 2);
  EXPECT_EQ(Scene()->BlueprintJson(), Scene()->BlueprintBuildDataRandomized().at(start + 2).GetBlueprint());
  EXPECT_EQ(app.ErrorCount(), 0);
}

TEST(Bedroom, TheThreeHundredthBrickLocksTheListUntilOneIsGoneAndTheHooverEmptiesTheRoom) {
  Drive::Driver app{Content::House::BedroomScene};
  WaitForPlay(app);
  const Content::BrickKind kind = Content::House::BedroomKit().front();
  const auto alpha = [] { return Scene()->dragOutElementButtons.front()->Get<UiImage>()->color.a; };
  while (CountOfBricks() < BedroomSceneController::brickLimit) {
    ASSERT_FALSE(Scene()->IsDispenserLocked());
    TakeFromList(kind);
  }
  EXPECT_TRUE(Scene()->IsDispenserLocked());
  EXPECT_FLOAT_EQ(alpha(), 0.3f);
  Scene()->HandleElementDraggedOut(Item(kind), nullptr);
  EXPECT_EQ(CountOfBricks(), BedroomSceneController::brickLimit);

  Scene()->AttemptToDestroyBrick(Scene()->BricksInScene().Items().back()->GetBrickConnectivity());
  EXPECT_FALSE(Scene()->IsDispenserLocked());
  EXPECT_FLOAT_EQ(alpha(), 1);
  TakeFromList(kind);
  EXPECT_TRUE(Scene()->IsDispenserLocked());

  app.TakeJournal();
  app.Tap("Hoover");
  EXPECT_EQ(CountOfBricks(), 0);
  EXPECT_FALSE(Scene()->IsDispenserLocked());
  EXPECT_FALSE(Scene()->resetButton->IsInteractable());
  app.WaitForSound("sfx_emb_hoover_oneshot", 0.1f);
  app.Step(2);
  EXPECT_TRUE(std::ranges::none_of(Scene()->GetNode()->GetAllInChildren<BedroomDraggableBrick>(),
                                   [](Ref<BedroomDraggableBrick> brick) { return brick->GetNode()->IsActive(); }));
  EXPECT_EQ(app.ErrorCount(), 0);
}

// The peg of a throw is chosen before the flight; its brick may be flicked away or hoovered before the thrown one
// lands.
TEST(Bedroom, AThrowOntoAPegWhoseBrickIsGoneInTheFlightFallsInstead) {
  Drive::Driver app{Content::House::BedroomScene};
  WaitForPlay(app);
  Scene()->HooverUp();
  app.Step(1);
  const Content::BrickKind kind = Content::House::BedroomKit().front();
  const Brick target = TakeFromList(kind), thrown = TakeFromList(kind);
  target->GetNode()->SetPosition(Scene()->centerStage->Position() + Vec3{4, 0, -1});
  app.Step(0.5f);
  const Ref<Peg> peg = target->GetBrickConnectivity()->pegs.at(0);
  DestroyNow(thrown->Get<RigidBody>());  // as a figure carries it
  const Ref<Hole> hole = FirstStudHole(thrown);
  const Pose seat = thrown->GetBrickConnectivity()->EvaluateAttachedPositionAndRotation(peg, hole);
  Scene()->ThrowTo(thrown, seat.position, seat.rotation, peg, hole);
  Scene()->AttemptToDestroyBrick(target->GetBrickConnectivity());
  app.Step(1);
  EXPECT_FALSE(thrown->GetBrickConnectivity()->IsAttached());
  ASSERT_TRUE(thrown->Get<RigidBody>());
  EXPECT_FALSE(thrown->Get<RigidBody>()->IsKinematic());
  EXPECT_EQ(app.ErrorCount(), 0);
}

// Two bricks left in the same place, and another clicked onto the studs of both: each hole takes one stud, and once the
// top brick is gone neither names it, so the hoover, which walks the riders of each brick, clears the room.
TEST(Bedroom, TheHooverClearsARoomWhereABrickWentFromTheStudsOfTwoBricksInOnePlace) {
  Drive::Driver app{Content::House::BedroomScene};
  WaitForAnEmptyRoom(app);
  const Content::BrickKind kind = Content::House::BedroomKit().front();
  const Brick first = TakeFromList(kind), second = TakeFromList(kind), rider = TakeFromList(kind);
  for (const Brick brick : {first, second, rider}) DestroyNow(brick->Get<RigidBody>());
  second->GetNode()->SetPositionAndRotation(first->Position(), first->GetNode()->Rotation());
  rider->GetBrickConnectivity()->Connect(first->GetBrickConnectivity()->pegs.front(), FirstStudHole(rider), true);
  for (const Brick lower : {first, second}) {
    for (Ref<Peg> peg : lower->GetBrickConnectivity()->pegs) {
      if (peg->attachedHole) EXPECT_EQ(peg->attachedHole->attachedPeg, peg) << lower->GetNode()->Name();
    }
  }
  // Picked up, the first reads its studs afresh.
  first->GetBrickConnectivity()->Disconnect(true);

  Destroy(rider->GetNode());
  app.Step(0.1f);
  app.Tap("Hoover");
  app.Step(2);
  EXPECT_EQ(CountOfBricks(), 0);
  EXPECT_EQ(app.ErrorCount(), 0);
}

// A figure's throw onto a stud of the plinth from the given place, which another brick takes while it flies; with a
// rider, that brick stands on the thrown one's studs.
Brick ThrowOntoASeatTakenInTheFlight(Drive::Driver& app, Vec3 from, Brick rider = nullptr) {
  const Content::BrickKind kind = Content::House::BedroomKit().front();
  const Brick thrown = TakeFromList(kind), taker = TakeFromList(kind);
  DestroyNow(taker->Get<RigidBody>());
  DestroyNow(thrown->Get<RigidBody>());  // as a figure carries it
  thrown->GetNode()->SetPosition(from);
  if (rider) {
    DestroyNow(rider->Get<RigidBody>());
    const Ref<Peg> stud = thrown->GetBrickConnectivity()->pegs.at(0);
    const Ref<Hole> riderHole = FirstStudHole(rider);
    const Pose onStud = rider->GetBrickConnectivity()->EvaluateAttachedPositionAndRotation(stud, riderHole);
    rider->GetNode()->SetPositionAndRotation(onStud.position, onStud.rotation);
    rider->GetBrickConnectivity()->Connect(stud, riderHole, true);
  }
  const Ref<Peg> peg = Scene()->plinth->pegs.at(Scene()->plinth->pegs.size() / 2);
  const Ref<Hole> hole = FirstStudHole(thrown);
  const Pose seat = thrown->GetBrickConnectivity()->EvaluateAttachedPositionAndRotation(peg, hole);
  Scene()->ThrowTo(thrown, seat.position, seat.rotation, peg, hole);
  app.Step(0.1f);
  const Ref<Hole> takerHole = FirstStudHole(taker);
  const Pose taken = taker->GetBrickConnectivity()->EvaluateAttachedPositionAndRotation(peg, takerHole);
  taker->GetNode()->SetPositionAndRotation(taken.position, taken.rotation);
  taker->GetBrickConnectivity()->Connect(peg, takerHole, true);
  return thrown;
}

// Come down where the brick that took its seat stands, it falls from there: it is lifted out first, or it was pushed
// on down through the plinth and under the boards.
TEST(Bedroom, AThrowOntoASeatTakenInTheFlightComesToRestAboveTheFloor) {
  Drive::Driver app{Content::House::BedroomScene};
  WaitForAnEmptyRoom(app);
  const Brick thrown = ThrowOntoASeatTakenInTheFlight(app, Scene()->centerStage->Position() + Vec3{-3, 1, -1});
  app.Step(3);
  EXPECT_FALSE(thrown->GetBrickConnectivity()->IsAttached());
  EXPECT_GT(thrown->Position().y, -0.05f);
  EXPECT_EQ(app.ErrorCount(), 0);
}

// A brick that a finger catches from a figure's throw is the child's: when the throw would have come down, it gets no
// body in the finger, which took it down through the floor once it was let go in a figure's hands.
TEST(Bedroom, ABrickCaughtFromAThrowAndLetGoInAFiguresHandsStaysThere) {
  Drive::Driver app{Content::House::BedroomScene};
  WaitForAnEmptyRoom(app);
  const Ref<Tokkel> figure = Scene()->tokkels.at(0);
  const Brick thrown = ThrowOntoASeatTakenInTheFlight(app, figure->Position() + Vec3{2, 1, -1});

  Drive::Finger& finger = app.GetFinger(0);
  finger.Down(thrown);
  finger.MoveTo(figure->Position() + Vec3{1, 2, -1}, 0.6f);
  ASSERT_TRUE(thrown->IsDragging());
  EXPECT_FALSE(thrown->Get<RigidBody>());
  finger.MoveTo(figure->VirtualBrick_BothHands()->pegs.at(0)->Position(), 0.5f);
  finger.Hold(0.2f);
  ASSERT_TRUE(Contains(figure->HeldBricks(), thrown->GetBrickConnectivity())) << "over the hands";
  finger.Up();
  app.Step(2);
  EXPECT_TRUE(Contains(figure->HeldBricks(), thrown->GetBrickConnectivity()));
  EXPECT_GT(thrown->Position().y, 0);
  EXPECT_EQ(app.ErrorCount(), 0);
}

// A finger may take a figure's throw by the brick riding on the thrown one's studs: both are the finger's then. The
// throw went on, carried the thrown brick away from the one in the finger and, come down where its seat was taken,
// gave it a body among the carried group's shapes, which are off, so that it fell through the floor.
TEST(Bedroom, AThrowTakenByTheBrickOnItsStudsGoesWithTheFinger) {
  Drive::Driver app{Content::House::BedroomScene};
  WaitForAnEmptyRoom(app);
  const Brick rider = TakeFromList(Content::House::BedroomKit().front());
  const Brick thrown = ThrowOntoASeatTakenInTheFlight(app, Scene()->centerStage->Position() + Vec3{-3, 1, -1}, rider);
  const float apart = Distance(rider->Position(), thrown->Position());
  Drive::Finger& finger = app.GetFinger(0);
  finger.Down(rider);
  finger.MoveTo(Scene()->centerStage->Position() + Vec3{3, 1.5f, -1}, 0.6f);
  finger.Hold(1.5f);  // well past the throw's end
  ASSERT_TRUE(rider->IsDragging());
  EXPECT_TRUE(rider->GetBrickConnectivity()->IsConnectedTo(thrown->GetBrickConnectivity()));
  EXPECT_NEAR(Distance(rider->Position(), thrown->Position()), apart, 0.05f) << "carried with the rider";
  EXPECT_FALSE(thrown->Get<RigidBody>());
  finger.Up();
  app.Step(3);
  EXPECT_GT(thrown->Position().y, -0.05f);
  EXPECT_GT(rider->Position().y, -0.05f);
  EXPECT_EQ(app.ErrorCount(), 0);
}

// A tapped loose brick is fetched by the nearest free figure; a tap on that figure puts it on the build.
TEST(Bedroom, AFigureFetchesATappedBrickAndPutsItOnTheBuildWhenTapped) {
  Drive::Driver app{Content::House::BedroomScene};
  WaitForPlay(app);
  app.Step(6);  // the figure sent at the start is done
  const Brick brick = TakeFromList(Content::House::BedroomKit().front());
  brick->GetNode()->SetPosition(Scene()->centerStage->Position() + Vec3{-3, 0.3f, -0.5f});
  app.Step(1);
  app.Tap(brick);
  Ref<Tokkel> carrier;
  app.WaitUntil(
      [&] {
        for (Ref<Tokkel> figure : Scene()->tokkels) {
          if (Contains(figure->HeldBricks(), brick->GetBrickConnectivity())) carrier = figure;
        }
        return bool(carrier);
      },
      8);
  app.Step(1);
  app.Tap(carrier);
  app.WaitUntil(
      [&] { return Contains(Scene()->plinth->PopulatedAllAttachedBricksList(), brick->GetBrickConnectivity()); }, 8);
  EXPECT_TRUE(carrier->HeldBricks().empty());
  EXPECT_EQ(app.ErrorCount(), 0);
}

// A long brick laid across two short ones on the floor goes with the one a figure fetches, and leaves the other: still
// seated on that one as well, it went wherever a finger then took it, out of the figure's hands.
TEST(Bedroom, ABrickFetchedFromUnderOneThatAlsoRestsOnAnotherTakesItAlongAndLeavesTheOther) {
  Drive::Driver app{Content::House::BedroomScene};
  WaitForAnEmptyRoom(app);
  const auto& kit = Content::House::BedroomKit();
  const Brick fetched = TakeFromList(kit.at(2)), other = TakeFromList(kit.at(2)), across = TakeFromList(kit.at(0));
  const Vec3 place = Scene()->centerStage->Position() + Vec3{-3, 0, -0.5f};
  for (const Brick brick : {fetched, other, across}) {
    DestroyNow(brick->Get<RigidBody>());
    brick->GetNode()->SetRotation(Identity);
  }
  fetched->GetNode()->SetPosition(place);
  other->GetNode()->SetPosition(place + Right * 2 * BrickConnectivity::BaseKanvoUnitSize.x);
  const Ref<BrickConnectivity> upper = across->GetBrickConnectivity();
  const auto stud = std::ranges::find_if(upper->holes, [](Ref<Hole> hole) { return !hole->IsLogical(); });
  upper->Connect(fetched->GetBrickConnectivity()->pegs.at(0), *stud, true);
  ASSERT_THAT(other->GetBrickConnectivity()->DirectlyAttachedBricksToPegs(), testing::Contains(upper));
  fetched->GetNode()->Add<RigidBody>();
  other->GetNode()->Add<RigidBody>();
  app.Step(0.5f);

  app.Tap(fetched);
  app.WaitUntil([&] { return bool(fetched->GetNode()->GetInParent<Tokkel>()); }, 8);
  EXPECT_THAT(other->GetBrickConnectivity()->DirectlyAttachedBricksToPegs(), testing::Not(testing::Contains(upper)));
  const Ref<Node> holder = fetched->GetNode()->GetInParent<Tokkel>()->GetNode();
  app.Drag(other, Scene()->centerStage->Position() + Vec3{2, 0.5f, -0.5f});
  app.Step(2);
  ASSERT_TRUE(across);
  EXPECT_TRUE(across->GetNode()->IsWithin(holder));
  EXPECT_EQ(app.ErrorCount(), 0);
}

TEST(Bedroom, AFigureOnALooseBrickThatTipsOverJumpsOffItInsteadOfLyingWithIt) {
  Drive::Driver app{Content::House::BedroomScene};
  WaitForAnEmptyRoom(app);
  const Brick brick = TakeFromList(Content::House::BedroomKit().front());
  brick->GetNode()->SetPosition(Scene()->plinth->Position() + Vec3{-3.5f, 0.1f, -0.5f});
  app.Step(0.2f);
  const Ref<Tokkel> figure = Scene()->tokkels.at(1);
  app.Drag(figure, brick->Position() + Up * 0.6f);
  ASSERT_TRUE(figure->GetBrickConnectivity()->IsConnectedTo(brick->GetBrickConnectivity()));
  app.Step(1);
  EXPECT_GT((figure->GetNode()->Rotation() * Up).y, 0.99f) << "a brick lying flat is stood on";

  // As a loose tower falls: the brick goes over on its side, and the figure with it. It jumps off upright at once, so
  // that nothing it might hold swings under the floor.
  brick->GetNode()->SetRotation(Euler(0, 0, 80) * brick->GetNode()->Rotation());
  app.WaitUntil([&] { return !figure->GetNode()->IsWithin(brick->GetNode()); }, 0.5f, "the figure jumped off");
  EXPECT_GT((figure->GetNode()->Rotation() * Up).y, 0.99f);
  app.Step(1.5f);
  EXPECT_NEAR(figure->Position().y, 0, 0.05f);
  EXPECT_EQ(app.ErrorCount(), 0);
}

// A brick that a finger holds over a figure's hands is the child's, not the figure's: a tap that sends that figure to
// fetch another leaves it in the finger, and let go there it is held, not dropped under the floor.
TEST(Bedroom, ABrickAFingerHoldsOverAFigureStaysInTheFingerWhenTheFigureIsSentForAnother) {
  Drive::Driver app{Content::House::BedroomScene};
  WaitForAnEmptyRoom(app);
  const Ref<Tokkel> figure = Scene()->tokkels.at(0);
  const Content::BrickKind kind = Content::House::BedroomKit().front();
  const Brick carried = TakeFromList(kind), other = TakeFromList(kind);
  carried->GetNode()->SetPosition(figure->Position() + Vec3{1.5f, 0.1f, -1});
  other->GetNode()->SetPosition(figure->Position() + Vec3{-1.5f, 0.1f, -1});
  app.Step(1);

  Drive::Finger& finger = app.GetFinger(0);
  finger.Down(carried);
  finger.MoveTo(figure->VirtualBrick_BothHands()->pegs.at(0)->Position(), 0.5f);
  finger.Hold(0.2f);
  ASSERT_TRUE(Contains(figure->HeldBricks(), carried->GetBrickConnectivity())) << "over the hands";
  app.GetFinger(1).Tap(other);
  finger.Hold(0.2f);
  EXPECT_FALSE(carried->Get<RigidBody>());
  finger.Up();
  app.Step(2);
  EXPECT_GT(carried->Position().y, -0.1f);
  EXPECT_EQ(app.ErrorCount(), 0);
}

// The slide is three bricks tall: held by its middle, it reached through the floor below a figure's hands.
TEST(Bedroom, AFigureCarriesTheSlideClearOfTheFloor) {
  Drive::Driver app{Content::House::BedroomScene};
  WaitForAnEmptyRoom(app);
  const Brick slide = TakeFromList(Item("Slide"));
  slide->GetNode()->SetPosition(Scene()->centerStage->Position() + Vec3{3, 0.5f, -1});  // the item is out of sight
  app.Step(2);
  app.Tap(slide);
  app.WaitUntil([&] { return bool(slide->GetNode()->GetInParent<Tokkel>()); }, 8, "the slide fetched");
  float lowest = slide->Position().y;
  for (int step = 0; step < Drive::StepsIn(3); ++step) {
    app.StepOnce();
    lowest = std::min(lowest, slide->Position().y);
  }
  EXPECT_GT(lowest, 0);
  EXPECT_EQ(app.ErrorCount(), 0);
}

// A loose armchair lying tumbled in a pile: a figure let go on its seat, tilted with it, jumps off upright at once, so
// that what it holds swings through no floor on the way down.
TEST(Bedroom, AFigureLetGoOnATumbledArmchairJumpsOffUpright) {
  Drive::Driver app{Content::House::BedroomScene};
  WaitForAnEmptyRoom(app);
  const Brick armchair = TakeFromList(Item("Armchair"));
  DestroyNow(armchair->Get<RigidBody>());
  armchair->GetNode()->SetPositionAndRotation(Scene()->centerStage->Position() + Vec3{3, 0.8f, -1}, Euler(0, 0, 130));
  app.Step(0.5f);
  const Ref<Tokkel> figure = Scene()->tokkels.at(0);
  Drive::Finger& finger = app.GetFinger(0);
  finger.Down(figure);
  finger.MoveTo(armchair->Get<BedroomSitBrick>()->sitPegs.at(0)->Position(), 0.5f);
  finger.Hold(0.3f);
  ASSERT_TRUE(figure->GetBrickConnectivity()->IsAttached()) << "on the seat";
  ASSERT_LT((figure->GetNode()->Rotation() * Up).y, 0.5f) << "tilted with it";
  finger.Up();
  EXPECT_GT((figure->GetNode()->Rotation() * Up).y, 0.99f);
  app.Step(2);
  EXPECT_FALSE(figure->GetBrickConnectivity()->IsAttached());
  EXPECT_NEAR(figure->Position().y, 0, 0.05f);
  EXPECT_EQ(app.ErrorCount(), 0);
}

// A brick hanging below one put on the plinth by its overhang, or a figure on the studs of a brick lying upside down
// beside it, would be seated under the room's boards, where no finger finds it: nothing fits there, as it does above.
TEST(Bedroom, NoBrickOrFigureIsSeatedUnderTheFloor) {
  Drive::Driver app{Content::House::BedroomScene};
  WaitForAnEmptyRoom(app);
  const Vec3 inFront = Scene()->plinth->Position() + Vec3{0, 0, -3};
  BrickList pieces;
  for (const std::string name : {"Armchair", "Slide"})
    pieces.push_back(TakeFromList(Item(name))->GetBrickConnectivity());
  for (const Content::BrickKind& kind : Content::House::BedroomKit())
    pieces.push_back(TakeFromList(kind)->GetBrickConnectivity());
  for (Ref<BrickConnectivity> piece : pieces) {
    if (const Ref<RigidBody> body = piece->Get<RigidBody>()) DestroyNow(body);
  }
  pieces.push_back(Scene()->tokkels.at(0)->GetBrickConnectivity());
  for (Ref<BrickConnectivity> piece : pieces) {
    EXPECT_TRUE(piece->TestPhysicalFitment(inFront + Up * 2, Quat{}, false, nullptr)) << piece->GetNode()->Name();
    EXPECT_FALSE(piece->TestPhysicalFitment(inFront + Down * 0.6f, Quat{}, false, nullptr)) << piece->GetNode()->Name();
  }
  EXPECT_EQ(app.ErrorCount(), 0);
}

}  // namespace
}  // namespace Testing
