/*
 * Checks the patch of hot sand that makes a figure jump and run off, and before that the bounded
 * search for a component among a node's parents. The HotSand fixture lays out the patch and
 * fetches its hotspot once the stage is awake. Figures are then placed on the patch or reported to
 * the hotspot by hand, time is stepped on, and the hotspot's occupants and the figures' noted
 * actions are checked.
 */
#include "Playpacks/BeachDay/FreePlay/BeachDaySandHotspot.h"
#include "content/beach/Beach.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "foundation/extensions/HierarchyExtensions.h"
#include "tests/Playpacks/BeachDay/BeachFreePlayStage.h"

namespace Testing {
namespace {

using namespace KanvoVesko::BeachDay;
using Hotspot = BeachDaySandHotspot;

constexpr Vec3 PatchAt{6, 0, 4};

TEST(ComponentInParentAtDepth, LooksFromTheParentUpNoFurtherThanTheDepth) {
  const auto root = Node::Create("Root");
  const auto found = root->Add<AudioSource>();
  const auto child = root->AddChild("Child"), grandchild = child->AddChild("Grandchild");
  const auto greatGrandchild = grandchild->AddChild("GreatGrandchild");
  // The component sits on the root alone. The root finds nothing because its own component does
  // not count, and from the great-grandchild a depth of 2 reaches the grandchild and the child,
  // one short of the root.
  const std::tuple<Ref<Node>, int, bool> cases[] = {
      {root, 2, false}, {child, 1, true}, {grandchild, 1, false}, {grandchild, 2, true}, {greatGrandchild, 2, false}};
  for (const auto& [node, depth, finds] : cases) {
    // Starts out non-null, so a search that fails has to clear it to pass.
    Ref<AudioSource> source = found;
    EXPECT_EQ(HierarchyExtensions::TryGetComponentInParentAtDepth(node, depth, source), finds) << node->Name();
    EXPECT_EQ(source, finds ? found : nullptr) << node->Name();
  }
}

class HotSand : public BeachFreePlayStage {
 protected:
  HotSand() {
    day.freePlay->AddChild("HotSand", PatchAt);
    Content::Beach::AddHotSand(day);
  }
  void Start() {
    BeachFreePlayStage::Start();
    hotspot = day.freePlay->Find("HotSand")->Get<Hotspot>();
  }
  static float FromPatch(Ref<Tokkel> figure) { return Distance(WithY(figure->Position(), 0), PatchAt); }

  Ref<Hotspot> hotspot;
};

TEST_F(HotSand, AFigurePutOnItJumpsAndRunsOffUntilItIsClearAndThenFacesTheCamera) {
  Start();
  Place(Zorbin(), PatchAt + Vec3(0.3f, 0, 0.2f));
  Step(2);
  EXPECT_TRUE(hotspot->IsOccupant(Zorbin()));
  EXPECT_EQ(Zorbin()->Count("freak"), 1);
  ASSERT_TRUE(StepUntil([&] { return !hotspot->IsOccupant(Zorbin()); }, 6));
  // A standstill alone is not enough: until the turn to the camera is asked for, the last noted
  // action is still "go".
  ASSERT_TRUE(StepUntil([&] { return !IsMoving(Zorbin()) && Zorbin()->actions.back() != "go"; }, 6));
  StepSeconds(1.5f);
  EXPECT_GT(FromPatch(Zorbin()), Content::Beach::HotSandRadius);
  const Vec3 toCamera = WithY(Camera::Main()->GetNode()->Position() - Zorbin()->Position(), 0);
  EXPECT_LT(Angle(WithY(Zorbin()->GetNode()->Forward(), 0), toCamera), 10);
  // Off the sand, no more jumps come.
  const int jumps = Zorbin()->Count("freak");
  StepSeconds(3);
  EXPECT_EQ(Zorbin()->Count("freak"), jumps);
}

TEST_F(HotSand, AFigureSwitchedOffOnItHasLeftByTheEndOfTheStep) {
  Start();
  Place(Tuvva(), PatchAt);
  Step(2);
  ASSERT_TRUE(hotspot->IsOccupant(Tuvva()));
  Tuvva()->GetNode()->SetActive(false);
  Step();
  EXPECT_FALSE(hotspot->IsOccupant(Tuvva()));
}

// A figure walking on is waited for. Each waits on its own: another one leaving the sand meanwhile leaves this one's
// wait running, so that it still jumps off once it stands still.
TEST_F(HotSand, OneFigureLeavingDoesNotCancelTheWaitOfAnotherThatIsStillWalking) {
  Start();
  for (const Ref<Tokkel>& walker : {Ref<Tokkel>(Zorbin()), Ref<Tokkel>(Tuvva())})
    walker->GoToDestination(walker->Position() + Vec3(0, 0, 6));
  StepSeconds(0.5f);
  // Without this the hotspot could take Tuvva for standing, and the wait under test would not
  // begin.
  ASSERT_GT(Tuvva()->AnimationDriver()->GetFloat(Tokkels::AnimationId::WalkSpeed), Hotspot::StillWalkSpeed);
  // Called by hand, so that the order of entering and leaving does not hang on where the two walk.
  hotspot->HandleEnter(Zorbin());
  hotspot->HandleEnter(Tuvva());
  hotspot->HandleExit(Zorbin());
  StepSeconds(0.5f);
  EXPECT_EQ(Tuvva()->Count("freak"), 0);
  ASSERT_TRUE(StepUntil([&] { return !IsMoving(Tuvva()); }, 8));
  StepSeconds(0.5f);
  EXPECT_GE(Tuvva()->Count("freak"), 1);
  EXPECT_EQ(Zorbin()->Count("freak"), 0);
}

}  // namespace
}  // namespace Testing
