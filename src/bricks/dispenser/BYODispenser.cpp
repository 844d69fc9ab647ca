/*
 * Slides a panel in and out of view and opens or shuts the list on it, with one tween handle for
 * each movement. Toggle moves the list, ShowUI and HideUI move the whole panel, and a new movement
 * kills the earlier one on its own handle. Hoover and Toggle only report to listeners through
 * events.
 */
#include "bricks/dispenser/BYODispenser.h"

#include "engine/tween/PropertyTweens.h"
#include "engine/ui/canvas/UiRect.h"
#include "engine/ui/controls/UiButton.h"
#include "foundation/extensions/MiscExtensions.h"
#include "foundation/extensions/TweenUtilityExtensions.h"

namespace KanvoVesko::BYO::UI {

void BYODispenser::OnCreate() { toggleButton->onClick.Add(this, &BYODispenser::Toggle); }

void BYODispenser::OnStart() {
  SetHooverEnabled(false);
  if (hideInStart) HideUIImmediately();
}

void BYODispenser::Toggle() {
  toggleSequence.Kill();
  isOpen = !isOpen;
  const Ref<Node> arrow = toggleButton->GetNode();
  arrow->SetLocalScale(WithY(arrow->LocalScale(), -arrow->LocalScale().y));
  // Listeners already see the new state, but the list has not begun to move.
  onToggle.Invoke(isOpen);
  toggleSequence = Tweens::MoveAnchoredY(scrollView, isOpen ? togglePositions.x : togglePositions.y, toggleDuration)
                       .SetEase(isOpen ? Ease::OutExpo : Ease::OutBounce);
}

void BYODispenser::ShowUI(Callback<> onComplete) { SlidePanel(0, Ease::OutCirc, std::move(onComplete)); }

void BYODispenser::HideUI(Callback<> onComplete) { SlidePanel(HiddenY, Ease::InCirc, std::move(onComplete)); }

void BYODispenser::SlidePanel(float y, Ease ease, Callback<> onComplete) {
  showSequence.Kill();
  showSequence = Tweens::MoveAnchoredY(uiRoot, y, ShowHideDuration).SetEase(ease).OnComplete(std::move(onComplete));
}

void BYODispenser::HideUIImmediately() {
  // Both tweens must end first, or they would go on to overwrite the positions set here.
  toggleSequence.Kill();
  showSequence.Kill();
  uiRoot->SetAnchoredPosition({0, HiddenY});
  scrollView->SetAnchoredPosition({0, togglePositions.y});
  isOpen = false;
  const Ref<Node> arrow = toggleButton->GetNode();
  // An absolute value, not a flip, so the arrow ends the same way up however often it was toggled.
  arrow->SetLocalScale(WithY(arrow->LocalScale(), std::abs(arrow->LocalScale().y)));
}

void BYODispenser::SetHooverEnabled(bool value) { hooverButton->SetInteractable(value); }

void BYODispenser::Hoover() {
  // Disabled before the event, so a listener may enable the button again.
  SetHooverEnabled(false);
  onHoover.Invoke();
}

void BYODispenser::Signal() {
  // The first button's direction is random; its neighbours then alternate.
  int direction = Random::Value() < 0.5f ? -1 : 1;
  for (Ref<Node> button : contentParent->Children()) {
    TweenUtilityExtensions::Wobble(button->Get<UiRect>(), direction);
    direction = -direction;
  }
}

}  // namespace KanvoVesko::BYO::UI
