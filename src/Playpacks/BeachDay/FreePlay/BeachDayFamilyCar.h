#pragma once

#include "engine/physics/Contacts.h"
#include "figures/Tokkel.h"
#include "foundation/Prelude.h"
#include "input/touch/Touchables.h"

namespace KanvoVesko::Effects {
class TappableWindowOrDoor;
}

namespace KanvoVesko::BeachDay {

// On the node of the car's seat peg that is the driver's.
class BeachDayDriverSeatPeg : public Component {};

// The family's car on the beach. Its roof opens at a tap, its front honks and flashes the headlights, its body and rear
// shake. Figures sit on its seat pegs; with a grown-up in the driver's seat, a finger drags it a little way back and
// forth along its own axis. A figure that walks into its trigger volume is sent a step away.
class BeachDayFamilyCar : public AbstractDraggable3D, public ITriggerListener {
 public:
  static constexpr const char* RoofName = "Roof";
  static constexpr const char* FrontEndName = "Front End";
  static constexpr const char* MainBodyName = "Main Body";
  static constexpr const char* RearEndName = "Rear End";
  static constexpr float FlashSeconds = 0.1f, FlashDelaySeconds = 0.2f;
  static constexpr float KeepAwayDistance = 1.25f;

  Ref<Effects::TappableWindowOrDoor> roof;
  Ref<BrickConnectivity> brickConnectivity;  // owns the seat pegs
  std::vector<Ref<Peg>> sitPegs;
  std::vector<Ref<Node>> headLights;
  Ref<Node> body;  // below the car and turned with it: what a shake moves

  Ref<Tokkel> Driver() const { return driver; }
  bool IsFlashingHeadLights() const { return isFlashingHeadLights; }
  bool IsBouncing() const { return isBouncing; }
  Vec3 MaxForward() const { return maxForward; }
  Vec3 MaxBackward() const { return maxBackward; }
  static bool IsAdult(Ref<Tokkel> figure);

  void HandleTap(PointerEvent pointer) override;
  void HandleDragBegin(PointerEvent pointer) override;
  void HandleDragUpdate(PointerEvent) override {}
  void HandleDragEnd(PointerEvent) override {}
  void HandleDragLateUpdate(PointerEvent pointer) override;
  void OnTriggerEnter(Ref<Collider> other) override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  // Only along the car's axis: from three units behind where it started to one ahead.
  Vec3 ModifyDragPosition(Vec3 dragPos) override;

 private:
  static void HandleRoofOpen(Ref<Effects::TappableWindowOrDoor> roof);
  static void HandleRoofClose(Ref<Effects::TappableWindowOrDoor> roof);
  void HandleOtherBrickConnected(Ref<BrickConnectivity> own, Ref<BrickConnectivity> other);
  void HandleOtherBrickDisconnected(Ref<BrickConnectivity> own, Ref<BrickConnectivity> other);
  void Shake();
  Routine FlashHeadLights();
  void SetHeadLights(bool on);
  void PlayOnCar(const char* sound);
  void StepAway(Ref<Tokkel> figure) const;
  Routine StepAwayOnceLanded(Ref<Tokkel> figure);

  bool isFlashingHeadLights = false;
  bool isBouncing = false;
  Ref<Tokkel> driver;
  Vec3 maxForward, maxBackward;
};

}  // namespace KanvoVesko::BeachDay
