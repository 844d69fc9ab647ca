#pragma once

#include "engine/input/Pointer.h"
#include "engine/ui/Ui.h"
#include "foundation/Prelude.h"

namespace KanvoVesko::Effects {

// What the photo effects share: a flash, and framed pictures that spin out of a point of the world, pile up, and fly
// off after a while or at a tap or swipe. Its rectangle covers the canvas.
class PicturePile : public Component, public IPressReceiver {
 public:
  Template<Node> framedPictureTemplate;  // anchored at the bottom left
  int picturePoolSize = 5;
  Ref<UiImage> flashImage;
  Ref<UiCanvas> canvasScaler;

  void OnPointerUp(PointerEvent pointer) override;

 protected:
  void OnStart() override;

  // Flashes, and runs `flyIn` for the next slot in place of whatever that slot was doing.
  void AddPicture(const std::function<Routine(int slot)>& flyIn);
  Routine FlyInRoutine(int slot, Vec3 origin);
  void SendAway() { StartClearing(0, {-1, 0}, true); }
  bool IsAnyPictureShown() const;
  Ref<Node> Picture(int slot) const { return slots.at(slot).picture->GetNode(); }

  virtual void HandlePictureLeaving() {}
  virtual void HandlePictureGone(int /*slot*/) {}

  int counter = 0;  // pictures taken

 private:
  struct Slot {
    Ref<UiRect> picture;
    RoutineHandle animation;
  };

  float ReferenceHeight() const { return canvasScaler->referenceSize.y; }
  void StartClearing(float delay, Vec2 direction, bool eased);
  Routine FlashRoutine();
  Routine ClearRoutine(float delay, Vec2 direction, bool eased);
  Routine LeaveRoutine(int slot, Vec2 direction, bool eased);

  std::vector<Slot> slots;
  RoutineHandle flash, clearing;
};

}  // namespace KanvoVesko::Effects
