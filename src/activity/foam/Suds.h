#pragma once

#include "engine/render/Resources.h"
#include "foundation/Prelude.h"

namespace Engine {
class SpriteRenderer;
}

namespace KanvoVesko::Effects {

// Lets a few foam sprites rise from a line along its x axis, over and over, and bobs its node up and down from local
// height 0.
class SudsEmitter : public Component {
 public:
  int particlePoolSize = 10;
  Template<SpriteRenderer> sudParticleTemplate;
  std::vector<SpritePtr> sudSprites;
  float emissionBaseWidth = 0.2f;
  float lifeTime = 5;
  float maxHeight = 0.5f;
  float spacing = 0.1f;  // how far one sprite rises before the next starts
  float bobHeight = 0.2f;

  float RaiseSpeed() const { return raiseSpeed; }
  void SetRaiseSpeed(float value) { raiseSpeed = value; }
  float BobSpeed() const { return bobSpeed; }
  void SetBobSpeed(float value) { bobSpeed = value; }

  // Makes the sprites. Those of an earlier call stay as they are.
  void Init();
  void StartEmitting() { isEmitting = true; }
  // Sprites that are not disposed of stay in view.
  void StopEmitting(bool disposeSuds);
  // Settles for `delay` seconds, and then bobs for as long as it emits.
  void Bob(float delay);
  // Shows the line that the sprites start from.
  void DrawDebugLines() const;

 protected:
  void OnTick() override;

 private:
  struct SudParticle {
    Ref<SpriteRenderer> rend;
    Vec3 raiseVector;
    float age = 0;
  };

  void Raise(SudParticle& particle) const;
  void Restart(SudParticle& particle) const;
  Routine BobRoutine(float delay);
  Routine EaseHeight(float from, float to, float seconds);

  float raiseSpeed = 0, bobSpeed = 1;
  float raiseSum = 0;
  int pointer = 0;
  std::vector<SudParticle> particles;
  RoutineHandle bobbing;
  bool isEmitting = false;
};

// A heap of foam that keeps welling up, for a bath or a bucket. It speeds its emitters up at once and calms them
// gently.
class Suds : public Component {
 public:
  std::vector<Ref<SudsEmitter>> sudsEmitters;

  void Init();
  void StartSuds(float raiseSpeed, float wobbleSpeed);
  void SetSudsRaisingSpeed(float speed) { raise.SetTarget(speed * raiseSpeedMultiplier); }
  void SetSudsBobbingSpeed(float speed) { bob.SetTarget(speed * bobSpeedMultiplier); }
  void StopSuds(bool disposeSuds);
  bool IsRunning() const { return doEffect; }

 protected:
  void OnTick() override;

 private:
  struct Speed {
    void SetTarget(float value);

    float smoothTime = 0;
    float current = 0, handedOut = 0, target = 0, changeVelocity = 0;
  };

  static constexpr float raiseSpeedMultiplier = 0.1f, bobSpeedMultiplier = 0.67f;

  void Advance(Speed& speed, void (SudsEmitter::*set)(float));

  Speed raise{0.3f}, bob{0.75f};
  bool doEffect = false;
};

}  // namespace KanvoVesko::Effects
