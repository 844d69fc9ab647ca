/*
 * Small independent UI helpers: a scroll view that shares drags with its parent, components that
 * correct a layout, a text or a height once, and a link opener.
 */
#include "shell/ui/UiUtilities.h"

#include "engine/assets/Translations.h"
#include "engine/formats/Texts.h"
#include "engine/platform/Links.h"
#include "engine/ui/Ui.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::UI {

void ScrollRectNested::OnPotentialDrag(PointerEvent pointer) {
  if (parentScrollRect) parentScrollRect->OnPotentialDrag(pointer);
  UiScrollView::OnPotentialDrag(pointer);
}

void ScrollRectNested::OnBeginDrag(PointerEvent pointer) {
  const Vec2 move = glm::abs(pointer->delta);
  // The first move decides for the whole drag. In a view that scrolls only vertically, a move of
  // (8, 3) goes to the parent and one of (3, 8) stays; equal parts stay too.
  shouldRouteEventToParent = parentScrollRect && ((!horizontal && move.x > move.y) || (!vertical && move.x < move.y));
  shouldRouteEventToParent ? parentScrollRect->OnBeginDrag(pointer) : UiScrollView::OnBeginDrag(pointer);
}

void ScrollRectNested::OnDrag(PointerEvent pointer) {
  shouldRouteEventToParent ? parentScrollRect->OnDrag(pointer) : UiScrollView::OnDrag(pointer);
}

// Both views hear it, since a second finger may have changed the choice. Each minds only its own finger.
void ScrollRectNested::OnEndDrag(PointerEvent pointer) {
  if (parentScrollRect) parentScrollRect->OnEndDrag(pointer);
  UiScrollView::OnEndDrag(pointer);
  shouldRouteEventToParent = false;
}

void LayoutForceRebuilder::OnLateTick() {
  // Switching itself off is what limits the rebuild to one step.
  SetEnabled(false);
  for (const Ref<UiRect>& root : layoutRoots) UiLayouts::RebuildNow(root->GetNode());
}

void MultiLineArabicFixer::OnStart() {
  if (Translations::CurrentLanguage() != "Arabic") return;
  StartRoutine(Utils::DoNextFrame({this, &MultiLineArabicFixer::ReverseLines}));
}

void MultiLineArabicFixer::ReverseLines() {
  // Line starts depend on the laid out width, so pending layout is settled before they are read.
  UiLayouts::Flush();
  const Ref<UiText> label = Get<UiText>();
  const std::vector<int> starts = label->LineStarts();
  std::string rest = label->Text();
  std::vector<std::string> lines;
  // Works from the end, cutting off each line it takes. With starts 0, 5 and 9, it takes the text
  // from 9, then 5 to 8, then 0 to 4.
  for (auto start = starts.rbegin(); start != starts.rend(); ++start) {
    lines.push_back(rest.substr(*start));
    rest.resize(*start);
  }
  label->SetText(Texts::Join(lines, "\n"));
}

void UIMaxSize::OnStart() {
  UiLayouts::Flush();
  // With a reference height of 1080 and a padding of 40, the limit is 1000.
  Get<UiRect>()->SetHeight(std::min(contentRect->Height(), canvasScaler->referenceSize.y - 2 * padding));
}

void URLOpenener::OpenURL() { Links::Open(url); }

}  // namespace KanvoVesko::UI
