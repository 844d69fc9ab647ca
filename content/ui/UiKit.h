#pragma once

#include "content/Palette.h"
#include "content/ui/Widget.h"

// The parts that every screen is built from, in the app's look; docs/ui.md shows how. Lengths are canvas units: a
// canvas is 1080 high, and from 1440 (4:3) to 2520 (21:9) wide.
namespace Content::Ui {

// The calm colours of the parents' screens.
namespace Colors {
inline constexpr Color Paper = Palette::White, Page = Color::Hex(0xeaf3fb), Well = Color::Hex(0xf1f5fa);
inline constexpr Color Line = Color::Hex(0xdbe3ee), Text = Color::Hex(0x2f3a56), SoftText = Palette::Slate;
inline constexpr Color Accent = Color::Hex(0x1f86d8), Dim = Color::Hex(0x1c2444, 0.55f);
}  // namespace Colors

inline constexpr float Margin = 40;  // between things and the edge of the screen or of a panel
inline constexpr float Gap = 24;
inline constexpr float ChildButtonSize = 160;
inline constexpr const char* TapSound = "sfx_emb_global_ui_button_press";

// ---- Canvases
Widget<UiCanvas> Canvas(Parent parent, std::string name, int sortOrder = 0);
// For meshes, particles and touchables. Without a camera it makes a flat one of its own, above the scene's.
Widget<UiCanvas> CameraCanvas(Parent parent, std::string name, Ref<Camera> camera = nullptr, int sortOrder = 0);
// Under a canvas: what must stay clear of notches goes in here.
Widget<UiRect> SafeArea(Parent parent);

// ---- Surfaces. Each fills its parent until it is placed. Only backdrops, panels and hit areas stop fingers.
Widget<UiRect> Box(Parent parent, std::string name);
Widget<UiGraphic> HitArea(Parent parent, std::string name);
Widget<UiImage> Backdrop(Parent parent, Color color = Colors::Dim);
// Rounded, with a soft shadow.
Widget<UiImage> Panel(Parent parent, std::string name, Color color = Colors::Paper, float radius = 44);
// Flat colour. A radius of Infinity makes a disc or a pill.
Widget<UiImage> Shape(Parent parent, std::string name, Color color, float radius = 0);
// Keeps the picture's shape. The address is under content/pictures, and may be empty for a sprite that is set later.
Widget<UiImage> Picture(Parent parent, std::string name, const std::string& address = {});
// One of content/pictures/icons, in the middle of its parent. An arrow turns round where its parent is mirrored.
Widget<UiImage> Icon(Parent parent, const std::string& icon, float size, Color color = Palette::White);

// ---- Text
// A fixed text, or a Term that follows the language.
struct Words {
  Words(const char* text = "") : text(text) {}
  Words(std::string text, bool isTerm = false) : text(std::move(text)), isTerm(isTerm) {}

  std::string text;
  bool isTerm = false;
};
inline Words Term(std::string term) { return {std::move(term), true}; }

struct TextStyle {
  constexpr TextStyle Centred() const { return Aligned(TextAlign::Centre); }
  constexpr TextStyle Aligned(TextAlign other) const { return {size, typeface, color, other}; }
  constexpr TextStyle In(Color other) const { return {size, typeface, other, align}; }
  constexpr TextStyle Sized(float other) const { return {other, typeface, color, align}; }

  float size = 38;
  Typeface typeface = Typeface::Regular;
  Color color = Colors::Text;
  TextAlign align = TextAlign::Start;
};
inline constexpr TextStyle Title{64, Typeface::Bold}, Heading{44, Typeface::Bold}, Body{};
inline constexpr TextStyle Caption{30, Typeface::Regular, Colors::SoftText};

// Wraps, and shrinks a little where it has too little room. Fingers go through it.
Widget<UiText> Label(Parent parent, std::string name, Words words = {}, TextStyle style = Body);

// ---- Layouts. Each fills its parent until it is placed.
// Its children are centred from top to bottom.
Widget<UiRow> Row(Parent parent, std::string name, float spacing = Gap, Insets padding = {});
Widget<UiColumn> Column(Parent parent, std::string name, float spacing = Gap, Insets padding = {});
Widget<UiGrid> Grid(Parent parent, std::string name, Vec2 cellSize, float spacing = Gap, Insets padding = {});
// A panel that is a column. In a layout, or after Fit, it is as high as what it holds.
Widget<UiColumn> Card(Parent parent, std::string name, float spacing = Gap, Insets padding = Insets::All(Margin));
// Takes up the spare room of a row or column.
Widget<UiRect> Spacer(Parent parent);
Widget<UiImage> Divider(Parent parent);

// ---- Scrolling. Items go under `view->content`, which is a column or a row that grows with them.
enum class Scroll { Vertical, Horizontal };
void SetUpScrollList(Ref<UiScrollView> view, Scroll direction, float spacing, Insets padding);

template <std::derived_from<UiScrollView> View = UiScrollView>
Widget<View> ScrollList(Parent parent, std::string name, Scroll direction = Scroll::Vertical, float spacing = Gap,
                        Insets padding = Insets::All(Margin)) {
  const Ref<View> view = HitArea(parent, std::move(name)).GetNode()->template Add<View>();
  SetUpScrollList(view, direction, spacing, padding);
  return view;
}

// ---- Parents' controls
enum class Emphasis { Strong, Quiet };
// A pill; in a layout it is as wide as its words. Its label is its first UiText.
Widget<UiButton> TextButton(Parent parent, std::string name, Words words, Emphasis emphasis = Emphasis::Strong,
                            Color color = Colors::Accent);
Widget<UiToggle> Switch(Parent parent, std::string name);
// A line of a list that is ticked while it is on: one of a group.
Widget<UiToggle> Choice(Parent parent, std::string name, Words words);
Widget<UiSlider> Slider(Parent parent, std::string name);
Widget<UiTextInput> TextInput(Parent parent, std::string name, Words placeholder = {});
// A row with words at its start, and room for a control at its end.
Widget<UiRow> SettingRow(Parent parent, std::string name, Words words);

// ---- Children's controls
// The look and the squash of a round, glossy button, for a node that gets a behaviour of its own. It has a child
// "Face", which squashes, and "Face/Icon". An empty sound is silent; an empty icon leaves the face bare.
Widget<UiGraphic> RoundFace(Parent parent, std::string name, const std::string& icon, Color color,
                            float size = ChildButtonSize, std::string sound = TapSound);
Widget<UiButton> IconButton(Parent parent, std::string name, const std::string& icon, Color color,
                            float size = ChildButtonSize, std::string sound = TapSound);

// Makes anything with a graphic a button, which darkens while it is pressed.
Widget<UiButton> MakeButton(Parent target);

}  // namespace Content::Ui
