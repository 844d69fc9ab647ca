/*
 * Gives UI tests a root node to put items under and a check of where an item ends up on the
 * screen.
 */
#pragma once

#include "engine/ui/Ui.h"
#include "tests/support/Fingers.h"

namespace Testing {

// An overlay canvas of 1000 by 500 units, each one pixel.
class UiFixture : public testing::Test {
 protected:
  UiFixture() {
    Screen::SetSize(1000, 500);
    canvas = Node::Create("Canvas")->Add<UiCanvas>([](UiCanvas& added) { added.referenceSize = {1000, 500}; });
    root = canvas->GetNode();
  }

  // From the parent's bottom left.
  template <class T = UiRect>
  static Ref<T> Put(Ref<Node> parent, const Rect& area) {
    const Ref<Node> node = parent->AddChild("Item");
    node->Add<UiRect>()->Pin(Anchor::BottomLeft, area.Min(), area.Size());
    // With the default type this returns the rect pinned just above; any other component joins it
    // on the same node.
    return node->GetOrAdd<T>();
  }

  // Compares both corners to within 0.1 pixel. A miss at the lower corner is returned at once,
  // with its own message.
  static testing::AssertionResult ShowsAt(Ref<Component> part, const Rect& pixels) {
    const Ref<UiRect> rect = part->Get<UiRect>();
    const auto min = Near(ToVec3(rect->LocalToScreen(rect->LocalRect().Min())), ToVec3(pixels.Min()), 0.1f);
    return min ? Near(ToVec3(rect->LocalToScreen(rect->LocalRect().Max())), ToVec3(pixels.Max()), 0.1f) : min;
  }

  Ref<UiCanvas> canvas;
  Ref<Node> root;
};

}  // namespace Testing
