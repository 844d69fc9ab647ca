#pragma once

#include "engine/ui/controls/UiScrollView.h"
#include "foundation/Prelude.h"

namespace Engine {
class UiCanvas;
}

namespace KanvoVesko::UI {

// A scroll view inside another, to which it hands the drags that run across its own direction.
class ScrollRectNested : public UiScrollView {
 public:
  Ref<UiScrollView> parentScrollRect;

  void OnPotentialDrag(PointerEvent pointer) override;
  void OnBeginDrag(PointerEvent pointer) override;
  void OnDrag(PointerEvent pointer) override;
  void OnEndDrag(PointerEvent pointer) override;

 private:
  bool shouldRouteEventToParent = false;
};

// Lays its roots out afresh, once, late in its first step.
class LayoutForceRebuilder : public Component {
 public:
  std::vector<Ref<UiRect>> layoutRoots;

 protected:
  void OnLateTick() override;
};

// Reverses the lines of the text on its node, once, if the language is Arabic. That is for a text that was stored in
// display order: UiText wraps one in reading order correctly by itself.
class MultiLineArabicFixer : public Component {
 protected:
  void OnStart() override;

 private:
  void ReverseLines();
};

// Makes its rectangle as high as some content, but no higher than the canvas has room for.
class UIMaxSize : public Component {
 public:
  Ref<UiCanvas> canvasScaler;
  float padding = 40;
  Ref<UiRect> contentRect;

 protected:
  void OnStart() override;
};

// Opens a link without asking: only for screens that are behind the age gate already.
class URLOpenener : public Component {
 public:
  std::string url;
  bool shouldAlwaysOpen = false;  // not read

  void OpenURL();
};

}  // namespace KanvoVesko::UI
