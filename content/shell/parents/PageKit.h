#pragma once

#include "content/ui/UiKit.h"

// What the parent centre's pages have in common.
namespace Content::Parents {

inline constexpr float HeaderHeight = 140;
inline constexpr Ui::TextStyle Prose = Ui::Body.Sized(36);

// Deep enough to carry white text.
namespace TabColors {
inline constexpr Color Information = Ui::Colors::Accent, Help = Color::Hex(0x2a9d63);
inline constexpr Color Settings = Color::Hex(0xe8772a), Credits = Color::Hex(0x9560d0);
}  // namespace TabColors

// The coloured band along the top of a screen.
struct Header {
  Ref<UiImage> band;
  Ref<UiText> title;
  Ref<UiButton> button;
};
Header AddHeader(Ui::Parent screen, std::string buttonName, const std::string& icon);

// A scrolling column that fills its parent, starts at the top at each showing, and keeps to a width that is easy to
// read. Its cards go under `content`.
Ui::Widget<UiScrollView> AddPage(Ui::Parent parent, std::string name);
// A card with a heading and a paragraph.
Ui::Widget<UiColumn> AddTextCard(Ui::Parent parent, const std::string& headingTerm, const std::string& bodyTerm,
                                 Color headingColor = TabColors::Information);
// An icon on a coloured disc.
Ui::Widget<UiImage> AddBadge(Ui::Parent parent, const std::string& icon, Color color, float size);
// A short text on a pill, as wide as it needs in a layout.
Ui::Widget<UiImage> AddChip(Ui::Parent parent, const std::string& term, Color color, Color textColor);
// Any picture with a cover's shape and corners.
Ui::Widget<UiImage> AddCoverPicture(Ui::Parent parent, SpritePtr sprite, float width);

}  // namespace Content::Parents
