/*
 * Runs the state behind buttons, toggles and sliders: which fingers press a control, whether it
 * can be used, and the tint that shows it. Pointer handlers change the list of pressing fingers
 * and then refresh the tint, and the controls check IsUsable before they act on a finger.
 * Switching on a toggle in a group switches off the one chosen before. A slider turns the finger's
 * place along its travel into a value, and the value into anchors for its fill and handle.
 */
#include "engine/core/Lists.h"
#include "engine/ui/canvas/UiCanvas.h"
#include "engine/ui/controls/UiButton.h"
#include "engine/ui/controls/UiSlider.h"
#include "engine/ui/controls/UiToggle.h"

namespace Engine {

void UiControl::SetInteractable(bool value) {
  interactable = value;
  if (!value) pressedBy.clear();
  ShowState();
}

bool UiControl::IsUsable() const {
  // A group that is itself disabled locks nothing.
  const auto locks = [](Ref<UiGroup> group) { return group->IsEnabled() && !group->interactable; };
  return interactable && IsActiveAndEnabled() && std::ranges::none_of(GetNode()->GetAllInParent<UiGroup>(), locks);
}

void UiControl::OnPointerDown(PointerEvent pointer) {
  if (IsUsable()) pressedBy.push_back(pointer);
  ShowState();
}

void UiControl::OnPointerUp(PointerEvent pointer) {
  RemoveFirst(pressedBy, pointer);
  ShowState();
}

// A finger that was handed to another node never comes up here.
void UiControl::OnLateTick() {
  if (std::erase_if(pressedBy, [&](PointerEvent pointer) { return pointer->pressTarget != GetNode(); })) ShowState();
}

void UiControl::OnEnable() { ShowState(); }

void UiControl::OnDisable() {
  pressedBy.clear();
  ShowState();
}

void UiControl::ShowState() {
  if (const Ref<UiGraphic> graphic = face ? face : Get<UiGraphic>()) {
    // Only the control's own switch gives the locked tint; a locked group does not.
    graphic->tint = !interactable ? lockedTint : IsPressed() ? pressedTint : Color::White;
  }
}

void UiButton::Click() {
  if (IsUsable()) onClick.Invoke();
}

void UiToggle::SetGroup(Ref<UiToggleGroup> value) {
  if (group) RemoveFirst(group->toggles, Ref(this));
  group = value;
  if (!group) return;
  // The newcomer wins when both are on. It is not in the list yet, so Chosen cannot find it
  // instead of the other.
  if (const Ref<UiToggle> chosen = group->Chosen(); on && chosen) chosen->SetOn(false);
  std::erase_if(group->toggles, [](Ref<UiToggle> toggle) { return !toggle; });
  group->toggles.push_back(this);
}

void UiToggle::OnPointerClick(PointerEvent) {
  const bool mustStayOn = on && group && !group->allowNone;
  if (IsUsable() && !mustStayOn) SetOn(!on);
}

void UiToggle::OnEnable() {
  UiControl::OnEnable();
  if (mark) mark->SetActive(on);
}

void UiToggle::Set(bool value, bool notify) {
  if (on == value) return;
  // Looked up before this one is on, or Chosen could return this toggle. The previous one reports
  // its change first, when both states are already right.
  const Ref<UiToggle> previous = value && group ? group->Chosen() : nullptr;
  on = value;
  if (mark) mark->SetActive(on);
  if (previous) previous->Set(false, notify);
  if (notify) onChanged.Invoke(on);
}

Ref<UiToggle> UiToggleGroup::Chosen() const {
  const auto found = std::ranges::find_if(toggles, [](Ref<UiToggle> toggle) { return toggle && toggle->IsOn(); });
  return found == toggles.end() ? nullptr : *found;
}

void UiSlider::SetValue(float wanted) {
  const float before = value;
  SetValueSilently(wanted);
  // Compared after rounding and clamping, so pulling on beyond an end reports nothing.
  if (value != before) onChanged.Invoke(value);
}

void UiSlider::SetValueSilently(float wanted) {
  // Not a number leaves the value alone. In a range of 2 to 10 a value of 4 lies at 0.25, where
  // the fill ends and the handle sits.
  if (!std::isnan(wanted)) value = Clamp(wholeNumbers ? Round(wanted) : wanted, min, max);
  const float along = InverseLerp(min, max, value);
  if (fill) fill->SetAnchors(fill->AnchorMin(), {along, fill->AnchorMax().y});
  if (handle) handle->SetAnchors({along, handle->AnchorMin().y}, {along, handle->AnchorMax().y});
}

void UiSlider::SetRange(float newMin, float newMax) {
  min = newMin;
  max = newMax;
  SetValue(value);
}

void UiSlider::SetWholeNumbers(bool whole) {
  wholeNumbers = whole;
  SetValue(value);
}

void UiSlider::OnPointerDown(PointerEvent pointer) {
  UiControl::OnPointerDown(pointer);
  OnDrag(pointer);
}

void UiSlider::OnDrag(PointerEvent pointer) {
  if (!IsUsable()) return;
  const Ref<UiRect> travel = (handle ? handle->GetNode()->Parent() : GetNode())->Get<UiRect>();
  if (const auto point = travel->ScreenToLocal(pointer->position)) {
    const Rect area = travel->LayoutRect();
    // The point is read from the side where the layout starts, so in a mirrored slider the right
    // end gives the minimum.
    SetValue(Lerp(min, max, InverseLerp(area.x, area.Max().x, travel->LayoutPoint(*point).x)));
  }
}

void UiSlider::OnEnable() {
  UiControl::OnEnable();
  // Brings fill and handle in line without reporting a change.
  SetValueSilently(value);
}

}  // namespace Engine
