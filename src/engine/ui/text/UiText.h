#pragma once

#include "engine/ui/graphics/UiGraphic.h"
#include "engine/ui/layout/UiLayout.h"
#include "engine/ui/text/Fonts.h"

namespace Engine {

namespace Internal {
class TextLayout;
}

// Start and End go by the direction of the rectangle where one was set (UiRect::SetDirection), or else by that of each
// paragraph.
enum class TextAlign { Start, Centre, End, Left, Right };

// Shaped, wrapped text in any direction, given in reading order. Understands <b>..</b> and <color=#RGB>..</color>
// (also #RGBA, #RRGGBB and #RRGGBBAA); anything else between angle brackets is shown as it is.
class UiText : public UiGraphic, public IUiContent {
 public:
  float verticalAlign = 0.5f;  // 0 bottom, 1 top

  UiText();
  ~UiText() override;

  const std::string& Text() const { return text; }
  void SetText(std::string value);
  Typeface GetTypeface() const { return typeface; }
  void SetTypeface(Typeface value) { Change(typeface, value); }
  float FontSize() const { return fontSize; }
  void SetFontSize(float value) { Change(fontSize, value); }
  // Lets the text shrink as far as this to fit its rectangle. 0: it never shrinks.
  void SetMinFontSize(float value) { Change(minFontSize, value); }
  // From one baseline to the next, in font sizes.
  void SetLineHeight(float value) { Change(lineHeight, value); }
  void SetAlign(TextAlign value) { Change(align, value); }
  void SetWrap(bool value) { Change(wrap, value); }
  void SetMarkup(bool value) { Change(markup, value); }

  // Where each line, as wrapped in the rectangle now, begins in Text(), in bytes. An empty text has no lines.
  std::vector<int> LineStarts();
  // For editing: between a byte offset and the place of a caret before it, in the node's space.
  Rect CaretAt(int offset);
  int OffsetAt(Vec2 localPoint);

  float PreferredWidth() override;
  float PreferredHeight(float width) override;
  void Paint(UiPainter& painter) override;

 protected:
  void OnEnable() override { UiLayouts::Invalidate(GetNode()); }
  void OnDisable() override { OnEnable(); }

 private:
  template <class T>
  void Change(T& setting, T value) {
    if (std::exchange(setting, value) != value) Invalidate();
  }
  void Invalidate();
  Internal::TextLayout& Shaped();
  float HeightAt(float width, float size);
  // Settles `shownSize` and breaks the lines for the rectangle as it is now.
  void FitToRect();
  // The left end of a line's baseline.
  Vec2 LineOrigin(int line);

  std::string text;
  Typeface typeface = Typeface::Regular;
  float fontSize = 36, minFontSize = 0, lineHeight = 1.3f;
  TextAlign align = TextAlign::Start;
  bool wrap = true, markup = true;

  std::unique_ptr<Internal::TextLayout> layout;
  std::optional<Vec2> fittedTo;
  float shownSize = 0;
};

// Keeps the UiText on its node showing the translation of a term, "Category/term".
class UiTranslation : public Component {
 public:
  static constexpr int Order = EngineOrder + 1;

  const std::string& Term() const { return term; }
  void SetTerm(std::string value);

 protected:
  void OnCreate() override;

 private:
  void Show();

  std::string term;
  bool listening = false;
};

}  // namespace Engine
