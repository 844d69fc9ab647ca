#pragma once

#include "figures/Tokkel.h"

namespace KanvoVesko::AroundTheHouse {

// A figure attached on the watched brick sits for as long as it stays there.
class TriggerSitting : public Component {
 public:
  Ref<BrickConnectivity> triggerBrickConnectivity;

  void HandleOtherBrickConnected(Ref<BrickConnectivity> brick, Ref<BrickConnectivity> other);
  void HandleOtherBrickDisconnected(Ref<BrickConnectivity> brick, Ref<BrickConnectivity> other);

 protected:
  void OnStart() override;
  void OnDestroy() override;
};

}  // namespace KanvoVesko::AroundTheHouse
