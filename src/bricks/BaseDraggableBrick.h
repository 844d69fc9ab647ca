#pragma once

#include "bricks/connectivity/BrickConnectivity.h"
#include "input/touch/Touchables.h"

namespace KanvoVesko {
namespace Bricks {

// The base of everything that a child can pick up and snap: it joins a 3D drag to the BrickConnectivity on its node.
class BaseDraggableBrick : public AbstractDraggable3D {
 public:
  Ref<BrickConnectivity> GetBrickConnectivity() const;

  void HandleTap(PointerEvent) override {}
  void HandleDragBegin(PointerEvent pointer) override;
  void HandleDragUpdate(PointerEvent) override {}
  void HandleDragLateUpdate(PointerEvent pointer) override;
  void HandleDragEnd(PointerEvent pointer) override;

 protected:
  void OnCreate() override;

 private:
  void HandleInputCameraChanged(Ref<Camera> newCam);
  void MoveUnder(PointerEvent pointer);

  Ref<BrickConnectivity> brickConnectivity;
};

}  // namespace Bricks

using namespace Bricks;

}  // namespace KanvoVesko
