#include "content/figures/FigureRig.h"

#include "content/SceneLayers.h"
#include "content/kit/MeshKit.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "figures/face/EyeBlinks.h"

namespace Content {
namespace {

constexpr float TouchRadiusPerHeight = 0.28f;
// It leans away from the camera, so that a figure that is lifted off the far edge of the floor does not loom up.
constexpr Vec3 DragPlaneNormal{0, 1, -0.65f};
constexpr float FootprintRadius = 0.4f;
// Under 0.1, the distance at which a walk counts as done.
constexpr float StoppingDistance = 0.05f;
// A brick that leans further lies aslant on something, and may well tip over with her.
constexpr float SteepestStudSeat = 30;

// An invisible brick with one logical peg, at `anchor`.
Ref<BrickConnectivity> AddVirtualBrick(Ref<Node> anchor, const char* name, Vec3 pegPosition = {}) {
  const auto brick = anchor->AddChild(name)->Add<BrickConnectivity>();
  AddPeg(brick, pegPosition, ConnectionType::Logical);
  return brick;
}

void AddHandsAndHead(Ref<Tokkel> figure, const BearBody& body) {
  figure->handParent_Left = body.leftHand;
  figure->handParent_Right = body.rightHand;
  figure->handParent_Both = body.bothHands;
  figure->virtualBrick_leftHand = AddVirtualBrick(body.leftHand, "LeftHandBrick");
  figure->virtualBrick_rightHand = AddVirtualBrick(body.rightHand, "RightHandBrick");
  figure->virtualBrick_bothHands = AddVirtualBrick(body.bothHands, "BothHandsBrick");
  figure->headBrick =
      AddVirtualBrick(body.head, "HeadBrick", body.head->InverseTransformPoint(body.headTop->Position()));
  figure->wigParent = body.wig;
}

// For the bricks it is a post one stud wide, so that it fits beside them; for a finger it is as wide as it looks.
void AddConnectorsAndColliders(Ref<Node> root, float height) {
  const auto brick = root->Add<BrickConnectivity>();
  brick->isGroundBrick = false;
  brick->steepestStudSeat = SteepestStudSeat;
  AddHole(brick, Zero, ConnectionType::Logical);
  AddHole(brick, Zero);
  AddBrickColliders(brick, {StudPitch, height, StudPitch});

  root->SetLayer(SceneLayers::Props);
  const auto touch = root->Add<CapsuleCollider>();
  touch->center = Up * height / 2;
  touch->radius = TouchRadiusPerHeight * height;
  touch->height = height;
}

void AddNavigation(Ref<Node> root, float height) {
  const auto agent = root->Add<NavigationAgent>();
  agent->radius = FootprintRadius;
  agent->stoppingDistance = StoppingDistance;
  const auto obstacle = root->Add<NavigationObstacle>();
  obstacle->radius = FootprintRadius;
  obstacle->height = height;
  obstacle->center = Up * height / 2;
  root->Add<Steering::Navigation>();
}

void AddFace(Ref<Node> root, const BearBody& body) {
  // A figure class may bring a looking controller of its own.
  Ref<LookingController> looking = root->Get<LookingController>();
  if (!looking) looking = root->Add<LookingController>();
  looking->neckJointTransform = body.neck;
  looking->animator = body.animator;
  AddBlinks(root, body);
}

Ref<ParticleSystem> AddCrumbs(Ref<Node> mouth) {
  const auto crumbs = mouth->AddChild("Crumbs")->Add<ParticleSystem>();
  crumbs->mesh = Model("Crumb", [](MeshKit& kit) { kit.Box({1, 0.7f, 0.8f}, 0.2f).Matte(); });
  crumbs->facing = ParticleSystem::Facing::Tumble;
  crumbs->shape = ParticleShape::Cone(60, 0.08f, Normalized(Forward + Up));
  crumbs->speed = {1.2f, 2.6f};
  crumbs->size = {0.05f, 0.11f};
  crumbs->spin = {-400, 400};
  crumbs->lifetime = {0.5f, 0.8f};
  crumbs->gravity = 10;
  crumbs->collisions.floor = 0;
  return crumbs;
}

}  // namespace

void AddBlinks(Ref<Node> root, const BearBody& body) {
  const auto blinks = root->Add<EyeBlinks>();
  if (body.faceRenderers.empty()) return;
  blinks->faceRenderer = body.faceRenderers.front();
  blinks->additionalFaceRenderers.assign(body.faceRenderers.begin() + 1, body.faceRenderers.end());
  blinks->eyesClosedTexture = body.eyesClosed;
}

Character CharacterOf(Bear bear) {
  constexpr std::array Characters{Character::Zorbin, Character::Tuvva, Character::Koshel, Character::Ramsa,
                                  Character::None};
  return Characters.at(static_cast<std::size_t>(bear));
}

const char* FigureName(Bear bear) {
  constexpr std::array Names{"Zorbin", "Tuvva", "Koshel", "Ramsa", "Quorrin"};
  return Names.at(static_cast<std::size_t>(bear));
}

void RigFigure(Ref<Tokkel> figure, const BearBody& body) {
  const Ref<Node> root = figure->GetNode();
  figure->GetDragSettings()->dragPlaneNormal = DragPlaneNormal;
  figure->GetDragSettings()->dragPlanePoint = Forward * FigureDragDepth;
  AddConnectorsAndColliders(root, body.height);
  AddHandsAndHead(figure, body);
  AddNavigation(root, body.height);
  AddFace(root, body);
  figure->breadcrumbsParticleSystem = AddCrumbs(body.mouth);
}

}  // namespace Content
