/*
 * Checks how things are hidden behind the windows of a house, found and taken out again, and how a
 * dizzy figure shows it. GoogleTest builds a fresh fixture for each test, which wires door,
 * windows, hiding places, timer and figures together by hand. A test adds any extra seat or
 * listener, calls Start, then acts through the house, through an object or with the finger, and
 * steps time on before it reads what takes time. An object and its hiding place refer to each
 * other, so the tests look at both ends after a move.
 */
#include "Playpacks/AroundTheHouse/DizzyWindows/DizzyWindowsHouse.h"
#include "content/Content.h"
#include "content/effects/Flourishes.h"
#include "content/effects/MovingProps.h"
#include "content/toybox/BrickRig.h"
#include "content/toybox/ToyBricks.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/tween/Tweens.h"
#include "figures/accessories/HoldableBrick.h"
#include "tests/figures/FigureStage.h"

namespace Testing {
namespace {

using namespace KanvoVesko::AroundTheHouse;
using testing::UnorderedElementsAre;
using Tokkels::Accessories::HoldableBrick;

// Counts the restarts of an idle timer.
class IdleTimer : public Component, public ITimeOutController {
 public:
  int resets = 0;
  // Only restarts are counted; the other two overrides are empty because the interface asks for
  // them.
  void ResetTimeout() override { ++resets; }
  void CancelTimeout() override {}
  void HandleTimeOut() override {}
};

// A wall with a door and three windows, a hiding place below each one, Zorbin, Tuvva and two findable bricks.
class House : public FigureStage {
 protected:
  // The default member initializers below run before this body, so timer, tuvva and the two bricks
  // already exist here, while house is filled in by the body itself.
  House() {
    Content::RegisterAll();
    const Ref<Node> wall = stage->AddChild("House", {0, 0, 2});
    house = wall->Add<DizzyWindowsHouse>();
    house->door = Content::AddDoor(wall, {-5, 0, 0});
    house->idleTimer = timer;
    for (const float x : {-2.5f, 0.f, 2.5f}) {
      const auto window = Content::AddWindow<DizzyWindowsTappableWindow>(wall, {x, 2, 0});
      // At height 0.6 the place sits exactly as far up as a figure is lowered when hidden, so the
      // figure's own position comes out at height 0.
      window->placementPoint = wall->AddChild("Place", {x, 0.6f, -1})->Add<DizzyWindowsHousePlacementPoint>();
      house->windows.push_back(window);
      // Windows and places are pushed in the same pass, so Window(i) and Place(i) belong together;
      // index 1 is the pair at x = 0.
      house->placementPoints.push_back(window->placementPoint);
    }
    zorbin->GetNode()->Add<DizzyWindowsObject>()->id = DizzyWindowsId::Zorbin;
    tuvva->GetNode()->Add<DizzyWindowsObject>()->id = DizzyWindowsId::Tuvva;
    const auto dizzy = zorbin->GetNode()->Add<DizzyWindowsTokkel>();
    dizzy->dizzyHeadRings = Content::AddDizzyRings(zorbin->GetNode(), Up * 2.15f);
    dizzy->scenePoint = stage->AddChild("Home", Home);
  }

  // Runs while the members are being initialized, so it may use the base fixture's stage but not
  // house, which is still unset then.
  Ref<HoldableBrick> AddFindable(DizzyWindowsId id, Vec3 position) {
    const auto brick = Content::AddToyBrick<HoldableBrick>(stage, {}, position);
    brick->holdableHole = Content::AddHole(brick->GetBrickConnectivity(), Zero, ConnectionType::Logical);
    brick->GetNode()->Add<DizzyWindowsObject>()->id = id;
    return brick;
  }
  static Ref<DizzyWindowsObject> Object(Ref<Component> component) { return component->Get<DizzyWindowsObject>(); }
  Ref<DizzyWindowsHousePlacementPoint> Place(int index) const { return house->placementPoints.at(index); }
  Ref<DizzyWindowsTappableWindow> Window(int index) const { return house->windows.at(index); }
  std::vector<bool> OpenWindows() const {
    std::vector<bool> open;
    for (Ref<DizzyWindowsTappableWindow> window : house->windows) open.push_back(window->IsOpen());
    return open;
  }

  // Declared ahead of the constructor's use of it: members are initialized in the order they stand
  // here, after the base class has made the stage.
  Ref<IdleTimer> timer = stage->Add<IdleTimer>();
  Ref<DizzyWindowsInHouseActivity> inHouse = stage->Add<DizzyWindowsInHouseActivity>();
  Ref<DizzyWindowsHouse> house;
  Ref<Tokkel> tuvva = AddFigure({-2, 0, -1});
  Ref<HoldableBrick> bunny = AddFindable(DizzyWindowsId::Bunny, {3, 0, -1});
  Ref<HoldableBrick> salad = AddFindable(DizzyWindowsId::Salad, {4, 0, -2});
};

TEST_F(House, HidesOneThingAPlaceAndAFigureBelowAndBehindIt) {
  Start();
  EXPECT_FALSE(house->door->IsTouchable());
  Object(zorbin)->Place(Place(1));
  EXPECT_TRUE(Near(zorbin->Position(), Place(1)->Position() + Vec3{0, -0.6f, 0.5f}));
  EXPECT_EQ(Place(1)->OccupantId(), DizzyWindowsId::Zorbin);
  EXPECT_EQ(Object(zorbin)->placementPoint, Place(1));

  // Hidden already, or at a taken place: nothing moves.
  Object(zorbin)->Place(Place(0));
  Object(bunny)->Place(Place(1));
  EXPECT_TRUE(Near(zorbin->Position(), Place(1)->Position() + Vec3{0, -0.6f, 0.5f}));
  EXPECT_FALSE(Place(0)->IsOccupied() || Object(bunny)->IsPlaced());
  EXPECT_TRUE(Near(bunny->Position(), {3, 0, -1}, 0.01f));

  // Place 1 is taken, so two are left for the bunny and Tuvva. Which of them gets which is left
  // open, and the bunny's position is therefore compared with the place it reports itself.
  house->AddOccupant(bunny);
  house->AddOccupant(tuvva);
  EXPECT_TRUE(Object(bunny)->IsPlaced() && Object(tuvva)->IsPlaced());
  EXPECT_TRUE(Near(bunny->Position(), Object(bunny)->placementPoint->Position()));
  house->AddOccupant(salad);  // every place taken
  EXPECT_FALSE(Object(salad)->IsPlaced());
  EXPECT_TRUE(Near(salad->Position(), {4, 0, -2}, 0.01f));

  house->RemoveOccupant(zorbin);
  // Removing a figure that is already out must change nothing.
  house->RemoveOccupant(zorbin);
  EXPECT_FALSE(Place(1)->IsOccupied() || Object(zorbin)->IsPlaced());
  EXPECT_EQ(Place(1)->OccupantId(), DizzyWindowsId::None);
  // Place 1 is now the only free one, so the salad that was refused before has to land there.
  house->AddOccupant(salad);
  EXPECT_EQ(Object(salad)->placementPoint, Place(1));
}

TEST_F(House, AFigureInTheHouseCannotBeTouchedUntilItIsTakenOut) {
  Start();
  zorbin->SetCurrentActivity(inHouse);
  house->AddOccupant(zorbin);
  EXPECT_FALSE(zorbin->IsTouchable());
  EXPECT_FALSE(zorbin->VirtualBrick_BothHands()->GetNode()->IsActiveSelf());
  // Set by hand, so that the flag being false after Unplace shows that Unplace cleared it.
  zorbin->AnimationDriver()->SetBool(Tokkels::AnimationId::IsSitting, true);

  Object(zorbin)->Unplace();
  EXPECT_FALSE(zorbin->CurrentActivity());
  EXPECT_TRUE(zorbin->IsTouchable());
  EXPECT_TRUE(zorbin->VirtualBrick_BothHands()->GetNode()->IsActiveSelf());
  EXPECT_FALSE(Flag(Tokkels::AnimationId::IsSitting));
  EXPECT_THAT(inHouse->TokkelsInThisActivity(), IsEmpty());
}

TEST_F(House, AFigureSitsOnTheSeatOfItsHidingPlaceUntilItIsTakenOut) {
  const auto seat = Place(0)->GetNode()->Add<BrickConnectivity>();
  // The offset is the one a figure gets at a place without a seat, turned from world directions
  // into the place's own, since the peg is positioned relative to that node.
  Place(0)->seat = Content::AddPeg(seat, Place(0)->GetNode()->InverseTransformDirection(Vec3{0, -0.6f, 0.5f}),
                                   ConnectionType::Logical);
  Start();
  Object(zorbin)->Place(Place(0));
  EXPECT_EQ(Place(0)->seat->AttachedBrick(), zorbin->GetBrickConnectivity());
  EXPECT_TRUE(Near(zorbin->Position(), Place(0)->Position() + Vec3{0, -0.6f, 0.5f}));
  // A thing has nothing to sit on.
  house->RemoveOccupant(zorbin);
  // The seat must be free again before the bunny comes, or the last check would see the figure's
  // connection instead of the bunny's.
  EXPECT_FALSE(zorbin->GetBrickConnectivity()->HasHoleConnections());
  Object(bunny)->Place(Place(0));
  EXPECT_FALSE(Place(0)->seat->attachedHole);
}

TEST_F(House, AFoundBrickDraggedOutGetsItsConnectorsBackAndFreesItsPlace) {
  std::vector<Ref<DizzyWindowsObject>> tapped;
  house->onOccupantTapped.Add(Unowned, [&](Ref<DizzyWindowsObject> object) { tapped.push_back(object); });
  Start();
  Object(bunny)->Place(Place(2));
  const Ref<BrickConnectivity> connectivity = bunny->GetBrickConnectivity();
  // All connectors are switched off first, so finding them enabled after the drag shows that
  // taking the brick out switched them on.
  for (Ref<Peg> peg : connectivity->pegs) peg->SetEnabled(false);
  for (Ref<Hole> hole : connectivity->holes) hole->SetEnabled(false);
  Step();

  finger.Tap(bunny);
  // A tap only reports the occupant and leaves it in place; it is the drag that takes it out.
  EXPECT_THAT(tapped, ElementsAre(Object(bunny)));
  EXPECT_TRUE(Object(bunny)->IsPlaced());

  finger.Drag(bunny, Vec3{4, 0.5f, -2}, 0.5f);
  EXPECT_FALSE(Place(2)->IsOccupied() || Object(bunny)->IsPlaced());
  for (Ref<Peg> peg : connectivity->pegs) EXPECT_TRUE(peg->IsEnabled());
  for (Ref<Hole> hole : connectivity->holes) EXPECT_TRUE(hole->IsEnabled());

  // Out of the house, it is nobody's occupant.
  finger.Tap(bunny);
  EXPECT_THAT(tapped, ElementsAre(Object(bunny)));
}

TEST_F(House, OpensAndShutsOnlyTheWindowsNotFoundOneAfterAnother) {
  std::vector<Ref<DizzyWindowsTappableWindow>> opened;
  house->onWindowOpened.Add(Unowned, [&](Ref<DizzyWindowsTappableWindow> window) {
    opened.push_back(window);
    // Also runs for window 1, whose place is empty, so the action has to cope with having no
    // occupant.
    window->PlacementPoint()->PerformOccupantAction();
  });
  Start();
  house->AddTimeoutHandlers();
  house->AddTimeoutHandlers();  // never twice
  Object(bunny)->Place(Place(0));
  Window(2)->SetIsFound(true);
  house->SetInteractive(true);
  EXPECT_TRUE(Window(0)->IsTouchable() && Window(1)->IsTouchable());
  EXPECT_FALSE(Window(2)->IsTouchable());

  const float rest = bunny->Position().y;
  float highest = rest;
  house->OpenAllWindows();
  Step(3);
  // After three steps just one window has opened, which shows that they follow one another. The
  // order is not fixed, hence the unordered comparison below.
  EXPECT_EQ(opened.size(), 1u);
  // The height is sampled after every step, because a hop may be over by the time the loop ends.
  for (int step = 0; step < 20; ++step) Step(), highest = std::max(highest, bunny->Position().y);
  EXPECT_THAT(opened, UnorderedElementsAre(Window(0), Window(1)));
  EXPECT_THAT(OpenWindows(), ElementsAre(true, true, false));
  EXPECT_GT(highest, rest + 0.2f);  // the bunny hops as its window opens
  house->CloseAllWindows();
  StepSeconds(0.2f);
  EXPECT_THAT(OpenWindows(), ElementsAre(false, false, false));
  StepSeconds(1);

  finger.Tap(Window(1));
  // Exactly one restart shows two things: the second AddTimeoutHandlers added no second listener,
  // and opening all windows by call did not count as a touch.
  EXPECT_EQ(timer->resets, 1);
  EXPECT_THAT(opened, ElementsAre(testing::_, testing::_, Window(1)));
  house->RemoveTimeoutHandlers();
  StepSeconds(6);
  finger.Tap(Window(1));
  EXPECT_EQ(timer->resets, 1);
  // Still three openings: two from OpenAllWindows and one from the first tap.
  EXPECT_EQ(opened.size(), 3u);

  house->SetAllWindowsUnfound();
  // Asked for again after the found marks are cleared, as the first call left window 2 out for
  // being found.
  house->SetInteractive(true);
  EXPECT_TRUE(Window(2)->IsTouchable());
  house->SetInteractive(false);
  EXPECT_FALSE(Window(0)->IsTouchable());
}

TEST_F(House, AHintRattlesOnlyTheWindowOfWhatIsHidden) {
  Start();
  Object(bunny)->Place(Place(1));
  // The salad exists but is not hidden. None is the id that empty places report, so matching ids
  // alone would rattle windows 0 and 2.
  for (const auto id : {DizzyWindowsId::Salad, DizzyWindowsId::None}) {
    house->ShowHint(id);
    for (Ref<DizzyWindowsTappableWindow> window : house->windows) {
      EXPECT_FALSE(Tweens::IsTweening(window->swingingTransform)) << int(id);
    }
  }
  const Quat closed = Window(1)->swingingTransform->LocalRotation();
  house->ShowHint(DizzyWindowsId::Bunny);
  // Caught in mid-swing at 0.1 seconds; by 0.7 seconds in all the window must be back at the
  // rotation saved before the hint.
  StepSeconds(0.1f);
  EXPECT_GT(Angle(Window(1)->swingingTransform->LocalRotation(), closed), 5);
  EXPECT_FALSE(Tweens::IsTweening(Window(0)->swingingTransform));
  StepSeconds(0.6f);
  EXPECT_TRUE(NearRotation(Window(1)->swingingTransform->LocalRotation(), closed));
  EXPECT_FALSE(Window(1)->IsOpen());
}

TEST_F(House, ADizzyFigureWearsTheRingsForTwoSecondsAndItsDizzyLayerHalfWay) {
  const Ref<Animator> animator = zorbin->AnimationDriver();
  Start();
  if (animator->LayerCount() <= DizzyWindowsTokkel::DizzyLayer) {
    animator->ExtendGraph([](AnimationGraph& graph) {
      // DizzyLayer is an index, so the graph needs one layer more than its value. Empty layers
      // fill the gap, giving the weight checks a layer to read.
      while (graph.Layers().size() <= DizzyWindowsTokkel::DizzyLayer) {
        graph.Layer("Layer " + std::to_string(graph.Layers().size())).Empty();
      }
    });
  }
  const auto dizzy = zorbin->Get<DizzyWindowsTokkel>();
  EXPECT_TRUE(Near(dizzy->ScenePosition(), Home));
  dizzy->SetDizzy();
  Step();
  EXPECT_TRUE(dizzy->dizzyHeadRings->effectSceneObject->IsActiveSelf());
  StepSeconds(0.25f);
  // A weight of about 0.25 after 0.25 seconds means it fades in rather than jumps; the tolerance
  // takes up the extra step before. At about 1.75 seconds it rests at 0.5, its upper limit.
  EXPECT_NEAR(animator->LayerWeight(DizzyWindowsTokkel::DizzyLayer), 0.25f, 0.02f);
  StepSeconds(1.5f);
  EXPECT_FLOAT_EQ(animator->LayerWeight(DizzyWindowsTokkel::DizzyLayer), 0.5f);
  StepSeconds(0.5f);
  // About 2.25 seconds have passed, so the rings are gone, while the layer gets until about 2.85
  // seconds to fade back to zero.
  EXPECT_FALSE(dizzy->dizzyHeadRings->effectSceneObject->IsActiveSelf());
  StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(animator->LayerWeight(DizzyWindowsTokkel::DizzyLayer), 0);
}

}  // namespace
}  // namespace Testing
