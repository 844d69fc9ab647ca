#pragma once

#include "engine/input/Input.h"
#include "engine/ui/controls/UiButton.h"
#include "engine/ui/text/UiText.h"

namespace Engine {

enum class TextContent { Any, Integer, Decimal };

// One line of editable text. A tap gives it the keyboard; Enter, a touch elsewhere or disabling it ends the edit.
class UiTextInput : public UiControl, public IClickReceiver {
 public:
  Ref<UiText> display;                     // fills a masked parent, and slides in it to keep the caret in view
  Ref<Node> placeholder;                   // optional: active while the text is empty
  Ref<UiGraphic> caret;                    // optional: a child of the display
  TextContent content = TextContent::Any;  // filters typing, not SetText
  bool readOnly = false;
  int maxLength = 1000;  // characters that can be typed

  Event<const std::string&> onChanged;
  // Enter was pressed; the edit ends after it unless `keepFocusOnSubmit`.
  Event<const std::string&> onSubmit;
  bool keepFocusOnSubmit = false;
  Event<const std::string&> onEndEdit;

  const std::string& Text() const { return text; }
  // A change raises onChanged.
  void SetText(std::string value);
  void SetTextSilently(std::string value);
  void MoveCaretToEnd();

  bool HasFocus() const;
  void Focus();
  void EndEdit();

  void OnPointerClick(PointerEvent pointer) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnTick() override;

 private:
  void Type(std::string_view typed);
  bool Accepts(char32_t character) const;
  void HandleKeys();
  void Erase(int from, int to);
  void MoveCaret(int offset);
  int Neighbour(int direction) const;
  bool WasTouchedElsewhere() const;
  void ShowCaret();

  std::string text;
  int caretOffset = 0;  // in bytes
  float blinkSince = 0;
};

}  // namespace Engine
