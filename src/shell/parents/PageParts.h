#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class UiButton;
class UiText;
}  // namespace Engine

namespace Wenmoor::Reviews {
class InAppReviewController;
}

// Small behaviours for the parent centre's pages.
namespace KanvoVesko::UI {

// Marks a screen that only grown-ups reach, which makes it a good place to ask for a review.
class BehindAgeGate : public Component {
 public:
  Ref<Wenmoor::Reviews::InAppReviewController> inAppReview;

  bool IsBehindAgeGate() const { return GetNode() && GetNode()->IsActive(); }

 protected:
  void OnStart() override;
};

// In the edition for which the PlatformHider on its node hides links, takes their colour out of the text there.
class ColorTagRemover : public Component {
 protected:
  void OnCreate() override;
};

// Hides its node, once, if a container has nothing to show.
class ScrollViewRowHider : public Component {
 public:
  Ref<Node> parentObject;

 protected:
  void OnStart() override;
};

// Decides at each showing whether the text on its node is drawn.
class ShowOnlyInEnglish : public Component {
 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  Ref<UiText> text;
};

// The place of a button for notifications. The app sends none, so all it does is keep the button without listeners.
class PushNotificationsButton : public Component {
 public:
  Ref<UiButton> button;
  Ref<UiText> buttonText;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnFocusChanged(bool focused) override;

 private:
  void UpdateTextAndBehaviour() {}
};

}  // namespace KanvoVesko::UI
