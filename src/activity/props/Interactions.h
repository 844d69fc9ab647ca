#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class ParticleSystem;
}

// Small reactions that answer a tap or draw the eye.
namespace KanvoVesko::Effects {

// Those that move act on their own node, which must rest at no offset, no rotation and unit scale: use a child.
class AbstractInteraction : public Component {
 public:
  // Starts afresh. Does nothing on an inactive node.
  virtual void Play() = 0;

 protected:
  // In place of whatever this interaction was doing. Shows the progress, 0..1, and then the rest pose.
  void Animate(float duration, Callback<float> show, Callback<> rest);

 private:
  RoutineHandle animation;
};

class HopInteraction : public AbstractInteraction {
 public:
  float duration = 0.5f;
  float hopMultiplier = 0.3f;  // the height

  void Play() override;
};

class PunchRotationInteraction : public AbstractInteraction {
 public:
  float duration = 0.4f;
  int frequency = 2;  // half swings
  Vec3 rotation;      // degrees

  void Play() override;
};

class SquishInteraction : public AbstractInteraction {
 public:
  float duration = 0.4f;
  float squishMultiplier = 1;
  AnimationCurve squishCurve;  // over 0..1: what is added to the scale

  void Play() override;
};

// A hop and a punch rotation together.
class WobbleInteraction : public AbstractInteraction {
 public:
  float duration = 0.4f;
  float hopMultiplier = 0.5f;
  int frequency = 4;
  Vec3 rotation{6, 0, 18};

  void Play() override;
};

class ParticleInteraction : public AbstractInteraction {
 public:
  std::vector<Ref<ParticleSystem>> particleSystems;

  void Play() override;
};

// Rocks its node when the TouchInput beside it is tapped. The first tap takes away any world rotation that it had.
class TapWobble : public Component {
 public:
  struct AdditionalSettings {
    float Duration = 0.6f;
    int Vibration = 8;
    float Elasticity = 1;
  };

  Vec3 wobbleAxis = Forward;
  float wobbleAmount = 15;  // degrees
  AdditionalSettings additionalSettings;

 protected:
  void OnCreate() override;

 private:
  void HandleTap();
};

// Shows rings over a dizzy head for a while.
class DizzyHeadRings : public Component {
 public:
  Ref<Node> effectSceneObject;

  // Cancels no earlier call: whichever ends first hides the rings.
  void Show(float delay, float duration, Callback<> onComplete = {});
  // Also cancels every Show, whose callbacks then never come.
  void Hide();

 protected:
  void OnCreate() override { Hide(); }

 private:
  Routine ShowRoutine(float delay, float duration, Callback<> onComplete);
};

}  // namespace KanvoVesko::Effects
