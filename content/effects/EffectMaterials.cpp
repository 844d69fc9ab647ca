/*
 * Defines the effects' shaders as snippets of surface code and wraps them in materials. Define
 * registers a shader and makes a material of it; the functions keep the result in a local static,
 * so this happens on the first call and later calls return the same object. A change made to a
 * returned material therefore shows on everything that uses it. The snippets work on the surface
 * record `s`, and those that move read TIME or a property.
 */
#include "content/effects/EffectMaterials.h"

#include "engine/render/Texture.h"

namespace Content::EffectMaterials {
namespace {

MaterialPtr Define(ShaderDefinition definition) { return Material::Create(Shader::Register(std::move(definition))); }

// `across` runs from -1 to 1 over the line's width, and its screen derivatives give the sideways
// direction, so no normals are needed from the mesh. The normal faces the eye in the middle and
// leans outward at the borders. The 1e-9 keeps normalize from a zero vector, and the .02 keeps the
// root from a negative number.
constexpr const char* RoundLine = R"(
  float across = s.uv.y * 2. - 1.;
  vec3 side = normalize(dFdx(s.position) * dFdx(across) + dFdy(s.position) * dFdy(across) + 1e-9);
  s.normal = normalize(side * across + s.toEye * sqrt(max(1. - across * across, .02)));)";

}  // namespace

// "_FillAmount" lies a whole unit lower when empty than when full; that is stretched here to the mesh's own height.
// What is above the surface is cut away, and the inside that this lays bare is painted as the surface.
const MaterialPtr& Liquid() {
  // Culling is off because the far inside wall is what gets painted as the surface. `height` is
  // _Height times the mesh's scale, found as world distance over local distance: 2 at half scale
  // gives 1. A _FillAmount.y of -0.5 gives a fill of .5 and a surface through the centre; 0 gives
  // 1, held to .98 so that a full vessel still shows a surface; -1 gives 0, and everything is
  // discarded. For a back face, the point is slid towards the eye until it meets the surface, so
  // ripples and glint lie there; the .05 limits that slide at flat angles.
  static const MaterialPtr material = Define({.name = "Effects/Liquid",
                                              .state = {.cull = CullMode::Off},
                                              .properties = {{"_FillAmount", Vec4(0), true},
                                                             {"_WobbleX", 0.f, true},
                                                             {"_WobbleZ", 0.f, true},
                                                             {"_Height", 1.f, true}},
                                              .surface = R"(
         vec3 offset = s.position - s.origin;
         float height = _Height * length(offset) / length(s.local);
         float fill = _FillAmount.y + 1.;
         vec3 up = normalize(vec3(_WobbleX * .5, 1, _WobbleZ * .5));
         float depth = (min(fill, .98) - .5) * height - dot(offset, up);
         if (depth < 0. || fill < .01) discard;
         if (gl_FrontFacing) {
           s.color = mix(s.color, vec3(1), .45 * smoothstep(.08, .05, depth / height));
           s.glow = .45;
         } else {
           vec2 onTop = (offset + s.toEye * depth / max(dot(s.toEye, up), .05)).xz / height;
           float ripples = sin(length(onTop) * 30. - TIME * 7.) * min(length(vec2(_WobbleX, _WobbleZ)) * 3., 1.);
           float glint = smoothstep(.13, .1, length((onTop - vec2(-.12, .12)) * vec2(1, 1.3)));
           s.color = mix(s.color, vec3(1), .2 + .1 * ripples + .4 * glint);
           s.normal = up, s.glow = 1., s.gloss = 0.;
         })"});
  return material;
}

const MaterialPtr& Tube() {
  static const MaterialPtr material =
      Define({.name = "Effects/Tube", .state = {.cull = CullMode::Off}, .surface = RoundLine});
  return material;
}

const MaterialPtr& RunningWater() {
  // RoundLine must come first, as it declares `across`. The pattern runs at 5 steps per unit of
  // uv.x, so an offset of .2 moves it one step. The two borders read different rows of noise, 0
  // and 7, and so fray differently.
  static const MaterialPtr material = Define({.name = "Effects/RunningWater",
                                              .state = RenderState::Transparent(),
                                              .properties = {{"_TextureOffset", Vec4(0)}},
                                              .surface = std::string(RoundLine) + R"(
    float along = (s.uv.x + _TextureOffset.x) * 5.;
    float edge = abs(across) + .3 * Noise(vec2(along * 1.5, step(0., across) * 7.));
    s.color = mix(s.color, vec3(1), .8 * smoothstep(.58, .68, Noise(vec2(along, across * 2.5))));
    s.alpha *= smoothstep(1., .9, edge);
    s.glow = .6;)"});
  return material;
}

const MaterialPtr& StillWater() {
  // The pattern is laid out by world position, so it does not stretch with the mesh. Two layers of
  // noise drift in opposite directions, and bright lines appear where their sum comes near 1.
  static const MaterialPtr material = Define({.name = "Effects/StillWater", .surface = R"(
    vec2 p = s.position.xz * 1.7;
    float waves = Noise(p + TIME * .3) + Noise(p * 1.3 + 9. - TIME * .25);
    s.color = mix(s.color, vec3(1), .38 * smoothstep(.09, .03, abs(waves - 1.)) + .1 * (waves - 1.));
    s.glow = .45;)"});
  return material;
}

// Clear in the middle and rainbow at the rim, with a window of light.
const MaterialPtr& SoapFilm() {
  // `rim` is 0 where the film faces the eye and 1 at its outline. Without a highlight, alpha is .2
  // in the middle, about .66 at a rim of .5, and capped at .95. The origin's x shifts the hues, so
  // bubbles side by side differ.
  static const MaterialPtr material = Define({.name = "Effects/SoapFilm",
                                              .kind = ShaderKind::Unlit,
                                              .state = RenderState::Transparent(CullMode::Back),
                                              .surface = R"(
    float rim = 1. - max(dot(s.normal, s.toEye), 0.);
    vec3 rainbow = .8 + .25 * cos(6.28 * (s.normal.y * .45 + s.normal.x * .3 + s.origin.x * .2 + TIME * .15) + vec3(0, 2.1, 4.2));
    float light = smoothstep(.975, .985, dot(s.normal, normalize(s.toEye + vec3(-.6, .75, 0)))) +
                  .6 * smoothstep(.988, .994, dot(s.normal, normalize(s.toEye + vec3(.7, -.7, 0))));
    s.color *= mix(rainbow, vec3(1), min(light + smoothstep(.6, .9, rim), 1.));
    s.alpha *= min(.2 + 1.3 * rim * sqrt(rim) + light, .95);)"});
  return material;
}

const MaterialPtr& Smell() {
  // The card is split into three columns, numbered 0 to 2 by `wisp`. The middle one tapers to
  // nothing at the card's ends; the outer two do so at .1 and .9 of its height. The wisp number
  // also shifts the wave, so they do not sway as one.
  static const MaterialPtr material =
      Define({.name = "Effects/Smell", .kind = ShaderKind::Unlit, .state = RenderState::Transparent(), .surface = R"(
    float wisp = floor(s.uv.x * 3.), y = (s.uv.y - .5) * (wisp == 1. ? 2. : 2.5);
    float off = abs(fract(s.uv.x * 3.) - .5 + .22 * sin(s.uv.y * 11. - TIME * 4. + wisp * .7));
    float width = .2 * sqrt(max(1. - y * y, 0.));
    s.alpha *= smoothstep(0., .05, width - off) * smoothstep(1., .5, y);)"});
  return material;
}

const MaterialPtr& Face() {
  // The texture is set inside the initialiser, so it is loaded once, before any caller sees the
  // material.
  static const MaterialPtr material = [] {
    // Dividing uv by 4 shows one cell of a four by four sheet, and _Face.xy is that cell's corner:
    // (.25, .5) picks the second column and third row.
    const MaterialPtr atlas = Define({.name = "Effects/Face",
                                      .kind = ShaderKind::Unlit,
                                      .state = RenderState::Transparent(),
                                      .properties = {{"_Face", Vec4(0), true}},
                                      .surface = R"(
      vec4 ink = Sample(_MainTex, s.uv / 4. + _Face.xy);
      s.color *= ink.rgb, s.alpha *= ink.a;)"});
    atlas->SetMainTexture(Texture::Load("effects/faces"));
    return atlas;
  }();
  return material;
}

}  // namespace Content::EffectMaterials
