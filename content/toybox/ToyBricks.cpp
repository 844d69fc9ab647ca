/*
 * Assembles toy bricks from a BrickKind: connectivity first, then the model and material that are
 * read from it, then what is needed to play with them. MakeFixedBrick gives a brick that can be
 * looked at and built on, and AddBrickPlay adds dragging, falling and feedback to such a node
 * afterwards. AddBasePlate puts its own pegs together and shares only the looks. StartSeated poses
 * a brick on another at once but leaves the connection to a component that makes it on creation.
 */
#include "content/toybox/ToyBricks.h"

#include "bricks/behaviours/LooseBrickSwitches.h"
#include "bricks/blueprints/Blueprint.h"
#include "bricks/materials/KanvoBrickMaterial.h"
#include "bricks/utils/VisibilityChangeHandler.h"
#include "content/toybox/BrickFeedback.h"
#include "content/toybox/BrickRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/render/Texture.h"

namespace Content {
namespace {

class SeatOnCreation final : public Component {
 public:
  // One after the connectivity, so that the brick's own set-up has run before it is connected.
  static constexpr int Order = BrickConnectivity::Order + 1;

  PegAndHolePair seat;

 protected:
  void OnCreate() override { Get<BrickConnectivity>()->Connect(seat.peg, seat.hole, false); }
};

// Keeps the picture square and centred on a face that is not. A face of 4 by 2 gets a tiling of
// (2, 1) and an offset of (-0.5, 0), so the picture fills the middle half of the width.
void ShowDecal(KanvoBrickMaterial& look, const BrickKind& kind) {
  const Vec2 face = XY(kind.size.Extent());
  look.decal = Texture::Load(kind.decal);
  look.decalTiling = face / std::min(face.x, face.y);
  look.decalOffset = (1.f - look.decalTiling) / 2;
}

void AddLooks(Ref<BrickConnectivity> brick, const BrickKind& kind) {
  const bool isClear = kind.color.a < 1;
  brick->meshesParent = brick->GetNode()->AddChild("Model");
  const auto renderer = brick->meshesParent->Add<BrickRenderer>();
  renderer->mesh = kind.WholeMesh();
  renderer->body = kind.BodyMesh();
  renderer->coversStuds = kind.HidesStudsBelow();
  renderer->solids = kind.Solids();
  // Takes the pegs as they are now, so they have to be added before this call; a later one would
  // be missing from the renderer.
  for (Ref<Peg> peg : brick->pegs) renderer->studs.push_back({peg, peg->GetNode()->LocalPosition()});

  const auto look = brick->meshesParent->Add<KanvoBrickMaterial>();
  look->color = kind.color;
  if (isClear) look->preset = KanvoBrickMaterial::MaterialPreset::Transparent;
  if (!kind.decal.empty()) ShowDecal(*look, kind);

  // A prototype never wakes, yet sits for portraits.
  look->SetFromClone(look->Clone());
  // Has to agree with the preset above: a colour with an alpha of 0.55 takes the transparent
  // shader, one of 1 the solid.
  renderer->material =
      Material::Create(isClear ? KanvoBrickMaterial::PathToTransparentShader : KanvoBrickMaterial::PathToSolidShader);
  renderer->material->SetMainTexture(look->decal);
}

}  // namespace

Ref<BrickConnectivity> MakeFixedBrick(Ref<Node> node, const BrickKind& kind) {
  const auto brick = AddBrickRig(node, kind.size, [&](int x, int z) { return kind.HasStud(x, z); });
  AddLooks(brick, kind);
  const auto descriptor = node->Add<BrickDescriptor>();
  descriptor->brickId = kind.BrickId();
  descriptor->colorId = kind.ColorId();
  descriptor->decalId = kind.decal;
  return brick;
}

// The node needs its DragSettings and a BrickConnectivity with `meshesParent` set already, as both
// are read here.
void AddBrickPlay(Ref<Node> node, const BrickPlay& play) {
  const auto drag = node->Get<DragSettings>();
  drag->dragAngles = {};
  drag->dragPlanePoint.z = play.dragPlaneZ;
  if (play.falls) node->Add<DraggableBrickGravity>();
  node->Add<VisibilityChangeHandler>()->visibleMesh = node->Get<BrickConnectivity>()->meshesParent;
  const auto feedback = node->Add<BrickFeedback>();
  if (!play.clicks) feedback->clickSound = feedback->unclickSound = "";
}

Ref<Collider> AddFrontKerb(Ref<Node> parent, float front) {
  constexpr float Height = 12, Depth = 3, Length = 80;
  // The box reaches from 1 below the ground to 11 above it, and its inner face lies exactly at
  // `front`, with the depth going away from the bricks.
  const Ref<Node> kerb = parent->AddChild("FrontKerb", {0, Height / 2 - 1, front - Depth / 2});
  kerb->SetLayer(Layers::IgnoreRaycast);
  const auto box = kerb->Add<BoxCollider>();
  box->size = {Length, Height, Depth};
  return box;
}

Ref<BrickConnectivity> AddBasePlate(Ref<Node> parent, int width, int depth, Color color, Vec3 position) {
  const BrickSize size{width, depth, PlateHeight};
  // Kept dormant until pegs, colliders and looks are all in place, so that no component wakes on a
  // half-built plate.
  const Ref<Node> node = parent->AddDormantChild("BasePlate", position);
  const auto plate = node->Add<BrickConnectivity>();
  for (int z = 0; z < depth; ++z) {
    // Row by row with x running fastest, so on a plate 14 wide the peg at column 3, row 2 is added
    // after 2 * 14 + 3 = 31 others.
    for (int x = 0; x < width; ++x) AddPeg(plate, size.Cell(x, z) + Up * size.height);
  }
  AddBrickColliders(plate, size.Extent());
  AddLooks(plate, {size, color});
  node->Wake();
  return plate;
}

void StartSeated(Ref<BrickConnectivity> upper, Ref<Peg> peg, Ref<Hole> hole) {
  const Pose seat = upper->EvaluateAttachedPositionAndRotation(peg, hole);
  upper->GetNode()->SetPositionAndRotation(seat.position, seat.rotation);
  // The seat is filled in through the callback, not after Add returns, because OnCreate reads it.
  upper->GetNode()->Add<SeatOnCreation>([&](SeatOnCreation& added) { added.seat = {peg, hole}; });
}

// `peg` counts in the lower brick and `hole` in the upper one; an index out of range throws.
void StartSeated(Ref<BrickConnectivity> upper, Ref<BrickConnectivity> lower, int peg, int hole) {
  StartSeated(upper, lower->pegs.at(peg), upper->holes.at(hole));
}

}  // namespace Content
