#pragma once

#include "Playpacks/BeachDay/BeachDayUi.h"
#include "activity/scenery/FocusVignette.h"
#include "engine/animation/AnimatorId.h"
#include "engine/render/Resources.h"
#include "input/touch/Touchables.h"

namespace Engine {
class Animator;
class UiImage;
}  // namespace Engine
namespace KanvoVesko::Effects {
class UIConfettiCelebration;
}

// What the treasure hunt shows on the screen: the start and map buttons, the markers over the mounds, the map with
// the next clue's picture, the gem at the end, and the vignette that darkens the beach round what matters.
namespace KanvoVesko::BeachDay {

class TreasureHuntUIClue;
class TreasureHuntTappableUIItem;

// The hunt's UI switchboard.
class TreasureHuntUIController : public Component {
 public:
  static inline const AnimatorId PlayTrigger{"Play"};

  Ref<UiButton> floatingStartButton;
  Ref<Node> treasureHuntMapHolder;
  Ref<UiButton> mapButton;
  Ref<Node> inGameUI;
  Template<BeachDayWorldToCanvasPos> treasureHuntUIObjectTemplate;          // carries a TreasureHuntUIClue
  Template<BeachDayWorldToCanvasPos> treasureHuntTappableUIObjectTemplate;  // carries a TreasureHuntTappableUIItem
  Ref<Node> treasureHuntUIObjectsHolder;
  std::vector<Ref<TreasureHuntUIClue>> treasureHuntActiveUIObjects;
  std::vector<Ref<TreasureHuntTappableUIItem>> treasureHuntActiveTreasureHuntTappableUIItems;
  Ref<Effects::UIConfettiCelebration> confettiCelebration;

  // That of the beach on show. A second one destroys its own node.
  static Ref<TreasureHuntUIController> Instance() { return instance; }

  template <class Target, class Method>
  void AddFloatingUIStartAction(Target owner, Method method) {
    floatingStartButton->onClick.Add(owner, method);
  }
  template <class Target, class Method>
  void RemoveFloatingUIStartAction(Target owner, Method method) {
    floatingStartButton->onClick.Remove(owner, method);
  }
  template <class Target, class Method>
  void AddMapButtonAction(Target owner, Method method) {
    mapButton->onClick.Add(owner, method);
  }
  template <class Target, class Method>
  void RemoveMapButtonAction(Target owner, Method method) {
    mapButton->onClick.Remove(owner, method);
  }

  void ShowFloatingUIStartButton();
  void HideFloatingUIStartButton();
  void ShowMapButton();
  void HideMapButton();
  void ShowInGameUI();
  void HideInGameUI();

  // A marker floating over `refTransform`; none when the template has no TreasureHuntUIClue.
  Ref<TreasureHuntUIClue> InstantiateTreasureHuntUIObject(Ref<Node> refTransform);
  // An overlay over a mound's item; none when the template has no TreasureHuntTappableUIItem.
  Ref<TreasureHuntTappableUIItem> InstantiateTreasureHuntTappableClueAssetUIObject(Ref<Node> refTransformForClue);
  void ClearActiveTreasureHuntUIObjects();
  void ClearActiveTreasureHuntTappableUIObjects();
  // The first marker of that clue goes.
  void DeactivateClueObjectById(int clueId);
  // Shows or hides the picture of the first marker of that clue; nothing without one.
  void SetActiveClueObjectById(int clueId, bool isActive);

  void StartSmallConfetti();
  void StartUIConfetti();

 protected:
  void OnCreate() override;

 private:
  static inline Ref<TreasureHuntUIController> instance;
};

// The marker over a mound, with the picture of its item.
class TreasureHuntUIClue : public AbstractTouchable {
 public:
  Ref<UiImage> clueImage;
  Callback<> onClueClicked;

  Ref<UiImage> ClueImage() const { return clueImage; }
  int ClueID() const { return clueId; }
  void Initialize(int newClueId, Callback<> callback);

  void HandleTouchBegin(PointerEvent) override;
  void HandleTouchEnd(PointerEvent) override;

 private:
  int clueId = 0;
};

// Over a mound's item, so that a finger on the item picks the mound.
class TreasureHuntTappableUIItem : public AbstractTouchable {
 public:
  Callback<> onItemClicked;

  void Initialize(Callback<> callback) { onItemClicked = std::move(callback); }

  void HandleTouchBegin(PointerEvent) override;
  void HandleTouchEnd(PointerEvent) override {}
};

// The treasure map, with the picture of the item to find next.
class TreasureHuntMapOverlay : public Component {
 public:
  static inline const AnimatorId MapReveal{"MapReveal"}, Open{"Open"}, Close{"Close"};

  Ref<UiButton> closeButton;
  Ref<UiImage> clueImage;
  Ref<Animator> mapAnimator;
  std::vector<SpritePtr> clueSprites;  // in the order of the hunt
  int currentClueIndex = -1;

  void Initialize(std::vector<SpritePtr> newClueSprites) { clueSprites = std::move(newClueSprites); }
  // Opens it, unless it is open.
  void Show();
  // Closes it, unless it is closed or closing. The closing animation switches it off when it ends.
  void Hide();
  // Opens it at the next picture, open, closing or not.
  void RevealNextClue();
  void ResetClues() { currentClueIndex = -1; }
  void HandleCloseButtonClicked() { Hide(); }
  // From Hide until it opens again.
  bool IsClosing() const { return closing; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  bool closing = false;
};

// Moves the map between the middle of the screen and the map button, as its animation's events say.
class TreasureHuntMapOpenCloseAnimator : public Component {
 public:
  static constexpr float ToMiddleSeconds = 0.33f, ToTopRightSeconds = 0.25f;

  Ref<UiRect> overlayCanvasRect;
  Ref<UiRect> targetRect;
  Ref<UiCanvas> overlayCanvas, uiScreenCanvas;
  Vec2 targetPosition;

  void MoveMapToMiddleInstant();
  void MoveMapToMiddle();
  void MoveMapTopRight();
  Routine MoveRectToPos(Ref<Node> rectTransform, float duration);

 private:
  void MoveTo(Vec2 target, float duration);

  RoutineHandle move;
};

// On the map's closing state: once that is left, the map (two levels above the animator) switches off, unless a
// picture revealed meanwhile has opened it again.
class TreasureHuntDeactivateMapOnStateExit : public StateBehaviour {
 public:
  void OnStateExit(Ref<Animator> animator, const AnimatorStateInfo&) override;
};

// The gem found at the end, over the whole screen.
class TreasureHuntGemOverlay : public Component {
 public:
  static inline const AnimatorId Reveal{"Reveal"};

  Ref<Animator> gemAnimator;

  void Show();
  void Hide();
};

// Darkens the beach except round the mounds and the digger, and outlines the mounds.
class TreasureHuntFocusVignette : public Effects::FocusVignette {};

}  // namespace KanvoVesko::BeachDay
