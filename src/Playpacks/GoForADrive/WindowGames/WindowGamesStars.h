#pragma once

#include "engine/render/Resources.h"
#include "foundation/Prelude.h"
#include "foundation/utils/Utils.h"

namespace Engine {
class ParticleSystem;
class UiImage;
}  // namespace Engine

namespace KanvoVesko {
class KanvoBrickMaterial;
}

namespace KanvoVesko::GoForADrive {

// A collected star on the window. Stars and stickers share one colour, which moves on with each full row.
class WindowGamesStarSticker : public Component {
 public:
  enum class StarColor { Blue, Yellow, Red };

  static inline const Color Blue = Utils::ColorFromHex("53B7F1");
  static inline const Color Yellow = Utils::ColorFromHex("FCD308");
  static inline const Color Red = Utils::ColorFromHex("FF837B");
  static constexpr std::array StarColors{StarColor::Blue, StarColor::Yellow, StarColor::Red};

  Ref<UiImage> image;
  SpritePtr blueStar, yellowStar, redStar;
  Ref<ParticleSystem> starParticles;

  float Alpha() const;
  void SetAlpha(float value);
  // Full size, then a sparkle.
  void Appear();

  static Color CurrentColor();
  static int CurrentColorIndex() { return currentColorIndex; }
  static void SetNextColor();
  // Tells nobody: stars on show keep their colour until they are next enabled.
  static void ResetColor() { currentColorIndex = 0; }
  static Event<Color>& OnColorChanged();

 protected:
  void OnCreate() override;

 private:
  static inline int currentColorIndex = 0;
};

// The star over an obstacle group: brick-coloured, bobbing and turning to and fro.
class WindowGamesStarReward : public Component {
 public:
  static constexpr float Speed = 4;

  std::vector<Ref<KanvoBrickMaterial>> brickMaterials;

  void SetColor(Color color);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateTick() override;

 private:
  float time = 0;
};

}  // namespace KanvoVesko::GoForADrive
