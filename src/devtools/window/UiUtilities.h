#pragma once

#include "engine/formats/Texts.h"
#include "engine/ui/text/Fonts.h"
#include "foundation/Prelude.h"

namespace Wenmoor::DebugWindow::UI::UiUtilities {

// With a white square for each character that the font lacks.
inline std::string GetValidStringForFont(Typeface font, std::string_view text) {
  std::u32string characters = Texts::ToCharacters(text);
  std::ranges::replace_if(characters, [&](char32_t each) { return !Fonts::HasCharacter(font, each); }, U'\u25a1');
  return Texts::FromCharacters(characters);
}

// It leaves its layout at once, so that what replaces it in this step takes its place.
inline void Discard(Ref<Node> node) {
  node->SetActive(false);
  Destroy(node);
}

inline void DiscardChildren(Ref<Node> parent) {
  for (int i = parent->ChildCount() - 1; i >= 0; --i) Discard(parent->Child(i));
}

}  // namespace Wenmoor::DebugWindow::UI::UiUtilities
