#pragma once

#include "content/toybox/BrickRig.h"
#include "content/toybox/Solids.h"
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
  // What the model fills, in this node's space: in a MergedBuild, what lies inside them is left out of the bricks
  // around it.
  std::vector<Solid> solids;
  // Set by a MergedBuild that draws it in its place.
  bool drawnMerged = false;
  // Since a MergedBuild last looked at it.
  bool moved = true;

  // Where the studs that no brick covers stand.
  std::vector<Vec3> ShownStuds() const;
  void Submit(DrawList& list) override;

 protected:
  void OnMoved() override {
    moved = true;
    MeshRenderer::OnMoved();
  }
};

}  // namespace Content
