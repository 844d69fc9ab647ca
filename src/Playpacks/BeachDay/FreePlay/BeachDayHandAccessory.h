#pragma once

#include <functional>

#include "engine/render/Camera.h"
#include "figures/Tokkel.h"
#include "figures/accessories/HandAccessoryItem.h"
#include "figures/accessories/HeadAccessoryItem.h"

namespace Engine {
class ParticleSystem;
class Renderer;
}  // namespace Engine

namespace KanvoVesko::Effects {
class ScreenSplatEffect;
class VolumetricLiquid;
}  // namespace KanvoVesko::Effects

// What the figures hold on the beach. Held, a prop is used when its holder or the prop is tapped, and at once when it
// is dropped into a paw; lying loose, a tap calls the nearest free figure over to pick it up and use it.
namespace KanvoVesko::BeachDay {

// Of a point, the nearest on the sand that free play's view shows. A prop that comes to rest where it shows none hops
// back there: set down by a holder who stood at the bottom edge, let go in another activity's view, or carried off
// under a finger as the camera glided away to the hunt's shore. With none, it stays wherever it lands.
using NearestSandInView = std::function<Vec3(Vec3)>;

class BeachDayHandAccessory : public Tokkels::AmbidextrousHandAccessoryItem {
 public:
  Ref<Renderer> itemRenderer;  // may be none
  bool isTransparent = false;  // drawn after the opaque scene, with `itemRenderer`
  Ref<Tokkels::Tokkel> HoldingTokkel;
  MainCameraRef MainCamera;
  NearestSandInView nearestSandInView;

  bool IsInUse() const { return isInUse; }
  void SetIsInUse(bool value) { isInUse = value; }

  // Hops a prop that rests with a body, uses a held one, or calls a figure to fetch a loose one.
  void HandleTap(PointerEvent pointer) override;
  // A picked-up prop no longer falls.
  void HandleDragBegin(PointerEvent pointer) override;
  // The holder was tapped: one of its props that is not in use already is used.
  void HandleTokkelTap(Ref<ITappable> tappable, PointerEvent pointer);
  void HandleConnectedToOther(Ref<BrickConnectivity> own, Ref<BrickConnectivity> other);
  void HandleConnectedToOtherAndReleased(Ref<BrickConnectivity> own, Ref<BrickConnectivity> other);
  void HandleDisconnectedFromOther(Ref<BrickConnectivity> own, Ref<BrickConnectivity> other);

  virtual void HandleTapWithPhysics() {}
  virtual void HandleConnection() {}
  virtual void HandleDisconnection() {}
  virtual void PerformHeldTapAction() {}

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  // Clears `IsInUse` after `seconds`, if the prop is still there.
  void FreeAfter(float seconds);

 private:
  void Fetch();
  void HandleFetcherArrived(Ref<Tokkels::Tokkel> figure, Vec3 tappedAt);
  void HandleGrabbed(Ref<Tokkels::Tokkel> figure);
  void UseInPawOf(Ref<Tokkels::Tokkel> figure);
  void HandleDroppedOnSurface();
  void SetHolder(Ref<Tokkels::Tokkel> figure);

  bool isInUse = false;
  bool listening = false;
};

// Eaten bite by bite; with a body, a tap hops it up and lets it drop onto the sand.
class BeachDayBanana : public BeachDayHandAccessory {
 public:
  void HandleTapWithPhysics() override;
  void PerformHeldTapAction() override;
};

class BeachDayIceCream : public BeachDayHandAccessory {
 public:
  void HandleTapWithPhysics() override;
  void PerformHeldTapAction() override;
};

// Drunk empty, and then filled again.
class BeachDayCoffee : public BeachDayHandAccessory {
 public:
  static constexpr float MaxFillAmount = 0.55f;
  static constexpr float DrinkSeconds = 2.25f, RefillSeconds = 0.5f;

  Ref<Effects::VolumetricLiquid> liquid;

  void PerformHeldTapAction() override;
};

// Squirts lotion over the screen, and makes the figures around laugh.
class BeachDayLotionBottle : public BeachDayHandAccessory {
 public:
  static const Color LotionColor;  // "FBFBFB"
  static constexpr float LaughRadius = 6;

  Ref<ParticleSystem> squirtParticleSystem;
  Ref<Effects::ScreenSplatEffect> splatEffect;

  void PerformHeldTapAction() override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void HandleSplat() {}
};

// Worn on the head. A tap on loose glasses calls the nearest free figure, which puts them on.
class BeachDaySunGlasses : public Tokkels::HeadAccessoryItem {
 public:
  static constexpr float PutOnDelay = 0.2f, JumpSeconds = 0.25f, JumpPower = 0.5f;

  Ref<Renderer> glassesRenderer;
  Ref<Camera> mainCamera;
  NearestSandInView nearestSandInView;

  void HandleTap(PointerEvent pointer) override;
  void PutOnGlasses(Ref<Tokkels::Tokkel> figure, Callback<> callback);

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void HandleArrived(Ref<Tokkels::Tokkel> figure, Vec3 tappedAt);
  void HandleDroppedOnSurface();
  Routine PutOnRoutine(Ref<Tokkels::Tokkel> figure, Callback<> callback);
};

// The figures other than `except` within `radius` of `centre` laugh, one every 0.1 s: those on the ground turn to
// the centre first, those sitting on something laugh where they are, and those in the air do nothing.
void LaughAround(Ref<Component> host, Vec3 centre, float radius, Ref<Tokkels::Tokkel> except);

// Lifts `item`, once down where free play's view shows no sand, and drops it onto the nearest sand that it shows.
void HopBackIntoView(Ref<Tokkels::AccessoryItem> item, const NearestSandInView& nearestSandInView);

// Where a figure fetching the item at `item` stops: on the way from it to the figure, within 1 unit of it.
Vec3 FetchingPoint(Vec3 item, Ref<Tokkels::Tokkel> figure);

// The free figure nearest to `position` that passes `filter`, or none.
Ref<Tokkels::Tokkel> NearestFreeTokkel(Vec3 position, const std::function<bool(Ref<Tokkels::Tokkel>)>& filter = {});

}  // namespace KanvoVesko::BeachDay
