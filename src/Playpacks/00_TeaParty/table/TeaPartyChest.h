#pragma once

#include "bricks/connectivity/BrickConnectivity.h"

namespace Engine {
class Animator;
}

namespace KanvoVesko::TeaParty {

// Something that the chest can store, and the logical hole that it hangs by in there.
struct ContainterProp {
  Ref<BrickConnectivity> brick;
  Ref<Hole> hole;
};

// The toy chest. A touch works its lid, and a prop let go over it drops in. Only the newest two can be seen. Its node
// carries a BrickConnectivity, a TouchInput and an Animator.
class TeaPartyChest : public Component {
 public:
  Ref<Peg> aimPeg;      // over the opening
  Ref<Peg> inChestPeg;  // all the stored props hang on it; hidden while the lid is shut
  std::vector<ContainterProp> containerProps;
  BrickList propsInChest;  // oldest first
  Ref<Node> tokkelFloorMark;

  // In the step after the change.
  Event<Ref<TeaPartyChest>> onChestOpen, onChestClose;

  const BrickList& PropsInChest() const { return propsInChest; }
  // Whether it is stored, and would be seen with the lid open.
  bool IsOnTop(Ref<BrickConnectivity> prop) const;
  Ref<Node> TokkelFloorMark() const { return tokkelFloorMark; }
  bool IsOpen() const { return isOpen; }
  bool WasOpenWithTap() const { return wasOpenWithTap; }

  void Open() { isOpen = true; }
  void Close() { isOpen = false; }
  void Shake();
  // Does nothing with what is not one of the container props.
  void DropPropToChest(Ref<BrickConnectivity> prop);
  void InitializeChestPropBricks();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnTick() override;

 private:
  void HandleTouchBegin() { wasOpenWithTap = isOpen = !isOpen; }
  void HandleOtherBrickConnected(Ref<BrickConnectivity> chest, Ref<BrickConnectivity> prop);
  void HandleOtherBrickDisconnected(Ref<BrickConnectivity> chest, Ref<BrickConnectivity> prop);
  void HandleOpen();
  void HandleClose();
  Ref<Hole> HoleOf(Ref<BrickConnectivity> prop) const;
  void HangInside(Ref<BrickConnectivity> prop);
  void ArrangeProps();

  Ref<Animator> animator;
  bool isOpen = false, prevIsOpenState = false, wasOpenWithTap = false;
  int openCloseStateID = 0;
};

// Makes a prop hop when it is tapped, unless a figure holds it.
class TeaPartyPropAnimations : public Component {
 public:
  float tapAnimMultiplier = 0.25f;  // the height

  virtual void TapAnimation();

 protected:
  void OnStart() override;
  void OnEnable() override { tapAnimInProgress = false; }

 private:
  Routine HopRoutine();

  bool tapAnimInProgress = false;
};

}  // namespace KanvoVesko::TeaParty
