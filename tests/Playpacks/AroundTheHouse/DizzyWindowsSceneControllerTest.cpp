#include "Playpacks/AroundTheHouse/DizzyWindows/DizzyWindowsSceneController.h"

#include <algorithm>
#include <array>
#include <functional>

#include "content/house/DizzyWindowsScene.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "foundation/utils/Utils.h"
#include "tests/support/Testing.h"
#include "tools/drive/Driver.h"

namespace Testing {
namespace {

using namespace KanvoVesko::AroundTheHouse;
using State = DizzyWindowsSceneController::GameState;

// The moments of spin-and-find that a finger hits only by luck, in its own scene.
class DizzyWindowsScene : public testing::Test {
 protected:
  static Ref<DizzyWindowsSceneController> Scene() { return DizzyWindowsSceneController::Instance(); }
  static Ref<Tokkel> Figure(int index) { return Scene()->sceneFigs.at(index); }
  static bool InHouse(Ref<Tokkel> figure) {
    return figure->CurrentActivity() == Ref<Tokkels::AbstractActivityController>(Scene()->activity.inHouse);
  }
  void Seat(Ref<Tokkel> figure) {
    app.Tap(figure);
    app.WaitUntil([&] { return !Scene()->spinner->IsAvailable(); }, 8);
  }
  // A finger holds it as the room slides away and lets it go beside the neighbouring activity, where nobody listens
  // for it; the view comes back with it beyond the screen's edge at `point` on it, and the room slides back in.
  void CarryOffAsTheRoomSlidesAwayAndBack(const Drive::Target& what, std::function<Vec3()> point) {
    const Ref<Node> camera = Camera::Main()->GetNode();
    const Vec3 view = camera->Position();
    Drive::Finger& finger = app.GetFinger(0);
    Scene()->HandleTransitionAway();
    finger.Down(what);
    finger.MoveBy({30, 0}, 0.3f);
    camera->SetPosition(view + Right * 16);
    finger.MoveBy({30, 0}, 0.3f);
    finger.Up();
    app.Step(2);
    camera->SetPosition(view);
    ASSERT_FALSE(Utils::IsVisibleByCamera(point(), Camera::Main()));
    Scene()->HandleTransitionIn();
    Scene()->HandleTransitionInComplete();
  }

  Drive::Driver app{Content::House::DizzyWindowsScene};
};

TEST_F(DizzyWindowsScene, TapsOnAFigureOnItsWayInAreIgnoredSoThatItArrives) {
  app.Step(2);
  Seat(Figure(0));
  // Every traveller is tapped again and again as it walks; none turns away from the door.
  for (int i = 0; i < 12; ++i) {
    for (int f = 1; f < 4; ++f) {
      if (!InHouse(Figure(f)) && Figure(f)->IsTouchable()) app.Tap(Figure(f));
    }
    app.Step(0.25f);
  }
  app.WaitUntil([&] { return InHouse(Figure(1)) && InHouse(Figure(2)) && InHouse(Figure(3)); }, 10);
  app.WaitUntil([&] { return Scene()->State() == State::Spinning; }, 6);
  EXPECT_TRUE(Scene()->spinner->IsTouchable());
  EXPECT_EQ(app.ErrorCount(), 0);
}

// One finger holds a figure by the door and another a figure on the seat, and both let go: the seat changes hands
// several times in a second, and each trip in is called off by a traveller still held, in a new order by the door. The
// trip that at last sets off takes everyone in: none called off before it sends a figure in after it, whose walk would
// take the place of the new trip's, which would wait for it for good.
TEST_F(DizzyWindowsScene, ATripCalledOffSendsNobodyMoreSoTheNextTakesEveryoneIn) {
  app.Step(2);
  Drive::Finger &door = app.GetFinger(0), &seat = app.GetFinger(1);
  door.Down(Figure(1));
  door.MoveTo(Scene()->jumpToDoorPoint + Up * DizzyWindowsSceneController::FigureMiddle, 0.5f);
  seat.Down(Figure(0));
  seat.MoveTo(Scene()->spinner->Position() + Up * DizzyWindowsSceneController::FigureMiddle, 0.5f);
  seat.Hold(0.5f);
  // Let go further from the door than the others, it goes in last.
  door.MoveTo(Scene()->jumpToDoorPoint + Backward * 5 + Left * 3);
  door.Up();
  app.Step(0.5f);
  if (seat.IsDown()) seat.Up();
  const auto inside = [&] { return std::ranges::count_if(Scene()->sceneFigs, InHouse); };
  app.WaitUntil([&] { return inside() == 3; }, 10, "three in the house");
  app.WaitUntil([&] { return Scene()->State() == State::Spinning; }, 6);
  const Ref<Tokkel> seated = Scene()->spinner->TryGetAttachedFigComponent<Tokkel>();
  ASSERT_TRUE(seated);
  EXPECT_FALSE(InHouse(seated));
  EXPECT_TRUE(Drive::Target(seated).TryPressPoint());
  EXPECT_EQ(app.ErrorCount(), 0);
}

// Koshel sits down and is taken off again at once, and Ramsa sits down before her turn to set off into the house for
// him has come. Her own trip takes the others in, and his sends nobody more: sent in as well, she left the seat
// empty and the house full, with everyone inside and nobody left to sit down and bring them out.
TEST_F(DizzyWindowsScene, AFigureThatSitsDownBeforeHerTurnToGoInForAnotherStaysSeated) {
  app.Step(2);
  const Ref<Tokkel> koshel = Figure(3), ramsa = Figure(2);
  Seat(koshel);
  Scene()->JumpFromSpinner();
  Scene()->spinner->AttachTokkel(ramsa);
  app.WaitForSound("sfx_emb_door_close", 15);
  EXPECT_EQ(Scene()->spinner->TryGetAttachedFigComponent<Tokkel>(), ramsa);
  for (int f : {0, 1, 3}) {
    EXPECT_TRUE(InHouse(Figure(f)) && Figure(f)->Get<DizzyWindowsObject>()->IsPlaced()) << Figure(f)->GetNode()->Name();
  }
  app.WaitUntil([&] { return Scene()->State() == State::Searching; }, 10);
  EXPECT_EQ(app.ErrorCount(), 0);
}

// Koshel is taken off the seat and put straight back on it as one of the others lands in the hallway, and another,
// nearer the doorstep, sets off first on his new trip in. The one landing is the new trip's to take in: taken in by
// the old one too, it was put at its hiding place and then sent from there out to the door and in again, and left in
// the hallway, out of reach and away from its window.
TEST_F(DizzyWindowsScene, AFigureJumpingInAsTheSeatChangesHandsIsTakenInOnceToItsHidingPlace) {
  app.Step(2);
  const Ref<Tokkel> koshel = Figure(3);
  Seat(koshel);
  // Landing in the hallway, while another is nearer the doorstep and so sets off before it.
  const auto door = [&](int f) { return Magnitude(Figure(f)->Position() - Scene()->jumpToDoorPoint); };
  const auto jumpingIn = [&] {
    return std::ranges::any_of(std::array{0, 1, 2}, [&](int f) {
      const Vec3 at = Figure(f)->Position();
      return Figure(f)->IsAboveTheGround() && !InHouse(Figure(f)) &&
             Magnitude(at - Scene()->jumpInsideHousePoint) < door(f) &&
             std::ranges::any_of(
                 std::array{0, 1, 2}, [&](int o) { return o != f && !InHouse(Figure(o)) && door(o) < door(f); });
    });
  };
  app.WaitUntil(jumpingIn, 10, "one jumping in");
  koshel->GetBrickConnectivity()->Disconnect(true);
  Scene()->spinner->AttachTokkel(koshel);
  app.WaitForSound("sfx_emb_door_close", 15);
  for (int f : {0, 1, 2}) {
    const Ref<DizzyWindowsObject> object = Figure(f)->Get<DizzyWindowsObject>();
    ASSERT_TRUE(InHouse(Figure(f)) && object->IsPlaced()) << Figure(f)->GetNode()->Name();
    EXPECT_TRUE(Near(Figure(f)->Position(),
                     object->placementPoint->Position() + DizzyWindowsHousePlacementPoint::FigureOffset, 0.05f))
        << Figure(f)->GetNode()->Name();
  }
  app.WaitUntil([&] { return Scene()->State() == State::Searching; }, 10);
  EXPECT_EQ(app.ErrorCount(), 0);
}

// A traveller is carried off, which calls the trip in off, and put on the seat as the first by the door jumps in. The
// new trip sends the one in the air on and takes it in: taken in by the trip called off, and out again with everyone
// inside, it was out while the new trip waited for it for good, with the seated figure and the spinner out of reach.
TEST_F(DizzyWindowsScene, OneJumpingInForATripCalledOffIsTakenInByTheNextAndTheSeatOpensAgain) {
  app.Step(2);
  Seat(Figure(3));
  app.Step(0.5f);
  const auto door = [&](int f) { return Magnitude(Figure(f)->Position() - Scene()->jumpToDoorPoint); };
  // Not the first by the door, who jumps in, nor the last, who would be nearer the door than the one in the air and go
  // first on the new trip.
  std::array travellers{0, 1, 2};
  std::ranges::sort(travellers, {}, door);
  const int carried = travellers[1];
  Drive::Finger& finger = app.GetFinger(0);
  const Vec3 seat = Scene()->spinner->Position() + Up * DizzyWindowsSceneController::FigureMiddle;
  finger.Down(Figure(carried));
  finger.MoveTo(seat + Left * 3, 0.3f);
  const auto jumpingIn = [&] {
    return std::ranges::any_of(std::array{0, 1, 2}, [&](int f) {
      return f != carried && !InHouse(Figure(f)) && door(f) < 1 &&
             Figure(f)->AnimationDriver()->GetBool(Tokkels::AnimationId::IsJumping);
    });
  };
  app.WaitUntil(jumpingIn, 10, "one jumping in");
  finger.MoveTo(seat, 0.05f);
  finger.Up();
  app.WaitUntil([&] { return Scene()->spinner->TryGetAttachedFigComponent<Tokkel>() == Figure(carried); }, 2);
  app.WaitUntil([&] { return Scene()->State() == State::Spinning; }, 15, "the spin");
  for (int f : {0, 1, 2, 3}) {
    if (f == carried) continue;
    EXPECT_TRUE(InHouse(Figure(f)) && Figure(f)->Get<DizzyWindowsObject>()->IsPlaced()) << Figure(f)->GetNode()->Name();
  }
  EXPECT_TRUE(Drive::Target(Figure(carried)).TryPressPoint());
  EXPECT_EQ(app.ErrorCount(), 0);
}

TEST_F(DizzyWindowsScene, ASpinThatEndsAfterItsFigureWasCarriedOffAsksForNothing) {
  app.Step(2);
  const Ref<Tokkel> seated = Figure(0);
  Seat(seated);
  app.WaitUntil([&] { return Scene()->State() == State::Spinning; }, 20);
  app.Drag(seated, Scene()->exitSpinnerPoint + Vec3{2, 0, -1});
  EXPECT_TRUE(Scene()->spinner->IsAvailable());
  EXPECT_EQ(Scene()->State(), State::None);
  app.Step(6);
  EXPECT_EQ(Scene()->State(), State::None);
  EXPECT_EQ(Scene()->ObjectToFind(), DizzyWindowsId::None);
  EXPECT_FALSE(Scene()->popup->IsShown());
  // Everyone came back out of the house.
  app.WaitUntil([&] { return !InHouse(Figure(1)) && !InHouse(Figure(2)) && !InHouse(Figure(3)); }, 6);
  EXPECT_EQ(app.ErrorCount(), 0);
}

TEST_F(DizzyWindowsScene, ATapOnAToyHasTheNearestFigureFetchItAndOneOnTheEmptySpinnerSeatsTheNearest) {
  app.Step(2);
  Ref<Tokkels::Accessories::HoldableBrick> salad;
  for (auto toy : Scene()->findableBricks) {
    if (toy->Get<DizzyWindowsObject>()->Id() == DizzyWindowsId::Salad) salad = toy;
  }
  app.Tap(salad);
  app.WaitUntil([&] { return salad->GetBrickConnectivity()->IsAttached(); }, 10);
  const Ref<Tokkel> tuvva = Figure(1);  // her home is the nearest
  EXPECT_TRUE(tuvva->HeldBricks() == BrickList{salad->GetBrickConnectivity()});

  const Ref<Tokkel> ramsa = Figure(2);
  // Dropped where her middle is carried, beside the spinner.
  app.Drag(ramsa, Scene()->spinner->Position() + Vec3{-2, 1, 0});
  app.Step(1);
  EXPECT_LT(Magnitude(ramsa->Position() - Scene()->spinner->Position()), 2.5f);
  app.Tap(Scene()->spinner);
  app.WaitUntil([&] { return !Scene()->spinner->IsAvailable(); }, 8);
  EXPECT_EQ(Scene()->spinner->TryGetAttachedFigComponent<Tokkel>(), ramsa);
  // The clearing takes the salad out of her paws.
  app.WaitForSound("sfx_emb_door_close", 15);
  EXPECT_TRUE(tuvva->HeldBricks().empty());
  EXPECT_EQ(app.ErrorCount(), 0);
}

// Let go over a figure's hands, a toy may still be easing into them, under his hand socket, as the finger goes.
TEST_F(DizzyWindowsScene, AToyLetGoAsItEasesIntoAFiguresHandsGetsNoBody) {
  app.Step(2);
  const Ref<Tokkels::Accessories::HoldableBrick> toy = Scene()->findableBricks.at(0);
  const Ref<BrickConnectivity> hands = Figure(0)->VirtualBrick_BothHands();
  toy->GetNode()->SetParent(hands->GetNode()->Parent());
  Scene()->HandleBrickDragEnd(toy, {});
  EXPECT_FALSE(RigidBody::On(toy->GetNode()));
  EXPECT_EQ(app.ErrorCount(), 0);
}

TEST_F(DizzyWindowsScene, AFoundFigureTappedInItsWindowJumpsOutAndGoesHome) {
  app.Step(2);
  Seat(Figure(3));
  Ref<Tokkel> found;
  while (!found) {
    app.WaitUntil([&] { return Scene()->State() == State::Spinning; }, 20);
    app.WaitUntil([&] { return Scene()->State() == State::Searching; }, 6);
    app.Step(0.8f);
    for (Ref<DizzyWindowsTappableWindow> window : Scene()->house->windows) {
      if (window->IsFound() || window->PlacementPoint()->OccupantId() != Scene()->ObjectToFind()) continue;
      found = window->PlacementPoint()->Occupant().As<Tokkel>();
      app.Tap(window);
    }
  }
  app.Step(1);
  ASSERT_TRUE(found->IsTouchable());
  const Vec3 inside = found->Position();
  app.Tap(found);
  app.WaitUntil([&] { return found->Position().z < inside.z - 1.5f && !found->IsAboveTheGround(); }, 3);
  EXPECT_FALSE(found->CurrentActivity());
  const Vec3 home = found->Get<DizzyWindowsTokkel>()->ScenePosition();
  app.WaitUntil([&] { return Magnitude(found->Position() - home) < 1; }, 10);
  EXPECT_EQ(app.ErrorCount(), 0);
}

TEST_F(DizzyWindowsScene, LeavingStopsTheWinMusicAndLetsGoOfEveryFigure) {
  app.Step(2);
  app.TakeJournal();
  Scene()->HandleTransitionAway();
  app.WaitForEvent(DizzyWindowsSceneController::stopDizzyWindowsWinMusic, 0.1f);
  app.Tap(Figure(0));
  app.Step(4);
  EXPECT_TRUE(Scene()->spinner->IsAvailable());
  EXPECT_EQ(app.ErrorCount(), 0);
}

// A figure carried off as the room slides away: back in the room, it is beyond the screen's edge, and is put back home.
TEST_F(DizzyWindowsScene, AFigureCarriedOffAsTheRoomSlidAwayComesHomeOnTheWayBack) {
  app.Step(2);
  const Ref<Tokkel> figure = Figure(2);
  ASSERT_NO_FATAL_FAILURE(CarryOffAsTheRoomSlidesAwayAndBack(
      figure, [&] { return figure->Position() + Up * DizzyWindowsSceneController::FigureMiddle; }));
  const Vec3 home = figure->Get<DizzyWindowsTokkel>()->ScenePosition();
  app.WaitUntil([&] { return Magnitude(figure->Position() - home) < 1; }, 15, "home");
  EXPECT_TRUE(Drive::Target(figure).TryPressPoint());
  EXPECT_EQ(app.ErrorCount(), 0);
}

// A toy carried off as the room slides away, or still falling then, comes to rest where nobody watches it land. Back in
// the room, it is beyond the screen's edge, and drops onto its place on the lawn.
TEST_F(DizzyWindowsScene, AToyCarriedOffAsTheRoomSlidAwayComesBackToTheLawnOnTheWayBack) {
  app.Step(2);
  const Ref<Tokkels::Accessories::HoldableBrick> toy = Scene()->findableBricks.at(0);
  const Vec3 home = toy->Position();
  ASSERT_NO_FATAL_FAILURE(CarryOffAsTheRoomSlidesAwayAndBack(toy, [&] { return toy->Position(); }));
  app.WaitUntil([&] { return Distance(toy->Position(), home) < 0.3f; }, 5, "the toy on the lawn");
  EXPECT_TRUE(Drive::Target(toy).TryPressPoint());
  EXPECT_EQ(app.ErrorCount(), 0);
}

TEST_F(DizzyWindowsScene, ASpinBeforeAnythingIsHiddenAsksForNothing) {
  app.Step(2);
  Seat(Figure(2));
  // In the step it sits down, before the seat goes out of reach.
  Scene()->spinner->Spin(+1);
  EXPECT_EQ(Scene()->ObjectToFind(), DizzyWindowsId::None);
  app.Step(5);
  EXPECT_FALSE(Scene()->popup->IsShown());
  EXPECT_EQ(app.ErrorCount(), 0);
  // The game itself goes on: its own spin asks for something.
  app.WaitUntil([&] { return Scene()->State() == State::Searching; }, 20);
  EXPECT_NE(Scene()->ObjectToFind(), DizzyWindowsId::None);
}

TEST_F(DizzyWindowsScene, EachGameHidesThreeDifferentToysAndNeverAsksForTheSeatedFigureOrAFind) {
  app.Step(2);
  const Ref<Tokkel> seated = Figure(1);
  Seat(seated);
  const DizzyWindowsId own = seated->Get<DizzyWindowsObject>()->Id();
  std::set<DizzyWindowsId> asked;
  for (int find = 0; find < 6; ++find) {
    app.WaitUntil([&] { return Scene()->State() == State::Spinning; }, 20);
    app.WaitUntil([&] { return Scene()->State() == State::Searching; }, 6);
    const DizzyWindowsId target = Scene()->ObjectToFind();
    EXPECT_NE(target, own);
    EXPECT_TRUE(asked.insert(target).second);
    const auto& findable = Scene()->FindableObjects();
    ASSERT_EQ(findable.size(), 7u);
    EXPECT_TRUE(std::ranges::equal(findable | std::views::take(4), Scene()->FindableFigIds()));
    EXPECT_EQ(std::set(findable.begin(), findable.end()).size(), 7u);
    app.Step(0.8f);
    const int found = Scene()->FoundObjects().Count();
    for (Ref<DizzyWindowsTappableWindow> window : Scene()->house->windows) {
      if (!window->IsFound() && window->PlacementPoint()->OccupantId() == target) app.Tap(window);
    }
    app.WaitUntil([&] { return Scene()->FoundObjects().Count() > found || Scene()->State() == State::None; }, 2);
  }
  EXPECT_EQ(Scene()->State(), State::None);
  EXPECT_EQ(app.ErrorCount(), 0);
}

TEST_F(DizzyWindowsScene, AClearingBegunWhileAnotherLiftsTheToysHidesEachOfItsThreeAtItsPlace) {
  app.Step(2);
  const Subject<int> first, second;
  Scene()->ResetFindableObjects(first);
  app.Step(0.3f);
  Scene()->ResetFindableObjects(second);
  app.WaitUntil([&] { return first.HasEnded() && second.HasEnded(); }, 5);
  app.Step(2);
  int hidden = 0;
  for (Ref<DizzyWindowsHousePlacementPoint> place : Scene()->house->placementPoints) {
    if (!place->IsOccupied()) continue;
    ++hidden;
    EXPECT_TRUE(Near(NodeOf(place->Occupant())->Position(), place->Position(), 0.01f)) << int(place->OccupantId());
  }
  EXPECT_EQ(hidden, 3);
  // The rest are out of sight, and out of reach.
  for (Ref<Tokkels::Accessories::HoldableBrick> toy : Scene()->findableBricks) {
    EXPECT_EQ(toy->IsDraggable(), toy->Get<DizzyWindowsObject>()->IsPlaced()) << toy->GetNode()->Name();
  }
}

// A window's frame lies in front of its hiding place, and at 4:3 in front of all of a figure sitting behind one on the
// ground floor: found, the window lets a finger through to the figure, which a tap takes out.
TEST(DizzyWindowsAt4x3, EachFoundFigureCanBeTakenOutOfItsWindow) {
  Drive::Driver app(App::Options{.scene = Content::House::DizzyWindowsScene, .size = {1024, 768}});
  const auto scene = DizzyWindowsSceneController::Instance();
  app.Step(2);
  app.Tap(scene->sceneFigs.at(3));
  app.WaitUntil([&] { return !scene->spinner->IsAvailable(); }, 8);
  std::set<std::string> windows;
  while (scene->State() != State::None || windows.empty()) {
    app.WaitUntil([&] { return scene->State() == State::Spinning; }, 20);
    app.WaitUntil([&] { return scene->State() == State::Searching; }, 6);
    app.Step(0.8f);
    const auto right = std::ranges::find_if(scene->house->windows, [&](Ref<DizzyWindowsTappableWindow> window) {
      return !window->IsFound() && window->PlacementPoint()->OccupantId() == scene->ObjectToFind();
    });
    ASSERT_NE(right, scene->house->windows.end());
    const Ref<Tokkel> figure = (*right)->PlacementPoint()->Occupant().As<Tokkel>();
    app.Tap(*right);
    app.Step(1);
    // The last find brings everyone out.
    if (!figure || scene->State() == State::None) continue;
    windows.insert((*right)->GetNode()->Name());
    EXPECT_TRUE(Drive::ReachablePoint(figure->GetNode())) << (*right)->GetNode()->Name();
  }
  EXPECT_THAT(windows, testing::Contains(testing::AnyOf("Window5", "Window6"))) << "one on the ground floor";
  EXPECT_EQ(app.ErrorCount(), 0);
}

}  // namespace
}  // namespace Testing
