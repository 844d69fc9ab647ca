#include "tools/drive/DeadEnds.h"

#include "Playpacks/00_TeaParty/table/TeaPartyActivityController.h"
#include "content/devtools/DeveloperTools.h"
#include "content/drive/GoForADriveScenes.h"
#include "content/teaparty/Garden.h"
#include "content/toybox/ToyBricks.h"
#include "content/ui/UiKit.h"
#include "devtools/screenshots/ScreenshotUtility.h"
#include "engine/render/Camera.h"
#include "engine/ui/controls/UiButton.h"
#include "figures/Tokkel.h"
#include "figures/seats/Chair.h"
#include "foundation/extensions/MiscExtensions.h"
#include "shell/ShellScenes.h"
#include "tests/support/Testing.h"
#include "tools/drive/Driver.h"

namespace Testing {
namespace {

void ExpectDeadEnd(Drive::Driver& app, const char* complaint) {
  EXPECT_THAT([&] { Drive::CheckForDeadEnds(app); }, testing::ThrowsMessage<Drive::Failure>(HasSubstr(complaint)));
}

TEST(DeadEnds, AreFoundUntilTheyAreMended) {
  Drive::Driver app("SCN_Sample_Holding");
  const Ref<Node> brick = Content::AddToyBrick(Scenes::FindNode("Idling"), {{2, 2}}, Down * 30)->GetNode();
  ExpectDeadEnd(app, "is lost");
  Destroy(brick);

  const auto bear = Tokkels::Tokkel::AllTokkels().back()->Get<TouchInput>();
  bear->SetTouchable(false);
  ExpectDeadEnd(app, "cannot be picked up");
  bear->SetTouchable(true);

  Drive::CheckForDeadEnds(app);
  EXPECT_THAT(app.LoadedScenes(), ElementsAre(ShellScenes::Home));
}

// The garden's view pans along it, but no further than its ends: a toy beyond them is lost, one short of them not.
TEST(DeadEnds, AToyIsInSightOnlyWhereTheViewPans) {
  using namespace Content::TeaGarden;
  Drive::Driver app(SceneAddress);
  app.Step(3);
  const Ref<Node> brick =
      Content::AddToyBrick(Scenes::FindNode("TeaTable"), {{2, 2}}, {Plots::Course.x + 40, 0, 0}, {.falls = false})
          ->GetNode();
  ExpectDeadEnd(app, "is lost");
  brick->SetPosition({Plots::Course.x + 20, 0, 0});
  Drive::CheckForDeadEnds(app);
}

// A build on the tree may fill the middle of the sky over it: the view pans from beside it, back to a toy at the tea
// table.
TEST(DeadEnds, ATreeInTheSkyDoesNotKeepTheViewFromPanning) {
  using namespace Content::TeaGarden;
  Drive::Driver app(SceneAddress);
  app.Step(3);
  app.PanTo(Plots::Tree.x + 6);
  const Ref<Node> garden = Scenes::FindNode("TeaTable");
  // A tall build on the tree, up to the top of the picture.
  const Vec3 top = Camera::Main()->ViewportToWorld({0.5f, 0.97f, 8});
  Content::AddToyBrick(garden, {{8, 8}}, top, {.falls = false})->SetDraggable(false);
  Content::AddToyBrick(garden, {{2, 2}}, {Plots::TeaTable.x + 8, 0, 0}, {.falls = false});
  Drive::CheckForDeadEnds(app);
}

// The window game's family sit in their car seats out of reach from the first; a figure that a finger took before is
// still a dead end when it no longer can, as above.
TEST(DeadEnds, AFigureThatTheSceneNeverOffersAFingerIsNone) {
  Drive::Driver app(Content::GoForADrive::WindowGames.address);
  app.Step(3);
  Drive::CheckForDeadEnds(app);
  EXPECT_THAT(app.LoadedScenes(), ElementsAre(ShellScenes::Home));
}

// Only the drive's activity on show can be reached: its neighbours' luggage and bricks are found by sliding to them.
TEST(DeadEnds, AreLookedForInEachActivityOfACarousel) {
  Drive::Driver app(Content::GoForADrive::MasterAddress);
  app.Step(3);
  Drive::CheckForDeadEnds(app);
  EXPECT_THAT(app.LoadedScenes(), ElementsAre(ShellScenes::Home));
}

// Between stops the road's family ride in their seats out of reach: one that a finger took at a stop is none.
TEST(DeadEnds, AFigureRidingInItsSeatIsNone) {
  Drive::Driver app(Content::GoForADrive::DriveTime.address);
  const Ref<Tokkels::Tokkel> figure = Tokkels::Tokkel::AllTokkels().back();
  figure->SetTouchable(true);
  app.Step(1);
  figure->SetTouchable(false);
  Drive::CheckForDeadEnds(app);
  EXPECT_THAT(app.LoadedScenes(), ElementsAre(ShellScenes::Home));
}

// Putting one figure down may send another off out of reach, as a figure put down on spin-and-find's spinner sends the
// others into the house to sit behind its windows. One who reaches her seat only while she is being looked for rides,
// and is left to it; one only taken out of reach is a dead end.
TEST(DeadEnds, AFigureThatSetsOffOnARideWhileItIsLookedForIsLeftToIt) {
  Drive::Driver app("SCN_Sample_Holding");
  const auto zorbin = Scenes::FindNode("Zorbin")->Get<Tokkels::Tokkel>();
  const auto tuvva = Scenes::FindNode("Tuvva")->Get<Tokkels::Tokkel>();
  const Ref<Chair> chair = Scenes::FindFirst<Chair>();
  ASSERT_THAT(Tokkels::Tokkel::AllTokkels(), ElementsAre(zorbin, tuvva)) << "he is looked for first";
  const auto rides = std::make_shared<bool>(false);
  zorbin->onDragEnd.Add(zorbin, [=](Ref<IDraggable>, PointerEvent) {
    if (!tuvva->IsTouchable()) return;
    tuvva->SetTouchable(false);
    if (*rides) chair->TokkelGoToChairAndSit(tuvva);
  });
  ExpectDeadEnd(app, "Tuvva at");

  tuvva->SetTouchable(true);
  *rides = true;
  Drive::CheckForDeadEnds(app);
  EXPECT_THAT(app.LoadedScenes(), ElementsAre(ShellScenes::Home));
}

// Held far above the view, it comes along with the figure.
TEST(DeadEnds, AHeldToyIsFetchedWithItsHolder) {
  Drive::Driver app("SCN_TeaParty");
  app.Step(3);
  const Ref<Node> can = Scenes::FindNode("WateringCan");
  can->SetParent(Tokkels::Tokkel::AllTokkels().back()->handParent_Right);
  can->SetLocalPosition(Up * 30);
  Drive::CheckForDeadEnds(app);
}

// A finger moves what stands in front of a figure, even where something that does not move covers her middle.
TEST(DeadEnds, WhateverCoversAFigureIsMovedAside) {
  Drive::Driver app(App::Options{.scene = "SCN_TeaParty", .size = {1024, 768}});
  app.Step(3);
  const Vec3 trophy = WithY(Scenes::FindNode("Trophy")->Position(), 0);
  const auto standAt = [&](const char* name, Vec3 spot) {
    const auto figure = Scenes::FindNode(name)->Get<Tokkels::Tokkel>();
    figure->SetCurrentActivity(nullptr);
    app.Step(2);
    figure->InterruptCurrentAction();
    figure->GetNavigation()->PlaceAgent(spot, true);
    return figure;
  };
  const auto zorbin = standAt("Zorbin", trophy + Vec3{-0.03f, 0, 2.59f});
  standAt("Ramsa", trophy + Vec3{-0.11f, 0, 1.8f});
  app.PanTo(trophy.x);
  app.Step(1);
  ASSERT_FALSE(Drive::ReachablePoint(zorbin->GetNode())) << "hidden behind the trophy and Ramsa";
  Drive::CheckForDeadEnds(app);
}

// In the floor of lava a figure let go low in the view, over the waiting pieces, goes back to the piece it was put on:
// one put on a waiting piece in front of another is carried up into the room instead, as a child would.
TEST(DeadEnds, AFigureThatGoesBackWhereItWasIsCarriedElsewhere) {
  Drive::Driver app(App::Options{.scene = "SCN_AroundTheHouse_FloorIsLava", .size = {1024, 768}});
  app.Step(4);
  // The stool that waits beside the pouffe is put on the board, as the child had, so that nothing waits there to
  // take Zorbin.
  app.Drag("Furniture/Stool", "0.45,0.45");
  app.Step(2);
  std::vector<Ref<Peg>> pegs = Scenes::FindNode("Furniture/Pouffe")->Get<BrickConnectivity>()->pegs;
  // One behind the other, as the camera looks.
  std::ranges::sort(pegs, {},
                    [](Ref<Peg> peg) { return std::pair{peg->GetNode()->Position().x, peg->GetNode()->Position().z}; });
  const Ref<Node> tuvva = Scenes::FindNode("Tuvva");
  app.Drag(tuvva, pegs.at(1)->GetNode());
  app.Step(2);
  app.Drag("Zorbin", pegs.at(0)->GetNode());
  app.Step(2);
  ASSERT_FALSE(Drive::ReachablePoint(tuvva)) << "hidden behind Zorbin";
  Drive::CheckForDeadEnds(app);
}

// A child presses a button that stands in front of a figure: the course's start button, floating over the start, hid
// Zorbin, and pressing it seats him up there. Here a band across the garden, below the sky that pans it, goes
// away when pressed.
TEST(DeadEnds, AButtonInFrontOfAFigureIsPressed) {
  Drive::Driver app("SCN_TeaParty");
  app.Step(3);
  const Ref<UiButton> curtain =
      Content::Ui::MakeButton(Content::Ui::Shape(Scenes::FindNode("Hud"), "Curtain", Content::Palette::Blue)
                                  .Size(3000, 700)
                                  .At(Anchor::Middle));
  curtain->onClick.Wire(curtain, [curtain] { curtain->GetNode()->SetActive(false); });
  ASSERT_FALSE(Drive::ReachablePoint(Scenes::FindNode("Zorbin")));
  Drive::CheckForDeadEnds(app);
}

// Zorbin stood on top of the sand castle behind its start button (drawn larger here, to cover him whole as it and the
// parasol did), and pressing it opened the castle, whose view leaves the beach's props behind the camera. A child
// closes the castle again before looking for the lotion. Tuvva, checked after him, stands where the castle's view shows
// her, so that her turn does not close it first.
TEST(DeadEnds, AnActivityOpenedToReachAFigureIsClosedBeforeTheToysAreLookedFor) {
  Drive::Driver app("SCN_BeachDay");
  app.Step(3);
  const auto zorbin = Scenes::FindNode("Zorbin")->Get<Tokkels::Tokkel>();
  const auto tower = Scenes::FindNode("SandCastleBase")->FindDescendant("Block 2x2x6")->Get<BrickConnectivity>();
  zorbin->InterruptCurrentAction();
  zorbin->GetBrickConnectivity()->Connect(tower->pegs.at(1), zorbin->GetBrickConnectivity()->holes.front(), true);
  const auto tuvva = Scenes::FindNode("Tuvva")->Get<Tokkels::Tokkel>();
  tuvva->SetCurrentActivity(nullptr);
  tuvva->InterruptCurrentAction();
  tuvva->GetNavigation()->PlaceAgent(WithY(tower->Position(), 0) + Vec3{-1.5f, 0, -1.5f}, true);
  Scenes::FindNode("Markers/SandCastleStart")->SetLocalScale(Vec3(3));
  app.PanTo(zorbin->Position().x);
  app.Step(1);
  ASSERT_FALSE(Drive::ReachablePoint(zorbin->GetNode())) << "hidden behind the castle's start button";
  Drive::CheckForDeadEnds(app);
  EXPECT_THAT(app.LoadedScenes(), ElementsAre(ShellScenes::Home));
}

// Zorbin was seated on the talking toy in the garden's toy chest when its lid closed. A child opens it with a touch,
// and takes out what was put away after the toy, since only the newest two can be seen.
TEST(DeadEnds, AFigurePutAwayInTheToyChestIsTakenOut) {
  Drive::Driver app("SCN_TeaParty");
  app.Step(3);
  const auto table = Scenes::FindFirst<TeaParty::TeaPartyActivityController>();
  const auto chest = table->chest;
  const auto toy = table->gabbletron->GetBrickConnectivity();
  ASSERT_TRUE(Contains(chest->PropsInChest(), toy));
  chest->Open();
  app.Step(1);
  const auto zorbin = Scenes::FindNode("Zorbin")->Get<Tokkels::Tokkel>();
  zorbin->SetCurrentActivity(nullptr);
  zorbin->InterruptCurrentAction();
  zorbin->GetBrickConnectivity()->Connect(toy->pegs.front(), zorbin->GetBrickConnectivity()->holes.front(), true);
  for (const char* name : {"Cupcake", "Cup"}) chest->DropPropToChest(Scenes::FindNode(name)->Get<BrickConnectivity>());
  app.Step(1);
  ASSERT_EQ(chest->PropsInChest().size(), 6u);
  ASSERT_FALSE(chest->IsOpen());
  ASSERT_FALSE(zorbin->GetNode()->IsActive());
  Drive::CheckForDeadEnds(app);
}

TEST(DeadEnds, APlaypackMustBeLeftByTouch) {
  Drive::Driver app("SCN_TeaParty");
  app.Step(3);
  Scenes::FindNode("Home")->SetActive(false);
  ExpectDeadEnd(app, "home screen cannot be reached");
}

// The screenshot tool's window is a developer's, and so is the way to undo what it does.
TEST(DeadEnds, AFrozenOrHiddenGameIsPutBackFirst) {
  Drive::Driver app(Content::DeveloperTools::WorkbenchScene);
  app.Step(1);
  const auto tool = Scenes::FindFirst<Wenmoor::ScreenshotUtility::ScreenshotUtility>();
  tool->FreezeStep();
  tool->ToggleGameVisibility();
  tool->ToggleAppUiVisibility();
  Drive::CheckForDeadEnds(app);
  EXPECT_THAT(app.LoadedScenes(), ElementsAre(ShellScenes::Home));
}

}  // namespace
}  // namespace Testing
