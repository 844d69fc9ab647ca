#pragma once

#include "figures/KanvoZorbinTokkel.h"

namespace KanvoVesko::BeachDay {

// A figure of the beach. Tapped in free play with its paws empty and its feet down, it turns to the camera and waves,
// or, when it faces the camera already or stands on something, laughs or waves at random.
class BeachDayTokkel : public Tokkels::KanvoZorbinTokkel {
 public:
  // Turned further than this from the camera, it turns before it waves.
  static constexpr float FacingToleranceDegrees = 15;
  static constexpr float LookIntoCameraSeconds = 3.5f;

  void HandleTap(PointerEvent pointer) override;
  void TapReaction();
  void LookIntoCamera();
};

}  // namespace KanvoVesko::BeachDay
