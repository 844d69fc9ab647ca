#pragma once

#include "engine/input/Pointer.h"
#include "engine/ui/canvas/UiCanvas.h"
#include "foundation/Prelude.h"

// Moving and resizing the windowed overlay. Both take the screen to be as large as the canvas's reference size.
namespace Wenmoor::DebugWindow::UI {

class CanvasDragger : public Component, public IDragReceiver {
 public:
  Ref<UiRect> dragTarget;
  Ref<UiCanvas> canvasScaler;

  void OnDrag(PointerEvent pointer) override;
};

// A handle at a bottom corner. The target's anchors and pivot must be at its top right.
class CanvasResizer : public Component, public IDragReceiver {
 public:
  enum class Origin { BottomLeft, BottomRight };

  static constexpr Vec2 MinSize{800, 600};

  Ref<UiRect> resizeTarget;
  Ref<UiCanvas> canvasScaler;
  Origin resizeOrigin = Origin::BottomLeft;

  void OnDrag(PointerEvent pointer) override;

 protected:
  void OnEnable() override;

 private:
  bool HasValidAnchors() const;
};

// Anchors its rectangle to the screen's safe area, each time that changes.
class SafeAreaBoundsSetter : public Component {
 public:
  enum class AffectedDimension { Horizontal, Vertical, All };

  AffectedDimension dimension = AffectedDimension::All;

 protected:
  void OnCreate() override { OnTick(); }
  void OnEnable() override { OnTick(); }
  void OnTick() override;

 private:
  Rect lastSafeArea;
};

}  // namespace Wenmoor::DebugWindow::UI
