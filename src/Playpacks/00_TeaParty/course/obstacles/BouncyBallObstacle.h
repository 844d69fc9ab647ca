#pragma once

#include "Playpacks/00_TeaParty/course/obstacles/CourseObstacle.h"

namespace KanvoVesko::TeaParty {

// A big ball that the runner bounces over by itself: straight across if it arrives in the air or backs into it, and
// otherwise up onto the top and down again. A bounce outlasts the end of the run.
class BouncyBallObstacle : public CourseObstacle {
 public:
  static constexpr float TopHeight = 1.2f;

  Ref<AreaTrigger> areaTrigger_Bounce;
  Ref<Animator> ballAnimator;

 protected:
  void OnStart() override;

 private:
  // The runner is seated as it comes down on the ball, and as it leaves it.
  enum class Leg { Onto, Off };
  struct Flight {
    Leg leg;
    Vec3 target;
    float heightMultiplier, gravity;
  };

  void HandleOtherTransformEnter(Ref<Node> other);
  void Hit(Ref<Tokkel> figure);
  Routine BounceRoutine(Ref<Tokkel> figure, bool isFast);
  Routine FastStyleOvercomeRoutine(Ref<Tokkel> figure, int token);
  Routine SlowStyleOvercomeRoutine(Ref<Tokkel> figure, int token);
  Routine FlyRoutine(Ref<Tokkel> figure, int token, Flight flight);
};

}  // namespace KanvoVesko::TeaParty
