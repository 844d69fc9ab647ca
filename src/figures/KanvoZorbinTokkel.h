#pragma once

#include "figures/Tokkel.h"

namespace KanvoVesko::Tokkels {

enum class Character { None, Koshel, Tuvva, Zorbin, Ramsa };

// A figure that knows which of the family it is, so that playpacks can pick its voice and its reactions.
class KanvoZorbinTokkel : public Tokkel {
 public:
  Character character = Character::None;

  Character GetCharacter() const { return character; }
  // Above the ground, and standing on nothing.
  bool IsInAir() const {
    constexpr float Clearance = 0.1f;
    return Position().y >= GetDragSettings()->minDragHeight + Clearance && !GetBrickConnectivity()->IsAttached();
  }
};

}  // namespace KanvoVesko::Tokkels
