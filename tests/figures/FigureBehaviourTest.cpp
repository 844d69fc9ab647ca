/*
 * Checks what figures do with their hands, heads, eyes and idle time. A test adds its props or
 * figures to the dormant stage, calls Start, steps simulated time and reads animator values,
 * positions and callback counts. Prop is an item with fixed holding values that the tests read
 * back, and Waver counts its waves. The last test builds a scene of its own under a driver and
 * checks where everybody ends up.
 */
#include "content/figures/Eyelids.h"
#include "engine/physics/Collider.h"
#include "figures/actions/Gestures.h"
#include "figures/activities/IdleActivity.h"
#include "figures/face/EyeBlinks.h"
#include "tests/figures/FigureStage.h"
#include "tools/drive/Driver.h"

namespace Testing {
namespace {

class Prop : public BaseDraggableBrick, public IHoldable {
 public:
  HandAlignment alignment = HandAlignment::LeftOrRight;

  HandAlignment GetHandAlignment() const override { return alignment; }
  Ref<Hole> LogicalConnectionHole() const override { return GetBrickConnectivity()->holes.at(0); }
  float HandHoldingAngle() const override { return 0.8f; }
  // Both bases declare this method, so the override settles on the brick's own connectivity for
  // either of them.
  Ref<BrickConnectivity> GetBrickConnectivity() const override { return BaseDraggableBrick::GetBrickConnectivity(); }
  float HoldingAngleOverrideWeightWhenWalking() const override { return 0.3f; }
};

class FigureHands : public FigureStage {
 protected:
  Ref<Prop> AddProp(HandAlignment alignment) {
    const auto node = stage->AddChild("Prop");
    // The hole sits off the prop's origin and is turned by 90 degrees, so a grip that lined up the
    // origin with the hand instead of the hole would fail the checks of position and rotation.
    Content::AddHole(node->Add<BrickConnectivity>(), {0.1f, 0.2f, 0}, ConnectionType::Logical)
        ->GetNode()
        ->SetLocalEulerAngles({0, 90, 0});
    const auto prop = Content::MakeDraggable<Prop>(node);
    prop->alignment = alignment;
    return prop;
  }
  // The answer comes at once, while the item reaches the hand only later; the 0.25 s let the reach
  // finish and call back.
  bool Grab(Ref<Prop> prop) {
    const bool accepted = zorbin->TryGrabItem(prop, Count());
    StepSeconds(0.25f);
    return accepted;
  }
  float RightArmWeight() const {
    const auto animator = zorbin->AnimationDriver();
    return animator->LayerWeight(animator->LayerIndex("OverrideHandAngle_Right"));
  }

  Ref<Prop> cup = AddProp(HandAlignment::LeftOrRight), cake = AddProp(HandAlignment::LeftOrRight);
  Ref<Prop> tray = AddProp(HandAlignment::Both);
};

TEST_F(FigureHands, TakeOneThingEachOrOneInBoth) {
  Start();
  EXPECT_TRUE(Grab(cup) && Grab(cake));
  // The cup was taken first and went to the right hand, so the cake is in the left one, which the
  // list gives first.
  EXPECT_THAT(zorbin->GetHeldBrickOfType<Prop>(), ElementsAre(cake, cup));
  EXPECT_EQ(cup->GetNode()->Parent(), zorbin->handParent_Right);
  const Ref<Node> grip = cup->LogicalConnectionHole()->GetNode();
  EXPECT_TRUE(Near(grip->Position(), zorbin->handParent_Right->Position()));
  EXPECT_TRUE(NearRotation(grip->Rotation(), zorbin->handParent_Right->Rotation()));
  EXPECT_EQ(zorbin->AnimationDriver()->GetFloat(AnimationId::HandAngle_Right), 0.8f);
  zorbin->GoToDestination({6, 0, 0});
  StepSeconds(1);
  // While the figure walks, the arm's weight falls to the prop's own 0.3.
  EXPECT_NEAR(RightArmWeight(), 0.3f, 0.01f);

  cake->GetBrickConnectivity()->Disconnect();
  // A thing for both hands is refused while the cup still fills one. Once the cup is destroyed the
  // tray is accepted, and it then leaves no hand for the cake.
  EXPECT_FALSE(Grab(tray));
  DestroyNow(cup->GetNode());
  EXPECT_TRUE(Grab(tray));
  EXPECT_FALSE(Grab(cake));
  // Cup, cake and tray were accepted; the two refused grabs never call back.
  EXPECT_EQ(calls, 3);
  zorbin->GoToDestination(Home);
  StepSeconds(0.8f);
  // With the tray in both hands the arm has its full weight again, though the figure has just been
  // sent walking.
  EXPECT_NEAR(RightArmWeight(), 1, 0.01f);
}

TEST_F(FigureHands, AReachComesToNothingIfTheItemGoesOrTheHandFills) {
  Start();
  zorbin->TryGrabItem(tray, Count());
  Destroy(tray->GetNode());
  StepSeconds(0.3f);

  zorbin->TryGrabItem(cup, Count());
  // Puts the cake straight onto the peg of the right hand while that hand is reaching for the cup.
  // The cup must stay loose and its callback must not run.
  cake->GetBrickConnectivity()->Connect(zorbin->virtualBrick_rightHand->pegs.at(0), cake->LogicalConnectionHole());
  StepSeconds(0.3f);
  EXPECT_EQ(calls, 0);
  EXPECT_THAT(zorbin->GetHeldBrickOfType<Prop>(), ElementsAre(cake));
  EXPECT_FALSE(cup->GetBrickConnectivity()->IsAttached());
}

class Waver : public Tokkel {
 public:
  // Static, so that it sums the waves of all Wavers on the stage.
  static inline int waves = 0;

  void WaveAt(Ref<Node> target, Callback<> callback) override {
    ++waves;
    Tokkel::WaveAt(target, callback);
  }
};

using FigureActivity = FigureStage;

TEST_F(FigureStage, AFigureGivenNoDragStrategyIsCarriedByTheDefaultOne) {
  Start();
  zorbin->SetDragStrategy(nullptr);
  const Vec3 from = zorbin->Position();
  finger.Drag(zorbin, from + Vec3(3, 0.5f, 0));
  StepSeconds(1);
  EXPECT_GT(Distance(zorbin->Position(), from), 2);
}

TEST_F(FigureActivity, SomeButNotAllIdleFiguresWaveAndNoneDuringADrag) {
  const auto idle = stage->Add<IdleActivity>();
  Ref<Tokkel> last;
  for (const float x : {-2, 0, 2}) {
    last = Content::AddFigure<Waver>(stage, Content::Bear::Ramsa, {x, 0, 0});
    last->currentActivity = idle;
  }
  Start();
  StepSeconds(7.8f);
  // The first round of waves comes between 7.8 and 9.8 s. The later checks are 8 s apart and so
  // fall at the same point of each round.
  EXPECT_EQ(Waver::waves, 0);
  StepSeconds(2);
  for (int round = 0; round < 5; ++round) {
    // Reading the count also clears it for the next round. With three idle figures, 1 or 2 means
    // that somebody waved but not everybody.
    EXPECT_THAT(std::exchange(Waver::waves, 0), testing::AnyOf(1, 2));
    // The last round does not step on, so that the drag starts right after its check.
    if (round < 4) StepSeconds(8);
  }

  finger.Down(last);
  finger.MoveBy({60, 0}, 0.3f);
  finger.Hold(10);
  finger.Up();
  // No wave came in the 10.3 s of the drag, nor in the 7.5 s after it: the wait starts over at the
  // release instead of going on from before.
  StepSeconds(7.5f);
  EXPECT_EQ(Waver::waves, 0);
  StepSeconds(2.5f);
  EXPECT_GT(Waver::waves, 0);
}

// Neither the idle greeting nor the turn to a tap may cut the move short: she would be left hanging in the air.
TEST_F(FigureActivity, AFigureInMidJumpIsNotStoppedThereToWaveOrTurn) {
  const auto idle = stage->Add<IdleActivity>();
  zorbin->currentActivity = idle;
  Start();
  // Each poke comes 0.2 s into a jump of 4 units, after a check that the figure has left the
  // ground.
  const std::function<void()> pokes[] = {[&] { idle->HandleTimeOut(); }, [&] { zorbin->PerformDefaultTapReaction(); }};
  Vec3 landing = Home;
  for (const auto& poke : pokes) {
    landing += Vec3{4, 0, 0};
    zorbin->JumpTo(landing, Identity);
    StepSeconds(0.2f);
    ASSERT_GT(zorbin->Position().y, 0.2f);
    poke();
    StepSeconds(2);
    EXPECT_TRUE(Near(zorbin->Position(), landing, 0.05f));
  }
}

TEST_F(FigureActivity, ATapTurnsAFigureToTheCameraAndTheNextOneWaves) {
  const auto waver = Content::AddFigure<Waver>(stage, Content::Bear::Koshel, Zero, 0);
  const auto first = stage->Add<BaseActivityController>();
  const auto idle = stage->Add<IdleActivity>();
  waver->currentActivity = first;
  Start();
  // An activity set before Start counts as joined once the stage is awake. Setting another one
  // takes the figure out of the first.
  EXPECT_TRUE(first->IsInThisActivity(waver));
  waver->SetCurrentActivity(idle);
  EXPECT_FALSE(first->IsInThisActivity(waver));

  finger.Tap(waver);
  StepSeconds(1);
  EXPECT_EQ(Waver::waves, 0);
  finger.Tap(waver);
  // No step lies between the second tap and this check, so the wave must start within the tap
  // itself.
  EXPECT_EQ(Waver::waves, 1);
}

using FigureFace = FigureStage;

TEST_F(FigureFace, TheWaveFromASeatEndsEvenIfInterruptedButNotUnderANewerOne) {
  Start();
  const auto wave = std::make_shared<DriveTimeDrivingWave>(stage, stage);
  zorbin->PerformAction(wave, Count());
  zorbin->InterruptCurrentAction();
  StepSeconds(1);
  zorbin->PerformAction(wave, Count());
  zorbin->InterruptCurrentAction();
  StepSeconds(1);
  // A wave lasts between 1 and 2 s. The first one's end falls due before this point, 2 s after its
  // start, and must leave the flag up for the second, which began a second later. Neither calls
  // back, as both were interrupted.
  EXPECT_TRUE(Flag("isWaving"));
  StepSeconds(1);
  EXPECT_FALSE(Flag("isWaving"));
  EXPECT_EQ(calls, 0);

  zorbin->PerformAction(wave, Count());
  StepSeconds(1.9f);
  EXPECT_EQ(calls, 1);
  StepSeconds(0.6f);
  EXPECT_FALSE(zorbin->GetLookingController()->IsEnabled());
}

TEST_F(FigureFace, TheHeadFollowsWithinItsLimitsUntilTheTargetGoes) {
  const auto target = stage->AddChild("Balloon", Home + Vec3{-5, 9, 1});  // above, behind and to its right
  Start();
  const auto looking = zorbin->GetLookingController();
  looking->SetObjectOfInterestIndefinitely(target);
  StepSeconds(2);
  // The values are angles divided by 90. The balloon is far beyond both limits, so the head stops
  // at 45 degrees to the side, 0.5, and at 5 degrees up. The gaze of the head brick confirms the
  // side angle.
  EXPECT_NEAR(zorbin->AnimationDriver()->GetFloat(AnimationId::HeadRotation_Horizontal), 0.5f, 0.01f);
  EXPECT_NEAR(zorbin->AnimationDriver()->GetFloat(AnimationId::HeadRotation_Vertical), 5 / 90.f, 0.001f);
  const Vec3 gaze = zorbin->headBrick->GetNode()->Forward();
  EXPECT_NEAR(SignedAngle(Backward, Vec3{gaze.x, 0, gaze.z}, Up), 45, 8);

  // A look that is over at once must not leave a stray look-around behind.
  Destroy(target);
  Step(2);
  // After two steps the target is gone, so this look ends at once. The look at the point that
  // follows must still hold 10 s later, at the limit on the other side.
  looking->SetTemporaryObjectOfInterest(target, 1);
  looking->SetPointOfInterestIndefinitely(Home + Right * 5);
  StepSeconds(10);
  EXPECT_NEAR(zorbin->AnimationDriver()->GetFloat(AnimationId::HeadRotation_Horizontal), -0.5f, 0.01f);
}

TEST_F(FigureFace, BlinksBriefly) {
  Start();
  const auto blinks = zorbin->Get<EyeBlinks>();
  // Reads the texture that overrides the material's own on this renderer. Between blinks it must
  // equal the material's.
  const auto face = [&] { return blinks->faceRenderer->properties.GetTexture(Material::MainTextureId()); };
  ASSERT_TRUE(blinks->CanBlink());
  ASSERT_TRUE(StepUntil([&] { return face() == blinks->eyesClosedTexture; }, 5.1f));
  StepSeconds(0.15f);
  EXPECT_EQ(face(), blinks->faceRenderer->material->MainTexture());
}

TEST_F(FigureFace, LooksAlongTheViewOfAFlatCameraAndAtTheEyeOfAnyOther) {
  Start();
  const Ref<Camera> camera = Camera::Main();
  const auto headTurn = [&] {
    zorbin->GetLookingController()->LookIntoCamera(camera, 5);
    StepSeconds(2);
    return zorbin->AnimationDriver()->GetFloat(AnimationId::HeadRotation_Horizontal);
  };
  // The figure stands well to the left of the middle, so looking at the eye of a perspective
  // camera turns its head. With an orthographic one it looks along the view and keeps its head
  // straight.
  EXPECT_LT(headTurn(), -0.1f);
  camera->orthographic = true;
  EXPECT_NEAR(headTurn(), 0, 0.02f);
}

TEST_F(FigureFace, AnAnimalBlinksWhileEnabledAndCanShutItsEyes) {
  const auto eyes = Content::AddEyelids(stage, {0.2f, 1, 0}, 0.1f, Color::White);
  const Ref<Node> lids = eyes->GetNode()->Children().front();
  const auto areShut = [&] { return lids->IsActive(); };
  Start();
  // The first blink comes between 1.9 and 4.1 s after the start.
  EXPECT_FALSE(StepUntil(areShut, 1.9f));
  EXPECT_TRUE(StepUntil(areShut, 2.2f));
  eyes->SetEnabled(false);
  // Gives a blink that was under way when the component was disabled time to end, so that it is
  // not taken for a new one.
  StepSeconds(0.3f);
  EXPECT_FALSE(StepUntil(areShut, 5));
  // Shutting and opening the eyes by hand works while the component is disabled.
  eyes->CloseEyes();
  StepSeconds(1);
  EXPECT_TRUE(areShut());
  eyes->OpenEyes();
  StepSeconds(0.2f);
  EXPECT_FALSE(areShut());
}

TEST_F(FigureActivity, TheNearestFigureIsFoundAmongThoseThatMeetTheCondition) {
  const auto first = AddFigure(Left), second = AddFigure(Right);
  Start();
  // From x = 3 the second figure, at 1, is 2 away, the first, at -1, is 4 away and Zorbin, at -4,
  // is 7 away. Ruling out the second leaves the first, and a condition that nobody meets gives
  // null.
  EXPECT_EQ(Tokkel::GetNearest(Right * 3), second);
  EXPECT_EQ(Tokkel::GetNearest(Right * 3, [&](Ref<Tokkel> figure) { return figure != second; }), first);
  EXPECT_FALSE(Tokkel::GetNearest(Zero, [](Ref<Tokkel>) { return false; }));
}

TEST(FigureJourney, AToddlerCannotBreakTheFamily) {
  using namespace Content;
  Drive::Driver app([](Ref<Node> stage) {
    const auto rig = AddPanRig(stage, {.minX = -2, .maxX = 2});
    rig->GetNode()->Add<CameraEffects>()->camTransform = rig->GetNode()->Find("Main Camera");
    AddWalkableFloor(stage, {14, 8}, rig);
    const auto idle = stage->Add<IdleActivity>();
    // The five stand at x = -4, -2, 0, 2 and 4, and all share one idle activity.
    for (int i = 0; i < 5; ++i) AddFigure(stage, static_cast<Bear>(i), {i * 2 - 4, 0, -1})->currentActivity = idle;
    for (const float x : {-2, 2}) AddChair(stage, {x, 0, 2}, 180, Palette::Blue);
  });
  app.Monkey(60);
  // Time for falls and jumps still under way to end before the heights are checked.
  app.Step(3);
  EXPECT_THAT(app.TakeJournal().missing, IsEmpty());
  for (Ref<Tokkel> figure : Tokkel::AllTokkels()) {
    // An attached figure counts as seated and must be at the height of a seat; any other must
    // stand on the floor. Nobody may be left hanging in between.
    const bool isSeated = figure->GetBrickConnectivity()->IsAttached();
    EXPECT_NEAR(figure->Position().y, isSeated ? ChairSeatHeight : 0, 0.06f) << figure->Name();
  }
}

}  // namespace
}  // namespace Testing
