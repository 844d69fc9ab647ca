/*
 * Drives bricks with simulated fingers and checks where they snap, which events they send and
 * whether both sides of a connection agree. A typical test picks a brick up, carries it to a seat
 * and lifts the finger, then compares the recorded events and inspects the connections of all
 * bricks in the scene. Picking up has to come before carrying, since it stores the grip that
 * carrying adds. Some tests call the connectivity check directly, to get a drag in which no search
 * runs between its start and its end.
 */
#include "engine/physics/Collider.h"
#include "tests/bricks/BrickYard.h"
#include "tests/support/Fingers.h"

namespace Testing {
namespace {

using Brick = Ref<BrickConnectivity>;
using Search = BrickConnectivity::Search;

// Places with no stud in reach, beside the plate and up in the air: bricks start there or are
// taken there to come loose.
constexpr Vec3 Aside{-4, 0, 0}, Sky{4, 3, 0};

// Follows each filled connector to its partner and back, then gathers the partners' bricks, each
// once and in connector order. The brick's own list must equal that, so a stale, missing, doubled
// or misplaced entry fails. With no connector filled, the list must be empty.
template <class Connector>
void ExpectTwoSided(Brick brick, const std::vector<Ref<Connector>>& connectors, const BrickList& listed) {
  BrickList attached;
  for (Ref<Connector> connector : connectors) {
    const auto other = connector->AttachedConnector();
    if (!other) continue;
    EXPECT_EQ(other->AttachedConnector(), connector) << brick->Name();
    EXPECT_TRUE(Near(other->Position(), connector->Position(), 0.04f)) << brick->Name();
    if (!Contains(attached, other->Brick())) attached.push_back(other->Brick());
  }
  EXPECT_EQ(listed, attached) << brick->Name();
}

class Connectivity : public testing::Test, public BrickYard {
 protected:
  // Records events from now on as text such as "red on Plate", with the brick that sends the event
  // first. Returns the brick, so the call can be wrapped around the one that makes it.
  Brick Watched(Brick brick) {
    const auto listen = [&](BrickConnectivityEvent& event, std::string what) {
      event.Add(brick, [=, this](Brick self, Brick other) { heard.push_back(self->Name() + what + other->Name()); });
    };
    listen(brick->onConnectedToOther, " on ");
    listen(brick->onOtherBrickConnected, " under ");
    listen(brick->onDisconnectedFromOther, " off ");
    listen(brick->onOtherBrickDisconnected, " lost ");
    listen(brick->onConnectedToOtherAndDragReleased, " left on ");
    listen(brick->onOtherConnectedAndDragReleased, " was given ");
    return brick;
  }

  // A draggable brick with connectors of its own.
  template <class AddConnectors>
  Brick Built(const char* name, Vec3 position, AddConnectors addConnectors) const {
    // The connectors come on top of the rig's usual studs and are added while the node is dormant,
    // so that the brick wakes with them in place.
    const auto node = root->AddDormantChild(name, position);
    const Brick brick = AddBrickRig(node, {});
    addConnectors(brick);
    MakeDraggable(node);
    node->Wake();
    return brick;
  }

  Vec2 OnScreen(Vec3 world) const { return XY(camera->WorldToScreen(world)); }

  // Grips the brick's front face, and pulls far enough to begin a drag.
  void PickUp(Brick brick) {
    Step();
    const Bounds body = brick->bodyCollider->WorldBounds();
    finger.Down(Vec3{body.Center().x, body.Center().y, body.min.z});
    // Keeps how far the finger is from the pivot on the screen. With the finger at (100, 80) and
    // the pivot seen at (90, 60), the grip is (10, 20), and bringing the pivot to (200, 60) takes
    // the finger to (210, 80).
    grip = finger.Position() - OnScreen(brick->Position());
    finger.MoveBy({12, 0});
    // A fatal failure leaves this helper alone; the calling test runs on.
    ASSERT_TRUE(brick->Draggable()->IsDragging());
  }

  // Brings the pivot to where `world` is seen, and rests there.
  void CarryTo(Vec3 world) {
    finger.MoveTo(OnScreen(world) + grip);
    // Time enough for the glide to end in a click. Tests that need a brick chosen for a seat but
    // not yet clicked move the finger themselves and skip this rest.
    StepSeconds(0.6f);
  }

  // Goes over every brick in the scene, the plate included, and not just those a test has touched.
  // It also demands that each body collider is active, so a brick that a drag left without one is
  // found.
  void ExpectSoundGraph() const {
    for (Brick brick : Scenes::FindAll<BrickConnectivity>()) {
      ExpectTwoSided(brick, brick->holes, brick->DirectlyAttachedBricksToHoles());
      ExpectTwoSided(brick, brick->pegs, brick->DirectlyAttachedBricksToPegs());
      EXPECT_TRUE(brick->bodyCollider->IsActiveAndEnabled()) << brick->Name();
    }
  }

  // Hands over the record and empties it, so each expectation covers just what happened since the
  // last call.
  Strings Heard() { return std::exchange(heard, {}); }

  Finger finger;
  Vec2 grip;
  Strings heard;
};

TEST_F(Connectivity, ABrickGlidesClicksAndIsReleasedOnItsSeat) {
  Watched(plate);
  const Brick red = Watched(Loose("red", Aside));
  const Vec3 seat{0.4f, 0, 0.4f};
  PickUp(red);
  // With no rest after the move, the seat is chosen but the brick is still gliding, so no event
  // may have been sent yet.
  finger.MoveTo(OnScreen(seat) + grip);
  EXPECT_TRUE(red->IsSnapping());
  EXPECT_THAT(Heard(), IsEmpty());
  CarryTo(seat);
  EXPECT_THAT(Heard(), ElementsAre("red on Plate", "Plate under red"));
  finger.Up();
  // On the click the carried brick speaks first, on the release the plate does.
  EXPECT_THAT(Heard(), ElementsAre("Plate was given red", "red left on Plate"));
  EXPECT_TRUE(Near(red->Position(), seat));
  EXPECT_EQ(red->GetNode()->Parent(), plate->GetNode());

  // Let go where there is no seat, the brick reports that it left, and no release is announced.
  PickUp(red);
  CarryTo(Sky);
  finger.Up();
  EXPECT_THAT(Heard(), ElementsAre("red off Plate", "Plate lost red"));
  ExpectSoundGraph();
}

TEST_F(Connectivity, ABrickPutStraightBackAnnouncesOnlyItsRelease) {
  const Brick red = Watched(Seated("red", plate, 27));
  // Dragging along the level of the plate's top keeps the short pull from lifting the brick, so it
  // comes back to the stud it had. Neither a parting nor a new click may then be heard.
  red->Get<DragSettings>()->SetDraggingPlane(Up, Zero);
  PickUp(red);
  StepSeconds(0.3f);
  finger.Up();
  EXPECT_THAT(Heard(), ElementsAre("red left on Plate"));
  ExpectSoundGraph();
}

TEST_F(Connectivity, AStackMovesAsOneAndOnlyItsBottomIsReleasedOnThePlate) {
  const Brick bottom = Watched(Seated("bottom", plate, 0));
  const Brick top = Watched(Seated("top", Watched(Seated("middle", bottom, 0)), 0));
  const Vec3 seat{0.8f, 0, 0};
  PickUp(bottom);
  CarryTo(seat);
  // Drops the events of the carrying; what counts here is that the release concerns the bottom
  // brick and not those riding on it.
  Heard();
  finger.Up();
  EXPECT_THAT(Heard(), ElementsAre("bottom left on Plate"));
  EXPECT_TRUE(Near(top->Position(), seat + Up * 2 * LayerHeight));
  ExpectSoundGraph();
}

TEST_F(Connectivity, LiftingTheTopOfAStackThatWasCarriedByItsTopLeavesTheRest) {
  const Brick bottom = Loose("bottom", Aside), middle = Seated("middle", bottom, 0), top = Seated("top", middle, 0);
  PickUp(top);
  // The loose stack hangs from its top, so the target is two layers up, which brings the bottom
  // down to the plate.
  CarryTo(Up * 2 * LayerHeight);
  finger.Up();
  ASSERT_TRUE(bottom->IsConnectedTo(plate));

  // The stack now stands on the plate, so the same grip takes the top alone instead of carrying
  // everything along.
  PickUp(top);
  CarryTo(Sky);
  finger.Up();
  EXPECT_TRUE(bottom->IsConnectedTo(plate) && bottom->IsConnectedTo(middle) && !top->HasConnections());
  ExpectSoundGraph();
}

TEST_F(Connectivity, TakenOverlappingAndHiddenStudsAreRefused) {
  const Brick red = Loose("red", Aside);
  const Brick post = Seated("post", plate, 27, {1, 1});
  const Brick roof = Seated("roof", post, 0, {3, 1});
  // The first place puts the brick down over the post, whose stud is taken. The second is one stud
  // to the right, clear of the post and exactly below the roof. Both tests return true where the
  // brick may go.
  const Vec3 onPost = post->Position() + Vec3{0.2f, 0, 0.2f}, underRoof = onPost + Right * StudPitch;
  EXPECT_FALSE(red->TestForOccupiedPegsOverlap(onPost, Identity, red));
  EXPECT_FALSE(red->TestPhysicalFitment(onPost, Identity, false, red));
  EXPECT_TRUE(red->TestForOccupiedPegsOverlap(underRoof, Identity, red));
  EXPECT_TRUE(red->TestPhysicalFitment(underRoof, Identity, false, red));
  EXPECT_FALSE(red->TestPhysicalFitment(underRoof + Right * 0.1f, Identity, true, red));
  DestroyNow(roof->GetNode());

  // Stands three tenths of the way from the origin to the camera and hides the studs from view.
  // Once it is switched off, one step brings the snap, without a move of the finger.
  const auto screen = root->AddChild("Screen", Lerp(Zero, camera->Position(), 0.3f));
  screen->Add<BoxCollider>([](BoxCollider& box) { box.size = {3.2f, 3, 0.1f}; });
  PickUp(red);
  CarryTo({0.8f, 0, 0});
  EXPECT_FALSE(red->IsSnapping());
  screen->SetActive(false);
  Step();
  EXPECT_TRUE(red->IsSnapping());
}

TEST_F(Connectivity, AStackIsRefusedWhereItsTopWouldMeetARoof) {
  const Brick post = Seated("post", plate, 27, {1, 1});
  Seated("roof", post, 0, {3, 1});
  const Brick bottom = Loose("bottom", Aside, {1, 1});
  Seated("top", bottom, 0, {1, 1});
  // The gap is one layer high: the bottom brick would fit there alone, but the stack of two would
  // not.
  const Vec3 underRoof = post->Position() + Right * StudPitch;
  PickUp(bottom);
  CarryTo(underRoof);
  finger.Up();
  EXPECT_FALSE(Near(bottom->Position(), underRoof));
  ExpectSoundGraph();
}

TEST_F(Connectivity, ALogicalPegWinsOverStudsAndIsBoundBeforeTheClick) {
  // The added peg ends up at (0.6, 0.1, 0), close above the plate, so it competes with ordinary
  // studs for the cup.
  const Brick hand =
      Built("hand", {0, 0, 3}, [](Brick brick) { AddPeg(brick, {0.6f, 0.1f, -3}, ConnectionType::Logical); });
  const Brick cup = Watched(Built("cup", Aside, [](Brick brick) { AddHole(brick, Zero, ConnectionType::Logical); }));
  const PegAndHolePair hold{hand->pegs.front(), cup->holes.front()};
  // Names this peg to the hole as one it may take.
  hold.hole->AddPotentialLogicalPeg(hold.peg);

  PickUp(cup);
  finger.MoveTo(OnScreen({0.4f, 0, 0}) + grip);
  EXPECT_EQ(cup->SnappingPair(), hold);
  // Both sides are bound while the cup still glides. Carrying it off must free both, and without
  // an event, since it never clicked.
  EXPECT_EQ(hold.peg->attachedHole, hold.hole);
  CarryTo(Sky);
  EXPECT_FALSE(hold.peg->attachedHole || hold.hole->attachedPeg);
  EXPECT_THAT(Heard(), IsEmpty());
}

// The hand's list is read afresh by a click on its other peg while the cup hovers there, bound but never clicked.
TEST_F(Connectivity, AHandThatACupOnlyHoveredOverDoesNotGoOnHoldingIt) {
  const Brick hand =
      Built("hand", {0, 0, 3}, [](Brick brick) { AddPeg(brick, {0.6f, 0.1f, -3}, ConnectionType::Logical); });
  const Brick cup = Built("cup", Aside, [](Brick brick) { AddHole(brick, Zero, ConnectionType::Logical); });
  const PegAndHolePair hold{hand->pegs.front(), cup->holes.front()};
  hold.hole->AddPotentialLogicalPeg(hold.peg);
  // Opens the window between binding and click: the cup is bound to the hand's peg, and the given
  // action runs before a further step.
  const auto hoverWhile = [&](auto click) {
    PickUp(cup);
    finger.MoveTo(OnScreen({0.4f, 0, 0}) + grip);
    ASSERT_EQ(hold.peg->attachedHole, hold.hole);
    click();
  };

  const Brick pebble = Loose("pebble", {4, 0, -2});
  hoverWhile([&] { pebble->Connect(hand->pegs.back(), pebble->holes.front()); });
  CarryTo(Sky);
  finger.Up();
  EXPECT_EQ(hand->DirectlyAttachedBricksToPegs(), BrickList{pebble});
  ExpectSoundGraph();

  // Second round: the hand's list is read afresh as the pebble leaves, and then the cup is
  // destroyed while still held. The finger is lifted after its brick is gone.
  hoverWhile([&] { pebble->Disconnect(); });
  DestroyNow(cup->GetNode());
  ExpectTwoSided(hand, hand->pegs, hand->DirectlyAttachedBricksToPegs());
  finger.Up();
  ExpectSoundGraph();
}

TEST_F(Connectivity, ATurningBrickFloatsFreeAndThenSnapsAQuarterTurnOn) {
  const Brick beam = Loose("beam", Aside, {4, 2});
  PickUp(beam);
  CarryTo(Zero);
  beam->Rotate(90, Up);
  StepSeconds(0.15f);
  // The turn is still under way at 0.15 seconds, and no seat may be chosen for a half-turned
  // brick.
  EXPECT_FALSE(beam->IsSnapping() || beam->IsAttached());
  StepSeconds(0.8f);
  finger.Up();
  EXPECT_TRUE(beam->IsAttached());
  EXPECT_TRUE(NearRotation(beam->GetNode()->Rotation(), Euler(0, 90, 0)));
  ExpectSoundGraph();
}

TEST_F(Connectivity, ASecondTurnKeepsTheBrickFloatingUntilItHasEnded) {
  const Brick beam = Loose("beam", Aside, {4, 2});
  PickUp(beam);
  CarryTo(Zero);
  beam->Rotate(90, Up);
  StepSeconds(0.15f);
  beam->Rotate(90, Up);
  StepSeconds(0.15f);
  // Now 0.3 seconds after the first turn began and 0.15 after the second. The turns add up, so the
  // beam ends at 180 degrees although the second began before the first had ended.
  EXPECT_FALSE(beam->IsSnapping() || beam->IsAttached());
  StepSeconds(0.8f);
  finger.Up();
  EXPECT_TRUE(beam->IsAttached());
  EXPECT_TRUE(NearRotation(beam->GetNode()->Rotation(), Euler(0, 180, 0)));
}

TEST_F(Connectivity, DestroyingABrickFreesBothSidesButTellsOnlyTheLowerOne) {
  const Brick middle = Seated("middle", Watched(plate), 0), top = Watched(Seated("top", middle, 0));
  // Taken out of the hierarchy but left connected, so that destroying the middle brick does not
  // destroy the top with it. The top then loses its connection without an event.
  top->GetNode()->SetParent(nullptr);
  EXPECT_TRUE(top->IsRooted());
  DestroyNow(middle->GetNode());
  EXPECT_THAT(Heard(), ElementsAre("Plate lost middle"));
  EXPECT_FALSE(top->IsRooted() || top->HasConnections() || plate->HasConnections());
  ExpectSoundGraph();
}

// The top, lifted off its stud again, reads the middle afresh in the very step that another finger takes the middle off
// the bottom, before the middle's own drag has told the bottom: the bottom went on listing it, even once it was gone.
TEST_F(Connectivity, AStackTakenApartByTwoFingersAtOnceListsNoBrickThatIsGone) {
  const Brick top = Loose("top", Sky);  // the first to hear of its finger in each step
  const Brick bottom = Seated("bottom", plate, 27), middle = Seated("middle", bottom, 0);
  top->Connect(middle->pegs.at(0), top->holes.front(), false);
  const Vec3 seat = top->Position();
  // Lifting the top and putting it back leaves it clicked on but still held, with the first
  // finger's drag running.
  PickUp(top);
  CarryTo(seat + Up);
  CarryTo(seat);
  ASSERT_TRUE(top->IsConnectedTo(middle));

  bool inTheSameStep = false;
  // Steps time for the second finger except while the flag is set. Its pull then waits, and the
  // first finger's next move brings the step in which both are handled.
  Drive::Finger other(1, [&] {
    if (!inTheSameStep) Step();
  });
  const Bounds body = middle->bodyCollider->WorldBounds();
  other.Down(Vec3{body.Center().x, body.Center().y, body.min.z});
  inTheSameStep = true;
  other.MoveBy({12, 0});
  finger.MoveTo(OnScreen(Aside + Up * 3) + grip);
  ASSERT_TRUE(middle->Draggable()->IsDragging());
  ASSERT_FALSE(top->IsConnectedTo(middle));
  inTheSameStep = false;
  other.MoveTo(OnScreen(Sky), 0.3f);
  other.Up();
  finger.Up();
  ExpectSoundGraph();
  DestroyNow(middle->GetNode());
  EXPECT_FALSE(bottom->HasPegConnections());
}

TEST_F(Connectivity, ABrickTakenOffALooseOneLeavesIt) {
  const Brick bottom = Watched(Loose("bottom", Aside)), rider = Seated("rider", bottom, 0);
  // Empties the record, so that it shows the parting alone.
  Heard();
  rider->Disconnect();
  EXPECT_FALSE(rider->HasConnections() || bottom->HasConnections());
  EXPECT_FALSE(rider->GetNode()->IsWithin(bottom->GetNode()));
  EXPECT_THAT(Heard(), ElementsAre("bottom lost rider"));
  ExpectSoundGraph();
}

TEST_F(Connectivity, AMemberThatLeavesMidDragGetsItsBodyBack) {
  const Brick bottom = Loose("bottom", Aside), rider = Seated("rider", bottom, 0);
  PickUp(bottom);
  // The rider leaves the dragged group before the release, so ending the drag for the remaining
  // group must not be what it depends on. The closing check looks at its body collider too.
  rider->Disconnect();
  CarryTo(Sky);
  finger.Up();
  ExpectSoundGraph();
}

// A clear button or a fall past the ground takes away a brick of a held group, or what it was snapping onto, between
// the last step of the drag and the release.
TEST_F(Connectivity, AGroupThatLosesABrickBeforeTheReleaseIsLetGoWhole) {
  enum Lost { HangingBrick, Support };
  for (const Lost lost : {HangingBrick, Support}) {
    for (const bool clickedOn : {false, true}) {
      SCOPED_TRACE(testing::Message() << (lost == HangingBrick ? "hanging brick" : "support") << ", clicked "
                                      << clickedOn);
      const Brick base = Seated("base", plate, 27, {4, 2});
      const Brick bottom = Loose("bottom", Aside), top = Seated("top", bottom, 0);
      // The stack is held by its top, so the target lies two layers above the base, with the
      // bottom brick between them.
      const Vec3 seat = base->Position() + Up * 2 * LayerHeight;
      PickUp(top);
      if (clickedOn) {
        CarryTo(seat);
        ASSERT_TRUE(bottom->IsConnectedTo(base));
      } else {
        // No rest here: the seat is chosen, but the support is lost before the click.
        finger.MoveTo(OnScreen(seat) + grip);
        ASSERT_TRUE(top->IsSnapping() && !bottom->IsConnectedTo(base));
        ASSERT_EQ(top->SnappingPair().peg->Brick(), base);
      }
      DestroyNow((lost == HangingBrick ? bottom : base)->GetNode());
      finger.Up();
      EXPECT_FALSE(top->GetNode()->Parent());
      // If the hanging brick is lost, the top has nothing below it; if the support is lost, that
      // holds for the bottom brick.
      EXPECT_FALSE((lost == HangingBrick ? top : bottom)->HasHoleConnections());
      ExpectSoundGraph();
      for (Brick brick : Scenes::FindAll<BrickConnectivity>()) {
        // Clears the yard for the next round. Destroying one brick can take its children along, so
        // later entries may already be gone.
        if (brick && brick != plate) DestroyNow(brick->GetNode());
      }
    }
  }
}

// The carried end starts loose, and a quick finger takes the bridge far from the post before the first step of the
// drag: so no step comes loose, and only the release can tell the post.
TEST_F(Connectivity, ABridgeSnatchedByItsLooseEndLeavesItsPostFree) {
  // Peg 31 is the last in a row of eight, at the plate's edge, so the end brick beside it has no
  // stud below it.
  const Brick post = Seated("post", plate, 31, {1, 1});
  const Brick end = Loose("end", post->Position() + Right * StudPitch, {1, 1});
  const Brick bridge = Seated("bridge", post, 0, {2, 1});
  ASSERT_THAT(bridge->DirectlyAttachedBricksToHoles(), ElementsAre(post, end));
  Step();
  // Presses and moves directly: the pick-up helper pulls a short way first, which would spoil the
  // sudden snatch.
  finger.Down(end->bodyCollider->WorldBounds().Center());
  finger.MoveTo(OnScreen(Sky));
  StepSeconds(0.3f);
  finger.Up();
  EXPECT_FALSE(post->HasPegConnections());
  EXPECT_THAT(bridge->DirectlyAttachedBricksToHoles(), ElementsAre(end));
  ExpectSoundGraph();
}

TEST_F(Connectivity, ABrickSeenThroughANewCameraTakesItsDragSettingsAtOnce) {
  const Brick red = Loose("red", Aside);
  PickUp(red);
  CarryTo(Sky);
  camera->GetNode()->Add<DragSettings>([](DragSettings& settings) {
    settings.minDragHeight = 5;
    settings.snapScreenDistance = 0.2f;
    settings.dragAngles = {};
  });
  // The new camera's settings must take hold within this call: no step follows before the height,
  // 3 until now, is expected to be 5.
  red->Get<TouchInput>()->SetInputCamera(camera);
  EXPECT_NEAR(red->Position().y, 5, 0.001f);
  EXPECT_EQ(red->snappingDistance, 0.2f);
  finger.Up();
  ExpectSoundGraph();
}

TEST_F(Connectivity, ADragWithNoLateUpdateNeitherUsesASpoiltPairNorLeavesStaleLists) {
  const Brick red = Watched(Loose("red", Aside));
  PickUp(red);
  CarryTo(Zero);
  finger.Up();
  Heard();

  red->BeginConnectivityCheck();
  // Takes the very seat that the held brick still remembers. No search has run since, so the end
  // of the drag has to notice by itself that the pair is no longer free.
  const Brick squatter = Seated("squatter", plate, 27);
  ASSERT_TRUE(Near(squatter->Position(), red->Position()));
  red->FinishAnimatedDragSnapConnection();
  red->EndConnectivityCheck();
  EXPECT_THAT(Heard(), ElementsAre("red off Plate"));
  ExpectSoundGraph();
}

// A brick on its way out, as the hoover takes it, switches its studs off. A finger that lets go onto one in that very
// step, before the search could look again, seated a bear there, and he went up with it.
TEST_F(Connectivity, ASeatWhoseStudsWereSwitchedOffSinceItWasChosenIsRefused) {
  const Brick blue = Seated("blue", plate, 27);
  const Brick red = Watched(Loose("red", Aside));
  PickUp(red);
  CarryTo(blue->Position() + Up * LayerHeight);
  ASSERT_TRUE(red->IsConnectedTo(blue));
  Heard();

  // No step follows before the release, so the choice of seat dates from when the studs were still
  // on.
  for (Ref<Peg> peg : blue->pegs) peg->SetEnabled(false);
  finger.Up();
  EXPECT_FALSE(red->GetNode()->IsWithin(blue->GetNode()));
  EXPECT_THAT(red->DirectlyAttachedBricksToHoles(), IsEmpty());
  EXPECT_THAT(Heard(), ElementsAre("red off blue"));
  for (Ref<Peg> peg : blue->pegs) peg->SetEnabled(true);
  ExpectSoundGraph();
}

TEST_F(Connectivity, ASeatStraightAboveTheLastIsBoundAfresh) {
  const Brick red = Loose("red", Aside);
  PickUp(red);
  CarryTo(Zero);
  // Hangs three layers up, directly above the first seat, so the next seat differs from it in
  // height alone. The brick must be bound to the shelf, not left with the plate's studs.
  const auto shelf = root->AddDormantChild("shelf", Up * 3 * LayerHeight);
  AddBrickRig(shelf, {})->isGroundBrick = true;
  shelf->Wake();
  CarryTo(Up * 4 * LayerHeight);
  finger.Up();
  EXPECT_THAT(red->DirectlyAttachedBricksToHoles(), ElementsAre(shelf->Get<BrickConnectivity>()));
  ExpectSoundGraph();
}

// From low down a row deeper or shallower cannot be seen: a brick that lines up is seated in line front to back with
// one below it that lines up too, where it fits there. Below any other, or with that seat taken, it stays where it
// was let go.
TEST_F(Connectivity, ABrickThatLinesUpIsSeatedInLineWithOneBelowThatDoes) {
  const Brick lower = Seated("lower", plate, 27), red = Loose("red", Aside);
  red->linesUpInDepth = true;
  // Lets go one row nearer to the camera and returns the offset in depth: minus one stud if the
  // brick stayed there, 0 if it was moved into line.
  const auto letGoARowInFront = [&] {
    PickUp(red);
    CarryTo(lower->Position() + Up * LayerHeight + Backward * StudPitch);
    finger.Up();
    EXPECT_TRUE(red->IsConnectedTo(lower));
    return red->Position().z - lower->Position().z;
  };
  EXPECT_NEAR(letGoARowInFront(), -StudPitch, 0.01f) << "on one that does not line up";
  lower->linesUpInDepth = true;
  EXPECT_NEAR(letGoARowInFront(), 0, 0.01f);
  PickUp(red);
  CarryTo(Sky);
  finger.Up();
  // Fills the back row of the lower brick's studs, which the seat in line would need. The red
  // brick is carried off first to make room.
  Seated("behind", lower, 2, {2, 1});
  EXPECT_NEAR(letGoARowInFront(), -StudPitch, 0.01f) << "with the seat in line taken";
  ExpectSoundGraph();
}

TEST_F(Connectivity, TheFastSearchAgreesWithThePlainOneOverRandomPlay) {
  BrickList bricks;
  int snaps = 0;
  for (int round = 0; round < 150; ++round) {
    // Two rounds in three add a brick of 1 to 4 by 1 or 2 studs, 100 in all; every third round
    // takes up an earlier one, which may have others on it.
    if (round % 3 != 2)
      bricks.push_back(Loose(fmt::format("brick {}", round), Sky, {Random::RangeInt(1, 5), Random::RangeInt(1, 3)}));
    const Brick brick = round % 3 != 2 ? bricks.back() : bricks[Random::RangeInt(0, CountOf(bricks))];
    const auto pointer = PointerEvent::Create();
    brick->BeginConnectivityCheck();
    for (int move = 0; move < 6; ++move) {
      const Vec3 place{Random::Range(-1.8f, 1.8f), Random::Range(0, 1.5f), Random::Range(-1.8f, 1.8f)};
      brick->GetNode()->SetPositionAndRotation(place, Euler(0, Random::Range(0, 360), 0));
      pointer->position = OnScreen(place);
      // Both searches are asked about the same pose, before the update below can move the brick.
      const auto plain = brick->TryFindClosestPegAndHolePair(pointer->position, camera, Search::Plain);
      ASSERT_EQ(brick->TryFindClosestPegAndHolePair(pointer->position, camera, Search::Fast), plain);
      snaps += plain ? 1 : 0;
      brick->UpdateConnectivityCheck(pointer, camera);
    }
    brick->FinishAnimatedDragSnapConnection();
    brick->EndConnectivityCheck();
    // A brick that found no seat is parked far off, ten units from the next, so it cannot get in
    // the way of later rounds.
    if (!brick->GetNode()->Parent()) brick->GetNode()->SetPosition(Right * (20 + round * 10));
    ExpectSoundGraph();
    ASSERT_FALSE(HasFailure()) << "round " << round;
  }
  // Guards against an empty success: two searches that find nothing would agree as well. There are
  // 900 comparisons in all.
  EXPECT_GT(snaps, 250);
}

TEST_F(Connectivity, ADragWithNoLateUpdateKeepsItsSeatButDoesNotFlyBackToAnOldOne) {
  const Brick red = Loose("red", Aside);
  // A drag that starts and ends with no search between, so that it has just the remembered seat to
  // go by.
  const auto twitch = [&] {
    red->BeginConnectivityCheck();
    red->FinishAnimatedDragSnapConnection();
    red->EndConnectivityCheck();
  };
  PickUp(red);
  CarryTo(Zero);
  finger.Up();
  // Turns the plate about the brick's own place, so the seat keeps its position although the studs
  // under it change.
  plate->GetNode()->SetRotation(Euler(0, 90, 0));
  twitch();
  EXPECT_TRUE(red->IsAttached());
  EXPECT_TRUE(Near(red->Position(), Zero));

  const Brick carrier = Loose("carrier", Aside);
  red->BeginConnectivityCheck();
  // Seated by code in mid-check, the brick now has a newer seat than the one on the plate. The
  // twitch below must keep it there.
  red->Connect(carrier->pegs.front(), red->holes.front());
  red->EndConnectivityCheck();
  const Vec3 onCarrier = red->Position();
  twitch();
  EXPECT_TRUE(Near(red->Position(), onCarrier));
  ExpectSoundGraph();
}

// Two hands: one presses a brick onto another, the other picks that one up. Gathered into its group, the first brick
// would be left hanging from it once both let go.
TEST_F(Connectivity, ABrickInOneHandIsNoPartOfWhatTheOtherHandPicksUp) {
  const Brick base = Loose("base", Aside), red = Loose("red", Sky);
  PickUp(red);
  CarryTo(Aside + Up * LayerHeight);
  ASSERT_TRUE(red->IsConnectedTo(base));

  // Driven by hand, because the pick-up helper moves the first finger and would overwrite its
  // grip.
  Finger other(1);
  const Bounds body = base->bodyCollider->WorldBounds();
  other.Down(Vec3{body.Center().x, body.Center().y, body.min.z});
  other.MoveBy({12, 0});
  ASSERT_TRUE(base->Draggable()->IsDragging());
  other.MoveTo(OnScreen(Sky + Left * 6), 0.3f);
  CarryTo(Sky);
  finger.Up();
  other.Up();
  EXPECT_FALSE(red->GetNode()->IsWithin(base->GetNode()) || red->HasConnections());
  EXPECT_NEAR(red->Position().x, Sky.x, 0.1f);
  ExpectSoundGraph();
}

// Seated from elsewhere as a finger took hold of it, as the restaurant's plate seats a bottle that flies onto it, the
// brick became the support's child; the drag took it off again, and it rode on with the support wherever that went.
TEST_F(Connectivity, ABrickSeatedFromElsewhereWhileHeldDoesNotRideOnWithThatSeat) {
  for (const bool logical : {false, true}) {
    SCOPED_TRACE(logical ? "by a logical peg" : "on a stud");
    const Brick support = Built("support", {0, 0, 3}, [&](Brick brick) {
      if (logical) AddPeg(brick, Up * LayerHeight, ConnectionType::Logical);
    });
    const Brick held = Built("held", Aside, [&](Brick brick) {
      if (logical) AddHole(brick, Zero, ConnectionType::Logical);
    });
    PickUp(held);
    // Connects the brick by code while the finger still holds it, on a stud in one round and on a
    // logical peg in the other.
    held->Connect(support->pegs.front(), held->holes.front());
    CarryTo(Sky);
    finger.Up();
    EXPECT_FALSE(held->GetNode()->IsWithin(support->GetNode()) || held->HasConnections());

    const Vec3 letGo = held->Position();
    // Moving the support shows whether the brick is still tied to it: if it were, it would shift
    // by 2 as well.
    support->GetNode()->SetPosition(support->Position() + Right * 2);
    EXPECT_TRUE(Near(held->Position(), letGo));
    ExpectSoundGraph();
    DestroyNow(held->GetNode());
    DestroyNow(support->GetNode());
  }
}

TEST_F(Connectivity, ABrickThatIsHiddenInMidDragComesBackInWorkingOrder) {
  const Brick red = Seated("red", plate, 27);
  PickUp(red);
  red->Rotate(90, Up);
  // Hidden with both a drag and a turn under way, and the finger is lifted meanwhile. Back again,
  // the brick must be able to snap, with nothing left over from either.
  red->GetNode()->SetActive(false);
  finger.Up();
  red->GetNode()->SetActive(true);
  ExpectSoundGraph();
  PickUp(red);
  CarryTo(Zero);
  EXPECT_TRUE(red->IsSnapping());
}

// Another finger may let a stack go onto the brick in hand in the very step that this one lets go of it, after its
// search chose a seat for it alone: the stack went along to that seat, and its top into the scenery above it.
TEST_F(Connectivity, WhatJoinsTheBrickInHandAsItIsLetGoMustHaveRoomOnItsSeat) {
  const Brick carrier = Loose("carrier", Aside);
  const Vec3 seat{0.4f, 0, 0.4f};
  PickUp(carrier);
  CarryTo(seat);
  ASSERT_TRUE(carrier->IsConnectedTo(plate));

  const Brick rider = Seated("rider", carrier, 0), top = Seated("top", rider, 0);
  const Bounds topBody = top->bodyCollider->WorldBounds();
  // A small box in the middle of the top brick's body: the carrier would still fit on its seat
  // alone, but the group would not.
  const auto bough = root->AddChild("Bough", topBody.Center());
  bough->Add<BoxCollider>([](BoxCollider& box) { box.size = Vec3(0.2f); });
  // Each brick of the group gets the box as scenery. No step follows before the release, so the
  // seat was chosen without the riders.
  for (Brick brick : {carrier, rider, top}) brick->environmentColliders = {bough->Get<Collider>()};
  finger.Up();
  EXPECT_FALSE(carrier->IsConnectedTo(plate));
  EXPECT_FALSE(rider->GetNode()->IsWithin(plate->GetNode()));
}

}  // namespace

}  // namespace Testing
