#pragma once

#include "engine/core/Node.h"
#include "engine/math/Color.h"

namespace Engine {

// The sun, the sky and the air. The defaults are a fine morning.
struct Lighting {
  // That of the SceneLighting enabled last, or the defaults.
  static const Lighting& Current();

  Vec3 toSun{-0.55f, 0.9f, -0.5f};
  Color sun = Color::Hex(0xcfc0a0);
  Color skyFill = Color::Hex(0xb9c5de);     // on what faces up
  Color groundFill = Color::Hex(0xbcb2a4);  // on what faces down

  float shadowStrength = 1;
  float shadowDistance = 26;  // from the camera, or further from a high one; the nearer, the crisper

  Color zenith = Color::Hex(0x58b0f8);
  Color horizon = Color::Hex(0xd9f0fb);  // also the colour of the haze
  float hazeStart = 20, hazeEnd = 200;   // from the camera

  // Drawn round the meshes on the layer named "Outlined". The width is a fraction of the picture's height.
  Color outline = Color::White;
  float outlineWidth = 0.008f;
};

Lighting Lerp(const Lighting& from, const Lighting& to, float t);

// Gives a scene its lighting.
class SceneLighting : public Component {
 public:
  // The one that Lighting::Current reads, or none.
  static Ref<SceneLighting> Latest();

  Lighting lighting;

  // In scaled time; replaces a fade that is under way.
  void FadeTo(const Lighting& goal, float seconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine FadeRoutine(Lighting from, Lighting to, float seconds);

  RoutineHandle fade;
};

}  // namespace Engine
