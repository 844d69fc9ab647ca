#pragma once

#include "engine/render/Lighting.h"
#include "foundation/Prelude.h"

namespace KanvoVesko::Effects {

// Fades the sun's colour, strength and direction, each by itself, and back to what the scene began with.
class LightingEffects : public Component {
 public:
  Ref<SceneLighting> directionalLight;

  static Ref<LightingEffects> Instance() { return instance; }

  void SetColor(Color value, float duration) { Fade(color, value, duration, true); }
  // 1 is the sun as the scene made it.
  void SetIntensity(float value, float duration) { Fade(intensity, value, duration, true); }
  // The Euler angles of the light's way.
  void SetDirection(Vec3 value, float duration) { Fade(direction, Euler(value), duration, true); }
  void ResetColor(float duration) { Reset(color, duration); }
  void ResetIntensity(float duration) { Reset(intensity, duration); }
  void ResetDirection(float duration) { Reset(direction, duration); }
  void ResetLight();

 protected:
  void OnCreate() override;
  void OnDestroy() override { instance = nullptr; }

 private:
  template <class T>
  struct Property {
    T original, current;
    bool isDirty = false;  // changed, and not yet all the way back
    RoutineHandle fade;
  };

  template <class T>
  void Fade(Property<T>& property, T target, float duration, bool staysDirty) {
    const auto step = [=, &property, from = property.current](float t) {
      property.current = Lerp(from, target, t);
      property.isDirty = staysDirty || t < 1;
    };
    Run(property.fade, duration, {this, step});
  }
  template <class T>
  void Reset(Property<T>& property, float duration) {
    if (property.isDirty) Fade(property, property.original, duration, false);
  }
  void Run(RoutineHandle& fade, float duration, Callback<float> step);

  static inline Ref<LightingEffects> instance;

  Property<Color> color;
  Property<float> intensity{1, 1};
  Property<Quat> direction;
};

// Moves a group to another place on nearly square screens, once.
class ScreenAspectRatioOffset : public Component {
 public:
  Ref<Node> group, offsetPosition;

 protected:
  void OnCreate() override;

 private:
  static constexpr float fourByThreeScreenRatio = 1.35f;
};

// A mark that scenes may carry.
class SkySceneTransitionController : public Component {};

}  // namespace KanvoVesko::Effects
