#pragma once

#include "engine/render/Resources.h"
#include "foundation/Prelude.h"

namespace Engine {
class Renderer;
}

namespace KanvoVesko::Effects {

// Makes a liquid seem to fill its container, and slosh when that is moved or poured into. Nothing flows: it only tells
// the liquid's shader where the surface is ("_FillAmount") and how it tilts ("_WobbleX", "_WobbleZ").
class VolumetricLiquid : public Component {
 public:
  float maxWobble = 0.03f;    // the most that one step of motion adds
  float wobbleSpeedMove = 1;  // oscillations a second
  float splashThreshold = 0.5f;
  float fillAmount = 0.5f;
  float recovery = 1;               // the wobble decays at this rate a second
  float thickness = 1;              // the least rate at which the surface follows the oscillation
  float compensateShapeAmount = 0;  // how far the level follows the mesh's lowest point as the container tips
  MeshPtr mesh;
  Ref<Renderer> rend;

  // In every step in which a liquid that is not empty has sloshed up to the threshold.
  Event<> onSplash;

  float FillAmount() const { return fillAmount; }
  void SetFillAmount(float value) { fillAmount = Clamp01(value); }
  // Replaces the pending wobble by one in a random direction.
  void Punch(float magnitude);

 protected:
  void OnTick() override;

 private:
  void Slosh(float dt);
  void UpdatePos(float dt);
  float LowestPoint() const;

  Vec3 lastPos, velocity, angularVelocity, comp;
  Quat lastRot = Identity;
  Vec2 wobbleAmount, wobbleAmountToAdd;  // along x and z
  float sineWave = 0;
  float time = 0.5f;
};

}  // namespace KanvoVesko::Effects
