/*
 * Tries three parts of the hunt without the beach scene: footprints laid over slabs of floor, a
 * mound that is dug up and chosen, and a crab that follows or flees a figure. The footprint test
 * builds its own stage, while the mound and crab fixtures add their part to a FigureStage and use
 * its zorbin as the figure. The mound fixture calls Start itself, once the mound is wired up; the
 * crab tests call Start first and then add crabs. Sounds, scales, events and animator triggers
 * serve as evidence of what happened.
 */
#include "Playpacks/BeachDay/TreasureHunt/TreasureHuntClueObject.h"
#include "Playpacks/BeachDay/TreasureHunt/TreasureHuntCrabController.h"
#include "Playpacks/BeachDay/TreasureHunt/TreasureHuntFootprintSystem.h"
#include "content/sounds/SoundAssets.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/Collider.h"
#include "foundation/app/SceneLayers.h"
#include "input/touch/TouchInput.h"
#include "tests/figures/FigureStage.h"
#include "tests/support/Testing.h"

namespace Testing {
namespace {

using namespace KanvoVesko::BeachDay;
using Mound = TreasureHuntClueObject;

// The slab is 1 high and centred at -0.5, so its top lies at height 0, where the trail runs. From
// -1 to 0.7, for example, it is centred at -0.15 and 1.7 wide.
Ref<Node> AddSlab(Ref<Node> parent, float fromX, float toX) {
  const auto slab = parent->AddChild("Slab", {(fromX + toX) / 2, -0.5f, 0});
  slab->SetLayer(SceneLayers::Floor);
  slab->Add<BoxCollider>()->size = {toX - fromX, 1, 4};
  return slab;
}

// Two unit steps a foot, swaying, feet left and right of the way, toes turned out in turn; the gap between the slabs
// takes a step, which still counts for the side of the next foot but not for its toes.
TEST(TreasureHuntFootprints, LayTwoToAUnitAlternatelyLeftAndRightAndSkipTheStepsOverAHole) {
  const auto stage = Node::Create("Stage");
  AddSlab(stage, -1, 0.7f);
  AddSlab(stage, 1.3f, 3);
  const auto trail = stage->AddChild("Footprints")->Add<TreasureHuntFootprintSystem>([](auto& it) {
    it.footprintTemplate = {"Footprint", [](Ref<Node>) {}};
    // The slabs carry this same layer, so the mask lets the trail find them as ground.
    it.layerMask = Layers::Bit(SceneLayers::Floor);
  });
  const auto from = stage->AddChild("From"), to = stage->AddChild("To", {2.2f, 0, 0});

  // At 0.45 away the goal is nearer than one step of 0.5, so not even the first print is laid.
  trail->CreateFootprintPath(from, stage->AddChild("Near", {0.45f, 0, 0}));
  EXPECT_THAT(trail->ActiveFootprints(), IsEmpty());

  // The 2.2 units hold four whole steps, at 0, 0.5, 1 and 1.5. The one at 1 falls between the
  // slabs, which end at 0.7 and begin again at 1.3, so three prints remain.
  trail->CreateFootprintPath(from, to);
  const auto& steps = trail->ActiveFootprints();
  // An assertion that ends the test, because the loop below indexes the three prints.
  ASSERT_EQ(steps.size(), 3u);
  // The way swings sideways by up to half a unit. At 1.5 that is 0.5 * sin(0.75), about 0.34, and
  // the foot's own 0.15 is added to it.
  const auto sway = [](float d) { return 0.5f * std::sin(0.5f * d); };
  const std::array<Vec3, 3> places{Vec3(0, 0.1f, sway(0) - 0.15f), Vec3(0.5f, 0.1f, sway(0.5f) + 0.15f),
                                   Vec3(1.5f, 0.1f, sway(1.5f) + 0.15f)};
  // The toes alternate over the prints that were laid, so the third has the first one's turn
  // although it stands on the second one's side.
  const std::array<float, 3> toes{-10, 10, -10};
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(Near(steps[i]->Position(), places[i])) << i;
    EXPECT_TRUE(NearRotation(steps[i]->Rotation(), AngleAxis(toes[i], Up) * LookRotation(Right, Up))) << i;
  }

  // Both the list and the node's children are looked at, so a print that was dropped from the list
  // but left in the scene would be noticed.
  trail->ClearActiveFootprintsImmediately();
  Step();
  EXPECT_THAT(trail->ActiveFootprints(), IsEmpty());
  EXPECT_THAT(trail->GetNode()->Children(), IsEmpty());
}

// A mound on its own, with its area, on the floor of a FigureStage.
class MoundStage : public FigureStage {
 protected:
  // The mound gets its parts and its listener before Start, and its item after it. The sand begins
  // at its full scale and the hole hidden, as for a mound nobody has dug.
  MoundStage() {
    Content::RegisterSoundAssets();
    const auto root = stage->AddChild("Mound", MoundPlace);
    root->Add<TouchInput>();
    mound = root->Add<Mound>();
    mound->sandMoundObject = root->AddChild("Sand");
    mound->sandMoundObject->SetLocalScale(One * Mound::FullMoundScale);
    mound->sandHoleObject = root->AddChild("Hole");
    mound->sandHoleObject->SetActive(false);
    mound->clueAssetStartingLocation = root->AddChild("Item", ItemRest);
    mound->standingToDigTransform = root->AddChild("DigSpot", {-1, 0, -1});
    mound->lookAtDuringDigTransform = root->AddChild("LookAt");
    const auto area = root->AddChild("Area");
    area->Add<SphereCollider>()->radius = 1.5f;
    mound->treasureHuntProximityDetector = area->Add<TreasureHuntSpecialProximityDetector>();
    mound->onTreasureClueClicked.Add(Unowned, [this](Ref<Mound>) { ++chosen; });
    Start();
    mound->Initialize(4, {"Item", [](Ref<Node>) {}});
    // Throws away the sounds of setting up, so that Scoops counts from the test's own first
    // action.
    TakeJournal(Journal::Kind::Sound);
  }

  float MoundScale() const { return mound->SandMound()->LocalScale().x; }
  // Taking the journal empties it, so this counts the digging sounds since the last call and not
  // since the start. A second call straight after the first gives 0.
  int Scoops() {
    return static_cast<int>(std::ranges::count(TakeJournal(Journal::Kind::Sound), "sfx_bd_treasurehunt_digging"));
  }
  Ref<TreasureHuntSpecialProximityDetector> Area() const { return mound->treasureHuntProximityDetector; }

  static constexpr Vec3 MoundPlace{2, 0, 0}, ItemRest{0, 0.75f, 0};
  Ref<Mound> mound;
  int chosen = 0;
};

// Each scoop leaves 0.8 of the heap: 3 becomes 2.4, then 1.92, then 1.536. The first has landed by
// 0.9 s, the second by 1.7 s and the third by 3.3 s.
TEST_F(MoundStage, DigsInThreeScoopsAndAResetPutsTheWholeHeapBack) {
  mound->StartDigging();
  StepSeconds(0.9f);
  EXPECT_NEAR(MoundScale(), 3 * 0.8f, 1e-4f);
  StepSeconds(0.8f);
  EXPECT_EQ(Scoops(), 2);
  mound->ResetDigging();
  EXPECT_EQ(MoundScale(), 3);
  // An undisturbed dig would have reached its third scoop in this time, so silence shows that the
  // reset stopped the running dig as well as restoring the scale.
  StepSeconds(2);
  EXPECT_EQ(Scoops(), 0);

  mound->StartDigging();
  StepSeconds(3.3f);
  EXPECT_NEAR(MoundScale(), 1.536f, 1e-4f);
  EXPECT_EQ(Scoops(), 3);
}

// The item rests at a local x of 0, so any x is the shake's own offset. A shake that took the
// item's momentary place as its rest would end beside it, which is why the second one starts after
// 0.05 s, while the item is known to be off centre.
TEST_F(MoundStage, AShakeStartedAgainMidwayStillEndsAtTheItemsRestingPlace) {
  const auto item = mound->clueAssetStartingLocation;
  mound->ShakeClueAsset();
  StepSeconds(0.05f);
  EXPECT_GT(std::abs(item->LocalPosition().x), 0.01f);
  mound->ShakeClueAsset();
  StepSeconds(0.3f);
  mound->ShakeClueAsset();
  StepSeconds(0.6f);
  EXPECT_EQ(item->LocalPosition(), ItemRest);
}

TEST_F(MoundStage, ASteeredFigureChoosesTheMoundOnlyWhenTheFingerLiftsInsideItsArea) {
  // Set before the figure sets off, so that it enters the area as one being steered. Going from
  // true to false later stands for the finger lifting.
  Area()->SetIsDraggingTokkel(true);
  zorbin->GoToDestination(MoundPlace, {}, 0);
  ASSERT_TRUE(StepUntil([&] { return Area()->CurrentTokkel() == zorbin; }, 5));
  // Half a second inside the area with the finger still down must choose nothing.
  StepSeconds(0.5f);
  EXPECT_EQ(chosen, 0);
  Area()->SetIsDraggingTokkel(false);
  Step(2);
  EXPECT_EQ(chosen, 1);

  // Out of the area before the finger lifts: nothing.
  Area()->SetIsDraggingTokkel(true);
  // This is 4 units from the mound, well outside the area's radius of 1.5.
  zorbin->GoToDestination({6, 0, 0}, {}, 0);
  ASSERT_TRUE(StepUntil([&] { return !Area()->CurrentTokkel(); }, 5));
  Area()->SetIsDraggingTokkel(false);
  Step(2);
  EXPECT_EQ(chosen, 1);
}

// The events are raised by hand, so the test is about whether the mound still answers them,
// whatever the touch input and the area would detect.
TEST_F(MoundStage, AMoundLeftFlatHearsNeitherFingersNorFigures) {
  mound->Deactivate();
  EXPECT_FALSE(mound->SandMound()->IsActive());
  mound->Get<TouchInput>()->onTouchBegin.Invoke({});
  Area()->onTokkelDraggedIntoArea.Invoke(zorbin);
  EXPECT_EQ(chosen, 0);
}

// A crab on the floor of a FigureStage, with an animator that keeps its triggers until the test resets them.
class CrabStage : public FigureStage {
 protected:
  using Crab = TreasureHuntCrabController;

  // The node stays dormant until the animator has its graph and the crab its animator, so
  // everything is in place when it wakes. The graph's one state has no transition that could use
  // up a trigger, hence a trigger stays readable.
  Ref<Crab> AddCrab(Vec3 position) {
    const auto node = stage->AddDormantChild("Crab", position);
    node->Add<NavigationAgent>()->radius = 0.3f;
    const auto animator = node->Add<Animator>();
    AnimationGraph graph;
    graph.Layer().Empty();
    for (const AnimatorId& id : {Crab::WalkParam, Crab::PanicTrigger, Crab::DigOutTrigger}) graph.Declare(id);
    animator->SetGraph(std::move(graph));
    const auto crab = node->Add<Crab>();
    crab->animator = animator;
    node->Wake();
    return crab;
  }
  bool Panicked(Ref<Crab> crab) const { return crab->animator->GetBool(Crab::PanicTrigger); }
};

// The near crab is 4.5 from Home and stays put. The far one is at the root of 4.5² + 2.4², which
// is 5.1, and walks in to about 4. A crab therefore may stand a little beyond 4 without setting
// off.
TEST_F(CrabStage, KeepsItsDistanceFromAStillFigureAndFollowsJustBeyondIt) {
  Start();
  const auto near = AddCrab(Home + Vec3(4.5f, 0, 0)), far = AddCrab(Home + Vec3(4.5f, 0, 2.4f));
  near->SetTarget(zorbin->GetNode());
  far->SetTarget(zorbin->GetNode());
  StepSeconds(0.5f);
  EXPECT_TRUE(Near(near->GetNode()->Position(), Home + Vec3(4.5f, 0, 0), 0.01f));
  EXPECT_FALSE(near->IsFleeing() || Panicked(near));
  EXPECT_GT(far->NavAgent()->RemainingDistance(), 0);
  StepSeconds(3);
  EXPECT_NEAR(Distance(far->GetNode()->Position(), zorbin->Position()), 4, 0.6f);
}

TEST_F(CrabStage, AFigureComingAtItFromWithinFiveScaresItOncePerFlight) {
  Start();
  const auto crab = AddCrab(Home + Vec3(4.9f, 0, 0));
  crab->SetTarget(zorbin->GetNode());
  Step();
  // The goal lies past the crab on the same line, so the figure walks straight at it.
  zorbin->GoToDestination(Home + Vec3(8, 0, 0), {}, 0);
  ASSERT_TRUE(StepUntil([&] { return crab->IsFleeing(); }, 2));
  EXPECT_TRUE(Panicked(crab));
  EXPECT_GT(crab->NavAgent()->Destination().x, zorbin->Position().x + 4);
  // Nothing else clears the trigger here. With it reset by hand, a tap during the flight would
  // show if it set off a second panic.
  crab->animator->ResetTrigger(Crab::PanicTrigger);
  crab->HandleTapped();
  EXPECT_FALSE(Panicked(crab));
}

TEST_F(CrabStage, ATapMakesItFleeFromAStillFigureAndStoppingEndsItsWalk) {
  Start();
  const auto crab = AddCrab(Home + Vec3(3, 0, 0));
  crab->SetTarget(zorbin->GetNode());
  Step();
  crab->HandleTapped();
  EXPECT_TRUE(crab->IsFleeing() && Panicked(crab));
  // The crab stood at 3, so a goal near 5 leads directly away from the figure.
  EXPECT_NEAR(crab->NavAgent()->Destination().x, Home.x + 5, 0.5f);
  crab->StopFollowing();
  StepSeconds(0.3f);
  EXPECT_FALSE(crab->IsFleeing() || crab->animator->GetBool(Crab::WalkParam));
}

}  // namespace
}  // namespace Testing
