#pragma once

#include "engine/ui/canvas/UiRect.h"
#include "foundation/Prelude.h"

namespace Engine {
class UiLayout;
}

namespace Wenmoor::UI {

// Follows the part of the screen that notches and rounded corners leave free.
class SafeArea : public Component {
 public:
  enum class AffectedDimension { Horizontal, Vertical, All };

  AffectedDimension dimension = AffectedDimension::All;

 protected:
  void OnEnable() override { OnTick(); }
  void OnTick() override { ApplySafeArea(Screen::SafeArea()); }
  // In pixels from the bottom left.
  virtual void ApplySafeArea(Rect /*safeArea*/) {}

  bool AffectsWidth() const { return dimension != AffectedDimension::Vertical; }
  bool AffectsHeight() const { return dimension != AffectedDimension::Horizontal; }

  Rect lastSafeArea;
};

// Anchors its rectangle, whose parent covers the screen, to the safe area.
class SafeAreaBoundsSetter : public SafeArea {
 protected:
  void OnCreate() override;
  void ApplySafeArea(Rect safeArea) override;

 private:
  Ref<UiRect> rTransform;
};

}  // namespace Wenmoor::UI

namespace KanvoVesko::UI {

using Wenmoor::UI::SafeArea, Wenmoor::UI::SafeAreaBoundsSetter;

// Adds each inset to that edge's padding in the layout on its node, so that a list can scroll under a notch.
class SafeAreaScrollPadding : public SafeArea {
 protected:
  void OnCreate() override;
  void ApplySafeArea(Rect safeArea) override;

 private:
  Ref<UiLayout> layout;
  Insets originalPadding;
};

}  // namespace KanvoVesko::UI
