#pragma once

#include "engine/tween/TweenHandle.h"
#include "input/touch/TouchInterfaces.h"

namespace KanvoVesko::Stickers {

class StickerGame;

// A picture on the sticker book's page that a child drags, flips with a long press and flings away. It wobbles with
// its sound when tapped or first put down, grows while it is held, and tells when a throw has taken it off the screen.
// Each kind of sticker names the sound group that it plays.
class Sticker : public Component, public virtual ITappable, public virtual ILongPressable, public virtual IDraggable {
 public:
  // A release whose last step was longer than this, in units of the drag container, throws the sticker.
  static constexpr float ThrowStep = 100;
  static constexpr float ThrowSpeedUp = 25;  // the last step becomes a speed a second
  static constexpr float UnvoicedWobble = 0.25f;

  Event<Ref<Sticker>> onThrownFromScreen;

  Ref<StickerGame> Game() const { return game; }
  void SetGame(Ref<StickerGame> value) { game = value; }
  bool IsBeingHoovered() const { return isBeingHoovered; }
  void SetBeingHoovered(bool value) { isBeingHoovered = value; }
  bool IsBeingThrown() const { return isBeingThrown; }
  bool HasBeenDropped() const { return hasBeenDropped; }
  // While dragged, the move of the last step; while thrown, units a second.
  Vec2 Velocity() const { return velocity; }
  virtual std::string SoundGroup() const = 0;

  Ref<TouchInput> GetTouchInput() const override { return touchInput; }
  Ref<DragSettings> GetDragSettings() const override { return dragSettings; }
  Vec3 DragVelocity() const override { return {}; }
  bool IsDragging() const override { return touchInput->IsDragging(); }
  bool IsTouchable() const override { return touchInput->IsTouchable(); }
  void SetTouchable(bool value) override { touchInput->SetTouchable(value); }
  bool IsTappable() const override { return touchInput->isTappable; }
  void SetTappable(bool value) override { touchInput->SetTappable(value); }
  bool IsLongPressable() const override { return touchInput->isLongPressable; }
  void SetLongPressable(bool value) override { touchInput->SetLongPressable(value); }
  bool IsDraggable() const override { return touchInput->isDraggable; }
  void SetDraggable(bool value) override { touchInput->SetDraggable(value); }

  // Not wired to the touch input: they run when somebody calls them.
  void HandleTouchBegin(PointerEvent pointer) override;
  void HandleTouchEnd(PointerEvent pointer) override;
  // The wobble and the sound; the pointer may be empty.
  void HandleTap(PointerEvent pointer) override;
  void HandleLongPressBegin(PointerEvent pointer) override;
  void HandleLongPressEnd(PointerEvent pointer, float seconds) override;
  void HandleDragBegin(PointerEvent pointer) override;
  void HandleDragUpdate(PointerEvent pointer) override;
  void HandleDragEnd(PointerEvent pointer) override;

  // Takes over a finger that is already down, as when the sticker is pulled out of the strip.
  void TransferTouch(PointerEvent pointer);
  // Lets go of the finger and takes no more.
  void Disable();
  // The wobble, unless it is on its way out.
  void Signal();
  // The wobble, the first time only.
  void HandlePlacement();

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnTick() override;

 private:
  // The size it was made with, keeping its mirror.
  Vec3 IdentityScale() const;
  std::optional<Vec2> DragPoint(PointerEvent pointer) const;

  Ref<StickerGame> game;
  Ref<TouchInput> touchInput;
  Ref<DragSettings> dragSettings;
  Vec2 dragOffset;
  float originalScaleMult = 1;
  bool hasBeenDropped = false;
  Vec2 previousPosition;
  Vec2 velocity;
  bool isBeingHoovered = false;
  bool isBeingThrown = false;
  TweenHandle wobble;
};

// The stickers of the book: the family, animals, vehicles and toys. Each says what it plays when tapped.
class SoundedSticker : public Sticker {
 public:
  std::string soundGroup;

  std::string SoundGroup() const override { return soundGroup; }
};

class FamilySticker final : public SoundedSticker {};
class AnimalSticker final : public SoundedSticker {};
class VehicleSticker final : public SoundedSticker {};
class ToySticker final : public SoundedSticker {};

}  // namespace KanvoVesko::Stickers
