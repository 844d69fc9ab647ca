#pragma once

#include "engine/render/Resources.h"
#include "foundation/Prelude.h"

namespace KanvoVesko {

// Gives the camera on its node a sky of two colours. Positions run from 0 straight up, through 1 at the horizon, to 2.
class GradientSkyboxMaterial final : public Component {
 public:
  static constexpr int Order = -200;
  static constexpr const char* PathToShader = "KanvoVesko/Effects/Gradient Skybox";

  // Once created, change these through the setters.
  Color topColor = Color::Black;
  Color bottomColor = Color::White;
  Vec2 endAndStartPositions{0.9f, 1.1f};  // where the top colour ends, and where the bottom colour starts

  // Made, and handed to the camera, on first use.
  const MaterialPtr& SkyMaterial();

  Color TopColor() const { return topColor; }
  Color BottomColor() const { return bottomColor; }
  void SetTopColor(Color value);
  void SetBottomColor(Color value);
  void SetColors(Color top, Color bottom);

  float TopColorEndPosition() const { return endAndStartPositions.x; }
  float BottomColorStartPosition() const { return endAndStartPositions.y; }
  // Each stops just short of the other.
  void SetTopColorEndPosition(float value);
  void SetBottomColorStartPosition(float value);
  void SetPositions(float topColorEndPosition, float bottomColorStartPosition);

  void UpdatAlleMaterialProperties();
  void UpdateTopColor(const MaterialPtr& material) const;
  void UpdateBottomColor(const MaterialPtr& material) const;
  void UpdateTopEndPosition(const MaterialPtr& material) const;
  void UpdateBottomStartPosition(const MaterialPtr& material) const;

 protected:
  void OnCreate() override { UpdatAlleMaterialProperties(); }

 private:
  MaterialPtr skyMat;
};

}  // namespace KanvoVesko
