/*
 * Builds the GLSL ES text of both stages of a program from a shader definition and its options.
 * VertexSource and FragmentSource each start from Preamble, which gathers defines, declarations
 * and a SetValues function, then wrap the shader's own snippet in a function that a fixed main
 * calls after SetValues. Varyings, relayed values and per-instance values meet by name, so both
 * stages of one program have to come from the same definition and options. No state is kept
 * between calls. IsDaylight tells whether a lighting equals the default that DaylightAssignments
 * writes into the text.
 */
#include "engine/render/internal/ShaderSource.h"

namespace Engine::Internal {
namespace {

// In the order of PassUniforms. Its matrices are for the vertex stage alone.
constexpr std::array PassVectors{"eye",        "forward", "toSun",   "sun",     "skyFill",
                                 "groundFill", "zenith",  "horizon", "outline", "viewport"};

constexpr const char* Common = R"(
#define TIME pass.eye.w
#define ASPECT (pass.viewport.x / pass.viewport.y)
#define TO_SUN pass.toSun.xyz

// Textures hold premultiplied colours, so that they filter without dark fringes.
vec4 Sample(sampler2D picture, vec2 uv) {
  vec4 texel = texture(picture, uv);
  return vec4(texel.rgb / max(texel.a, .001), texel.a);
}
float Hash(vec2 p) {
  vec3 q = fract(p.xyx * .1031);
  q += dot(q, q.yzx + 33.33);
  return fract((q.x + q.y) * q.z);
}
float Noise(vec2 p) {
  vec2 cell = floor(p), t = smoothstep(0., 1., p - cell);
  return mix(mix(Hash(cell), Hash(cell + vec2(1, 0)), t.x), mix(Hash(cell + vec2(0, 1)), Hash(cell + 1.), t.x), t.y);
}

VARYING vec3 vWorld, vNormal, vLocal, vShadow;
VARYING vec4 vColor;
VARYING vec2 vUv, vFinish;
flat VARYING vec3 vOrigin;
)";

// An instance's matrix arrives as three rows with the translation in w, so a dot product with
// (position, 1) gives one world coordinate. Displace runs before that, in local space. Cofactors
// flip normals under a mirroring matrix, hence the factor of -1 when the determinant is negative.
// The point looked up in the shadow map is moved along the normal and towards the sun, so that a
// surface does not shade itself. A screen mesh has to span -.5 to .5 to fill the target. The
// outline's offset is multiplied by clip.w to survive the perspective divide.
constexpr const char* VertexMain = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aNormal;
layout(location = 4) in vec2 aFinish;
layout(location = 5) in vec4 aRow0;
layout(location = 6) in vec4 aRow1;
layout(location = 7) in vec4 aRow2;

void main() {
  SetValues();
  vec3 position = aPosition, normal = aNormal, origin = vec3(aRow0.w, aRow1.w, aRow2.w);
  vec2 uv = aUv;
  Displace(position, normal, uv, origin);
  vec4 local = vec4(position, 1);
  vec3 world = vec3(dot(aRow0, local), dot(aRow1, local), dot(aRow2, local));
  // The cofactors turn normals rightly under any scale.
  vec3 x = cross(aRow1.xyz, aRow2.xyz), y = cross(aRow2.xyz, aRow0.xyz), z = cross(aRow0.xyz, aRow1.xyz);
  normal = normalize(vec3(dot(x, normal), dot(y, normal), dot(z, normal))) * (dot(x, aRow0.xyz) < 0. ? -1. : 1.);

  vWorld = world, vNormal = normal, vLocal = position, vOrigin = origin;
  vColor = aColor * _Color, vUv = uv, vFinish = aFinish;
  vShadow = (pass.toShadowMap * vec4(world + normal * pass.sun.w * 1.8 + TO_SUN * pass.sun.w, 1)).xyz;
#if defined(SCREEN)
  vec4 ahead = pass.inverseViewProjection * vec4(aPosition.xy * 2., 0, 1);
  vWorld = ahead.xyz / ahead.w;
  gl_Position = vec4(aPosition.xy * 2., 1, 1);
#elif defined(OUTLINE)
  // A swollen copy, a little further off so that it shows round the whole rather than round each part.
  vec3 away = pass.forward.w > 0. ? pass.forward.xyz : normalize(world - pass.eye.xyz);
  vec4 clip = pass.viewProjection * vec4(world + away * .12, 1);
  vec2 outward = (pass.viewProjection * vec4(normal - away * dot(normal, away), 0)).xy * pass.viewport.xy;
  clip.xy += outward / max(length(outward), 1e-5) * vec2(1. / ASPECT, 1) * 2. * pass.outline.w * clip.w;
  gl_Position = clip;
#else
  gl_Position = pass.viewProjection * vec4(world, 1);
#endif
})";

// The order of the fields matters, since main fills them by position. Describe gets them filled in
// and may change them. Colour and alpha are separate here; main premultiplies them last. Light
// squares colour and emission but adds shine as it is, and a glow of 1 leaves the colour untouched
// by light and shade.
constexpr const char* SurfaceStruct = R"(
struct Surface {
  vec3 color; float alpha;
  vec3 normal; float gloss;
  vec3 emission; float glow;
  vec3 shine; float shading;
  vec3 position, local, origin, toEye;
  vec2 uv, screen;
};
)";

// Warm wrapped sun, cool sky fill over a warm bounce, a tight highlight, a sheen of sky, and haze. Light adds up
// in squared colours, which is near enough to linear.
constexpr const char* FragmentMain = R"(
uniform highp sampler2DShadow shadowMap;
out vec4 pixel;

float Sunlight(float range) {
#if SHADOW_TAPS == 0
  return 1.;
#else
  float texel = pass.skyFill.w;
#if SHADOW_TAPS == 1
  // In an oversampled picture, the four parts of a pixel take one tap each.
  vec2 part = fract(gl_FragCoord.xy * .5) - .5;
  float lit = texture(shadowMap, vShadow + vec3(mat2(2.4, 1, -1, 2.4) * part * texel * pass.viewport.z, 0));
#elif SHADOW_TAPS == 2
  vec3 a = vec3(.6, .45, 0) * texel;
  float lit = .5 * (texture(shadowMap, vShadow + a) + texture(shadowMap, vShadow - a));
#else
  vec3 a = vec3(1.1, .45, 0) * texel, b = vec3(-.45, 1.1, 0) * texel;
  float lit = .25 * (texture(shadowMap, vShadow + a) + texture(shadowMap, vShadow - a) +
                     texture(shadowMap, vShadow + b) + texture(shadowMap, vShadow - b));
#endif
  vec3 edge = abs(vShadow - .5);
  float reach = min((.5 - max(edge.x, max(edge.y, edge.z))) * 60., 5. - 5. * range / pass.groundFill.w);
  return mix(1., lit, pass.toSun.w * clamp(reach, 0., 1.));
#endif
}

vec3 Light(Surface s, float range) {
  float lit = Sunlight(range);
  vec3 albedo = s.color * s.color;
  vec3 fill = mix(pass.groundFill.rgb, pass.skyFill.rgb, s.normal.y * .5 + .5);
  // Sides darken where they meet the ground.
  fill *= 1. - .3 * clamp(1. - abs(s.position.y) * 3.5, 0., 1.) * clamp(1. - s.normal.y, 0., 1.);
  vec3 light = fill + pass.sun.rgb * clamp(dot(s.normal, TO_SUN) * .85 + .15, 0., 1.) * lit;
  vec3 color = albedo * mix(vec3(1), light, s.shading * (1. - s.glow));

  float facing = max(dot(s.normal, normalize(TO_SUN + s.toEye)), 0.);
  float rim = 1. - max(dot(s.normal, s.toEye), 0.);
  float highlight = facing / (110. - 109. * facing) * facing * facing;
  color += s.gloss * (pass.sun.rgb * highlight * (.15 + .6 * lit) + pass.skyFill.rgb * .26 * rim * rim * rim);
  color += s.shine * lit + s.emission * s.emission;

  float clear = 1. - clamp((range - pass.zenith.w) * pass.horizon.w, 0., 1.);
  return sqrt(mix(pass.horizon.rgb * pass.horizon.rgb, color, clear * clear));
}

void main() {
  SetValues();
#if defined(OUTLINE)
  pixel = vec4(pass.outline.rgb, 1);
#elif !defined(DEPTH)
  vec3 toEye = pass.eye.xyz - vWorld;
  float range = length(toEye);
  toEye = pass.forward.w > 0. ? -pass.forward.xyz : toEye / range;
#ifdef SCREEN
  toEye = normalize(pass.eye.xyz - vWorld);
#endif
  Surface s = Surface(vColor.rgb, vColor.a, normalize(vNormal), vFinish.x, vec3(0), vFinish.y, vec3(0), 1.,
                      vWorld, vLocal, vOrigin, toEye, vUv, gl_FragCoord.xy / pass.viewport.xy);
  Describe(s);
#ifdef LIT
  s.color = Light(s, range);
#endif
#ifdef OPAQUE
  s.alpha = 1.;
#endif
  float alpha = clamp(s.alpha, 0., 1.);
  pixel = vec4(s.color * alpha, alpha);
#endif
})";

enum class Stage { Vertex, Fragment };

// Declarations, and the statements that give them their values at the start of a stage.
struct Values {
  // Declarations stand at global scope and assignments form the body of SetValues.
  std::string declarations, assignments;
};

// Whatever is not a float is passed as a vec4.
const char* TypeOf(const ShaderDefinition::Property& property) {
  return std::holds_alternative<float>(property.value) ? "float" : "vec4";
}

// The version has to be the first line of the source. Of these defines only VARYING differs
// between the stages.
std::string Defines(const ShaderDefinition& shader, const ProgramOptions& options, Stage stage) {
  using enum ShaderVariant;
  const ShaderVariant variant = options.variant;
  // Plain, Depth and Outline get 0 taps, for which Sunlight returns full light without reading the
  // shadow map.
  const int taps = variant == OneShadowTap ? 1 : variant == TwoShadowTaps ? 2 : variant == FourShadowTaps ? 4 : 0;
  std::string text =
      fmt::format("#version 300 es\nprecision highp float;\n#define VARYING {}\n#define SHADOW_TAPS {}\n",
                  stage == Stage::Vertex ? "out" : "in", taps);
  // An unlit shader gets neither this nor SCREEN, so its colour skips Light, and with it the haze.
  if (shader.kind == ShaderKind::Lit) text += "#define LIT\n";
  if (shader.kind == ShaderKind::Screen) text += "#define SCREEN\n";
  // Leaves the fragment main with nothing but SetValues, so no colour is written.
  if (variant == Depth) text += "#define DEPTH\n";
  if (variant == Outline) text += "#define OUTLINE\n";
  if (options.textured) text += "#define TEXTURED\n";
  if (options.opaque) text += "#define OPAQUE\n";
  return text;
}

// `value` is a uniform in the vertex stage, and a variable in the fragment stage.
void Relay(Values& values, Stage stage, const char* type, const std::string& name, const std::string& value) {
  // For "eye" and "pass.eye", the vertex stage gets "relayedeye = pass.eye;" and the fragment
  // stage "pass.eye = relayedeye;". Being flat, the value arrives without interpolation.
  values.declarations += fmt::format("flat VARYING {} relayed{};\n", type, name);
  values.assignments += stage == Stage::Vertex ? fmt::format("relayed{} = {};\n", name, value)
                                               : fmt::format("{} = relayed{};\n", value, name);
}

// Sets the xyz parts and toSun.w only; the other w parts hold values that are not daylight and
// keep what was relayed. What is written here has to match what IsDaylight compares.
std::string DaylightAssignments() {
  const Lighting day;
  const auto set = [](const char* name, Vec3 value) {
    return fmt::format("pass.{}.xyz = vec3({}, {}, {});\n", name, value.x, value.y, value.z);
  };
  // The float() is needed because a strength of 1 may print as "1", and GLSL ES does not turn an
  // integer into a float by itself. Zenith and horizon stay plain, as Light squares the horizon
  // itself.
  return set("toSun", Normalized(day.toSun)) + fmt::format("pass.toSun.w = float({});\n", day.shadowStrength) +
         set("sun", Linear(day.sun)) + set("skyFill", Linear(day.skyFill)) + set("groundFill", Linear(day.groundFill)) +
         set("zenith", Plain(day.zenith)) + set("horizon", Plain(day.horizon));
}

void AddPassValues(Values& values, const ProgramOptions& options, Stage stage) {
  const bool isRelayed = options.relaysUniforms && stage == Stage::Fragment;
  // A relayed fragment stage has an ordinary variable named pass instead of the uniform block, so
  // shader code reads pass.eye the same way in both cases. The matrices are left out there, so
  // fragment code cannot use them.
  const char* opening = isRelayed
                            ? "struct Pass {"
                            : "layout(std140) uniform Pass { mat4 viewProjection, inverseViewProjection, toShadowMap;";
  values.declarations += fmt::format("{} vec4 {}; }} pass;\n", opening, fmt::join(PassVectors, ", "));
  if (!options.relaysUniforms) return;
  for (const std::string name : PassVectors) Relay(values, stage, "vec4", name, "pass." + name);
  // Has to come after the relays, which would otherwise overwrite the constants. Without relaying,
  // assumesDaylight has no effect, since a uniform block cannot be assigned to.
  if (isRelayed && options.assumesDaylight) values.assignments += DaylightAssignments();
}

void AddProperties(Values& values, const ShaderDefinition& shader, const ProgramOptions& options, Stage stage) {
  // Only per-instance properties take a location, in list order: if the second and third of three
  // are per instance, they get this location and the next.
  int location = InstanceValueAttribute;
  for (const ShaderDefinition::Property& property : shader.properties) {
    const bool isRelayed = options.relaysUniforms && stage == Stage::Fragment;
    // With empty storage the property is a plain global, which SetValues can fill from its relay.
    const char* storage = property.perInstance ? "flat VARYING" : isRelayed ? "" : "uniform";
    values.declarations += fmt::format("{} {} {};\n", storage, TypeOf(property), property.name);
    if (property.perInstance && stage == Stage::Vertex) {
      values.declarations += fmt::format("layout(location = {}) in vec4 a{};\n", location++, property.name);
      // The attribute is a vec4 even for a float property, where float(...) takes its first
      // component.
      values.assignments += fmt::format("{0} = {1}(a{0});\n", property.name, TypeOf(property));
    }
    if (!property.perInstance && options.relaysUniforms)
      Relay(values, stage, TypeOf(property), property.name, property.name);
  }
  // Samplers can only be uniforms in GLSL, so they are never relayed.
  for (const auto& sampler : shader.textures)
    values.declarations += fmt::format("uniform sampler2D {};\n", sampler.name);
}

std::string Preamble(const ShaderDefinition& shader, const ProgramOptions& options, Stage stage) {
  Values values;
  AddPassValues(values, options, stage);
  AddProperties(values, shader, options, stage);
  // GLSL wants names declared before use, so the shader's functions may call Sample or Noise and
  // read properties, but cannot mention Surface, which follows later. They are compiled in both
  // stages and have to be valid in each.
  return Defines(shader, options, stage) + values.declarations + Common + "void SetValues() {\n" + values.assignments +
         "}\n" + shader.functions + "\n";
}

}  // namespace

bool IsDaylight(const Lighting& lighting) {
  // The tuples hold references, so both lightings have to outlive the comparison. It is exact: the
  // slightest change of one value means it is not daylight.
  const auto light = [](const Lighting& of) {
    return std::tie(of.toSun, of.shadowStrength, of.sun, of.skyFill, of.groundFill, of.zenith, of.horizon);
  };
  const Lighting day;
  return light(lighting) == light(day);
}

std::string VertexSource(const ShaderDefinition& shader, const ProgramOptions& options) {
  return Preamble(shader, options, Stage::Vertex) +
         "void Displace(inout vec3 position, inout vec3 normal, inout vec2 uv, vec3 origin) {\n#line 1\n" +
         shader.vertex + "\n}\n" + VertexMain;
}

// Surface has to precede Describe, and Describe the main that calls it. Depth and outline programs
// compile Describe too but never call it, so a surface's alpha does not shape its shadow or
// outline.
std::string FragmentSource(const ShaderDefinition& shader, const ProgramOptions& options) {
  return Preamble(shader, options, Stage::Fragment) + SurfaceStruct + "void Describe(inout Surface s) {\n#line 1\n" +
         shader.surface + "\n}\n" + FragmentMain;
}

std::vector<ShaderDefinition> BuiltInShaders() {
  // Multiplies alpha as well as colour, where the sticker below mixes by the texel's alpha and
  // leaves the surface's own alone.
  constexpr const char* Textured = "vec4 texel = Sample(_MainTex, s.uv); s.color *= texel.rgb; s.alpha *= texel.a;";
  // Glass of alpha .4 keeps it when seen face on and nears .8 at its edges. The sky has the pure
  // horizon colour at and below eye level; looking up with a y of .09, about a quarter of it is
  // left, and from about .18 only the zenith.
  return {
      {.name = Shader::Plastic},
      // The texture lies over the plastic like a sticker.
      {.name = Shader::TexturedPlastic,
       .textures = {{"_MainTex", Color::Clear}},
       .surface = "vec4 texel = Sample(_MainTex, s.uv); s.color = mix(s.color, texel.rgb, texel.a);"},
      {.name = Shader::Glass,
       .state = RenderState::Transparent(CullMode::Back),
       .surface = "s.alpha = mix(s.alpha, min(s.alpha * 2., 1.), pow(1. - abs(dot(s.normal, s.toEye)), 2.));"},
      {.name = Shader::Unlit, .kind = ShaderKind::Unlit, .state = RenderState::Transparent(), .surface = Textured},
      {.name = Shader::Sky,
       .kind = ShaderKind::Screen,
       .surface = "float low = 1. - clamp(-s.toEye.y * 5.5, 0., 1.);"
                  "s.color = mix(pass.zenith.rgb, pass.horizon.rgb, low * low);"},
  };
}

}  // namespace Engine::Internal
