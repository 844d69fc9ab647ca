#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class UiImage;
}

// The two home-screen buttons that a parent or a store edition can hide. Each needs a PlatformHider on its node.
namespace KanvoVesko {

// Fades its icons in one after another, then the last one out, and begins again.
class ComingSoonButton : public Component {
 public:
  std::vector<Ref<UiImage>> alternativeIcons;  // stacked, the last on top
  Color alphaedOut = Color::White.WithAlpha(0);

 protected:
  void OnEnable() override;
  void OnDisable() override { CancelCalls(); }

 private:
  void CycleIcon();
  void HandleIconShown();
  int LastIcon() const { return CountOf(alternativeIcons) - 1; }

  int iconIdx = 0;
};

class CrossPromoVisibility : public Component {
 protected:
  void OnEnable() override;
};

}  // namespace KanvoVesko
