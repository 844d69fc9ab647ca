/*
 * Turns a node that already has its prop and its draggable brick into a finished tool. The mesh
 * functions model each tool standing on its origin or pointing along +z, and RigTool shifts the
 * model so that the node's origin lies at the spout, then adds collider, grip and drag limits. The
 * Rig functions add the stream and the sounds to the group that RigTool returns. A hose goes
 * through RigHose first, which docks the handle at its station, and gets its pouring prop
 * afterwards.
 */
#include "content/effects/WaterTools.h"

#include "bricks/behaviours/ReturnToOrigin.h"
#include "content/SceneLayers.h"
#include "content/effects/EffectMaterials.h"
#include "content/effects/Liquids.h"
#include "content/effects/Particles.h"
#include "content/effects/Reactions.h"
#include "content/toybox/BrickFeedback.h"
#include "content/toybox/Holdables.h"
#include "engine/physics/Collider.h"

namespace Content {
namespace {

using namespace Palette;

// In the model's space, where it stands on the origin and pours towards +z.
struct ToolShape {
  MeshPtr model;
  Vec3 pivot;  // what is brought to the target: the spout
  // Where a hand holds it, in the same space as the pivot.
  Vec3 grip;
  // At rest and while dragged. The quarter turn about y shows the tool from the side, with its
  // spout along x.
  Vec3 restAngles{0, 90, 0}, dragAngles{0, 90, 0};
};

constexpr float TouchMargin = 0.15f;
// Both the place of the spout in the mesh and the pivot of the tool. The can's neck is drawn with
// numbers of its own, so it has to be changed along with CanRose, while the pitcher's spout is
// derived from PitcherLip.
constexpr Vec3 CanRose{0, 0.92f, 1.02f}, PitcherLip{0, 0.98f, 0.5f};
// In the handle's group, whose origin is the nozzle's own, as RigHose gives no pivot.
constexpr Vec3 NozzleTip{0, 0, 0.55f};
constexpr float RoseTilt = 40;  // degrees above the horizontal

MeshPtr WateringCanMesh(Color color) {
  // The colour is painted into the mesh, so it belongs in the key. A new parameter that alters the
  // mesh belongs there too.
  return Model(Key("WateringCan", color), [&](MeshKit& kit) {
    kit.Lathe({{0, 0}, {0.46f, 0}, {0.4f, 0.85f}, {0.3f, 0.85f}, {0.3f, 0.7f}, {0, 0.7f}}, 0.08f).Paint(color);
    kit.Disc(0.31f).At(0, 0.76f, 0).Paint(Water);
    kit.Torus(0.36f, 0.06f).At(0, 0.85f, 0).Paint(Yellow);
    kit.Sweep({{0, 0.2f, 0.35f}, {0, 0.5f, 0.62f}, {0, 0.76f, 0.84f}}, 0.12f, 0.07f).Paint(color);
    kit.Sweep({{0, 0.72f, -0.38f}, {0, 0.8f, -0.66f}, {0, 0.45f, -0.76f}, {0, 0.18f, -0.42f}}, 0.065f).Paint(Yellow);

    MeshKit rose;
    rose.Cone(0.08f, 0.23f, 0.24f, 0.04f).At(0, -0.24f, 0).Paint(Yellow);
    rose.Ball(0.055f).At(0.12f, -0.01f, 0).Around(6).Paint(Slate);
    // The rose is modelled facing up, with its face at height 0. Turning it by 90 - 40 = 50
    // degrees leaves it facing 40 above the horizontal, with the middle of its face exactly on
    // CanRose.
    kit.Add(rose).Turn(90 - RoseTilt, 0, 0).At(CanRose);

    MeshKit daisy;
    daisy.Ball({0.05f, 0.17f, 0.14f}).At(0, 0.13f, 0).Around(5, Right).Paint(White);
    daisy.Ball({0.09f, 0.14f, 0.14f}).Paint(Yellow);
    // The lean of 4 degrees follows the can's wall, which narrows from 0.46 to 0.4 over a height
    // of 0.85. Mirror puts a second daisy on the other side.
    kit.Add(daisy).Turn(0, 0, 4).At(0.425f, 0.42f, 0).Mirror();
  });
}

MeshPtr PitcherMesh(Color color, Color liquid) {
  return Model(Key("Pitcher", color, liquid), [&](MeshKit& kit) {
    kit.Lathe({{0, 0}, {0.34f, 0}, {0.5f, 0.35f}, {0.3f, 0.78f}, {0.35f, 1}, {0.28f, 1}, {0.24f, 0.8f}, {0, 0.8f}},
              0.2f)
        .Paint(color);
    kit.Disc(0.28f).At(0, 0.93f, 0).Paint(liquid);
    kit.Sweep({{0, 0.74f, 0.24f}, PitcherLip - Vec3{0, 0.03f, 0.04f}}, 0.14f, 0.06f).Paint(color);
    kit.Sweep({{0, 0.85f, -0.3f}, {0, 0.85f, -0.62f}, {0, 0.5f, -0.7f}, {0, 0.28f, -0.4f}}, 0.06f).Paint(Ivory);
    kit.Ball({0.14f, 0.14f, 0.06f}).At(0, 0.38f, 0.43f).Around(9).Paint(Ivory);
  });
}

// The bristles point along +z.
MeshPtr BrushMesh(Color color) {
  return Model(Key("Brush", color), [&](MeshKit& kit) {
    kit.Extrude(Outlines::RoundedRect({1.05f, 0.55f}, 0.25f), 0.2f, 0.08f).Paint(color);
    kit.Sweep({{-0.32f, 0, -0.08f}, {-0.24f, 0, -0.3f}, {0.24f, 0, -0.3f}, {0.32f, 0, -0.08f}}, 0.07f).Paint(Red);
    for (int column = -3; column <= 3; ++column) {
      for (int row = -1; row <= 1; ++row) {
        // The outermost columns have their rows closer together, to stay within the rounded
        // corners of the plate.
        const Vec3 root{column * 0.135f, row * (std::abs(column) == 3 ? 0.1f : 0.18f), 0.08f};
        // Scaling the root gives the tip, so the bristles fan out from the middle. The one at
        // column 2, row 1 runs from (0.27, 0.18, 0.08) to about (0.34, 0.26, 0.34). For odd
        // negative columns the remainder is -1, which still counts as true and gives Ivory.
        kit.Capsule(root, root * Vec3{1.25f, 1.45f, 4.2f}, 0.06f).Paint(column % 2 ? Ivory : Butter).Matte();
      }
    }
  });
}

MeshPtr NozzleMesh() {
  return Model("HoseNozzle", [](MeshKit& kit) {
    MeshKit upright;
    upright.Lathe({{0, -0.42f}, {0.12f, -0.42f}, {0.18f, 0}, {0.13f, 0.3f}, {0, 0.3f}}, 0.15f).Paint(Yellow);
    upright.Torus(0.14f, 0.045f).At(0, -0.3f, 0).Repeat(2, Up * 0.13f).Paint(Orange);
    upright.Cone(0.14f, 0.24f, 0.3f, 0.06f).At(0, 0.25f, 0).Paint(Red);
    upright.Cylinder(0.16f, 0.03f, 0.01f).At(0, 0.53f, 0).Paint(Navy);
    // Modelled along +y and laid over to point along +z, as the docks and NozzleTip expect.
    kit.Add(upright).Turn(90, 0, 0);
  });
}

MeshPtr HosePostMesh(Color hose) {
  return Model(Key("HosePost", hose), [&](MeshKit& kit) {
    kit.Box({1.1f, 0.2f, 0.9f}, 0.08f).At(0, 0.1f, 0).Paint(Stone).Matte();
    kit.Box({0.42f, 1.75f, 0.36f}, 0.12f).At(0, 1, 0).Paint(Blue);
    kit.Cylinder(0.06f, 0.2f).At(0, 1.85f, 0).Paint(Tin);
    kit.Capsule({0, 2.05f, 0}, {0.22f, 2.05f, 0}, 0.07f).Around(4).Paint(Red);
    kit.Sweep({{0, 1.5f, -0.1f}, {0, 1.42f, -0.45f}, {0, 1.55f, -0.68f}}, 0.055f).Paint(Tin);

    MeshKit reel;
    reel.Cylinder(0.55f, 0.07f).Paint(Ivory);
    reel.Torus(0.42f, 0.075f).At(0, 0.14f, 0).Paint(hose);
    reel.Torus(0.28f, 0.075f).At(0, 0.17f, 0).Paint(hose);
    reel.Cylinder(0.18f, 0.3f, 0.07f).Paint(Red);
    // Turns the reel's axis towards -z and sets it on the front of the post, which is 0.36 deep
    // and so ends at -0.18.
    kit.Add(reel).Turn(-90, 0, 0).At(0, 0.8f, -0.18f);
  });
}

// Makes the node a brick that hops home. Gives the visible part, which is free to be animated about the pivot.
Ref<Node> RigTool(Ref<Node> node, const ToolShape& shape, const ToolPlay& play) {
  // The node must have its DragSettings by now, and an AccessoryItem if figures are to hold it.
  node->SetLayer(SceneLayers::Props);
  const Ref<Node> group = node->AddChild("Group");
  const Bounds bounds = shape.model->GetBounds();

  const auto brick = node->Add<BrickConnectivity>();
  brick->isGroundBrick = false;
  // Puts the pivot at the origin of the group, so that turning the group swings the tool about its
  // spout. Collider and grip are shifted by the same amount to stay with the model.
  brick->meshesParent = AddModel(group, shape.model, -shape.pivot);
  const auto body = node->AddChild("Body")->Add<BoxCollider>();
  body->center = bounds.Center() - shape.pivot;
  body->size = bounds.Padded(TouchMargin).Size();
  brick->bodyCollider = body;
  const Ref<Hole> grip = AddHole(brick, shape.grip - shape.pivot, ConnectionType::Logical);
  if (const auto item = node->Get<AccessoryItem>()) item->hole = grip;

  const Quat rest = Euler(shape.restAngles);
  // Moves the node to where the pivot lies once the model is turned to rest, and raises it until
  // the lowest point is at the node's old height. The can's node goes 0.92 up and 1.02 sideways,
  // while its foot stays at the position that was asked for.
  const Vec3 lift = rest * shape.pivot - Up * bounds.Transformed(Trs(Zero, rest)).min.y;
  node->SetLocalPosition(node->LocalPosition() + lift);
  node->SetLocalRotation(rest);

  const auto drag = node->Get<DragSettings>();
  drag->dragAngles = shape.dragAngles;
  drag->dragPlanePoint = Forward * play.dragPlaneZ;
  // Read after the lift, so the tool cannot be dragged lower than it rests.
  drag->minDragHeight = node->Position().y;
  node->Add<ReturnToOrigin>();
  node->Add<BrickFeedback>();
  return group;
}

// A splutter that is over before the prop announces it makes no sound.
void AddPouringSounds(Ref<PouringProp> prop, const ToolPlay& play, const char* loop, const char* end) {
  if (!play.sounds) return;
  const auto player = AddSound(prop->GetNode(), loop);
  // A loop that is already running is left alone, not started again.
  prop->onPourAudioBegin.Wire(player, [player] {
    if (!player->IsPlaying3D()) player->PlayAudio3D();
  });
  prop->onPourAudioEnd.Wire(player, [player, end] {
    if (!player->IsPlaying3D()) return;
    // The loop has to stop before the same player can give the closing sound.
    player->StopAudio3D();
    player->PlayAudio3DWith(nullptr, end);
  });
}

// Loose drops round a jet, at about its speed.
void AddJet(Ref<WaterStreamPouringProp> prop, Ref<Node> nozzle, float speed, float spread) {
  // The nozzle's +z is the direction of the jet, for the stream and the drops alike.
  prop->waterStream = AddWaterJet(nozzle);
  // Cancels the stream's own flowSpeed, which must not be zero, so that the product is `speed`.
  prop->waterStream->flowSpeedMultiplier = speed / prop->waterStream->flowSpeed;

  const auto drops = Particles::AddDroplets(nozzle);
  // AddDroplets makes a single splash. With its burst left in, 20 extra drops would come out each
  // time the loop starts over.
  drops->bursts.clear();
  drops->loop = true;
  drops->duration = 1;
  drops->rate = 60;
  drops->shape = ParticleShape::Cone(spread, 0.15f, Forward);
  drops->speed = {speed * 0.8f, speed};
  drops->size = {0.06f, 0.11f};
  drops->lifetime = {0.3f, 0.45f};
  // The same pull as on the stream, so that the drops fall along with it.
  drops->gravity = prop->waterStream->gravity;
  prop->pouringParticles = {drops};
}

}  // namespace

void RigWateringCan(Ref<WaterStreamPouringProp> can, const ToolPlay& play) {
  const auto group = RigTool(can->GetNode(), {WateringCanMesh(play.color), CanRose, {0, 0.6f, -0.74f}}, play);
  can->maxDistance = 0.22f;
  can->pouringDistanceMultiplier = 0.8f;
  // Needs no offset, since the group's origin is the rose. The negative turn lifts +z by the angle
  // that the mesh gives the rose.
  AddJet(can, group->AddChild("Nozzle", {}, Euler(-RoseTilt, 0, 0)), 2.2f, 24);
  AddPouringSounds(can, play, "sfx_pour_loop", "sfx_pour_end");
}

void RigPitcher(Ref<LiquidStreamPouringProp> pitcher, Color liquid, const ToolPlay& play) {
  const auto group =
      RigTool(pitcher->GetNode(), {PitcherMesh(play.color, liquid), PitcherLip, {0, 0.65f, -0.7f}}, play);
  pitcher->pouringDistanceMultiplier = 0.6f;
  pitcher->pouringAngle = 60;
  // Zero is the lip, which RigTool has put at the origin of the group.
  pitcher->liquidStream = AddLiquidStream(group, Zero, liquid);
  pitcher->liquidStream->widthMultiplier = 0.14f;
  pitcher->liquidStream->GetNode()->SetLocalEulerAngles({-50, 0, 0});
  AddPouringSounds(pitcher, play, "sfx_pour_loop", "sfx_pour_end");
}

void RigBrush(Ref<BrushPouringProp> brush, const ToolPlay& play) {
  // The pivot stays in the plate, and the grip is on the handle behind it. At rest the turn of 90
  // degrees points the bristles down; while dragged they are tilted by 60.
  const ToolShape shape{BrushMesh(play.color), Zero, Backward * 0.3f, {90, 0, 0}, {60, 0, 0}};
  brush->group = RigTool(brush->GetNode(), shape, play);
  brush->bubbleSpawnPosition = brush->group->AddChild("Bristles", Forward * 0.3f);
  brush->layerMask = Layers::Bit(SceneLayers::Washable);
  brush->offset = 0.55f;
  brush->smoothTime = 0.1f;
  AddPouringSounds(brush, play, "sfx_scrub_loop", "sfx_squish");
}

void RigHose(Ref<Node> station, const HoseMount& mount, Ref<HoseHandle> handle, Ref<Hose> hose, const ToolPlay& play) {
  const auto home = station->Add<BrickConnectivity>();
  const Ref<Peg> dock = AddPeg(home, mount.dock.position, ConnectionType::Logical);
  dock->GetNode()->SetLocalRotation(mount.dock.rotation);
  dock->forceAlignment = true;
  const Ref<HoseStation> draggableStation = MakeDraggable<HoseStation>(station);
  // The station gets the parts of a draggable brick but stays where it is; only the handle can be
  // pulled away.
  draggableStation->GetTouchInput()->isDraggable = false;
  draggableStation->handle = handle;

  const Ref<Node> node = handle->GetNode();
  // Must come before the lines below: RigTool places the node and sets its drag height as for a
  // tool on the ground, and both are then replaced for a handle that hangs in its dock.
  handle->group = RigTool(node, {mount.nozzle ? mount.nozzle : NozzleMesh()}, play);
  node->SetPositionAndRotation(dock->Position(), dock->GetNode()->Rotation());
  node->Get<DragSettings>()->minDragHeight = 0.7f;
  handle->hole->AddPotentialLogicalPeg(dock);
  handle->originBrickConnectivity = home;
  handle->hose = hose;
  // The docking at the start makes no sound.
  const auto feedback = node->Get<BrickFeedback>();
  // Takes the click sound away at once and keeps it in the handler, which gives it back when the
  // handle first leaves the dock. Later departures set the same sound again, which changes
  // nothing.
  handle->GetBrickConnectivity()->onDisconnectedFromOther.Wire(
      feedback, [feedback, click = std::exchange(feedback->clickSound, "")] { feedback->clickSound = click; });

  hose->GetNode()->SetParent(handle->group);
  // Measured in the group, so it is set after the new parent. The hose end then follows the nozzle
  // in all its movements.
  hose->GetNode()->SetLocalPosition(mount.tail);
  const auto line = hose->GetNode()->Add<LineRenderer>();
  line->material = EffectMaterials::Tube();
  line->colors = Gradient::Between(play.color, play.color);
  line->roundCaps = true;
  // The fixed end of the hose, which stays with the station.
  hose->hoseAnchor = station->AddChild("Outlet", mount.outlet.position, mount.outlet.rotation);
  hose->width = 0.15f;
  hose->additionalSettings = {.StartHeightOffset = 1, .MiddleHeightOffset = -0.15f, .EndOffset = 1.3f};
  hose->dockedSettings = {.StartHeightOffset = 0.5f, .MiddleHeightOffset = -0.6f, .EndOffset = 0.6f};
}

Ref<WaterHosePouringProp> AddGardenHose(Ref<Node> parent, Vec3 position, const ToolPlay& play) {
  const auto station = parent->AddChild("HoseStation", position);
  AddModel(station, HosePostMesh(play.color));
  // The dock lies just above the hook of HosePostMesh. The outlet is at the bottom of the outer
  // coil, about 0.8 - 0.42 high and 0.18 + 0.14 in front, so a change to the reel has to be
  // repeated here.
  const HoseMount mount{{{0, 1.65f, -0.5f}, Euler(-15, 90, 0)}, {{0.1f, 0.4f, -0.33f}, Euler(5, 245, 0)}};
  return AddSprayingHose(station, mount, play);
}

Ref<WaterHosePouringProp> AddSprayingHose(Ref<Node> station, const HoseMount& mount, const ToolPlay& play) {
  // Has to come first, since it fills in the handle's group, which the prop and its nozzle need.
  const Ref<HoseHandle> handle = AddHose(station, mount, play);

  const auto hose = handle->GetNode()->Add<WaterHosePouringProp>();
  hose->group = handle->group;
  hose->maxDistance = 0.5f;
  hose->smoothTime = 0.12f;
  // NozzleTip applies to the mount's own nozzle as well, so such a mesh should end about 0.55
  // along +z for the jet to start at its mouth.
  AddJet(hose, handle->group->AddChild("Nozzle", NozzleTip), 9, 6);
  AddPouringSounds(hose, play, "sfx_spray_loop", "sfx_spray_end");
  return hose;
}

}  // namespace Content
