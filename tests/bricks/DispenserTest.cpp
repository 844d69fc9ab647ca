#include "content/toybox/DispenserPanel.h"
#include "content/toybox/ToyBoxScene.h"
#include "tests/support/TouchStage.h"
#include "tools/drive/Driver.h"

namespace Testing {
namespace {

class Dispenser : public testing::Test {
 protected:
  Dispenser() { app.Step(1.2f); }

  static int BrickCount() { return CountOf(Scenes::FindAll<BaseDraggableBrick>()); }

  Drive::Driver app{Content::ToyBoxScene::Address};
  Ref<BYO::UI::BYODispenser> panel = Scenes::FindAll<BYO::UI::BYODispenser>().at(0);
};

TEST_F(Dispenser, HandsOutBricksByDragAndByTapAndClearsThemAway) {
  const int atFirst = BrickCount();
  EXPECT_FALSE(panel->hooverButton->IsInteractable());
  app.Drag(panel->contentParent->Child(0), Vec3{1, 0.16f, 0.4f});
  app.Step(0.5f);
  EXPECT_TRUE(std::ranges::max(Scenes::FindAll<BrickConnectivity>())->IsAttached()) << "the newest";
  app.Tap(panel->contentParent->Child(1));
  EXPECT_EQ(BrickCount(), atFirst + 2);

  app.Tap(panel->hooverButton);
  EXPECT_EQ(BrickCount(), atFirst);
  EXPECT_FALSE(panel->hooverButton->IsInteractable());
}

// Cleared away under a finger, a handed-out brick may leave behind what rode on it, which must be solid again: it kept
// the body that a drag switches off, and fell through the floor for ever.
TEST_F(Dispenser, WhatRodeOnABrickClearedAwayInMidDragLandsOnTheFloor) {
  app.Drag(panel->contentParent->Child(0), Vec3{1, 0.16f, -0.8f});
  app.Step(0.5f);
  const Ref<BrickConnectivity> handedOut = std::ranges::max(Scenes::FindAll<BrickConnectivity>());
  const Ref<BrickConnectivity> rider = Scenes::FindNode("BasePlate/Dome 2x2x3")->Get<BrickConnectivity>();
  app.Drag(rider, handedOut->Position() + Up * 0.6f);
  app.Step(0.5f);
  ASSERT_TRUE(rider->GetNode()->IsWithin(handedOut->GetNode()));

  Drive::Finger& finger = app.GetFinger(0);
  finger.Down(handedOut);
  finger.MoveBy({0, 0.2f * Screen::Size().y}, 0.3f);
  app.Tap(panel->hooverButton);
  finger.Up();
  app.Step(3);
  EXPECT_TRUE(rider->bodyCollider->IsActiveAndEnabled());
  EXPECT_GT(rider->Position().y, -0.05f);
}

// A brick carried with another hanging below it was seated on the plate by its own hole, with that one beside the
// plate and inside the floor, where no finger could find it.
TEST_F(Dispenser, NoBrickOfTheToyBoxFitsInsideTheFloor) {
  app.Tap(panel->contentParent->Child(0));
  app.Step(1);
  constexpr Vec3 BesideThePlate{-5, 0, 0};
  for (Ref<BrickConnectivity> brick : Scenes::FindAll<BrickConnectivity>()) {
    if (brick->isGroundBrick) continue;
    EXPECT_TRUE(brick->TestPhysicalFitment(BesideThePlate, Identity, false, brick)) << brick->GetNode()->Path();
    EXPECT_FALSE(brick->TestPhysicalFitment(BesideThePlate + Down * 0.3f, Identity, false, brick))
        << brick->GetNode()->Path();
  }
}

TEST_F(Dispenser, EachSlideTakesOverFromTheLast) {
  Heard heard;
  panel->onToggle.Add(Unowned, [&](bool isOpen) { heard.Add(isOpen ? "open" : "shut"); });
  app.Tap(panel->toggleButton);
  app.Step(0.6f);
  EXPECT_EQ(panel->scrollView->AnchoredPosition().y, panel->togglePositions.y);
  EXPECT_EQ(panel->toggleButton->GetNode()->LocalScale().y, 1);
  app.Tap(panel->toggleButton);
  panel->Toggle();
  panel->ShowUI({Unowned, [&] { heard.Add("shown"); }});
  panel->HideUI({Unowned, [&] { heard.Add("hidden"); }});
  app.Step(0.6f);
  EXPECT_THAT(heard.Take(), ElementsAre("shut", "open", "shut", "hidden"));
  EXPECT_EQ(panel->scrollView->AnchoredPosition().y, panel->togglePositions.y);
  EXPECT_EQ(panel->uiRoot->AnchoredPosition().y, 350);
}

TEST_F(Dispenser, NeighboursWobbleAgainstEachOther) {
  panel->Signal();
  app.Step(0.05f);
  const auto tilt = [&](int i) { return DeltaAngle(0, panel->contentParent->Child(i)->LocalEulerAngles().z); };
  EXPECT_GT(std::abs(tilt(0)), 1);
  EXPECT_NEAR(tilt(1), -tilt(0), 0.1f);
}

}  // namespace
}  // namespace Testing
