#include "content/figures/WalkableFloor.h"

#include "content/SceneLayers.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/physics/Collider.h"

namespace Content {

Ref<FloorNavigation> AddWalkableFloor(Ref<Node> parent, Vec2 size, Ref<CameraInput::CameraController> rig,
                                      Vec3 center) {
  // Deeper than a figure is tall. Pressed a little way in, a body is pushed back out on top; and nothing fits hanging
  // just under the ground, as a figure on the studs of an upside-down brick that was pressed in would.
  constexpr float Thickness = 2.5f;
  const auto floor = parent->AddChild("Floor", center);
  floor->SetLayer(SceneLayers::Floor);
  floor->Add<BoxCollider>([&](BoxCollider& slab) {
    slab.size = {size.x, Thickness, size.y};
    slab.center = Down * Thickness / 2;
  });
  floor->Add<NavigationSurface>();
  floor->Add<TouchInput>();
  return floor->Add<FloorNavigation>([&](FloorNavigation& navigation) { navigation.cameraController = rig; });
}

}  // namespace Content
