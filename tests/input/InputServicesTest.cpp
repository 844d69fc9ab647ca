/*
 * Plays scripted fingers and Back key strokes into the touch, gesture, raycast and hardware button
 * services and checks what they report, and in which order. In the finger tests a gesture service
 * reads a shared touch service, and a raycast service built on the gestures finds the node under
 * the press. Listeners and targets append names to a log, and taking the log empties it, so an
 * expectation covers just what came since the last one.
 */
#include "engine/core/Frame.h"
#include "engine/input/Input.h"
#include "input/services/HardwareButtonService.h"
#include "input/services/InputRaycastService.h"
#include "tests/support/TouchStage.h"

namespace Testing {
namespace {

using namespace Inputs;

struct Gestures : testing::Test {
  Gestures() {
    AddFlatCamera(stage);
    // The gesture service is built on the touch service, so touches are updated first in the tick
    // and gestures work from the current frame's fingers.
    Frame::On(Phase::Tick).Add(Unowned, [this] {
      touches->Update();
      gestures->Update();
    });
  }
  void Note(Events::IEventRegister<>& slot, std::string name) {
    slot.AddListener({Unowned, [this, name] { heard.Add(name); }});
  }

  Ref<Node> stage = Node::Create("Stage");
  std::shared_ptr<InputService> touches = std::make_shared<InputService>();
  std::shared_ptr<InputGestureService> gestures =
      std::make_shared<InputGestureService>(touches, std::make_shared<InputGestureSettings>());
  Heard heard;
  Finger finger{0}, second{1};
};

TEST_F(Gestures, ReachTheNodeUnderThePress) {
  const auto box = AddTouchBox(stage, "Box");
  const auto rays = std::make_shared<InputRaycastService>(gestures);
  Note(rays->RaycastPressed(), "pressed");
  Note(rays->RaycastReleased(), "released");
  Note(rays->RaycastTapped(), "tapped");
  Note(rays->RaycastLongPressed(), "long");
  Note(rays->RaycastDragBegan(), "drag");

  finger.Tap(box);
  EXPECT_THAT(heard.Take(), ElementsAre("pressed", "released", "tapped"));
  // The long press is reported while the finger is still down, and the release after it brings no
  // tap. A drag rules out the tap in the same way in the flick below.
  finger.Down(box);
  finger.Hold(2.5f);
  finger.Up();
  EXPECT_THAT(heard.Take(), ElementsAre("pressed", "long", "released"));
  finger.Flick(box, "0.9,0.5");
  EXPECT_THAT(heard.Take(), ElementsAre("pressed", "drag", "released"));
  // This point lies off the box, so not even a press is reported.
  finger.Tap("0.1,0.1");
  EXPECT_THAT(heard.Take(), IsEmpty());
}

// Records the calls that the raycast service makes straight on a component of the node it hits.
// The registers are there because the interface demands them, and nothing in the test listens to
// them.
struct Target : Component, IRaycastTarget {
  NodeRegister& Pressed() override { return unused; }
  NodeRegister& Released() override { return unused; }
  NodeRegister& Tapped() override { return unused; }
  Events::IEventRegister<TouchInfoPtr>& Drag() override { return unusedDrag; }
  void OnPressed() override { heard.Add("pressed"); }
  void OnReleased() override { heard.Add("released"); }
  void OnTapped() override { heard.Add("tapped"); }
  void OnDrag(TouchInfoPtr) override { heard.Add("drag"); }

  Events::EventSlot<Ref<Node>> unused;
  Events::EventSlot<TouchInfoPtr> unusedDrag;
  Heard heard;
};

TEST_F(Gestures, AForcedTargetTakesOverThePressUntilTheServiceGoes) {
  const auto first = AddTouchBox(stage, "Box")->Add<Target>(), forced = stage->AddChild("Forced")->Add<Target>();
  auto rays = std::make_shared<InputRaycastService>(gestures);
  finger.Down(first);
  // From here the lift belongs to the forced target, which hears a release and a tap without ever
  // having heard a press.
  rays->ForceCurrentObject(forced->GetNode(), 0);
  finger.Up();
  rays.reset();
  // With the service destroyed this tap must reach nobody; otherwise a second "pressed" would
  // follow in the first target's log.
  finger.Tap(first);
  EXPECT_THAT(first->heard.Take(), ElementsAre("pressed", "drag", "released"));
  EXPECT_THAT(forced->heard.Take(), ElementsAre("released", "tapped"));
}

TEST_F(Gestures, APinchBeginsPastTheThresholdAndEndsWithEitherFinger) {
  Note(gestures->PinchBegan(), "began");
  Note(gestures->OnPinchEnded(), "ended");
  finger.Down("0.4,0.5");
  second.Down("0.6,0.5");
  // Moving apart by 0.04 of the screen height is too little, while 0.06 in total starts the pinch.
  // The value counts from that start: it is 1 there, and a further half height makes it 1 + 0.5 =
  // 1.5.
  second.MoveBy({Screen::Size().y * 0.04f, 0});
  EXPECT_THAT(heard.Take(), IsEmpty());
  second.MoveBy({Screen::Size().y * 0.02f, 0});
  EXPECT_EQ(gestures->GetPinchValue(), 1);
  finger.MoveBy({Screen::Size().y * -0.5f, 0});
  EXPECT_FLOAT_EQ(gestures->GetPinchValue(), 1.5f);
  finger.Up();
  Step();
  EXPECT_THAT(heard.Take(), ElementsAre("began", "ended"));
  EXPECT_EQ(touches->ActiveTouches().size(), 1u);
  EXPECT_THROW(touches->GetTouch(7), std::out_of_range);
}

struct BackListener : SharedObject, IHardwareButtonListener {
  void BackButton() override { ++presses; }
  int presses = 0;
};

TEST(HardwareButtons, OnlyTheTopListenerHearsAndPoppingAnotherFails) {
  const auto service = HardwareButtonService::Instance();
  const auto bottom = std::make_shared<BackListener>(), top = std::make_shared<BackListener>();
  const auto pressBack = [] {
    Input::Inject::KeyStroke(KeyboardKey::Back);
    Step(3);
  };
  service->PushListener(bottom);
  service->PushListener(top);
  pressBack();
  // The refused pop still takes the top listener off, as the counts show: the first press goes to
  // top, the second to bottom, and the third, after bottom is popped, to neither.
  EXPECT_THROW(service->PopListener(bottom), Error);
  pressBack();
  service->PopListener(bottom);
  pressBack();
  EXPECT_EQ(top->presses, 1);
  EXPECT_EQ(bottom->presses, 1);
  EXPECT_THROW(service->PopListener(bottom), Error);
}

}  // namespace
}  // namespace Testing
