/*
 * Checks the single-finger touch component on a box in front of a camera: the order of its tap,
 * hold, drag and swipe events, how it lets go of a finger, and how a finger passes to another
 * object. The fixture listens to the events and logs their names, and every test compares that log
 * after moving a finger. The last test stands apart and covers copying the drag settings.
 */
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "input/touch/Touchables.h"
#include "tests/support/Fingers.h"

namespace Testing {
namespace {

using testing::AllOf, testing::Contains, testing::Not;

// Goes wherever the drag puts it. The work is done in the late update: it takes the position for
// the pointer, moves there, and then has the velocity worked out, which the transfer test reads.
class Follower : public AbstractDraggable3D {
 public:
  void HandleTap(PointerEvent) override {}
  void HandleDragBegin(PointerEvent) override {}
  void HandleDragUpdate(PointerEvent) override {}
  void HandleDragEnd(PointerEvent) override {}
  void HandleDragLateUpdate(PointerEvent pointer) override {
    GetNode()->SetPosition(EvaluateDragPosition(pointer->position));
    EvaluateDragVelocity();
  }
};

class Touching : public testing::Test {
 protected:
  // The camera carries the main tag and stands ten units behind the box. Listeners are added in
  // one place, so a name in the log stands for exactly one event, and a frame passes before a test
  // begins.
  Touching() {
    const auto eye = Node::Create("Camera");
    eye->SetTag(Camera::MainTag);
    eye->SetPosition(Backward * 10);
    camera = eye->Add<Camera>();
    box->Add<BoxCollider>();
    input = box->Add<TouchInput>();

    const auto listen = [this](auto& event, const char* name) {
      event.Add(input, [=, this] { heard.push_back(name); });
    };
    listen(input->onTouchBegin, "begin");
    listen(input->onTouchEnd, "end");
    listen(input->onTap, "tap");
    listen(input->onLongPressBegin, "hold");
    listen(input->onLongPressEnd, "hold end");
    listen(input->onDragBegin, "drag");
    listen(input->onDragUpdate, "update");
    listen(input->onDragLateUpdate, "late");
    listen(input->onDragEnd, "drag end");
    Step();
  }

  // Hands over the log and leaves it empty, so a call whose result is ignored simply discards what
  // came before.
  Strings Heard() { return std::exchange(heard, {}); }

  Ref<Node> box = Node::Create("Box");
  Ref<Camera> camera;
  Ref<TouchInput> input;
  Strings heard;
  Finger finger, second{1};
};

TEST_F(Touching, GesturesComeInOrderAndASecondFingerRaisesNothing) {
  input->SetLongPressable(true);
  finger.Tap(box);
  EXPECT_THAT(Heard(), ElementsAre("begin", "tap", "end"));

  finger.Down(box);
  StepSeconds(0.5f);
  second.Tap(box);
  EXPECT_THAT(Heard(), ElementsAre("begin", "hold"));
  // Travelling in no time takes a single frame, in which the hold ends before the drag begins and
  // the first update and late update follow.
  finger.MoveBy({100, 0}, 0);
  EXPECT_THAT(Heard(), ElementsAre("hold end", "drag", "update", "late"));
  // A finger that rests still raises both updates in every frame of the drag.
  Step(2);
  EXPECT_THAT(Heard(), ElementsAre("update", "late", "update", "late"));
  finger.Up();
  EXPECT_THAT(Heard(), ElementsAre("drag end", "end"));

  input->SetDraggable(false);
  finger.Down(box);
  finger.MoveBy({100, 0}, 0.1f);
  finger.Up();
  EXPECT_THAT(Heard(), ElementsAre("begin", "end")) << "a finger that went further than a tap does not tap";
}

TEST_F(Touching, ASwipeMustBeLongAndQuick) {
  using Direction = TouchInput::SwipeDirection;
  struct Case {
    Vec2 travel;
    float seconds;
    std::optional<Direction> direction;
  };
  std::optional<Direction> swiped;
  input->SetSwipeable(true);
  input->onSwipe.Add(input, [&](PointerEvent, float, Direction direction) { swiped = direction; });
  // Length is judged along one axis, not along the path: {199, 199} is about 281 long and fails,
  // though {-250, 0} passes. {200, 200} is just enough, and the tie goes to the horizontal, so
  // Right. {250, 0} is long enough, but 0.4 seconds is too slow.
  for (const Case& swipe : {Case{{-250, 0}, 0.1f, Direction::Left}, Case{{200, 200}, 0.1f, Direction::Right},
                            Case{{0, -250}, 0.1f, Direction::Down}, Case{{199, 199}, 0.1f}, Case{{250, 0}, 0.4f}}) {
    finger.Down(box);
    finger.MoveBy(swipe.travel, swipe.seconds);
    finger.Up();
    // Exchanging empties the result, so a swipe that is refused can't pass on the direction of the
    // one before it.
    EXPECT_EQ(std::exchange(swiped, {}), swipe.direction);
    // A swipeable object raises no drag events for the same movement.
    EXPECT_THAT(Heard(), ElementsAre("begin", "end"));
  }
}

TEST_F(Touching, EachWayOfLosingTheFingerLeavesTheObjectReadyForTheNext) {
  struct Case {
    std::function<void()> interrupt;
    Strings raised;
  };
  const Case cases[] = {
      {[&] { input->SetTouchable(false), input->SetTouchable(true); }, {"drag end", "end"}},
      {[] { Application::SetFocus(false), Application::SetFocus(true); }, {"drag end", "end"}},
      {[&] { input->CancelTouch(false); }, {}},
      {[&] { box->SetActive(false), box->SetActive(true); }, {}},
  };
  // The cases run one after another on the same object, so each also depends on the one before
  // having left it in order. Switching touch off or losing focus ends the drag aloud, while
  // cancelling or deactivating the node drops the finger silently.
  for (const Case& each : cases) {
    finger.Down(box);
    finger.MoveBy({100, 0}, 0.1f);
    Heard();
    each.interrupt();
    // The finger is still down on an object that accepts touches again. Neither these frames nor
    // the lift may raise anything more for it.
    Step(2);
    finger.Up();
    EXPECT_EQ(Heard(), each.raised);
    finger.Tap(box);
    EXPECT_THAT(Heard(), ElementsAre("begin", "tap", "end"));
  }
}

// A figure held out of reach on a seat is pressed and pulled at, and handed back to the fingers before that finger
// lifts: the release is no drag's end, which would make the figure land and leave whatever it had set off to do.
TEST_F(Touching, AFingerRefusedAsItBeganToDragEndsNoDragOnceTheObjectCanBeDragged) {
  for (const bool touchable : {false, true}) {
    // One round refuses the finger altogether, the other lets it touch but not drag. Both are
    // undone with the finger still down, which is when a stale drag could wrongly come to life.
    touchable ? input->SetDraggable(false) : input->SetTouchable(false);
    finger.Down(box);
    finger.MoveBy({100, 0}, 0.1f);
    touchable ? input->SetDraggable(true) : input->SetTouchable(true);
    Step(2);
    finger.Up();
    EXPECT_THAT(Heard(), Not(Contains("drag end"))) << (touchable ? "draggable again" : "touchable again");
    finger.Down(box);
    finger.MoveBy({100, 0}, 0.1f);
    finger.Up();
    const Strings next = Heard();
    EXPECT_THAT(next, AllOf(Contains("drag"), Contains("drag end"))) << "the next finger drags it";
  }
}

TEST_F(Touching, SwitchedOnAgainByTheReleaseThatSwitchingOffRaisedItStaysOn) {
  input->onDragEnd.Add(input, [&] { input->SetTouchable(true); });
  finger.Down(box);
  finger.MoveBy({100, 0}, 0.1f);
  // Switching off raises the drag's end, whose listener switches touch on again before this call
  // has returned. The inner call must win, so the outer one may not write its own value after
  // raising the event.
  input->SetTouchable(false);
  EXPECT_TRUE(input->IsTouchable());
  finger.Up();
  Heard();
  finger.Tap(box);
  EXPECT_THAT(Heard(), ElementsAre("begin", "tap", "end"));
}

TEST_F(Touching, ATransferredFingerCarriesTheNewObjectAboveItsFloor) {
  const auto carried = Node::Create("Carried");
  carried->Add<TouchInput>();
  carried->Add<DragSettings>()->minDragHeight = -1;
  const auto follower = carried->Add<Follower>();
  int releases = 0;
  follower->onDragEnd.Add(follower, [&] { ++releases; });
  // The box gives its finger up silently and passes the same pointer on, so its own log stops at
  // "drag" and the one release is counted on the follower.
  input->onDragBegin.Add(input, [&](PointerEvent pointer) {
    input->CancelTouch(false);
    follower->GetTouchInput()->TransferTouch(pointer, {});
  });

  finger.Down(box);
  finger.MoveTo(Vec3{4, 0, 0}, 1);
  EXPECT_TRUE(Near(carried->Position(), {4, 0, 0}));
  EXPECT_GT(follower->DragVelocity().x, 1);
  // The finger goes down to -3, but minDragHeight holds the object at -1.
  finger.MoveTo(Vec3{4, -3, 0}, 0.2f);
  finger.Up();
  EXPECT_TRUE(Near(carried->Position(), {4, -1, 0}));
  EXPECT_EQ(releases, 1);
  EXPECT_THAT(Heard(), ElementsAre("begin", "drag"));
}

TEST_F(Touching, ASwitchedOffObjectRefusesAFinger) {
  const auto other = Node::Create("Other")->Add<TouchInput>();
  other->SetEnabled(false);
  finger.Down(box);
  // The refusal must hold for good: enabling the object later doesn't bring the finger back, and
  // the box, which never let go, still reports its tap.
  other->TransferTouch(input->TouchData(), {});
  finger.Up();
  other->SetEnabled(true);
  EXPECT_FALSE(other->IsDragging());
  EXPECT_THAT(Heard(), ElementsAre("begin", "tap", "end"));
}

// Bricks seen through a camera take on its settings, so the copy must leave out nothing and rebuild the plane.
TEST(DragSettings, AreCopiedWholeAndKeepTheirAnglesPositive) {
  const auto from = Node::Create("Camera")->Add<DragSettings>();
  from->dragMode = DragMode::DistanceFromCamera;
  // The expected plane has normal Up and distance -1. That fits a first argument that is a normal,
  // shortened from Up * 2 to length one, and a second that is a point on the plane: -(Up · Up) =
  // -1.
  from->SetDraggingPlane(Up * 2, Up);
  from->dragDistanceFromCamera = 4;
  from->minDragHeight = 0.5f;
  from->snapScreenDistance = 0.1f;
  from->useDragOffset = false;
  // Angles are kept from 0 upwards, so -90 is stored as 270.
  from->SetDragRotation(Euler(0, -90, 0));
  EXPECT_TRUE(Near(from->dragAngles, {0, 270, 0}));

  const auto to = Node::Create("Brick")->Add<DragSettings>();
  from->ApplyTo(to);
  EXPECT_EQ(to->dragMode, DragMode::DistanceFromCamera);
  EXPECT_EQ(to->DraggingPlane().normal, Up);
  EXPECT_EQ(to->DraggingPlane().distance, -1);
  EXPECT_TRUE(Near({to->dragDistanceFromCamera, to->minDragHeight, to->snapScreenDistance}, {4, 0.5f, 0.1f}));
  EXPECT_FALSE(to->useDragOffset);
  EXPECT_TRUE(NearRotation(to->DragRotation(), Euler(0, 270, 0)));

  // A normal this short gives no usable direction and comes back as Zero rather than being
  // stretched to length one.
  to->SetDragPlaneNormal(Up * 1e-5f);
  EXPECT_EQ(to->DraggingPlane().normal, Zero);
}

}  // namespace
}  // namespace Testing
