#pragma once

#include "content/Content.h"
#include "figures/Tokkel.h"

namespace Content {

// What a sample scene's buttons do to every bear in it: the moves that all bears share, to which a playpack's sample
// adds its own.
class BearRemote : public Component {
 public:
  std::vector<Ref<Tokkels::Tokkel>> bears;

  void Trigger(std::string trigger);
  // A quarter turn, to see a pose from the side.
  void Turn();
};

}  // namespace Content
