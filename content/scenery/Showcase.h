#pragma once

#include "content/Content.h"

// A picnic made of every shape of the mesh kit and all of the outdoors: something to judge and to time drawing by.
namespace Content::Showcase {

inline constexpr const char* Address = "Showcase";

// The extra bricks make a wall, six wide and five deep.
void Build(Ref<Node> stage, int extraBricks = 0);
void Register();

}  // namespace Content::Showcase
