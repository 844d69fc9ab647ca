/*
 * Lays out the hanging brick drawer, wires its buttons and fills it with pictured items.
 * AddDispenserPanel puts the dispenser and the drag-out handler on one root node, over a drawer
 * that holds the tray and its tab, and returns both as a DispenserPanel. AddItem then puts buttons
 * into the scroll list's content, and a tap on one goes to the same handler that deals with
 * pulling bricks out. ItemPicture renders the sprite for such a button.
 */
#include "content/toybox/DispenserPanel.h"

#include "content/ui/UiKit.h"
#include "engine/physics/Collider.h"
#include "engine/render/Portrait.h"
#include "input/lists/MultiEventMultiTouchScrollList.h"

namespace Content {
namespace {

using KanvoVesko::BYO::UI::BYODispenser;
using Wenmoor::UI::DragOutFromScrollListHandler;
using Wenmoor::UI::MultiEventMultiTouchScrollList;

// The tray and its tab must fit in the 350 units by which the panel hides.
constexpr float TrayHeight = 212, TrayRadius = 56, TrayRim = 12;
// With the tray's 212 this makes 324 units.
constexpr Vec2 TabSize{190, 112};
constexpr float ItemSize = 176, ItemGap = 4;
constexpr float CornerRoom = Ui::ChildButtonSize + 2 * Ui::Margin;
constexpr Color RimColor = Palette::Yellow, WellColor = Palette::Ivory;

// Its upper corners are round too, and so lie above its parent.
Ui::Widget<UiImage> HangingShape(Ui::Parent parent, std::string name, Color color, float inset = 0) {
  return Ui::Shape(parent, std::move(name), color, TrayRadius - inset).Fill({inset, inset, inset, -TrayRadius});
}

void PaintRim(Ui::Parent parent) {
  const auto edge = HangingShape(parent, "Edge", Lerp(RimColor, Palette::Orange, 0.6f));
  edge->shadow = {Palette::Navy.WithAlpha(0.3f), {0, -6}, 14};
  // Ends 6 units above the edge's bottom, so that the darker edge shows as a lip.
  Ui::Shape(edge, "Rim", RimColor, TrayRadius).Fill({0, TrayRim / 2, 0, 0});
}

// Only the arrow is on the button's node, which each toggle turns upside down.
Ref<UiButton> AddTab(Ui::Parent drawer) {
  const auto tab = Ui::Box(drawer, "Tab").Pin(Anchor::Bottom, {0, -TabSize.y}, TabSize);
  PaintRim(tab);
  const auto arrow = Ui::HitArea(tab, "Toggle");
  arrow->touchMargin = Ui::Gap;
  Ui::Icon(arrow, "arrow_down", 0.7f * TabSize.y);
  // A scale of -1 in y makes the down arrow point up to begin with.
  arrow.GetNode()->SetLocalScale({1, -1, 1});
  return Ui::MakeButton(arrow);
}

Ref<MultiEventMultiTouchScrollList> AddTray(Ui::Parent drawer) {
  const auto tray = Ui::HitArea(drawer, "Tray");
  PaintRim(tray);
  // An inset of 18 also takes 18 off the radius, which leaves 38 and keeps the corners concentric
  // with the rim's.
  HangingShape(tray, "Well", WellColor, 1.5f * TrayRim)->bottomTint = Color::Hex(0xfff4e0);
  const auto list = Ui::ScrollList<MultiEventMultiTouchScrollList>(tray, "List", Ui::Scroll::Horizontal, ItemGap,
                                                                   Insets::Symmetric(Ui::Gap, 0));
  list.Fill({1.5f * TrayRim, 1.5f * TrayRim, 1.5f * TrayRim, 0});
  list->content->Get<UiRow>()->SetAlignment(Anchor::Middle);
  return list;
}

}  // namespace

DispenserPanel AddDispenserPanel(Ref<UiCanvas> canvas) {
  const auto root = Ui::Box(Ui::SafeArea(canvas), "Dispenser").Dock(Anchor::Top, TrayHeight + TabSize.y);
  const auto drawer = Ui::Box(root, "Drawer").Dock(Anchor::Top, TrayHeight);
  // Takes the same room off both sides, so the drawer stays centred and clears the hoover button
  // on the right.
  drawer->SetExtraSize({-2 * CornerRoom, TrayHeight});

  const auto dispenser = root.GetNode()->Add<BYODispenser>();
  dispenser->uiRoot = root;
  dispenser->scrollView = drawer;
  // Moved up by 212 - 12 = 200, the drawer still shows the lowest 12 units of the tray, and the
  // tab below them.
  dispenser->togglePositions = {0, TrayHeight - TrayRim};
  dispenser->toggleButton = AddTab(drawer);
  dispenser->hooverButton =
      Ui::IconButton(root, "Hoover", "bin", Palette::Red).Pin(Anchor::TopRight, Vec2(-Ui::Margin));
  dispenser->hooverButton->onClick.Wire(dispenser, &BYODispenser::Hoover);

  const auto dragOut = root.GetNode()->Add<DragOutFromScrollListHandler>();
  dragOut->scrollList = AddTray(drawer);
  dragOut->dragOutDir = DragOutFromScrollListHandler::DragOutDir::Down;
  dragOut->mainCanvas = canvas;
  dispenser->contentParent = dragOut->scrollList->content->GetNode();
  return {dispenser, dragOut};
}

Ui::Widget<UiImage> DispenserPanel::AddItem(std::string name, SpritePtr picture) const {
  const auto item = Ui::Picture(dispenser->contentParent, std::move(name)).Size(ItemSize, ItemSize);
  item->sprite = std::move(picture);
  Ui::MakeButton(item)->onClick.Wire(dragOut, &DragOutFromScrollListHandler::HandleTappedItem, item.GetNode());
  return item;
}

SpritePtr DispenserPanel::ItemPicture(const Template<Node>& brick) {
  constexpr float SmallestBrick = 0.4f, LargestBrick = 1.6f;
  constexpr float SmallestZoom = 0.6f, LargestZoom = 0.96f;
  const Ref<Node> model = brick.Prototype();
  Portrait portrait{.angles = {24, 22}};
  if (const auto rig = model->Get<BrickConnectivity>(); rig && rig->bodyCollider) {
    const Vec3 size = rig->bodyCollider->WorldBounds().Size();
    // A brick whose larger side is 1.0 lies halfway between 0.4 and 1.6 and gets a zoom of 0.78.
    // Depth does not count, and a model without a body collider keeps the portrait's own zoom.
    portrait.zoom = Lerp(SmallestZoom, LargestZoom, InverseLerp(SmallestBrick, LargestBrick, std::max(size.x, size.y)));
  }
  return portrait.Add(model).ToSprite();
}

}  // namespace Content
