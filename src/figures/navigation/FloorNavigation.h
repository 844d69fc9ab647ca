#pragma once

#include "input/camera/CameraController.h"
#include "input/touch/Touchables.h"

namespace KanvoVesko {
namespace Tokkels {
class Tokkel;
}

namespace Environment::Navigation {

// The floor: a tap sends the active figure there, and a drag pans the camera.
class FloorNavigation : public AbstractDraggable {
 public:
  Ref<CameraInput::CameraController> cameraController;  // none in a scene that does not pan

  void HandleTap(PointerEvent pointer) override;
  void HandleDragBegin(PointerEvent pointer) override;
  void HandleDragUpdate(PointerEvent) override {}
  void HandleDragEnd(PointerEvent) override {}

  // What a figure does where it was sent. Any new action drops `next`.
  static void LookAroundThen(Ref<Tokkels::Tokkel> figure, Callback<> next);
  // A tap counts where it ends. Whatever came under the finger since it went down, such as a toy or a photo on the
  // screen, is no place to walk to.
  static bool IsStillOver(Ref<Node> floor, PointerEvent pointer);

 private:
  static void NavigateActiveTokkelToPointer(PointerEvent pointer);
};

}  // namespace Environment::Navigation

using Environment::Navigation::FloorNavigation;

}  // namespace KanvoVesko
