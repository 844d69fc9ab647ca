#pragma once

#include "engine/core/Component.h"
#include "engine/navigation/Footprint.h"

namespace Engine {

// Something that agents walk round. While enabled it carves its footprint, widened by the surface's clearance, out of
// the ground it stands on; the next query or step sees that. One that stands still costs nothing.
//
// It has no effect while an enabled agent is on its node or above it, since that agent would flee from itself.
class NavigationObstacle : public Component {
 public:
  static constexpr int Order = EngineOrder;
  enum class Form { Cylinder, Box };

  // Read when it is first used after being enabled. After changing one later, call Refresh.
  Form form = Form::Cylinder;
  Vec3 center;
  float radius = 0.5f, height = 2;  // of a cylinder, which stays upright
  Vec3 size = One;                  // of a box

  // One that does not carve is only dodged by the agents that come near it. Starts true.
  bool Carves() const { return carves; }
  void SetCarves(bool value);
  // If so, a move lifts the carving until it has stood for half a second. Starts false.
  bool CarvesOnlyWhenStill() const { return onlyWhenStill; }
  void SetCarvesOnlyWhenStill(bool value);

  Footprint WorldFootprint() const;
  void Refresh();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;
  void OnMoved() override;

 private:
  bool carves = true, onlyWhenStill = false;
};

}  // namespace Engine
