/*
 * Checks a scroll list whose items can be pulled out sideways and go on under the same finger. A
 * finger on an item either scrolls the list or makes the handler raise onElementDragOut, which
 * reaches Create in the fixture. Create builds the new object from the item's template and
 * transfers the touch to it, so the later drag events come from that object. A tap on an item
 * arrives at the same place, but without a pointer.
 */
#include "engine/ui/canvas/UiCanvas.h"
#include "engine/ui/controls/UiButton.h"
#include "engine/ui/graphics/UiGraphic.h"
#include "input/lists/DragOutFromScrollListHandler.h"
#include "input/lists/MultiEventMultiTouchScrollList.h"
#include "input/touch/TouchInput.h"
#include "tests/support/TouchStage.h"

namespace Testing {
namespace {

using namespace UI;

class Item : public AbstractDragOutElement<TouchInput> {
 public:
  Template<TouchInput> GetTemplate() override {
    return {"Brick", [](Ref<Node> root) { root->Add<TouchInput>(); }};
  }
};

// The 960 by 540 screen shows 1920 by 1080 canvas units, so the 400 units of the list are 200
// pixels wide.
constexpr float PixelsPerUnit = 0.5f;

// An upright list down the left of the screen, 400 units wide, whose items are pulled out to the right.
struct DragOutList : testing::Test {
  DragOutList() {
    Screen::SetSize(960, 540);
    const auto stage = Node::CreateDormant("Stage");
    AddFlatCamera(stage);
    const auto canvas = stage->AddChild("Canvas")->Add<UiCanvas>();
    const auto view = AddPanel(canvas->GetNode(), "List", 0, {400, 1080});
    list = view->GetNode()->Add<MultiEventMultiTouchScrollList>();
    list->content = AddPanel(view->GetNode(), "Content", 0, {400, 3000});
    handler = view->GetNode()->Add<DragOutFromScrollListHandler>();
    handler->scrollList = list;
    handler->mainCanvas = canvas;
    handler->onElementDragOut.Add(Unowned, [this](auto element, auto pointer) { Create(element, pointer); });
    // The items reach from 250 to 450 and from 500 to 700 units below the top, which leaves empty
    // space around them and to their right.
    for (int i : {1, 2}) {
      const auto item = AddPanel(list->content->GetNode(), fmt::format("Item{}", i), 250.f * i, {200, 200})->GetNode();
      item->Add<Item>();
      item->Add<UiButton>()->onClick.Wire(handler, &DragOutFromScrollListHandler::HandleTappedItem, item);
    }
    stage->Wake();
    Step();
  }

  static Ref<UiRect> AddPanel(Ref<Node> parent, std::string name, float fromTop, Vec2 size) {
    const auto rect = parent->AddChild(name)->Add<UiRect>();
    rect->Pin(Anchor::TopLeft, {0, -fromTop}, size);
    rect->GetNode()->Add<UiGraphic>();
    return rect;
  }

  // Without a pointer there is no touch to hand over, so a tap is only noted and makes no brick.
  void Create(Ref<IDragOutElement> element, PointerEvent pointer) {
    heard.Add(element->ElementName() + (pointer ? " out" : " tapped"));
    if (!pointer) return;
    brick = element->GetComponentTemplate().As<TouchInput>().Instantiate();
    // The listeners have to be in place before the transfer, which itself raises touch begin and
    // drag begin.
    heard.Note(brick->onTouchBegin, "touch begin");
    heard.Note(brick->onDragBegin, "drag begin");
    heard.Note(brick->onDragEnd, "drag end");
    brick->TransferTouch(pointer, {});
  }

  void Move(Vec2 units) { finger.MoveBy(units * PixelsPerUnit, 0.1f); }
  float Scrolled() const { return list->content->AnchoredPosition().y; }

  Ref<MultiEventMultiTouchScrollList> list;
  Ref<DragOutFromScrollListHandler> handler;
  Ref<TouchInput> brick;
  Heard heard;
  Finger finger{0}, second{1};
};

TEST_F(DragOutList, AnItemPulledOutFollowsTheSameFinger) {
  finger.Down("Item1");
  Move({40, 10});
  EXPECT_THAT(heard.Take(), IsEmpty());
  // 40 units sideways were not enough to pull the item out; 60 in all are.
  Move({20, 10});
  EXPECT_THAT(heard.Take(), ElementsAre("Item1 out", "touch begin", "drag begin"));
  // The list must not coast on with the speed the finger had given it.
  EXPECT_EQ(list->velocity, Vec2{});

  const float scrolled = Scrolled();
  Move({600, 200});
  EXPECT_EQ(brick->TouchData()->position, finger.Position());
  EXPECT_EQ(Scrolled(), scrolled);
  finger.Up();
  EXPECT_THAT(heard.Take(), ElementsAre("drag end"));
}

TEST_F(DragOutList, MovingAlongOnlyScrollsUntilTheFingerLeavesTheList) {
  finger.Down("Item2");
  Move({0, 200});
  // The finger is already scrolling, so a sideways move does nothing while it stays inside the
  // list: from the item's middle at 100 it gets to 350 of 400. The next 100 take it outside.
  Move({250, 0});
  EXPECT_GT(Scrolled(), 100);
  EXPECT_THAT(heard.Take(), IsEmpty());
  Move({100, 0});
  EXPECT_THAT(heard.Take(), ElementsAre("Item2 out", "touch begin", "drag begin"));
}

TEST_F(DragOutList, EmptySpaceAndTheScreensEdgePullNothingOut) {
  // Starts below the last item, on the bare list, so there is nothing to pull out.
  finger.Drag("0.05,0.1", "0.6,0.1");
  // Leaves the item towards the left edge of the screen, which is no way out of the list.
  finger.Drag("Item1", "0,0.7");
  EXPECT_THAT(heard.Take(), IsEmpty());
}

TEST_F(DragOutList, ASecondFingerCanTapAnItemButNotDisturbTheScrolling) {
  // 0.15 of the width is 288 units, to the right of the items, so this finger can only scroll.
  finger.Down("0.15,0.2");
  Move({0, 100});
  const float scrolled = Scrolled();
  second.Tap("Item2");
  // While the first finger scrolls, the second may tap but not pull an item out, so this drag adds
  // nothing to what is heard.
  second.Drag("Item2", "0.6,0.1");
  EXPECT_THAT(heard.Take(), ElementsAre("Item2 tapped"));
  Move({0, 100});
  EXPECT_NEAR(Scrolled(), scrolled + 100, 1);
  // The list's own node holds no item that can be dragged out, and asking for it is an error
  // instead of being ignored.
  EXPECT_THROW(handler->HandleTappedItem(list->GetNode()), Error);
}

}  // namespace
}  // namespace Testing
