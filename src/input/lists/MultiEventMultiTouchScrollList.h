#pragma once

#include "engine/ui/controls/UiScrollView.h"
#include "foundation/Prelude.h"

namespace Wenmoor::UI {

// A scroll view that belongs to one finger at a time, which a second cannot disturb, and that tells what it does.
class MultiEventMultiTouchScrollList : public UiScrollView {
 public:
  // Each is raised after the view has done its own part.
  Event<PointerEvent> onInitializePotentialDrag, onBeginDrag, onDrag, onEndDrag;

  void OnPotentialDrag(PointerEvent pointer) override;
  void OnBeginDrag(PointerEvent pointer) override;
  void OnDrag(PointerEvent pointer) override;
  void OnEndDrag(PointerEvent pointer) override;

 protected:
  void OnDisable() override;

 private:
  static constexpr int NoPointer = -100;

  bool IsBusyWithAnotherFinger() const;

  int pid = NoPointer;  // of the finger that owns the list
  bool isDragged = false;
};

}  // namespace Wenmoor::UI
