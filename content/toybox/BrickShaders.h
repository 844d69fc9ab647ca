#pragma once

namespace Content {

// The shaders that KanvoBrickMaterial and GradientSkyboxMaterial ask for by name.
void RegisterBrickShaders();

}  // namespace Content
