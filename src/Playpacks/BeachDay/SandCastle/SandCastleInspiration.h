#pragma once

#include "Playpacks/BeachDay/SandCastle/SandCastleDraggableBrick.h"
#include "bricks/connectivity/Connectors.h"

namespace KanvoVesko::BeachDay {

// A hole of `brick` bound onto a peg of another, as the half-built castle stands at the start.
class SandCastleConnection {
 public:
  SandCastleConnection() = default;
  SandCastleConnection(Ref<Connectivity::Peg> peg, Ref<Connectivity::Hole> hole, Ref<BrickConnectivity> brick)
      : peg(std::move(peg)), hole(std::move(hole)), brick(std::move(brick)) {}

  Ref<Connectivity::Peg> Peg() const { return peg; }
  Ref<Connectivity::Hole> Hole() const { return hole; }
  Ref<BrickConnectivity> Brick() const { return brick; }
  SandCastleConnection Copy() const { return {peg, hole, brick}; }

 private:
  Ref<Connectivity::Peg> peg;
  Ref<Connectivity::Hole> hole;
  Ref<BrickConnectivity> brick;
};

// The castle that stands before the child builds: put together once at the start, then removed.
class SandCastleInspiration final : public Component {
 public:
  std::vector<Ref<SandCastleDraggableBrick>> bricks;
  std::vector<SandCastleConnection> connections;

  const std::vector<Ref<SandCastleDraggableBrick>>& Bricks() const { return bricks; }
  const std::vector<SandCastleConnection>& Connections() const { return connections; }
};

}  // namespace KanvoVesko::BeachDay
