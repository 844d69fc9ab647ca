#include "content/toybox/ViewWalls.h"

#include "engine/physics/Collider.h"

namespace Content {
namespace {

// On a child of the camera: turns it to lie along one edge of the view, whatever the shape of the screen.
class ViewEdge final : public Component {
 public:
  Vec2 edge{1, 0};  // in the picture: (1, 0) is the right, (-1, 0) the left and (0, 1) the top

 protected:
  void OnTick() override {
    const Vec2 half = GetInParent<Camera>()->ViewSizeAt(1) / 2;
    if (std::exchange(fittedTo, half) == half) return;
    GetNode()->SetLocalEulerAngles({-edge.y * std::atan(half.y) * Rad2Deg, edge.x * std::atan(half.x) * Rad2Deg, 0});
  }

 private:
  Vec2 fittedTo{};
};

// Thick, so that a brick which is let go half inside it is pushed back out on the near side. Far longer than anything
// can fly: a brick shot up out of a crowd let go inside each other came down on top of a lower one, slid along its
// slippery top and off its end, out of the world.
constexpr float Thickness = 60, Length = 2000;

Ref<Node> AddWall(Ref<Node> parent, Vec3 position, Vec3 outward, Vec3 size, Vec3 center) {
  const Ref<Node> wall = parent->AddChild("ViewWall", position);
  wall->SetLayer(Layers::IgnoreRaycast);
  const auto box = wall->Add<BoxCollider>();
  box->size = size;
  box->center = outward * Thickness / 2 + center;
  box->friction = 0;
  return wall;
}

// From a little below its foot to far above it.
Ref<Node> AddSide(Ref<Node> parent, Vec3 position, Vec3 outward) {
  return AddWall(parent, position, outward, {Thickness, Length, Thickness}, Up * (Length / 2 - Thickness / 2));
}

}  // namespace

void AddViewWalls(Ref<Node> stage, Ref<Camera> camera, float depth) {
  for (float side : {-1.f, 1.f}) AddSide(camera->GetNode(), Zero, Right * side)->Add<ViewEdge>()->edge = {side, 0};
  for (Vec3 end : {Backward, Forward}) AddSide(stage, end * depth / 2, end);
}

void AddWallBehind(Ref<Node> stage, Vec3 front, float width) {
  AddWall(stage, front, Forward, {width, Length, Thickness}, Up * (Length / 2 - Thickness / 2));
}

void AddViewLid(Ref<Camera> camera) {
  AddWall(camera->GetNode(), Zero, Up, {Length, Thickness, Thickness}, Zero)->Add<ViewEdge>()->edge = {0, 1};
}

}  // namespace Content
