#pragma once

#include "figures/food/LiquidStream.h"

namespace KanvoVesko::Tokkels::Accessories {

// A jug. While it is dragged, its pourer hole snaps to the nearest DrinkItem; it then hovers there, tipped, on the
// finger's side, and pours. Its spout points along +z. Add it after the draggable on its node, whose work it corrects.
class DrinkPourer : public Component {
 public:
  Ref<Hole> pourerHole;  // logical, and not the grip
  Ref<LiquidStream> liquidStream;
  float pouringDistanceMultiplier = 1;
  Event<> onPourAudioBegin, onPourAudioEnd;

  Ref<LiquidStream> GetLiquidStream() const { return liquidStream; }
  bool IsPouring() const { return isPouring; }
  // While pouring, this only aims the stream anew.
  virtual void StartPouringTo(Ref<Node> target);
  virtual void StopPouring();

 protected:
  // How the finger lies to a target on the screen.
  struct Aim {
    Vec3 direction;  // level, in the world, from the finger's side to the target
    float distance;  // in tenths of the screen's smaller side
  };

  void OnCreate() override;
  void OnStart() override;

  virtual void HandleDragBegin(PointerEvent pointer);
  virtual void HandleDragLateUpdate(PointerEvent pointer);
  virtual void HandleDragEnd(PointerEvent pointer);

  // The T on the brick that the pourer hole is on, if any.
  template <class T>
  Ref<T> Target() const {
    const Ref<BrickConnectivity> brick = pourerHole ? pourerHole->AttachedBrick() : nullptr;
    return brick ? brick->Get<T>() : nullptr;
  }
  void Offer(const std::vector<Ref<Peg>>& pegs);
  Aim AimAt(Vec3 target, PointerEvent pointer) const;

  Ref<BrickConnectivity> brickConnectivity;
  Ref<TouchInput> touchInput;
  bool isPouring = false;

 private:
  Ref<IConnector> prevTargetConnector;
};

// A bottle that does the same to a FoodItem, without tipping. It raises no onPourAudioBegin, and its stream stays on
// the first food that it met.
class SaucePourer : public DrinkPourer {
 protected:
  void HandleDragBegin(PointerEvent pointer) override;
  void HandleDragLateUpdate(PointerEvent pointer) override;
};

}  // namespace KanvoVesko::Tokkels::Accessories
