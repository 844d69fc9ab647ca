/*
 * Turns names into what drawing needs: property names into small numbers, and shader names into
 * shared definitions. Both tables last for the whole program and grow as new names are met. A
 * shader completes its definition when it is built, and a material then copies the render state
 * and the property defaults out of it, so changing a material leaves its shader alone. Values sit
 * in short lists that are searched from the front by number.
 */
#include "engine/render/Material.h"

#include "engine/core/Error.h"
#include "engine/core/Journal.h"
#include "engine/render/internal/ShaderSource.h"

namespace Engine {
namespace {

// An index is a position in `names`, and `indices` leads back to it from the text. A deque does
// not move its elements when it grows at the end, so the references that PropertyId::Name returns
// stay valid.
struct PropertyNames {
  std::deque<std::string> names;
  std::map<std::string, int, std::less<>> indices;
};

PropertyNames& KnownProperties() {
  static PropertyNames known;
  return known;
}

// The pointer leads into the block's own list, so adding an entry or clearing the block can leave
// it dangling.
template <class Value>
const Value* FindIn(const std::vector<std::pair<PropertyId, Value>>& entries, PropertyId id) {
  for (const auto& [key, value] : entries) {
    if (key == id) return &value;
  }
  return nullptr;
}

template <class Value>
void SetIn(std::vector<std::pair<PropertyId, Value>>& entries, PropertyId id, Value value) {
  const auto found = std::ranges::find(entries, id, &std::pair<PropertyId, Value>::first);
  if (found == entries.end()) {
    entries.emplace_back(id, std::move(value));
  } else {
    found->second = std::move(value);
  }
}

// The built-in shaders are put in on the first call, before any lookup or registration can see the
// map.
std::map<std::string, ShaderPtr, std::less<>>& KnownShaders() {
  static auto shaders = [] {
    std::map<std::string, ShaderPtr, std::less<>> builtIn;
    for (const auto& definition : Internal::BuiltInShaders()) {
      builtIn[definition.name] = std::make_shared<Shader>(definition);
    }
    return builtIn;
  }();
  return shaders;
}

MaterialPtr UnlitWith(RenderState state) {
  const MaterialPtr material = Material::Create(Shader::Unlit);
  material->state = state;
  return material;
}

}  // namespace

PropertyId::PropertyId(std::string_view name) {
  auto& [names, indices] = KnownProperties();
  auto found = indices.find(name);
  if (found == indices.end()) {
    // The number is the count of names so far, so it must be taken before the name is added: the
    // first name gets 0, the second 1. A name met again gets its old number, which is why ids can
    // be compared as ints.
    found = indices.emplace(name, static_cast<int>(names.size())).first;
    names.emplace_back(name);
  }
  index = found->second;
}

const std::string& PropertyId::Name() const { return KnownProperties().names[index]; }

void PropertyBlock::SetVector(PropertyId id, Vec4 value) { SetIn(values, id, value); }
void PropertyBlock::SetTexture(PropertyId id, TexturePtr value) { SetIn(textures, id, std::move(value)); }
const Vec4* PropertyBlock::Find(PropertyId id) const { return FindIn(values, id); }

Vec4 PropertyBlock::GetVector(PropertyId id) const {
  const Vec4* value = Find(id);
  return value ? *value : Vec4();
}

Color PropertyBlock::GetColor(PropertyId id) const {
  const Vec4 value = GetVector(id);
  return {value.x, value.y, value.z, value.w};
}

TexturePtr PropertyBlock::GetTexture(PropertyId id) const {
  const TexturePtr* texture = FindIn(textures, id);
  return texture ? *texture : nullptr;
}

Shader::Shader(ShaderDefinition value) : definition(std::move(value)) {
  auto& properties = definition.properties;
  if (std::ranges::count(properties, "_Color", &ShaderDefinition::Property::name) == 0) {
    properties.push_back({"_Color", Color::White});
  }
  // Set even where the definition declares "_Color" itself, and before the count below, so
  // "_Color" takes up one of the places that the limit allows.
  std::ranges::find(properties, "_Color", &ShaderDefinition::Property::name)->perInstance = true;
  if (std::ranges::count(properties, true, &ShaderDefinition::Property::perInstance) > Internal::MaxInstanceValues) {
    throw Error("The shader " + definition.name + " has too many per-instance properties");
  }
  if (std::ranges::count(definition.textures, "_MainTex", &ShaderDefinition::Sampler::name) == 0) {
    definition.textures.push_back({"_MainTex"});
  }
}

ShaderPtr Shader::Register(ShaderDefinition definition) {
  const auto shader = std::make_shared<Shader>(std::move(definition));
  // Only the map's entry is replaced. Materials that already hold the old shader keep it alive and
  // go on using it.
  return KnownShaders()[shader->Name()] = shader;
}

ShaderPtr Shader::Find(std::string_view name) {
  const auto found = KnownShaders().find(name);
  if (found != KnownShaders().end()) return found->second;

  Journal::Record(Journal::Kind::Missing, "shader " + std::string(name));
  // The copy is registered under the missing name, so later lookups find it and the name is
  // recorded only once. Registering the real shader afterwards replaces it for materials made from
  // then on.
  ShaderDefinition standIn = Find(Plastic)->Definition();
  standIn.name = name;
  return Register(std::move(standIn));
}

Material::Material(ShaderPtr value) : shader(std::move(value)) {
  if (!shader) throw Error("A material needs a shader");
  state = shader->Definition().state;
  for (const auto& property : shader->Definition().properties) {
    // The variant holds exactly one of the three types, so one of these lines applies. All end up
    // as a Vec4: a float of 0.5 is stored as (0.5, 0, 0, 0). Textures are not set here and read as
    // null.
    if (const auto* number = std::get_if<float>(&property.value)) SetFloat(property.name, *number);
    if (const auto* color = std::get_if<Color>(&property.value)) SetColor(property.name, *color);
    if (const auto* vector = std::get_if<Vec4>(&property.value)) SetVector(property.name, *vector);
  }
}

const MaterialPtr& Material::Plastic() {
  static const MaterialPtr material = Create(Shader::Plastic);
  return material;
}

const MaterialPtr& Material::Glass() {
  static const MaterialPtr material = Create(Shader::Glass);
  return material;
}

const MaterialPtr& Material::Unlit() {
  static const MaterialPtr material = Create(Shader::Unlit);
  return material;
}

const MaterialPtr& Material::UnlitAdditive() {
  static const MaterialPtr material = UnlitWith(RenderState::Transparent(CullMode::Off, BlendMode::Additive));
  return material;
}

const MaterialPtr& Material::UnlitOnTop() {
  static const MaterialPtr material =
      UnlitWith({RenderQueue::Transparent, BlendMode::Alpha, CullMode::Off, /*depthTest=*/false, /*depthWrite=*/false});
  return material;
}

PropertyId Material::ColorId() {
  static const PropertyId id = "_Color";
  return id;
}

PropertyId Material::MainTextureId() {
  static const PropertyId id = "_MainTex";
  return id;
}

}  // namespace Engine
