/*
 * Holds the GLSL for bricks and the sky, and registers it as three shaders. SolidBrick joins the
 * highlight function, the surface code and a property list; ClearBrick takes that definition,
 * renames it and appends its own surface code, so a change to the solid brick reaches the clear
 * one too. The surface code works by changing fields of `s` one after another, which makes the
 * order of its lines matter: the bumped normal has to be there before the highlights and the
 * streak read it.
 */
#include "content/toybox/BrickShaders.h"

#include "bricks/materials/GradientSkyboxMaterial.h"
#include "bricks/materials/KanvoBrickMaterial.h"
#include "content/Content.h"

namespace Content {
namespace {

// A highlight, from 1 up as tight as the material makes it.
constexpr const char* BrickFunctions = R"(
float Highlight(vec3 normal, vec3 toEye, vec3 toLight, float tightness) {
  float facing = max(dot(normal, normalize(toLight + toEye)), 0.);
  float glint = facing / (tightness - (tightness - 1.) * facing);
  return glint * glint;
}
)";

// Both decals lie over the plastic like stickers. The bump map holds heights, and the shadow map darkens.
constexpr const char* BrickSurface = R"(
#ifdef TEXTURED
vec4 decal = Sample(_MainTex, s.uv * _MainTex_Scale.xy + _MainTex_Offset.xy);
vec4 coat = Sample(_SecondaryTex, s.uv * _SecondaryTex_Scale.xy + _SecondaryTex_Offset.xy) * _SecondaryTex_Color;
s.color = mix(mix(s.color, decal.rgb, decal.a), coat.rgb, coat.a);
s.color *= mix(vec3(1), texture(_ShadowMap, s.uv).rgb, _BakeMultiplier);
s.alpha = max(s.alpha, max(decal.a, coat.a));

float height = texture(_BumpMap, s.uv).r * _BumpAmount * .02;
vec3 across = cross(dFdy(s.position), s.normal), along = cross(s.normal, dFdx(s.position));
float area = dot(dFdx(s.position), across);
s.normal = normalize(max(abs(area), 1e-12) * s.normal - sign(area) * (dFdx(height) * across + dFdy(height) * along));
#endif

vec3 first = _SpecularColor.rgb * _SpecularColor.a, second = _SpecularColor2.rgb * _SpecularColor2.a;
vec3 toSecond = _Specular2_Dir.xyz / max(length(_Specular2_Dir.xyz), .001);
s.shine = first * (Highlight(s.normal, s.toEye, TO_SUN, _Highlights.x) * _Highlights.z);
s.shine += second * (Highlight(s.normal, s.toEye, toSecond, _Highlights.y) * 1.3);
// Upright sides mirror the bright sky below the sun: a streak down round things, a soft band on flat ones.
vec2 mirrored = 2. * dot(s.normal, s.toEye) * s.normal.xz - s.toEye.xz + .001, sunwards = TO_SUN.xz + .001;
float sunward = dot(mirrored, sunwards) * inversesqrt(dot(mirrored, mirrored) * dot(sunwards, sunwards));
float streak = .06 * smoothstep(.6, .95, sunward) + .2 * smoothstep(.955, .99, sunward);
s.shine += first * (.15 + 1.3 * s.color * s.color) * (streak * _Smoothness * (1. - abs(s.normal.y)));
s.shine *= s.gloss * pass.sun.rgb * 1.5;
s.gloss *= _Smoothness * first.g;
// At the usual depth of 0.7 a brick is lit like everything else.
s.shading = min(_Depth / .7, .42 + .83 * _Depth);
s.emission = _EmCol.rgb;
)";

// Edges and glints show more than the faces that are looked through.
constexpr const char* ClearSurface = R"(
float grazing = 1. - abs(dot(s.normal, s.toEye));
s.alpha *= 1. + grazing * grazing + 2. * s.shine.g;
)";

// 0 is straight up, 1 the horizon and 2 straight down.
constexpr const char* SkySurface = R"(
float blend = (1. + s.toEye.y - _EndTop) / max(_StartBottom - _EndTop, .0001);
s.color = mix(_TopColor.rgb, _BottomColor.rgb, smoothstep(0., 1., blend));
)";

// Everything starts at zero, because a material component does not write a zero into a fresh renderer.
ShaderDefinition SolidBrick() {
  // In BrickFunctions, a tightness of 10 turns a facing of 0.9 into 0.9 / 1.9, about 0.47, and
  // squares that to 0.22, while a facing of 1 stays 1. The shading at the end of BrickSurface
  // takes the lower of two lines: a _Depth of 0.35 gives 0.5, 0.7 gives 1, and 1 gives 1.25
  // instead of 1.43.
  ShaderDefinition shader{
      .name = KanvoBrickMaterial::PathToSolidShader,
      .properties = {{"_Color", Color::Clear}, {"_EmCol", Color::Clear, /*perInstance=*/true}},
      .textures = {{"_MainTex", Color::Clear}, {"_SecondaryTex", Color::Clear}, {"_BumpMap"}, {"_ShadowMap"}},
      .functions = BrickFunctions,
      .surface = BrickSurface};
  // The surface code reads these by name, so a renamed one has to change in both places.
  for (const char* name :
       {"_MainTex_Scale", "_MainTex_Offset", "_SecondaryTex_Color", "_SecondaryTex_Scale", "_SecondaryTex_Offset",
        "_SpecularColor", "_SpecularColor2", "_Specular2_Dir", "_Highlights"}) {
    shader.properties.push_back({name, Vec4()});
  }
  for (const char* name :
       {"_Smoothness", "_Width", "_Smoothness2", "_Width2", "_BumpAmount", "_BakeMultiplier", "_Depth"}) {
    shader.properties.push_back({name, 0.f});
  }
  return shader;
}

ShaderDefinition ClearBrick() {
  ShaderDefinition shader = SolidBrick();
  shader.name = KanvoBrickMaterial::PathToTransparentShader;
  shader.state = RenderState::Transparent(CullMode::Back);
  // Has to come last, as it reads the finished normal and shine. Seen face on, a surface without
  // shine keeps its alpha; edge on, grazing is 1 and the alpha doubles.
  shader.surface += ClearSurface;
  return shader;
}

}  // namespace

void RegisterBrickShaders() {
  Shader::Register(SolidBrick());
  Shader::Register(ClearBrick());
  // With _EndTop at 0.5 and _StartBottom at 1.5 the horizon gets a blend of 0.5, an even mix of
  // both colours. Equal bounds divide by .0001 instead of zero, which makes a hard edge.
  Shader::Register({.name = GradientSkyboxMaterial::PathToShader,
                    .kind = ShaderKind::Screen,
                    .properties = {{"_TopColor", Vec4()}, {"_BottomColor", Vec4()}, {"_EndTop"}, {"_StartBottom"}},
                    .surface = SkySurface});
}

}  // namespace Content
