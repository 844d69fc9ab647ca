/*
 * Makes the bricks of the big tree, both those seated on it from the start and those that the tray
 * gives out. The two kinds take different ways in, AddTreeBricks from a model and TemplateOf from
 * a single kind, but both pass through Finish, so they look, sound and drag alike. PlayAt and the
 * ground in TreeBrickPlay are shared by them as well. What is special to a piece hangs on its
 * name, which is set where the piece is modelled, so the two must be changed together.
 */
#include "content/teaparty/tree/TreeBricks.h"

#include "Playpacks/00_TeaParty/TeaParty_AudioID.h"
#include "bricks/materials/KanvoBrickMaterial.h"
#include "content/effects/Reactions.h"
#include "content/teaparty/tree/TreeModels.h"
#include "content/toybox/BrickFeedback.h"
#include "content/toybox/BrickRenderer.h"
#include "content/toybox/BrickTray.h"

namespace Content::TeaGarden {
namespace {

using namespace Palette;

constexpr Vec3 FacingTheCamera{0, 180, 0};

// The dispenser gets its templates in this order. The plain bricks at the end have neither a name
// nor a body of their own, so Finish gives them no special sound or shine.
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

// Gathers the materials from the children, so the brick must have its model by now.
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
  const auto look = brick->GetInChildren<BrickRenderer>();
  look->drawsStudsApart = true;
  // The tree's own studded pieces are solid underneath, as a plain brick is.
  if (kind.body && kind.HasStud(0, 0)) look->coversStuds = true;
  // Foliage, branch and stump are not the plain boxes that their sizes suggest, so their own
  // solids are handed over.
  look->solids = TreePieces::Solids(kind);
  // A white brick has a painted model, which can only be dimmed.
  brick->dragOutElementSettings = {
      {.colour = kind.color, .lockedColour = kind.color == White ? Darker(Tin, 0.2f) : Tin}};
  if (kind.name == "Bird" || kind.name == "Owl") brick->Get<BrickFeedback>()->touchSound = "sfx_bird";
  if (kind.name == "Leaves" || kind.name == "Tuft") brick->Get<BrickFeedback>()->touchSound = "sfx_rustle";
  if (kind.name == "Star") MakeShine(brick->GetNode());
  TreePieces::MakeBlink(brick->GetBrickConnectivity()->meshesParent, kind);
}

// The callback holds copies of the kind and of the play settings, because the list that the kind
// comes from is gone once AddTreeDispenser has run through it.
Template<TeaPartyTreeDraggableBrick> TemplateOf(const BrickKind& kind, const TreeBrickPlay& play) {
  return BrickTemplate<TeaPartyTreeDraggableBrick>(kind, PlayAt(play.dragPlaneZ), [kind, play](auto brick) {
    // Only the tray's bricks are turned here; those on the tree are seated on a plate that is
    // turned already.
    brick->GetNode()->SetLocalEulerAngles(FacingTheCamera);
    Finish(brick, kind, play);
  });
}

}  // namespace

std::vector<Ref<BaseDraggableBrick>> AddTreeBricks(Ref<BrickConnectivity> plate, const BrickModel& model,
                                                   const TreeBrickPlay& play) {
  const BrickList seated = AddSeatedModel<TeaPartyTreeDraggableBrick>(plate, model, PlayAt(play.dragPlaneZ));
  std::vector<Ref<BaseDraggableBrick>> bricks;
  // Relies on the seated bricks being in the order of the model, so that each is finished as its
  // own kind.
  for (std::size_t i = 0; i < seated.size(); ++i) {
    const auto brick = seated[i]->Get<TeaPartyTreeDraggableBrick>();
    Finish(brick, model[i].kind, play);
    bricks.push_back(brick);
  }
  return bricks;
}

Ref<TeaPartyBrickDispenser> AddTreeDispenser(Ref<Node> stage, const TreeBrickPlay& play) {
  const auto dispenser = AddBrickTray<TeaPartyBrickDispenser>(stage, {.name = "Tree"});
  for (const BrickKind& kind : Assortment()) dispenser->brickTemplates.push_back(TemplateOf(kind, play));
  return dispenser;
}

}  // namespace Content::TeaGarden
