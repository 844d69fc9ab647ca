#pragma once

#include "content/toybox/BrickRig.h"
#include "engine/render/Renderer.h"

namespace Content {

// Draws a brick without the studs that other bricks cover: in a build that is nearly all of them, and nearly all of the
// vertices. `mesh` is the whole brick, which is what portraits show, and what is drawn once the brick is gone.
class BrickRenderer final : public MeshRenderer {
 public:
  struct Stud {
    Ref<Peg> peg;
    Vec3 position;  // in this node's space
  };

  MeshPtr body;
  std::vector<Stud> studs;
  bool coversStuds = true;  // those that it stands on
  // Also while none is covered. Where there are many kinds of brick, that saves a draw call for each kind.
  bool drawsStudsApart = false;

  void Submit(DrawList& list) override;
};

}  // namespace Content
