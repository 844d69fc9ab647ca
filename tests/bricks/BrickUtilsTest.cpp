/*
 * Tests helpers that work on whole groups of bricks or on their place on the screen: walking a
 * stack, judging its visibility, finding a landing, removing bricks in turn and mapping between
 * canvas and world. Small stacks are seated on a plate by code, without a finger. Several
 * expectations fix the order of a result as well as its content.
 */
#include "bricks/utils/BrickUtils.h"

#include "bricks/utils/DragUtils.h"
#include "bricks/utils/VisibilityChangeHandler.h"
#include "content/toybox/ToyBricks.h"
#include "tests/bricks/BrickYard.h"
#include "tests/support/Testing.h"

namespace Testing {
namespace {

using namespace BrickUtils;
using namespace BrickConnectivityExtensions;

class BrickUtilities : public testing::Test, protected BrickYard {};

TEST_F(BrickUtilities, WalkAModelWithoutCrossingItsRoot) {
  const auto lone = Loose("Lone", Up * 3), low = Seated("Low", plate, 0), aside = Seated("Aside", plate, 5);
  const auto high = Seated("High", low, 0);
  EXPECT_THAT(GetAllAttachedBricksIncludingRooted(lone), IsEmpty());
  // Two bricks share the plate, yet neither is reached from the other: a brick whose sole
  // neighbour is the plate yields an empty list, just like a lone one. In a longer stack the brick
  // asked about comes last.
  EXPECT_THAT(GetAllAttachedBricksIncludingRooted(aside), IsEmpty());
  EXPECT_THAT(GetAllAttachedBricksIncludingRooted(low), ElementsAre(high, low));
  EXPECT_THAT(GetAllAttachedBricksIncludingRooted(high), ElementsAre(low, high));
  EXPECT_TRUE(IsOnGroundBrick(high));
  EXPECT_FALSE(IsOnGroundBrick(Seated("OnLone", lone, 0)));
}

TEST_F(BrickUtilities, SeeAGroupAsGoneOnlyWhenAllOfItIsOffScreen) {
  const auto low = AddToyBrick(root, {}, Up, {.falls = false})->GetBrickConnectivity();
  const auto high = Seated("High", low, 0);
  std::vector<bool> changes;
  low->Get<VisibilityChangeHandler>()->onVisibilityChanged.Add(Unowned,
                                                               [&](Ref<Node>, bool seen) { changes.push_back(seen); });
  Step();
  BrickList gone;
  EXPECT_FALSE(AreAllConnectedBricksOffScreen(high, gone));
  // The rig is invisible, so high is listed as gone before the visible low turns the answer to
  // false. The list may therefore be partly filled when the result is false.
  EXPECT_THAT(gone, ElementsAre(high));

  low->GetNode()->Translate(Up * 30);
  Step();
  // Emptied so that the list shows the second answer alone.
  gone.clear();
  EXPECT_TRUE(AreAllConnectedBricksOffScreen(high, gone));
  EXPECT_THAT(gone, ElementsAre(high, low));
  EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST_F(BrickUtilities, FindALandingOnTheFirstTargetWithRoom) {
  const auto covered = Seated("Covered", plate, 0), top = Seated("Top", covered, 0);
  const auto thrown = Loose("Thrown", {5, 0, 0});
  const Quat turned = Euler(0, 30, 0);
  thrown->GetNode()->SetRotation(turned);

  // The studs of covered are taken by top, so there is no landing, and the position returned is
  // where the thrown brick already is.
  const Landing none = TryGetThrowingBrickPegAndHole(thrown, {covered});
  EXPECT_FALSE(none);
  EXPECT_TRUE(Near(none.position, {5, 0, 0}));

  const Landing landing = TryGetThrowingBrickPegAndHole(thrown, {covered, top, plate});
  ASSERT_TRUE(landing);
  // Targets are tried in the order given: covered has no room, top has, and the plate is not
  // needed. The studs of top lie two layers above the plate.
  EXPECT_EQ(landing.peg->Brick(), top);
  EXPECT_NEAR(landing.position.y, 2 * LayerHeight, 1e-4f);
  // The search must leave the thrown brick's own rotation as it was.
  EXPECT_TRUE(NearRotation(thrown->GetNode()->Rotation(), turned));
}

TEST_F(BrickUtilities, HooverHighestFirstAndCountABrickThatWentWithItsParent) {
  const BrickList bricks{Loose("Low", Zero), Loose("High", Up * 2), Loose("Child", Up), Loose("Lowest", Down)};
  // Child goes when High goes, before a turn of its own, and still has to count towards the
  // completion.
  bricks[2]->GetNode()->SetParent(bricks[1]->GetNode());
  int completions = 0;
  HooverUpBricks(bricks, plate, camera, true, {Unowned, [&] { ++completions; }});
  // Nothing lands on the last to go while it waits its turn: it would be taken along.
  EXPECT_TRUE(std::ranges::none_of(bricks[3]->pegs, [](Ref<Peg> peg) { return peg->IsEnabled(); }));
  StepSeconds(0.56f);
  // A Ref reads as false once its object is destroyed. High, at y = 2, has gone with its child,
  // while Low and Lowest still wait.
  EXPECT_TRUE(bricks[0] && !bricks[1] && !bricks[2] && bricks[3]);
  ASSERT_TRUE(StepUntil([&] { return !bricks[0]; }, 0.25f));
  EXPECT_EQ(completions, 0);
  StepSeconds(0.2f);
  EXPECT_FALSE(bricks[3]);
  EXPECT_EQ(completions, 1);

  // With nothing to remove, completion is reported within the call, without a step.
  HooverUpBricks(BrickList{}, plate, camera, true, {Unowned, [&] { ++completions; }});
  EXPECT_EQ(completions, 2);
}

TEST_F(BrickUtilities, KeepAPointsPlaceOnTheScreenBetweenCanvasAndWorld) {
  const auto brick = AddToyBrick(root, {}, {1, 2, 0}, {.dragPlaneZ = -3});
  const float z = DraggableExtensions::DragZ(brick, camera);
  EXPECT_NEAR(z, -3, 1e-3f);
  const Vec3 onCanvas = UIUtils::GetCamSpaceUIPositionFromWorldElement(brick->GetNode(), camera, 2);
  const Vec3 back = UIUtils::GetWorldPositionFromCamSpaceUIElement(onCanvas, camera, z);
  // The point must be seen at the same pixel as the brick. The expected depth of 6 is the drag
  // plane's z of -3 less the camera's z of -9.
  EXPECT_TRUE(Near(camera->WorldToScreen(back), ToVec3(XY(camera->WorldToScreen(brick->Position())), 6), 0.1f));
}

}  // namespace
}  // namespace Testing
