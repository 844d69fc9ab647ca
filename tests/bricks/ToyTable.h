/*
 * Lets brick tests build the way a player does, by pressing on a brick and dragging it across the
 * screen. A test makes a brick with Loose, then uses Carry to keep it held or Put to let it go.
 * The camera turns places in the world into finger movements.
 */
#pragma once

#include "content/SceneLayers.h"
#include "content/scenery/Outdoors.h"
#include "content/toybox/BrickModel.h"
#include "tests/support/TouchStage.h"

namespace Testing {

using namespace Content;

// A floor, a base plate one brick deep, and a finger to build on it with real toy bricks.
class ToyTable : public testing::Test {
 protected:
  static constexpr Vec3 Aside{-4, 0, 0}, MidAir{4, 3, 0};
  static constexpr int PlateWidth = 8, PlateDepth = 2;

  ToyTable() {
    RegisterAll();
    // One unit high and centred half a unit down, so the floor's top lies at y = 0.
    AddTouchBox(root, "Floor", Down / 2, {40, 1, 40})->SetLayer(SceneLayers::Floor);
    plate = AddBasePlate(root, PlateWidth, PlateDepth);
  }

  Ref<BrickConnectivity> Loose(const BrickKind& kind = {}, Vec3 position = Aside, BrickPlay play = {}) const {
    return AddToyBrick(root, kind, position, play)->GetBrickConnectivity();
  }

  // Brings the brick's pivot to `place`, and holds it there.
  void Carry(Ref<BrickConnectivity> brick, Vec3 place) { Carry(brick, place, finger); }
  // Presses the middle of the side that faces the camera, but moves by the pivot's distance to the
  // goal on screen, so it does not matter where the brick is gripped. The finger stays down
  // afterwards.
  void Carry(Ref<BrickConnectivity> brick, Vec3 place, Finger& by) {
    Step();
    const Bounds body = brick->bodyCollider->WorldBounds();
    by.Down(Vec3{body.Center().x, body.Center().y, body.min.z});
    by.MoveBy(XY(camera->WorldToScreen(place) - camera->WorldToScreen(brick->Position())), 0.3f);
    StepSeconds(0.6f);
  }

  void Put(Ref<BrickConnectivity> brick, Vec3 place) {
    Carry(brick, place);
    finger.Up();
  }

  // Offsets count from the plate's corner, whereas the plate is centred on the origin: 8 by 2
  // studs shift them by -4 and -1 stud pitches.
  static Vec3 PlaceOf(const PlacedBrick& placed) {
    return placed.Offset() + Vec3{-PlateWidth * StudPitch / 2, PlateHeight, -PlateDepth * StudPitch / 2};
  }

  Ref<Node> root = Node::Create("Table");
  Ref<Camera> camera = Outdoors::AddCamera(root, {0, 5, -11}, Up);
  Ref<BrickConnectivity> plate;
  Finger finger;
};

}  // namespace Testing
