#pragma once

#include <array>

#include "Playpacks/AroundTheHouse/DizzyWindows/DizzyWindowsId.h"
#include "bricks/behaviours/RotatingTouchable.h"
#include "engine/render/Renderer.h"
#include "figures/Tokkel.h"

namespace KanvoVesko::AroundTheHouse {

// The turntable in front of the house, with one seat. A spin turns it 4 to 7 times and stops it in the section of its
// board that shows what to look for; only the board that shows that is seen. A tap spins it, as does a flick hard
// enough to reach its top speed; a softer one only turns it freely.
class DizzyWindowsSpinner : public Bricks::RotatingTouchable {
 public:
  // Degrees about its upright axis, as the engine reports them (0..360).
  static constexpr Vec2 Section0{30, 90}, Section1{150, 210}, Section2{270, 330};

  Ref<Peg> sitPeg;  // takes a figure's first hole
  Ref<Node> spinnerTransform;
  int endSection = 0;  // where the next spin stops: 0, 1 or 2
  Ref<Renderer> brickBoard, tokkelBoard, koshelBoard, foodBoard;
  // What a figure that takes the seat joins: the scene's activity for the figure on the spinner.
  Ref<Tokkels::AbstractActivityController> onSpinnerActivity;

  // A spin begins (the target is chosen here) and ends; one cut short by a finger never ends.
  Event<> onSpinBegin, onSpinComplete;
  Event<Ref<Tokkel>> onTokkelAttached, onTokkelDetached;

  bool IsSpinning() const { return isSpinning; }
  // No figure rests on it.
  bool IsAvailable() const;
  // In the order of its boards: bricks, figures, Koshel, food.
  const std::array<Ref<Renderer>, 4>& Boards() const { return boards; }
  Ref<BrickConnectivity> GetBrickConnectivity() const { return brickConnectivity; }

  // +1 or -1. Ignored while it is dragged or nobody sits on it.
  void Spin(int direction);
  // Shows the id's board and stops the next spin on the id's section. Throws for None or an unknown id.
  void SetTargetSection(DizzyWindowsId id);
  // Calls for a figure: with none seated it rocks and prompts.
  void Signal();
  // The seated figure cheers; with none, nothing happens and the callback never comes.
  void Celebrate(Callback<> callback);
  void AttachTokkel(Ref<Tokkel> figure);
  void SetInteractive(bool value);

  // The first component of the type on what rests on its pegs.
  template <class T>
  Ref<T> TryGetAttachedFigComponent() const {
    for (Ref<BrickConnectivity> brick : brickConnectivity->DirectlyAttachedBricksToPegs()) {
      if (!brick) continue;
      if (const Ref<T> component = brick->Get<T>()) return component;
    }
    return nullptr;
  }

  void HandleTap(PointerEvent pointer) override;
  void HandleDragBegin(PointerEvent pointer) override;
  void HandleDragEnd(PointerEvent pointer) override;

  void HandleOtherBrickConnected(Ref<BrickConnectivity> brick, Ref<BrickConnectivity> other);
  void HandleOtherBrickDisconnected(Ref<BrickConnectivity> brick, Ref<BrickConnectivity> other);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  static constexpr float SecondsPerTurn = 0.5f, BoardFadeSeconds = 0.5f;

  void FinishSpin();

  Ref<BrickConnectivity> brickConnectivity;
  std::array<Ref<Renderer>, 4> boards;
  bool isSpinning = false;
};

// The picture that rises over the spinner when a spin ends, showing what to find. It takes taps only once it has
// risen, and a tap sends it away.
class DizzyWindowsSpinnerPopup : public AbstractTappable {
 public:
  SpritePtr ramsaSprite, zorbinSprite, tuvvaSprite, koshelSprite, xylophoneSprite, drawingSprite, bunnySprite,
      saladSprite, pavlovaSprite, cupcakesSprite;

  DizzyWindowsId Id() const { return id; }
  bool IsShown() const { return GetNode()->IsActiveSelf(); }

  // Throws for None or an unknown id.
  void Show(DizzyWindowsId value);
  void Hide();

  void HandleTap(PointerEvent pointer) override;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  static constexpr float RiseSeconds = 0.75f, HideSeconds = 0.35f, Drop = 0.35f;

  SpritePtr SpriteFor(DizzyWindowsId value) const;

  Ref<SpriteRenderer> spriteRenderer;
  RoutineHandle transitionRoutine;
  Vec3 originalPosition{};
  DizzyWindowsId id = DizzyWindowsId::None;
};

// The activity of the figure on the spinner: a tap on it spins the spinner it sits on.
class DizzyWindowsOnSpinnerActivity : public Tokkels::BaseActivityController {
 public:
  void HandleTokkelTap(Ref<Tokkel> figure, PointerEvent pointer) override;
};

}  // namespace KanvoVesko::AroundTheHouse
