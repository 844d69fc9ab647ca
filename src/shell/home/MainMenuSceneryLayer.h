#pragma once

#include "engine/render/Resources.h"
#include "foundation/Prelude.h"

namespace Engine {
class SpriteRenderer;
}

namespace KanvoVesko {

// One tile of a row of scenery. Whatever hangs below its node travels with it.
class MainMenuSceneryLayerElement : public Component {
 public:
  Ref<SpriteRenderer> backgroundSpriteRenderer;
  SpritePtr dayTime, nightTime;

  virtual void SetDayTime();
  virtual void SetNightTime();
  float Width() const;
  float OffScreenWidth() const { return 1.5f * Width(); }
};

class MainMenuSceneryLayerElementClouds : public MainMenuSceneryLayerElement {};

// A row that slides sideways and wraps round without end. That takes three tiles of one width, at unit scale.
class MainMenuSceneryLayer : public Component {
 public:
  std::vector<Ref<MainMenuSceneryLayerElement>> parallaxingElements;  // from left to right
  float speed = 1;

  virtual void SetDayTime();
  virtual void SetNightTime();
  // Towards -x, by `speed` times the amount.
  virtual void Move(float amount);
  void DebugDraw(float halfWidth) const;
};

// Stays where it is, and scrolls the texture of its first element instead.
class MainMenuSceneryLayerClouds : public MainMenuSceneryLayer {
 public:
  static constexpr const char* TextureOffset = "_MainTexOffset";

  void Move(float amount) override;

 protected:
  void OnCreate() override;

 private:
  MaterialPtr cloudMaterial;
  Vec2 cloudOffset;
};

}  // namespace KanvoVesko
