/*
 * Gives a brick its look by splitting it between a material and the renderer's property block.
 * Bricks with the same four textures share one counted material from the cache, while a
 * transparent brick makes its own; colours and numbers go to the block, so each brick can differ.
 * Init attaches the material, pushes the stored fields and applies the preset last. After that,
 * setters update field and block together, and a texture change moves a solid brick to another
 * cache entry. The cache key is computed from the texture fields, so these must not change between
 * AddMaterial and the matching RemoveMaterial.
 */
#include "bricks/materials/KanvoBrickMaterial.h"

#include "engine/render/Renderer.h"
#include "foundation/app/ColorLogger.h"

namespace KanvoVesko {
namespace {

using PlasticMaterialManager::TextureSet;

// A squared length: vectors less than 0.00001 apart count as equal.
constexpr float SameVectorSqrDistance = 1e-10f;

struct PropertyIds {
  PropertyId color = "_Color";
  PropertyId decalTiling = "_MainTex_Scale";
  PropertyId decalOffset = "_MainTex_Offset";
  PropertyId secondaryDecalColor = "_SecondaryTex_Color";
  PropertyId secondaryDecalTiling = "_SecondaryTex_Scale";
  PropertyId secondaryDecalOffset = "_SecondaryTex_Offset";
  PropertyId specularColor = "_SpecularColor";
  PropertyId smoothness = "_Smoothness";
  PropertyId width = "_Width";
  PropertyId specularColor2 = "_SpecularColor2";
  PropertyId smoothness2 = "_Smoothness2";
  PropertyId width2 = "_Width2";
  PropertyId specLight2Direction = "_Specular2_Dir";
  PropertyId highlights = "_Highlights";
  PropertyId bumpAmount = "_BumpAmount";
  PropertyId bakeMultiplier = "_BakeMultiplier";
  PropertyId shadingDepth = "_Depth";
  PropertyId emissionColor = "_EmCol";
  PropertyId zWrite = "_ZWrite";
  PropertyId decal = "_MainTex", secondaryDecal = "_SecondaryTex", bumpMap = "_BumpMap", shadowMap = "_ShadowMap";
};

// Built on the first call and then shared by the setters and the material cache.
const PropertyIds& Ids() {
  static const PropertyIds ids;
  return ids;
}

// Skips the write when the block already holds nearly this value. The comparison is with the
// block, not with the last request, so a run of tiny changes is written once it adds up to more
// than the tolerance. Setters assign their field within the argument, so the field changes even
// when the block does not.
void Write(PropertyBlock& block, PropertyId id, float value) {
  if (std::abs(block.GetFloat(id) - value) > KanvoBrickMaterial::FloatTolerance) block.SetFloat(id, value);
}

void Write(PropertyBlock& block, PropertyId id, Vec4 value) {
  const Vec4 change = block.GetVector(id) - value;
  if (glm::dot(change, change) >= SameVectorSqrDistance) block.SetVector(id, value);
}

void Write(PropertyBlock& block, PropertyId id, Color c) { Write(block, id, Vec4(c.r, c.g, c.b, c.a)); }
void Write(PropertyBlock& block, PropertyId id, Vec3 value) { Write(block, id, Vec4(value, 0)); }
void Write(PropertyBlock& block, PropertyId id, Vec2 value) { Write(block, id, Vec4(value, 0, 0)); }

// How tight a highlight is, from 1 up: tighter with smoothness and broader with width.
float Tightness(float smoothness, float width) {
  // Smoothness 0.25 and width 0.23 give 1 + 8 / 0.5 = 17; widening to 0.98 gives 1 + 8 / 1 = 9.
  // The lower limit keeps the root above zero for widths of -0.02 and less.
  return 1 + std::exp2(1.5f + 6 * smoothness) / std::sqrt(std::max(width + 0.02f, 1e-6f));
}

// What a preset makes of the two highlights; it keeps what it does not name.
struct Highlights {
  std::optional<Color> color;
  std::optional<float> smoothness;
  std::optional<Color> color2;
  std::optional<float> smoothness2;
};

// An omitted last value stays empty, which leaves the brick's present one in force: going from
// ShinyPlasticRound to Metallic keeps the second smoothness at 0.35. Transparent and Custom change
// no highlight at all.
Highlights HighlightsOf(KanvoBrickMaterial::MaterialPreset pst) {
  using enum KanvoBrickMaterial::MaterialPreset;
  switch (pst) {
    case ShinyPlasticRound: return {Color::White, 0.7f, Color::White.WithAlpha(0.078f), 0.35f};
    case SatinRubber: return {Color{0.3f, 0.3f, 0.3f}, 0.1f, Color::White.WithAlpha(0)};
    case Metallic: return {Color::White, 0.177f, Color::White.WithAlpha(0.168f)};
    case Transparent:
    case Custom: return {};
  }
  // Reached when the enum holds a number that none of its names has. HandlePresetChanged asks for
  // the highlights first, so the throw comes before it has changed the renderer.
  throw Error(fmt::format("The argument \"pst\" is out of range: {}", static_cast<int>(pst)));
}

// An entry stays while its count is above zero. Adding other entries to a std::map does not
// invalidate references to this one.
std::map<TextureSet, PlasticMaterialManager::MaterialData>& Materials() {
  static std::map<TextureSet, PlasticMaterialManager::MaterialData> materials;
  return materials;
}

// The order must match the list of property ids in GetSharedMaterialData, which pairs the two by
// index.
TextureSet TexturesOf(const KanvoBrickMaterial& look) {
  return {look.decal, look.secondaryDecal, look.bumpMap, look.shadowMap};
}

}  // namespace

Ref<Renderer> KanvoBrickMaterial::GetRenderer() {
  if (!renderer) renderer = Get<Renderer>();
  return renderer;
}

PropertyBlock& KanvoBrickMaterial::GetProps() { return GetRenderer()->properties; }

// Attaching a material also fills the cached `renderer`, which Init, SetTexture and
// HandlePresetChanged later use directly.
void KanvoBrickMaterial::SetSharedMaterial(MaterialPtr material) { GetRenderer()->material = std::move(material); }

void KanvoBrickMaterial::Init() {
  // Set before the texture setters run, since SetTexture passes nothing to the material until this
  // is true.
  isNewMat = true;
  if (preset == MaterialPreset::Transparent) {
    SetSharedMaterial(Material::Create(PathToTransparentShader));
    renderer->material->instancing = false;
    SetDecal(decal);
    SetSecondaryDecal(secondaryDecal);
    SetBumpMap(bumpMap);
    SetShadowMap(shadowMap);
    // Setting the brick from its own clone changes no field; it pushes the stored values into the
    // property block. AddMaterial does the same for solid bricks.
    SetFromClone(Clone());
  } else {
    PlasticMaterialManager::AddMaterial(this);
  }
  // These three are not part of the clone, so they have to be pushed separately.
  SetSecondaryDecalColor(secondaryDecalColor);
  SetEmissionColor(emissionColor);
  SetZWrite(zWrite);
  // Comes last because it sets the queue of the attached material, and because the preset's
  // highlights are to replace the stored ones.
  HandlePresetChanged(preset);
}

void KanvoBrickMaterial::SetColor(Color value) { Write(GetProps(), Ids().color, color = value); }
void KanvoBrickMaterial::SetDecalTiling(Vec2 value) { Write(GetProps(), Ids().decalTiling, decalTiling = value); }
void KanvoBrickMaterial::SetDecalOffset(Vec2 value) { Write(GetProps(), Ids().decalOffset, decalOffset = value); }
void KanvoBrickMaterial::SetSecondaryDecalColor(Color value) {
  Write(GetProps(), Ids().secondaryDecalColor, secondaryDecalColor = value);
}
void KanvoBrickMaterial::SetSecondaryDecalTiling(Vec2 value) {
  Write(GetProps(), Ids().secondaryDecalTiling, secondaryDecalTiling = value);
}
void KanvoBrickMaterial::SetSecondaryDecalOffset(Vec2 value) {
  Write(GetProps(), Ids().secondaryDecalOffset, secondaryDecalOffset = value);
}
void KanvoBrickMaterial::SetSpecularColor(Color value) {
  Write(GetProps(), Ids().specularColor, specularColor = value);
}
void KanvoBrickMaterial::SetSmoothness(float value) {
  Write(GetProps(), Ids().smoothness, smoothness = value);
  // The packed highlights depend on smoothness and width, so each setter of one of these four
  // numbers must refresh them after storing its field.
  WriteHighlights();
}
void KanvoBrickMaterial::SetWidth(float value) {
  Write(GetProps(), Ids().width, width = value);
  WriteHighlights();
}
void KanvoBrickMaterial::SetSpecularColor2(Color value) {
  Write(GetProps(), Ids().specularColor2, specularColor2 = value);
}
void KanvoBrickMaterial::SetSmoothness2(float value) {
  Write(GetProps(), Ids().smoothness2, smoothness2 = value);
  WriteHighlights();
}
void KanvoBrickMaterial::SetWidth2(float value) {
  Write(GetProps(), Ids().width2, width2 = value);
  WriteHighlights();
}

// Worked out here once rather than for every pixel: the tightness of each highlight, and how thinly a dull surface
// spreads the first.
void KanvoBrickMaterial::WriteHighlights() {
  // The third number grows with smoothness: 0.1 gives 0.2 and 0.7 gives 0.68.
  Write(GetProps(), Ids().highlights,
        Vec4(Tightness(smoothness, width), Tightness(smoothness2, width2), 0.12f + 0.8f * smoothness, 0));
}
void KanvoBrickMaterial::SetSpecularLight2Direction(Vec3 value) {
  Write(GetProps(), Ids().specLight2Direction, specLight2Direction = value);
}
void KanvoBrickMaterial::SetBumpAmount(float value) { Write(GetProps(), Ids().bumpAmount, bumpAmount = value); }
void KanvoBrickMaterial::SetBakeMultiplier(float value) {
  Write(GetProps(), Ids().bakeMultiplier, bakeMultiplier = value);
}
void KanvoBrickMaterial::SetShadingDepth(float value) { Write(GetProps(), Ids().shadingDepth, shadingDepth = value); }
void KanvoBrickMaterial::SetEmissionColor(Color value) {
  Write(GetProps(), Ids().emissionColor, emissionColor = value);
}

void KanvoBrickMaterial::SetZWrite(bool value) {
  zWrite = value;
  // Written without comparing it to what the block holds, unlike the other values.
  GetProps().SetFloat(Ids().zWrite, value ? 1 : 0);
}

void KanvoBrickMaterial::SetDecal(TexturePtr value) { SetTexture(decal, Ids().decal, std::move(value)); }
void KanvoBrickMaterial::SetBumpMap(TexturePtr value) { SetTexture(bumpMap, Ids().bumpMap, std::move(value)); }
void KanvoBrickMaterial::SetShadowMap(TexturePtr value) { SetTexture(shadowMap, Ids().shadowMap, std::move(value)); }

void KanvoBrickMaterial::SetSecondaryDecal(TexturePtr value) {
  SetTexture(secondaryDecal, Ids().secondaryDecal, std::move(value));
}

// Before creation there is no material yet: Init will apply the field.
void KanvoBrickMaterial::SetTexture(TexturePtr& field, PropertyId id, TexturePtr value) {
  const bool isShared = isNewMat && preset != MaterialPreset::Transparent;
  // Must come before the field changes: RemoveMaterial finds the entry by the present textures,
  // and with the new one in place it would count down another entry or find none. AddMaterial then
  // needs the new texture for its key.
  if (isShared) PlasticMaterialManager::RemoveMaterial(this);
  field = std::move(value);
  if (isShared) {
    PlasticMaterialManager::AddMaterial(this);
  } else if (isNewMat) {
    renderer->material->SetTexture(id, field);
  }
}

// Before Init only the choice is stored, and Init applies it.
void KanvoBrickMaterial::SetPreset(MaterialPreset value) {
  preset = value;
  if (isNewMat) HandlePresetChanged(value);
}

void KanvoBrickMaterial::HandlePresetChanged(MaterialPreset pst) {
  const Highlights target = HighlightsOf(pst);
  renderer->material->state.queue = pst == MaterialPreset::Transparent ? RenderQueue::Transparent : RenderQueue::Opaque;
  // Going through the setters keeps fields, block and packed highlights in step.
  if (target.smoothness) SetSmoothness(*target.smoothness);
  if (target.color) SetSpecularColor(*target.color);
  if (target.smoothness2) SetSmoothness2(*target.smoothness2);
  if (target.color2) SetSpecularColor2(*target.color2);
}

// The values are matched to the clone's members by position, so a change to their order there must
// be repeated here. Textures, preset, emission, secondary decal colour and depth writing are not
// carried.
KanvoBrickMaterialClone KanvoBrickMaterial::Clone() const {
  return {color,         decalTiling,         decalOffset, secondaryDecalTiling, secondaryDecalOffset,
          specularColor, smoothness,          width,       specularColor2,       smoothness2,
          width2,        specLight2Direction, bumpAmount,  bakeMultiplier,       shadingDepth};
}

// The packed highlights are rewritten four times on the way; they are right once the last width is
// set.
void KanvoBrickMaterial::SetFromClone(const KanvoBrickMaterialClone& clone) {
  SetBakeMultiplier(clone.BakeMultiplier);
  SetBumpAmount(clone.BumpAmount);
  SetColor(clone.Color);
  SetDecalOffset(clone.DecalOffset);
  SetDecalTiling(clone.DecalTiling);
  SetSecondaryDecalOffset(clone.SecondaryDecalOffset);
  SetSecondaryDecalTiling(clone.SecondaryDecalTiling);
  SetShadingDepth(clone.ShadingDepth);
  SetSmoothness(clone.Smoothness);
  SetSmoothness2(clone.Smoothness2);
  SetSpecularLight2Direction(clone.SpecLight2Direction);
  SetSpecularColor(clone.SpecularColor);
  SetSpecularColor2(clone.SpecularColor2);
  SetWidth(clone.Width);
  SetWidth2(clone.Width2);
}

namespace PlasticMaterialManager {

// Finds or makes the material for these textures but does not count a user; AddMaterial does that.
MaterialData& GetSharedMaterialData(const TextureSet& key) {
  MaterialData& entry = Materials()[key];
  if (entry.Material) return entry;
  entry.Material = Material::Create(KanvoBrickMaterial::PathToSolidShader);
  const std::array ids{Ids().decal, Ids().secondaryDecal, Ids().bumpMap, Ids().shadowMap};
  for (std::size_t i = 0; i < key.size(); ++i) entry.Material->SetTexture(ids[i], key[i]);
  return entry;
}

void AddMaterial(Ref<KanvoBrickMaterial> component) {
  MaterialData& entry = GetSharedMaterialData(TexturesOf(*component));
  component->SetSharedMaterial(entry.Material);
  ++entry.Count;
  // Pushes the brick's own values into its block, as the shared material is given only textures
  // here.
  component->SetFromClone(component->Clone());
}

void RemoveMaterial(Ref<KanvoBrickMaterial> component) {
  const auto entry = Materials().find(TexturesOf(*component));
  if (entry == Materials().end()) {
    ColorLogger::LogWarning(fmt::format("Attempting to remove a material not added to cache ({})", component->Name()));
  } else if (entry->second.Count-- == 1) {
    Materials().erase(entry);
  }
}

}  // namespace PlasticMaterialManager
}  // namespace KanvoVesko
