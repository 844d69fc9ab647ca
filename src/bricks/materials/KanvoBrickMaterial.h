#pragma once

#include "engine/render/Material.h"
#include "foundation/Prelude.h"

namespace Engine {
class Renderer;
}

namespace KanvoVesko {

// A brick's look without its textures, secondary decal colour, emission, depth switch and preset.
struct KanvoBrickMaterialClone {
  Engine::Color Color;
  Vec2 DecalTiling, DecalOffset, SecondaryDecalTiling, SecondaryDecalOffset;
  Engine::Color SpecularColor;
  float Smoothness = 0, Width = 0;
  Engine::Color SpecularColor2;
  float Smoothness2 = 0, Width2 = 0;
  Vec3 SpecLight2Direction;
  float BumpAmount = 0, BakeMultiplier = 0, ShadingDepth = 0;
};

// Gives the renderer on its node the look of toy plastic. Numbers go into the renderer's own properties, so that all
// opaque bricks with the same textures share one material and draw together. The setters are cheap to repeat.
class KanvoBrickMaterial final : public Component {
 public:
  enum class MaterialPreset { ShinyPlasticRound, SatinRubber, Transparent, Metallic, Custom };

  // Before the behaviours that colour a brick when they are created.
  static constexpr int Order = -200;
  static constexpr float FloatTolerance = 0.0001f;
  static constexpr const char* PathToSolidShader = "KanvoVesko/Lighting/Brick";
  static constexpr const char* PathToTransparentShader = "KanvoVesko/Lighting/Brick - Transparent";

  // Once created, change these through the setters. Most presets overwrite the specular colours and smoothnesses.
  MaterialPreset preset = MaterialPreset::ShinyPlasticRound;
  Color color;
  TexturePtr decal, secondaryDecal, shadowMap, bumpMap;
  Vec2 decalTiling{1, 1}, decalOffset;
  Color secondaryDecalColor;
  Vec2 secondaryDecalTiling{1, 1}, secondaryDecalOffset;
  Color specularColor;
  float smoothness = 0.7f;  // 0..1
  float width = 1;          // 0..15
  Color specularColor2{1, 1, 1, 0.078f};
  float smoothness2 = 0.35f;
  float width2 = 10;
  Vec3 specLight2Direction{0, 0.66f, 0.28f};
  float bumpAmount = 1, bakeMultiplier = 0.33f, shadingDepth = 0.7f;  // each 0..1
  Color emissionColor = Color::Black;
  bool zWrite = true;

  Color GetColor() const { return color; }
  Vec2 DecalTiling() const { return decalTiling; }
  Vec2 DecalOffset() const { return decalOffset; }
  Color SecondaryDecalColor() const { return secondaryDecalColor; }
  Vec2 SecondaryDecalTiling() const { return secondaryDecalTiling; }
  Vec2 SecondaryDecalOffset() const { return secondaryDecalOffset; }
  Color SpecularColor() const { return specularColor; }
  float Smoothness() const { return smoothness; }
  float Width() const { return width; }
  Color SpecularColor2() const { return specularColor2; }
  float Smoothness2() const { return smoothness2; }
  float Width2() const { return width2; }
  Vec3 SpecularLight2Direction() const { return specLight2Direction; }
  float BumpAmount() const { return bumpAmount; }
  float BakeMultiplier() const { return bakeMultiplier; }
  float ShadingDepth() const { return shadingDepth; }
  Color EmissionColor() const { return emissionColor; }
  bool ZWrite() const { return zWrite; }
  MaterialPreset Preset() const { return preset; }
  const TexturePtr& Decal() const { return decal; }
  const TexturePtr& SecondaryDecal() const { return secondaryDecal; }
  const TexturePtr& BumpMap() const { return bumpMap; }
  const TexturePtr& ShadowMap() const { return shadowMap; }

  void SetColor(Color value);
  void SetDecalTiling(Vec2 value);
  void SetDecalOffset(Vec2 value);
  void SetSecondaryDecalColor(Color value);
  void SetSecondaryDecalTiling(Vec2 value);
  void SetSecondaryDecalOffset(Vec2 value);
  void SetSpecularColor(Color value);
  void SetSmoothness(float value);
  void SetWidth(float value);
  void SetSpecularColor2(Color value);
  void SetSmoothness2(float value);
  void SetWidth2(float value);
  void SetSpecularLight2Direction(Vec3 value);
  void SetBumpAmount(float value);
  void SetBakeMultiplier(float value);
  void SetShadingDepth(float value);
  void SetEmissionColor(Color value);
  void SetZWrite(bool value);
  // Changes the render queue and the highlights. The shader stays the one chosen at creation.
  void SetPreset(MaterialPreset value);
  // Each moves an opaque brick to the shared material of its new set of textures.
  void SetDecal(TexturePtr value);
  void SetSecondaryDecal(TexturePtr value);
  void SetBumpMap(TexturePtr value);
  void SetShadowMap(TexturePtr value);

  KanvoBrickMaterialClone Clone() const;
  void SetFromClone(const KanvoBrickMaterialClone& clone);
  void SetSharedMaterial(MaterialPtr material);
  Ref<Renderer> GetRenderer();

 protected:
  void OnCreate() override { Init(); }

 private:
  void Init();
  void HandlePresetChanged(MaterialPreset pst);
  void WriteHighlights();
  PropertyBlock& GetProps();
  void SetTexture(TexturePtr& field, PropertyId id, TexturePtr value);

  Ref<Renderer> renderer;
  bool isNewMat = false;  // the renderer has been given its material
};

// The materials that opaque bricks share, by their textures. A destroyed brick keeps its place in the count.
namespace PlasticMaterialManager {

// The decal, the secondary decal, the bump map and the shadow map.
using TextureSet = std::array<TexturePtr, 4>;

struct MaterialData {
  MaterialPtr Material;
  int Count = 0;
};

void AddMaterial(Ref<KanvoBrickMaterial> component);
void RemoveMaterial(Ref<KanvoBrickMaterial> component);
// Makes the entry if there is none.
MaterialData& GetSharedMaterialData(const TextureSet& key);

}  // namespace PlasticMaterialManager
}  // namespace KanvoVesko
