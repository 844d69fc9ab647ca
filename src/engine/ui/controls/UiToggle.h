#pragma once

#include "engine/ui/controls/UiButton.h"

namespace Engine {

class UiToggleGroup;

// An on/off control.
class UiToggle : public UiControl, public IClickReceiver {
 public:
  Ref<Node> mark;  // if set, active only while the toggle is on
  Event<bool> onChanged;

  bool IsOn() const { return on; }
  // A change raises onChanged, as a tap does.
  void SetOn(bool value) { Set(value, true); }
  void SetOnSilently(bool value) { Set(value, false); }

  Ref<UiToggleGroup> Group() const { return group; }
  void SetGroup(Ref<UiToggleGroup> value);

  void OnPointerClick(PointerEvent) override;

 protected:
  void OnEnable() override;

 private:
  void Set(bool value, bool notify);

  bool on = false;
  Ref<UiToggleGroup> group;
};

// Switching one of its toggles on switches the others off first.
class UiToggleGroup : public Component {
 public:
  bool allowNone = false;  // whether a tap can switch off the one that is on

  // Empty when none is on.
  Ref<UiToggle> Chosen() const;

 private:
  friend class UiToggle;

  std::vector<Ref<UiToggle>> toggles;
};

}  // namespace Engine
