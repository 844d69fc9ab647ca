#pragma once

#include "engine/ui/controls/UiButton.h"

namespace Engine {

// Picks a number by a tap or a drag along its width.
class UiSlider : public UiControl, public IDragReceiver {
 public:
  Ref<UiRect> fill;    // its right anchor follows the value
  Ref<UiRect> handle;  // its anchors follow the value; its parent's width is the travel
  Event<float> onChanged;

  float Value() const { return value; }
  // Clamped to the range. A change raises onChanged, also when it comes from a new range.
  void SetValue(float wanted);
  void SetValueSilently(float wanted);

  float Min() const { return min; }
  float Max() const { return max; }
  void SetRange(float newMin, float newMax);
  void SetWholeNumbers(bool whole);

  void OnPointerDown(PointerEvent pointer) override;
  void OnDrag(PointerEvent pointer) override;

 protected:
  void OnEnable() override;

 private:
  float value = 0, min = 0, max = 1;
  bool wholeNumbers = false;
};

}  // namespace Engine
