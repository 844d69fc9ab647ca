#pragma once

#include "input/camera/CameraController.h"
#include "input/touch/Touchables.h"

namespace KanvoVesko {
namespace Environment::Navigation {

// The floor: a tap sends the active figure there, and a drag pans the camera.
class FloorNavigation : public AbstractDraggable {
 public:
  Ref<CameraInput::CameraController> cameraController;  // none in a scene that does not pan

  void HandleTap(PointerEvent pointer) override { NavigateActiveTokkelToPointer(pointer); }
  void HandleDragBegin(PointerEvent pointer) override;
  void HandleDragUpdate(PointerEvent) override {}
  void HandleDragEnd(PointerEvent) override {}

 private:
  static void NavigateActiveTokkelToPointer(PointerEvent pointer);
};

}  // namespace Environment::Navigation

using Environment::Navigation::FloorNavigation;

}  // namespace KanvoVesko
