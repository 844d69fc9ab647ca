#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Resources.h"

namespace Engine {

// The name of a shader property, such as "_Color". Keep one in a static where it is used every step.
class PropertyId {
 public:
  PropertyId(std::string_view name);
  PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
  PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

  const std::string& Name() const;
  bool operator==(const PropertyId&) const = default;

 private:
  int index;
};

// Named values for a shader. What was never set reads as zero.
class PropertyBlock {
 public:
  void SetFloat(PropertyId id, float value) { SetVector(id, {value, 0, 0, 0}); }
  void SetColor(PropertyId id, Color value) { SetVector(id, {value.r, value.g, value.b, value.a}); }
  void SetVector(PropertyId id, Vec4 value);
  void SetTexture(PropertyId id, TexturePtr value);

  float GetFloat(PropertyId id) const { return GetVector(id).x; }
  Color GetColor(PropertyId id) const;
  Vec4 GetVector(PropertyId id) const;
  TexturePtr GetTexture(PropertyId id) const;

  // Null when unset.
  const Vec4* Find(PropertyId id) const;
  bool Has(PropertyId id) const { return Find(id) || GetTexture(id); }
  bool IsEmpty() const { return values.empty() && textures.empty(); }
  void Clear() { values.clear(), textures.clear(); }

 private:
  std::vector<std::pair<PropertyId, Vec4>> values;
  std::vector<std::pair<PropertyId, TexturePtr>> textures;
};

// Lower queues draw first. From Transparent - 500 up, things draw by sorting order and then from far to near, and
// cast no shadows.
namespace RenderQueue {
inline constexpr int Background = 1000, Opaque = 2000, Transparent = 3000, Overlay = 4000;
}

enum class BlendMode { Opaque, Alpha, Additive, Multiply };
enum class CullMode { Back, Front, Off };

struct RenderState {
  static constexpr RenderState Transparent(CullMode cull = CullMode::Off, BlendMode blend = BlendMode::Alpha) {
    return {RenderQueue::Transparent, blend, cull, true, false};
  }

  int queue = RenderQueue::Opaque;
  BlendMode blend = BlendMode::Opaque;
  CullMode cull = CullMode::Back;
  bool depthTest = true;
  bool depthWrite = true;  // a "_ZWrite" in a renderer's properties overrides it
};

enum class ShaderKind {
  Lit,     // the snippet describes a surface, which the sun, the sky and the haze then light
  Unlit,   // the snippet's colour is final
  Screen,  // unlit, over the whole view: skies and screen passes
};

// A shader as content writes it; docs/drawing.md lists what the snippets can use. Every shader has "_Color" and
// "_MainTex" without declaring them.
struct ShaderDefinition {
  struct Property {
    std::string name;
    std::variant<float, Color, Vec4> value = 0.f;  // a float or a vec4 in the snippets
    bool perInstance = false;  // renderers that differ only in these, and in "_Color", draw together; at most 6
  };
  struct Sampler {
    std::string name;
    Color whenUnset = Color::White;
  };

  std::string name;
  ShaderKind kind = ShaderKind::Lit;
  RenderState state;
  std::vector<Property> properties;
  std::vector<Sampler> textures;
  std::string functions;  // GLSL that both snippets can call
  std::string vertex;     // may change `position`, `normal` and `uv`, in the mesh's space
  std::string surface;    // may change `s`
};

// A registered definition. It is compiled when it is first drawn.
class Shader {
 public:
  // The engine's own.
  static constexpr const char* Plastic = "Engine/Plastic";  // lit: vertex colours times "_Color"
  static constexpr const char* TexturedPlastic = "Engine/TexturedPlastic";
  static constexpr const char* Glass = "Engine/Glass";  // lit and blended
  static constexpr const char* Unlit = "Engine/Unlit";  // blended: vertex colours times "_Color" times "_MainTex"
  static constexpr const char* Sky = "Engine/Sky";

  explicit Shader(ShaderDefinition definition);
  // Registering a name again replaces it for later materials.
  static ShaderPtr Register(ShaderDefinition definition);
  // An unknown name is reported as missing, and gives Plastic under that name.
  static ShaderPtr Find(std::string_view name);

  const std::string& Name() const { return definition.name; }
  const ShaderDefinition& Definition() const { return definition; }

 private:
  friend struct Internal::Gpu;

  ShaderDefinition definition;
  std::shared_ptr<Internal::GpuShader> gpu;
};

// A shader with values for its properties, which start at the shader's defaults.
class Material : public PropertyBlock {
 public:
  explicit Material(ShaderPtr shader);
  static MaterialPtr Create(ShaderPtr shader) { return std::make_shared<Material>(std::move(shader)); }
  static MaterialPtr Create(std::string_view shaderName) { return Create(Shader::Find(shaderName)); }
  MaterialPtr Copy() const { return std::make_shared<Material>(*this); }

  // Shared by everything: copy before changing.
  static const MaterialPtr& Plastic();
  static const MaterialPtr& Glass();
  static const MaterialPtr& Unlit();
  static const MaterialPtr& UnlitAdditive();
  static const MaterialPtr& UnlitOnTop();  // without the depth test

  const ShaderPtr& GetShader() const { return shader; }
  Color MainColor() const { return GetColor(ColorId()); }
  void SetMainColor(Color color) { SetColor(ColorId(), color); }
  TexturePtr MainTexture() const { return GetTexture(MainTextureId()); }
  void SetMainTexture(TexturePtr texture) { SetTexture(MainTextureId(), std::move(texture)); }

  static PropertyId ColorId();
  static PropertyId MainTextureId();

  RenderState state;
  bool instancing = true;

 private:
  ShaderPtr shader;
};

}  // namespace Engine
