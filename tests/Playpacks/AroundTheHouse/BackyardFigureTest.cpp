/*
 * Drives one backyard figure through freezing and thawing, walking to a chore, falling, water,
 * suds, mud and being carried by a finger. Most tests share a fixture that builds a dormant stage
 * with a camera, a walkable floor, a figure that counts its actions and a yard that hands out a
 * single chore. A test adds its own parts first and then calls Start, so that everything wakes
 * together; after that it steps time and reads positions, counters and animator values. The last
 * two tests build their own stages, one for a drag past the floor's edge and one for random
 * touches on three figures.
 */
#include "Playpacks/AroundTheHouse/Backyard/MagicXylophoneTokkel.h"
#include "bricks/behaviours/ReturnToOrigin.h"
#include "content/effects/Foam.h"
#include "content/house/HouseBearAnimations.h"
#include "content/toybox/Holdables.h"
#include "content/toybox/ToyBricks.h"
#include "engine/particles/ParticleSystem.h"
#include "figures/actions/Gestures.h"
#include "figures/activities/IdleActivity.h"
#include "foundation/extensions/MiscExtensions.h"
#include "input/touch/DragSettings.h"
#include "tests/figures/FigureStage.h"
#include "tools/drive/Driver.h"

namespace Testing {
namespace {

using namespace KanvoVesko::AroundTheHouse;
namespace BackyardId = BackyardAnimationId;

// Counts what it is asked to do, done or dropped.
class CountingFigure : public MagicXylophoneTokkel {
 public:
  // Running totals that are never reset, so a test compares with the full sum or with a value it
  // noted earlier.
  int freakOuts = 0, falls = 0, laughs = 0, cheers = 0, waves = 0;

  void PerformAction(std::shared_ptr<ITokkelAction> action, Callback<> callback = {}) override {
    // The cast gives null for any other kind of action, so each line adds 0 or 1, and an action
    // derived from the named type counts too.
    freakOuts += dynamic_cast<FreakOutAction*>(action.get()) != nullptr;
    falls += dynamic_cast<MagicXylophoneBasicFallAction*>(action.get()) != nullptr;
    laughs += dynamic_cast<LaughAction*>(action.get()) != nullptr;
    cheers += dynamic_cast<CheerAction*>(action.get()) != nullptr;
    waves += dynamic_cast<WaveAction*>(action.get()) != nullptr;
    // Has to come after the counting: the move leaves the pointer null, and a cast done later
    // would count nothing.
    MagicXylophoneTokkel::PerformAction(std::move(action), callback);
  }
};

// A chore that a figure walks to.
class Chore : public AbstractActivityController, public IDestinationActivity {
 public:
  // Must be set before the stage wakes, because the figure sets off for this node as the yard
  // starts.
  Ref<Node> target;

  Ref<Node> ActivityTargetPosition() const override { return target; }
  // Time-outs and resets do nothing here, so neither hook moves the figure on from the chore.
  void HandleTimeOut() override {}
  void ResetActivity() override {}
};

// The scene's side: whoever has nothing to do goes to the one chore.
class OneChoreYard : public Component, public IBackyardWork {
 public:
  Ref<Chore> chore;
  Ref<MagicXylophoneTokkel> figure;

  // The asking figure is ignored, so several figures may be given one and the same chore.
  Ref<AbstractActivityController> GetPropActivity(Ref<MagicXylophoneTokkel>) override { return chore; }
  void GetBackToWork() override {
    // A figure that already has an activity is left alone, so asking again does not restart its
    // walk.
    if (figure && !figure->CurrentActivity()) figure->GoToActivity(chore, true);
  }
};

// Koshel on a lawn, with a chore across it.
class BackyardFigure : public testing::Test {
 protected:
  // About 8 units from the figure's start at x = -4, far enough that a test can stop it halfway.
  static constexpr Vec3 ChorePlace{4, 0, 1};

  // Runs after the members below have been built, so all it does is link them. The links have to
  // be in place before Start wakes the stage.
  BackyardFigure() {
    rig->GetNode()->Add<CameraEffects>()->camTransform = rig->GetNode()->Find("Main Camera");
    Content::AddHouseAnimations(koshel->AnimationDriver(), Content::Bear::Koshel);
    chore->target = stage->AddChild("Chore place", ChorePlace);
    yard->chore = chore;
    yard->figure = koshel;
    koshel->backyard = yard;
  }

  void Start() {
    // Nothing on the stage runs before this call, and the two frames after it let the figure get
    // its first order.
    stage->Wake();
    Step(2);
  }
  // Asks both sides: the figure must name the chore as its own, and the chore must count the
  // figure as being in it. A figure stopped on its way does not pass.
  bool JoinedTheChore() const { return koshel->CurrentActivity() == chore && chore->IsInThisActivity(koshel); }
  float FrozenTime() const { return koshel->AnimationDriver()->GetFloat(BackyardId::FrozenTime); }

  // The order of these members matters, as they are built from top to bottom: each of the next
  // ones hangs on the stage, and the floor also takes the rig.
  Ref<Node> stage = Node::CreateDormant("Backyard");
  Ref<CameraInput::CameraController> rig = Content::AddPanRig(stage);
  Ref<FloorNavigation> floor = Content::AddWalkableFloor(stage, {14, 8}, rig);
  Ref<CountingFigure> koshel = Content::AddFigure<CountingFigure>(stage, Content::Bear::Koshel, {-4, 0, 0});
  Ref<Chore> chore = stage->AddChild("Chore")->Add<Chore>();
  Ref<OneChoreYard> yard = stage->AddChild("Yard")->Add<OneChoreYard>();
  Finger finger;
};

TEST_F(BackyardFigure, FrozenOnItsWayItStopsThereAndGoesBackToWorkWhenTimeRuns) {
  Start();
  // Long enough to get more than half a unit away from x = -4, too short to reach the chore at x =
  // 4.
  StepSeconds(1.2f);
  const Vec3 stoppedAt = koshel->Position();
  ASSERT_GT(stoppedAt.x, -3.5f) << "it set off for its chore as the yard started";

  int frozenCalls = 0;
  // Adds 1 only if the event passes this very figure, so the count checks the sender as well as
  // the number of calls.
  koshel->OnFrozen.Add(Unowned, [&](Ref<MagicXylophoneTokkel> figure) { frozenCalls += figure == koshel; });
  koshel->Freeze(true);
  EXPECT_EQ(frozenCalls, 1);
  EXPECT_TRUE(koshel->AnimationDriver()->GetBool(BackyardId::IsFrozen));
  EXPECT_EQ(FrozenTime(), 0);
  StepSeconds(4);
  // Height is taken out of both points because a frozen figure may hop on the spot; only its place
  // on the ground has to hold.
  EXPECT_TRUE(Near(WithY(koshel->Position(), 0), WithY(stoppedAt, 0), 0.05f));
  EXPECT_FALSE(JoinedTheChore());

  koshel->Freeze(false);
  EXPECT_EQ(FrozenTime(), 1);
  EXPECT_TRUE(StepUntil([&] { return JoinedTheChore(); }, 10));
  // Thawing brings exactly one startled reaction. The sum leaves open whether that is a fall or a
  // freak-out.
  EXPECT_EQ(koshel->falls + koshel->freakOuts, 1);
  EXPECT_TRUE(Near(koshel->Position(), ChorePlace, 0.3f));
}

TEST_F(BackyardFigure, ItJoinsOnlyAChoreItWalksToAndLetsGoOfWhatItHoldsOnTheWay) {
  const auto spade = Content::MakeHeldItem(stage->AddChild("Spade", {2, 0, -2}), {});
  // This is what the last check of the test leans on: once let go of, the spade ends up back at
  // {2, 0, -2}, where it was added.
  spade->GetNode()->Add<ReturnToOrigin>();
  const Ref<IdleActivity> idle = stage->AddChild("Idle")->Add<IdleActivity>();
  Start();
  ASSERT_TRUE(StepUntil([&] { return JoinedTheChore(); }, 10));

  ASSERT_TRUE(koshel->TryGrabItem(spade));
  ASSERT_TRUE(StepUntil([&] { return koshel->HeldBricks().size() == 1; }, 3));
  // Holding a tool, it goes on with the tool's chore where it is.
  koshel->GoToActivity();
  StepSeconds(1);
  EXPECT_EQ(koshel->HeldBricks().size(), 1u);

  // An activity that is no place to walk to is not joined; with none it turns to the camera and waves.
  koshel->GoToActivity(idle, false);
  // Gives a wrong change of activity a second to show before the chore is checked again.
  StepSeconds(1);
  EXPECT_EQ(koshel->CurrentActivity(), chore);
  // A null activity is valid input: it makes the figure drop what it holds and wave once.
  koshel->GoToActivity(nullptr, true);
  StepSeconds(2.5f);
  EXPECT_EQ(koshel->waves, 1);
  EXPECT_TRUE(koshel->HeldBricks().empty());
  EXPECT_TRUE(Near(spade->Position(), {2, 0, -2}, 0.05f)) << "what it let go of went home";
}

TEST_F(BackyardFigure, InTheAirItWobblesWithoutHoppingAndKeepsTheWobbleOffItsPose) {
  Start();
  // The agent is on while a figure stands on the floor and off while it is in the air or on a
  // brick, so it is turned off before the figure is lifted by hand.
  koshel->NavAgent()->SetEnabled(false);
  koshel->GetNode()->SetPosition({0, 2, 0});
  koshel->Freeze(true);
  // The pose without the wobble. The node's own rotation swings around it while the figure is
  // frozen, so the tilt is measured against this value.
  const Quat pose = koshel->UnfrozenRotation();
  float highest = 0, tilt = 0;
  // Takes the largest value over 120 frames, since a wobble passes through its resting pose and a
  // single sample could read almost no tilt.
  for (int frame = 0; frame < 120; ++frame) {
    Step();
    highest = std::max(highest, koshel->Position().y);
    tilt = std::max(tilt, Angle(koshel->GetNode()->Rotation(), pose));
  }
  // The figure hangs at height 2, so any hop would push the maximum above that.
  EXPECT_NEAR(highest, 2, 1e-3f);
  EXPECT_GT(tilt, 0.1f);

  // Let go of in mid-air, it falls to the ground even while frozen, and shows no fall.
  koshel->FallToPosition({0, 0, 0});
  StepSeconds(1);
  EXPECT_TRUE(Near(koshel->Position(), {0, 0, 0}));
  EXPECT_FALSE(koshel->AnimationDriver()->GetBool(AnimationId::IsFalling));
}

// A chore that has it turn and walk on as it is let go, high above the lawn, as the brush's does.
TEST_F(BackyardFigure, LetGoOfHighUpItLandsBeforeItTurnsAndWalksOn) {
  Start();
  // The running pass has to come first, because nothing in the loop thaws the figure again.
  for (const bool frozen : {false, true}) {
    SCOPED_TRACE(frozen ? "frozen" : "running");
    if (frozen) koshel->Freeze(true);
    koshel->NavAgent()->SetEnabled(false);
    koshel->GetNode()->SetPosition({0, 4.5f, 0});
    koshel->FallToPosition({0, 0, 0});
    // One frame lets the fall begin, so that the turn and the walk come in while the figure is
    // still in the air.
    Step();
    bool arrived = false;
    koshel->TurnTo({3, 0, 3});
    koshel->GoToDestination({2, 0, 2}, {Unowned, [&] { arrived = true; }});
    StepSeconds(1);
    EXPECT_NEAR(koshel->Position().y, 0, 0.01f) << "hangs where it was let go";
    // Both passes must land, but only the running figure is expected to arrive; the frozen one is
    // asked for no more than reaching the ground.
    if (!frozen) {
      EXPECT_TRUE(StepUntil([&] { return arrived; }, 5));
      EXPECT_TRUE(Near(koshel->Position(), {2, 0, 2}, 0.3f));
    }
  }
}

TEST_F(BackyardFigure, WaterStartlesItOnceInItsCooldownAndNeverWhileFrozen) {
  koshel->pouringCollision = koshel->GetNode()->Add<PouringTargetCollision>();
  const Ref<Peg> hand = koshel->VirtualBrick_RightHand()->pegs.at(0);
  // The pegs listed here are the ones switched off during a startle and on again afterwards.
  koshel->holdingPegs = {hand};
  Start();
  // Reports a hit straight to the collision component, so the test needs no water stream.
  const auto splash = [&] { koshel->pouringCollision->HandleHitByWater(stage); };

  koshel->Freeze(true);
  splash();
  EXPECT_EQ(koshel->freakOuts, 0);
  // A hit on a frozen figure does not use up the cooldown, so the first splash after thawing can
  // still startle it.
  EXPECT_TRUE(koshel->IsWaterReactionAvailable());

  koshel->Freeze(false);
  StepSeconds(0.5f);
  // Thawing may itself cause a freak-out, so the count is noted here and later checks are made
  // relative to it.
  const int reactions = koshel->freakOuts;
  splash();
  EXPECT_EQ(koshel->freakOuts, reactions + 1);
  EXPECT_FALSE(hand->IsEnabled()) << "nothing can be handed to it while it startles";
  // The second splash comes 1.5 s after the first and is ignored. At 2.2 s the reaction is
  // available again, so the ignored hit did not start the cooldown over.
  StepSeconds(1.5f);
  splash();
  EXPECT_EQ(koshel->freakOuts, reactions + 1);
  StepSeconds(0.7f);
  EXPECT_TRUE(koshel->IsWaterReactionAvailable());
  EXPECT_TRUE(hand->IsEnabled());
  EXPECT_TRUE(StepUntil([&] { return JoinedTheChore(); }, 10)) << "and then it goes back to work";
}

TEST_F(BackyardFigure, SudsPutOffTheShakeOffUntilFourSecondsAfterTheLastBubbleAndUntilTimeRuns) {
  const Ref<CustomSudsParticleSpawner> pool = Content::AddFoamPool(koshel->GetNode(), Content::FoamTemplate(), 8);
  koshel->particleSpawners = {pool};
  koshel->shakeOffBubbleParticleSystem = koshel->GetNode()->AddChild("Shake off")->Add<ParticleSystem>();
  Start();
  // The walk is over before any bubble lands, so the laughs and cheers below are not mixed with
  // the trip to the chore.
  ASSERT_TRUE(StepUntil([&] { return JoinedTheChore(); }, 10));
  const auto bubble = [&](float x) { pool->SpawnParticle(koshel->Position() + Vec3{x, 1, 0}, Identity); };

  // Bubbles land at 0, 1, 2, 3 and 4 s, from x = -0.6 to 0.6 across the figure. The one at 0 s
  // brings a laugh, those at 1 to 3 s fall within the pause, and the one at 4 s brings the second.
  for (int second = 0; second < 5; ++second) {
    bubble(0.3f * static_cast<float>(second) - 0.6f);
    StepSeconds(1);
  }
  EXPECT_EQ(koshel->laughs, 2) << "once at the first bubble, and again after the 3.6 s pause";
  EXPECT_EQ(koshel->cheers, 0);
  // The loop ends at 5 s and the last bubble came at 4 s, so this reaches 3.9 s after it. The next
  // 0.2 s make it 4.1 s, and the cheer is due.
  StepSeconds(2.9f);
  EXPECT_EQ(koshel->cheers, 0);
  StepSeconds(0.2f);
  EXPECT_EQ(koshel->cheers, 1);
  EXPECT_TRUE(koshel->shakeOffBubbleParticleSystem->IsPlaying());
  StepSeconds(1);
  EXPECT_TRUE(std::ranges::none_of(pool->Particles(), [](auto blob) { return blob->IsActive(); }));

  // Bubbles on a frozen figure stay on until time runs again.
  koshel->shakeOffBubbleParticleSystem->Stop();
  koshel->Freeze(true);
  bubble(0);
  // Far more than the four seconds' wait, yet nothing happens while the figure is frozen.
  StepSeconds(9);
  EXPECT_EQ(koshel->cheers, 1);
  EXPECT_EQ(koshel->laughs, 2);
  EXPECT_FALSE(koshel->shakeOffBubbleParticleSystem->IsPlaying());
  koshel->Freeze(false);
  // After thawing the wait is about 3 s rather than 4: there is no cheer at 2.8 s, and there is
  // one at 3.1 s.
  StepSeconds(2.8f);
  EXPECT_EQ(koshel->cheers, 1);
  StepSeconds(0.3f);
  EXPECT_EQ(koshel->cheers, 2);
  EXPECT_TRUE(koshel->shakeOffBubbleParticleSystem->IsPlaying());
}

TEST_F(BackyardFigure, FrozenItIsPosedByTheFingerAndKeepsThePoseItIsLetGoIn) {
  Start();
  ASSERT_TRUE(StepUntil([&] { return JoinedTheChore(); }, 10));
  koshel->Freeze(true);
  StepSeconds(0.5f);
  const Quat dragPose = Euler(0, 135, 0);
  // Set before the finger goes down, so that the whole drag uses this rotation.
  koshel->GetDragSettings()->SetDragRotation(dragPose);

  // Over the lawn it stands on the ground under the finger.
  finger.Down(koshel);
  finger.MoveTo(Vec3{0, 0, 0}, 0.5f);
  EXPECT_NEAR(koshel->Position().y, 0, 0.01f);
  EXPECT_TRUE(koshel->NavAgent()->IsEnabled());
  EXPECT_TRUE(NearRotation(koshel->GetNode()->Rotation(), dragPose));
  // Over nothing walkable it floats where the finger is.
  finger.MoveTo(Vec2{0.5f, 0.98f} * Screen::Size(), 0.5f);
  EXPECT_GT(koshel->Position().y, 1);
  EXPECT_FALSE(koshel->NavAgent()->IsEnabled());

  // Time runs again under the finger: no tumble and no fright.
  const int reactions = koshel->falls + koshel->freakOuts;
  koshel->Freeze(false);
  StepSeconds(1);
  EXPECT_EQ(koshel->falls + koshel->freakOuts, reactions);
  // Frozen again while still held, so that the release below is that of a frozen figure.
  koshel->Freeze(true);
  finger.MoveTo(Vec3{1, 0, -1}, 0.5f);
  const Vec3 letGoAt = koshel->Position();
  EXPECT_NEAR(letGoAt.y, 0, 0.01f);
  finger.Up();
  Step();
  // While it is frozen the pose is read without the wobble. After the thaw below, the node's own
  // rotation has to match it.
  EXPECT_TRUE(NearRotation(koshel->UnfrozenRotation(), dragPose));
  StepSeconds(2);
  EXPECT_TRUE(Near(koshel->Position(), letGoAt, 0.05f));

  koshel->Freeze(false);
  EXPECT_TRUE(NearRotation(koshel->GetNode()->Rotation(), dragPose)) << "back to its pose, with no wobble";
}

TEST_F(BackyardFigure, FrozenAndPutOnABrickItStaysThereAndHopsOnIt) {
  const Ref<BrickConnectivity> plate = Content::AddBasePlate(stage, 2, 2, Content::Palette::Yellow, {1, 0, -1});
  Start();
  koshel->Freeze(true);
  StepSeconds(0.5f);
  finger.Down(koshel);
  // Aims 0.6 above a peg of the plate, so the figure is let go just over the brick and attaches to
  // it.
  finger.MoveTo(plate->pegs.at(0)->Position() + Vec3{0, 0.6f, 0}, 0.6f);
  finger.Up();
  StepSeconds(2);
  EXPECT_TRUE(Contains(plate->DirectlyAttachedBricksToPegs(), koshel->GetBrickConnectivity()));
  EXPECT_FALSE(koshel->NavAgent()->IsEnabled());

  // Frozen again there, it hops on the brick.
  const float seated = koshel->Position().y;
  // Without this the check below could pass for a figure that is merely standing on the lawn.
  ASSERT_GT(seated, 0.1f);
  // No frame runs between the two calls, so the figure is frozen afresh without time to leave the
  // brick.
  koshel->Freeze(false);
  koshel->Freeze(true);
  float lowest = seated;
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    lowest = std::min(lowest, koshel->Position().y);
  }
  EXPECT_NEAR(lowest, seated, 1e-3f);
  EXPECT_TRUE(Contains(plate->DirectlyAttachedBricksToPegs(), koshel->GetBrickConnectivity()));
}

TEST_F(BackyardFigure, ItsFootprintsLastAfterAPuddleAndItsMudCountWrapsWhileItsPartsStayMuddy) {
  const Ref<MagicXylophoneMuddyComponent> coat =
      koshel->GetNode()->AddChild("Coat")->Add<MagicXylophoneMuddyComponent>();
  // Three entries give the coat three levels of mud; they can stay empty, as only amounts and
  // alpha are read here.
  coat->mudAmount.resize(3);
  koshel->muddyComponents = {coat};
  koshel->footstepSplash = koshel->GetNode()->AddChild("Foot")->Add<MagicXylophoneFootSplashCollider>();
  koshel->footstepTrail = koshel->GetNode()->AddChild("Footprints")->Add<MagicXylophoneFootstepTrail>();
  Start();

  // Footprints follow it for 2.6 s after the last step out of a puddle.
  koshel->footstepSplash->OnColliderExit.Invoke();
  StepSeconds(2);
  koshel->footstepSplash->OnColliderExit.Invoke();
  // This is 4.5 s after the first step out but 2.5 s after the second, so the 2.6 s are counted
  // from the latest one.
  StepSeconds(2.5f);
  EXPECT_TRUE(koshel->footstepTrail->IsActive());
  StepSeconds(0.2f);
  EXPECT_FALSE(koshel->footstepTrail->IsActive());

  // The figure's own count goes back to 0 at the third smear, while the coat climbs to 3 and stays
  // there.
  for (const int expected : {1, 2, 0}) {
    koshel->IncreaseMuddyLevel();
    EXPECT_EQ(koshel->MudAmount(), expected);
  }
  EXPECT_EQ(coat->MuddyAmount(), 3);
  EXPECT_EQ(coat->MudAlpha(), 1);

  // Mud again at 10 s puts the fade off until 12 s after it.
  StepSeconds(10);
  // Lowering the level restarts the wait as well: 11.9 s later, 21.9 s after the last smear, the
  // mud is still at full strength, and by 15.1 s it is gone.
  koshel->DecreaseMuddyLevel();
  EXPECT_EQ(coat->MuddyAmount(), 2);
  StepSeconds(11.9f);
  EXPECT_EQ(coat->MudAlpha(), 1);
  StepSeconds(3.2f);
  EXPECT_EQ(coat->MuddyAmount(), 0);
  EXPECT_EQ(coat->MudAlpha(), 0);

  // The top level that increasing reaches is no level to set.
  koshel->SetMuddyLevel(3);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Invalid muddy level: 3")));
  EXPECT_EQ(coat->MuddyAmount(), 0);
}

// A view that shows the ground in front of where the family walk, as a narrow screen shows it at the backyard lawn's
// front corners, under the carousel's arrows. A finger low on the screen carries a figure along that ground.
TEST(BackyardFigures, FrozenAndLetGoOnTheGroundBeyondTheWalkableItIsSetDownOnTheNearestWalkableGround) {
  const Ref<Node> stage = Node::CreateDormant("Backyard");
  const auto rig = Content::AddPanRig(stage, {.viewpoint = {0, 10, -17}, .pitch = 35});
  rig->GetNode()->Add<CameraEffects>()->camTransform = rig->GetNode()->Find("Main Camera");
  // The floor is 8 deep around the origin, so its front edge lies near z = -4.
  Content::AddWalkableFloor(stage, {14, 8}, rig);
  const auto ramsa = Content::AddFigure<MagicXylophoneTokkel>(stage, Content::Bear::Ramsa, {1, 0, -2});
  Content::AddHouseAnimations(ramsa->AnimationDriver(), Content::Bear::Ramsa);
  stage->Wake();
  Step(2);
  ramsa->Freeze(true);
  StepSeconds(0.5f);

  Finger finger;
  finger.Down(ramsa);
  // Some 4.5 units in front of that edge, on ground that can be seen but not walked on.
  finger.MoveTo(Vec3{1, 0, -8.5f}, 0.6f);
  const Vec3 letGoAt = ramsa->Position();
  ASSERT_LT(letGoAt.z, -7) << "out on the ground, further from the floor than a finger's drag finds it";
  ASSERT_NEAR(letGoAt.y, 0, 0.01f);
  finger.Up();
  StepSeconds(1);
  EXPECT_TRUE(ramsa->IsFrozen());
  EXPECT_NEAR(ramsa->Position().x, letGoAt.x, 0.05f);
  EXPECT_NEAR(ramsa->Position().y, 0, 0.01f);
  // Only z may change on release: the figure comes back from beyond -7 to within half a unit or so
  // of the edge and keeps its x.
  EXPECT_GT(ramsa->Position().z, -4.1f) << "on the floor, by its front edge";
  EXPECT_LT(ramsa->Position().z, -3.5f);
}

TEST(BackyardFigures, FingersEverywhereWhileTimeStopsAndRunsLeaveEveryBearStandingOnTheLawn) {
  // Declared before the driver because the setup function fills it through a reference.
  std::vector<Ref<MagicXylophoneTokkel>> bears;
  Drive::Driver app([&](Ref<Node> stage) {
    const auto rig = Content::AddPanRig(stage, {.minX = -2, .maxX = 2});
    rig->GetNode()->Add<CameraEffects>()->camTransform = rig->GetNode()->Find("Main Camera");
    Content::AddWalkableFloor(stage, {14, 8}, rig);
    const auto chore = stage->AddChild("Chore")->Add<Chore>();
    chore->target = stage->AddChild("Chore place", {3, 0, 1});
    for (const auto bear : {Content::Bear::Koshel, Content::Bear::Tuvva, Content::Bear::Zorbin}) {
      // The count is read before the figure is added to the list, so the three stand at x = -3, -1
      // and 1.
      const auto figure = Content::AddFigure<MagicXylophoneTokkel>(stage, bear, {-3 + 2.f * CountOf(bears), 0, -1});
      Content::AddHouseAnimations(figure->AnimationDriver(), bear);
      // A yard knows one figure, so each bear gets its own, while all three share the chore.
      const auto yard = figure->GetNode()->AddChild("Yard")->Add<OneChoreYard>();
      yard->chore = chore;
      yard->figure = figure;
      figure->backyard = yard;
      bears.push_back(figure);
    }
  });
  // Even rounds freeze and odd rounds thaw. Round 5 is the last, so all are running again when the
  // checks below ask for it.
  for (int round = 0; round < 6; ++round) {
    for (Ref<MagicXylophoneTokkel> bear : bears) bear->Freeze(round % 2 == 0);
    app.Monkey(8, 5);
  }
  app.Step(6);
  EXPECT_THAT(app.TakeJournal().missing, IsEmpty());
  for (Ref<MagicXylophoneTokkel> bear : bears) {
    EXPECT_FALSE(bear->IsFrozen());
    EXPECT_NEAR(bear->Position().y, 0, 0.06f) << bear->Name();
  }
}

}  // namespace
}  // namespace Testing
