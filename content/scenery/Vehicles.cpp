/*
 * Models toy vehicles from simple shapes and assembles them into nodes that can move separately.
 * Each body function makes one mesh, facing +z with the ground at y = 0, out of shared helpers for
 * lamps, seats, arches and doors. MakeVehicle then builds the tree: a root, a body under it that
 * carries the mesh, and wheels beside the body. The wheel arches belong to the body's mesh while
 * the wheels are placed from the axle lists at the end, so the two sets of numbers must be changed
 * together. The family car gains a separate roof, seats and further marker nodes.
 */
#include "content/scenery/Vehicles.h"

#include "content/toybox/BrickKind.h"

namespace Content {
namespace {

using namespace Palette;

// R sizes both the usual wheels and the arches over them, so they grow together.
constexpr float R = VehicleWheelRadius, TractorBackWheel = 0.78f;
constexpr float WheelWidth = 0.95f;  // a share of the radius
// The roof's pivot in the body's space, which also sets the height of the windscreen and the
// posts.
constexpr Vec3 RoofHinge{0, 3.0f, -2.05f};
constexpr float RoofLength = 3.4f;
// These place both the cushions in the mesh and the seat nodes, so a passenger put at the node
// meets the cushion.
constexpr Vec3 FrontSeat{0, 0.98f, 0.25f}, RearSeat{0, 0.98f, -1.35f};

// ---- Pieces that several vehicles share

// A brick's stud, larger, as toys that ride about have.
void AddStuds(MeshKit& kit, Vec3 first, int count, Vec3 step, Color color) {
  // The count includes the first stud: three from x = -0.55 in steps of 0.55 land at -0.55, 0 and
  // 0.55.
  kit.Add(StudMesh()).Scale(1.4f).At(first).Repeat(count, step).Paint(color);
}

// An arch over the wheel at that point, on both sides.
void AddMudguards(MeshKit& kit, Vec3 wheel, float radius, float width, Color color) {
  // The ring's centre line is 0.1 outside the wheel and its tube 0.09 thick, which leaves 0.01
  // clear of the tyre. The tube is 0.18 across, so scaling by width / 0.18 gives the arch its
  // width; this comes before the turns, while the ring's axis is still y.
  kit.Torus(radius + 0.1f, 0.09f, 180)
      .Scale({1, width / 0.18f, 1})
      .Turn(-90, 0, 0)
      .Turn(0, 90, 0)
      .At(wheel)
      .Mirror()
      .Paint(color);
}

void AddHeadlights(MeshKit& kit, float x, float y, float z) {
  // Callers give the lamp on the +x side, and Mirror makes its twin.
  kit.Ball({0.42f, 0.42f, 0.2f}).At(x, y, z).Mirror().Paint(Butter).Glow(0.7f);
  kit.Torus(0.21f, 0.045f).Turn(90, 0, 0).At(x, y, z - 0.02f).Mirror().Paint(Ivory);
}

void AddTailLights(MeshKit& kit, float x, float y, float z) {
  kit.Box({0.34f, 0.22f, 0.12f}, 0.05f).At(x, y, z).Mirror().Paint(Red).Glow(0.45f);
}

// Front and back.
void AddBumpers(MeshKit& kit, float halfWidth, float y, float front, float back) {
  for (const float z : {front, back}) kit.Capsule({-halfWidth, y, z}, {halfWidth, y, z}, 0.12f).Paint(Ivory);
}

// A round, friendly head that faces +z, for the one at the wheel. Its chin is at the origin.
MeshKit DriverHead(Color fur) {
  // A kit is returned instead of a finished mesh, so the caller can still add to it, as the camper
  // van does with spectacles, and then place it as one piece.
  MeshKit head;
  head.Ball({0.62f, 0.56f, 0.56f}).At(0, 0.28f, 0).Paint(fur);
  head.Ball({0.28f, 0.2f, 0.16f}).At(0, 0.2f, 0.24f).Paint(Muzzle);
  head.Ball({0.09f, 0.06f, 0.06f}).At(0, 0.24f, 0.32f).Paint(Ink);
  head.Ball({0.2f, 0.2f, 0.12f}).At(0.22f, 0.52f, 0).Mirror().Paint(fur);
  head.Ball({0.08f, 0.1f, 0.05f}).At(0.11f, 0.34f, 0.26f).Mirror().Paint(Ink);
  return head;
}

void AddSteeringWheel(MeshKit& kit, Vec3 at, float size = 1) {
  kit.Torus(0.2f * size, 0.045f).Turn(-60, 0, 0).At(at).Paint(Ink).Gloss(0.4f);
  // The column runs down and forward from the middle of the rim, and its length scales with `size`
  // as the rim does.
  kit.Capsule(at, at + Vec3{0, -0.2f, 0.25f} * size, 0.04f).Paint(Ink).Gloss(0.4f);
}

// A post from the sill to the roof.
void AddPillars(MeshKit& kit, float x, float sill, float roof, float front, float back, float lean, Color color) {
  // The front post's top moves back by `lean` while the back post stays upright. Give
  // AddWindscreen the same front and lean, or the posts and the glass part company.
  kit.Capsule({x, sill, front}, {x, roof, front - lean}, 0.09f).Mirror().Paint(color);
  kit.Capsule({x, sill, back}, {x, roof, back}, 0.09f).Mirror().Paint(color);
}

// An opening's frame in the xz plane: a windscreen, leaning back by `lean` over its height.
void AddWindscreen(MeshKit& kit, float width, float bottom, float top, float z, float lean, Color frame) {
  // The angle comes from the lean over the height. In the family car, 0.3 over 1.47 gives about
  // 11.5 degrees.
  const float height = top - bottom, tilt = std::atan2(lean, height) * Rad2Deg;
  // The glass turns about its middle, so the middle sits back by half the lean, and its foot stays
  // near z.
  const Vec3 middle{0, (bottom + top) / 2, z - lean / 2};
  kit.Box({width - 0.16f, height - 0.12f, 0.05f}, 0.02f).Turn(-tilt, 0, 0).At(middle).Paint(Sky).Glow(0.45f);
  kit.Box({width, 0.1f, 0.1f}, 0.04f).At(0, bottom + 0.05f, z).Paint(frame);
}

// A seat facing +z whose cushion's top is at `at`.
void AddSeat(MeshKit& kit, Vec3 at, float width, Color color) {
  // The cushion is 0.22 thick, so lowering its centre by 0.11 brings its top to `at`.
  kit.Box({width, 0.22f, 0.7f}, 0.09f).At(at + Vec3{0, -0.11f, 0}).Paint(color);
  kit.Box({width, 0.85f, 0.2f}, 0.09f).Turn(-10, 0, 0).At(at + Vec3{0, 0.36f, -0.36f}).Paint(color);
}

// A brick-built door, a little proud of a flank at x, with a handle.
void AddDoor(MeshKit& kit, float x, float bottom, float top, float front, float back, Color color) {
  // The outline's width becomes the door's length along z after the quarter turn, so `front` must
  // be greater than `back`. The family car's front door comes out 1.25 long and 0.63 tall.
  const Vec2 size{front - back, top - bottom};
  kit.Extrude(Outlines::RoundedRect(size, 0.12f), 0.06f, 0.02f)
      .Turn(0, 90, 0)
      .At(x, (bottom + top) / 2, (front + back) / 2)
      .Mirror()
      .Paint(Lighter(color, 0.12f));
  // The handle is measured from the door's top and front edges, so it keeps its place on a door of
  // any size.
  kit.Capsule({x + 0.05f, top - 0.2f, front - 0.35f}, {x + 0.05f, top - 0.2f, front - 0.12f}, 0.04f)
      .Mirror()
      .Paint(Ivory);
}

// ---- The meshes

MeshPtr FamilyCarBody() {
  // The roof is left out because it is a node of its own that turns on its hinge.
  return Model("Vehicles/FamilyCar", [](MeshKit& kit) {
    constexpr Color Paint = Red, Trim = Ivory;
    constexpr float Half = 1.0f, Front = 2.5f, Back = -2.5f, Floor = 0.78f, Sill = 1.43f;  // the top of its sides
    // The chassis, then the tub round the seats, in two courses of bricks.
    kit.Box({1.7f, 0.26f, 4.7f}, 0.08f).At(0, 0.5f, 0).Paint(Darker(Slate, 0.4f)).Gloss(0.3f);
    kit.Box({2 * Half, 0.32f, 5}, 0.12f).At(0, 0.72f, 0).Paint(Darker(Paint, 0.12f), Paint);
    for (const float y : {0.88f + 0.14f, 0.88f + 0.42f}) {
      // Each course is 0.28 high. The first rests on the floor box's top at 0.88, the second
      // starts at 1.16 and ends at 1.44, level with the sill to within 0.01.
      kit.Box({0.26f, 0.28f, 3.5f}, 0.08f).At(Half - 0.13f, y, -0.45f).Mirror().Paint(Paint);
    }
    // The bonnet and the boot, as bricks with studs on top.
    kit.Box({2 * Half, 0.62f, 1.3f}, 0.16f).At(0, 1.12f, Front - 0.65f).Paint(Paint);
    // This panel rises 0.09 above the sill, so the bonnet's studs start that much higher than
    // those on the boot, which has no panel.
    kit.Box({2 * Half - 0.1f, 0.18f, 1.1f}, 0.08f).At(0, Sill, Front - 0.7f).Paint(Lighter(Paint, 0.08f));
    AddStuds(kit, {-0.55f, Sill + 0.09f, Front - 1.05f}, 3, Right * 0.55f, Paint);
    kit.Box({2 * Half, 0.62f, 0.6f}, 0.16f).At(0, 1.12f, Back + 0.3f).Paint(Paint);
    AddStuds(kit, {-0.55f, Sill, Back + 0.3f}, 3, Right * 0.55f, Paint);
    // Its face: lamps, a grille that smiles, bumpers.
    AddHeadlights(kit, 0.6f, 1.12f, Front + 0.02f);
    kit.Sweep({{-0.3f, 1.05f, Front + 0.03f}, {0, 0.9f, Front + 0.05f}, {0.3f, 1.05f, Front + 0.03f}}, 0.05f)
        .Paint(Trim);
    AddTailLights(kit, 0.66f, 1.2f, Back - 0.02f);
    kit.Box({0.7f, 0.26f, 0.06f}, 0.04f).At(0, 1.05f, Back - 0.02f).Paint(Trim);
    AddBumpers(kit, Half - 0.05f, 0.62f, Front + 0.08f, Back - 0.08f);
    // Arches over the wheels, and doors.
    for (const float z : {1.55f, -1.55f}) AddMudguards(kit, {Half + 0.17f, R, z}, R, 0.4f, Paint);
    AddDoor(kit, Half, 0.75f, Sill - 0.05f, 0.95f, -0.3f, Paint);
    // The back door starts 0.08 behind the front one, which leaves a visible gap between them.
    AddDoor(kit, Half, 0.75f, Sill - 0.05f, -0.38f, -1.6f, Paint);
    kit.Extrude(Outlines::Heart(0.34f), 0.06f, 0.02f)
        .Turn(0, 90, 0)
        .At(Half + 0.07f, 0.98f, 0.36f)
        .Mirror()
        .Paint(Yellow);
    // The petrol cap, behind the back door on the right.
    kit.Cylinder(0.15f, 0.08f, 0.03f).Turn(0, 0, -90).At(Half + 0.02f, 1.12f, -2.0f).Paint(Yellow);
    // Inside: a floor, two seats, a wheel to steer by.
    kit.Box({2 * Half - 0.5f, 0.1f, 3.3f}, 0.04f).At(0, Floor + 0.05f, -0.4f).Paint(Darker(Slate, 0.3f)).Matte();
    AddSeat(kit, FrontSeat, 1.3f, Blue);
    AddSeat(kit, RearSeat, 1.5f, Blue);
    AddSteeringWheel(kit, {0, 1.68f, 0.85f});
    // The windscreen, and the posts that hold the roof up.
    AddWindscreen(kit, 2 * Half - 0.1f, Sill + 0.1f, RoofHinge.y, 1.22f, 0.3f, Trim);
    // The front and lean match the windscreen's. The posts end 0.05 above the hinge, inside the
    // roof's slab, so no gap shows when it is shut.
    AddPillars(kit, Half - 0.1f, Sill, RoofHinge.y + 0.05f, 1.22f, RoofHinge.z + 0.12f, 0.3f, Trim);
    kit.Box({2 * Half - 0.1f, 0.12f, 0.12f}, 0.05f).At(0, Sill + 0.05f, RoofHinge.z + 0.1f).Paint(Trim);
  });
}

// Along +z from its hinge at the back.
MeshPtr FamilyCarRoof() {
  return Model("Vehicles/FamilyCarRoof", [](MeshKit& kit) {
    constexpr float Thick = 0.22f;
    // The slab's underside is at y = 0, level with the hinge, and it reaches 0.1 behind it. Shut,
    // it covers z = -2.15 to 1.25 in the body's space.
    kit.Box({2.2f, Thick, RoofLength}, 0.1f).At(0, Thick / 2, RoofLength / 2 - 0.1f).Paint(White);
    // Six studs run from z = 0.3 to 2.9. They don't follow RoofLength, so a shorter roof needs
    // fewer of them or a smaller step.
    AddStuds(kit, {-0.82f, Thick, 0.3f}, 6, Forward * 0.52f, Yellow);
    AddStuds(kit, {0.82f, Thick, 0.3f}, 6, Forward * 0.52f, Yellow);
  });
}

MeshPtr TrafficCarBody(Color paint) {
  // The paint is part of the key, so each colour of car has a name of its own.
  return Model(Key("Vehicles/TrafficCar", paint), [&](MeshKit& kit) {
    constexpr float Half = 0.95f, Front = 2.2f, Back = -2.2f, Sill = 1.3f, Roof = 2.3f;
    kit.Box({2 * Half, 0.85f, 4.4f}, 0.3f).At(0, 0.9f, 0).Paint(Darker(paint, 0.15f), paint);
    kit.Box({2 * Half - 0.2f, 0.16f, 1.3f}, 0.07f).At(0, Sill, 1.45f).Paint(Lighter(paint, 0.1f));
    AddHeadlights(kit, 0.55f, 1.0f, Front + 0.02f);
    kit.Sweep({{-0.25f, 0.92f, Front + 0.02f}, {0, 0.8f, Front + 0.04f}, {0.25f, 0.92f, Front + 0.02f}}, 0.045f)
        .Paint(White);
    kit.Ball({0.06f, 0.24f, 0.24f}).At(Half + 0.05f, 0.84f, 0.25f).Repeat(3, Backward * 0.36f).Mirror().Paint(White);
    AddTailLights(kit, 0.6f, 1.05f, Back - 0.02f);
    AddBumpers(kit, Half - 0.1f, 0.6f, Front + 0.06f, Back - 0.06f);
    for (const float z : {1.35f, -1.35f}) AddMudguards(kit, {Half + 0.16f, R, z}, R, 0.36f, paint);
    AddDoor(kit, Half, 0.7f, Sill - 0.08f, 0.55f, -0.8f, paint);
    // A round-shouldered cabin, open at the sides.
    AddWindscreen(kit, 2 * Half - 0.1f, Sill, Roof - 0.05f, 0.75f, 0.35f, White);
    // The posts end at 2.25, inside the roof box, whose underside is at 2.17.
    AddPillars(kit, Half - 0.12f, Sill, Roof - 0.05f, 0.75f, -1.7f, 0.35f, paint);
    kit.Box({2 * Half, 0.26f, 2.55f}, 0.12f).At(0, Roof, -0.5f).Paint(paint);
    kit.Box({2 * Half - 0.1f, 0.5f, 0.5f}, 0.15f).At(0, Sill + 0.2f, -1.9f).Paint(paint);
    // The driver sits on the right, the side that a passing car shows.
    AddSeat(kit, {0.3f, 1.05f, -0.35f}, 0.9f, Darker(paint, 0.25f));
    AddSteeringWheel(kit, {0.3f, 1.55f, 0.4f});
    // The driver's body and head are baked into the mesh, so they move with the car's body and not
    // by themselves.
    kit.Ball({0.64f, 0.55f, 0.5f}).At(0.3f, 1.3f, -0.25f).Paint(Coral);
    kit.Add(DriverHead(Cream)).Scale(1.15f).At(0.3f, 1.5f, -0.2f);
  });
}

MeshPtr TractorBody() {
  return Model("Vehicles/Tractor", [](MeshKit& kit) {
    constexpr Color Paint = Green, Cab = Yellow;
    // The engine, long and round-nosed, on a chassis.
    kit.Box({0.9f, 0.35f, 4.1f}, 0.1f).At(0, 0.55f, 0.1f).Paint(Darker(Slate, 0.4f)).Gloss(0.3f);
    kit.Box({1.3f, 1.0f, 2.2f}, 0.3f).At(0, 1.2f, 1.05f).Paint(Darker(Paint, 0.1f), Lighter(Paint, 0.1f));
    kit.Box({1.1f, 0.7f, 0.1f}, 0.04f).At(0, 1.15f, 2.16f).Paint(Darker(Slate, 0.2f));
    kit.Box({0.9f, 0.08f, 0.12f}, 0.03f).At(0, 0.95f, 2.2f).Repeat(4, Up * 0.14f).Paint(Tin);
    AddHeadlights(kit, 0.45f, 1.55f, 2.16f);
    AddStuds(kit, {-0.3f, 1.7f, 1.55f}, 2, Right * 0.6f, Paint);
    // The exhaust starts 0.1 inside the engine, whose top is at 1.7, and ends at 2.7, where its
    // cap begins.
    kit.Cylinder(0.1f, 1.1f).At(0.35f, 1.6f, 1.6f).Paint(Slate).Gloss(0.5f);
    kit.Cylinder(0.13f, 0.12f, 0.04f).At(0.35f, 2.7f, 1.6f).Paint(Ink);
    // A cab on posts over the big wheels, with the farmer in it.
    kit.Box({1.4f, 0.5f, 1.7f}, 0.15f).At(0, 1.0f, -1.0f).Paint(Paint);
    // The arches' x is half the track given in AddTractor: 1.96 / 2 = 0.98 at the back and 1.5 / 2
    // = 0.75 at the front.
    AddMudguards(kit, {0.98f, TractorBackWheel, -1.15f}, TractorBackWheel, 0.55f, Paint);
    AddMudguards(kit, {0.75f, R, 1.5f}, R, 0.34f, Paint);
    AddSeat(kit, {0, 1.35f, -1.15f}, 0.8f, Red);
    AddSteeringWheel(kit, {0, 1.85f, -0.5f}, 0.7f);
    kit.Add(DriverHead(Brown)).At(0, 1.9f, -1.0f);
    kit.Ball({0.6f, 0.55f, 0.5f}).At(0, 1.65f, -1.05f).Paint(Blue);
    kit.Cylinder(0.42f, 0.08f, 0.03f).At(0, 2.46f, -1.0f).Paint(Sand).Matte();
    kit.Cone(0.24f, 0.2f, 0.18f, 0.05f).At(0, 2.5f, -1.0f).Paint(Sand).Matte();
    // The posts end at 2.9, inside the cab's roof, which spans 2.86 to 3.04. The studs stand on
    // that upper face.
    kit.Capsule({0.6f, 1.2f, -0.3f}, {0.6f, 2.9f, -0.3f}, 0.07f).Mirror().Paint(Cab);
    kit.Capsule({0.6f, 1.2f, -1.8f}, {0.6f, 2.9f, -1.8f}, 0.07f).Mirror().Paint(Cab);
    kit.Box({1.8f, 0.18f, 1.9f}, 0.08f).At(0, 2.95f, -1.05f).Paint(Cab);
    AddStuds(kit, {-0.5f, 3.04f, -1.05f}, 3, Right * 0.5f, Cab);
    AddTailLights(kit, 0.5f, 1.1f, -1.87f);
  });
}

// A cab that faces +z, whose back is at the origin.
MeshKit TruckCab(Color paint) {
  // The lorry and the recycling truck both use this cab and set its back by their own z. Its front
  // is 1.8 further on, just past the chassis in both.
  MeshKit cab;
  cab.Box({2.1f, 1.0f, 1.8f}, 0.2f).At(0, 1.05f, 0.9f).Paint(Darker(paint, 0.1f), paint);
  cab.Box({2.0f, 1.2f, 1.2f}, 0.28f).At(0, 2.1f, 0.6f).Paint(paint);
  cab.Box({1.7f, 0.7f, 0.06f}, 0.03f).Turn(-8, 0, 0).At(0, 2.15f, 1.2f).Paint(Sky).Glow(0.45f);
  cab.Box({0.06f, 0.6f, 0.75f}, 0.03f).At(1.0f, 2.15f, 0.65f).Mirror().Paint(Sky).Glow(0.45f);
  cab.Add(DriverHead(Grey)).At(0.98f, 1.85f, 0.55f).Turn(0, 90, 0);
  AddHeadlights(cab, 0.7f, 1.05f, 1.8f);
  cab.Box({1.6f, 0.4f, 0.08f}, 0.04f).At(0, 1.1f, 1.81f).Paint(Tin);
  cab.Capsule({-1.0f, 0.55f, 1.85f}, {1.0f, 0.55f, 1.85f}, 0.13f).Paint(Ivory);
  return cab;
}

MeshPtr LorryBody() {
  return Model("Vehicles/Lorry", [](MeshKit& kit) {
    constexpr Color Paint = Orange, Load = Blue;
    kit.Box({1.4f, 0.35f, 7.8f}, 0.1f).At(0, 0.6f, 0).Paint(Darker(Slate, 0.4f)).Gloss(0.3f);
    kit.Add(TruckCab(Paint)).At(0, 0, 2.2f);
    // One front axle and two close together at the back. These z values repeat those in AddLorry.
    for (const float z : {3.0f, -2.3f, -3.3f}) AddMudguards(kit, {1.08f, R, z}, R, 0.4f, Darker(Slate, 0.2f));
    // The load: a box of big bricks, with studs along the top.
    kit.Box({2.2f, 2.2f, 5.9f}, 0.14f).At(0, 1.95f, -1.05f).Paint(Darker(Load, 0.1f), Lighter(Load, 0.1f));
    // The bands are 0.06 wider and longer than the load, so they stand 0.03 proud on every side.
    kit.Box({2.26f, 0.16f, 5.96f}, 0.06f).At(0, 1.6f, -1.05f).Paint(Yellow);
    kit.Box({2.26f, 0.16f, 5.96f}, 0.06f).At(0, 2.5f, -1.05f).Paint(Yellow);
    // Eleven studs run from z = -3.6 to 1.5 on the load's top at 1.95 + 1.1 = 3.05.
    AddStuds(kit, {-0.75f, 3.05f, -3.6f}, 11, Forward * 0.51f, Load);
    AddStuds(kit, {0.75f, 3.05f, -3.6f}, 11, Forward * 0.51f, Load);
    kit.Extrude(Outlines::Star(5, 0.45f, 0.22f), 0.06f, 0.02f)
        .Turn(0, 90, 0)
        .At(1.12f, 2.05f, -1.0f)
        .Mirror()
        .Paint(Yellow);
    AddTailLights(kit, 0.85f, 0.7f, -4.0f);
  });
}

MeshPtr RecyclingTruckBody() {
  return Model("Vehicles/RecyclingTruck", [](MeshKit& kit) {
    constexpr Color Paint = Lime, Load = Green;
    kit.Box({1.4f, 0.35f, 6.8f}, 0.1f).At(0, 0.6f, 0).Paint(Darker(Slate, 0.4f)).Gloss(0.3f);
    kit.Add(TruckCab(Paint)).At(0, 0, 1.7f);
    kit.Cylinder(0.16f, 0.2f, 0.05f).At(0, 2.7f, 2.3f).Paint(Orange).Glow(0.6f);
    for (const float z : {2.5f, -1.8f, -2.8f}) AddMudguards(kit, {1.08f, R, z}, R, 0.4f, Darker(Slate, 0.2f));
    // A round-backed bin body with ribs, and the bins it has emptied.
    kit.Box({2.2f, 2.3f, 4.9f}, 0.6f).At(0, 2.0f, -1.0f).Paint(Darker(Load, 0.1f), Lighter(Load, 0.15f));
    // Four ribs at z = -2.6, -1.5, -0.4 and 0.7, each 0.04 proud of the flanks.
    kit.Box({2.28f, 2.0f, 0.14f}, 0.06f).At(0, 2.0f, -2.6f).Repeat(4, Forward * 1.1f).Paint(Load);
    kit.Box({1.9f, 1.4f, 0.5f}, 0.25f).At(0, 1.6f, -3.5f).Paint(Darker(Slate, 0.1f));
    int i = 0;
    for (const Color bin : {Blue, Yellow, Red}) {
      // The counter spaces the bins across the back, at x = -0.62, 0 and 0.62. A fourth colour in
      // the list would land at 1.24, beyond the truck's side.
      const Vec3 at{-0.62f + 0.62f * i++, 0.45f, -3.55f};
      kit.Box({0.5f, 0.6f, 0.5f}, 0.1f).Turn(-15, 0, 0).At(at + Vec3{0, 0.9f, -0.3f}).Paint(bin);
      kit.Box({0.56f, 0.08f, 0.56f}, 0.03f).Turn(-25, 0, 0).At(at + Vec3{0, 1.25f, -0.35f}).Paint(Darker(bin, 0.15f));
    }
    // Three arrows chasing round: this one takes things away to be made again.
    MeshKit arrows;
    for (int k = 0; k < 3; ++k) {
      // Each arrow gets a third of the circle: an arc of 80 degrees, then 40 for its head and a
      // gap. With k = 1 the arc runs from -120 to -40. `start` is in degrees, but `end` is in
      // radians for the sine and cosine below.
      const float start = -120.f * k, end = (start + 80) * Deg2Rad;
      arrows.Torus(0.45f, 0.08f, 80).Turn(0, -start, 0);
      // The head is tipped on its side, turned to follow the ring and moved to the arc's end.
      // These angles run from +x towards +z, the opposite way to a turn about y, hence the minus
      // signs.
      arrows.Cone(0.17f, 0, 0.24f, 0.02f)
          .Turn(90, 0, 0)
          .Turn(0, -end * Rad2Deg, 0)
          .At(0.45f * Vec3{std::cos(end), 0, std::sin(end)});
    }
    // The ring was built lying flat, so this quarter turn stands it against the flank.
    kit.Add(arrows).Turn(0, 0, 90).At(1.13f, 2.05f, -1.0f).Mirror().Paint(White);
    AddTailLights(kit, 0.85f, 0.7f, -3.45f);
  });
}

MeshPtr CamperVanBody() {
  return Model("Vehicles/CamperVan", [](MeshKit& kit) {
    constexpr Color Lower = Teal, Upper = Ivory;
    constexpr float Half = 1.1f, Front = 3.0f, Back = -3.0f;
    kit.Box({1.6f, 0.3f, 5.6f}, 0.1f).At(0, 0.55f, 0).Paint(Darker(Slate, 0.4f)).Gloss(0.3f);
    kit.Box({2 * Half, 1.0f, 6}, 0.35f).At(0, 1.15f, 0).Paint(Darker(Lower, 0.1f), Lower);
    kit.Box({2 * Half, 1.5f, 5.0f}, 0.55f).At(0, 2.25f, -0.45f).Paint(Upper);
    kit.Box({2 * Half + 0.04f, 0.14f, 5.4f}, 0.06f).At(0, 1.68f, -0.2f).Paint(Orange);
    // A wide windscreen and a happy face.
    kit.Box({1.9f, 0.8f, 0.06f}, 0.03f).Turn(-12, 0, 0).At(0, 2.2f, 2.1f).Paint(Sky).Glow(0.45f);
    // The driver, grey and bespectacled, leans out of the window to see the view.
    kit.Box({0.06f, 0.7f, 0.8f}, 0.03f).At(Half, 2.3f, 1.35f).Mirror().Paint(Sky).Glow(0.45f);
    MeshKit driver = DriverHead(Grey);
    // The spectacles join the head's own kit, so the turn and the move below carry both.
    driver.Torus(0.08f, 0.02f).Turn(90, 0, 0).At(0.11f, 0.36f, 0.3f).Mirror().Paint(Ink);
    kit.Add(driver).Turn(0, 90, 0).At(Half - 0.05f, 2.0f, 1.35f);
    AddHeadlights(kit, 0.68f, 1.25f, Front + 0.02f);
    kit.Sweep({{-0.3f, 1.2f, Front + 0.03f}, {0, 1.05f, Front + 0.05f}, {0.3f, 1.2f, Front + 0.03f}}, 0.05f)
        .Paint(Upper);
    kit.Extrude(Outlines::Heart(0.4f), 0.06f, 0.02f).At(0, 1.5f, Front + 0.02f).Paint(Pink);
    AddBumpers(kit, Half - 0.1f, 0.62f, Front + 0.08f, Back - 0.08f);
    for (const float z : {1.9f, -1.9f}) AddMudguards(kit, {Half + 0.12f, R, z}, R, 0.4f, Lower);
    // Windows with curtains drawn back, and a flower on the side.
    for (const float z : {-2.3f, -0.9f, 0.4f}) {
      kit.Box({0.06f, 0.6f, 0.95f}, 0.03f).At(Half, 2.3f, z).Mirror().Paint(Sky).Glow(0.45f);
      // Each curtain is centred 0.38 from the window's middle, near the glass's edge at 0.475,
      // which leaves the view open between them.
      kit.Ball({0.08f, 0.62f, 0.22f}).At(Half + 0.02f, 2.3f, z + 0.38f).Mirror().Paint(Pink);
      kit.Ball({0.08f, 0.62f, 0.22f}).At(Half + 0.02f, 2.3f, z - 0.38f).Mirror().Paint(Pink);
    }
    kit.Extrude(Outlines::Rounded(Outlines::Star(5, 0.34f, 0.2f), 0.08f), 0.06f, 0.02f)
        .Turn(0, 90, 0)
        .At(Half + 0.02f, 1.15f, 0.6f)
        .Mirror()
        .Paint(Yellow);
    kit.Ball({0.08f, 0.2f, 0.2f}).At(Half + 0.05f, 1.15f, 0.6f).Mirror().Paint(Orange);
    // A spare wheel, a ladder and a roof box for the long way round.
    kit.Add(Models::ToyWheel()).Scale({0.3f, 0.45f, 0.45f}).Turn(0, 90, 0).At(0, 1.35f, Back - 0.15f);
    kit.Capsule({0.7f, 1.6f, Back + 0.55f}, {0.7f, 3.0f, Back + 0.55f}, 0.04f).Paint(Tin);
    kit.Box({2.0f, 0.5f, 1.8f}, 0.2f).At(0, 3.2f, -1.0f).Paint(Yellow);
    AddTailLights(kit, 0.8f, 1.3f, Back - 0.02f);
  });
}

// ---- Putting them together

// A pair of wheels, `track` apart, at z.
struct Axle {
  const char* place;  // "Front", "Middle" or "Rear"
  // The radius may be left out; the tractor's back axle is the one that gives its own.
  float z, track, radius = R;
};

VehicleParts MakeVehicle(Ref<Node> parent, const char* name, Vec3 position, float yaw, MeshPtr body, float height,
                         std::initializer_list<Axle> axles) {
  // The wheels hang from the root and not from the body, so the body can bounce or lean without
  // lifting them. Whatever must follow the body, such as "Top", goes beneath it.
  VehicleParts parts;
  parts.root = parent->AddChild(name, position, Euler(0, yaw, 0));
  parts.body = parts.root->AddChild("Body");
  ShowModel(parts.body, std::move(body));
  // "Top" floats 0.4 above the height given, so the family car's is at 3.3 + 0.4 = 3.7.
  parts.top = parts.body->AddChild("Top", Up * (height + 0.4f));
  for (const Axle& axle : axles) {
    for (const float side : {-1.f, 1.f}) {
      // The axle's place and the side make the name, as in "WheelFrontLeft". Two axles with the
      // same place would give wheels with the same names.
      const std::string wheelName = std::string("Wheel") + axle.place + (side < 0 ? "Left" : "Right");
      // The wheel's centre is one radius up, so it rests on the ground, and half the track out
      // from the middle.
      const Ref<Node> wheel = parts.root->AddChild(wheelName, {side * axle.track / 2, axle.radius, axle.z});
      // ToyWheel has a radius of 1, so the scale is the radius itself. The axle lies along x,
      // where WheelWidth makes the wheel slightly narrower.
      wheel->SetLocalScale({WheelWidth * axle.radius, axle.radius, axle.radius});
      ShowModel(wheel, Models::ToyWheel());
      // Wheels are listed axle by axle, left before right, so the order of `axles` decides each
      // one's index.
      parts.wheels.push_back(wheel);
    }
  }
  return parts;
}

}  // namespace

MeshPtr Models::ToyWheel() {
  return Model("ToyWheel", [](MeshKit& kit) {
    MeshKit flat;
    // Built lying flat and centred on y = 0, so that after the quarter turn below it spins about
    // its own middle with the axle along x.
    flat.Cylinder(1, 0.7f, 0.25f).At(0, -0.35f, 0).Paint(Darker(Slate, 0.5f)).Gloss(0.3f);
    // The hub is 0.8 deep against the tyre's 0.7, so it shows 0.05 proud on both faces.
    flat.Cylinder(0.6f, 0.8f, 0.1f).At(0, -0.4f, 0).Paint(Ivory);
    // The pegs sit off the centre, which makes the wheel's spin visible.
    flat.Capsule({0.32f, -0.33f, 0}, {0.32f, 0.33f, 0}, 0.15f).Around(3).Paint(Orange);
    kit.Add(flat).Turn(0, 0, 90);
  });
}

FamilyCarParts AddFamilyCar(Ref<Node> parent, Vec3 position, float yaw) {
  FamilyCarParts car;
  // Assigning through the base reference fills the parts that all vehicles have and leaves the
  // car's own fields for the lines below.
  static_cast<VehicleParts&>(car) = MakeVehicle(parent, "FamilyCar", position, yaw, FamilyCarBody(), RoofHinge.y + 0.3f,
                                                {{"Front", 1.55f, 2.34f}, {"Rear", -1.55f, 2.34f}});
  // The roof, seats and markers are children of the body, so they follow its movements.
  car.roof = car.body->AddChild("Roof", RoofHinge);
  ShowModel(car.roof, FamilyCarRoof());
  car.frontSeat = car.body->AddChild("FrontSeat", FrontSeat);
  car.rearSeat = car.body->AddChild("RearSeat", RearSeat);
  // This is the outer face of the cap in the mesh, which starts at x = 1.02 and is 0.08 thick.
  // Move the two together.
  car.petrolCap = car.body->AddChild("PetrolCap", {1.1f, 1.12f, -2.0f});
  car.lookTarget = car.body->AddChild("LookTarget", {0, 2.2f, 8});
  // Half the box's depth is taken off, so its front face stays at z = 2.65 whatever its size. The
  // rear box does the same at -2.65.
  car.frontEnd = car.body->AddChild("Front End", {0, 1.0f, 2.5f - FamilyCarBoxes::FrontEnd.z / 2 + 0.15f});
  car.mainBody = car.body->AddChild("Main Body", {0, 1.0f, -0.2f});
  car.rearEnd = car.body->AddChild("Rear End", {0, 1.0f, -2.5f + FamilyCarBoxes::RearEnd.z / 2 - 0.15f});
  return car;
}

VehicleParts AddTrafficCar(Ref<Node> parent, Color color, Vec3 position, float yaw) {
  return MakeVehicle(parent, "TrafficCar", position, yaw, TrafficCarBody(color), 2.45f,
                     {{"Front", 1.35f, 2.2f}, {"Rear", -1.35f, 2.2f}});
}

VehicleParts AddTractor(Ref<Node> parent, Vec3 position, float yaw) {
  return MakeVehicle(parent, "Tractor", position, yaw, TractorBody(), 3.1f,
                     {{"Front", 1.5f, 1.5f}, {"Rear", -1.15f, 1.96f, TractorBackWheel}});
}

VehicleParts AddLorry(Ref<Node> parent, Vec3 position, float yaw) {
  return MakeVehicle(parent, "Lorry", position, yaw, LorryBody(), 3.15f,
                     {{"Front", 3.0f, 2.16f}, {"Middle", -2.3f, 2.16f}, {"Rear", -3.3f, 2.16f}});
}

VehicleParts AddRecyclingTruck(Ref<Node> parent, Vec3 position, float yaw) {
  return MakeVehicle(parent, "RecyclingTruck", position, yaw, RecyclingTruckBody(), 3.15f,
                     {{"Front", 2.5f, 2.16f}, {"Middle", -1.8f, 2.16f}, {"Rear", -2.8f, 2.16f}});
}

VehicleParts AddCamperVan(Ref<Node> parent, Vec3 position, float yaw) {
  // The height is the top of the roof box, 3.2 + 0.25, not that of the van's own roof.
  return MakeVehicle(parent, "CamperVan", position, yaw, CamperVanBody(), 3.45f,
                     {{"Front", 1.9f, 2.44f}, {"Rear", -1.9f, 2.44f}});
}

}  // namespace Content
