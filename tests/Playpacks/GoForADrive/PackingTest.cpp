#include "Playpacks/GoForADrive/GoForADrive_AudioID.h"
#include "Playpacks/GoForADrive/Packing/ImperfectPackingSceneController.h"
#include "activity/carousel/SceneTransitionController.h"
#include "bricks/utils/VisibilityChangeHandler.h"
#include "content/common/Carousel.h"
#include "content/drive/Packing.h"
#include "content/toybox/BrickRig.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "foundation/utils/Utils.h"
#include "tests/support/Testing.h"
#include "tools/drive/Driver.h"

namespace Testing {
namespace {

using namespace KanvoVesko::GoForADrive;
using Controller = ImperfectPackingSceneController;
namespace SFX = GoForADrive_AudioID::SFX;

// A stud of the car's luggage rack, counted from its front left corner.
Ref<Peg> RackPeg(Ref<ImperfectPackingCar> car, int x, int z) {
  const Vec3 cell = Content::BrickSize{10, 4}.Cell(x, z);
  for (Ref<Peg> peg : car->GetBrickConnectivity()->pegs) {
    if (Near(peg->GetNode()->LocalPosition(), cell)) return peg;
  }
  throw std::runtime_error("no such stud");
}

Ref<Hole> Underside(Ref<BaseDraggableBrick> item) {
  for (Ref<Hole> hole : item->GetBrickConnectivity()->holes) {
    if (!hole->IsLogical()) return hole;
  }
  return nullptr;
}

class Packing : public testing::Test {
 protected:
  // The first visit: Zorbin has thrown the first set out, and Koshel has put one of it on the car.
  Packing() {
    app.WaitUntil(
        [&] { return car->NumAttachedPackingItems() == 1 && scene->State() == Controller::SceneState::Balancing; });
  }

  Ref<Peg> RackPeg(int x, int z) const { return Testing::RackPeg(car, x, z); }
  // A new piece of luggage, seated on the peg, with the car told as the activity tells it.
  Ref<BaseDraggableBrick> Load(Ref<Peg> peg) {
    const auto item = scene->brickSpawner->brickSets.at(0).Bricks.at(0).Instantiate(scene->GetNode());
    item->GetBrickConnectivity()->Connect(peg, Underside(item), false);
    car->BrickHasConnectedToSomething(item->GetBrickConnectivity());
    return item;
  }
  std::vector<Ref<BaseDraggableBrick>> Loose() const {
    std::vector<Ref<BaseDraggableBrick>> loose;
    for (Ref<BaseDraggableBrick> item : scene->allSceneBricks) {
      if (item && !item->GetBrickConnectivity()->HasConnections()) loose.push_back(item);
    }
    return loose;
  }
  // A set of two, both put on the car so that Koshel goes for the next set; then one is taken off again and laid on
  // the lawn at the offset from the scene, and is given back.
  Ref<BaseDraggableBrick> OneTakenOffAsKoshelFetches(Vec3 offset) {
    scene->difficultyManager->difficultyLevels.at(0) = 2;
    const auto loose = Loose();
    EXPECT_EQ(loose.size(), 2u);
    const auto piece = loose.at(0);
    piece->GetBrickConnectivity()->Connect(RackPeg(0, 0), Underside(piece), true);
    loose.at(1)->GetBrickConnectivity()->Connect(RackPeg(6, 0), Underside(loose.at(1)), true);
    app.WaitUntil([&] { return koshel->IsRestockingBricks; }, 5);
    piece->GetBrickConnectivity()->Disconnect(true);
    piece->GetNode()->SetPosition(scene->GetNode()->Position() + offset);
    return piece;
  }
  // Two loose pieces, one on the other a stud further in, in front of the car.
  std::pair<Ref<BaseDraggableBrick>, Ref<BaseDraggableBrick>> Stack() {
    const auto loose = Loose();
    const auto under = loose.at(0), over = loose.at(1);
    const auto below = under->GetBrickConnectivity(), above = over->GetBrickConnectivity();
    under->GetNode()->SetPositionAndRotation(scene->GetNode()->Position() + Vec3{0, 0, -2.5f}, Identity);
    std::pair<Ref<Peg>, Ref<Hole>> seat;
    float inwards = 0;
    for (Ref<Peg> peg : below->pegs) {
      for (Ref<Hole> hole : above->holes) {
        if (hole->IsLogical()) continue;
        const Vec3 offset = above->EvaluateAttachedPositionAndRotation(peg, hole).position - under->Position();
        if (std::abs(offset.z) < 0.05f && offset.x > inwards) seat = {peg, hole}, inwards = offset.x;
      }
    }
    if (!seat.first) throw std::runtime_error("no seat a stud in");
    above->Connect(seat.first, seat.second, true);
    return {under, over};
  }
  static bool Shown(Ref<BaseDraggableBrick> piece) {
    return piece->Get<KanvoVesko::Utilities::VisibilityChangeHandler>()->IsVisible();
  }
  // Pushed over the left edge of the view, with whatever is on it, until it is out of view. A piece on it a stud
  // further in is still partly in view then, and keeps it where it is.
  void PushOverTheLeftEdge(Ref<BaseDraggableBrick> piece) {
    const Vec3 edge = Utils::ScreenLeftPosition(Camera::Main(), piece->Position());
    for (float x = edge.x; Shown(piece) && x > edge.x - 3; x -= 0.05f) {
      Vec3 at = piece->Position();
      at.x = x;
      piece->GetNode()->SetPosition(at);
      app.StepOnce();
    }
    if (Shown(piece)) throw std::runtime_error("still in view");
  }
  static Ref<Peg> OuterStud(Ref<BaseDraggableBrick> piece) {
    Ref<Peg> outer;
    for (Ref<Peg> peg : piece->GetBrickConnectivity()->pegs) {
      if (!peg->attachedHole && (!outer || peg->Position().x < outer->Position().x)) outer = peg;
    }
    return outer;
  }
  bool Heard(const char* id) {
    const auto sounds = app.TakeJournal().sounds;
    return Contains(sounds, std::string(id));
  }

  Drive::Driver app{Content::Drive::PackingScene};
  Ref<Controller> scene = Controller::Instance();
  Ref<ImperfectPackingCar> car = scene->car;
  Ref<ImperfectPackingTokkel> zorbin = scene->ZorbinTokkel(), koshel = scene->KoshelTokkel();
};

TEST_F(Packing, TheFirstSetIsFetchedByZorbinAndOnePieceGoesOnTheMiddleOfTheCar) {
  EXPECT_EQ(scene->RestockingTokkel(), zorbin);
  EXPECT_EQ(scene->allSceneBricks.size(), 3u);
  EXPECT_NEAR(car->TargetLeftRightTiltValue(), 0.5f, 1e-4f);
  EXPECT_FALSE(zorbin->IsRestockingBricks);
  EXPECT_TRUE(zorbin->IsTouchable());
}

TEST_F(Packing, TheLoadLeansTheCarUntilItIsPrecariousAndMoreOnThatSideThrowsItAllOff) {
  scene->difficultyManager->difficultyLevels.at(0) = 8;  // so that no wave goal is met meanwhile
  // 1.6 left of the middle: 2 x 1.6 degrees.
  const auto left = Load(RackPeg(0, 0));
  EXPECT_NEAR(car->TargetLeftRightTiltValue(), (12 - 3.2f) / 24, 1e-4f);
  left->GetBrickConnectivity()->Disconnect(false);
  Destroy(left->GetNode());
  car->BrickHasDisconnectedFromSomething({});
  EXPECT_NEAR(car->TargetLeftRightTiltValue(), 0.5f, 1e-4f);

  // Four on the right edge make more than 12 degrees: over the edge.
  app.TakeJournal();
  Ref<Peg> peg = RackPeg(8, 0);
  for (int i = 0; i < 3; ++i) peg = Load(peg)->GetBrickConnectivity()->pegs.at(0);
  EXPECT_FALSE(car->IsPrecariousModeActivated());
  peg = Load(peg)->GetBrickConnectivity()->pegs.at(0);
  EXPECT_FLOAT_EQ(car->TargetLeftRightTiltValue(), 1);
  EXPECT_TRUE(car->IsPrecariousModeActivated());
  EXPECT_TRUE(Heard(SFX::gfd_imperfectpacking_car_leaning_precariously));
  app.WaitUntil([&] { return car->IsTemporarilyBalanced(); }, 10);
  EXPECT_FALSE(scene->IsBuckarooHappening());

  Load(peg);
  EXPECT_FALSE(car->IsPrecariousModeActivated());
  app.WaitUntil([&] { return scene->IsBuckarooHappening(); }, 1);
  app.WaitForSound(SFX::emb_hoover_oneshot, 2);
  app.WaitUntil([&] { return !scene->IsBuckarooHappening(); }, 3);
  EXPECT_EQ(scene->difficultyManager->currentWave, 1);
  EXPECT_THAT(scene->allSceneBricks, IsEmpty());
}

TEST_F(Packing, LevelsRunThroughEightAndThenLoopFromTheFifth) {
  const auto levels = scene->difficultyManager;
  std::vector<int> waves;
  for (int i = 0; i < 12; ++i) {
    waves.push_back(levels->difficultyLevels.at(levels->currentDifficultyIndex));
    levels->StartIncreasedDifficultyLevel();
  }
  EXPECT_THAT(waves, ElementsAre(1, 2, 2, 2, 3, 3, 3, 4, 3, 3, 3, 4));
  levels->IncreaseWave(), levels->IncreaseWave();
  EXPECT_EQ(levels->CurrentWaveBricksCount(), 9);
}

// A tap on a figure, or on the ground, during the walk to the car would leave the celebration waiting for good.
TEST_F(Packing, ACelebrationCannotBeHeldUpByTapsAndEndsWithATougherLevel) {
  const auto loose = Loose();
  ASSERT_EQ(loose.size(), 2u);
  loose.at(0)->GetBrickConnectivity()->Connect(RackPeg(0, 0), Underside(loose.at(0)), true);
  loose.at(1)->GetBrickConnectivity()->Connect(RackPeg(6, 0), Underside(loose.at(1)), true);
  app.WaitUntil([&] { return scene->State() == Controller::SceneState::Celebration; }, 5);
  EXPECT_FALSE(zorbin->IsTappable() || koshel->IsTappable());
  for (int i = 0; i < 40; ++i) {
    app.Step(0.1f);
    if (zorbin->GetNode()->Get<TouchInput>()->isTappable) app.Tap(zorbin);
    app.Tap(scene->GetNode()->Position() + Vec3{2, 0, -3});
  }
  // Walking on board, not put there when time runs out.
  app.WaitUntil([&] { return scene->State() != Controller::SceneState::Celebration; }, 12);
  EXPECT_EQ(scene->difficultyManager->currentDifficultyIndex, 1);
  EXPECT_TRUE(zorbin->IsTappable() && zorbin->IsDraggable());
}

TEST_F(Packing, ATappedPieceIsNeverFetchedByTheFigureThatIsFetchingTheNextSet) {
  const auto aside = OneTakenOffAsKoshelFetches({2, 0, -2.5f});
  app.Step(0.5f);
  Tokkel::SetActiveTokkel(koshel);
  app.Tap(aside);
  app.WaitUntil([&] { return scene->allSceneBricks.size() == 6; }, 10);
  app.WaitUntil([&] { return aside->GetNode()->IsWithin(zorbin->GetNode()); }, 10);
}

// A piece let go in the paws of the figure on his way to fetch a set made him the active figure, and the next tap on
// the lawn sent him there, to stand untouchable for good, still marked as fetching.
TEST_F(Packing, APieceLetGoInTheFetchersPawsLeavesTheLawnToTheOther) {
  const auto piece = OneTakenOffAsKoshelFetches({-1, 0, -2.5f});
  app.Step(0.2f);

  auto& finger = app.GetFinger(1);
  finger.Down(piece);
  for (int i = 0; i < 20; ++i) finger.MoveTo(koshel->VirtualBrick_BothHands()->pegs.at(0)->Position());
  ASSERT_TRUE(Contains(koshel->HeldBricks(), piece->GetBrickConnectivity())) << "over his paws";
  finger.Up();
  ASSERT_TRUE(koshel->IsRestockingBricks);
  EXPECT_EQ(Tokkel::ActiveTokkel(), zorbin);
  app.Tap(scene->GetNode()->Position() + Vec3{3, 0, -2});
  app.WaitUntil([&] { return !koshel->IsRestockingBricks && koshel->IsTouchable(); }, 15);
  EXPECT_EQ(app.ErrorCount(), 0);
}

// A buckaroo while Zorbin fetches a set: his laugh cuts the fetch short, and the clean-up starts the next one.
TEST_F(Packing, AfterABuckarooBothFiguresCanBeTouchedAndNeitherIsLeftFetching) {
  const auto buckaroo = [&] {
    scene->HandleBalancingActivityBuckaroo();
    app.WaitUntil([&] { return !scene->IsBuckarooHappening(); }, 3);
  };
  buckaroo();
  EXPECT_EQ(scene->RestockingTokkel(), koshel);
  buckaroo();
  ASSERT_EQ(scene->RestockingTokkel(), zorbin);
  ASSERT_TRUE(zorbin->IsRestockingBricks);
  buckaroo();
  app.Step(0.1f);
  EXPECT_EQ(scene->RestockingTokkel(), koshel);
  EXPECT_TRUE(zorbin->IsTouchable());
  EXPECT_FALSE(zorbin->IsRestockingBricks);
}

// Whoever stands on a piece as the clean-up hoovers it jumps off, and none can be put on one while they rise: the
// hoover would take the figure along.
TEST_F(Packing, TheHooverAfterABuckarooTakesNoFigureAlong) {
  const auto loose = Loose();
  ASSERT_FALSE(loose.empty());
  scene->HandleBalancingActivityBuckaroo();
  app.Step(0.1f);
  const auto feet = zorbin->GetBrickConnectivity();
  feet->Connect(loose.front()->GetBrickConnectivity()->pegs.at(0), feet->holes.at(0), true);
  ASSERT_TRUE(zorbin->GetNode()->IsWithin(loose.front()->GetNode()));
  app.WaitForSound(SFX::emb_hoover_oneshot, 2);
  for (Ref<BaseDraggableBrick> item : loose) {
    for (Ref<Peg> peg : item->GetBrickConnectivity()->pegs) EXPECT_FALSE(peg->IsEnabled());
  }
  app.WaitUntil([&] { return !scene->IsBuckarooHappening(); }, 3);
  app.Step(2);
  ASSERT_TRUE(zorbin);
  EXPECT_FALSE(feet->HasHoleConnections());
  EXPECT_LT(zorbin->Position().y, 0.1f);
  EXPECT_EQ(app.ErrorCount(), 0);
}

// The walkable ground ends short of the bottom of the view, but the lawn goes on: a piece let go in front of it, with
// Zorbin riding on it, sank through the grass, where both were seen and could not be reached.
TEST_F(Packing, APieceLetGoInFrontOfTheWalkableGroundLandsOnTheLawn) {
  const auto piece = Loose().front();
  const Vec3 front = scene->GetNode()->Position() + Vec3{0, 0.8f, -4.9f};
  ASSERT_TRUE(Utils::IsVisibleByCamera(front - Up * front.y, Camera::Main()));
  piece->GetNode()->SetPositionAndRotation(front, Identity);
  piece->GetNode()->GetOrAdd<RigidBody>();
  const auto feet = zorbin->GetBrickConnectivity();
  feet->Connect(piece->GetBrickConnectivity()->pegs.at(0), feet->holes.at(0), true);
  app.Step(2);
  EXPECT_GT(piece->Position().y, -0.02f);  // on the grass, whichever way up
  EXPECT_TRUE(Utils::IsVisibleByCamera(zorbin->Position(), Camera::Main()));
  EXPECT_EQ(app.ErrorCount(), 0);
}

// A piece can come to rest upside down on the lawn, its studs in the grass. Koshel, let go over it with a piece in his
// paws, hung from those studs inside the lawn with the piece he held deep below it; and a piece let go there hung
// from them inside the lawn too.
TEST_F(Packing, NothingLetGoOverAPieceLyingUpsideDownIsSeatedInsideTheLawn) {
  app.Step(3);  // Zorbin has fetched one of the two left, and hands it over
  ASSERT_EQ(Loose().size(), 1u);
  ASSERT_EQ(zorbin->HeldBricks().size(), 1u);
  const auto piece = Loose().front(), held = zorbin->HeldBricks().front()->Get<BaseDraggableBrick>();
  for (Ref<BaseDraggableBrick> each : {piece, held}) {
    if (const auto body = RigidBody::On(each->GetNode())) Destroy(body);
  }
  const Vec3 place = scene->GetNode()->Position() + Vec3{1.2f, 0, -2.8f};
  piece->GetNode()->SetPositionAndRotation(place, Euler(180, 0, 0));
  float lowest = Infinity;
  for (Ref<Peg> peg : piece->GetBrickConnectivity()->pegs) lowest = std::min(lowest, peg->Position().y);
  piece->GetNode()->SetPosition(place + Up * (place.y - lowest));
  const auto inPaws = held->GetBrickConnectivity();

  for (const bool figure : {true, false}) {
    SCOPED_TRACE(figure ? "Koshel, with a piece in his paws" : "a piece");
    const Ref<BaseDraggableBrick> dragged = figure ? Ref<BaseDraggableBrick>(koshel) : held;
    if (figure) {
      inPaws->Connect(koshel->VirtualBrick_BothHands()->pegs.at(0), inPaws->holes.at(0), true);
      koshel->GetNode()->SetPosition(place + Vec3{0, 0, 1.1f});
    } else {
      inPaws->Disconnect(true);
      held->GetNode()->SetPositionAndRotation(place + Vec3{-0.6f, 0, -1}, Identity);
    }
    app.Step(0.5f);
    // Lifted a little and put back, as a finger that tries whether it can be picked up.
    auto& finger = app.GetFinger(1);
    finger.Down(dragged);
    const Vec2 at = finger.Position();
    finger.MoveBy({0, 0.1f * Screen::Size().y}, 0.2f);
    finger.MoveTo(at, 0.2f);
    finger.Hold(0.2f);
    finger.Up();
    for (float t = 0; t < 1; t += Time::StepSeconds) {
      const Vec3 middle = dragged->Position() + dragged->GetNode()->Up() * 0.5f;
      ASSERT_GT(middle.y, 0) << fmt::format("its middle at {}", middle);
      ASSERT_GT(held->Position().y, -0.01f) << fmt::format("the piece at {}", held->Position());
      app.StepOnce();
    }
  }
  EXPECT_EQ(app.ErrorCount(), 0);
}

// The lawn sends the active figure where it is tapped: never the one fetching the next set, which would stand there
// for good, untouchable and still marked as fetching.
TEST_F(Packing, ATapOnTheLawnDoesNotCutAFetchShort) {
  const auto buckaroo = [&] {
    scene->HandleBalancingActivityBuckaroo();
    app.WaitUntil([&] { return !scene->IsBuckarooHappening(); }, 3);
  };
  buckaroo();
  Tokkel::SetActiveTokkel(zorbin);
  buckaroo();
  ASSERT_TRUE(zorbin->IsRestockingBricks);
  app.Step(0.3f);
  app.Tap(scene->GetNode()->Position() + Vec3{3, 0, -2});
  app.WaitUntil([&] { return !zorbin->IsRestockingBricks; }, 15);
  EXPECT_TRUE(zorbin->IsTouchable());
}

TEST_F(Packing, APickUpOrADropOfAPieceThatIsGoneDoesNothing) {
  const auto item = Loose().front();
  std::vector<bool> reports;
  scene->PickUpItem(koshel, item, [&](bool picked, Ref<ImperfectPackingTokkel>, Ref<BaseDraggableBrick>) {
    reports.push_back(picked);
  });
  Destroy(item->GetNode());
  app.WaitUntil([&] { return !reports.empty(); }, 10);
  EXPECT_THAT(reports, ElementsAre(false));

  // Hoovered: no longer the activity's, though not yet destroyed.
  const auto other = Loose().front();
  const Vec3 before = other->GetNode()->Position();
  std::erase(scene->allSceneBricks, other);
  scene->DropBrick(other);
  EXPECT_TRUE(Near(other->GetNode()->Position(), before));
}

TEST_F(Packing, AThrowOntoAPieceThatIsGoneInTheFlightJustFalls) {
  const auto loose = Loose();
  const auto thrown = loose.at(0), target = loose.at(1);
  const Ref<Peg> peg = target->GetBrickConnectivity()->pegs.at(0);
  scene->ThrowBrick(thrown, peg->Position() + Up * 0.5f, Identity, peg, Underside(thrown));
  Destroy(target->GetNode());
  app.Step(1);
  EXPECT_FALSE(thrown->GetBrickConnectivity()->HasHoleConnections());
  EXPECT_TRUE(thrown->IsTouchable());
}

// A piece is thrown onto a stud and, still in the air, out to a spot on the lawn, or the other way round: the later
// throw is the one that it makes. With both flights on, the first to land seated it and the other flew it on, seated,
// to its own spot, where it hung off the car at a distance and sank under the lawn as the car leant.
TEST_F(Packing, APieceThrownAgainInTheAirMakesOnlyTheLaterThrow) {
  for (const bool seatFirst : {true, false}) {
    SCOPED_TRACE(seatFirst ? "onto the stud, then to the lawn" : "to the lawn, then onto the stud");
    const auto loose = Loose();
    ASSERT_GE(loose.size(), 2u);
    const auto thrown = loose.at(0);
    const auto item = thrown->Get<ImperfectPackingPackingItem>();
    const Ref<Peg> peg = loose.at(1)->GetBrickConnectivity()->pegs.at(0);
    const Pose seat = thrown->GetBrickConnectivity()->EvaluateAttachedPositionAndRotation(peg, Underside(thrown));
    const Vec3 spot = scene->ThrowingTargetSpot.at(0)->Position();
    const auto onto = [&] { scene->ThrowBrick(thrown, seat.position, seat.rotation, peg, Underside(thrown)); };
    const auto away = [&] { item->ThrowToTargetFirst(spot, Controller::ItemThrowSeconds, {}); };
    seatFirst ? onto() : away();
    app.Step(0.2f);
    seatFirst ? away() : onto();
    app.Step(Controller::ThrowSeconds + 0.1f);  // before a figure comes to fetch it
    ASSERT_TRUE(thrown);
    if (seatFirst) {
      EXPECT_FALSE(thrown->GetBrickConnectivity()->IsConnectedTo(peg->Brick()));
      EXPECT_LT(Distance(XZ(thrown->Position()), XZ(spot)), 0.5f) << fmt::format("{}", thrown->Position());
    } else {
      EXPECT_TRUE(thrown->GetBrickConnectivity()->IsConnectedTo(peg->Brick()));
      EXPECT_LT(Distance(thrown->Position(), peg->Position()), 0.6f) << fmt::format("{}", thrown->Position());
    }
    thrown->GetBrickConnectivity()->Disconnect(true);
    app.Step(1);
  }
  EXPECT_EQ(app.ErrorCount(), 0);
}

// A finger can carry a piece to the edge of the screen and a little past it: it goes out of view while it is held, and
// it is let go there.
TEST_F(Packing, APieceLetGoOutOfViewComesBackFromTheTop) {
  const auto piece = Loose().front();
  auto& finger = app.GetFinger(1);
  finger.Down(piece);
  finger.MoveTo(Vec2{0.9f, 0.3f} * Screen::Size(), 0.3f);
  ASSERT_TRUE(piece->IsDragging());
  piece->Get<KanvoVesko::Utilities::VisibilityChangeHandler>()->HandleVisibilityChanged(false);
  finger.Up();
  app.WaitUntil([&] { return piece->Position().y > 4; }, 2);
}

// Nothing else tells a piece out of view that it is now alone there: it left the view while joined to one in view.
TEST_F(Packing, APieceLeftOutOfViewWhenTheOneOnItIsTakenOffComesBackFromTheTop) {
  const auto [under, over] = Stack();
  PushOverTheLeftEdge(under);
  ASSERT_TRUE(Shown(over));
  app.Step(0.5f);
  auto& finger = app.GetFinger(1);
  finger.Down(over);
  finger.MoveTo(Vec2{0.5f, 0.3f} * Screen::Size(), 0.4f);
  ASSERT_TRUE(over->IsDragging());
  finger.Up();
  app.WaitUntil([&] { return under->Position().y > 4; }, 2);
  app.Step(3);
  EXPECT_TRUE(Utils::IsVisibleByCamera(under->Position(), Camera::Main())) << fmt::format("{}", under->Position());
  EXPECT_EQ(app.ErrorCount(), 0);
}

// Zorbin on a piece out of view could be found by no finger: whether he was on it as it went out of view, and it came
// back from the top or stayed for a piece in view on it, or was let go on it there.
class PackingFigureOutOfView : public Packing, public testing::WithParamInterface<const char*> {};

TEST_P(PackingFigureOutOfView, StepsOffAndWalksBackIntoView) {
  const std::string_view way = GetParam();
  const bool alone = way == "WentAlone", letGoThere = way == "LetGoThere";
  const auto [under, over] = Stack();
  if (alone) over->GetBrickConnectivity()->Disconnect(true);
  const auto feet = zorbin->GetBrickConnectivity();
  if (!letGoThere) feet->Connect(OuterStud(under), feet->holes.at(0), true);
  PushOverTheLeftEdge(under);
  if (!alone) ASSERT_TRUE(Shown(over));
  if (letGoThere) {
    feet->Connect(OuterStud(under), feet->holes.at(0), true);
    ASSERT_FALSE(Utils::IsVisibleByCamera(zorbin->Position() + Up * 0.6f, Camera::Main()));
    scene->HandleTokkelReleasedOnSomething(feet, under->GetBrickConnectivity());
  }
  app.Step(5);
  EXPECT_FALSE(zorbin->GetNode()->IsWithin(under->GetNode()));
  EXPECT_LT(zorbin->Position().y, 0.1f);
  EXPECT_TRUE(Utils::IsVisibleByCamera(zorbin->Position() + Up * 0.6f, Camera::Main()))
      << fmt::format("{}", zorbin->Position());
  EXPECT_EQ(app.ErrorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(, PackingFigureOutOfView, testing::Values("WentAlone", "WentUnderOneInView", "LetGoThere"),
                         [](const auto& info) { return std::string(info.param); });

class Neighbour : public AbstractSceneController<Neighbour> {
 public:
  void HandleTimeOut() override {}
};

void BuildCarousel(Ref<Node> stage) {
  const Content::CarouselActivity neighbour{.address = "PackingNeighbour", .index = 0};
  Scenes::Register({neighbour.address, [=](Ref<Node> scene) { Content::AddActivity<Neighbour>(scene, neighbour); }});
  Content::AddCarousel(stage, {neighbour.address, Content::Drive::PackingScene});
}

// The packing, slid to from its neighbour.
class PackingInTheCarousel : public testing::Test {
 protected:
  PackingInTheCarousel() {
    Settle();
    app.Tap("RightArrow");
    Settle();
  }
  void Settle() {
    app.WaitUntil([&] { return !carousel->IsTransitionInProgress() && !Scenes::IsBusy(); });
  }

  Drive::Driver app{BuildCarousel};
  Ref<SceneTransitionController> carousel = SceneTransitionController::Instance();
};

// A piece that went out of view while the activity slid away comes back in once the activity is on show again.
TEST_F(PackingInTheCarousel, APieceThatFellWhileAwayIsDroppedBackOnReturn) {
  const auto scene = Controller::Instance();
  app.WaitUntil([&] { return scene->car->NumAttachedPackingItems() == 1; });
  Ref<BaseDraggableBrick> piece;
  for (Ref<BaseDraggableBrick> item : scene->allSceneBricks) {
    if (!item->GetBrickConnectivity()->HasConnections()) piece = item;
  }
  ASSERT_TRUE(piece);

  piece->Get<KanvoVesko::Utilities::VisibilityChangeHandler>()->HandleVisibilityChanged(false);
  app.Tap("LeftArrow");
  Settle();
  app.Step(1);
  EXPECT_GE(scene->PendingFallingBricks(), 1);
  EXPECT_FALSE(RigidBody::On(piece->GetNode()));

  app.Tap("RightArrow");
  Settle();
  app.WaitUntil([&] { return scene->PendingFallingBricks() == 0; }, 5);
  EXPECT_TRUE(RigidBody::On(piece->GetNode()));
  EXPECT_TRUE(Contains(scene->allSceneBricks, piece));
}

// On the way in, the activity makes one of its own figures the active one: never the one it has just sent to fetch a
// set, whom the lawn's first tap would otherwise send away, to stand untouchable for good.
TEST_F(PackingInTheCarousel, ATapOnTheLawnOnTheWayInDoesNotCutAFetchShort) {
  const auto scene = Controller::Instance();
  const Ref<ImperfectPackingTokkel> fetcher = scene->RestockingTokkel();
  ASSERT_TRUE(fetcher && fetcher->IsRestockingBricks);
  EXPECT_NE(Tokkel::ActiveTokkel(), fetcher);
  app.Step(0.3f);
  app.Tap(scene->GetNode()->Position() + Vec3{3, 0, -2});
  app.WaitUntil([&] { return !fetcher->IsRestockingBricks; }, 15);
  EXPECT_TRUE(fetcher->IsTouchable());
}

// The family drives off and back while the activity is away, and sends one figure for the next set: coming back during
// that fetch sends nobody else, since the fetcher's throw would call the other away from a fetch of its own, to stand
// untouchable for good.
TEST_F(PackingInTheCarousel, ComingBackDuringAFetchStartsNoOther) {
  const auto scene = Controller::Instance();
  const std::vector figures{scene->ZorbinTokkel(), scene->KoshelTokkel()};
  const auto fetchers = [&] {
    return std::ranges::count_if(figures, [](auto each) { return each->IsRestockingBricks; });
  };
  app.WaitUntil([&] { return scene->State() == Controller::SceneState::Balancing && fetchers() == 0; }, 15);

  scene->HandleOnCarFullyPopulated();
  app.Tap("LeftArrow");
  Settle();
  app.WaitUntil([&] { return fetchers() == 1; }, 10, "a fetch while away");
  app.Tap("RightArrow");
  Settle();
  EXPECT_EQ(fetchers(), 1);
  app.WaitUntil([&] { return fetchers() == 0 && scene->State() == Controller::SceneState::Balancing; }, 15);
  app.Step(5);
  EXPECT_EQ(fetchers(), 0);
  for (const auto& figure : figures) EXPECT_TRUE(figure->IsTouchable()) << figure->GetNode()->Name();
}

// The last pieces go on the car while the activity is away, and the car has not settled with them when it is back: the
// figure sent for the next set must bring it alone, since a second one sent for the wave after would be called away
// mid-fetch by the first one's throw, to stand untouchable for good.
TEST_F(PackingInTheCarousel, ALoadFinishedWhileAwaySendsOneFigureForTheNextSet) {
  const auto scene = Controller::Instance();
  const std::vector figures{scene->ZorbinTokkel(), scene->KoshelTokkel()};
  const auto fetchers = [&] {
    return std::ranges::count_if(figures, [](auto each) { return each->IsRestockingBricks; });
  };
  scene->difficultyManager->difficultyLevels.at(0) = 2;
  app.WaitUntil([&] { return scene->car->NumAttachedPackingItems() == 1 && fetchers() == 0; }, 15);

  app.Tap("LeftArrow");
  Settle();
  int column = 0;
  for (Ref<BaseDraggableBrick> item : std::vector(scene->allSceneBricks)) {
    if (item->GetBrickConnectivity()->HasConnections()) continue;
    item->GetBrickConnectivity()->Connect(RackPeg(scene->car, column, 0), Underside(item), true);
    column += 6;
  }
  ASSERT_EQ(column, 12) << "two loose pieces";
  app.Tap("RightArrow");
  Settle();
  std::int64_t most = 0;
  for (int i = 0; i < 60; ++i) {
    app.Step(0.1f);
    most = std::max(most, static_cast<std::int64_t>(fetchers()));
  }
  EXPECT_EQ(most, 1);
  app.Step(3);
  for (const auto& figure : figures) {
    EXPECT_TRUE(figure->IsTouchable() && !figure->IsRestockingBricks) << figure->GetNode()->Name();
  }
  // The goal that was met counts at the next piece thrown on.
  EXPECT_EQ(scene->difficultyManager->currentWave, 1);
  const auto held = [&] {
    for (const auto& figure : figures) {
      if (!figure->HeldBricks().empty()) return figure->HeldBricks().front();
    }
    return Ref<BrickConnectivity>();
  };
  app.WaitUntil([&] { return bool(held()); }, 5, "a piece in the paws");
  app.Tap(held()->GetNode());
  app.WaitUntil([&] { return scene->difficultyManager->currentWave == 2; }, 10, "the next wave");
}

// The view is narrowest at 4:3, where the lawn's front corners lie beyond its sides: a figure must not be able to stand
// there, where no finger could find it, nor behind the hedges and bushes along the back of the lawn.
TEST(PackingAtFourToThree, EveryPlaceAFigureCanStandIsInViewAndInFrontOfTheHedges) {
  Drive::Driver app(App::Options{.scene = Content::Drive::PackingScene, .size = {1024, 768}});
  app.Step(1);
  const Ref<Camera> camera = Camera::Main();
  const Vec3 stage = Controller::Instance()->GetNode()->Position();
  for (const float x : {-9.f, -6.f, 6.f, 9.f}) {
    for (const float z : {-5.f, -3.f, 0.f, 3.f}) {
      const auto standing = NavMesh::NearestPoint(stage + Vec3{x, 0, z});
      ASSERT_TRUE(standing);
      for (const Vec3& part : {*standing, *standing + Up * 1.2f}) {  // feet and head
        EXPECT_TRUE(Utils::IsVisibleByCamera(part, camera)) << "near " << x << ", " << z;
      }
    }
  }
  constexpr float HedgesFront = 3.85f;
  for (const float x : {-2.f, 1.9f, 5.f, 7.5f}) {
    const auto standing = NavMesh::NearestPoint(stage + Vec3{x, 0, 6});
    ASSERT_TRUE(standing);
    EXPECT_LT(standing->z - stage.z, HedgesFront) << "behind " << x;
  }
}

}  // namespace
}  // namespace Testing
