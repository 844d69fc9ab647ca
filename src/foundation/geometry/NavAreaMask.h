#pragma once

namespace KanvoVesko::Tokkels {

// The areas of the navigation mesh that something may stand on: bit n stands for area n. Starts as all of them.
struct NavAreaMask {
  int mask = ~0;

  int AreaMask() const { return mask; }
};

}  // namespace KanvoVesko::Tokkels
