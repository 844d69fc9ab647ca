#pragma once

#include "foundation/Prelude.h"

namespace Wenmoor::Connectivity {

class BrickConnectivity;
class Hole;

enum class ConnectionType {
  Logical,  // a seat, a hand, a head: binds only where a hole lists the peg, and needs no stud
  Physical_Regular,
  Physical_HolderAndShaft_3p2mm,
};

// One side of a joint, on a node of its own under its brick. A hole is seated on a peg when their positions and up
// axes coincide.
class IConnector : public Component {
 public:
  ConnectionType connectionType = ConnectionType::Physical_Regular;
  // On either side: the hole takes the peg's rotation exactly, not the nearest quarter turn.
  bool forceAlignment = false;

  bool IsLogical() const { return connectionType == ConnectionType::Logical; }
  // Empty until the brick has been created.
  Ref<BrickConnectivity> Brick() const { return brick; }
  void SetBrick(Ref<BrickConnectivity> value) { brick = value; }

  virtual Ref<IConnector> AttachedConnector() const = 0;
  // Writes this side only. Throws for a connector of the same kind.
  virtual void SetAttachedConnector(Ref<IConnector> other) = 0;
  // The brick on the other side, if any.
  Ref<BrickConnectivity> AttachedBrick() const;

 private:
  Ref<BrickConnectivity> brick;
};

// A stud, or an attach point that offers itself to others. Its brick is the lower one of a pair.
class Peg final : public IConnector {
 public:
  float height = 0.08f;
  Ref<Hole> attachedHole;

  Ref<IConnector> AttachedConnector() const override;
  void SetAttachedConnector(Ref<IConnector> other) override;

 protected:
  void OnCreate() override { OnMoved(); }
  void OnMoved() override;
};

// A socket, or a slot that seeks an attach point. Its brick is the upper one of a pair.
class Hole final : public IConnector {
 public:
  Ref<Peg> attachedPeg;

  Ref<IConnector> AttachedConnector() const override { return attachedPeg; }
  void SetAttachedConnector(Ref<IConnector> other) override;

  // The only pegs that a drag can bind a logical hole to. Some may have been destroyed.
  const std::vector<Ref<Peg>>& PotentialLogicalPegs() const { return potentialLogicalPegs; }
  void AddPotentialLogicalPeg(Ref<Peg> peg);
  void RemovePotentialLogicalPeg(Ref<Peg> peg) { std::erase(potentialLogicalPegs, peg); }
  bool HasPotentialLogicalPeg(Ref<Peg> peg) const { return Contains(potentialLogicalPegs, peg); }
  void ClearPotentialLogicalPegs() { potentialLogicalPegs.clear(); }

 private:
  std::vector<Ref<Peg>> potentialLogicalPegs;
};

struct PegAndHolePair {
  Ref<Peg> peg;
  Ref<Hole> hole;

  explicit operator bool() const { return peg && hole; }
  bool operator==(const PegAndHolePair&) const = default;
};

}  // namespace Wenmoor::Connectivity
