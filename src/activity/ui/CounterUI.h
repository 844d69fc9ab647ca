#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "foundation/Prelude.h"

namespace KanvoVesko::Effects {

// One slot of a row of collectables.
class CounterUIElement : public Component {
 public:
  Ref<UiImage> empty, filled;
  bool IsActive = false;  // for playpacks' own slots

  bool IsFilled() const { return isFilled; }
  virtual void Reveal() { SetFilled(true); }
  virtual void Hide() { SetFilled(false); }

 protected:
  void SetFilled(bool value);

 private:
  bool isFilled = false;
};

// An icon that pops up over something in the world, flies to a slot and destroys itself. Its parent must be centred on
// the canvas.
class TransitionUIElement : public Component {
 public:
  Ref<UiRect> collectableCounter;       // what moves
  Ref<UiRect> collectableCounterPivot;  // what scales
  Vec3 targetSpawnScale = One;
  Vec3 targetEndScale = One;

  virtual void SpawnCollectableUI(Ref<Node> spawnWorldPosition, Ref<Node> targetWorldPosition, Callback<> callback);
  virtual void RemoveCollectableUI();
  virtual void EndTransition();

 protected:
  void OnCreate() override;

 private:
  Routine TransitionRoutine(Ref<Node> spawn, Ref<Node> target, Callback<> callback);
  Vec2 OnCanvas(Vec2 screenPoint) const;

  MainCameraRef mainCam;
  Ref<UiCanvas> canvas;
  RoutineHandle transitionRoutine;
};

// A row of slots that collectables fly into, and a number.
class CounterUIController : public Component {
 public:
  std::vector<Ref<CounterUIElement>> counterUI;
  bool useTransitionCounter = false;
  Template<TransitionUIElement> transitionTemplate;
  Ref<UiRect> transitionParent;
  bool useTextCounter = false;
  Ref<UiText> counterText;
  int Count = 0;

  // The first empty slot and the last filled one; -1 without one.
  int Next() const;
  int Previous() const;
  virtual void Reveal();
  virtual void Reveal(int index) { counterUI.at(index)->Reveal(); }
  virtual void Hide();
  virtual void Hide(int index) { counterUI.at(index)->Hide(); }
  void DebuggingReveal() { Reveal(); }
  void DebuggingHide() { Hide(); }
  // Leaves the number, and the slot that the next icon heads for.
  virtual void ResetCounters();

  void IncreasePointer() { MovePointer(1); }
  void DecreasePointer() { MovePointer(-1); }
  // On arrival the first empty slot fills. Without flying icons nothing happens, and there is no callback.
  void SpawnCollectableUI(Ref<Node> spawnWorldPosition, Callback<> callback = {});

  virtual void SetTextCount(int count);
  virtual void IncreaseText() { SetTextCount(Count + 1); }
  virtual void DecreaseText() { SetTextCount(Count - 1); }

 private:
  void MovePointer(int by) { pointer = ClampInt(pointer + by, 0, CountOf(counterUI) - 1); }

  int pointer = 0;
};

}  // namespace KanvoVesko::Effects
