#pragma once

#include "engine/animation/AnimatorId.h"
#include "foundation/Prelude.h"

namespace Engine {
class Animator;
}

namespace KanvoVesko::BeachDay {

// A figure that can ride the surfboard.
class ISurfer {
 public:
  virtual ~ISurfer() = default;
  virtual Ref<Node> transform() const = 0;
  virtual void StartSurfing() = 0;
  virtual void StopSurfing() = 0;
  // -1 to 1, towards the figure's right.
  virtual void SetLeaning(float value) = 0;
  virtual void Cheer() = 0;
};

// The beach figure's side of surfing: the pose, the life jacket, and a lean that follows the steering smoothly.
class BeachDaySurfer : public Component, public ISurfer {
 public:
  static constexpr float leanSpeed = 2.5f;
  static inline const AnimatorId IsSurfingId{"isSurfing"}, SurfingLeanId{"surfingLean"};

  Ref<Animator> animator;
  Ref<Node> lifejacket;

  bool IsSurfing() const { return isSurfing; }
  float LeanAmount() const { return leanAmount; }

  Ref<Node> transform() const override { return GetNode(); }
  void StartSurfing() override;
  void StopSurfing() override;
  void SetLeaning(float value) override { leanAmount = value; }
  void Cheer() override;

 protected:
  void OnStart() override;

 private:
  Routine LeaningRoutine();

  bool isSurfing = false;
  float leanAmount = 0;
  RoutineHandle leaningCoroutine;
};

// Marks a trigger volume above the wave's middle: the board that reaches it at speed leaps into an air trick.
class SurfsUpTrickCollider : public Component {};

}  // namespace KanvoVesko::BeachDay
