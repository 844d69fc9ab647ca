#pragma once

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "input/touch/Touchables.h"

namespace Engine {
class ParticleSystem;
}

namespace KanvoVesko::Effects {

// The sky has clips and sources of its own, and does not go through the sound player.
struct AudioVarriables {
  Ref<AudioSource> aSource;
  AudioClip clip;

  void Play() const { aSource->PlayOneShot(clip); }
};

// Keeps a node at its distance from the main camera, and at its own height.
class CameraTether {
 public:
  void Tie(Ref<Node> node);
  void Pull(Ref<Node> node) const;

 private:
  Ref<Node> mainCam;
  Vec3 baseCameraOffset, basePosition;
};

// Its rays move for as long as its sound plays.
class ImmobileSun : public AbstractTappable {
 public:
  Ref<Animator> raysAnimator;  // with the flag "IsAnimating"
  AudioVarriables audioVarriables;

  Ref<AudioSource> ASource() const { return audioVarriables.aSource; }
  const AudioClip& SunClip() const { return audioVarriables.clip; }
  void HandleTap(PointerEvent) override;

 protected:
  void OnFocusChanged(bool focused) override;
};

// The same, travelling with the camera.
class Sun2022 : public ImmobileSun {
 protected:
  void OnStart() override { tether.Tie(GetNode()); }
  void OnLateTick() override { tether.Pull(GetNode()); }

 private:
  CameraTether tether;
};

// Travels with the camera, and bounces.
class SpriteMoon2022 : public AbstractTappable {
 public:
  static constexpr float animationDuration = 2.4f;

  Ref<Animator> animator;  // with the trigger "Bounce"
  AudioVarriables audioVarriables;

  void HandleTap(PointerEvent) override;

 protected:
  void OnStart() override { tether.Tie(GetNode()); }
  void OnLateTick() override { tether.Pull(GetNode()); }

 private:
  CameraTether tether;
  RoutineHandle bounce;
};

// Drifts along x. A tap on its TouchInput puffs it up, and starts or stops its rain.
class Cloud2022 : public Component {
 public:
  AnimationCurve wobbleCurve;  // its scale over the puff
  Ref<ParticleSystem> rainParticleSystem;
  float cloudSpeed = -0.3f;
  Vec2 xMinMax{-75, 75};
  AudioVarriables audioVarriables;

  float Speed() const { return cloudSpeed; }
  void SetSpeed(float value) { cloudSpeed = value; }
  // Rain stops by itself after a while.
  void ToggleRainfall();

 protected:
  void OnCreate() override;
  void OnTick() override;
  void OnFocusChanged(bool focused) override;

 private:
  static constexpr float baseRateOverTime = 7.5f, toggleOffDelay = 8;

  void HandleTap();

  Vec3 baseScale = One;
  bool isRainActive = false;
  RoutineHandle puff, toggleOff;
};

}  // namespace KanvoVesko::Effects
