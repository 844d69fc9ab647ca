/*
 * Checks the bedroom's parts one at a time on small stages built by hand, with the bedroom scene
 * itself left out: a swaying stack of bricks, the toss, seats and slide that a figure uses, and
 * the panels and sign of the interface. Each fixture wires up its components' fields first and
 * wakes the stage after that, in AddStack, Start or the constructor. A test then moves time on by
 * Step or StepSeconds and reads the state in between, so the durations are part of what is
 * checked. TakeJournal and heard.Take empty what they return, and each later check covers only
 * what came since.
 */
#include "Playpacks/AroundTheHouse/Bedroom/BedroomActions.h"
#include "Playpacks/AroundTheHouse/Bedroom/BedroomInspiration.h"
#include "Playpacks/AroundTheHouse/Bedroom/BedroomSitBrick.h"
#include "Playpacks/AroundTheHouse/Bedroom/BedroomWobblingStack.h"
#include "content/sounds/SoundAssets.h"
#include "content/toybox/ToyBricks.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Texture.h"
#include "tests/figures/FigureStage.h"
#include "tests/support/TouchStage.h"

namespace Testing {
namespace {

using namespace KanvoVesko::AroundTheHouse;

// ---- The wobbling stack

class WobblingStack : public testing::Test {
 protected:
  // Three bricks, given out of order, each 0.48 above the last, the middle one turned about y.
  WobblingStack() {
    // By index, 0 is the top brick at 0.96, 1 the bottom at 0 and 2 the middle at 0.48; the tests
    // below rely on this order.
    for (const float y : {0.96f, 0.f, 0.48f}) bricks.push_back(carrier->AddChild("Brick", {0, y, 0}));
    bricks.at(2)->SetLocalEulerAngles({0, 30, 0});
  }
  Ref<BedroomWobblingStack> AddStack(std::vector<Ref<Node>> wobbling) {
    // The list is set in the callback of Add and the stage wakes only afterwards, so the stack has
    // its bricks when it starts.
    const auto stack = carrier->Add<BedroomWobblingStack>(
        [&](BedroomWobblingStack& it) { it.wobblingTransforms = std::move(wobbling); });
    stage->Wake();
    return stack;
  }

  Ref<Node> stage = Node::CreateDormant("Stage");
  // One unit off the origin, so that local and world places differ: a brick taken off the stack
  // with its local position kept would land at x 0 instead of 1.
  Ref<Node> carrier = stage->AddChild("Carrier", {1, 0, 0});
  std::vector<Ref<Node>> bricks;
};

// GetAllItems gives the bricks by height, highest first, whatever order they were handed over in,
// and RemoveAndGetTopItem takes them off in that same order.
TEST_F(WobblingStack, SwaysMoreTheHigherABrickIsAndFasterTheTallerTheStack) {
  const auto stack = AddStack(bricks);
  const Ref<Node> bottom = bricks.at(1), middle = bricks.at(2), top = bricks.at(0);
  EXPECT_THAT(stack->GetAllItems(), ElementsAre(top, middle, bottom));
  EXPECT_EQ(stack->BottomItem(), bottom);

  // Twenty steps of three bricks each make the 60 advances expected below; a change to the steps
  // or to the number of bricks changes that figure.
  Step(20);
  // The phases move on once for each of the three bricks in every step.
  EXPECT_NEAR(stack->cTime, 60 * Time::Delta() * BedroomWobblingStack::CTimeMultiplier, 1e-4f);
  EXPECT_NEAR(stack->sTime, 60 * Time::Delta() * BedroomWobblingStack::STimeMultiplier, 1e-4f);
  EXPECT_TRUE(NearRotation(bottom->LocalRotation(), Identity));
  // Measured from the brick's own rest turn of 30 degrees; measured from Identity, that turn would
  // count as lean.
  const float middleLean = Angle(middle->LocalRotation(), Euler(0, 30, 0));
  const float topLean = Angle(top->LocalRotation(), Identity);
  EXPECT_GT(middleLean, 1);
  // The top stands twice as high as the middle, 0.96 against 0.48. The factor 1.5 asks for clearly
  // more lean without demanding exactly double.
  EXPECT_GT(topLean, middleLean * 1.5f);
  // Its turn about y is kept.
  EXPECT_NEAR(middle->LocalEulerAngles().y, 30, 0.5f);

  // Taken off, the top brick stands upright in the world where it was.
  const Vec3 wasAt = top->Position();
  EXPECT_EQ(stack->RemoveAndGetTopItem(), top);
  EXPECT_FALSE(top->Parent());
  EXPECT_TRUE(Near(top->Position(), wasAt));
  EXPECT_TRUE(NearRotation(top->Rotation(), Identity));
  // More steps show that the stack has let go of the brick and no longer turns it.
  Step(5);
  EXPECT_TRUE(NearRotation(top->Rotation(), Identity));

  // Two left sway on; with one left, nothing moves any more.
  EXPECT_EQ(stack->RemoveAndGetTopItem(), middle);
  const float cTime = stack->cTime;
  Step(5);
  EXPECT_EQ(stack->cTime, cTime);
  EXPECT_EQ(stack->RemoveAndGetTopItem(), bottom);
  EXPECT_FALSE(stack->HasItems());
  // An empty stack answers with null for both the top and the bottom item instead of failing.
  EXPECT_FALSE(stack->RemoveAndGetTopItem());
  EXPECT_FALSE(stack->BottomItem());
}

TEST_F(WobblingStack, OneBrickAloneAndAStoppedStackStayStill) {
  const auto single = AddStack({bricks.at(0)});
  Step(30);
  EXPECT_TRUE(NearRotation(bricks.at(0)->LocalRotation(), Identity));
  EXPECT_EQ(single->cTime, 0);

  // This stack sits on a node of its own and takes the two bricks that the single one does not
  // hold, so that no brick is driven by both.
  const auto stack = carrier->AddChild("Other")->Add<BedroomWobblingStack>(
      [&](BedroomWobblingStack& it) { it.wobblingTransforms = {bricks.at(1), bricks.at(2)}; });
  // Stopped before the first step, so no sway has begun that would have to be undone.
  stack->SetIsWobbling(false);
  Step(30);
  // The upper brick is the one to look at, as the bottom one stays upright even in a stack that
  // sways.
  EXPECT_TRUE(NearRotation(bricks.at(2)->LocalRotation(), Euler(0, 30, 0)));
}

// ---- The figures' bedroom actions, seats and slide

class BedroomFigures : public FigureStage {
 protected:
  // A plate of seats at the right, on the floor, and a slide from it down to the left, facing -x at its foot.
  BedroomFigures() {
    Content::RegisterSoundAssets();
    const Ref<Node> slideNode = plate->GetNode();
    slide = slideNode->Add<BedroomSlide>([&](BedroomSlide& it) {
      it.brickConnectivity = plate;
      it.sitPegs = {plate->pegs.at(0), plate->pegs.at(1)};
      it.path = slideNode->AddChild("Path")->Add<Paths::WayPath>();
    });
    // The first two points share y 1 and the last two y 0.1, so the path is level at both ends and
    // drops in between, with x falling throughout.
    slide->path->SetPoints({{0, 1, 0}, {-0.5f, 1, 0}, {-1, 0.1f, 0}, {-1.5f, 0.1f, 0}});
  }
  Ref<BrickConnectivity> Body() const { return zorbin->GetBrickConnectivity(); }
  bool OnSlide() const { return Body()->IsConnectedTo(plate); }
  // Joins peg and hole directly, so the ride starts without a drag; the test with the finger
  // covers being held over the seat first.
  void SitOn(int peg) { Body()->Connect(plate->pegs.at(peg), Body()->holes.at(0)); }

  // Initialised before the constructor's body runs, which adds the slide to this plate's node and
  // takes the seats from its pegs.
  Ref<BrickConnectivity> plate = Content::AddBasePlate(stage, 2, 2, Content::Palette::Yellow, {3, 0, 0});
  Ref<BedroomSlide> slide;
};

TEST_F(BedroomFigures, TheTossRaisesBothArmsThrowsAtTheTopAndLowersThem) {
  Start();
  std::vector<float> anglesAtToss;
  const Ref<Animator> animator = zorbin->AnimationDriver();
  // The angle is read inside the callback, at the very moment of the throw, as a later reading
  // could find the arms already on their way down.
  const auto toss = std::make_shared<BedroomTossAction>(
      Callback<Ref<Tokkel>>{Unowned, [&](Ref<Tokkel> figure) {
                              EXPECT_EQ(figure, Ref<Tokkel>(zorbin));
                              anglesAtToss.push_back(animator->GetFloat(AnimationId::HandAngle_Left));
                            }});
  zorbin->PerformAction(toss, Count());
  StepSeconds(0.15f);
  const float rising = animator->GetFloat(AnimationId::HandAngle_Right);
  EXPECT_GT(rising, BedroomTossAction::StartAngle);
  EXPECT_LT(rising, BedroomTossAction::TopAngle);
  EXPECT_TRUE(anglesAtToss.empty());

  StepSeconds(0.25f);
  ASSERT_EQ(anglesAtToss.size(), 1u);
  EXPECT_NEAR(anglesAtToss.at(0), BedroomTossAction::TopAngle, 0.02f);
  // At 0.4 s the throw is made but the action is not over: its completion is counted only once the
  // arms are down again.
  EXPECT_EQ(calls, 0);
  StepSeconds(0.5f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(animator->GetFloat(AnimationId::HandAngle_Left), 0);
  EXPECT_EQ(animator->GetFloat(AnimationId::HandAngle_Right), 0);
}

TEST_F(BedroomFigures, EveryFigureSnapsToTheSeatsAndSitsWhileOnThem) {
  const Ref<BedroomSitBrick> seat = stage->AddChild("Seat")->Add<BedroomSitBrick>([&](BedroomSitBrick& it) {
    // The plate has to be set first, because the seat's peg is taken from it on the next line.
    it.brickConnectivity = Content::AddBasePlate(stage, 1, 1, Content::Palette::Blue, {-2, 0, 2});
    it.sitPegs = {it.brickConnectivity->pegs.at(0)};
  });
  const Ref<Tokkel> tuvva = AddFigure({0, 0, 2});
  Start();
  for (Ref<Tokkel> figure : {Ref<Tokkel>(zorbin), tuvva}) {
    EXPECT_TRUE(figure->GetBrickConnectivity()->holes.at(0)->HasPotentialLogicalPeg(seat->sitPegs.at(0)));
  }
  const Ref<BrickConnectivity> body = tuvva->GetBrickConnectivity();
  body->Connect(seat->sitPegs.at(0), body->holes.at(0));
  EXPECT_TRUE(tuvva->AnimationDriver()->GetBool(AnimationId::IsSitting));
  EXPECT_TRUE(seat->VacantPegs().empty());
  body->Disconnect();
  EXPECT_FALSE(tuvva->AnimationDriver()->GetBool(AnimationId::IsSitting));
  EXPECT_EQ(seat->VacantPegs(), seat->sitPegs);

  // Kept before the seat goes: the peg belongs to the plate and not to the seat's node, so the
  // hole can still be asked about it afterwards.
  const Ref<Peg> peg = seat->sitPegs.at(0);
  Destroy(seat->GetNode());
  Step();
  EXPECT_FALSE(body->holes.at(0)->HasPotentialLogicalPeg(peg));
}

TEST_F(BedroomFigures, AFigurePutOnTheSlideRidesDownAndHopsOffOntoTheFloor) {
  Start();
  const Vec3 foot = slide->path->GetPoint(1);
  SitOn(0);
  // No step has been taken yet, so sitting down and the sound both come with the connection
  // itself.
  EXPECT_THAT(TakeJournal(Journal::Kind::Sound), ElementsAre("sfx_rem_slide_down"));
  EXPECT_TRUE(Flag(AnimationId::IsSitting));
  // The checks fall 0.4, 0.8 and 1.4 s after sitting down: on the way down, in the hop, and on the
  // floor.
  StepSeconds(0.4f);
  EXPECT_TRUE(OnSlide());
  EXPECT_LT(zorbin->Position().x, 3);
  EXPECT_GT(zorbin->Position().y, foot.y);

  // At the foot it jumps ahead, seated, and lands on the floor three units on.
  StepSeconds(0.4f);
  EXPECT_FALSE(OnSlide());
  EXPECT_TRUE(Flag(AnimationId::IsSitting));
  StepSeconds(0.6f);
  EXPECT_FALSE(Flag(AnimationId::IsSitting));
  EXPECT_TRUE(Near(zorbin->Position(), {foot.x - BedroomSlide::HopAhead, 0, foot.z}, 0.1f));
  EXPECT_TRUE(IsObstacle());
  // The first sound was taken out of the journal above, so an empty one here means that the ride
  // sounds once and the landing adds nothing.
  EXPECT_THAT(TakeJournal(Journal::Kind::Sound), IsEmpty());
}

TEST_F(BedroomFigures, ARideCutShortOrOnALooseSlideEndsWhereItIs) {
  Start();
  SitOn(0);
  StepSeconds(0.3f);
  zorbin->InterruptCurrentAction();
  const Vec3 stopped = zorbin->Position();
  // Two seconds outlast a whole ride and hop, which are over within 1.4 s, so a figure still in
  // place has really stopped.
  StepSeconds(2);
  EXPECT_TRUE(OnSlide());
  EXPECT_NEAR(zorbin->Position().x, stopped.x, 1e-3f);

  // On a slide that tumbles, a figure just sits.
  Body()->Disconnect();
  TakeJournal(Journal::Kind::Sound);
  plate->isGroundBrick = false;
  // Kinematic, the plate counts as loose but does not fall, so the figure's seat stays where it is
  // while time passes.
  plate->GetNode()->Add<RigidBody>()->SetKinematic(true);
  SitOn(1);
  StepSeconds(2);
  EXPECT_TRUE(OnSlide());
  EXPECT_TRUE(Flag(AnimationId::IsSitting));
  EXPECT_THAT(TakeJournal(Journal::Kind::Sound), IsEmpty());
}

TEST_F(BedroomFigures, AFigureHeldOverTheSlideRidesWhenLetGoAndAGrabStopsTheHop) {
  Start();
  finger.Down(zorbin);
  finger.MoveTo(plate->pegs.at(0)->Position(), 0.5f);
  StepSeconds(0.5f);
  // Hovering over the seat starts no ride; only letting go does.
  EXPECT_THAT(TakeJournal(Journal::Kind::Sound), IsEmpty());
  finger.Up();
  StepSeconds(0.3f);
  ASSERT_TRUE(OnSlide());
  EXPECT_THAT(TakeJournal(Journal::Kind::Sound), ElementsAre("sfx_rem_slide_down"));

  // Caught in the hop, it stays where the finger holds it and no longer sits.
  StepSeconds(0.7f);
  // This is 1 s after letting go, between leaving the slide and landing.
  ASSERT_FALSE(OnSlide());
  finger.Down(zorbin);
  finger.MoveBy({0, 40}, 0.2f);
  EXPECT_FALSE(Flag(AnimationId::IsSitting));
  StepSeconds(1);
  EXPECT_FALSE(Flag(AnimationId::IsSitting));
  // The hop's landing spot is HopAhead to the left of the foot; being well away from it shows that
  // the grab ended the hop for good.
  EXPECT_GT(Distance(zorbin->Position(), slide->path->GetPoint(1) + Left * BedroomSlide::HopAhead), 0.5f);
  finger.Up();
}

// ---- The overlay and the collectible panel

class BedroomPanels : public testing::Test {
 protected:
  BedroomPanels() {
    overlay = stage->AddChild("Overlay")->Add<BedroomInspirationOverlay>([](BedroomInspirationOverlay& it) {
      it.displayGroup = it.GetNode()->Add<UiGroup>();
      it.closeButton = it.GetNode()->AddChild("Close")->Add<UiButton>();
      it.inspirationImage = it.GetNode()->AddChild("Picture")->Add<UiImage>();
    });
    panel = stage->AddChild("Collectibles")->Add<BedroomCollectibleUI>([](BedroomCollectibleUI& it) {
      it.collectibleCanvasGroup = it.GetNode()->Add<UiGroup>();
      it.doneButton = it.GetNode()->AddChild("Done")->Add<UiButton>();
      for (int i = 0; i < 3; ++i) {
        // Opaque and coloured at first, so that the reset can be seen to clear the alpha and keep
        // the colour.
        it.collectibleImages.push_back(
            it.GetNode()->AddChild("Slot")->Add<UiImage>([](UiImage& image) { image.color = Color{1, 0.5f, 0, 1}; }));
      }
    });
    stage->Wake();
    // Listening starts after the wake, so nothing raised while waking is noted.
    heard.Note(panel->OnCountChanged, "count");
    heard.Note(panel->OnMaxCountReached, "full");
    heard.Note(panel->OnUserDone, "done");
  }
  float Alpha() const { return overlay->displayGroup->alpha; }
  bool IsShown() const { return overlay->GetNode()->IsActiveSelf(); }

  Ref<Node> stage = Node::CreateDormant("Stage");
  Ref<BedroomInspirationOverlay> overlay;
  Ref<BedroomCollectibleUI> panel;
  Heard heard;
};

TEST_F(BedroomPanels, TheOverlayFadesInOnceAndOutByItsButton) {
  overlay->HideImmediately();
  EXPECT_FALSE(IsShown());
  EXPECT_EQ(Alpha(), 0);
  // Hiding what is already hidden must not switch it on again for a fade.
  overlay->Hide();
  Step();
  EXPECT_FALSE(IsShown());

  overlay->Show();
  StepSeconds(0.15f);
  const float halfway = Alpha();
  EXPECT_GT(halfway, 0);
  EXPECT_LT(halfway, 1);
  // Shown again while fading in, it carries on from where it is.
  overlay->Show();
  Step();
  EXPECT_GE(Alpha(), halfway);
  StepSeconds(0.2f);
  EXPECT_EQ(Alpha(), 1);

  overlay->closeButton->Click();
  StepSeconds(0.1f);
  // The node stays active while it fades and is switched off only at the end, or the fade would
  // not be seen.
  EXPECT_TRUE(IsShown());
  EXPECT_LT(Alpha(), 1);
  StepSeconds(0.2f);
  EXPECT_FALSE(IsShown());
  EXPECT_EQ(Alpha(), 0);
}

TEST_F(BedroomPanels, TheSlotsFillOneByOneAndTheDoneButtonSpeaksOnlyWhenAllowed) {
  panel->ResetCount();
  for (Ref<UiImage> slot : panel->collectibleImages) EXPECT_EQ(slot->color, (Color{1, 0.5f, 0, 0}));
  panel->AddItem();
  panel->AddItem();
  EXPECT_THAT(heard.Take(), ElementsAre("count", "count"));
  // A new picture starts at scale zero and grows to full size. With two items added it is slot 1
  // that grows, while slot 2 stays clear.
  EXPECT_EQ(panel->collectibleImages.at(1)->GetNode()->LocalScale(), Zero);
  StepSeconds(1.1f);
  EXPECT_TRUE(Near(panel->collectibleImages.at(1)->GetNode()->LocalScale(), One));
  EXPECT_EQ(panel->collectibleImages.at(1)->Alpha(), 1);
  EXPECT_EQ(panel->collectibleImages.at(2)->Alpha(), 0);
  EXPECT_FALSE(panel->IsComplete());

  panel->AddItem();
  // The third item fills the last slot and raises the count before the full signal. A fourth is
  // ignored: no event, and the count stays at 3.
  EXPECT_THAT(heard.Take(), ElementsAre("count", "full"));
  EXPECT_TRUE(panel->IsComplete());
  panel->AddItem();
  EXPECT_THAT(heard.Take(), IsEmpty());
  EXPECT_EQ(panel->Count(), 3);

  panel->EnableUserCompletion(true);
  panel->doneButton->Click();
  EXPECT_THAT(heard.Take(), ElementsAre("done"));
  panel->Hide();
  // The button falls silent as soon as Hide is called, while the panel is still on its way out.
  panel->doneButton->Click();
  EXPECT_THAT(heard.Take(), IsEmpty());
  StepSeconds(0.3f);
  EXPECT_FALSE(panel->GetNode()->IsActiveSelf());
  panel->ResetCount();
  EXPECT_EQ(panel->Count(), 0);
  EXPECT_EQ(panel->collectibleImages.at(0)->Alpha(), 0);
}

TEST_F(BedroomPanels, TheSignWobblesForEachNewPictureAndEachSignal) {
  const Ref<Node> node = stage->AddChild("Sign");
  node->Add<TouchInput>();
  const auto sign = node->Add<BedroomInspirationSign>(
      [](BedroomInspirationSign& it) { it.signRenderer = it.GetNode()->AddChild("Picture")->Add<SpriteRenderer>(); });
  const auto bed = std::make_shared<Sprite>();
  sign->SetInspiration(bed);
  EXPECT_EQ(sign->signRenderer->sprite, bed);
  // A wobble hops the sign on the spot.
  StepSeconds(0.25f);
  EXPECT_GT(node->Position().y, 0.2f);
  StepSeconds(0.5f);
  EXPECT_TRUE(Near(node->Position(), Zero));
  // A signal repeats the wobble and leaves the picture as it is. The sign is back at rest by now,
  // so the height measured next belongs to this hop.
  sign->Signal();
  StepSeconds(0.25f);
  EXPECT_GT(node->Position().y, 0.2f);
  EXPECT_EQ(sign->signRenderer->sprite, bed);
}

}  // namespace
}  // namespace Testing
