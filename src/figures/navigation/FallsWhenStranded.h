#pragma once

#include "figures/Tokkel.h"

namespace KanvoVesko::Tokkels {

// A turn or a pause ends a figure's jump wherever it has got to. This brings it down from there. It is no action of the
// figure's, so whatever cut the jump short goes on.
class FallsWhenStranded : public Component {
 protected:
  void OnLateTick() override;

 private:
  bool IsUnsupported() const;

  Vec3 lastPosition;
  std::optional<Vec3> landing;  // while it falls
  float speed = 0;
};

}  // namespace KanvoVesko::Tokkels
