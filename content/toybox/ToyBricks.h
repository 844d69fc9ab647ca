#pragma once

#include "content/toybox/BrickKind.h"

// The toy box: finished bricks for scenes and templates. docs/bricks.md shows how they go together.
namespace Content {

// How a brick plays.
struct BrickPlay {
  bool falls = true;     // when it is let go in the air; off where the scene gives bricks their bodies itself
  bool clicks = true;    // off where the scene plays the click and the unclick itself
  float dragPlaneZ = 0;  // it is carried upright and unturned in the plane at this depth
};

// ---- On a dormant node. The model is on the brick's `meshesParent`, with a KanvoBrickMaterial.

// A brick that cannot be picked up: connectors, colliders, looks and a BrickDescriptor.
Ref<BrickConnectivity> MakeFixedBrick(Ref<Node> node, const BrickKind& kind);
// Gravity and feedback for any draggable brick, whoever made its model.
void AddBrickPlay(Ref<Node> node, const BrickPlay& play = {});

template <class Behaviour = BaseDraggableBrick>
Ref<Behaviour> MakeToyBrick(Ref<Node> node, const BrickKind& kind, const BrickPlay& play = {}) {
  MakeFixedBrick(node, kind);
  const Ref<Behaviour> behaviour = MakeDraggable<Behaviour>(node);
  AddBrickPlay(node, play);
  return behaviour;
}

// ---- Under a parent, dormant or live

template <class Behaviour = BaseDraggableBrick>
Ref<Behaviour> AddToyBrick(Ref<Node> parent, const BrickKind& kind, Vec3 position = {}, const BrickPlay& play = {}) {
  const Ref<Node> node = parent->AddDormantChild(kind.BrickId(), position);
  const Ref<Behaviour> behaviour = MakeToyBrick<Behaviour>(node, kind, play);
  node->Wake();
  return behaviour;
}

// A ground brick to build on, standing on `position`. It has studs, and no holes.
Ref<BrickConnectivity> AddBasePlate(Ref<Node> parent, int width, int depth, Color color = Palette::Green,
                                    Vec3 position = {});

// A brick that tumbles towards the camera would come to rest below the bottom of the view, out of reach. This unseen
// kerb along x, its back face at `front` in z, stops it there, in sight; a finger's ray passes through it. It is deep,
// so that what a heap shoves into it goes back out onto the floor, and nothing is seated inside it.
Ref<Collider> AddFrontKerb(Ref<Node> parent, float front);

// ---- Templates. `configure` sets the behaviour's own fields.

template <class Behaviour = BaseDraggableBrick>
Template<Behaviour> BrickTemplate(BrickKind kind, BrickPlay play = {},
                                  std::type_identity_t<std::function<void(Ref<Behaviour>)>> configure = {}) {
  return {kind.BrickId(), [=](Ref<Node> root) {
            const Ref<Behaviour> behaviour = MakeToyBrick<Behaviour>(root, kind, play);
            if (configure) configure(behaviour);
          }};
}

// Puts a brick, or anything with a hole, on a peg. It is connected, without events, as soon as the scene wakes, and
// before any behaviour is created.
void StartSeated(Ref<BrickConnectivity> upper, Ref<Peg> peg, Ref<Hole> hole);
// The same by their first connectors, or by indices: cells count from the front left, along x first.
void StartSeated(Ref<BrickConnectivity> upper, Ref<BrickConnectivity> lower, int peg = 0, int hole = 0);

}  // namespace Content
