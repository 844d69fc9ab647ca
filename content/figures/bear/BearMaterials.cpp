/*
 * Supplies the two kinds of material a bear wears: a face that is painted by its shader, and a
 * limb material that recolours shared meshes. The face shader measures distances on the head and
 * turns them into ink, eyes, cheeks and mouth, steered by properties such as _Joy and _Open. Each
 * call of Face makes a new material with one bear's fixed features, while shaders, the limb
 * material and the one-texel lid textures are made once and shared. Limbs differ through the
 * properties of their renderers instead.
 */
#include "content/figures/bear/BearMaterials.h"

#include "engine/render/Texture.h"

namespace Content::BearMaterials {
namespace {

// Shapes are signed distances on the head as seen from the front, with the origin at its centre.
constexpr const char* FaceFunctions = R"(
const vec3 INK = vec3(.17, .11, .13);
float blur;

void Paint(inout vec3 color, vec3 paint, float shape) { color = mix(color, paint, clamp(.5 - shape / blur, 0., 1.)); }
float Oval(vec2 p, vec2 radii) { return (length(p / radii) - 1.) * min(radii.x, radii.y); }
// From the middle line of a stroke whose ends are `bend` higher than its centre.
float Arc(vec2 p, float halfWidth, float bend) {
  float x = clamp(p.x / halfWidth, -1., 1.), slope = 2. * bend * x / halfWidth;
  return length(vec2(p.x - x * halfWidth, (p.y - bend * x * x) * inversesqrt(1. + slope * slope)));
}
vec2 Slanted(vec2 p, float slope) { return vec2(p.x, p.y - slope * p.x); }

// `p.x` grows outwards on both sides.
void PaintEye(inout vec3 color, inout float glow, vec2 p, float side, float lidsOpen) {
  if (min(lidsOpen, 1. - _Joy) < .4) {
    float bend = _Joy > .5 ? -.045 : .028;
    Paint(color, INK, Arc(p + vec2(0, bend * .6 + .008), .068, bend) - .016);
    if (_Lashes > 0.) Paint(color, INK, Arc(Slanted(p - vec2(.088, bend * .4), .5), .02, 0.) - .009);
    return;
  }
  p.y /= 1. - _Joy;
  vec2 white = vec2(.083, .104) * (1. + .2 * _Alarm), dark = vec2(.071, .09) * (1. - .42 * _Alarm);
  float eye = Oval(p, white);
  if (_Lashes > 0.) {
    Paint(color, INK, Arc(Slanted(p - white * vec2(1.06, .52), .45), .024, .006) - .009);
    Paint(color, INK, Arc(Slanted(p - white * vec2(.82, .86), 1.), .017, .004) - .009);
  }
  Paint(color, INK, Oval(p - vec2(0, .008), white + vec2(.002, .001)));
  vec2 q = vec2(p.x * side - _Gaze * .022 + side * .008, p.y);
  vec3 ball = vec3(1);
  Paint(ball, mix(INK, _Iris.rgb, .9 * smoothstep(.03, -.09, q.y)), Oval(q, dark));
  Paint(ball, INK * .7, Oval(q - vec2(0, .006), dark * .66));
  Paint(ball, vec3(1), length(q - dark * vec2(.3, .42)) - dark.x * .36);
  Paint(ball, vec3(1), length(q + dark * vec2(.36, .4)) - dark.x * .15);
  Paint(color, ball, eye);
  glow = eye < 0. ? .6 : 0.;
}

void PaintMouth(inout vec3 color, vec2 p) {
  float halfWidth = mix(.118, .066, _Round), across = min(abs(p.x) / halfWidth, 1.);
  // Closed, the lip dips on either side of the nose; the wider it opens, the more it is one curve.
  float dip = across - .42 * (1. - .8 * min(_Open, 1.));
  float lip = -.158 + mix(mix(.12, .045, _Open) * dip * dip - mix(.02, .008, _Open), -.03 * across * across, _Round);
  float depth = .14 * _Open;
  float inside = max(Oval(p - vec2(0, mix(-.15, -.16 - depth * .45, _Round)),
                          vec2(halfWidth * mix(.65, 1., _Open), mix(depth, depth * .5, _Round) + .008)),
                     (p.y - lip) - _Round);
  if (_Open > .03) {
    vec3 throat = vec3(.48, .13, .19);
    Paint(throat, vec3(1., .5, .56), Oval(p - vec2(0, -.165 - depth), vec2(.07, depth * .5)));
    Paint(color, INK * 1.6, inside - .007);
    Paint(color, throat, inside);
  }
  float smile = length(vec2(max(abs(p.x) - halfWidth, 0.), (p.y - lip) * mix(1., .75, across)));
  Paint(color, INK * 1.6, smile - .0095 + _Round * min(_Open * 4., 1.) * .03);
  Paint(color, INK * 1.6, length(vec2(p.x, p.y - clamp(p.y, -.156, -.115))) - .008);
}
)";

// Above the muzzle and away from the middle it paints an eye and a brow, elsewhere the mouth, so
// neither may grow across y = -.09 or |x| = .1. The floor under `blur` keeps Paint from dividing
// by zero. PaintEye turns the eye into a single arc once the lids or 1 - _Joy fall below .4, which
// also keeps its division by 1 - _Joy away from zero: at _Joy .4 the eye is squeezed to .6 of its
// height, at .7 it is an arch.
constexpr const char* FaceSurface = R"(
vec2 p = s.local.xy, mirrored = vec2(abs(p.x), p.y);
blur = max(length(fwidth(p)) * .7, 1e-4);
float lidsOpen = texture(_MainTex, vec2(.5)).r;
// Glossy parts, such as the nose, stand in front of the face.
if (s.local.z > .15 && s.gloss < .5) {
  vec2 cheek = mirrored - vec2(.36, -.125 + .02 * _Joy);
  s.color = mix(s.color, vec3(1., .5, .52), (.55 + .2 * _Joy) * smoothstep(1.15, .45, length(cheek / vec2(.1, .075))));
  if (_Freckles > 0.) {
    float spot = min(length(cheek - vec2(-.035, .012)), min(length(cheek - vec2(.025, .022)), length(cheek + vec2(0, .025))));
    Paint(s.color, s.color * .72, spot - .0095);
  }
  if (p.y > -.09 && mirrored.x > .1) {
    PaintEye(s.color, s.glow, mirrored - vec2(.225, .06), sign(p.x), lidsOpen);
    vec2 brow = mirrored - vec2(.225, .235 + .04 * _Alarm - .015 * _Joy);
    Paint(s.color, _Brows.rgb, Arc(Slanted(brow, -.15 - .35 * _Alarm), .045, -.012) - _BrowWidth);
  } else {
    PaintMouth(s.color, p);
  }
}
)";

// The property names have to match those in the two shader strings and in the SetFloat and
// SetColor calls of Face. The first five make up the expression; Face leaves them alone, and clips
// such as Dizzy drive _Gaze through MaterialValue.
const ShaderPtr& FaceShader() {
  static const ShaderPtr shader = Shader::Register({.name = "Bear/Face",
                                                    .properties = {{"_Joy"},
                                                                   {"_Alarm"},
                                                                   {"_Open"},
                                                                   {"_Round"},
                                                                   {"_Gaze"},
                                                                   {"_Lashes"},
                                                                   {"_Freckles"},
                                                                   {"_BrowWidth"},
                                                                   {"_Iris", Palette::Ink},
                                                                   {"_Brows", Palette::Ink}},
                                                    .functions = FaceFunctions,
                                                    .surface = FaceSurface});
  return shader;
}

const MaterialPtr& LimbMaterial() {
  // The limits lie half way between the marks: fur has alpha 0, shirt 0.5, and paint of alpha 1,
  // such as the pads, keeps its own colour. As the marks are white, multiplying gives exactly the
  // bear's colour. Alpha has then done its work as a mark and goes back to 1.
  static const MaterialPtr material = Material::Create(Shader::Register(
      {.name = "Bear/Limb",
       .properties = {{"_Fur", Palette::White, /*perInstance=*/true}, {"_Shirt", Palette::White, /*perInstance=*/true}},
       .surface = "s.color *= s.alpha < .25 ? _Fur.rgb : s.alpha < .75 ? _Shirt.rgb : vec3(1); s.alpha = 1.;"}));
  return material;
}

}  // namespace

// The colours go into the renderer's own properties. Set on the material, they would recolour the
// limbs of every bear, since all share it.
void Dress(Renderer& limb, Color fur, Color shirt) {
  limb.material = LimbMaterial();
  limb.properties.SetColor("_Fur", fur);
  limb.properties.SetColor("_Shirt", shirt);
}

MaterialPtr Face(const BearLook& look) {
  // White reads as 1 in the shader, so the lids are open. The texel is shared, but the material is
  // new for each call, so that one bear can blink or smile without the others.
  static const TexturePtr eyesOpen = Texture::Create(1, 1, Color::White);
  const MaterialPtr face = Material::Create(FaceShader());
  face->SetMainTexture(eyesOpen);
  face->SetColor("_Iris", look.iris);
  face->SetColor("_Brows", look.brows);
  face->SetFloat("_BrowWidth", look.browWidth);
  // The flag becomes 0 or 1, and the shader draws lashes for anything above 0. Freckles work the
  // same way.
  face->SetFloat("_Lashes", look.hasLashes);
  face->SetFloat("_Freckles", look.hasFreckles);
  return face;
}

// As the main texture of a face, this makes the lids read 0, below the shader's limit of .4, so
// the eyes are drawn as arcs whatever the mood: curved like closed lids up to a _Joy of .5, like
// happy arches beyond it.
TexturePtr EyesClosed() {
  static const TexturePtr eyesClosed = Texture::Create(1, 1, Color::Black);
  return eyesClosed;
}

}  // namespace Content::BearMaterials
