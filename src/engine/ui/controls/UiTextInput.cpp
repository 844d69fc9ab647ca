/*
 * Edits the text of whichever input holds the focus and keeps its display, placeholder and caret
 * in step. Each tick first checks whether the edit must end, then types, then handles keys, then
 * shows the caret. Typing and erasing hand their result to SetText, which tells the listeners.
 * Offsets count bytes of UTF-8, so a step or an erasure has to cover whole characters.
 */
#include "engine/ui/controls/UiTextInput.h"

#include "engine/core/Lists.h"
#include "engine/core/Time.h"
#include "engine/formats/Texts.h"
#include "engine/input/EventSystem.h"

namespace Engine {
namespace {

constexpr float BlinkSeconds = 0.53f;
constexpr float CaretWidth = 0.08f;  // in font sizes

// Shared by all inputs, so at most one has the focus; empty when none has.
Ref<UiTextInput> focused;

bool IsContinuation(char byte) { return (byte & 0xc0) == 0x80; }

}  // namespace

void UiTextInput::SetText(std::string value) {
  // Equal text is no change, so a listener that writes back what it heard does not start a loop.
  if (value == text) return;
  SetTextSilently(std::move(value));
  onChanged.Invoke(Snapshot(text));
}

void UiTextInput::SetTextSilently(std::string value) {
  text = std::move(value);
  // A new text may end before the caret or have a character across it; the caret then goes back to
  // that character's first byte.
  caretOffset = std::min(caretOffset, CountOf(text));
  while (caretOffset > 0 && IsContinuation(text[caretOffset])) --caretOffset;
  if (display) display->SetText(text);
  if (placeholder) placeholder->SetActive(text.empty());
}

void UiTextInput::MoveCaretToEnd() { MoveCaret(CountOf(text)); }

bool UiTextInput::HasFocus() const { return focused == this; }

void UiTextInput::Focus() {
  if (HasFocus() || !IsUsable()) return;
  // The previous input ends first, because its EndEdit switches text entry off and would undo the
  // switch below.
  if (focused) focused->EndEdit();
  focused = this;
  Input::SetTextEntryActive(!readOnly);
  MoveCaretToEnd();
}

void UiTextInput::EndEdit() {
  if (!HasFocus()) return;
  // Cleared before the listeners run, so that an EndEdit called by one of them returns at once.
  focused = nullptr;
  Input::SetTextEntryActive(false);
  ShowCaret();
  onEndEdit.Invoke(Snapshot(text));
}

void UiTextInput::OnPointerClick(PointerEvent pointer) {
  Focus();
  if (!HasFocus() || !display) return;
  if (const auto point = display->GetRect()->ScreenToLocal(pointer->position)) MoveCaret(display->OffsetAt(*point));
}

void UiTextInput::OnEnable() {
  UiControl::OnEnable();
  if (display) {
    display->SetWrap(false);
    display->SetMarkup(false);
  }
  SetTextSilently(text);
  ShowCaret();
}

void UiTextInput::OnDisable() {
  UiControl::OnDisable();
  EndEdit();
}

void UiTextInput::OnTick() {
  if (!HasFocus()) return;
  if (!IsUsable() || WasTouchedElsewhere()) return EndEdit();
  Type(Input::TypedText());
  HandleKeys();
  ShowCaret();
}

void UiTextInput::Type(std::string_view typed) {
  if (readOnly || typed.empty()) return;
  // The text grows in place so that Accepts sees what this batch has already inserted. The old
  // text is then put back, so that SetText finds a difference and raises onChanged once for the
  // whole batch.
  const std::string before = text;
  int room = maxLength - CountOf(Texts::ToCharacters(text));
  for (char32_t character : Texts::ToCharacters(typed)) {
    if (!Accepts(character) || room-- <= 0) continue;
    const std::string bytes = Texts::FromCharacters({&character, 1});
    text.insert(caretOffset, bytes);
    MoveCaret(caretOffset + CountOf(bytes));
  }
  SetText(std::exchange(text, before));
}

bool UiTextInput::Accepts(char32_t character) const {
  if (content == TextContent::Any) return character >= ' ' && character != U'\x7f';
  // Nothing goes in front of a minus sign: with the caret at 0 in "-5", every character is
  // refused.
  if (caretOffset == 0 && text.starts_with('-')) return false;
  if (character == '-') return caretOffset == 0;
  if (character == '.') return content == TextContent::Decimal && !Contains(text, '.');
  return character >= '0' && character <= '9';
}

void UiTextInput::HandleKeys() {
  if (Input::WasPressed(KeyboardKey::Backspace)) Erase(Neighbour(-1), caretOffset);
  if (Input::WasPressed(KeyboardKey::Delete)) Erase(caretOffset, Neighbour(1));
  if (Input::WasPressed(KeyboardKey::LeftArrow)) MoveCaret(Neighbour(-1));
  if (Input::WasPressed(KeyboardKey::RightArrow)) MoveCaret(Neighbour(1));
  if (Input::WasPressed(KeyboardKey::Home)) MoveCaret(0);
  if (Input::WasPressed(KeyboardKey::End)) MoveCaretToEnd();
  if (Input::WasPressed(KeyboardKey::Enter)) {
    onSubmit.Invoke(Snapshot(text));
    if (!keepFocusOnSubmit) EndEdit();
  }
}

void UiTextInput::Erase(int from, int to) {
  if (readOnly) return;
  MoveCaret(from);
  SetText(Snapshot(text).erase(from, to - from));
}

void UiTextInput::MoveCaret(int offset) {
  caretOffset = offset;
  blinkSince = Time::UnscaledNow();
}

int UiTextInput::Neighbour(int direction) const {
  // In "aé", which has 3 bytes, a step left from 3 meets the second byte of é at 2 and goes on to
  // 1.
  int offset = caretOffset + direction;
  while (offset > 0 && offset < CountOf(text) && IsContinuation(text[offset])) offset += direction;
  return ClampInt(offset, 0, CountOf(text));
}

bool UiTextInput::WasTouchedElsewhere() const {
  return std::ranges::any_of(Input::Fingers(), [&](const FingerState& finger) {
    if (finger.phase != FingerPhase::Began) return false;
    const Ref<Node> hit = EventSystem::HitTest(finger.position).node;
    return !hit || !hit->IsWithin(GetNode());
  });
}

void UiTextInput::ShowCaret() {
  const bool lit = Repeat(Time::UnscaledNow() - blinkSince, 2 * BlinkSeconds) < BlinkSeconds;
  if (caret) caret->SetEnabled(HasFocus() && !readOnly && lit);
  if (!display) return;

  const Ref<UiRect> rect = display->GetRect();
  const float width = display->FontSize() * CaretWidth;
  if (!HasFocus() || display->PreferredWidth() + width <= rect->Width()) rect->SetAnchoredX(0);
  if (!HasFocus()) return;

  const Rect place = display->CaretAt(caretOffset), view = rect->LocalRect();
  const float shift = rect->LayoutPoint(rect->AnchoredPosition()).x;  // rightwards, however the text is placed
  // Keeps the caret inside the view with the least movement. With a view from 0 to 100, a caret 2
  // wide at 130 and no shift yet, the range is -130 to -32, so the text slides to -32 and the
  // caret shows at 98.
  rect->SetAnchoredX(rect->LayoutPoint({Clamp(shift, view.x - place.x, view.Max().x - width - place.x), 0}).x);
  if (caret) caret->GetRect()->Occupy({place.x, place.y, width, place.height});
}

}  // namespace Engine
