#pragma once

#include "engine/input/Pointer.h"
#include "engine/ui/graphics/UiGraphic.h"

namespace Engine {

// The base of what a finger can work. It needs a graphic that catches touches, on its node or below.
class UiControl : public Component, public IPressReceiver {
 public:
  static constexpr int Order = EngineOrder + 1;

  Ref<UiGraphic> face;  // tinted to show the state; if empty, the graphic on this node
  Color pressedTint{0.88f, 0.88f, 0.88f};
  Color lockedTint{0.8f, 0.8f, 0.8f, 0.55f};

  // Its own switch. A locked control still stops fingers.
  bool IsInteractable() const { return interactable; }
  void SetInteractable(bool value);
  // Enabled, interactable, and in no locked group.
  bool IsUsable() const;
  bool IsPressed() const { return !pressedBy.empty(); }

  void OnPointerDown(PointerEvent pointer) override;
  void OnPointerUp(PointerEvent pointer) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateTick() override;

 private:
  void ShowState();

  bool interactable = true;
  std::vector<PointerEvent> pressedBy;
};

class UiButton : public UiControl, public IClickReceiver {
 public:
  Event<> onClick;

  // As if tapped: nothing happens unless it is usable.
  void Click();
  void OnPointerClick(PointerEvent) override { Click(); }
};

}  // namespace Engine
