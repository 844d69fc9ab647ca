#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"

namespace Engine {

namespace Internal {
class Ground;
}

// Walkable ground, built a few tiles a step, or at once when first needed, from the solid colliders at and below its
// node as they were when it began: put it on the floor, or on a scene's root with `layers` set. Later changes to those
// colliders are not seen; that is what obstacles are for. The ground follows the node's position, but not its rotation
// or scale.
class NavigationSurface : public Component {
 public:
  static constexpr int Order = EngineOrder;
  NavigationSurface();
  ~NavigationSurface() override;

  LayerMask layers = Layers::Everything;
  // How far the ground keeps from edges, walls and obstacles.
  float clearance = 0.4f;
  float headroom = 1.5f;
  float maxStep = 0.25f;
  float maxSlope = 45;  // degrees

  // Builds the ground anew from the colliders and areas as they are now.
  void Rebuild();

  // Its ground, begun if it was not, and as far as it has been built.
  Internal::Ground& Built();
  const Internal::Ground* BuiltSoFar() const { return ground.get(); }
  // Whether its ground has been built whole, with something to walk on, without building it.
  bool IsBuilt() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::unique_ptr<Internal::Ground> ground;
};

// Gives the ground inside an upright box another area, or removes it. It lies at or below a NavigationSurface's node.
// Where two overlap, the later in the tree counts.
class NavigationArea : public Component {
 public:
  static constexpr int Unwalkable = -1;

  int area = Unwalkable;
  Vec3 center;
  Vec3 size = One;
};

}  // namespace Engine
