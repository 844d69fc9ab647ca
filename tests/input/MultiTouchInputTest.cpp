/*
 * Checks a touch surface that follows up to two fingers at once: the order of its begin, drag, tap
 * and end events, and what becomes of them when a finger lifts, focus goes, the component is
 * disabled or a finger is handed over from another object. The fixture logs the events by name,
 * and updates with their number of pointers.
 */
#include "input/touch/MultiTouchInput.h"

#include "tests/support/TouchStage.h"

namespace Testing {
namespace {

struct MultiTouch : testing::Test {
  MultiTouch() {
    AddFlatCamera(stage);
    heard.Note(input->onTouchBegin, "begin");
    heard.Note(input->onTouchEnd, "end");
    heard.Note(input->onTap, "tap");
    heard.Note(input->onDragBegin, "drag begin");
    heard.Note(input->onDragEnd, "drag end");
    input->onDragUpdate.Add(Unowned,
                            [this](const auto& pointers) { heard.Add(fmt::format("update {}", pointers.size())); });
  }

  // Leaves both fingers dragging and throws away the events that led there, so a test's log starts
  // from the running drag.
  void DragWithBoth() {
    for (Finger* finger : {&first, &second}) finger->Down(input);
    for (Finger* finger : {&first, &second}) finger->MoveBy({30, 0});
    heard.Take();
  }

  Ref<Node> stage = Node::Create("Stage");
  Ref<MultiTouchInput> input = AddTouchBox(stage, "Surface")->Add<MultiTouchInput>();
  Heard heard;
  Finger first{0}, second{1}, third{2};
};

TEST_F(MultiTouch, AnyLiftWithoutADragIsATap) {
  // Even five seconds of holding still end in a tap, which comes after the end.
  first.Down(input);
  first.Hold(5);
  first.Up();
  EXPECT_THAT(heard.Take(), ElementsAre("begin", "end", "tap"));
}

TEST_F(MultiTouch, TwoFingersUpdateTwiceAFrameAndAThirdIsIgnored) {
  DragWithBoth();
  third.Down(input);
  // Each dragging finger raises its own update listing both pointers, hence two a frame.
  EXPECT_THAT(heard.Take(), ElementsAre("update 2", "update 2"));
  first.Up();
  EXPECT_THAT(heard.Take(), ElementsAre("end", "drag end", "update 1"));
  second.Up();
  third.Up();
  EXPECT_THAT(heard.Take(), ElementsAre("end", "drag end"));
  EXPECT_FALSE(input->IsDragging());
}

TEST_F(MultiTouch, FocusLossReleasesEachOnceAndDisablingIsSilent) {
  DragWithBoth();
  Application::SetFocus(false);
  first.Up();
  second.Up();
  EXPECT_THAT(heard.Take(), ElementsAre("end", "drag end", "end", "drag end"));

  Application::SetFocus(true);
  DragWithBoth();
  input->SetEnabled(false);
  first.Up();
  EXPECT_THAT(heard.Take(), IsEmpty());
  EXPECT_FALSE(input->IsDragging());
}

TEST_F(MultiTouch, AdoptsAFingerFromAnotherObjectWhileThereIsRoom) {
  const auto prop = AddTouchBox(stage, "Prop", Right * 4)->Add<MultiTouchInput>();
  // The finger is handed on in the middle of its drag, so the surface hears a begin and a drag
  // begin at once.
  prop->onDragBegin.Add(Unowned, [&](PointerEvent pointer) {
    input->TransferTouch(pointer);
    prop->CancelTouch(pointer, false);
  });
  third.Down(prop);
  third.MoveBy({30, 0});
  third.Up();
  EXPECT_THAT(heard.Take(), ElementsAre("begin", "drag begin", "update 1", "end", "drag end"));

  // Now both places are taken, so the surface turns the third finger down.
  DragWithBoth();
  third.Down(prop);
  third.MoveBy({30, 0});
  EXPECT_THAT(heard.Take(), testing::Each("update 2"));
}

}  // namespace
}  // namespace Testing
