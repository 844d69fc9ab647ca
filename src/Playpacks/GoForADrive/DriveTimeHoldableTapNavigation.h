#pragma once

#include "Playpacks/GoForADrive/DriveTime/DriveTimeTokkel.h"
#include "engine/render/Camera.h"
#include "figures/Tokkel.h"
#include "foundation/collections/IEnumerableExtensions.h"

namespace KanvoVesko::GoForADrive {

// Moves a holdable item by taps: a tap on it sends a figure to fetch it, and a tap on one of its targets has the figure
// that holds it put it down there, or fetches it from there when it already sits on that target. `Grab` says whether
// the fetch seats it in the paws with connection events.
template <bool GrabWithEvents>
class HoldableTapNavigation : public Component {
 public:
  struct Target {
    Ref<Component> Tappable;
    Ref<Wenmoor::Connectivity::BrickConnectivity> BrickConnectivity;  // the item goes on its first peg

    Ref<ITappable> GetTappable() const { return Tappable.template As<ITappable>(); }
  };

  std::vector<Target> targets;
  std::vector<Ref<Tokkel>> tokkels;  // who may fetch it
  float minRunningDistance = 0.2f;
  float stoppingDistance = 1;
  bool shouldDropHeldItem = false;  // a fetching figure first lets go of what it holds

  Event<> onPickUp, onPutDown;

  void AddTarget(Ref<ITappable> tappable, Ref<BrickConnectivity> brickConnectivity) {
    if (FindTarget(tappable) != targets.end()) return;
    targets.push_back({tappable.template As<Component>(), brickConnectivity});
    tappable->onTap.Add(this, &HoldableTapNavigation::HandleTargetTapped);
  }
  void RemoveTarget(Ref<ITappable> tappable) {
    const auto target = FindTarget(tappable);
    if (target == targets.end()) return;
    targets.erase(target);
    tappable->onTap.Remove(this, &HoldableTapNavigation::HandleTargetTapped);
  }
  void AddTokkel(Ref<Tokkel> figure) {
    if (!Contains(tokkels, figure)) tokkels.push_back(figure);
  }
  void RemoveTokkel(Ref<Tokkel> figure) { std::erase(tokkels, figure); }

  // The active figure, listed or not; else any listed one that no finger holds. Either only if it may go.
  Ref<Tokkel> GetAvailableTokkel() const {
    if (const Ref<Tokkel> active = Tokkel::ActiveTokkel(); active && MayFetch(active)) return active;
    std::vector<Ref<Tokkel>> free;
    for (Ref<Tokkel> figure : tokkels) {
      if (figure && !figure->IsDragging() && MayFetch(figure)) free.push_back(figure);
    }
    return RandomElement(free);
  }

 protected:
  // Whether the figure may be sent off for the item.
  virtual bool MayFetch(Ref<Tokkel>) const { return true; }

  Ref<BrickConnectivity> ReferenceBrickConnectivity(Ref<ITappable> tappable) const {
    const auto target = FindTarget(tappable);
    return target == targets.end() ? nullptr : target->BrickConnectivity;
  }

  void OnCreate() override {
    brickConnectivity = Get<BrickConnectivity>();
    holdable = Get<IHoldable>();
    if (const auto tappable = Get<ITappable>()) tappable->onTap.Add(this, &HoldableTapNavigation::HandleTapped);
    for (const Target& target : targets) {
      if (const auto tappable = target.GetTappable())
        tappable->onTap.Add(this, &HoldableTapNavigation::HandleTargetTapped);
    }
  }
  void OnDestroy() override {
    if (const auto tappable = Get<ITappable>()) tappable->onTap.Remove(this, &HoldableTapNavigation::HandleTapped);
    for (const Target& target : targets) {
      if (const auto tappable = target.GetTappable()) {
        tappable->onTap.Remove(this, &HoldableTapNavigation::HandleTargetTapped);
      }
    }
  }

 private:
  auto FindTarget(Ref<ITappable> tappable) const {
    return std::ranges::find_if(targets, [&](const Target& target) { return target.GetTappable() == tappable; });
  }
  Ref<Tokkel> Holder() const { return GetNode()->template GetInParent<Tokkel>(); }

  void HandleTapped(Ref<ITappable>, PointerEvent) {
    if (!Holder()) TokkelGoPickUp(GetAvailableTokkel(), brickConnectivity);
  }
  void HandleTargetTapped(Ref<ITappable> tappable, PointerEvent) {
    const Ref<BrickConnectivity> reference = ReferenceBrickConnectivity(tappable);
    if (const Ref<Tokkel> holder = Holder()) return TokkelGoPutDown(holder, reference);
    if (reference && brickConnectivity->IsConnectedTo(reference)) {
      TokkelGoPickUp(GetAvailableTokkel(), brickConnectivity);
    }
  }

  void TokkelGoPickUp(Ref<Tokkel> figure, Ref<BrickConnectivity> target) {
    if (!figure || !target) return;
    if (shouldDropHeldItem) {
      for (Ref<BrickConnectivity> held : figure->HeldBricks()) held->Disconnect(true);
    }
    figure->GoToDestination(target->Position(),
                            {this,
                             [this, figure] {
                               onPickUp.Invoke();
                               if (!holdable) return;
                               const Ref<Camera> camera = figure->MainCam();
                               figure->TryGrabItem(holdable,
                                                   {figure,
                                                    [figure, camera] {
                                                      if (camera) figure->TurnTo(camera->Position());
                                                    }},
                                                   GrabWithEvents);
                             }},
                            minRunningDistance, stoppingDistance);
  }
  void TokkelGoPutDown(Ref<Tokkel> figure, Ref<BrickConnectivity> target) {
    if (!figure || !target) return;
    figure->GoToDestination(target->Position(),
                            {this,
                             [this, target] {
                               onPutDown.Invoke();
                               if (!target || target->pegs.empty() || brickConnectivity->holes.empty()) {
                                 return;
                               }
                               brickConnectivity->Connect(target->pegs.front(), brickConnectivity->holes.front(), true);
                             }},
                            minRunningDistance, stoppingDistance);
  }

  Ref<BrickConnectivity> brickConnectivity;
  Ref<IHoldable> holdable;
};

// The drive's: its petrol stop puts one on the fuel nozzle.
class DriveTimeHoldableTapNavigation : public HoldableTapNavigation<true> {
 public:
  Ref<BrickConnectivity> GetAssignedReferenceBrickConnectivity(Ref<ITappable> tappable) const {
    return ReferenceBrickConnectivity(tappable);
  }

 protected:
  // Not one riding in its seat, nor one on its way to the toilet. The nozzle of a stop coming up is in reach while the
  // family pulls in, and a rider made the active figure by the nozzle put in its paw jumped out of the car for it: the
  // stop lets out only those still seated, and it stood by the car, untouchable, for good.
  bool MayFetch(Ref<Tokkel> figure) const override {
    const auto family = figure.As<DriveTimeTokkel>();
    return !family || family->IsAvailable();
  }
};

// Its twin, set up wholly in the scenes that hold it; its fetch seats the item quietly.
class MagicXylophoneTapNavigation : public HoldableTapNavigation<false> {
 public:
  Ref<BrickConnectivity> GetTargetBrickConnectivity(Ref<ITappable> tappable) const {
    return ReferenceBrickConnectivity(tappable);
  }
};

}  // namespace KanvoVesko::GoForADrive
