#pragma once

#include "bricks/BaseDraggableBrick.h"

namespace KanvoVesko::GoForADrive {

// A seat of the statue, made when it is first put together.
struct BuildBigThingStatueConnection {
  Ref<Peg> peg;
  Ref<Hole> hole;
  Ref<BrickConnectivity> brick;

  BuildBigThingStatueConnection() = default;
  BuildBigThingStatueConnection(Ref<Peg> peg, Ref<Hole> hole, Ref<BrickConnectivity> brick)
      : peg(peg), hole(hole), brick(brick) {}
  BuildBigThingStatueConnection Copy() const { return {peg, hole, brick}; }
};

// The giant statue as the scene stands it: its bricks in their places, and the seats that hold the firm part of it.
// The rest only rests there, and flies off at the first knock.
class BuildBigThingStatue final : public Component {
 public:
  std::vector<Ref<BaseDraggableBrick>> bricks;
  std::vector<BuildBigThingStatueConnection> connections;

  const std::vector<Ref<BaseDraggableBrick>>& Bricks() const { return bricks; }
  const std::vector<BuildBigThingStatueConnection>& Connections() const { return connections; }
};

}  // namespace KanvoVesko::GoForADrive
