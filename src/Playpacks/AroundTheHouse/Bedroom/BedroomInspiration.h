#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/Ui.h"
#include "input/touch/Touchables.h"

namespace KanvoVesko::AroundTheHouse {

// The sign on the bedroom's wall with the picture of the model to build. The scene's controller hears its taps.
class BedroomInspirationSign : public AbstractTappable {
 public:
  Ref<SpriteRenderer> signRenderer;

  // With a wobble, to be noticed.
  void SetInspiration(SpritePtr picture);
  void Signal();

 protected:
  void HandleTap(PointerEvent) override {}
};

// The sign's picture over the whole screen, with a button that closes it.
class BedroomInspirationOverlay : public Component {
 public:
  Ref<UiButton> closeButton;
  Ref<UiGroup> displayGroup;
  Ref<UiImage> inspirationImage;

  void Show();
  void Hide();
  void HideImmediately();
  void SetInspiration(SpritePtr picture);
  void HandleCloseButtonClicked() { Hide(); }

 protected:
  void OnCreate() override;
  void OnDestroy() override;
};

// A row of slots that light up one by one as things are collected, and a button by which the child says it is done.
class BedroomCollectibleUI : public Component {
 public:
  static constexpr float PopSeconds = 1, PopAmplitude = 2;

  std::vector<Ref<UiImage>> collectibleImages;  // in the order they fill
  Ref<UiGroup> collectibleCanvasGroup;
  Ref<UiButton> doneButton;
  Event<> OnCountChanged, OnMaxCountReached, OnUserDone;

  int Count() const { return count; }
  int MaxCount() const { return CountOf(collectibleImages); }
  bool IsComplete() const { return count >= MaxCount(); }

  // Every slot empty again.
  void ResetCount();
  void EnableUserCompletion(bool enabled);
  void Show();
  // Both close the done button first.
  void Hide();
  void HideImmediately();
  // Fills the next slot. Once all are full, nothing is left to fill.
  void AddItem();
  void HandleDoneButtonClicked() { OnUserDone.Invoke(); }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  int count = 0;
};

}  // namespace KanvoVesko::AroundTheHouse
