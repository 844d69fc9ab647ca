/*
 * Assembles a bear from separate meshes on a tree of nodes and joins it to an Animator and a
 * BearPuppet. The figure below the root is scaled to the bear's size, while the sockets for hands,
 * mouth and hat hang from the root unscaled and are placed by the puppet's Follow. AddPosedBear
 * freezes such a body in one pose, and AddToPortrait uses that for a sitter it then destroys.
 */
#include "content/figures/Bear.h"

#include "content/figures/bear/BearGraph.h"
#include "content/figures/bear/BearMaterials.h"
#include "content/figures/bear/BearModels.h"
#include "content/figures/bear/BearPuppet.h"
#include "content/figures/bear/BearSkeleton.h"
#include "engine/animation/Animator.h"
#include "engine/render/Portrait.h"

namespace Content {
namespace {

using namespace BearSkeleton;

constexpr Vec3 MouthFromAnchor{0, 0.2f, 0.3f};

struct Side {
  std::string name;
  // Multiplies positions given for the right side. The limb meshes are the same on both sides.
  Vec3 mirror;
};
const Side LeftSide{"Left", {-1, 1, 1}}, RightSide{"Right", One};

Ref<Node> AddLimb(Ref<Node> parent, const std::string& name, Vec3 joint, MeshPtr mesh, const BearLook& look) {
  const Ref<Node> limb = parent->AddChild(name, joint);
  BearMaterials::Dress(*ShowModel(limb, std::move(mesh)), look.fur, look.shirt);
  return limb;
}

BearPuppet::Arm AddArm(Ref<Node> torso, Ref<Node> sockets, const Side& side, const BearLook& look) {
  // Reach, arm and paw are siblings under the torso, not a chain, so moving one does not carry the
  // others. The grip goes to the sockets, clear of the figure's scale.
  return {.reach = torso->AddChild("Reach" + side.name, PawAtRest * side.mirror),
          .limb = AddLimb(torso, "Arm" + side.name, Shoulder * side.mirror, BearModels::Arm(), look),
          .paw = AddLimb(torso, "Paw" + side.name, Zero, BearModels::Paw(), look),
          .grip = sockets->AddChild(side.name + "Hand")};
}

// Also fills in the face renderers, closed eyes and wig of `body`. It gives the face rather than
// the head, because Mouth and Crown are measured from there.
Ref<Node> AddHead(Ref<Node> neck, Bear bear, BearBody& body) {
  const BearLook look = LookOf(bear);
  const Ref<Node> head = neck->AddChild("Head");
  head->SetLocalScale(Vec3(look.headSize));
  const Ref<Node> face = head->AddChild("Face", HeadCentre);
  body.faceRenderers = {ShowModel(face, BearModels::Head(bear), BearMaterials::Face(look))};
  body.eyesClosed = BearMaterials::EyesClosed();
  body.wig = face->AddChild("Wig");
  ShowModel(body.wig, BearModels::Wig(bear));
  for (const Side& side : {LeftSide, RightSide}) {
    // The sign of x splays the ears apart: -EarSplay on the right, +EarSplay on the left.
    AddLimb(face, "Ear" + side.name, EarRoot * side.mirror, BearModels::Ear(), look)
        ->SetLocalEulerAngles({0, 0, -EarSplay * side.mirror.x});
  }
  return face;
}

}  // namespace

BearBody AddBearBody(Ref<Node> root, Bear bear) {
  const BearLook look = LookOf(bear);
  const Ref<Node> figure = root->AddChild("Bear");
  figure->SetLocalScale(Vec3(look.size));
  const Ref<Node> stance = figure->AddChild("Body")->AddChild("Stance");
  for (const Side& side : {LeftSide, RightSide}) {
    AddLimb(stance, "Leg" + side.name, Hip * side.mirror, BearModels::Leg(), look);
  }
  const Ref<Node> torso = stance->AddChild("Torso", Waist);
  ShowModel(torso, BearModels::Torso(bear));

  BearBody body;
  body.neck = torso->AddChild("Neck", Neck);
  const Ref<Node> face = AddHead(body.neck, bear, body);
  // Only the part above the neck grows with headSize, and the whole with size, because the height
  // is counted in the root's unscaled space.
  body.height = (Waist.y + Neck.y + (HeadCentre.y + Crown.y) * look.headSize) * look.size;

  const Ref<Node> sockets = root->AddChild("Sockets");
  const BearPuppet::Arm left = AddArm(torso, sockets, LeftSide, look), right = AddArm(torso, sockets, RightSide, look);
  body.leftHand = left.grip;
  body.rightHand = right.grip;
  body.bothHands = sockets->AddChild("BothHands");
  body.mouth = sockets->AddChild("Mouth");
  body.headTop = sockets->AddChild("HeadTop");
  // It goes with the crown, so that a hat on it stays put when the head squashes.
  body.head = body.headTop->AddChild("HeadAnchor", (Mouth - Crown) * look.headSize * look.size - MouthFromAnchor);

  body.animator = root->Add<Animator>();
  body.animator->SetGraph(BearGraph::Shared());
  const auto puppet = figure->Add<BearPuppet>([&](BearPuppet& made) {
    made.animator = body.animator;
    made.left = left;
    made.right = right;
    made.bothHands = body.bothHands;
    made.followers = {{body.mouth, face, Mouth}, {body.headTop, face, Crown}};
    // Small bears move faster: a size of 0.5 gives a pace of 2.
    made.pace = 1 / look.size;
  });
  // Puts the sockets in place right away, as they were created without positions.
  puppet->Follow();
  return body;
}

BearBody AddPosedBear(Ref<Node> root, Bear bear, BearPose pose) {
  const BearBody body = AddBearBody(root, bear);
  body.animator->SetFloat(pose.parameter, pose.value);
  // The pose needs its parameter first and then the time to settle into it. Follow comes after
  // that, to bring paws and sockets to the final pose before the puppet is switched off.
  body.animator->Advance(pose.seconds);
  body.animator->SetEnabled(false);
  const auto puppet = root->GetInChildren<BearPuppet>();
  puppet->Follow();
  puppet->SetEnabled(false);
  return body;
}

void AddToPortrait(Portrait& portrait, Bear bear, BearPose pose, Vec3 position, float yaw) {
  const Ref<Node> model = Node::CreateDormant("Sitter");
  AddPosedBear(model, bear, pose);
  // Position and yaw go into the transform for the portrait; the sitter itself stays unmoved.
  portrait.Add(model, Trs(position, Euler(0, yaw, 0)));
  DestroyNow(model);
}

}  // namespace Content
