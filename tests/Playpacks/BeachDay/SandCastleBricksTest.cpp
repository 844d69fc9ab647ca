/*
 * Exercises the castle's brick controller by calling it directly, with a simulated finger only
 * where touch routing matters. The fixture wires a plate, a list, a rotate ring, buttons and one
 * prebuilt brick on a dormant stage, then wakes it. Tests add bricks through the controller and
 * hang, drag, drop, flick or hoover them. They judge the outcome by the controller's brick list,
 * the state of the brick dispenser and whether references to removed bricks have turned false.
 */
#include "Playpacks/BeachDay/SandCastle/SandCastleBrickDispenser.h"
#include "Playpacks/BeachDay/SandCastle/SandCastleBrickRotateOutline.h"
#include "Playpacks/BeachDay/SandCastle/SandCastleBricksController.h"
#include "Playpacks/BeachDay/SandCastle/SandCastleInspiration.h"
#include "content/sounds/SoundAssets.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/canvas/UiRect.h"
#include "engine/ui/controls/UiButton.h"
#include "tests/bricks/BrickYard.h"
#include "tests/support/TouchStage.h"

namespace Testing {
namespace {

using namespace KanvoVesko::BeachDay;

// Records what the controller asks of its brick list and animates nothing.
class FakeList final : public Component, public ISandCastleBrickDispenser {
 public:
  Ref<Node> ListNode() const override { return GetNode(); }
  void AnimateIn() override { ++slides; }
  void AnimateOut() override { --slides; }
  bool IsLocked() const override { return locked; }
  void SetLocked(bool value) override { locked = value; }

  // Slides in minus slides out: 1 while the list is out, 0 again after closing. A doubled or
  // missing call would shift it.
  int slides = 0;
  // Open to the tests, so one can start from a locked list without first filling the castle to its
  // limit.
  bool locked = false;
};

// The castle's base plate under the BrickYard camera, the drop plane across z = 2, and a brick controller whose
// half-built castle is one brick on the plate.
class CastleBricks : public testing::Test, protected BrickYard {
 protected:
  CastleBricks() {
    Content::RegisterSoundAssets();
    const auto stage = root->AddDormantChild("Castle");
    list = stage->AddChild("List")->Add<FakeList>();
    const auto ring = stage->AddChild("Ring")->Add<SandCastleBrickRotateOutline>();
    const auto inspiration = stage->AddChild("Inspiration")->Add<SandCastleInspiration>();
    // Made with MakeBrick because no controller exists yet. It starts loose under the root; the
    // connection listed below is what puts it on the plate's first peg.
    prebuilt = MakeBrick("Prebuilt", Up * 3);
    inspiration->bricks = {prebuilt};
    inspiration->connections = {
        {plate->pegs.at(0), prebuilt->GetBrickConnectivity()->holes.at(0), prebuilt->GetBrickConnectivity()}};
    // The callback fills in the references while the stage is dormant, so they are in place before
    // Wake.
    controller = stage->Add<SandCastleBricksController>([&](SandCastleBricksController& it) {
      it.rotateOutline = ring;
      it.baseBrick = plate;
      it.brickDispenser = list;
      it.dropPlaneRefTransform = stage->AddChild("DropPlane", {0, 0, 2});
      it.inspiration = inspiration;
      it.hooverButton = stage->AddChild("Hoover")->Add<UiButton>();
      it.rotateLeftButton = stage->AddChild("Left")->Add<UiButton>();
      it.rotateRightButton = stage->AddChild("Right")->Add<UiButton>();
    });
    stage->Wake();
    Step();
    // Discards the sounds of the set-up, so a test that reads the journal finds only its own.
    TakeJournal(Journal::Kind::Sound);
  }

  // The node stays dormant until its rig, draggable and settings are complete. The controller does
  // not know the brick until NewBrick registers it, and only then does it count towards the limit.
  Ref<SandCastleDraggableBrick> MakeBrick(const std::string& name, Vec3 position, BrickSize size = {}) const {
    const auto node = root->AddDormantChild(name, position);
    AddBrickRig(node, size);
    const auto brick = MakeDraggable<SandCastleDraggableBrick>(node);
    node->Get<DragSettings>()->dragAngles = {};
    node->Wake();
    return brick;
  }
  Ref<SandCastleDraggableBrick> NewBrick(const std::string& name, Vec3 position, BrickSize size = {}) const {
    const auto brick = MakeBrick(name, position, size);
    controller->AddNewKanvoBrick(brick);
    return brick;
  }
  bool RingShown() const { return controller->rotateOutline->GetNode()->IsActive(); }

  Ref<FakeList> list;
  Ref<SandCastleDraggableBrick> prebuilt;
  Ref<SandCastleBricksController> controller;
  Finger finger;
};

TEST_F(CastleBricks, ThePrebuiltCastleStandsUntouchableUntilTheBuildingStarts) {
  EXPECT_EQ(prebuilt->GetNode()->Parent(), plate->GetNode());
  EXPECT_THAT(controller->AllBricks(), ElementsAre(prebuilt));
  EXPECT_FALSE(prebuilt->GetTouchInput()->IsEnabled());
  EXPECT_FALSE(list->GetNode()->IsActive() || RingShown() || controller->hooverButton->GetNode()->IsActive());

  controller->HandleGameStarted();
  EXPECT_TRUE(list->GetNode()->IsActive() && prebuilt->GetTouchInput()->IsEnabled());
  // One slide in and none out: starting brings the list in exactly once.
  EXPECT_EQ(list->slides, 1);
  EXPECT_TRUE(controller->hooverButton->GetNode()->IsActive() && controller->hooverButton->IsInteractable());
}

TEST_F(CastleBricks, AReleasedBrickHangsBobbingAndDropsWhenAnotherIsTaken) {
  controller->HandleGameStarted();
  const auto hanging = NewBrick("Hanging", {1, 3, 0}), other = NewBrick("Other", {-2, 3, 0});
  const Quat upright = hanging->GetNode()->Rotation();
  controller->RotateDraggedBrickClockwise();  // nothing held: nothing turns
  StepSeconds(0.5f);
  EXPECT_TRUE(NearRotation(hanging->GetNode()->Rotation(), upright));

  controller->HangBrick(hanging);
  EXPECT_TRUE(RingShown());
  float low = 10, high = -10;
  // Five seconds of bobbing should reach both ends of the swing, 0.2 below and above the height of
  // 3 at which the brick was hung.
  for (int i = 0; i < 300; ++i) {
    Step();
    low = std::min(low, hanging->Position().y);
    high = std::max(high, hanging->Position().y);
  }
  EXPECT_NEAR(low, 2.8f, 0.01f);
  EXPECT_NEAR(high, 3.2f, 0.01f);
  controller->RotateDraggedBrickCounterclockwise();
  StepSeconds(0.4f);
  // The turn is applied on the left of the old rotation, so it is a quarter turn about the world's
  // up axis, whatever way the brick was facing.
  EXPECT_TRUE(NearRotation(hanging->GetNode()->Rotation(), AngleAxis(-90, Up) * upright));

  int drops = 0;
  hanging->OnDropStarted.Add(Unowned, [&] { ++drops; });
  // Taking another brick must let go of the hanging one first, within this same call: the checks
  // below run without a step between.
  controller->HandleBrickDragBegin(other);
  EXPECT_EQ(drops, 1);
  EXPECT_EQ(controller->HangingBrick(), nullptr);
  EXPECT_EQ(controller->CurrentlyDraggedBrick(), other);
  EXPECT_NEAR(hanging->Position().z, 2, 0.001f);  // on its line of sight, in the drop plane
  EXPECT_EQ(hanging->GetNode()->Parent(), plate->GetNode());
  EXPECT_TRUE(hanging->Get<RigidBody>());
}

TEST_F(CastleBricks, ClosingWhileABrickHangsDropsIt) {
  controller->HandleGameStarted();
  const auto brick = NewBrick("Brick", {0, 3, 0});
  controller->HangBrick(brick);
  controller->HandleGameEnded();
  EXPECT_EQ(controller->HangingBrick(), nullptr);
  EXPECT_TRUE(brick->Get<RigidBody>());
  EXPECT_FALSE(RingShown() || brick->GetTouchInput()->IsEnabled());
  // Back to 0, so closing slid the list out once to match the slide in at the start.
  EXPECT_EQ(list->slides, 0);
}

TEST_F(CastleBricks, AtTheLimitTheListLocksAndAFlickUnlocksIt) {
  controller->HandleGameStarted();
  std::vector<Ref<SandCastleDraggableBrick>> bricks;
  // The prebuilt brick already counts, so this adds one brick fewer than the limit. The large size
  // leaves room on the first brick for the three that are seated on it below.
  while (CountOf(controller->AllBricks()) < SandCastleBricksController::brickLimit)
    bricks.push_back(NewBrick("Brick", {5.f * CountOf(bricks), 3, 30}, {6, 2}));
  controller->TryLockBrickDispenser();
  EXPECT_TRUE(list->locked);

  // On the castle, and on it: a list brick, which goes along, one that is kept, and a brick of the scene's.
  const auto flicked = bricks.front(), rider = NewBrick("Rider", {}), kept = NewBrick("Kept", {});
  // The flag spares a brick when the one beneath it is flicked away, too: it is detached and
  // survives, though it still leaves the controller's list.
  kept->isSavedWhileHoovering = true;
  const auto prop = Loose("Prop", {});
  // Seats a brick by its first hole on the given peg of the flicked brick; pegs 0, 2 and 4 give
  // each of the three its own place.
  const auto seat = [&](Ref<BrickConnectivity> brick, int peg) {
    brick->Connect(flicked->GetBrickConnectivity()->pegs.at(peg), brick->holes.at(0), false);
  };
  flicked->GetBrickConnectivity()->Connect(plate->pegs.at(0), flicked->GetBrickConnectivity()->holes.at(0), false);
  seat(rider->GetBrickConnectivity(), 0);
  seat(kept->GetBrickConnectivity(), 2);
  seat(prop, 4);
  // Rider and kept raised the count to the limit plus two. Flicked, rider and kept then leave it,
  // which gives the limit minus one and so unlocks the list. The prop was never registered and
  // does not count.
  controller->FlickDiscardBrick(flicked, Up * 30);
  EXPECT_FALSE(list->locked);
  // All that sat on it leave the list, even the brick that stays behind.
  EXPECT_EQ(CountOf(controller->AllBricks()), SandCastleBricksController::brickLimit - 1);
  EXPECT_FALSE(kept->GetBrickConnectivity()->IsAttached());
  EXPECT_FALSE(prop->IsAttached());
  // Leaving the list is immediate, but the thrown brick exists until its flight ends, so its
  // destruction needs steps. The rider goes with it.
  ASSERT_TRUE(StepUntil([&] { return !flicked; }, 3));
  EXPECT_FALSE(rider);
  EXPECT_TRUE(kept && prop);
}

TEST_F(CastleBricks, TheHooverClearsEveryBrickEvenOneFlickedByTheCancelledFinger) {
  controller->HandleGameStarted();
  // Set by hand, with the castle far from full, to show that hoovering unlocks the list.
  list->locked = true;
  controller->HooverUp();  // the prebuilt castle goes too
  EXPECT_FALSE(list->locked || controller->hooverButton->IsInteractable() || RingShown());
  EXPECT_THAT(TakeJournal(Journal::Kind::Sound), testing::Contains("sfx_emb_hoover_oneshot"));
  StepSeconds(2);
  EXPECT_FALSE(prebuilt);

  const auto held = NewBrick("Held", {-1, 1, 0}), next = NewBrick("Next", {2, 3, 0}), last = NewBrick("Last", {});
  finger.Down(held);
  finger.MoveBy({0, -100}, 0.1f);
  // As a brick thrown upward in the moment the hoover lifts the finger.
  int flicks = 0;
  // Lifting the finger ends the drag inside HooverUp, and this handler then calls back into the
  // controller and removes a brick in the middle of the clearing. Walking the live list at that
  // moment could skip a brick, which is why two more are there to be checked.
  held->GetTouchInput()->onDragEnd.Add(Unowned, [&] {
    ++flicks;
    controller->FlickDiscardBrick(held, Up * 30);
  });
  controller->HooverUp();
  EXPECT_EQ(flicks, 1);
  EXPECT_THAT(controller->AllBricks(), IsEmpty());
  // Bricks on their way out still exist for a while, so they must refuse touches at once.
  EXPECT_FALSE(next->GetTouchInput()->IsTouchable() || last->GetTouchInput()->IsTouchable());
  StepSeconds(2);
  EXPECT_FALSE(held || next || last);
}

TEST_F(CastleBricks, TheLeftTurnButtonSitsRightOfTheRing) {
  const auto ring = controller->rotateOutline;
  // The fixture's buttons have no UiRect and the ring's fields for them are empty, so this test
  // supplies both.
  ring->rotateLeftButton = controller->rotateLeftButton->GetNode()->Add<UiRect>();
  ring->rotateRightButton = controller->rotateRightButton->GetNode()->Add<UiRect>();
  controller->HangBrick(NewBrick("Brick", {0, 2, 0}));
  Step();
  // Anchors are fractions of the parent's width, so 0.5 is its middle and a greater x lies further
  // right.
  const Vec2 left = ring->rotateLeftRect()->AnchorMin(), right = ring->rotateRightRect()->AnchorMin();
  EXPECT_GT(left.x, 0.5f);
  EXPECT_LT(right.x, 0.5f);
  EXPECT_NEAR(left.y, right.y, 0.001f);
  controller->HandleGameEnded();
  EXPECT_FALSE(ring->rotateLeftRect()->GetNode()->IsActive());
}

TEST_F(CastleBricks, ADroppedBrickRewindsItsBounceAndOneWithoutStillFalls) {
  const auto plain = NewBrick("Plain", {0, 3, 0});
  // This brick has no tap animation, so Drop must manage without one and still add the body that
  // makes it fall.
  EXPECT_NO_THROW(plain->Drop());
  EXPECT_TRUE(plain->Get<RigidBody>());

  const auto bouncy = NewBrick("Bouncy", {2, 3, 0});
  bouncy->onTapAnimation = bouncy->GetNode()->Add<TweenAnimation>();
  bouncy->HandleTap({});
  Step();
  EXPECT_TRUE(bouncy->onTapAnimation->IsPlaying());
  bouncy->Drop();
  EXPECT_FALSE(bouncy->onTapAnimation->IsPlaying());
  // Stopping alone would leave the brick at whatever size the bounce had reached; the full scale
  // shows that it was rewound.
  EXPECT_TRUE(Near(bouncy->GetNode()->LocalScale(), One));
}

TEST_F(CastleBricks, ADragThatBeginsOnAHandleGoesOnWithTheTarget) {
  controller->HandleGameStarted();
  const auto handle = NewBrick("Handle", {-2, 1, 0}), target = NewBrick("Target", {2, 1, 0});
  const auto transfer = handle->GetNode()->Add<SandCastleDragTransfer>([&](SandCastleDragTransfer& it) {
    it.targetGO = target->GetNode();
    it.inputHandler = handle->GetTouchInput();
  });
  // Lets the transfer start up before the finger comes down.
  Step();
  // The handle and the target stand 4 units apart, so the finger never touches the target, and its
  // drag can come only from the transfer.
  finger.Down(handle);
  finger.MoveBy({0, 80}, 0.2f);
  EXPECT_TRUE(target->IsDragging());
  EXPECT_FALSE(handle->IsDragging());
  finger.Up();
  EXPECT_FALSE(target->IsDragging());
  // The transfer outlives the drag it passed on.
  EXPECT_TRUE(transfer);
}

}  // namespace
}  // namespace Testing
