#include "content/teaparty/tree/TreeBricks.h"

#include "Playpacks/00_TeaParty/TeaParty_AudioID.h"
#include "bricks/materials/KanvoBrickMaterial.h"
#include "content/effects/Reactions.h"
#include "content/teaparty/tree/TreeModels.h"
#include "content/toybox/BrickFeedback.h"
#include "content/toybox/BrickRenderer.h"
#include "content/ui/UiKit.h"
#include "input/lists/DragOutFromScrollListHandler.h"
#include "input/lists/MultiEventMultiTouchScrollList.h"

namespace Content::TeaGarden {
namespace {

using namespace Palette;
using Wenmoor::UI::DragOutFromScrollListHandler;
using Wenmoor::UI::MultiEventMultiTouchScrollList;

constexpr Vec3 FacingTheCamera{0, 180, 0};
// The items' sizes are fixed, so this canvas has smaller units than the others.
constexpr Vec2 CanvasSize{2080, 1560};
constexpr float TrayWidth = 400, TrayRadius = 76, TrayRim = 20, CornerRoom = 335, BottomRoom = 40;

std::vector<BrickKind> Assortment() {
  using namespace TreePieces;
  return {Leaves(),
          Apple(),
          Flower(Pink),
          Bird(Blue),
          Branch(),
          Tuft(),
          Owl(),
          Leaves(Rose),
          Star(),
          Stump(),
          Pear(),
          BirdBox(),
          Leaves(Orange),
          Flower(White),
          Bird(Red),
          {{4, 2}, Red},
          {{2, 2}, Yellow},
          {{2, 2, 2 * LayerHeight}, Blue, BrickShape::Block, "decals/window"},
          {{4, 2}, Violet, BrickShape::Roof}};
}

BrickPlay PlayAt(float dragPlaneZ) { return {.falls = false, .clicks = false, .dragPlaneZ = dragPlaneZ}; }

void MakeShine(Ref<Node> star) {
  const auto light = star->Add<LightUpMaterial>();
  light->affectedMaterials = star->GetAllInChildren<KanvoBrickMaterial>();
  light->glowColor = Color::Hex(0x70684a);
  light->turnOnSfxId = light->turnOffSfxId = TeaParty_AudioID::SFX::tp_tree_build_lantern_ontouch;
  star->Get<TouchInput>()->onTap.Wire(light, &LightUpMaterial::Toggle);
}

void Finish(Ref<TeaPartyTreeDraggableBrick> brick, const BrickKind& kind, const TreeBrickPlay& play) {
  brick->GetBrickConnectivity()->environmentColliders = play.ground;
  brick->GetDragSettings()->dragAngles = FacingTheCamera;
  brick->GetInChildren<BrickRenderer>()->drawsStudsApart = true;
  // A white brick has a painted model, which can only be dimmed.
  brick->dragOutElementSettings = {
      {.colour = kind.color, .lockedColour = kind.color == White ? Darker(Tin, 0.2f) : Tin}};
  if (kind.name == "Bird" || kind.name == "Owl") brick->Get<BrickFeedback>()->touchSound = "sfx_bird";
  if (kind.name == "Leaves" || kind.name == "Tuft") brick->Get<BrickFeedback>()->touchSound = "sfx_rustle";
  if (kind.name == "Star") MakeShine(brick->GetNode());
  TreePieces::MakeBlink(brick->GetBrickConnectivity()->meshesParent, kind);
}

Template<TeaPartyTreeDraggableBrick> TemplateOf(const BrickKind& kind, const TreeBrickPlay& play) {
  return BrickTemplate<TeaPartyTreeDraggableBrick>(kind, PlayAt(play.dragPlaneZ), [kind, play](auto brick) {
    brick->GetNode()->SetLocalEulerAngles(FacingTheCamera);
    Finish(brick, kind, play);
  });
}

// Its left corners lie off the screen.
Ref<MultiEventMultiTouchScrollList> AddTray(Ui::Parent panel) {
  const auto tray = Ui::HitArea(panel, "Tray").Fill({0, BottomRoom, 0, CornerRoom});
  const auto rim = Ui::Shape(tray, "Rim", Yellow, TrayRadius).Fill({-4 * TrayRadius, 0, 0, 0});
  rim->bottomTint = Lerp(White, Orange, 0.3f);
  rim->shadow = {Navy.WithAlpha(0.3f), {6, -6}, 16};
  Ui::Shape(rim, "Well", Ivory, TrayRadius - TrayRim).Fill(Insets::All(TrayRim))->bottomTint = Color::Hex(0xfff4e0);

  const auto list = Ui::ScrollList<MultiEventMultiTouchScrollList>(tray, "TreeBrickList", Ui::Scroll::Vertical, 0,
                                                                   Insets::Symmetric(0, TrayRim));
  return list.Fill({0, TrayRim, TrayRim, TrayRim});
}

}  // namespace

std::vector<Ref<BaseDraggableBrick>> AddTreeBricks(Ref<BrickConnectivity> plate, const BrickModel& model,
                                                   const TreeBrickPlay& play) {
  const BrickList seated = AddSeatedModel<TeaPartyTreeDraggableBrick>(plate, model, PlayAt(play.dragPlaneZ));
  std::vector<Ref<BaseDraggableBrick>> bricks;
  for (std::size_t i = 0; i < seated.size(); ++i) {
    const auto brick = seated[i]->Get<TeaPartyTreeDraggableBrick>();
    Finish(brick, model[i].kind, play);
    bricks.push_back(brick);
  }
  return bricks;
}

Ref<TeaPartyBrickDispenser> AddTreeDispenser(Ref<Node> stage, const TreeBrickPlay& play) {
  const auto canvas = Ui::CameraCanvas(stage, "TreeDispenserCanvas");
  canvas->referenceSize = CanvasSize;
  const auto panel = Ui::Box(Ui::SafeArea(canvas), "TreeDispenser").Dock(Anchor::MiddleLeft, TrayWidth).Hidden();

  const auto dragOut = panel.GetNode()->Add<DragOutFromScrollListHandler>();
  dragOut->scrollList = AddTray(panel);
  dragOut->mainCanvas = canvas;

  const auto dispenser = panel.GetNode()->Add<TeaPartyBrickDispenser>();
  dispenser->rect = panel;
  dispenser->scrollList = dragOut->scrollList;
  dispenser->contentRect = dragOut->scrollList->content;
  dispenser->dragOutHandler = dragOut;
  for (const BrickKind& kind : Assortment()) dispenser->brickTemplates.push_back(TemplateOf(kind, play));

  const auto pop = AddSound(panel.GetNode(), "sfx_emb_item_spawn");
  dragOut->onElementDragOut.Wire(pop, [=] {
    if (!dispenser->IsLocked()) pop->PlayAudio2D();
  });
  return dispenser;
}

}  // namespace Content::TeaGarden
