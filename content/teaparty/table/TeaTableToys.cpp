// The robot, the butterfly and the chest: their rigs and their animations.
#include "content/SceneLayers.h"
#include "content/effects/Particles.h"
#include "content/effects/Reactions.h"
#include "content/teaparty/table/TeaTable.h"
#include "content/teaparty/table/TeaTableModels.h"
#include "content/toybox/BrickFeedback.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/physics/Collider.h"
#include "foundation/extensions/MiscExtensions.h"

namespace Content::TeaGarden {
namespace {

using namespace TableModels;
using namespace Tracks;

// Joints are found by name: the names given here are the ones that the clips in the graphs below
// turn and move, so rename a joint in both places. The position is relative to the parent joint.
Ref<Node> AddJoint(Ref<Node> parent, const char* name, MeshPtr mesh, Vec3 position = {}) {
  const Ref<Node> joint = parent->AddChild(name, position);
  ShowModel(joint, std::move(mesh));
  return joint;
}

// The feet hang from the model and not from the Tin, so the Squawk clip squashes the body without
// dragging them along. The head, the key and the arms are children of the Tin and follow it, and
// the jaw follows the head.
void AddRobotParts(Ref<Node> model) {
  const Ref<Node> body = AddJoint(model, "Tin", RobotBody());
  AddJoint(AddJoint(body, "Head", RobotHead(), Up * RobotNeck), "Jaw", RobotJaw(), {0, 0.03f, -0.2f});
  AddJoint(body, "Key", RobotKey(), {0, 0.42f, -0.2f});
  AddJoint(body, "ArmLeft", RobotArm(), {-0.33f, 0.52f, 0});
  AddJoint(body, "ArmRight", RobotArm(), {0.33f, 0.52f, 0});
  AddJoint(model, "FootLeft", RobotFoot(), Left * 0.14f);
  AddJoint(model, "FootRight", RobotFoot(), Right * 0.14f);
  // These names must match the joints added above. The Tin and the Head are not in the list and
  // keep their shadows.
  for (const char* part : {"Jaw", "Key", "ArmLeft", "ArmRight", "FootLeft", "FootRight"})
    model->FindDescendant(part)->Get<MeshRenderer>()->castsShadows = false;
}

AnimationGraph RobotGraph() {
  AnimationGraph graph;
  auto& clockwork = graph.Layer("Clockwork");
  // Has no condition, so it is what plays while "isOn" is off. Still gives the head its tilt, and
  // Swing the sway about it.
  clockwork.Play(Clip("RunDown", 3, Clip::Loop).Turn("Head", Still({4, 0, 6})).Turn("Head", Swing({0, 6, 0})));
  // The tracks ahead of BothSides name the right foot and arm alone; the left ones get theirs from
  // it, a quarter out of step. "Shaker" is not one of the robot's parts but the node that
  // MakeGabbletron puts above them. The key makes a whole turn of 360 degrees in each loop of 0.6
  // seconds, so it ends where it began and the seam does not show.
  clockwork
      .Play(Clip("Scurry", 0.6f, Clip::Loop)
                .Move("FootRight", Swing({0, 0, 0.12f}, 2))
                .Move("FootRight", Hops({0, 0.05f, 0}, 2))
                .Turn("ArmRight", Swing({55, 0, 0}, 2))
                .Turn("ArmRight", Still({-20, 0, 25}))
                .BothSides(0.25f)
                .Turn("Shaker", Swing({0, 0, 7}, 2))
                .Move("Shaker", Hops({0, 0.06f, 0}, 4))
                .Turn("Head", Swing({0, 18, 0}))
                .Turn("Jaw", Hops({16, 0, 0}, 3))
                .Turn("Key", Steady({0, 0, 360})))
      .While("isOn");

  // A layer of its own, so that a squawk can come at any moment, whether the clockwork is running
  // or not. It rests in the empty state until "Squawk" is set off.
  auto& voice = graph.Layer("Voice");
  voice.Empty();
  voice
      .Play(Clip("Squawk", 0.55f)
                .Turn("ArmRight", {{0.12f, {0, 0, 140}, Ease::OutBack}, {0.38f, {0, 0, 120}}})
                .BothSides()
                .Squash("Tin", {{0.06f, -0.15f}, {0.18f, 0.16f}, {0.42f, -0.05f}})
                .Move("Head", {{0.15f, Up * 0.12f, Ease::OutBack}, {0.36f, Up * 0.1f}})
                .Turn("Head", {{0.15f, {-20, 0, 0}}, {0.36f, {-14, 0, 0}}})
                .Turn("Jaw", Hops({34, 0, 0}, 3)))
      .On("Squawk", 0.04f);
  return graph;
}

// As on the robot, the right wing alone is written out and BothSides gives the left one its share.
// Both wings hang from "Flutter", so its tilt and bobbing carry them along.
AnimationGraph ButterflyGraph() {
  AnimationGraph graph;
  auto& layer = graph.Layer("Wings");
  // At rest it stands up, to show its wings.
  layer.Play(Clip("Bask", 1.6f, Clip::Loop)
                 .Turn("WingRight", Hops({0, 0, 50}, 2))
                 .BothSides()
                 .Turn("Flutter", Still({-58, 0, 0})));
  // The wing beats 36 degrees either way about a raised pose of 44, so it goes from 8 to 80
  // degrees and never drops below level. The last, tiny movement of the body has the same count of
  // 8 as the wings, which keeps it in time with them.
  layer
      .Play(Clip("Fly", 1.8f, Clip::Loop)
                .Turn("WingRight", Swing({0, 0, 36}, 8))
                .Turn("WingRight", Still({0, 0, 44}))
                .BothSides()
                .Turn("Flutter", Still({-28, 0, 0}))
                .Turn("Flutter", Swing({0, 22, 12}))
                .Move("Flutter", Swing({0.16f, 0, 0}, 1, 0.25f))
                .Move("Flutter", Swing({0, 0.12f, 0}, 2))
                .Move("Flutter", Swing({0, -0.025f, 0}, 8)))
      .While("isFlying", 0.3f);
  return graph;
}

// The lid goes round from Shut to Open to Close and back to Shut, steered by "isOpen". Open holds
// its last pose for as long as that is on, and Close leads to Shut by itself when it has played.
AnimationGraph ChestGraph() {
  // Both clips use these, so that Close starts from the very pose that Open ends in. Lift is added
  // to the resting place of "Inside", 0.12 below the floor of the box, and so brings it to 0.66,
  // just under the rim at 0.78.
  constexpr Vec3 LidOpen{105, 0, 0}, Lift{0, 0.78f, 0};
  AnimationGraph graph;
  auto& lid = graph.Layer("Lid");
  lid.Empty("Shut");
  // What is inside rises on its cushion, or the front would hide it.
  lid.Play(Clip("Open", 0.5f, Clip::Hold)
               .Turn("Lid", {{0.26f, LidOpen, Ease::OutBack}})
               .Move("Inside", {{0.05f, Zero}, {0.32f, Lift, Ease::OutBack}})
               .Squash("Box", {{0.06f, -0.1f}, {0.2f, 0.08f}, {0.4f, 0}})
               .At(0.1f, [](Ref<Node> chest) { chest->GetInChildren<ParticleSystem>()->Play(); }))
      .To("Close", {.when = {When::IsOff("isOpen")}, .fade = 0.04f});
  // The cushion is down at 0.18 seconds, before the lid lands at 0.26, or the lid would pass
  // through what stands on it. The lid then bounces up by 9 degrees, and the box starts to settle
  // at the moment of the landing.
  lid.Play(Clip("Close", 0.55f)
               .Turn("Lid", {{0, LidOpen}, {0.26f, Zero, Ease::InQuad}, {0.34f, {9, 0, 0}}, {0.42f, Zero}})
               .Move("Inside", {{0, Lift}, {0.18f, Zero}})
               .Squash("Box", Settle(-0.1f, 2, 0.26f, 0.55f)))
      .To("Shut");
  // Close is in the list too, so a chest that is opened again while still closing does not have to
  // shut first. This comes after both states have been added, since it looks them up by name.
  for (const char* state : {"Shut", "Close"})
    lid.State(state).To("Open", {.when = {When::IsOn("isOpen")}, .fade = 0.04f});

  // Additive, because the Lid layer moves the same box and lid: the shaking is laid over their
  // pose instead of replacing it.
  auto& rattle = graph.Layer("Rattle").Additive();
  rattle.Empty();
  // Box and lid both hop 4 times, so the lid flaps in time with the jumps.
  rattle
      .Play(Clip("Shake", 1.1f)
                .Turn("Box", Wiggle({0, 3, 6}, 5, 0, 1.1f))
                .Move("Box", Hops({0, 0.12f, 0}, 4))
                .Turn("Lid", Hops({16, 0, 0}, 4)))
      .On("Shake", 0.04f);
  return graph;
}

}  // namespace

Ref<TeaPartyGabbletron> MakeGabbletron(Ref<Node> node) {
  constexpr Vec3 Size{0.7f, RobotHeight, 0.6f};
  const auto brick = MakeHeldItem(node, {.size = Size, .grip = {0, 0.3f, -0.3f}})->GetBrickConnectivity();
  // On top of the head, at the robot's full height.
  AddPeg(brick, Up * RobotHeight);
  // A finger has to be able to catch it on the run.
  node->Get<BoxCollider>()->size = Size + Vec3{0.5f, 0.3f, 0.5f};

  const auto toy = node->Add<TeaPartyGabbletron>();
  // Put between the node and the meshes, so that the Scurry clip can rock and bounce the whole
  // model while the node, with its collider and its agent, stays level.
  toy->shakeEffectTransform = node->AddChild("Shaker");
  brick->meshesParent->SetParent(toy->shakeEffectTransform);
  AddRobotParts(brick->meshesParent);
  node->Add<Animator>()->SetGraph(RobotGraph());

  // Switched off to begin with, so that the robot stays where it is put until the agent is
  // enabled.
  const auto agent = node->Add<NavigationAgent>();
  agent->radius = 0.3f;
  agent->speed = 3;
  agent->SetEnabled(false);
  return toy;
}

Ref<TeaPartyButterfly> MakeButterfly(Ref<Node> node, Ref<Node> chaser) {
  constexpr float BodyHeight = 0.2f;
  node->SetLayer(SceneLayers::Props);
  MakeDraggable(node);
  node->Get<DragSettings>()->dragPlanePoint = Forward * ItemDragDepth;
  node->Get<DragSettings>()->dragAngles = Zero;
  // Reaches from 0.25 below the node to 0.95 above it, well past the wings' joint. Being a
  // trigger, it feels touches but pushes nothing away.
  const auto touch = node->Add<SphereCollider>();
  touch->isTrigger = true;
  touch->center = Up * 0.35f;
  touch->radius = 0.6f;

  const auto brick = node->Add<BrickConnectivity>();
  brick->isGroundBrick = false;
  brick->snappingDistance = 0.15f;  // from a figure's tummy to the top of its head
  AddHole(brick, Zero, ConnectionType::Logical);
  // The hole is at the node's origin and the model 0.2 above it, so a seated butterfly has its
  // body clear of what it sits on.
  brick->meshesParent = node->AddChild("Model", Up * BodyHeight);
  const Ref<Node> body = AddJoint(brick->meshesParent, "Flutter", ButterflyBody());
  AddJoint(body, "WingLeft", ButterflyWing(-1));
  AddJoint(body, "WingRight", ButterflyWing(1));
  node->Add<Animator>()->SetGraph(ButterflyGraph());

  const auto feedback = node->Add<BrickFeedback>();
  feedback->touchSound = "sfx_flutter";
  feedback->clickSound = feedback->unclickSound = "";
  const auto sparkles = Particles::AddSparkleBurst(node, Up * BodyHeight, Palette::Butter);
  sparkles->GetNode()->SetLocalScale(One * 0.6f);
  node->Get<TouchInput>()->onTap.Wire(sparkles, &ParticleSystem::Play);
  PlayOnTap(node->Get<TouchInput>(), {}, "sfx_sparkle");

  // Less than the butterfly's ceiling, so that it only tempts him when it comes down.
  const auto temptation = node->Add<TeaPartyAreaTrigger>();
  temptation->otherTransform = chaser;
  temptation->radius = 2.4f;
  return node->Add<TeaPartyButterfly>();
}

Ref<TeaPartyChest> MakeToyChest(Ref<Node> node) {
  node->SetLayer(SceneLayers::Props);
  const Ref<Node> box = AddJoint(node->AddChild("Pivot"), "Box", ChestBox());
  // The joint is the hinge, on the upper edge at the back, 0.78 up and 0.55 behind the middle. As
  // a child of the box, the lid goes along when the box is squashed or shaken.
  const Ref<Node> lid = AddJoint(box, "Lid", ChestLid(), {0, ChestSize.y, ChestSize.z / 2});
  // Fingers can also tap the lid, and its collider turns with it. The origin is at the hinge, so
  // the centre is half a depth forward, which puts it over the middle of the box.
  const auto lidTouch = lid->Add<BoxCollider>();
  lidTouch->size = WithY(ChestSize, ChestLidHeight);
  lidTouch->center = {0, ChestLidHeight / 2, -ChestSize.z / 2};
  MakeTappable(node, ChestSize);
  const auto obstacle = node->Add<NavigationObstacle>();
  obstacle->form = NavigationObstacle::Form::Box;
  obstacle->size = ChestSize;
  obstacle->center = Up * ChestSize.y / 2;
  Particles::AddSparkleBurst(node, Up * (ChestSize.y + 0.3f));

  const auto brick = node->Add<BrickConnectivity>();
  const auto chest = node->Add<TeaPartyChest>();
  chest->aimPeg = AddPeg(brick, Up * (ChestSize.y + 0.35f), ConnectionType::Logical);
  chest->inChestPeg = AddPeg(brick, Down * 0.12f, ConnectionType::Logical);
  // The clips of ChestGraph raise the node of this name, and with it the peg and the cushion.
  // Without the name they would have nothing to lift.
  chest->inChestPeg->GetNode()->SetName("Inside");
  AddModel(chest->inChestPeg->GetNode(), ChestCushion());
  // At a corner, so that the figure does not hide what it is doing.
  chest->tokkelFloorMark = node->AddChild("FloorMark", {-1.5f, 0, -0.35f});
  node->Add<Animator>()->SetGraph(ChestGraph());
  return chest;
}

}  // namespace Content::TeaGarden
