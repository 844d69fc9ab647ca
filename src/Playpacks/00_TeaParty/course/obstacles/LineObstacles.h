#pragma once

#include "Playpacks/00_TeaParty/course/obstacles/CourseObstacle.h"

namespace KanvoVesko::TeaParty {

// A broom to jump. Any figure that crosses it, either way, has done it; one that crosses low knocks it down and
// stumbles. Its node carries an Animator.
class HurdleObstacle : public CourseObstacle {
 public:
  Ref<LineCrossTrigger> lineCrossTrigger;
  float jumpHeight = 0.8f;

  void ResetCourseElement() override;
  void Sleep() override { lineCrossTrigger->SetEnabled(false); }
  void WakeUp() override;

 protected:
  void OnCreate() override { Sleep(); }
  void OnStart() override;

 private:
  void HandleOtherTransformCross(Ref<Node> other);
  Routine KnockHurdleDownRoutine(Ref<Tokkel> figure);

  bool knockedOver = false;
};

// The finish line. Crossed too early it ends the run, unless the run has hardly begun.
class FinishObstacle : public CourseObstacle {
 public:
  Ref<LineCrossTrigger> lineCrossTrigger;

  void Sleep() override { lineCrossTrigger->SetEnabled(false); }
  void WakeUp() override { lineCrossTrigger->SetEnabled(true); }

 protected:
  void OnStart() override;

 private:
  void HandleRuningTokkelCross();
};

}  // namespace KanvoVesko::TeaParty
