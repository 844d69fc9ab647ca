/*
 * Builds a small stage with a bear, a cup and a hook, then drives it with simulated taps to check
 * how the cup is fetched, put down and fetched again. The fixture registers the hook's pad as a
 * target, paired with the plate that receives the cup. One test follows the cup through the node
 * tree as taps are made, and the other checks the target list directly.
 */
#include "Playpacks/GoForADrive/DriveTimeHoldableTapNavigation.h"
#include "content/effects/Reactions.h"
#include "content/figures/FigureRig.h"
#include "content/figures/WalkableFloor.h"
#include "content/scenery/Outdoors.h"
#include "content/toybox/Holdables.h"
#include "content/toybox/ToyBricks.h"
#include "tests/support/Testing.h"
#include "tools/drive/Driver.h"

namespace Testing {
namespace {

using namespace KanvoVesko::GoForADrive;

class Pad final : public AbstractTappable {
 public:
  // Empty, so a tap on the pad moves the cup only through the navigation it is registered with.
  void HandleTap(PointerEvent) override {}
};

// A bear, a cup with tap navigation, and a hook to hang it on.
class HoldableTapNavigationTest : public testing::Test {
 protected:
  HoldableTapNavigationTest()
      : app([this](Ref<Node> stage) {
          Content::Outdoors::AddCamera(stage, {0, 4.5f, -10.5f}, {0, 1, 0});
          Content::AddWalkableFloor(stage, {14, 8});
          bear = Content::AddFigure(stage, Content::Bear::Zorbin, {-3, 0, 0});
          const auto cup = Content::MakeCup(stage->AddChild("Cup", {2, 0, -1}), Content::Palette::Red);
          navigation = cup->GetNode()->Add<DriveTimeHoldableTapNavigation>();
          navigation->tokkels = {bear};
          const auto hook = stage->AddChild("Hook", {-1, 0, 2});
          plate = hook->Add<BrickConnectivity>();
          Content::AddPeg(plate, Up * 0.8f, ConnectionType::Logical);
          Content::MakeTappable(hook, {1, 1.6f, 1});
          pad = hook->Add<Pad>();
        }) {
    app.Step(0.5f);
    navigation->AddTarget(pad, plate);
  }
  // Being held is read from the node tree: the cup's node lies under the bear's.
  bool Held() const { return navigation->GetNode()->IsWithin(bear->GetNode()); }

  Ref<Tokkel> bear;
  Ref<DriveTimeHoldableTapNavigation> navigation;
  Ref<BrickConnectivity> plate;
  Ref<Pad> pad;
  // Declared last, so the refs above already exist when the stage lambda fills them; declared
  // first, their own initialization could clear them again.
  Drive::Driver app;
};

TEST_F(HoldableTapNavigationTest, ATapFetchesTheItemAndATapOnATargetPutsItDownThere) {
  // With no active figure, the bear's availability cannot rest on its being the active one.
  Tokkel::SetActiveTokkel(nullptr);
  EXPECT_EQ(navigation->GetAvailableTokkel(), bear);
  app.Tap(navigation);
  app.WaitUntil([&] { return Held(); }, 10);
  app.Tap(navigation);  // held: nothing
  // Held() is already true right after the tap, so time must pass for a wrong put-down to show.
  app.Step(0.5f);
  EXPECT_TRUE(Held());
  app.Tap(pad);
  app.WaitUntil([&] { return navigation->GetNode()->IsWithin(plate->GetNode()); }, 10, "put down");
  EXPECT_FALSE(Held());
  app.Tap(pad);  // on the target: fetched from there
  app.WaitUntil([&] { return Held(); }, 10);
}

TEST_F(HoldableTapNavigationTest, ATargetIsListedOnceAndAnUnknownOneIsNotRemoved) {
  const Ref<ITappable> tappable = pad;
  // The constructor already added this pair, so the count must stay at 1.
  navigation->AddTarget(tappable, plate);
  EXPECT_EQ(navigation->targets.size(), 1u);
  EXPECT_EQ(navigation->GetAssignedReferenceBrickConnectivity(tappable), plate);
  navigation->RemoveTarget(bear.As<ITappable>());
  EXPECT_EQ(navigation->targets.size(), 1u);
  navigation->RemoveTarget(tappable);
  EXPECT_FALSE(navigation->GetAssignedReferenceBrickConnectivity(tappable));
}

}  // namespace
}  // namespace Testing
