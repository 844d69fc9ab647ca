#pragma once

#include "figures/Tokkel.h"
#include "figures/paths/WayPath.h"

namespace KanvoVesko::AroundTheHouse {

// Swings both arms up, lets go of what they carry at the top of the swing, and lowers them again.
class BedroomTossAction : public AbstractAction {
 public:
  static constexpr float StartAngle = 0.5f, TopAngle = 0.85f, RaiseSeconds = 0.3f, LowerSeconds = 0.5f;

  explicit BedroomTossAction(Callback<Ref<Tokkel>> onToss) : onToss(std::move(onToss)) {}
  void Perform(Ref<Tokkel> figure, Callback<> onComplete) override;

  const Callback<Ref<Tokkel>> onToss;

 private:
  float armAngle = StartAngle;
};

// Rides down a slide's path with a cheer. Another action cuts the ride short where it is, with no callback.
class BedroomSlideAction : public AbstractAction {
 public:
  static constexpr float Seconds = 0.75f;

  explicit BedroomSlideAction(Ref<Paths::WayPath> path) : path(path) {}
  void Perform(Ref<Tokkel> figure, Callback<> onComplete) override;

  const Ref<Paths::WayPath> path;

 private:
  Routine SlideRoutine(Ref<Tokkel> figure, Callback<> onComplete);
};

}  // namespace KanvoVesko::AroundTheHouse
