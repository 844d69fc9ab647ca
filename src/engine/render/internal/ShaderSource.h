#pragma once

#include "engine/render/Lighting.h"
#include "engine/render/Material.h"

namespace Engine::Internal {

// Vertex attributes: a vertex's five, then the three rows of an instance's matrix, then its values.
inline constexpr int MatrixAttribute = 5;
inline constexpr int InstanceValueAttribute = 8;
inline constexpr int MaxInstanceValues = 7;

// What a pass tells every shader: the "Pass" uniform block. Colours of light are linear.
struct PassUniforms {
  Mat4 viewProjection, inverseViewProjection, toShadowMap;
  Vec4 eye;         // w: the time
  Vec4 forward;     // w: 1 for an orthographic view
  Vec4 toSun;       // w: the strength of shadows
  Vec4 sun;         // w: the width of a shadow texel in the world
  Vec4 skyFill;     // w: the width of a shadow texel in the map
  Vec4 groundFill;  // w: where shadows have faded out
  Vec4 zenith;      // w: where the haze starts
  Vec4 horizon;     // w: 1 over the depth of the haze
  Vec4 outline;     // w: its width
  Vec4 viewport;    // its size in drawn pixels; z: 1 when it is oversampled
};

enum class ShaderVariant { Plain, OneShadowTap, TwoShadowTaps, FourShadowTaps, Depth, Outline };

// What a program is made for, beside its shader.
struct ProgramOptions {
  auto operator<=>(const ProgramOptions&) const = default;

  ShaderVariant variant = ShaderVariant::Plain;
  bool textured = false;  // one of the shader's textures is set
  bool opaque = false;
  // The software renderer fetches a uniform anew for every pixel, which costs more than the lighting does. There,
  // uniforms reach the fragment stage through the vertex stage, and the usual light is written into the source.
  bool relaysUniforms = false;
  bool assumesDaylight = false;
};

// Whether the sun and the colours are the defaults.
bool IsDaylight(const Lighting& lighting);
// Colours of light add up when squared.
inline Vec3 Linear(Color color) { return {color.r * color.r, color.g * color.g, color.b * color.b}; }
inline Vec3 Plain(Color color) { return {color.r, color.g, color.b}; }

std::vector<ShaderDefinition> BuiltInShaders();
std::string VertexSource(const ShaderDefinition& shader, const ProgramOptions& options);
std::string FragmentSource(const ShaderDefinition& shader, const ProgramOptions& options);

}  // namespace Engine::Internal
