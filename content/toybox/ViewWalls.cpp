#include "content/toybox/ViewWalls.h"

#include "engine/physics/Collider.h"

namespace Content {
namespace {

// On a child of the camera: turns it to lie along one side of the view, whatever the shape of the screen.
class ViewSide final : public Component {
 public:
  float side = 1;  // -1 is the left

 protected:
  void OnTick() override {
    const float halfWidth = GetInParent<Camera>()->ViewSizeAt(1).x / 2;
    if (std::exchange(fittedTo, halfWidth) == halfWidth) return;
    GetNode()->SetLocalEulerAngles({0, side * std::atan(halfWidth) * Rad2Deg, 0});
  }

 private:
  float fittedTo = 0;
};

// Thick, so that a brick which is let go half inside it is pushed back out on the near side. Far taller than anything
// can fly: a brick shot up out of a crowd let go inside each other came down on top of a lower one, slid along its
// slippery top and off its end, out of the world.
Ref<Node> AddWall(Ref<Node> parent, Vec3 position, Vec3 outward) {
  constexpr float Thickness = 60, Height = 2000;
  const Ref<Node> wall = parent->AddChild("ViewWall", position);
  wall->SetLayer(Layers::IgnoreRaycast);
  const auto box = wall->Add<BoxCollider>();
  box->size = Vec3{Thickness, Height, Thickness};
  box->center = outward * Thickness / 2 + Up * (Height / 2 - Thickness / 2);
  box->friction = 0;
  return wall;
}

}  // namespace

void AddViewWalls(Ref<Node> stage, Ref<Camera> camera, float depth) {
  for (float side : {-1.f, 1.f}) AddWall(camera->GetNode(), Zero, Right * side)->Add<ViewSide>()->side = side;
  for (Vec3 end : {Backward, Forward}) AddWall(stage, end * depth / 2, end);
}

}  // namespace Content
