/*
 * Plays with the beach's loose props as a child would and checks what they do to the figures
 * around them: food, drink, lotion, glasses, boom box, camera and parasol. A test puts figures and
 * props on a dormant stage, and Start then adds the provider and wakes it. A prop reaches a paw
 * either by a tap that sends a figure to fetch it or directly through DropInto, whose release sets
 * off the prop's first use. From there the tests step time in measured stretches and look at the
 * prop, the figures and the journal of sounds, so the durations add up from the release or tap
 * before them.
 */
#include "Playpacks/BeachDay/BeachDayTokkel.h"
#include "Playpacks/BeachDay/FreePlay/BeachDayBoomBox.h"
#include "Playpacks/BeachDay/FreePlay/BeachDayCamera.h"
#include "Playpacks/BeachDay/FreePlay/BeachDayParasol.h"
#include "activity/voices/TokkelProvider.h"
#include "activity/water/VolumetricLiquid.h"
#include "content/beach/BeachBearAnimations.h"
#include "content/beach/BeachDay.h"
#include "content/beach/BeachModels.h"
#include "content/common/PanRig.h"
#include "content/effects/ActivityScreen.h"
#include "content/effects/Liquids.h"
#include "content/figures/Chairs.h"
#include "content/figures/FigureRig.h"
#include "content/figures/Voices.h"
#include "content/figures/WalkableFloor.h"
#include "content/sounds/SoundAssets.h"
#include "content/toybox/Holdables.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "figures/accessories/SurfaceDropItem.h"
#include "figures/actions/Gestures.h"
#include "foundation/extensions/MiscExtensions.h"
#include "foundation/utils/Utils.h"
#include "tests/support/Fingers.h"
#include "tests/support/Testing.h"

namespace Testing {
namespace {

using namespace KanvoVesko::BeachDay;
using testing::Contains, testing::Not;

// A beach figure that notes each laugh it is asked for.
class LaughingFigure : public BeachDayTokkel {
 public:
  int laughs = 0;

  // Counts before handing the action on, so the figure still performs the laugh as it otherwise
  // would.
  void PerformAction(std::shared_ptr<ITokkelAction> action, Callback<> callback) override {
    if (dynamic_cast<const LaughAction*>(action.get())) ++laughs;
    BeachDayTokkel::PerformAction(std::move(action), callback);
  }
};

// Beach figures on a floor seen by the main camera, which looks along +z from z = -10. Dormant until Start.
class BeachProps : public testing::Test {
 protected:
  BeachProps() { Content::RegisterSoundAssets(); }

  // Turned by 180, the figure faces the camera, which stands on the negative z side. The photo
  // tests rely on this when they expect the snapper at a smaller z than the head.
  Ref<LaughingFigure> AddFigure(Content::Bear bear, Vec3 at) {
    const auto figure = Content::AddFigure<LaughingFigure>(stage, bear, at, 180);
    Content::AddBeachAnimations(figure->AnimationDriver(), bear);
    return figure;
  }
  template <class Prop>
  Ref<Prop> AddProp(Vec3 at, const Content::ItemShape& shape = {.size = Vec3(0.4f), .grip = Up * 0.1f}) {
    return Content::MakeHeldItem<Prop>(stage->AddChild("Prop", at), shape);
  }
  // The number of bites is what BitesLeft reads back before the first use. Dropping the food into
  // a paw takes one at once, so food made with 2 bites has 1 left after DropInto.
  template <class Food>
  Ref<Food> AddFood(Vec3 at, int bites) {
    const auto food = AddProp<Food>(at);
    Content::AddFoodRig(food->GetNode(), 0.3f, {}, bites);
    return food;
  }
  // Call it after the figures are in place: the provider is added here, behind them, and then the
  // stage wakes. The second that follows lets them settle before a test measures anything.
  void Start() {
    provider = Content::AddTokkelProvider(stage);
    stage->Wake();
    StepSeconds(1);
  }
  // Into the paw, as a finger lets it go there.
  static void DropInto(Ref<BeachDayHandAccessory> prop, Ref<Tokkel> figure) {
    Grab(prop, figure);
    Release(prop, figure);
  }
  // Leaves the prop in the paw but not yet released, so a test can change the scene before Release
  // sets off the first use. A failed ASSERT in here returns from this helper and not from the
  // test.
  static void Grab(Ref<BeachDayHandAccessory> prop, Ref<Tokkel> figure) {
    ASSERT_TRUE(figure->TryGrabItem(prop.As<IHoldable>(), {}, true));
    StepUntilHeld(prop, figure);
  }
  // Tells the prop that the finger let go of it at the right hand. For a prop in the left paw this
  // names the wrong hand, which is why HoldInBothPaws reports the left one itself.
  static void Release(Ref<BeachDayHandAccessory> prop, Ref<Tokkel> figure) {
    prop->HandleConnectedToOtherAndReleased(prop->GetBrickConnectivity(), figure->VirtualBrick_RightHand());
  }
  // One into the right paw and one into the left, each taking its first bite.
  static void HoldInBothPaws(Ref<BeachDayHandAccessory> right, Ref<BeachDayHandAccessory> left, Ref<Tokkel> figure) {
    DropInto(right, figure);
    // Outlasts the second during which a bite blocks further use, so the second prop meets a
    // figure that is done with the first.
    StepSeconds(1.5f);
    ASSERT_TRUE(figure->TryGrabItem(left.As<IHoldable>(), {}, true));
    StepUntilHeld(left, figure);
    left->HandleConnectedToOtherAndReleased(left->GetBrickConnectivity(), figure->VirtualBrick_LeftHand());
    // Again past the second of a bite, so that the caller's next tap counts.
    StepSeconds(1.5f);
  }
  // Taking an item is spread over several steps, so success of TryGrabItem does not yet mean that
  // the brick is in the paw.
  static void StepUntilHeld(Ref<BeachDayHandAccessory> prop, Ref<Tokkel> figure) {
    ASSERT_TRUE(StepUntil([&] { return Contains(figure->HeldBricks(), prop->GetBrickConnectivity()); }, 5));
  }
  static bool Dances(Ref<Tokkel> figure) { return figure->AnimationDriver()->GetBool(BeachDayBoomBox::IsDancingId); }
  static int BitesLeft(Ref<BeachDayHandAccessory> food) { return food->Get<FoodItem>()->bytesCapacity; }

  // The order of these members matters: the rig is built on the stage, and the floor on both. They
  // are ready before any constructor body runs, which lets derived fixtures add props in their own
  // member initialisers.
  Ref<Node> stage = Node::CreateDormant("Stage");
  Ref<CameraInput::CameraController> rig = Content::AddPanRig(stage);
  Ref<FloorNavigation> floor = Content::AddWalkableFloor(stage, {20, 12}, rig);
  Ref<TokkelProvider> provider;
  Finger finger;
};

// The dragged figure is nearest at 0.8, the free one stands at 2.5 and the last at 4. The dragged
// one is passed over, so the figure at 2.5 has to come.
TEST_F(BeachProps, ATapOnALoosePropSendsTheNearestFreeFigureToFetchAndUseIt) {
  const auto banana = AddFood<BeachDayBanana>({0, 0, 0}, 2);
  const auto near = AddFigure(Content::Bear::Koshel, {2.5f, 0, 0});
  const auto dragged = AddFigure(Content::Bear::Ramsa, {0.8f, 0, 0});
  const auto far = AddFigure(Content::Bear::Tuvva, {-4, 0, 0});
  Start();
  // A second finger, so that the figure stays held while the default one taps the banana.
  Finger holder(1);
  holder.Down(dragged);  // a figure under a finger is never sent
  holder.MoveBy({0, 60}, 0.3f);
  finger.Tap(banana);
  ASSERT_TRUE(StepUntil([&] { return banana->HoldingTokkel == Ref<Tokkel>(near); }, 8));
  // Fetching ends in a first use without another tap, which takes the banana from 2 bites to 1.
  ASSERT_TRUE(StepUntil([&] { return BitesLeft(banana) == 1; }, 3));
  EXPECT_THAT(TakeJournal(Journal::Kind::Sound), Contains("sfx_bd_thebeach_character_eating_banana"));
  EXPECT_LT(Distance(far->Position(), Vec3(-4, 0, 0)), 0.1f);
  // Within the second of a bite, a tap on the holder does nothing more.
  finger.Tap(near);
  StepSeconds(0.5f);
  EXPECT_EQ(BitesLeft(banana), 1);
  StepSeconds(1);
  finger.Tap(near);
  // The reference turns null once the prop is destroyed, so this waits for the banana itself to be
  // gone and not for a count of zero.
  EXPECT_TRUE(StepUntil([&] { return !banana; }, 3)) << "the last bite uses it up";
  holder.Up();
}

TEST_F(BeachProps, ALoosePropCarriedOffWhileTheFigureWalksOverIsLeftWhereItIs) {
  const auto cup = AddProp<BeachDayHandAccessory>({0, 0, 0});
  const auto figure = AddFigure(Content::Bear::Koshel, {4, 0, 0});
  Start();
  finger.Tap(cup);
  StepSeconds(0.3f);
  // The figure set out from 4 away and is still walking after 0.3 seconds. The cup moves by 2, so
  // on arrival it is no longer where the walk was aimed.
  cup->GetNode()->SetPosition({-2, 0, 0});
  StepSeconds(5);
  EXPECT_FALSE(cup->HoldingTokkel);
  EXPECT_THAT(figure->HeldBricks(), IsEmpty());
}

TEST_F(BeachProps, HoldingTwoPropsATapOnTheFigureUsesExactlyOneOfThem) {
  const auto banana = AddFood<BeachDayBanana>({0.5f, 0, 0}, 5);
  const auto lolly = AddFood<BeachDayIceCream>({-0.5f, 0, 0}, 5);
  const auto figure = AddFigure(Content::Bear::Koshel, {0, 0, -0.5f});
  Start();
  HoldInBothPaws(banana, lolly, figure);
  // Two foods of 5 bites make 10, and the first bite of each leaves 8. The sum is checked because
  // either food may be the one a tap uses: 7, 6 and 5 after the three taps.
  ASSERT_EQ(BitesLeft(banana) + BitesLeft(lolly), 8);
  for (int tap = 0; tap < 3; ++tap) {
    finger.Tap(figure);
    StepSeconds(1.5f);
    EXPECT_EQ(BitesLeft(banana) + BitesLeft(lolly), 7 - tap) << tap;
  }
}

TEST_F(BeachProps, APropInThePawThatLostTrackOfItsHolderIsStillUsedOnATapOnTheFigure) {
  const auto banana = AddFood<BeachDayBanana>({0.5f, 0, 0}, 10);
  const auto lolly = AddFood<BeachDayIceCream>({-0.5f, 0, 0}, 10);
  const auto figure = AddFigure(Content::Bear::Koshel, {0, 0, -0.5f});
  Start();
  HoldInBothPaws(banana, lolly, figure);
  banana->HoldingTokkel = {};  // still in the paw, as one passed between paws is
  // Six taps give the prop that lost its holder a fair chance of being picked. Of the 20 bites 2
  // went on the first use, so 18 less 6 must remain if no tap was wasted or counted twice.
  for (int tap = 0; tap < 6; ++tap) {
    finger.Tap(figure);
    StepSeconds(1.5f);
  }
  EXPECT_EQ(TakeErrors(), Strings{});
  EXPECT_EQ(BitesLeft(banana) + BitesLeft(lolly), 18 - 6);
}

TEST_F(BeachProps, AFoodPropRestingWithABodyHopsUpOnATapAndFetchesNobody) {
  const auto banana = AddFood<BeachDayBanana>({0, 0.4f, 0}, 1);
  // Kinematic, so that physics does not move the banana before the tap and its starting height
  // holds.
  banana->GetNode()->Add<RigidBody>()->SetKinematic(true);
  const auto figure = AddFigure(Content::Bear::Koshel, {2, 0, 0});
  Start();
  const float start = banana->Position().y;
  banana->HandleTap({});
  StepSeconds(0.34f);
  // The hop is caught near its top: from 0.4 the banana must have passed 2.9. The body is gone by
  // then, and later the banana comes down below its start, since it had been resting above the
  // floor.
  EXPECT_GT(banana->Position().y, start + 2.5f);
  EXPECT_FALSE(banana->Get<RigidBody>());
  StepSeconds(3);
  EXPECT_LT(banana->Position().y, start);
  EXPECT_THAT(figure->HeldBricks(), IsEmpty());
}

TEST_F(BeachProps, CoffeeIsDrunkOverTwoSecondsAndIgnoresTapsUntilItHasFilledAgain) {
  const auto cup = AddProp<BeachDayCoffee>({0, 0, 0});
  Content::AddDrinkRig(cup->GetNode(), Up * 0.2f);
  const Content::Outline inside{{0.1f, 0.02f}, {0.1f, 0.3f}};
  cup->liquid = Content::AddLiquid(cup->GetNode(), inside, Content::Palette::Orange, BeachDayCoffee::MaxFillAmount);
  const auto figure = AddFigure(Content::Bear::Koshel, {0, 0, -0.5f});
  Start();
  DropInto(cup, figure);
  StepSeconds(1.2f);
  // 1.2 seconds after the release the drink is under way, and the level should be near 0.275, give
  // or take 0.05.
  EXPECT_NEAR(cup->liquid->FillAmount(), 0.55f * 0.5f, 0.05f);
  StepSeconds(1.25f);
  // 2.45 seconds after the release the two seconds of drinking are over but the cup is still
  // filling. Not being in use is therefore not enough for a tap to work: the liquid must be back
  // at its maximum too.
  EXPECT_FALSE(cup->IsInUse());
  EXPECT_LT(cup->liquid->FillAmount(), BeachDayCoffee::MaxFillAmount);
  finger.Tap(figure);
  Step();
  EXPECT_FALSE(cup->IsInUse()) << "still filling";
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(cup->liquid->FillAmount(), BeachDayCoffee::MaxFillAmount);
  finger.Tap(figure);
  // A single step is enough to see whether the tap was taken, and leaves the filling hardly
  // further on.
  Step();
  EXPECT_TRUE(cup->IsInUse());
}

TEST_F(BeachProps, LotionMakesTheOthersWithinSixLaughButNotTheHolderOrThoseFurther) {
  const auto bottle = AddProp<BeachDayLotionBottle>({0, 0, 0});
  const auto holder = AddFigure(Content::Bear::Koshel, {0, 0, -0.5f});
  // The three stand on one line, so the gaps to the holder are exactly 6 and 6.2. The limit itself
  // counts as within reach, unlike the boom box's 8.
  const auto atSix = AddFigure(Content::Bear::Ramsa, {6, 0, -0.5f});
  const auto beyond = AddFigure(Content::Bear::Tuvva, {-6.2f, 0, -0.5f});
  Start();
  DropInto(bottle, holder);
  StepSeconds(3);
  EXPECT_THAT(TakeJournal(Journal::Kind::Sound), Contains("sfx_bd_thebeach_suncream_squirt"));
  EXPECT_EQ(atSix->laughs, 1);
  EXPECT_EQ(beyond->laughs, 0);
  EXPECT_EQ(holder->laughs, 0);
}

// Set down by a holder who goes surfing at the view's bottom edge, a prop landed at its feet out of sight for good. It
// hops back onto the nearest sand in view; one set down in view stays where it lands.
TEST_F(BeachProps, APropSetDownWhereTheViewShowsNoSandHopsBackIntoView) {
  // The z of the nearest ground the view shows, moved in by the same margin of 0.6 that the props'
  // own function is given below. The bottle is expected to land on this line.
  const float nearestInView = Content::NearestGroundInView({}) + 0.6f;
  const auto seen = [](Vec3 point) { return Utils::IsVisibleByCamera(point, Camera::Main()); };
  const auto bottle = AddProp<BeachDayLotionBottle>({3, 0, 0});
  const auto cup = AddProp<BeachDayHandAccessory>({-3, 0, 0});
  bottle->nearestSandInView =
      cup->nearestSandInView = [](Vec3 point) { return Content::NearestGroundInView({}, point, 0.6f); };
  const auto atTheEdge = AddFigure(Content::Bear::Zorbin, {3, 0, -5.5f});
  const auto inView = AddFigure(Content::Bear::Koshel, {-3, 0, -2});
  Start();
  // The test proves nothing unless the bottle's holder really stands out of view.
  ASSERT_FALSE(seen(atTheEdge->Position()));
  Grab(bottle, atTheEdge);
  Grab(cup, inView);
  for (Ref<Tokkel> figure : {Ref<Tokkel>(atTheEdge), Ref<Tokkel>(inView)}) TokkelProvider::DropAllItems(figure);
  StepSeconds(2);
  EXPECT_NEAR(bottle->Position().z, nearestInView, 0.05f);
  EXPECT_NEAR(bottle->Position().y, 0, 0.05f);
  EXPECT_TRUE(seen(bottle->Position()));
  EXPECT_LT(Distance(cup->Position(), inView->Position()), 1.5f);
  // The cup lies more than 0.5 beyond the line of return, so it was left where it landed and not
  // moved there as the bottle was.
  EXPECT_GT(cup->Position().z, nearestInView + 0.5f);
  EXPECT_FALSE(bottle->HoldingTokkel || cup->HoldingTokkel);
}

// Held under a finger as the hunt began, the bucket went along with the view to the hunt's shore and was let go there,
// beyond the end of free play's pan; so may the sunglasses at the other end. On every screen each hops back to where
// the view at that end shows it, and one let go in view there stays.
TEST(BeachPropsBeyondThePan, APropLetGoBeyondAnEndOfFreePlaysPanHopsBackToWhereTheViewThereShowsIt) {
  using Content::Beach::FreePlayView;
  // A narrow, a middle and a wide screen, with ratios of about 1.33, 1.78 and 2.33. The width of
  // the view changes with them, and so does the sand that can be seen from the end of the pan.
  const Vec2 screens[] = {{1024, 768}, {1280, 720}, {1680, 720}};
  for (const Vec2& screen : screens) {
    const std::string on = fmt::format("at {}", screen);
    // Set before the stage is built, so that the rig and the props start out with this size.
    Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
    const Ref<Node> stage = Node::CreateDormant("Stage");
    const auto rig = Content::AddPanRig(stage, FreePlayView);
    const Content::ItemShape shape{.size = Vec3(0.4f), .grip = Up * 0.1f};
    // Bucket and glasses lie beyond opposite ends of the pan, and the cup lies well inside it as
    // the one that must not move.
    const auto astray =
        Content::MakeHeldItem<BeachDayHandAccessory>(stage->AddChild("Bucket", {13.8f, 1, -2.6f}), shape);
    const auto inView = Content::MakeHeldItem<BeachDayHandAccessory>(stage->AddChild("Cup", {6, 1, 0}), shape);
    const auto glasses = Content::MakeWornItem<BeachDaySunGlasses>(stage->AddChild("Glasses", {-14, 1, -2.6f}), shape);
    astray->nearestSandInView = inView->nearestSandInView = glasses->nearestSandInView =
        Content::Beach::NearestPropInView;
    stage->Wake();
    for (const Ref<AccessoryItem> item :
         {astray.As<AccessoryItem>(), inView.As<AccessoryItem>(), glasses.As<AccessoryItem>()})
      item->Get<SurfaceDropItem>()->DropToPosition(WithY(item->Position(), 0));
    StepSeconds(2);
    // Moves the view to one end of the pan and runs a step before asking the camera what it sees.
    // It also checks that the prop lies on the sand, since one still in the air could be visible
    // by chance.
    const auto seenFromTheEnd = [&](Ref<AccessoryItem> item, float end) {
      rig->GetNode()->SetPosition(WithX(rig->Position(), end));
      Step();
      EXPECT_NEAR(item->Position().y, 0, 0.05f) << on << " " << item->GetNode()->Name();
      return Utils::IsVisibleByCamera(item->Position(), Camera::Main());
    };
    EXPECT_TRUE(seenFromTheEnd(astray, FreePlayView.maxX)) << on << " " << fmt::format("{}", astray->Position());
    EXPECT_TRUE(seenFromTheEnd(glasses, FreePlayView.minX)) << on << " " << fmt::format("{}", glasses->Position());
    // Being visible is not enough, as a prop thrown to the middle would be too. It must stay
    // beyond 8 on its own side.
    EXPECT_GT(astray->Position().x, 8) << on << ": to the nearest sand in view, not further";
    EXPECT_LT(glasses->Position().x, -8) << on;
    EXPECT_TRUE(Approximately(inView->Position(), Vec3(6, 0, 0))) << on << " " << fmt::format("{}", inView->Position());
    // The next size builds a stage of its own, so this one is taken down and a step is run first.
    Destroy(stage);
    Step();
  }
}

TEST_F(BeachProps, LooseSunglassesAreFetchedAndPutOnOnceAndWornOnesAreNotFetchedAgain) {
  const Ref<Node> node = stage->AddChild("Glasses");
  const auto glasses = Content::MakeWornItem<BeachDaySunGlasses>(node, {.size = {0.45f, 0.15f, 0.2f}});
  const auto figure = AddFigure(Content::Bear::Koshel, {3, 0, 0});
  const auto other = AddFigure(Content::Bear::Ramsa, {6, 0, 0});
  Start();
  finger.Tap(glasses);
  const auto head = figure->HeadBrick();
  ASSERT_TRUE(StepUntil([&] { return glasses->GetBrickConnectivity()->IsConnectedTo(head); }, 8));
  const Vec3 otherAt = other->Position();
  // The other figure is free and wears no glasses, so it is the one that would come if worn
  // glasses could still be fetched.
  glasses->HandleTap({});
  StepSeconds(3);
  EXPECT_TRUE(glasses->GetBrickConnectivity()->IsConnectedTo(head));
  EXPECT_LT(Distance(other->Position(), otherAt), 0.1f);
}

// ---- The boom box

TEST_F(BeachProps, TheBoomBoxMakesTheFiguresOnTheGroundWithinEightDanceForFiveSeconds) {
  const auto box = AddProp<BeachDayBoomBox>({0, 0, 0});
  // At 7.9 this figure is just within reach, while the one at exactly 8 is not.
  const auto near = AddFigure(Content::Bear::Koshel, {7.9f, 0, 0});
  const auto atEight = AddFigure(Content::Bear::Ramsa, {-8, 0, 0});
  Start();
  box->HandleTap({});
  StepSeconds(0.5f);
  EXPECT_TRUE(Dances(near));
  EXPECT_FALSE(Dances(atEight));
  // Brings the time since the tap to 4.9 seconds, just before the dance ends. The 0.2 that follow
  // bring it to 5.1, just after.
  StepSeconds(4.4f);
  EXPECT_TRUE(Dances(near));
  StepSeconds(0.2f);
  EXPECT_FALSE(Dances(near));
  EXPECT_FALSE(box->IsInUse());
}

TEST_F(BeachProps, ASecondTapStopsTheDanceAndAFigureThatTakesSomethingStopsAtOnce) {
  const auto box = AddProp<BeachDayBoomBox>({0, 0, 0});
  const auto banana = AddFood<BeachDayBanana>({-1, 0, 1}, 3);
  const auto a = AddFigure(Content::Bear::Koshel, {2, 0, 0});
  const auto b = AddFigure(Content::Bear::Ramsa, {-1, 0, 0});
  Start();
  box->HandleTap({});
  StepSeconds(0.5f);
  ASSERT_TRUE(Dances(a) && Dances(b));
  ASSERT_TRUE(b->TryGrabItem(banana.As<IHoldable>(), {}, true));
  StepUntilHeld(banana, b);
  // Checked as soon as the banana is in the paw, with no further step, while the other figure's
  // dance goes on.
  EXPECT_FALSE(Dances(b));
  EXPECT_TRUE(Dances(a));
  box->HandleTap({});
  Step();
  EXPECT_FALSE(Dances(a));
  EXPECT_FALSE(box->IsInUse());
}

TEST_F(BeachProps, AFigureSeatedNearTheBoomBoxWalksOverToWithinThreeAndDancesThere) {
  const auto box = AddProp<BeachDayBoomBox>({0, 0, 0});
  const auto chair = Content::AddChair(stage, {5, 0, 0}, 180, Content::Palette::Red);
  const auto sitter = AddFigure(Content::Bear::Koshel, {5, 0, -1});
  Start();
  // The finger lets go 0.7 above the peg, so that the figure comes down onto the seat.
  finger.Drag(sitter, chair->sitPeg->Position() + Up * 0.7f);
  StepSeconds(1);
  ASSERT_TRUE(sitter->GetBrickConnectivity()->IsAttached());
  box->HandleTap({});
  // The wait is shorter than the five seconds of music, so the walk has to leave time for a dance.
  ASSERT_TRUE(StepUntil([&] { return Dances(sitter); }, 4.5f));
  // The box stands at the origin, so this is the ground distance to it, with 0.1 allowed beyond
  // the three.
  EXPECT_LE(Distance(WithY(sitter->Position(), 0), Vec3()), 3.1f);
  EXPECT_FALSE(sitter->GetBrickConnectivity()->IsAttached());
}

// ---- The camera

class BeachPhotos : public BeachProps {
 protected:
  // Links the toy to the snapper by way of the collection: the toy knows the collection, the
  // collection knows the snapper, and the snapper knows the effect and the toy's node. The toy is
  // a member with an initialiser, so it already exists here although it is declared further down.
  BeachPhotos() {
    const auto photos = Content::AddPhotoEffect(stage);
    const auto node = stage->AddChild("Photos");
    const auto camera = Content::AddSnapshotCamera(photos, node, {0, 2, -5}, {});
    snapper = camera->GetNode()->Add<BeachDaySnapHappyCamera>();
    snapper->photoEffect = photos;
    snapper->toyCamera = toy->GetNode();
    const auto collection = node->Add<BeachDaySnapHappyCamCollection>();
    collection->snapHappyCam = snapper;
    toy->camCollection = collection;
  }
  Vec3 HeadOf(Ref<Tokkel> figure) const { return figure->HeadBrick()->GetNode()->Position(); }

  Ref<BeachDayCamera> toy = AddProp<BeachDayCamera>({0, 0, 0});
  Ref<BeachDaySnapHappyCamera> snapper;
};

TEST_F(BeachPhotos, WithNobodyElseInViewTheHolderIsPhotographedFromFiveUnitsInFrontOfItsHead) {
  const auto holder = AddFigure(Content::Bear::Koshel, {0, 0, -0.5f});
  AddFigure(Content::Bear::Ramsa, {12, 0, -0.5f});  // too far
  Start();
  DropInto(toy, holder);
  // The snapper stands at its distance plus 1 in front of the head and 1.5 above it. With nobody
  // else to measure to, the distance is the default 4, which gives the 5 used here.
  EXPECT_TRUE(Approximately(snapper->Position(), HeadOf(holder) + Vec3(0, 1.5f, -5)));
  StepSeconds(0.3f);
  EXPECT_THAT(TakeJournal(Journal::Kind::Sound), Contains("sfx_emb_camera_click"));
  // Within a second the holder's tap takes no second photo.
  snapper->GetNode()->SetPosition({});
  finger.Tap(holder);
  Step();
  EXPECT_EQ(snapper->Position(), Vec3());
}

TEST_F(BeachPhotos, TheNearestOtherFigureInViewIsPhotographedFromItsDistanceToTheHolder) {
  const auto holder = AddFigure(Content::Bear::Koshel, {0, 0, -0.5f});
  const auto near = AddFigure(Content::Bear::Ramsa, {3, 0, -0.5f});
  // At 5 from the holder this one is in view as well, but further than the one at 3. The distance
  // should come out near 3, which puts the snapper about 4 in front of the nearer head.
  AddFigure(Content::Bear::Tuvva, {-5, 0, -0.5f});
  Start();
  DropInto(toy, holder);
  EXPECT_NEAR(snapper->distance, Distance(WithY(near->Position(), 0), WithY(holder->Position(), 0)), 0.05f);
  EXPECT_TRUE(Approximately(snapper->Position(), HeadOf(near) + Vec3(0, 1.5f, -(snapper->distance + 1))));
}

// A figure held right above the holder stands at a ground distance of 0, which no photo can be taken from.
TEST_F(BeachPhotos, ASubjectRightAboveTheHolderIsPhotographedFromFourAndTheCameraIsFreeAgainAfterASecond) {
  const auto holder = AddFigure(Content::Bear::Koshel, {0, 0, -0.5f});
  const auto above = AddFigure(Content::Bear::Ramsa, {0, 0, -0.5f});
  Start();
  Grab(toy, holder);
  // The agent is switched off first so that it has no say in the height set next. Grab and Release
  // are called apart because the photo is taken on the release, by which time the subject must
  // hang above the holder.
  above->NavAgent()->SetEnabled(false);
  above->GetNode()->SetPosition(holder->Position() + Up * 2.5f);
  Release(toy, holder);
  // The ground distance of 0 is not taken over, so the default of 4 stands and the snapper is
  // again 5 in front of the head.
  EXPECT_EQ(snapper->distance, 4);
  EXPECT_TRUE(Approximately(snapper->Position(), HeadOf(above) + Vec3(0, 1.5f, -5)));
  StepSeconds(1.1f);
  EXPECT_FALSE(toy->IsInUse());
}

TEST(BeachSnapHappyCamera, RefusesADistanceOfZeroOrLessAndKeepsTheOldOne) {
  const auto camera = Node::Create("Camera")->Add<BeachDaySnapHappyCamera>();
  for (const float distance : {0.f, -1.f}) {
    try {
      camera->SetDistance(distance);
      // Reached only when SetDistance did not throw. An exception of another type is not caught
      // here and fails the test as well.
      ADD_FAILURE() << distance;
    } catch (const std::out_of_range& error) {
      EXPECT_THAT(error.what(), HasSubstr("newDistance"));
      EXPECT_THAT(error.what(), HasSubstr("Distance must be greater than zero."));
    }
  }
  EXPECT_EQ(camera->distance, 4);
}

// ---- The parasol

class BeachParasol : public BeachProps {
 protected:
  float Height(Ref<Tokkel> figure) const { return figure->Position().y; }

  // The strategy that the parasol gives back to a figure once it is taken out of the paw. One test
  // compares the figure's strategy with this very object.
  BeachParasol() { parasol->defaultDragStrategy = std::make_shared<DefaultTokkelDragStrategy>(); }

  Ref<BeachDayParasol> parasol = AddProp<BeachDayParasol>({0, 0, 0});
};

TEST_F(BeachParasol, AGustLiftsTheHolderTwoUnitsInAboutPointNineSecondsAndFloatsItDownInOnePointFour) {
  const auto holder = AddFigure(Content::Bear::Koshel, {0, 0, -0.5f});
  Start();
  DropInto(parasol, holder);
  EXPECT_THAT(TakeJournal(Journal::Kind::Sound), Contains("sfx_bd_thebeach_parasol_wind_gust"));
  // The times since the gust add up to 0.45, 0.9, 1.6 and 2.35 seconds. The rise takes about 0.9
  // and the way down 1.4, so the last check falls just after the landing at 2.3.
  StepSeconds(0.45f);
  EXPECT_GT(Height(holder), 1.2f);
  EXPECT_TRUE(holder->AnimationDriver()->GetBool(BeachDayFloatUpAction::IsFloatingId));
  StepSeconds(0.45f);
  EXPECT_NEAR(Height(holder), 2, 0.05f);
  // Half of the time on the way down has passed, yet the holder is still above half the height.
  StepSeconds(0.7f);
  EXPECT_GT(Height(holder), 1);  // slow at first on the way down
  StepSeconds(0.75f);
  EXPECT_NEAR(Height(holder), 0, 0.01f);
  EXPECT_FALSE(parasol->IsInUse());
  EXPECT_FALSE(holder->AnimationDriver()->GetBool(BeachDayFloatUpAction::IsFloatingId));
}

TEST_F(BeachParasol, TakenOutOfAFloatingHolderItFallsAndNoFurtherGustComes) {
  const auto holder = AddFigure(Content::Bear::Koshel, {0, 0, -0.5f});
  Start();
  DropInto(parasol, holder);
  EXPECT_TRUE(std::dynamic_pointer_cast<BeachDayParasolDragStrategy>(holder->dragStrategy));
  // Cuts in on the rise, before the top at about 0.9 seconds, so the holder is in the air when the
  // parasol goes.
  StepSeconds(0.6f);
  parasol->GetBrickConnectivity()->Disconnect(true);
  EXPECT_EQ(holder->dragStrategy, parasol->defaultDragStrategy);
  StepSeconds(1.2f);
  EXPECT_NEAR(Height(holder), 0, 0.01f);
  EXPECT_FALSE(parasol->liftOffCoroutine.IsRunning());
  // Longer than the timer takes to bring the next gust, so a timer left running would lift the
  // holder again and show up here.
  StepSeconds(11);
  EXPECT_NEAR(Height(holder), 0, 0.01f);
}

// A walk, a turn or a laugh that cuts a float short carries the holder nowhere: he hung where it caught him.
TEST_F(BeachParasol, AFloatCutShortByAMoveThatDoesNotCarryTheHolderFloatsOnDownAndLands) {
  const auto holder = AddFigure(Content::Bear::Koshel, {0, 0, -0.5f});
  Start();
  DropInto(parasol, holder);
  // Lets the gust from the release run out, at about 2.3 seconds, so that the loop starts with the
  // holder on the ground.
  StepSeconds(3);
  const std::pair<const char*, std::function<void()>> cuts[] = {
      {"walk", [&] { holder->GoToDestination(holder->Position() + Right * 2); }},
      {"turn", [&] { holder->TurnTo(holder->Position() + Left); }},
      {"laugh", [&] { holder->Laugh(true); }},
  };
  for (const auto& [cut, perform] : cuts) {
    for (const float after : {0.5f, 1.5f}) {  // rising, and on the way down
      // Starts a gust directly instead of waiting for the timer, so the moment of the cut is
      // exact.
      parasol->PerformHeldTapAction();
      StepSeconds(after);
      // Makes sure that the move really interrupts a float and does not begin on the ground.
      ASSERT_GT(Height(holder), 0.5f) << cut;
      perform();
      StepSeconds(3);
      EXPECT_NEAR(Height(holder), 0, 0.01f) << cut << " after " << after;
      EXPECT_FALSE(parasol->IsInUse()) << cut << " after " << after;
      EXPECT_FALSE(holder->AnimationDriver()->GetBool(BeachDayFloatUpAction::IsFloatingId)) << cut;
    }
  }
}

// A refused gust leaves the parasol in use, so taps on the holder do nothing; only the timer tries again.
TEST_F(BeachParasol, AHolderInTheAirIsNotLiftedAndOnlyTheNextGustOfTheTimerTriesAgain) {
  const auto holder = AddFigure(Content::Bear::Koshel, {0, 0, -0.5f});
  Start();
  Grab(parasol, holder);
  // The holder is raised by 1 between grab and release, with the agent off, so the release finds
  // him in the air.
  holder->NavAgent()->SetEnabled(false);
  holder->GetNode()->SetPosition(holder->Position() + Up);
  // Empties the journal, so that the check after the release hears only what the release brought
  // about.
  TakeJournal(Journal::Kind::Sound);
  Release(parasol, holder);
  EXPECT_THAT(TakeJournal(Journal::Kind::Sound), Not(Contains("sfx_bd_thebeach_parasol_wind_gust")));
  EXPECT_TRUE(parasol->IsInUse());
  // Back on the ground the holder could be lifted, so what holds off the gust after the tap is the
  // parasol still being in use.
  holder->GetNode()->SetPosition(WithY(holder->Position(), 0));
  finger.Tap(holder);
  StepSeconds(1);
  EXPECT_THAT(TakeJournal(Journal::Kind::Sound), Not(Contains("sfx_bd_thebeach_parasol_wind_gust")));
  EXPECT_TRUE(parasol->liftOffCoroutine.IsRunning());
  // Together with the second before it this makes 10.5 seconds since the release, by which time
  // the timer has come round again.
  StepSeconds(9.5f);
  EXPECT_THAT(TakeJournal(Journal::Kind::Sound), Contains("sfx_bd_thebeach_parasol_wind_gust"));
}

// The turn to the camera that ends putting the glasses on waits for nothing else to have begun on the way: a gust that
// lifted her while they flew to her head was cut short by it, and she hung in the air where she had risen.
TEST_F(BeachParasol, AGustWhileTheGlassesFlyToTheHolderHeadFloatsHerUpAndDownAndTheyStayOn) {
  const auto holder = AddFigure(Content::Bear::Ramsa, {0, 0, -0.5f});
  const auto glasses = Content::MakeWornItem<BeachDaySunGlasses>(stage->AddChild("Glasses", {2, 0, -0.5f}),
                                                                 {.size = {0.45f, 0.15f, 0.2f}});
  Start();
  DropInto(parasol, holder);
  StepSeconds(2.5f);
  ASSERT_NEAR(Height(holder), 0, 0.01f);
  const Vec3 glassesAt = glasses->Position();
  finger.Tap(glasses);
  // Waits until the glasses have left their place, so the gust below begins during their flight
  // and not during the walk to them.
  ASSERT_TRUE(StepUntil([&] { return Distance(glasses->Position(), glassesAt) > 0.01f; }, 4));
  parasol->PerformHeldTapAction();
  StepSeconds(0.6f);
  EXPECT_GT(Height(holder), 1);
  StepSeconds(2);
  EXPECT_NEAR(Height(holder), 0, 0.01f);
  // The gust must not cost her the glasses either: their flight ends on her head although she rose
  // meanwhile.
  EXPECT_TRUE(glasses->GetBrickConnectivity()->IsConnectedTo(holder->HeadBrick()));
}

// The parasol's way of carrying her takes over from where she hangs under the finger: taken up without beginning, it
// set her down where the finger's line met the ground far behind her.
TEST_F(BeachParasol, PutIntoThePawOfACarriedFigureItCarriesHerOnFromUnderTheFinger) {
  const auto holder = AddFigure(Content::Bear::Koshel, {0, 0, -0.5f});
  Start();
  finger.Down(holder);
  // Carries the figure up the screen until it hangs more than 1 above the ground, so that a jump
  // to the ground on the change of strategy would be plain to see.
  finger.MoveBy({0, 260}, 0.4f);
  ASSERT_TRUE(holder->IsDragging());
  const Vec3 lifted = holder->Position();
  ASSERT_GT(lifted.y, 1);
  DropInto(parasol, holder);
  ASSERT_TRUE(std::dynamic_pointer_cast<BeachDayParasolDragStrategy>(holder->dragStrategy));
  // Moved sideways only, so height and depth should stay within 0.1 of where she hung while x
  // follows the finger.
  finger.MoveBy({40, 0}, 0.3f);
  EXPECT_NEAR(holder->Position().y, lifted.y, 0.1f);
  EXPECT_NEAR(holder->Position().z, lifted.z, 0.1f);
  EXPECT_GT(holder->Position().x, lifted.x + 0.2f);
  finger.Up();
  StepSeconds(3);
  EXPECT_NEAR(holder->Position().y, 0, 0.01f);
  // Rules out a landing far behind the place where she was let go.
  EXPECT_LT(std::abs(holder->Position().z), 6);
}

}  // namespace
}  // namespace Testing
