#pragma once

#include "activity/sound/AudioPlayer.h"
#include "engine/tween/TweenHandle.h"
#include "input/touch/Touchables.h"

namespace KanvoVesko::Effects {

// A door, window or lid that springs open at a tap, and bounces shut at another or after a while. The pose that the
// swinging part is built in is the closed one.
class TappableWindowOrDoor : public AbstractTappable {
 public:
  Vec3 openRotation;  // local degrees; well over 45 from closed, or no tap can close it
  Ref<Node> swingingTransform;
  bool doAutoClose = true;
  bool autoToggleOnTap = true;
  float autoCloseTime = 5;  // from fully open
  Ref<AudioPlayer> openSFX, closeSFX;

  // As a swing starts and as it ends. One that is interrupted never ends.
  Event<Ref<TappableWindowOrDoor>> onOpen, onFullyOpen, onClose, onFullyClose;

  // From the start of an opening swing to the start of a closing one.
  bool IsOpen() const { return isOpen; }

  // Each does nothing, and does not call back, when it is already open (or closed).
  virtual void Open() { OpenThen({}); }
  virtual void OpenThen(Callback<> onOpened);
  virtual void Close() { CloseThen({}); }
  virtual void CloseThen(Callback<> onClosed);
  // Goes by how far the part has swung, not by IsOpen.
  virtual void Toggle();

  void HandleTap(PointerEvent) override;

 protected:
  void OnCreate() override;
  virtual float GetDuration(Quat startRotation, Quat endRotation) const;
  virtual void StopCurrentSwing();

 private:
  TweenHandle SwingTo(Quat rotation, Ref<AudioPlayer> sound);

  Quat closeRotation;
  RoutineHandle autoClose;
  bool isOpen = false;
};

}  // namespace KanvoVesko::Effects
