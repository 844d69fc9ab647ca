#include "Playpacks/GoForADrive/Statue/BuildBigThingBricksController.h"
#include "Playpacks/GoForADrive/Statue/BuildBigThingCarController.h"
#include "Playpacks/GoForADrive/Statue/BuildBigThingCharactersController.h"
#include "Playpacks/GoForADrive/Statue/BuildBigThingDragOutElements.h"
#include "Playpacks/GoForADrive/Statue/BuildBigThingDraggableBrick.h"
#include "Playpacks/GoForADrive/Statue/BuildBigThingSceneController.h"
#include "Playpacks/GoForADrive/Statue/BuildBigThingStatue.h"
#include "bricks/dispenser/BYODispenser.h"
#include "content/Palette.h"
#include "content/drive/Statue.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "foundation/extensions/MiscExtensions.h"
#include "foundation/utils/Utils.h"
#include "tests/support/BrickStacks.h"
#include "tests/support/Testing.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Target.h"

namespace Testing {
namespace {

using namespace KanvoVesko::GoForADrive;
using Brick = Ref<BuildBigThingDraggableBrick>;
using testing::Contains;
using testing::Not;

Ref<BuildBigThingSceneController> Scene() { return BuildBigThingSceneController::Instance(); }
Ref<BuildBigThingBricksController> Bricks() { return Scene()->BController(); }
Ref<BuildBigThingCharactersController> Figures() { return Scene()->Characters(); }

// Once the intro is over and the figures are out of the car.
void WaitForPlay(Drive::Driver& app) {
  app.WaitForSound("sfx_gfd_buildbigthing_car_crashing_peanut");
  app.WaitUntil([] { return Bricks()->Bricks().front()->IsTouchable(); });
  app.WaitUntil([] { return Scene()->dispenser->IsOpen(); });
  app.Step(0.6f);
}

// A brick from the panel, by default from its rainbow item, dropped on the lawn.
Brick TakeFromPanel(Drive::Driver& app, const char* item = "Rainbow") {
  app.Tap(item);
  app.Step(1);
  return Bricks()->Bricks().back().As<BuildBigThingDraggableBrick>();
}

class Statue : public testing::Test {
 protected:
  static int CountOfBricks() { return CountOf(Bricks()->Bricks()); }

  void WaitForPlay() { Testing::WaitForPlay(app); }

  std::vector<Brick> LooseBricks() const {
    std::vector<Brick> loose;
    for (Ref<BaseDraggableBrick> brick : Bricks()->Bricks()) {
      const auto ours = brick.As<BuildBigThingDraggableBrick>();
      if (ours && !ours->GetBrickConnectivity()->HasConnections()) loose.push_back(ours);
    }
    return loose;
  }

  Brick TakeFromPanel(const char* item = "Rainbow") { return Testing::TakeFromPanel(app, item); }

  static Ref<Hole> FirstStudHole(Brick brick) {
    for (Ref<Hole> hole : brick->GetBrickConnectivity()->holes) {
      if (!hole->IsLogical()) return hole;
    }
    return nullptr;
  }

  static void Stack(Brick upper, Brick lower) {
    upper->GetBrickConnectivity()->Connect(lower->GetBrickConnectivity()->pegs.at(0), FirstStudHole(upper), true);
  }

  Drive::Driver app{"SCN_GoForADrive_BuildBigThing"};
};

TEST_F(Statue, FlickingAStackAwayTakesEveryBrickOfItOutOfPlay) {
  WaitForPlay();
  const Brick bottom = TakeFromPanel(), middle = TakeFromPanel(), top = TakeFromPanel();
  bottom->GetNode()->SetPosition(Scene()->CenterStage()->Position() + Right);  // clear of the figures
  app.Step(0.5f);
  Stack(middle, bottom);
  Stack(top, middle);
  ASSERT_TRUE(top->GetNode()->IsWithin(bottom->GetNode()));
  const int before = CountOfBricks();

  app.Flick(bottom, "0.15,0.75");  // up and away from the statue, where it could snap on
  app.Step(0.5f);
  EXPECT_FALSE(bottom);
  EXPECT_EQ(CountOfBricks(), before - 3);
  EXPECT_TRUE(std::ranges::all_of(Bricks()->Bricks(), [](Ref<BaseDraggableBrick> brick) { return bool(brick); }));
  EXPECT_EQ(app.ErrorCount(), 0);
}

// The hoover takes the bricks up one after another, and each is closed to snaps from the start: a figure that jumped
// onto one still waiting its turn went up with it and was gone.
TEST_F(Statue, TheHooverClosesEveryBrickToSnapsAtOnce) {
  WaitForPlay();
  for (int i = 0; i < 4; ++i) TakeFromPanel();
  const std::vector<Brick> loose = LooseBricks();
  ASSERT_GE(CountOf(loose), 4);
  Bricks()->HooverUp();
  app.Step(0.05f);
  for (const Brick& brick : loose) {
    for (Ref<Peg> peg : brick->GetBrickConnectivity()->pegs) EXPECT_FALSE(peg->IsEnabled()) << brick->Name();
  }
  app.Step(3);
  for (const Brick& brick : loose) EXPECT_FALSE(brick);
  EXPECT_EQ(app.ErrorCount(), 0);
}

// So is a stack flicked away, for the moment that it flies before it is gone: a finger let Zorbin go onto its studs
// then, and he went out of play with it while a fetch still named him.
TEST_F(Statue, AStackFlickedAwayIsClosedToSnapsAtOnce) {
  WaitForPlay();
  const Brick bottom = TakeFromPanel(), top = TakeFromPanel();
  bottom->GetNode()->SetPosition(Scene()->CenterStage()->Position() + Right);
  app.Step(0.5f);
  Stack(top, bottom);
  app.Flick(bottom, "0.15,0.75");
  ASSERT_TRUE(bottom);
  for (const Brick& brick : {bottom, top}) {
    for (Ref<Peg> peg : brick->GetBrickConnectivity()->pegs) EXPECT_FALSE(peg->IsEnabled()) << brick->Name();
  }
  app.Step(0.5f);
  EXPECT_FALSE(bottom);
  EXPECT_EQ(app.ErrorCount(), 0);
}

TEST_F(Statue, BricksFallenBehindThePlinthComeBackButOneGoneMeanwhileIsSkipped) {
  WaitForPlay();
  app.Step(3);
  const Brick first = TakeFromPanel(), second = TakeFromPanel();
  const Vec3 behind = Bricks()->Plinth().front()->Position() + Vec3{0, 0.3f, 3};
  first->GetNode()->SetPosition(behind + Left);
  second->GetNode()->SetPosition(behind + Right);
  app.Step(0.5f);

  Scene()->introActivity->RespawnBricksFallenBehindCar();
  app.Step(2.05f);
  Bricks()->DestroyBrick(second);
  app.Step(1);
  EXPECT_LT(first->Position().z, Bricks()->Plinth().front()->Position().z);
  EXPECT_EQ(app.ErrorCount(), 0);
}

// The seat of a throw is chosen before the flight; the brick it is on may be flicked away or pushed through a wall
// before the thrown one lands, or a finger may put it on the thrown one's studs as it flies. Seated on a stud that it
// carries itself, the thrown one was moved once by the seat's offset, with the seat along, and hung there in the air.
TEST_F(Statue, AThrowOntoABrickThatIsGoneOrPutOnItInTheFlightJustFalls) {
  WaitForPlay();
  Figures()->InterruptAllActions();
  const float lawn = Scene()->GetNode()->Position().y;
  for (const bool gone : {true, false}) {
    const std::string what = gone ? "gone" : "put on it";
    const Brick target = TakeFromPanel(), thrown = TakeFromPanel();
    target->GetNode()->SetPosition(Scene()->CenterStage()->Position() + Right * 2);
    // Carried in a bear's paws, it has no body of its own.
    if (!gone) DestroyNow(thrown->Get<RigidBody>());
    app.Step(0.5f);
    const Ref<Peg> peg = target->GetBrickConnectivity()->pegs.at(0);
    thrown->ThrowTo(peg->Position() + Up * 0.5f, Identity, peg, FirstStudHole(thrown));
    app.Step(0.2f);
    if (gone) {
      Bricks()->DestroyBrick(target);
    } else {
      DestroyNow(target->Get<RigidBody>());
      Stack(target, thrown);
      ASSERT_TRUE(target->GetNode()->IsWithin(thrown->GetNode())) << what;
    }
    app.Step(3);
    ASSERT_TRUE(thrown) << what;
    EXPECT_FALSE(thrown->GetBrickConnectivity()->IsAttached()) << what;
    const auto body = thrown->Get<RigidBody>();
    ASSERT_TRUE(body) << what;
    EXPECT_FALSE(body->IsKinematic()) << what;
    const Bounds bounds = thrown->GetBrickConnectivity()->bodyCollider->WorldBounds();
    EXPECT_NEAR(bounds.min.y, lawn, 0.05f) << fmt::format("{}: {}", what, bounds.Center());
    if (!gone) EXPECT_TRUE(target && target->GetNode()->IsWithin(thrown->GetNode())) << what;
    for (const Brick brick : {target, thrown}) Bricks()->DestroyBrick(brick);
    app.Step(0.2f);
  }
  EXPECT_EQ(app.ErrorCount(), 0);
}

// The view widens away from the camera: a brick that leaves it at a side, near the camera or far from it, meets a wall
// before it can come to rest out of sight, and one that rolls towards the camera stops in sight.
TEST_F(Statue, ABrickThatRollsOutOfSightAtASideMeetsAWallAndOneThatRollsTowardsTheCameraStopsInSight) {
  WaitForPlay();
  const Ref<Camera> camera = Camera::Main();
  const Vec3 stage = Scene()->GetNode()->Position();
  for (const float z : {-3.2f, 0.f, 3.f}) {
    for (const bool left : {true, false}) {
      const Vec3 ground = stage + Vec3{0, 0.5f, z};
      const Vec3 edge = left ? Utils::ScreenLeftPosition(camera, ground) : Utils::ScreenRightPosition(camera, ground);
      const Brick brick = TakeFromPanel();
      brick->GetNode()->SetPosition(edge + (left ? Left : Right) * 0.9f);
      app.Step(0.2f);
      EXPECT_FALSE(brick) << "at z " << z << (left ? " on the left" : " on the right");
    }
  }

  const Brick rolling = TakeFromPanel();
  rolling->GetNode()->SetPosition(Scene()->CenterStage()->Position() + Up * 0.5f);
  rolling->Get<RigidBody>()->SetVelocity({0, 2, -12});
  app.Step(4);
  ASSERT_TRUE(rolling);
  EXPECT_TRUE(Utils::IsVisibleByCamera(rolling->Position(), camera));
  EXPECT_EQ(app.ErrorCount(), 0);
}

// A carried brick has no body to meet a wall with, nor have those on it. Held at the side of the screen, a stack that
// leans out from it reaches far beyond the view, and what is let go there is gone, however far out it is.
TEST_F(Statue, AStackLetGoLeaningFarOutOfSightAtASideIsGoneAndNoneOfItRestsThere) {
  WaitForPlay();
  std::vector<Brick> stack;
  // Each one stud further to the right than the one it stands on, in its front row.
  const auto rightFront = [](const auto& each) { return std::pair{each->Position().x, -each->Position().z}; };
  const auto leftFront = [](const auto& each) { return std::pair{-each->Position().x, -each->Position().z}; };
  while (CountOf(stack) < 4) {
    const Brick upper = TakeFromPanel("@BuildBigThingDraggableBrickDragOutElement:1");
    DestroyNow(upper->Get<RigidBody>());
    if (stack.empty()) {
      upper->GetNode()->SetPositionAndRotation(Scene()->CenterStage()->Position() + Left, Identity);
    } else {
      std::vector<Ref<Hole>> studHoles;
      std::ranges::copy_if(upper->GetBrickConnectivity()->holes, std::back_inserter(studHoles),
                           [](Ref<Hole> hole) { return !hole->IsLogical(); });
      upper->GetBrickConnectivity()->Connect(
          std::ranges::max(stack.back()->GetBrickConnectivity()->pegs, {}, rightFront),
          std::ranges::max(studHoles, {}, leftFront), true);
      ASSERT_TRUE(upper->GetNode()->IsWithin(stack.front()->GetNode()));
    }
    stack.push_back(upper);
  }

  app.Drag(stack.front(), "0.99,0.3");
  app.Step(3);
  const Ref<Camera> camera = Camera::Main();
  EXPECT_FALSE(stack.back());
  for (const Brick& brick : stack) {
    if (!brick) continue;
    const Vec3 middle = brick->GetBrickConnectivity()->bodyCollider->WorldBounds().Center();
    EXPECT_TRUE(Utils::IsVisibleByCamera(middle, camera)) << fmt::format("{}", middle);
  }
  EXPECT_EQ(app.ErrorCount(), 0);
}

// A finger carries a stack by its bottom brick, with all of it hung under that one until it is picked up again. The
// statue's standing half, let go with its left column in a wall, loses that column; what stands on the right column
// stays on it and falls with it. It was taken out from under the bottom brick as the brick across both columns left
// the left one, and hung in the air above the top of the view.
TEST_F(Statue, AStackLetGoWithOneSideInAWallLeavesNothingOfTheOtherSideHangingInTheAir) {
  WaitForPlay();
  Figures()->InterruptAllActions();
  // The standing half: a bottom brick, a column of two on each end of it, and one across both columns.
  std::vector<Brick> half;
  for (Ref<BaseDraggableBrick> brick : Scene()->statue->Bricks() | std::views::take(6))
    half.push_back(brick.As<BuildBigThingDraggableBrick>());
  ASSERT_TRUE(half.back()->GetNode()->IsWithin(half.front()->GetNode()));
  Drive::Finger& finger = app.GetFinger();
  finger.Down(half.front());
  finger.MoveTo(Scene()->CenterStage()->Position() + Up * 3.5f, 0.5f);
  finger.Hold(0.5f);
  finger.Up();
  for (const Brick& brick : half)
    ASSERT_EQ(brick->GetNode()->Parent(), half.front() == brick ? nullptr : half.front()->GetNode());

  // Its bottom brick just clear of the left wall, the left column in it.
  const Ref<BuildBigThingBrickDestroyer> wall = Scene()->walls.at(0);
  const auto box = wall->col.As<BoxCollider>();
  const float face = wall->GetNode()->Position().x + box->center.x + box->size.x / 2;
  const float bottomLeft = half.front()->GetBrickConnectivity()->bodyCollider->WorldBounds().min.x;
  half.front()->GetNode()->SetPosition(half.front()->Position() + Right * (face + 0.3f - bottomLeft));
  app.Step(3);
  EXPECT_FALSE(half.at(1) || half.at(3)) << "the left column is gone";
  EXPECT_TRUE(half.at(2) && half.at(4)) << "the right column is not";
  for (const Brick& brick : half) {
    if (brick)
      EXPECT_LT(brick->Position().y, 1.5f)
          << fmt::format("{} at {}", brick->Name(), brick ? brick->Position() : Vec3{});
  }
  EXPECT_EQ(app.ErrorCount(), 0);
}

// A finger carries a clump by its top brick, a long block hung under it, straight or by a brick between, with another
// brick on the block's far end. It lets go with the top brick in a wall and the rest clear of it, high above the lawn
// or pressed as low as a finger takes it, the block sunk in the lawn. The block falls on with what stands on it and
// lies on the lawn in sight. Taken out from under the top brick as it went, the brick that it rested on was left
// where the finger had put it, with no body to fall by, and the rest went out of play with it.
TEST_F(Statue, AClumpLetGoWithTheBrickItIsCarriedByInAWallDropsWhatHungUnderIt) {
  WaitForPlay();
  Figures()->InterruptAllActions();
  const Ref<Camera> camera = Camera::Main();
  const float lawn = Scene()->GetNode()->Position().y;
  const auto seatOnEnd = [](Brick upper, Brick lower, bool right) {
    SeatOnEnd(upper->GetBrickConnectivity(), lower->GetBrickConnectivity(), right);
  };
  for (const bool between : {false, true}) {
    for (const float height : {2.f, 0.f}) {
      const std::string what = fmt::format("{} a brick between, let go at {}", between ? "with" : "without", height);
      const Brick block = TakeFromPanel("Content/Block 4x1x3"), other = TakeFromPanel("Content/Block 2x1x3"),
                  middle = between ? TakeFromPanel("Content/Block 2x1x3") : nullptr,
                  top = TakeFromPanel("Content/Block 4x1x3");
      std::vector<Brick> rest{block, other};
      if (middle) rest.push_back(middle);
      for (const Brick brick : {block, other, middle, top}) {
        if (brick) DestroyNow(brick->Get<RigidBody>());
      }
      block->GetNode()->SetPositionAndRotation(Scene()->CenterStage()->Position() + Up * 0.5f, Identity);
      seatOnEnd(other, block, false);
      if (middle) seatOnEnd(middle, block, true);
      seatOnEnd(top, middle ? middle : block, true);
      const float reach = top->GetBrickConnectivity()->bodyCollider->WorldBounds().max.x - top->Position().x;
      app.Step(0.2f);

      Drive::Finger& finger = app.GetFinger();
      finger.Down(top);
      finger.MoveBy({0, 30}, 0.2f);
      ASSERT_EQ(block->GetNode()->Parent(), top->GetNode()) << what;
      // Its far end 0.6 beyond the side of the view, in the wall; what it rests on ends three studs short of that.
      const Vec3 from = top->Position();
      const Vec3 to = Utils::ScreenRightPosition(camera, WithY(from, lawn + height)) + Right * (0.6f - reach);
      finger.MoveBy(XY(camera->WorldToScreen(to) - camera->WorldToScreen(from)), 0.5f);
      finger.Hold(0.3f);
      finger.Up();
      app.Step(3);

      EXPECT_FALSE(top) << what;
      if (!std::ranges::all_of(rest, [](Brick brick) { return bool(brick); })) {
        ADD_FAILURE() << what << ": what missed the wall is not all there";
        continue;
      }
      EXPECT_TRUE(block->Get<RigidBody>()) << what;
      for (const Brick brick : rest) EXPECT_TRUE(brick->GetNode()->IsWithin(block->GetNode())) << what;
      const Bounds bounds = block->GetBrickConnectivity()->bodyCollider->WorldBounds();
      EXPECT_NEAR(bounds.min.y, lawn, 0.05f) << fmt::format("{}: {}", what, bounds.Center());
      EXPECT_TRUE(Utils::IsVisibleByCamera(bounds.Center(), camera)) << fmt::format("{}: {}", what, bounds.Center());
      for (const Brick brick : rest | std::views::reverse) Bricks()->DestroyBrick(brick);
      app.Step(0.2f);
    }
  }
  EXPECT_EQ(app.ErrorCount(), 0);
}

// The top of a tall stack toppling towards the camera could go through the kerb, onto the fields below the bottom of
// the view. A brick come to rest there drops back onto the lawn in sight, where a finger finds it.
TEST_F(Statue, ABrickComeToRestOnTheFieldsBelowTheViewDropsBackOntoTheLawnInSight) {
  WaitForPlay();
  const Ref<Camera> camera = Camera::Main();
  const Vec3 stage = Scene()->GetNode()->Position();
  const Brick lost = TakeFromPanel();
  lost->GetNode()->SetPosition(stage + Vec3{-1.4f, 0.3f, -7.3f});
  app.Step(6);
  ASSERT_TRUE(lost);
  EXPECT_TRUE(Utils::IsVisibleByCamera(lost->Position(), camera));
  EXPECT_GT(lost->Position().z, stage.z - 3.3f);
  EXPECT_GT(lost->Position().y, -0.05f);
  app.Drag(lost, Scene()->CenterStage()->Position() + Up * 0.5f);
  EXPECT_NEAR(lost->Position().x, Scene()->CenterStage()->Position().x, 0.6f);
  EXPECT_EQ(app.ErrorCount(), 0);
}

// A figure standing on a brick that goes through a wall steps down onto the lawn, where a finger finds him.
TEST_F(Statue, AFigureOnABrickThatMeetsAWallStepsDownOntoTheLawnInSight) {
  WaitForPlay();
  const Ref<Camera> camera = Camera::Main();
  const auto zorbin = Figures()->Zorbin();
  const Brick brick = TakeFromPanel();
  DestroyNow(brick->Get<RigidBody>());
  const Ref<BrickConnectivity> rider = zorbin->GetBrickConnectivity();
  rider->Connect(brick->GetBrickConnectivity()->pegs.at(0), rider->holes.at(0), true);
  const Vec3 ground = Scene()->GetNode()->Position() + Vec3{0, 0.5f, -1.5f};
  brick->GetNode()->SetPosition(Utils::ScreenLeftPosition(camera, ground) + Left * 0.9f);
  app.Step(0.2f);
  EXPECT_FALSE(brick);
  app.Step(4);
  EXPECT_FALSE(zorbin->Get<RigidBody>());
  EXPECT_NEAR(zorbin->Position().y, 0, 0.05f);
  EXPECT_TRUE(Utils::IsVisibleByCamera(zorbin->Position(), camera)) << fmt::format("{}", zorbin->Position());
  EXPECT_EQ(app.ErrorCount(), 0);
}

// A brick that meets a wall goes at the end of the step: a finger that carried a figure over its studs and let him go
// in that step had him seated there, and he went out of play with it.
TEST_F(Statue, AFigureLetGoOntoABrickAsItMeetsAWallStaysInPlay) {
  WaitForPlay();
  const auto zorbin = Figures()->Zorbin();
  const Brick brick = TakeFromPanel();
  DestroyNow(brick->Get<RigidBody>());
  brick->GetNode()->SetPosition(Scene()->CenterStage()->Position() + Right * 1.5f);
  app.Step(0.2f);
  auto& finger = app.GetFinger(1);
  finger.Down(zorbin);
  const Vec3 studs = brick->GetBrickConnectivity()->pegs.at(0)->Position() + Up * 0.3f;
  finger.MoveTo(studs + Left * 1.5f, 0.3f);
  finger.MoveTo(studs, 0.3f);
  Bricks()->DestroyBrick(brick);
  finger.Up();
  app.Step(1);
  EXPECT_FALSE(brick);
  ASSERT_TRUE(zorbin);
  EXPECT_FALSE(zorbin->GetBrickConnectivity()->IsAttached());
  EXPECT_EQ(app.ErrorCount(), 0);
}

// The reset button stops both figures, whatever they are doing: one falling from where a finger let him go too.
TEST_F(Statue, AFigureLetGoHighUpStillLandsWhenTheResetButtonStopsHimOnTheWayDown) {
  WaitForPlay();
  const auto koshel = Figures()->Koshel();
  app.Drag(koshel, "0.55,0.9");
  app.Tap("Hoover");
  app.Step(3);
  EXPECT_LT(koshel->Position().y, 0.1f);
  EXPECT_EQ(app.ErrorCount(), 0);
}

// A finger may let a figure go onto a brick that lies on the lawn, or is falling there, which he then carries.
TEST_F(Statue, ALooseBrickPutInAFiguresHandsStaysThere) {
  WaitForPlay();
  const auto koshel = Figures()->Koshel();
  const Brick brick = TakeFromPanel();
  ASSERT_TRUE(brick->Get<RigidBody>());
  const Ref<BrickConnectivity> hands = koshel->VirtualBrick_BothHands();
  brick->GetBrickConnectivity()->Connect(hands->pegs.at(0), brick->GetBrickConnectivity()->holes.at(0), true);
  app.Step(2);
  ASSERT_TRUE(brick);
  EXPECT_TRUE(Figures()->IsHolding(koshel));
  EXPECT_LT(Distance(brick->Position(), hands->Position()), 0.5f)
      << fmt::format("{}", brick ? brick->Position() : Vec3{});
  EXPECT_EQ(app.ErrorCount(), 0);
}

// A finger may let one figure go onto the brick that the other carries.
TEST_F(Statue, AFigureSetDownOnTheBrickTheOtherCarriesStepsDownOntoTheLawn) {
  WaitForPlay();
  const auto zorbin = Figures()->Zorbin(), koshel = Figures()->Koshel();
  const Brick brick = TakeFromPanel();
  brick->GetBrickConnectivity()->Connect(koshel->VirtualBrick_BothHands()->pegs.at(0),
                                         brick->GetBrickConnectivity()->holes.at(0), true);
  ASSERT_TRUE(Figures()->IsHolding(koshel));
  const Ref<BrickConnectivity> rider = zorbin->GetBrickConnectivity();
  rider->Connect(brick->GetBrickConnectivity()->pegs.at(0), rider->holes.at(0), true);
  app.Step(2);
  EXPECT_FALSE(zorbin->GetNode()->IsWithin(koshel->GetNode()));
  EXPECT_NEAR(zorbin->Position().y, 0, 0.1f);
  EXPECT_EQ(app.ErrorCount(), 0);
}

// A long brick laid across two short ones that lie side by side rests on both. A bear fetching one of the two took it
// along, but it stayed seated on the other as well: a finger that then picked that other one up swung it round with
// it, out of the bear's paws and into the ground.
TEST_F(Statue, ABrickFetchedFromUnderOneThatAlsoRestsOnAnotherTakesItAlongAndLeavesTheOther) {
  WaitForPlay();
  Figures()->InterruptAllActions();
  const Brick fetched = TakeFromPanel("Content/Block 2x1x3"), other = TakeFromPanel("Content/Block 2x1x3"),
              across = TakeFromPanel("Content/Block 4x1x3");
  for (const Brick brick : {fetched, other, across}) {
    brick->GetNode()->SetRotation(Identity);
    brick->Get<RigidBody>()->SetVelocity({});
  }
  const Vec3 place = Scene()->GetNode()->Position() + Vec3{1, 0, -1};
  fetched->GetNode()->SetPosition(place);
  other->GetNode()->SetPosition(place + Right * 2 * BrickConnectivity::BaseKanvoUnitSize.x);
  DestroyNow(across->Get<RigidBody>());
  const Ref<BrickConnectivity> upper = across->GetBrickConnectivity();
  upper->Connect(fetched->GetBrickConnectivity()->pegs.at(0), FirstStudHole(across), true);
  ASSERT_THAT(other->GetBrickConnectivity()->DirectlyAttachedBricksToPegs(), Contains(upper));
  ASSERT_TRUE(across->GetNode()->IsWithin(fetched->GetNode()));
  app.Step(0.5f);

  app.Tap(fetched);
  app.WaitUntil([&] { return bool(fetched->GetNode()->GetInParent<KanvoZorbinTokkel>()); }, 10);
  EXPECT_THAT(other->GetBrickConnectivity()->DirectlyAttachedBricksToPegs(), Not(Contains(upper)));
  const Ref<Node> holder = fetched->GetNode()->GetInParent<KanvoZorbinTokkel>()->GetNode();
  app.Drag(other, Scene()->CenterStage()->Position() + Vec3{-1.5f, 0.5f, 0});
  app.Step(2);
  ASSERT_TRUE(across);
  EXPECT_TRUE(across->GetNode()->IsWithin(holder));
  EXPECT_GT(across->Position().y, 0.2f);
  EXPECT_EQ(app.ErrorCount(), 0);
}

// Beside the car the lawn has ended and the fields go on: a brick that rolled there upside down has its studs in the
// ground, and a figure let go onto them was seated hanging into it, and fell through the world with the brick.
TEST_F(Statue, NoFigureIsSeatedOnTheStudsOfABrickLyingUpsideDownInTheFields) {
  WaitForPlay();
  const auto koshel = Figures()->Koshel();
  const Brick brick = TakeFromPanel();
  DestroyNow(brick->Get<RigidBody>());
  brick->GetNode()->SetRotation(Euler(180, 0, 0));
  const Vec3 beside = Scene()->GetNode()->Position() + Vec3{-4.8f, 0, -0.2f};
  brick->GetNode()->SetPosition(beside);
  const Vec3 studs = brick->GetBrickConnectivity()->pegs.at(0)->Position();
  brick->GetNode()->SetPosition(beside + Up * (beside.y - studs.y));
  app.Step(0.2f);

  app.Drag(koshel, brick->GetBrickConnectivity()->pegs.at(0)->Position() + Up * 0.3f);
  app.Step(2);
  EXPECT_FALSE(koshel->GetNode()->IsWithin(brick->GetNode()));
  EXPECT_GT(koshel->Position().y, -0.05f);
  EXPECT_EQ(app.ErrorCount(), 0);
}

// The car stands on the lawn beside the statue: a brick that fell against its back with its studs towards it held them
// inside the car, and a bear let go onto them was seated lying in it; his shapes joined the brick's body, and the car
// pushed both out of its bottom, through the lawn. Neither he nor a brick is seated there.
TEST_F(Statue, NothingIsSeatedInsideTheCarOnTheStudsOfABrickLyingAgainstIt) {
  WaitForPlay();
  const Bounds car = Scene()->CarController()->CarTransform()->GetInChildren<BoxCollider>()->WorldBounds();
  const Brick lying = TakeFromPanel(), other = TakeFromPanel();
  DestroyNow(lying->Get<RigidBody>());
  lying->GetNode()->SetRotation(AngleAxis(90, Forward));
  if (lying->GetBrickConnectivity()->pegs.at(0)->GetNode()->Up().x > 0)
    lying->GetNode()->SetRotation(AngleAxis(-90, Forward));
  const Bounds body = lying->GetBrickConnectivity()->bodyCollider->WorldBounds();
  lying->GetNode()->SetPosition(lying->Position() +
                                Vec3{car.max.x - body.min.x, -body.min.y, car.Center().z - body.Center().z});
  app.Step(0.1f);
  // Of its upper row, which faces the car above its sill.
  const Ref<Peg> stud =
      std::ranges::max(lying->GetBrickConnectivity()->pegs, {}, [](Ref<Peg> peg) { return peg->Position().y; });
  ASSERT_LT(stud->GetNode()->Up().x, -0.9f);

  for (const Ref<BrickConnectivity> seated :
       {Figures()->Koshel()->GetBrickConnectivity(), other->GetBrickConnectivity()}) {
    Ref<Hole> hole;
    for (Ref<Hole> each : seated->holes) {
      if (!hole && each->connectionType == stud->connectionType) hole = each;
    }
    ASSERT_TRUE(hole) << seated->Name();
    const Pose seat = seated->EvaluateAttachedPositionAndRotation(stud, hole);
    EXPECT_FALSE(seated->TestPhysicalFitment(seat.position, seat.rotation, false, seated)) << seated->Name();
  }
  EXPECT_EQ(app.ErrorCount(), 0);
}

TEST_F(Statue, TheLastBrickLocksThePanelUntilOneIsGone) {
  WaitForPlay();
  const auto rainbow =
      Drive::Target("Rainbow").RequireNode()->Get<BuildBigThingAlternatingDraggableBrickDragOutElement>();
  while (CountOfBricks() < BuildBigThingBricksController::brickLimit) {
    EXPECT_FALSE(Bricks()->IsDispenserLocked());
    Bricks()->HandleElementDraggedOut(rainbow, nullptr);
  }
  EXPECT_TRUE(Bricks()->IsDispenserLocked());
  Bricks()->HandleElementDraggedOut(rainbow, nullptr);
  EXPECT_EQ(CountOfBricks(), BuildBigThingBricksController::brickLimit);
  Bricks()->DestroyBrick(Bricks()->Bricks().back());
  EXPECT_FALSE(Bricks()->IsDispenserLocked());
}

TEST(StatuePanel, AlternatingItemsGiveTheirColoursAndBricksInTurn) {
  const auto node = Node::CreateDormant("Items");
  const Template<BaseDraggableBrick> first{"First", [](Ref<Node>) {}}, second{"Second", [](Ref<Node>) {}};
  const auto alternating = node->Add<BuildBigThingAlternatingDraggableBrickDragOutElement>();
  alternating->colors = {Content::Palette::Red, Content::Palette::Blue, Content::Palette::Green};
  for (Color expected : {Content::Palette::Red, Content::Palette::Blue, Content::Palette::Green, Content::Palette::Red})
    EXPECT_EQ(alternating->GetColor(), expected);

  const auto queued = node->Add<BuildBigThingAlternatingQueuedDraggableBrickDragOutElement>();
  queued->templates = {first, second};
  queued->colors = {Content::Palette::Red, Content::Palette::Blue};
  for (const auto& [name, color] : {std::pair{"Second", Content::Palette::Red},
                                    {"First", Content::Palette::Red},
                                    {"Second", Content::Palette::Blue},
                                    {"First", Content::Palette::Blue}}) {
    EXPECT_EQ(queued->GetTemplate().Name(), name);
    EXPECT_EQ(queued->GetColor(), color);
  }
  DestroyNow(node);
}

TEST_F(Statue, TheCarKnocksTheTopOffAndZorbinFetchesABrickForIt) {
  WaitForPlay();
  const auto zorbin = Figures()->Zorbin();
  EXPECT_FALSE(zorbin->GetBrickConnectivity()->IsAttached());
  EXPECT_FALSE(Figures()->Koshel()->GetBrickConnectivity()->IsAttached());
  app.WaitUntil([&] { return Figures()->IsHolding(zorbin); }, 10);
  app.WaitUntil([&] { return !Figures()->IsHolding(zorbin); }, 10);
  EXPECT_EQ(app.ErrorCount(), 0);
}

// Leaving before the car reaches the statue: the intro is dropped, the car goes back, the statue stays whole, and the
// next visit starts with both figures out of the car at their places and every brick touchable.
TEST(StatueVisits, LeavingDuringTheIntroLeavesTheStatueWholeAndTheNextVisitStartsAtTheStartPoses) {
  Drive::Driver app(Content::Drive::BuildStatueScene);
  const auto scene = BuildBigThingSceneController::Instance();
  const Ref<Node> car = scene->CarController()->CarTransform();
  const Vec3 start = car->Position();
  app.Step(0.5f);
  ASSERT_TRUE(scene->CarController()->ZorbinIsSitting());
  scene->HandleTransitionAway();
  app.Step(2);
  EXPECT_THAT(app.TakeJournal().sounds, Not(Contains("sfx_gfd_buildbigthing_car_crashing_peanut")));
  EXPECT_LT(Distance(car->Position(), start), 0.01f);
  for (Ref<BaseDraggableBrick> brick : scene->statue->Bricks()) EXPECT_FALSE(brick->Get<RigidBody>());

  scene->HandleTransitionIn();
  scene->HandleTransitionInComplete();
  app.Step(0.1f);
  const auto figures = scene->Characters();
  for (const auto& [figure, home] : {std::pair{figures->Zorbin(), figures->ZorbinInitialPosition()},
                                     {figures->Koshel(), figures->KoshelInitialPosition()}}) {
    EXPECT_FALSE(figure->GetBrickConnectivity()->IsAttached());
    EXPECT_LT(Distance(figure->Position(), home), 0.01f);
  }
  EXPECT_TRUE(std::ranges::all_of(scene->BController()->Bricks(), [](auto brick) { return brick->IsTouchable(); }));
  EXPECT_EQ(app.ErrorCount(), 0);
}

// Put down where he is seen, a figure stays there.
TEST_F(Statue, AFigurePutDownInSightStaysThere) {
  WaitForPlay();
  const auto koshel = Figures()->Koshel();
  Figures()->InterruptAllActions();
  app.Drag(koshel, "0.8,0.3");
  app.Step(1);
  const Vec3 put = koshel->Position();
  app.Step(6);
  EXPECT_LT(Distance(koshel->Position(), put), 0.1f) << fmt::format("put at {}, now at {}", put, koshel->Position());
  EXPECT_EQ(app.ErrorCount(), 0);
}

// A figure found beyond a side of the view sets off back to the middle of the stage 3 s later. The stage heard nothing
// of a figure leaving the view, for it watched no mesh of his, and left him there out of every finger's reach.
class StatueOnScreen : public testing::TestWithParam<Vec2i> {};

TEST_P(StatueOnScreen, AFigureBeyondASideOfTheViewSetsOffBackToTheStage) {
  Drive::Driver app{App::Options{.scene = "SCN_GoForADrive_BuildBigThing", .size = GetParam()}};
  WaitForPlay(app);
  const auto zorbin = Figures()->Zorbin();
  // Once he has shown how a brick goes back, and his father has fetched one.
  app.WaitUntil([&] { return Figures()->IsHolding(zorbin); }, 10);
  app.WaitUntil([&] { return !Figures()->IsHolding(zorbin); }, 10);
  app.WaitUntil([] { return Figures()->IsHolding(Figures()->Koshel()); }, 10);
  app.Step(1);
  zorbin->GetNode()->SetPosition(Utils::ScreenRightPosition(Camera::Main(), zorbin->Position()) + Right * 2);
  app.Step(0.5f);
  ASSERT_FALSE(Drive::ReachablePoint(zorbin->GetNode())) << fmt::format("out of sight, at {}", zorbin->Position());
  EXPECT_FALSE(zorbin->NavAgent()->IsEnabled());
  app.WaitUntil([&] { return zorbin->NavAgent()->IsEnabled(); }, 4, "the walk back");
  EXPECT_EQ(app.ErrorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(, StatueOnScreen, testing::Values(Vec2i{1024, 768}, Vec2i{1280, 720}, Vec2i{1680, 720}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

}  // namespace
}  // namespace Testing
