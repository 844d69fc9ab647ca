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

// Thick, so that a brick which is let go half inside it is pushed back out on the near side.
Ref<Node> AddWall(Ref<Node> parent, Vec3 position, Vec3 outward) {
  constexpr float Size = 60;
  const Ref<Node> wall = parent->AddChild("ViewWall", position);
  wall->SetLayer(Layers::IgnoreRaycast);
  const auto box = wall->Add<BoxCollider>();
  box->size = One * Size;
  box->center = outward * Size / 2;
  box->friction = 0;
  return wall;
}

}  // namespace

void AddViewWalls(Ref<Node> stage, Ref<Camera> camera, float depth) {
  for (float side : {-1.f, 1.f}) AddWall(camera->GetNode(), Zero, Right * side)->Add<ViewSide>()->side = side;
  for (Vec3 end : {Backward, Forward}) AddWall(stage, end * depth / 2, end);
}

}  // namespace Content
