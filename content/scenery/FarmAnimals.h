#pragma once

#include "content/kit/MeshKit.h"

namespace Engine {
class Animator;
}

// Round toy farm animals, on new children of a parent. Each stands on its origin, faces +z and blinks by itself. Their
// parts have their origins at their joints, so that a clip can turn a head, kick a leg or squash a body on its feet.
namespace Content {

// The triggers of an animal's animator. In between, it breathes and looks about.
namespace AnimalMoves {
inline constexpr const char *Eat = "Eat", *Jump = "Jump", *Freak = "Freak";  // every animal
inline constexpr const char *TapReact = "TapReact", *Startled = "Startled";  // a cow
inline constexpr const char* Laugh = "Laugh";                                // a lamb
inline constexpr const char *Startle = "Startle", *Rear = "Rear";            // a pony
}  // namespace AnimalMoves

struct AnimalParts {
  Ref<Node> root;
  Ref<Node> body;  // "Body", at the feet: everything else is below it
  Ref<Node> head;  // "Head", at the neck
  // "LegFrontLeft", "LegFrontRight", "LegBackLeft", "LegBackRight", at the hips; a chicken's are "LegLeft", "LegRight"
  std::vector<Ref<Node>> legs;
  std::vector<Ref<Node>> wings;  // a chicken's "WingLeft" and "WingRight", at the shoulders
  Ref<Animator> animator;        // on the root, which it never moves
};

AnimalParts AddChicken(Ref<Node> parent, Vec3 position = {}, float yaw = 0);  // 1 high
AnimalParts AddCow(Ref<Node> parent, Vec3 position = {}, float yaw = 0);      // 2.1 high, 2.7 long
AnimalParts AddLamb(Ref<Node> parent, Vec3 position = {}, float yaw = 0);     // 1.4 high
AnimalParts AddPony(Ref<Node> parent, Vec3 position = {}, float yaw = 0);     // 2.3 high, 2.4 long
// A bale of hay, 1.5 long across x and 0.85 high, on a child "Bale" that can be squashed on its base.
Ref<Node> AddHayBale(Ref<Node> parent, Vec3 position = {}, float yaw = 0);

}  // namespace Content
