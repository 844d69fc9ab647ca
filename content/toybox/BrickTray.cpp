/*
 * Builds the hidden tray panel and later connects a dispenser to it. AddBrickTrayPanel leaves a
 * DragOutFromScrollListHandler on the panel's node, and this handler carries the scroll list from
 * one step to the other: FitBrickTray looks it up on the dispenser's own node. So the dispenser
 * must be added to the node that AddBrickTrayPanel returned, and before FitBrickTray runs.
 */
#include "content/toybox/BrickTray.h"

#include "content/effects/Reactions.h"
#include "content/ui/UiKit.h"
#include "input/lists/DragOutFromScrollListHandler.h"
#include "input/lists/MultiEventMultiTouchScrollList.h"

namespace Content {
namespace {

using Wenmoor::UI::DragOutFromScrollListHandler;
using Wenmoor::UI::MultiEventMultiTouchScrollList;

// The items' sizes are fixed, so this canvas has smaller units than the others.
constexpr Vec2 CanvasSize{2080, 1560};
constexpr float TrayWidth = 400, TrayRadius = 76, TrayRim = 20, CornerRoom = 335, BottomRoom = 40;

// Its left corners lie off the screen.
Ref<MultiEventMultiTouchScrollList> AddTray(Ui::Parent panel, const BrickTrayLook& look) {
  const auto tray = Ui::HitArea(panel, "Tray").Fill({0, BottomRoom, 0, CornerRoom});
  // The insets run left, bottom, right, top. -4 * 76 pushes the left edge 304 units beyond the
  // tray's, and the well's left corners go with it.
  const auto rim = Ui::Shape(tray, "Rim", look.rim, TrayRadius).Fill({-4 * TrayRadius, 0, 0, 0});
  rim->bottomTint = Lerp(Palette::White, Palette::Orange, 0.3f);
  rim->shadow = {Palette::Navy.WithAlpha(0.3f), {6, -6}, 16};
  // A radius of 76 - 20 = 56 keeps the well's corners concentric with the rim's, so the rim stays
  // equally wide around them.
  const auto well = Ui::Shape(rim, "Well", look.well, TrayRadius - TrayRim).Fill(Insets::All(TrayRim));
  well->bottomTint = look.wellBottom;

  const auto list = Ui::ScrollList<MultiEventMultiTouchScrollList>(tray, look.name + "BrickList", Ui::Scroll::Vertical,
                                                                   0, Insets::Symmetric(0, TrayRim));
  return list.Fill({0, TrayRim, TrayRim, TrayRim});
}

}  // namespace

Ref<Node> AddBrickTrayPanel(Ref<Node> stage, const BrickTrayLook& look) {
  const auto canvas = Ui::CameraCanvas(stage, look.name + "DispenserCanvas");
  canvas->referenceSize = CanvasSize;
  const auto panel =
      Ui::Box(Ui::SafeArea(canvas), look.name + "Dispenser").Dock(Anchor::MiddleLeft, TrayWidth).Hidden();
  const auto dragOut = panel.GetNode()->Add<DragOutFromScrollListHandler>();
  dragOut->scrollList = AddTray(panel, look);
  dragOut->mainCanvas = canvas;
  return panel.GetNode();
}

void FitBrickTray(Ref<KanvoVesko::BrickListDispenser> dispenser) {
  const auto dragOut = dispenser->Get<DragOutFromScrollListHandler>();
  dispenser->rect = dispenser->Get<UiRect>();
  dispenser->scrollList = dragOut->scrollList;
  dispenser->contentRect = dragOut->scrollList->content;
  dispenser->dragOutHandler = dragOut;

  const auto pop = AddSound(dispenser->GetNode(), "sfx_emb_item_spawn");
  dragOut->onElementDragOut.Wire(pop, [=] {
    // The lock is read at each drag-out, so a dispenser locked later falls silent too.
    if (!dispenser->IsLocked()) pop->PlayAudio2D();
  });
}

}  // namespace Content
