/*
 * Keeps two colours and two blend positions and copies them to a sky material made on first use.
 * Each setter stores its value and then pushes just that property, while creation pushes all of
 * them. Going through SkyMaterial also hands the material to the camera, so the node needs a
 * Camera.
 */
#include "bricks/materials/GradientSkyboxMaterial.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"

namespace KanvoVesko {
namespace {

// The gap left between the two positions when a request would make them meet or cross.
constexpr float NarrowestBlend = 0.001f;

float OnSky(float position) { return Clamp(position, 0, 2); }

}  // namespace

const MaterialPtr& GradientSkyboxMaterial::SkyMaterial() {
  if (skyMat) return skyMat;
  const Ref<Camera> camera = Get<Camera>();
  camera->clear = ClearMode::Sky;
  camera->sky = skyMat = Material::Create(PathToShader);
  return skyMat;
}

void GradientSkyboxMaterial::SetTopColor(Color value) {
  topColor = value;
  UpdateTopColor(SkyMaterial());
}

void GradientSkyboxMaterial::SetBottomColor(Color value) {
  bottomColor = value;
  UpdateBottomColor(SkyMaterial());
}

void GradientSkyboxMaterial::SetColors(Color top, Color bottom) {
  SetTopColor(top);
  SetBottomColor(bottom);
}

void GradientSkyboxMaterial::SetTopColorEndPosition(float value) {
  const float limit = BottomColorStartPosition();
  // With the bottom colour starting at 1.1, a request for 1.5 is held at 1.099.
  endAndStartPositions.x = OnSky(value) < limit ? OnSky(value) : limit - NarrowestBlend;
  UpdateTopEndPosition(SkyMaterial());
}

void GradientSkyboxMaterial::SetBottomColorStartPosition(float value) {
  const float limit = TopColorEndPosition();
  endAndStartPositions.y = OnSky(value) > limit ? OnSky(value) : limit + NarrowestBlend;
  UpdateBottomStartPosition(SkyMaterial());
}

void GradientSkyboxMaterial::SetPositions(float top, float bottom) {
  // Sets both together, so the old positions do not limit the new ones: going from 0.9 and 1.1 to
  // 1.5 and 1.8 through the single setters, top first, would stop the top at 1.099. A crossed pair
  // such as 1.2 and 0.5 becomes 1.2 and 1.201.
  endAndStartPositions = {OnSky(top), OnSky(bottom > top ? bottom : top + NarrowestBlend)};
  UpdateTopEndPosition(SkyMaterial());
  UpdateBottomStartPosition(SkyMaterial());
}

void GradientSkyboxMaterial::UpdatAlleMaterialProperties() {
  UpdateTopColor(SkyMaterial());
  UpdateBottomColor(SkyMaterial());
  UpdateTopEndPosition(SkyMaterial());
  UpdateBottomStartPosition(SkyMaterial());
}

// The Update methods write to whichever material they are given and leave the fields alone.
void GradientSkyboxMaterial::UpdateTopColor(const MaterialPtr& material) const {
  material->SetColor("_TopColor", topColor);
}

void GradientSkyboxMaterial::UpdateBottomColor(const MaterialPtr& material) const {
  material->SetColor("_BottomColor", bottomColor);
}

void GradientSkyboxMaterial::UpdateTopEndPosition(const MaterialPtr& material) const {
  material->SetFloat("_EndTop", TopColorEndPosition());
}

void GradientSkyboxMaterial::UpdateBottomStartPosition(const MaterialPtr& material) const {
  material->SetFloat("_StartBottom", BottomColorStartPosition());
}

}  // namespace KanvoVesko
