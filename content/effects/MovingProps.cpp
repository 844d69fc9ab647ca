/*
 * Builds props with parts that turn: doors and windows on hinges, a stack of flowers and the
 * wheels of a vehicle. Each kind gets its moving parts as child nodes, which are handed to the
 * component that turns them, so their meshes are modelled around the point they turn about. Doors
 * and windows share one path: RigFramed adds the frame, then HangLeaf makes the hinge, its
 * collider and the two sounds.
 */
#include "content/effects/MovingProps.h"

#include "content/effects/Liquids.h"
#include "content/effects/Reactions.h"
#include "content/scenery/Vehicles.h"
#include "engine/physics/Collider.h"

namespace Content {
namespace {

using namespace Palette;

constexpr float FrameWidth = 0.14f, LeafStandOff = 0.12f;
constexpr Vec3 WideOpen{0, 115, 0};

MeshPtr FrameMesh(Vec2 size) {
  return Model(Key("DoorFrame", size.x, size.y), [&](MeshKit& kit) {
    const float outer = size.x + 2 * FrameWidth;
    // The posts stand outside the opening. With a width of 1, a post's centre lies at 0.57 and it
    // reaches from 0.5 to 0.64, so the whole of `size` is left for the leaf.
    kit.Box({FrameWidth, size.y, 0.24f}).At((size.x + FrameWidth) / 2, size.y / 2, 0).Mirror().Paint(Ivory);
    kit.Box({outer + 0.12f, 0.18f, 0.3f}, 0.06f).At(0, size.y + 0.08f, 0).Paint(Ivory);
    kit.Box({outer + 0.12f, 0.12f, 0.5f}, 0.05f).At(0, -0.02f, 0).Paint(Ivory);
  });
}

// Leaves reach along +x from their hinge.
MeshPtr DoorLeaf(Color color) {
  return Model(Key("DoorLeaf", color), [&](MeshKit& kit) {
    const float middle = DoorSize.x / 2;
    // The leaf reaches from 0.06 up to DoorSize.y, so its lower edge clears the sill, whose top is
    // at 0.04.
    kit.Box({DoorSize.x, DoorSize.y - 0.06f, 0.12f}, 0.05f).At(middle, DoorSize.y / 2 + 0.03f, 0).Paint(color);
    kit.Box({0.8f, 0.65f, 0.17f}, 0.06f).At(middle, 0.58f, 0).Paint(Lighter(color, 0.2f));
    kit.Ball({0.6f, 0.6f, 0.2f}).At(middle, 1.68f, 0).Paint(Sky);
    kit.Torus(0.3f, 0.06f).Scale({1, 2, 1}).Turn(90, 0, 0).At(middle, 1.68f, 0).Paint(Ivory);
    kit.Ball(0.2f).At(DoorSize.x - 0.2f, 1.1f, -0.14f).Repeat(2, Forward * 0.28f).Paint(Yellow);
  });
}

MeshPtr WindowLeaf(Color color) {
  return Model(Key("WindowLeaf", color), [&](MeshKit& kit) {
    constexpr float Bar = 0.12f;
    const Vec3 middle = ToVec3(WindowSize / 2);
    kit.Box({WindowSize.x - Bar, WindowSize.y - Bar, 0.04f}, 0).At(middle).Paint(Sky, Lighter(Sky, 0.6f)).Glow(0.5f);
    // The outer bars end flush with the edges: from 0.06, steps of middle.x - 0.06 lead to the
    // middle and then to WindowSize.x - 0.06. The crossbars follow the same sum upwards.
    kit.Box({Bar, WindowSize.y, Bar}).At(Bar / 2, middle.y, 0).Repeat(3, Right * (middle.x - Bar / 2)).Paint(color);
    kit.Box({WindowSize.x, Bar, Bar}).At(middle.x, Bar / 2, 0).Repeat(3, Up * (middle.y - Bar / 2)).Paint(color);
    kit.Ball(0.16f).At(WindowSize.x - Bar / 2, middle.y, -0.1f).Paint(Yellow);
  });
}

MeshPtr FlowerMesh(Color petals, float radius) {
  return Model(Key("StackFlower", petals, radius), [&](MeshKit& kit) {
    kit.Ball(Vec3{0.85f, 0.26f, 0.62f} * radius).Turn(0, 0, 18).At(radius * 0.6f, 0.06f, 0).Around(5).Paint(petals);
    kit.Ball(Vec3{0.2f, 0.12f, 0.2f} * radius).At(radius * 0.75f, 0.06f + radius * 0.15f, 0).Around(5).Paint(White);
    kit.Ball(Vec3{0.55f, 0.45f, 0.55f} * radius).At(0, 0.08f, 0).Paint(Yellow);
  });
}

void RigFramed(Ref<TappableWindowOrDoor> part, Vec2 size, MeshPtr leaf) {
  const Ref<Node> node = part->GetNode();
  // This comes before HangLeaf, which adds a tap input of its own if it finds no TouchInput on the
  // node.
  MakeTappable(node, {size.x + 2 * FrameWidth, size.y, 0.3f});
  AddModel(node, FrameMesh(size));
  // The hinge sits on the opening's edge at -x, and as leaves reach along +x, the closed leaf
  // covers the opening.
  HangLeaf(part, std::move(leaf), {-size.x / 2, 0, -LeafStandOff}, WideOpen);
}

}  // namespace

Ref<Node> HangLeaf(Ref<TappableWindowOrDoor> part, MeshPtr leaf, Vec3 hinge, Vec3 openDegrees) {
  const Ref<Node> node = part->GetNode();
  if (!node->Get<TouchInput>()) AddTapInput(node);
  const auto swinging = node->AddChild("Hinge", hinge);
  // The collider hangs on the hinge, so it swings with the leaf and stays where the leaf is seen.
  // The bounds have to be read before the leaf is moved into ShowModel.
  const auto box = swinging->Add<BoxCollider>();
  box->center = leaf->GetBounds().Center();
  box->size = leaf->GetBounds().Size();
  ShowModel(swinging, std::move(leaf));

  part->swingingTransform = swinging;
  part->openRotation = openDegrees;
  part->openSFX = AddSound(node, "sfx_emb_door_open");
  part->closeSFX = AddSound(node, "sfx_emb_door_close");
  return swinging;
}

void RigDoor(Ref<TappableWindowOrDoor> door, Color color) { RigFramed(door, DoorSize, DoorLeaf(color)); }

void RigWindow(Ref<TappableWindowOrDoor> window, Color color) {
  RigFramed(window, WindowSize, WindowLeaf(color));
  // HangLeaf has already made both players with the door's sounds, so RigFramed must run first and
  // only the names are replaced here.
  window->openSFX->oneshotSFX = "sfx_emb_brick_window_open";
  window->closeSFX->oneshotSFX = "sfx_emb_brick_window_close";
}

Ref<FlowerStackSpinning> AddFlowerStack(Ref<Node> parent, Vec3 position) {
  const auto node = parent->AddChild("FlowerStack", position);
  ShowModel(node, Model("FlowerStackStem", [](MeshKit& kit) {
              kit.Cone(0.3f, 0.4f, 0.42f).Paint(Coral);
              kit.Torus(0.38f, 0.06f).At(0, 0.42f, 0).Paint(Coral);
              kit.Disc(0.36f).At(0, 0.43f, 0).Paint(Soil).Matte();
              kit.Cylinder(0.07f, 1.55f).Paint(Leaf);
            }));
  MakeTappable(node, {1.4f, 1.8f, 1.4f});

  const auto stack = node->Add<FlowerStackSpinning>();
  constexpr std::array Petals{Violet, Pink, Orange};
  // From the bottom up, the radii are 0.72, 0.61 and 0.5 and the heights 0.72, 1.12 and 1.52.
  // Petals stand 72 degrees apart, so a further turn of 36 sets each flower's petals over the gaps
  // of the one below.
  for (int i = 0; i < CountOf(Petals); ++i) {
    stack->flowerStack.push_back(
        AddModel(node, FlowerMesh(Petals.at(i), 0.72f - 0.11f * i), Up * (0.72f + 0.4f * i), 36.f * i));
  }
  stack->spinOneshot = AddSound(node, "sfx_spin");
  // The ball spans heights from 0.4 to 1.8 and so takes in all three flowers.
  stack->pouringTargetCollisions = {AddWaterTarget(node, Up * 1.1f, 0.7f).collision};
  return stack;
}

Ref<SpinningWheels> AddWheels(Ref<Node> vehicle, float track, float wheelbase, float radius) {
  const auto wheels = vehicle->Add<SpinningWheels>();
  wheels->wheelRadius = radius;
  for (float x : {-track / 2, track / 2}) {
    for (float z : {-wheelbase / 2, wheelbase / 2}) {
      // Lifting a wheel by its radius rests it on the vehicle's y = 0. The radius is also the
      // model's scale, so the wheel's mesh is taken to have a radius of 1.
      wheels->wheelTransforms.push_back(AddModel(vehicle, Models::ToyWheel(), {x, radius, z}, 0, radius));
    }
  }
  return wheels;
}

}  // namespace Content
