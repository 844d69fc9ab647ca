#pragma once

#include "figures/accessories/HandAccessoryItem.h"
#include "foundation/curves/BezierHose.h"

namespace KanvoVesko::Effects {

// A hose that hangs tidily while its handle is on the station, and loosely once that is taken off. It starts docked.
class Hose : public BezierHose {
 public:
  AdditionalSettings dockedSettings;

  void SetDocked(bool value);

 protected:
  void OnCreate() override;

 private:
  AdditionalSettings baseSettings;
};

// The end of a Hose that a child or a figure can pick up. It plugs itself onto its station at the start.
class HoseHandle : public HandAccessoryItem {
 public:
  Ref<BrickConnectivity> originBrickConnectivity;  // the station
  Ref<Hose> hose;
  Ref<Node> group;  // the visible part

  // The idle prompt: wobbles about `direction`, by default its own forward axis.
  void HandleTimeout(std::optional<Vec3> direction = {});
  void Disconnect();

  void HandleDragBegin(PointerEvent pointer) override;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void HandleConnectionChanged(Ref<BrickConnectivity> other, bool connected);
  void ResetGroup();
};

// Marks the brick whose first peg a HoseHandle docks on. The handle goes with it: left in a paw, under a finger or
// plugged in elsewhere, it would trail a hose from a station that is no longer there.
class HoseStation : public BaseDraggableBrick {
 public:
  Ref<HoseHandle> handle;

 protected:
  void OnDestroy() override;
};

}  // namespace KanvoVesko::Effects
