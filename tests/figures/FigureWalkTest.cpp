/*
 * Checks how a figure walks, turns, is dragged, falls, jumps and sits, and above all what becomes
 * of one action when another cuts into it. The tests act through a finger or through direct calls,
 * then step simulated time and compare position, animator flags and the count of callbacks. Where
 * a test waits for a state it gives a limit in seconds, so a figure that gets stuck fails the test
 * instead of hanging it. Two further fixtures add a narrow floor and a chair.
 */
#include "engine/ui/Ui.h"
#include "figures/actions/Moves.h"
#include "foundation/curves/JumpCurve.h"
#include "tests/figures/FigureStage.h"

namespace Testing {
namespace {

using FigureWalk = FigureStage;

TEST_F(FigureWalk, RunsToATapThenWalksSettlesAndTurnsToTheCamera) {
  Start();
  const Vec3 goal = Home + Right * 8;
  finger.Tap(goal);
  StepSeconds(0.3f);
  EXPECT_TRUE(Near(zorbin->Position(), Home, 0.05f)) << "nobody is active yet";

  // A tap on the figure makes it the active one, which a tap on the floor then sends off.
  finger.Tap(zorbin);
  finger.Tap(goal);
  // Steps until the figure is nearer to the goal than the distance, then gives its speed there: 5
  // at 3 units away, but half of that for the last unit.
  const auto speedWithin = [&](float distance) {
    EXPECT_TRUE(StepUntil([&] { return Distance(zorbin->Position(), goal) < distance; }, 3));
    return Magnitude(zorbin->LocalVelocity());
  };
  EXPECT_NEAR(speedWithin(3), 5, 0.1f);
  EXPECT_NEAR(zorbin->AnimationDriver()->GetFloat(AnimationId::WalkSpeed), 5, 0.1f);
  EXPECT_NEAR(speedWithin(1), 2.5f, 0.1f);
  // Turning into an obstacle marks the end of the walk: the figure has settled, and others must go
  // round it.
  ASSERT_TRUE(StepUntil([&] { return IsObstacle(); }, 1));
  EXPECT_TRUE(Near(zorbin->Position(), goal, 0.25f));

  StepSeconds(2.4f);
  // For some 2.4 s after settling it still faces the way it walked. Within the next second it
  // turns to the camera and looks at it, without becoming an agent again.
  EXPECT_TRUE(NearRotation(zorbin->GetNode()->Rotation(), LookRotation(Right), 3));
  StepSeconds(1);
  const Ref<Node> camera = Camera::Main()->GetNode();
  EXPECT_TRUE(NearRotation(zorbin->GetNode()->Rotation(), LevelLookRotation(camera->Position() - goal), 6));
  EXPECT_EQ(zorbin->GetLookingController()->ObjectOfInterest(), camera);
  EXPECT_TRUE(IsObstacle());
  EXPECT_FALSE(zorbin->NavAgent()->IsEnabled());
}

// A photo that pops up under a finger on the floor is no place to walk to: on the screen's overlay a hit is in pixels.
TEST_F(FigureWalk, ATapLiftedOverSomethingThatCameInTheWaySendsNobody) {
  Start();
  finger.Tap(zorbin);
  finger.Down(Home + Right * 4);
  // The picture comes up between press and lift and fills the screen, so the press began on the
  // floor but the lift hits the picture.
  const auto photo = Node::Create("Photo")->Add<UiCanvas>()->GetNode()->AddChild("Picture")->Add<UiImage>();
  photo->GetRect()->Stretch();
  finger.Up();
  StepSeconds(2);
  EXPECT_TRUE(Near(zorbin->Position(), Home, 0.05f));
}

TEST_F(FigureWalk, DraggingTheFloorPansTheCamera) {
  Start();
  finger.Tap(zorbin);
  // Pulling the floor to the left moves the rig to the right. The active figure stays, as a drag
  // is not a tap.
  finger.Drag(Vec3{3, 0, 0}, Vec3{0, 0, 0});
  EXPECT_GT(rig->Position().x, 1);
  EXPECT_TRUE(Near(zorbin->Position(), Home, 0.05f));
}

TEST_F(FigureWalk, OnlyTheLatestActionCallsBack) {
  Start();
  zorbin->GoToDestination({4, 0, 0}, {[] { ADD_FAILURE() << "superseded"; }});
  zorbin->GoToDestination({0, 0, 2}, Count());
  // With false the cheer leaves the walk alone: both call back, and the figure arrives. The laugh
  // below passes true and stops the walk to Home for good, more than 3 units short of it.
  zorbin->Cheer(false, Count());
  StepSeconds(3);
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(Near(zorbin->Position(), {0, 0, 2}, 0.25f));

  zorbin->GoToDestination(Home, {[] { ADD_FAILURE() << "interrupted"; }});
  StepSeconds(0.3f);
  zorbin->Laugh(true, Count());
  StepSeconds(2.1f);
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(IsObstacle());
  EXPECT_GT(Distance(zorbin->Position(), Home), 3);
  // The laugh calls back between 2.1 and 2.2 s after it began.
  StepSeconds(0.1f);
  EXPECT_EQ(calls, 3);
  EXPECT_THROW(zorbin->FreakOut(-1, true, {}), Error);
}

TEST_F(FigureWalk, ShufflesSmallTurnsAndHopsLargeOnes) {
  Start();
  // A turn of 60 degrees is shuffled with the flag up and takes 0.5 s; one of 61 is hopped without
  // the flag and takes 0.71 s.
  for (const auto& [degrees, seconds] : {std::pair{60.f, 0.5f}, {61.f, 0.71f}}) {
    calls = 0;
    const float start = Time::Now();
    zorbin->Turn(zorbin->GetNode()->Rotation() * AngleAxis(degrees, Up), Count());
    EXPECT_EQ(Flag(AnimationId::IsTurning), degrees == 60);
    ASSERT_TRUE(StepUntil([&] { return calls == 1; }, 1));
    EXPECT_NEAR(Time::Now() - start, seconds, 0.035f);
    EXPECT_FALSE(Flag(AnimationId::IsTurning));
  }
}

TEST_F(FigureWalk, ATurnCutShortLowersItsFlagOnlyIfNoNewerTurnRaisedIt) {
  Start();
  const Quat facing = zorbin->GetNode()->Rotation();
  zorbin->Turn(facing * AngleAxis(40, Up));
  StepSeconds(0.1f);
  zorbin->Turn(facing * AngleAxis(-20, Up), Count());
  StepSeconds(0.1f);
  // The first turn was cut short 0.1 s ago. Its clean-up must not lower the flag that the second
  // one relies on until it ends.
  EXPECT_TRUE(Flag(AnimationId::IsTurning));
  ASSERT_TRUE(StepUntil([&] { return calls == 1; }, 1));
  EXPECT_FALSE(Flag(AnimationId::IsTurning));

  zorbin->Turn(facing * AngleAxis(40, Up));
  StepSeconds(0.1f);
  zorbin->InterruptCurrentAction();
  // With no newer turn, the flag goes down within one step of the interruption.
  Step();
  EXPECT_FALSE(Flag(AnimationId::IsTurning));
}

TEST_F(FigureWalk, AStuckWalkCallsBack) {
  Start();
  zorbin->GetNavigation()->SetWalkSpeed(0.1f);
  zorbin->GoToDestination(Home + Right * 3, Count());
  // At 0.1 units a second the figure covers some 0.12 of the 3 units. The walk gives up and calls
  // back all the same, so a caller is not left waiting.
  StepSeconds(1.2f);
  EXPECT_EQ(calls, 1);
}

TEST_F(FigureWalk, SurvivesAPause) {
  Start();
  zorbin->GoToDestination({4, 0, 0}, Count());
  StepSeconds(0.5f);
  Time::SetScale(0);
  // No time passes in these steps, so a velocity taken as distance over time would divide by zero.
  // The walk must pick up again once time runs.
  Step(100);
  EXPECT_TRUE(IsFinite(zorbin->LocalVelocity()));
  Time::SetScale(1);
  Step(5);
  EXPECT_GT(zorbin->AnimationDriver()->GetFloat(AnimationId::WalkSpeed), 3);
  EXPECT_TRUE(StepUntil([&] { return calls == 1; }, 3));
}

class FigureInCorridor : public FigureStage {
 protected:
  // The floor is 1.6 deep instead of 8, too narrow for others to get round a figure that stands as
  // an obstacle.
  FigureInCorridor() : FigureStage({14, 1.6f}) {}
};

TEST_F(FigureInCorridor, StaysAnAgentSoThatOthersCanPass) {
  Start();
  zorbin->GoToDestination(Zero, Count());
  ASSERT_TRUE(StepUntil([&] { return calls == 1; }, 4));
  EXPECT_FALSE(IsObstacle());
  EXPECT_TRUE(zorbin->NavAgent()->IsEnabled() && zorbin->NavAgent()->IsStopped());
}

using FigureDrag = FigureStage;

TEST_F(FigureDrag, WalksUnderTheFingerHangsOffTheFloorAndFalls) {
  Start();
  finger.Tap(zorbin);
  finger.Down(zorbin);
  // The finger holds the figure somewhere above its feet. Adding this offset to the target on the
  // screen brings the feet, not the held point, to the spot.
  const Vec2 grip = finger.Position() - XY(Camera::Main()->WorldToScreen(Home));
  const Vec3 spot{1, 0, -3};
  finger.MoveTo(XY(Camera::Main()->WorldToScreen(spot)) + grip, 1.5f);
  // Being dragged makes the figure inactive; it is active again once it has landed and got up.
  EXPECT_FALSE(Tokkel::ActiveTokkel());
  EXPECT_TRUE(Near(zorbin->Position(), spot, 0.3f));
  EXPECT_GT(zorbin->AnimationDriver()->GetFloat(AnimationId::WalkSpeed), 2);
  EXPECT_LT(Angle(zorbin->GetNode()->Forward(), spot - Home), 15);

  // This point on the screen is above the floor, so the figure hangs from the finger instead of
  // walking under it.
  finger.MoveTo("0.5,0.85", 0.5f);
  EXPECT_TRUE(Flag(AnimationId::IsDragHanging));
  EXPECT_TRUE(zorbin->IsInAir());
  finger.Up();
  EXPECT_TRUE(Flag(AnimationId::IsFalling));
  EXPECT_FALSE(Flag(AnimationId::IsDragHanging));
  ASSERT_TRUE(StepUntil([&] { return !Flag(AnimationId::IsFalling); }, 1));
  EXPECT_NEAR(zorbin->Position().y, 0, 0.05f);

  StepSeconds(0.2f);
  // The falling flag is already down, but the figure cannot walk yet, so the callback must wait
  // instead of running at once.
  zorbin->DoWhenCanWalk(Count());
  EXPECT_EQ(calls, 0) << "it has to get up first";
  EXPECT_TRUE(StepUntil([&] { return calls == 1; }, 2));
  EXPECT_TRUE(IsObstacle());
  EXPECT_EQ(Tokkel::ActiveTokkel(), zorbin);
}

TEST_F(FigureDrag, ReleasedFarBeyondTheFloorSheFallsBackOntoIt) {
  Start();
  const Vec3 far{300, 60, 200};
  zorbin->GetNode()->SetPosition(far);
  // Ends a drag directly at a place far off the floor. The figure must come down on walkable
  // ground, not straight below.
  zorbin->dragStrategy->EndDragging(zorbin, {}, far);
  ASSERT_TRUE(StepUntil([&] { return !zorbin->IsInAir(); }, 5));
  EXPECT_TRUE(NavMesh::NearestPoint(zorbin->Position(), 0.1f));
}

// Sent off while she fell or jumped, she walked from where she was and was left hanging in the air.
TEST_F(FigureDrag, SentOffInTheAirSheLandsFirstThenWalks) {
  Start();
  const Vec3 goal = Home + Right * 6;
  const std::function<void()> moves[] = {
      [&] { zorbin->FallToPosition(Home); },
      [&] { zorbin->JumpTo(Home + Forward * 2, Identity); },
  };
  for (const auto& move : moves) {
    // Lifts the figure before each move, which also brings it back from the goal of the round
    // before.
    zorbin->GetNode()->SetPosition(Home + Up * 5);
    move();
    StepSeconds(0.1f);
    ASSERT_TRUE(zorbin->IsAboveTheGround());
    calls = 0;
    zorbin->GoToDestination(goal, Count());
    ASSERT_TRUE(StepUntil([&] { return calls == 1; }, 6));
    EXPECT_TRUE(Near(zorbin->Position(), goal, 0.5f));
    EXPECT_NEAR(zorbin->Position().y, 0, 0.05f);
  }
}

// Both walks asked for in a fall waited for the same landing, and the earlier set off: the later never called back.
TEST_F(FigureDrag, SentOffTwiceInTheAirSheMakesTheLaterWalk) {
  Start();
  const Vec3 goal = Home + Right * 6;
  zorbin->GetNode()->SetPosition(Home + Up * 5);
  zorbin->FallToPosition(Home);
  StepSeconds(0.1f);
  ASSERT_TRUE(zorbin->IsAboveTheGround());
  int earlier = 0;
  zorbin->GoToDestination(Home + Forward * 2, {Unowned, [&] { ++earlier; }});
  zorbin->GoToDestination(goal, Count());
  ASSERT_TRUE(StepUntil([&] { return calls == 1; }, 6));
  EXPECT_TRUE(Near(zorbin->Position(), goal, 0.5f));
  // Two more seconds show that the earlier walk is dropped, not put off until the later one is
  // done.
  StepSeconds(2);
  EXPECT_EQ(earlier, 0);
  EXPECT_TRUE(Near(zorbin->Position(), goal, 0.5f));
}

// A turn, a gesture or an activity that cut a jump or a fall short left her standing on the air, where no finger
// reaches her; what cut in goes on meanwhile, and a walk asked for as she comes down sets off once she is down.
TEST_F(FigureDrag, AJumpOrFallCutShortStillComesDownToTheGround) {
  Start();
  const Vec3 high = Home + Up * 4, goal = Home + Right * 5;
  const std::pair<std::string_view, std::function<void()>> moves[] = {
      {"fall", [&] { zorbin->FallToPosition(Home + Right); }},
      {"jump", [&] { zorbin->JumpTo(Home + Right * 2, Identity); }},
  };
  const std::pair<std::string_view, std::function<void()>> cuts[] = {
      {"turn", [&] { zorbin->Turn(LookRotation(Backward), Count()); }},
      {"laugh", [&] { zorbin->Laugh(true, Count()); }},
      {"interruption", [&] { zorbin->InterruptCurrentAction(); }},
      {"turn, then a walk",
       [&] {
         zorbin->TurnTo(zorbin->Position() + Left);
         zorbin->GoToDestination(goal, Count());
       }},
  };
  // Tries each of the two moves with each of the four cuts, eight cases in all. Every one starts 4
  // units up and is cut after 0.15 s, still more than 1 unit above the ground.
  for (const auto& [move, start] : moves) {
    for (const auto& [cut, cutIn] : cuts) {
      SCOPED_TRACE(fmt::format("{} cut short by {}", move, cut));
      zorbin->GetNode()->SetPosition(high);
      start();
      StepSeconds(0.15f);
      ASSERT_GT(zorbin->Position().y, 1);
      calls = 0;
      cutIn();
      EXPECT_TRUE(StepUntil([&] { return !zorbin->IsAboveTheGround() && !zorbin->IsJumpingOrFalling(); }, 2));
      EXPECT_TRUE(NavMesh::NearestPoint(zorbin->Position(), 0.05f));
      // The cut with a walk gets longer, as the figure must first land and then cover the way to
      // the goal.
      StepSeconds(cut.ends_with("walk") ? 4 : 2.5f);
      // An interruption passes no callback. In the last cut only the walk counts, not the turn
      // before it, so one call is right there too.
      EXPECT_EQ(calls, cut == "interruption" ? 0 : 1);
      EXPECT_NEAR(zorbin->Position().y, 0, 0.05f);
      if (cut.ends_with("walk")) EXPECT_TRUE(Near(zorbin->Position(), goal, 0.5f));
    }
  }
}

// A finger has the last word: the jump she was taken out of does not pull her down out of its hold.
TEST_F(FigureDrag, PickedUpMidJumpSheStaysWithTheFinger) {
  Start();
  const Vec3 spot{2, 0, -2};
  zorbin->JumpTo(Home + Right * 3, Identity);
  StepSeconds(0.1f);
  finger.Down(zorbin);
  finger.MoveTo(spot, 0.5f);
  EXPECT_FALSE(zorbin->IsJumpingOrFalling());
  // The finger now holds still, so any movement in the next second would come from the jump that
  // was left behind.
  const Vec3 held = zorbin->Position();
  StepSeconds(1);
  EXPECT_TRUE(Near(zorbin->Position(), held, 0.01f));
  finger.Up();
  StepSeconds(1);
  EXPECT_TRUE(Near(zorbin->Position(), held, 0.1f));
}

TEST_F(FigureDrag, WithNoFloorOnlyTheDefaultStrategyComplains) {
  Start();
  Destroy(floor->GetNode());
  finger.Drag(zorbin, "0.5,0.8");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No NavMesh found near tokkel position.")));
  zorbin->SetDragStrategy(std::make_shared<MagicXylophoneFrozenDragStrategy>());
  finger.Drag(zorbin, "0.6,0.8");
  StepSeconds(1);
  // With this strategy the figure stays where it was let go, still in the air after a second,
  // whereas the default one looks for ground beneath it.
  EXPECT_TRUE(zorbin->IsInAir());
}

class FigureAndChair : public FigureStage {
 protected:
  Ref<Chair> chair = Content::AddChair(stage, {1, 0, 0}, 180, Content::Palette::Red);
};

TEST_F(FigureAndChair, SitsWhenDraggedThereAndJumpsOffToWalk) {
  Start();
  // Let go a little above the seat, the figure must snap onto the peg.
  finger.Drag(zorbin, chair->sitPeg->Position() + Up * 0.7f);
  StepSeconds(0.5f);
  EXPECT_TRUE(Flag(AnimationId::IsSitting));
  EXPECT_TRUE(Near(zorbin->Position(), chair->sitPeg->Position()));
  EXPECT_FALSE(Tokkel::ActiveTokkel());

  zorbin->GoToDestination(Home, Count());
  // Leaving the seat takes effect within the call: the jump has begun and the chair is free before
  // a single step. The callback comes only at the end of the walk.
  EXPECT_FALSE(Flag(AnimationId::IsSitting));
  EXPECT_TRUE(Flag(AnimationId::IsJumping));
  EXPECT_FALSE(chair->IsOccupied());
  ASSERT_TRUE(StepUntil([&] { return calls == 1; }, 5));
  EXPECT_TRUE(Near(zorbin->Position(), Home, 0.25f));
}

// Nothing walkable is within her jump of a seat high above the floor: she jumped into the air and walked from there.
TEST_F(FigureAndChair, JumpsOffASeatHighUpDownToTheFloor) {
  Start();
  chair->GetNode()->SetPosition({1, 5, 0});
  const Ref<BrickConnectivity> figure = zorbin->GetBrickConnectivity();
  // Seats the figure by joining its hole to the peg directly, with the chair already raised by 5
  // units.
  figure->Connect(chair->sitPeg, figure->holes.at(0));
  zorbin->GoToDestination(Home, Count());
  ASSERT_TRUE(StepUntil([&] { return calls == 1; }, 5));
  EXPECT_NEAR(zorbin->Position().y, 0, 0.05f);
  EXPECT_TRUE(Near(zorbin->Position(), Home, 0.25f));
}

// The jump lowers its flag for the landing a moment before it ends. A walk asked for then set off at once, cut the jump
// short and left her in the air, and its completion, which was to seat her, never ran. What the completion goes on to
// do the walk takes over, but not a figure that it hands to another activity, as a ride that sets off once she sits.
TEST_F(FigureAndChair, AWalkAskedForAsAJumpLandsWaitsForItsCompletion) {
  const auto ride = stage->Add<BaseActivityController>();
  Start();
  const Ref<BrickConnectivity> figure = zorbin->GetBrickConnectivity();
  const Vec3 seat = chair->sitPeg->Position(), goal = Home + Backward * 2;
  // The seat and the turn are things that the waiting walk takes over. The ride seats the figure
  // too, but then hands it to another activity, and there the walk must be dropped.
  const std::pair<std::string_view, std::function<void()>> completions[] = {
      {"seat", [&] { figure->Connect(chair->sitPeg, figure->holes.at(0)); }},
      {"turn", [&] { zorbin->TurnTo(Home + Right * 9); }},
      {"ride",
       [&] {
         figure->Connect(chair->sitPeg, figure->holes.at(0));
         zorbin->SetCurrentActivity(ride);
       }},
  };
  for (const auto& [completion, complete] : completions) {
    SCOPED_TRACE(completion);
    // Undoes the round before: the figure is back at Home and belongs to no activity, so an
    // earlier ride does not affect the next case.
    zorbin->GetNavigation()->PlaceAgent(Home, true);
    zorbin->SetCurrentActivity(nullptr);
    bool hasCompleted = false;
    zorbin->JumpTo(seat, LookRotation(Backward), {Unowned, [&] {
                                                    hasCompleted = true;
                                                    complete();
                                                  }});
    // Stops 0.05 s before the computed end of the jump, when the figure is about to land but the
    // completion has not run. The check after it makes sure that the walk is asked for within that
    // moment.
    StepSeconds(JumpCurve(Home, seat, 0.33f).CalculateTotalJumpDuration(40) - 0.05f);
    ASSERT_FALSE(hasCompleted);
    calls = 0;
    zorbin->GoToDestination(goal, Count());
    const bool walks = completion != "ride";
    // For the ride the wait must run out its 5 s without a callback, and the chair stays taken. In
    // the other cases the walk ends at the goal and the chair is free.
    EXPECT_EQ(StepUntil([&] { return calls == 1; }, 5), walks);
    EXPECT_TRUE(hasCompleted);
    EXPECT_EQ(chair->IsOccupied(), !walks);
    if (walks) EXPECT_TRUE(Near(zorbin->Position(), goal, 0.3f));
    figure->Disconnect();
  }
}

TEST_F(FigureAndChair, SeatsOnlyTheFirstOfTwo) {
  const auto late = AddFigure({6, 0, 3});
  Start();
  chair->TokkelGoToChairAndSit(zorbin, Count());
  StepSeconds(0.5f);
  chair->TokkelGoToChairAndSit(late, Count());
  StepSeconds(6);
  // Both were sent with the same counter, so one call means that only the figure that got the seat
  // reports back. The late one is left standing on the floor.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(chair->sitPeg->AttachedBrick(), zorbin->GetBrickConnectivity());
  EXPECT_NEAR(late->Position().y, 0, 0.05f);

  finger.Drag(zorbin, Home);
  EXPECT_FALSE(Flag(AnimationId::IsSitting));
  EXPECT_FALSE(chair->IsOccupied());
}

TEST_F(FigureAndChair, ABrickOnTheStudClosesTheSeat) {
  const auto brick = Content::AddBrickRig(stage->AddChild("Brick"), {1, 1});
  Start();
  // A brick on another peg of the chair disables the one for sitting, and taking the brick off
  // enables it again.
  brick->Connect(chair->GetBrickConnectivity()->pegs.at(1), brick->holes.at(0));
  EXPECT_FALSE(chair->sitPeg->IsEnabled());
  brick->Disconnect();
  EXPECT_TRUE(chair->sitPeg->IsEnabled());

  Destroy(chair->GetNode());
  Step();
  // A destroyed chair must no longer be offered as a seat, or the figure's hole would keep a peg
  // that is gone.
  EXPECT_THAT(zorbin->GetBrickConnectivity()->holes.at(0)->PotentialLogicalPegs(), IsEmpty());
}

}  // namespace
}  // namespace Testing
