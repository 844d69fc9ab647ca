#pragma once

#include "Playpacks/00_TeaParty/course/obstacles/CourseObstacle.h"

namespace Engine {
class LineRenderer;
}

namespace KanvoVesko::TeaParty {

// Takes the runner along a path of its own, at a pace that the finger sets. The only ways off it are its far end and
// the end of the run.
class PathObstacle : public CourseObstacle {
 public:
  Ref<AreaTrigger> entryTrigger;

 protected:
  // The fraction of the path at which the runner steps on.
  static constexpr float FirstStep = 0.01f;

  void OnStart() override;
  // The ends are children of this node, and face along the path.
  void GenerateSpline(Ref<Node> start, Ref<Node> end);
  void PlaceOnPath(Ref<Tokkel> figure, float progress) const;
  Routine ApproachRoutine(Ref<Tokkel> figure);
  // Whether the figure is still the runner. If so, the child steers again and the element is done.
  bool Release(Ref<Tokkel> figure);
  virtual Routine OvercomingObstacleRoutine(Ref<Tokkel> figure) = 0;
  // Where a figure whose run ended on the way gets off: the ground below it, unless that is inside the obstacle.
  virtual Vec3 WayOff(Ref<Tokkel> figure) const;

  SplinePtr path;  // in this node's space

 private:
  void HandleRuningTokkelEnter(Ref<Tokkel> figure);
};

// How far a figure on the rope leans, in degrees to its right. It swings towards the side of the finger.
struct BalanceNeedle {
  static constexpr float MaxAngle = 45, WalkableAngle = 30;

  void Swing(float degreesToFinger, float delta);
  // 0 upright, 1 at the limit.
  float Wobble() const { return angle * angle / (MaxAngle * MaxAngle); }
  float WalkSpeed() const;

  float angle = 0, angularVelocity = 0;
};

// A rope to balance along: the straighter ahead the finger is, the quicker it goes.
class BallanceRopeObstacle : public PathObstacle {
 public:
  Ref<Node> ropeStart, ropeEnd;
  Ref<LineRenderer> lineRenderer;  // in this node's space
  Ref<ObstacleCourseFocusVignette> focusVignette;

  void WakeUp() override;
  void Sleep() override { ObstacleCourseFocusVignette::DestroySplineVignetteElements(focusVignettesSprites); }

 protected:
  void OnStart() override;
  Routine OvercomingObstacleRoutine(Ref<Tokkel> figure) override;

 private:
  struct Crossing {
    Ref<Tokkel> figure;
    BalanceNeedle needle;
    Vec3 needleDir, aim;
    float progress = FirstStep, walkedLength = 0;
    float startTime = 0, timeOfLastInput = -Infinity;
  };

  void DrawSpline();
  void Aim(Crossing& crossing) const;
  void Balance(Crossing& crossing) const;
  void Walk(Crossing& crossing) const;

  ObstacleCourseFocusVignette::Sprites focusVignettesSprites;
};

// A tunnel to crawl through, as fast as the finger points along it. Its node carries an Animator.
class TunnelObstacle : public PathObstacle {
 public:
  Ref<Node> tunnelStart, tunnelEnd;

 protected:
  void OnStart() override;
  Routine OvercomingObstacleRoutine(Ref<Tokkel> figure) override;
  // Out of the nearer mouth.
  Vec3 WayOff(Ref<Tokkel> figure) const override;

 private:
  // From -1, backwards, to 1.
  float CrawlSpeed(Ref<Tokkel> figure) const;
  void Animate(Ref<Tokkel> figure, bool crawling, float speed) const;
};

}  // namespace KanvoVesko::TeaParty
