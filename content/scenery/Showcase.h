#pragma once

#include "content/Content.h"

// A picnic made of every shape of the mesh kit and all of the outdoors: something to judge and to time drawing by.
namespace Content::Showcase {

inline constexpr const char* Address = "Showcase";
// Where its camera stands, and what it looks at.
inline constexpr Vec3 Eye{0, 3.9f, -9.6f}, LookAt{0, 1.6f, 0};

// The extra bricks make a wall, six wide and five deep.
void Build(Ref<Node> stage, int extraBricks = 0);
void Register();

}  // namespace Content::Showcase
