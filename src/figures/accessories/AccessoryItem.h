#pragma once

#include "bricks/BaseDraggableBrick.h"

namespace KanvoVesko::Tokkels {

class Tokkel;

namespace Accessories {

// Something that a figure holds or wears. Items and figures pair up from both sides as they start, so that every
// item can snap to every figure.
class AccessoryItem : public BaseDraggableBrick {
 public:
  Ref<Hole> hole;  // logical

  // Oldest first.
  static const std::vector<Ref<AccessoryItem>>& AllItems() { return allItems; }
  static void ForAllAccessories(const std::function<void(Ref<AccessoryItem>)>& action);

  virtual Ref<Hole> LogicalConnectionHole() const { return hole; }
  virtual void RegisterTokkelForSnapping(Ref<Tokkel> figure) = 0;
  virtual void UnregisterTokkelForSnapping(Ref<Tokkel> figure) = 0;

  // A cup lifted off the robot's head leaves the robot standing, as a figure leaves a loose brick.
  void HandleDragBegin(PointerEvent pointer) override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  static inline std::vector<Ref<AccessoryItem>> allItems;
};

}  // namespace Accessories

using namespace Accessories;

}  // namespace KanvoVesko::Tokkels
