/*
 * Plays finger gestures on touch boxes and checks which receivers hear which pointer events, and
 * in what order. A Finger feeds the input, the event system finds the box under it, and Pressable
 * and Draggable write what they are told to one shared log. Tests compare that log by taking it,
 * which also empties it, so each comparison covers only what came since the last. The PolledInput
 * tests leave nodes out and read the state of Input after each step.
 */
#include "engine/input/Input.h"
#include "engine/input/PhysicsRaycaster.h"
#include "tests/support/TouchStage.h"

namespace Testing {
namespace {

Heard heard;

class Pressable : public Component, public IPressReceiver, public IClickReceiver {
 public:
  std::function<void(PointerEvent)> whenPressed = [](PointerEvent) {};

  void OnPointerDown(PointerEvent pointer) override {
    Say("down", pointer);
    whenPressed(pointer);
  }
  void OnPointerUp(PointerEvent pointer) override { Say("up", pointer); }
  void OnPointerClick(PointerEvent pointer) override { Say("click", pointer); }

 protected:
  // The star marks an event sent while the pointer was dragging, which lets the tests tell a plain
  // release from one that ends a drag.
  void Say(const char* what, PointerEvent pointer) { heard.Add(Name() + " " + what + (pointer->dragging ? "*" : "")); }
};

class Draggable : public Pressable, public IDragReceiver, public IWheelReceiver {
 public:
  PointerEvent last;

  // Keeps the event as well as logging it, so a test can look at its later state, such as the hit
  // moving on or dragging being cleared after the release.
  void OnPotentialDrag(PointerEvent pointer) override { Say("potential", last = pointer); }
  void OnBeginDrag(PointerEvent pointer) override { Say("begin", pointer); }
  void OnDrag(PointerEvent pointer) override { Say("drag", pointer); }
  void OnEndDrag(PointerEvent pointer) override { Say("end", pointer); }
  void OnWheel(Vec2) override { heard.Add("wheel"); }
};

struct PointerEvents : testing::Test {
  Ref<Node> stage = Node::Create("Stage");
  Ref<Camera> camera = AddFlatCamera(stage);
  Ref<Draggable> a = AddTouchBox(stage, "a")->Add<Draggable>();
  Ref<Draggable> b = AddTouchBox(stage, "b", Right * 4)->Add<Draggable>();
  Finger finger;
};

TEST_F(PointerEvents, ComeInOrderAndADragCancelsTheClick) {
  finger.Down(a);
  EXPECT_EQ(a->last->pressCamera, camera);
  EXPECT_TRUE(Near(a->last->hit.worldPosition, Backward));
  // Moving by exactly the threshold is still a click. Only going beyond it, as the next gesture
  // does by 1, begins a drag.
  finger.MoveBy({EventSystem::DragThreshold(), 0});
  finger.Up();
  EXPECT_THAT(heard.Take(), ElementsAre("a down", "a potential", "a up", "a click"));

  const PointerEvent first = a->last;
  finger.Down(a);
  finger.MoveBy({EventSystem::DragThreshold() + 1, 0});
  // Holding still sends no drag event: the two in the log belong to the moves before and after it.
  finger.Hold(0.1f);
  finger.MoveTo(b);
  // The hit follows the finger to b, while the events keep going to a, where the press began.
  EXPECT_EQ(a->last->hit.node, b->GetNode());
  finger.Up();
  EXPECT_THAT(heard.Take(), ElementsAre("a down", "a potential", "a begin*", "a drag*", "a drag*", "a up*", "a end*"));
  EXPECT_FALSE(a->last->dragging);
  EXPECT_NE(a->last, first);
}

TEST_F(PointerEvents, GoUpwardPastDisabledReceiversAndAButtonLetsGoWhenItsListDrags) {
  const auto button = AddTouchBox(a->GetNode(), "button", Backward, One)->Add<Pressable>();
  finger.Down(button);
  finger.MoveBy({20, 0});
  finger.Up();
  // The button takes the press but receives no drags, so the drag goes to its parent. The button
  // gets its release before the drag begins, and no click follows.
  EXPECT_THAT(heard.Take(), ElementsAre("button down", "a potential", "button up*", "a begin*", "a drag*", "a end*"));

  button->SetEnabled(false);
  finger.Tap(button);
  Input::Inject::Wheel(finger.Position(), {0, 1});
  Step();
  EXPECT_THAT(heard.Take(), ElementsAre("a down", "a potential", "a up", "a click", "wheel"));
}

TEST_F(PointerEvents, AButtonClicksAfterASlideOnlyWhenReleasedOverItself) {
  const auto button = AddTouchBox(stage, "button", Left * 4)->Add<Pressable>();
  // Nothing above this button receives drags, so no drag begins and the slide can still end in a
  // click. It does so at x -4.5, still over the button, but not over b.
  finger.Drag(button, Vec3{-4.5f, 0, 0});
  finger.Drag(button, b);
  EXPECT_THAT(heard.Take(), ElementsAre("button down", "button up", "button click", "button down", "button up"));
}

TEST_F(PointerEvents, RetargetingSticksEvenFromInsideThePress) {
  // Retargeting takes effect before the potential drag is sent, so b hears everything after the
  // press, the release included, and a hears nothing more.
  a->whenPressed = [&](PointerEvent pointer) { pointer->Retarget(b->GetNode()); };
  finger.Down(a);
  finger.MoveBy({20, 0});
  finger.Up();
  EXPECT_THAT(heard.Take(), ElementsAre("a down", "b potential", "b begin*", "b drag*", "b up*", "b end*"));
}

TEST_F(PointerEvents, TargetsThatGoAwayHearNoMore) {
  // The node is gone before its own press handler returns, so the event system must look at its
  // target again before sending anything else.
  a->whenPressed = [&](PointerEvent) { DestroyNow(a->GetNode()); };
  finger.Drag(a, b);
  EXPECT_THAT(heard.Take(), ElementsAre("a down"));

  finger.Down(b);
  heard.Take();
  b->GetNode()->SetActive(false);
  finger.MoveBy({50, 0});
  finger.Up();
  EXPECT_THAT(heard.Take(), IsEmpty());
}

TEST_F(PointerEvents, LosingFocusReleasesEveryFingerWithoutAClick) {
  Finger second(1);
  finger.Down(a);
  second.Down(b);
  second.MoveBy({20, 0});
  heard.Take();
  Application::SetFocus(false);
  Step();
  finger.MoveBy({50, 0});
  finger.Up();
  // The finger on b was dragging and so also gets its end. Moving and lifting the first finger
  // afterwards must have no effect, as it was already released.
  EXPECT_THAT(heard.Take(), ElementsAre("a up", "b up*", "b end*"));
  EXPECT_EQ(Input::FingerCount(), 0);
}

TEST_F(PointerEvents, TheHigherCameraWinsAndMasksAreKept) {
  const Vec2 middle = Screen::Size() / 2;
  const auto far = AddTouchBox(stage, "far", Forward * 5);
  far->SetLayer(9);
  const auto overlay = stage->AddChild("Overlay", Backward * 10)->Add<Camera>();
  overlay->depth = 1;
  overlay->layers = Layers::Bit(9);
  // The overlay camera has no raycaster yet, so it takes no part, and the nearer box a wins over
  // far.
  EXPECT_EQ(EventSystem::HitTest(middle).node, a->GetNode());

  const auto raycaster = overlay->GetNode()->Add<PhysicsRaycaster>();
  // The overlay has the greater depth and is asked first, so far wins although a stands in front
  // of it.
  EXPECT_EQ(EventSystem::HitTest(middle).node, far);
  EXPECT_EQ(EventSystem::HitTest(middle).camera, overlay);

  // With an empty mask the overlay hits nothing, and the search falls through to the first camera.
  // That one skips a because of its layer and finds far behind it.
  raycaster->eventMask = 0;
  a->GetNode()->SetLayer(Layers::IgnoreRaycast);
  EXPECT_EQ(EventSystem::HitTest(middle).camera, camera);
  EXPECT_EQ(EventSystem::HitTest(middle).node, far);
}

TEST(PolledInput, ABurstOfEventsIsSpreadOverSteps) {
  using enum FingerPhase;
  Input::Inject::FingerDown(3, {1, 1});
  Input::Inject::FingerMove(3, {2, 1});
  Input::Inject::FingerMove(3, {5, 1});
  Input::Inject::FingerUp(3);
  Input::Inject::FingerDown(3, {9, 9});
  // One step takes one change of phase. The two moves merge into one from 1 to 5, a delta of 4,
  // and the second press waits until the release has had its own step.
  for (auto [phase, x, deltaX] :
       {std::tuple{Began, 1, 0}, {Moved, 5, 4}, {Ended, 5, 0}, {Began, 9, 0}, {Stationary, 9, 0}}) {
    Step();
    ASSERT_EQ(Input::FingerCount(), 1);
    EXPECT_EQ(Input::Fingers()[0].phase, phase);
    EXPECT_EQ(Input::Fingers()[0].position.x, x);
    EXPECT_EQ(Input::Fingers()[0].delta.x, deltaX);
  }
}

TEST(PolledInput, KeysAndTextKeepTheirOrder) {
  Input::Inject::Text("ab");
  Input::Inject::KeyStroke(KeyboardKey::Back);
  Input::Inject::Text("c");
  Step();
  // A key stroke closes the step's text, so "c", typed after it, waits for the next step and
  // cannot be taken for text typed before the key.
  EXPECT_EQ(Input::TypedText(), "ab");
  EXPECT_TRUE(Input::WasBackPressed() && Input::IsAnyKeyHeld());
  Step();
  EXPECT_EQ(Input::TypedText(), "c");
  EXPECT_FALSE(Input::WasBackPressed() || Input::IsAnyKeyHeld());
}

}  // namespace
}  // namespace Testing
