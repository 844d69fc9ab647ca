/*
 * Plays the tree building by touch and checks what comes of it: sounds, journal events, the camera
 * and the tree's bricks. The tests start from the garden and open the building view by its button
 * or by a tap on the tree, and bricks then come out of the list by tap or by drag. Taking the
 * journal also empties it, so a check sees just what came since the last take.
 */
#include "tests/journeys/TreeJourney.h"

#include "bricks/materials/KanvoBrickMaterial.h"
#include "engine/ui/controls/UiButton.h"
#include "tools/drive/DeadEnds.h"

namespace Testing {

using testing::IsSupersetOf;
using testing::Not;

TEST_F(TreeJourney, BuildsTurnsFlicksHooversAndLeaves) {
  const auto tree = Tree();
  const auto rig = tree->mainCameraController;
  const Vec3 track = rig->Position();
  StartBuilding();
  Drive::JournalPage page = TakeJournal();
  EXPECT_THAT(page.sounds, testing::Contains("sfx_tp_tree_build_activity_start"));
  EXPECT_THAT(page.events, IsSupersetOf({"stopTeaPartyMusicLoop", "playTreeBuildMusicLoop"}));
  EXPECT_FALSE(rig->IsEnabled());
  // StartBuilding has already stepped 0.6 s, so the prompt is due about 2.8 to 3.2 s after the
  // tap.
  app.Step(2.2f);
  EXPECT_THAT(TakeJournal().sounds, Not(testing::Contains("sfx_emb_common_kanvo_prompt")));
  app.WaitForSound("sfx_emb_common_kanvo_prompt", 0.4f);
  app.WaitUntil([&] { return tree->benchSeats[0]->IsOccupied() && tree->benchSeats[1]->IsOccupied(); });

  const Brick leaves = Put(LeavesItem, FreeStuds());
  app.WaitForSound("sfx_tp_tree_build_kanvo_piece_connect", 0.1f);
  EXPECT_TRUE(leaves->GetBrickConnectivity()->IsConnectedTo(tree->baseBrick));
  EXPECT_FALSE(tree->HangingBrick());

  app.Tap(AppleItem);
  const Brick first = Newest();
  EXPECT_EQ(tree->HangingBrick(), first);
  const Quat unturned = first->GetNode()->Rotation();
  app.Tap("RotateRight");
  app.Step(1);
  // The turn is multiplied on the left, which makes it a quarter turn about the world's up axis,
  // however the brick lay before.
  EXPECT_TRUE(NearRotation(first->GetNode()->Rotation(), AngleAxis(90, Up) * unturned));
  EXPECT_GT(first->Position().y, 2);

  // A second apple takes over as the hanging brick, and the first drops from above 2 to near the
  // ground.
  app.Tap(AppleItem);
  const Brick second = Newest();
  app.Step(2);
  EXPECT_EQ(tree->HangingBrick(), second);
  EXPECT_NEAR(first->Position().y, 0.2f, 0.3f);

  FlickUp(second);
  app.WaitUntil([&] { return !second; }, 2);

  // A copy of the list, taken before the tap, so that each reference can be seen to go empty
  // afterwards.
  const auto built = tree->AllBricks();
  app.Tap("Hoover");
  app.WaitForLog("HooverUp] All bricks hoovered up", 2);
  app.StepOnce();
  for (Brick brick : built) EXPECT_FALSE(brick);
  EXPECT_FALSE(tree->hooverButton->IsInteractable());

  TakeJournal();
  app.Tap("TreeBack");
  app.Step(0.6f);
  EXPECT_THAT(TakeJournal().events, IsSupersetOf({"stopTreeBuildMusicLoop", "playTeaPartyMusicLoop"}));
  // The camera's own x is put into the expected value, so just height and depth have to be back on
  // the track.
  EXPECT_TRUE(Near(rig->Position(), {rig->Position().x, track.y, track.z}));
  PanTo(0);
  EXPECT_NEAR(rig->Position().x, 0, 2);
  LeaveGarden(Exit::HomeButton);
}

TEST_F(TreeJourney, ALanternLightsAndATapOnTheTreeBeginsTheBuilding) {
  PanTo(Tree()->baseBrick->Position().x);
  const auto paper = Find<TeaParty::LightUpMaterial>("Lantern")->affectedMaterials.at(0);
  app.Tap("Lantern");
  app.WaitForSound("sfx_tp_tree_build_lantern_ontouch", 0.1f);
  EXPECT_NE(paper->EmissionColor(), Color::Black);
  app.Tap("Lantern");
  EXPECT_EQ(paper->EmissionColor(), Color::Black);

  const Brick brick = Tree()->prepolulatedBricks.back();
  app.Tap(brick->Position() + Up * 0.4f);
  app.WaitForEvent("playTreeBuildMusicLoop", 0.1f);
  app.Step(0.6f);
  app.Drag(brick, OpenSky);
  EXPECT_EQ(Tree()->HangingBrick(), brick);
}

TEST_F(TreeJourney, TheBackKeyLeavesInTheMiddleOfADragAndTheTreeWorksAgain) {
  StartBuilding();
  app.Tap(AppleItem);
  // Carry leaves the finger down, so the back key comes in mid-drag and the finger lifts only
  // after the garden is left.
  Carry(LeavesItem, OpenSky);
  LeaveGarden(Exit::BackKey);
  app.GetFinger().Up();

  OpenGarden();
  StartBuilding();
  EXPECT_TRUE(Put(LeavesItem, FreeStuds())->GetBrickConnectivity()->IsAttached());
}

TEST_F(TreeJourney, AMonkeyCannotBreakIt) {
  StartBuilding();
  app.Monkey(10);
  Drive::CheckForDeadEnds(app);
}

}  // namespace Testing
