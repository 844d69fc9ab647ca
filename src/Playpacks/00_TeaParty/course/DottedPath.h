#pragma once

#include "Playpacks/00_TeaParty/course/CourseElement.h"

namespace KanvoVesko::TeaParty {

// The dots that show the way: along the track, and through the slalom. They are children of this node.
class DottedPath : public Component {
 public:
  static constexpr float Spacing = 0.33f;
  static constexpr int MaxDots = 500;

  Template<SpriteRenderer> dot;  // its scale is the resting one

  // The splines are in world space. Dots beyond the last are left out.
  void DrawDots(const std::vector<SplinePtr>& splines);
  int ActiveDotsCount() const { return activeDotsCount; }
  // They breathe, and bumps run along them.
  void AnimateDots();
  void StopAnimatingDots();

 private:
  Ref<SpriteRenderer> DotAt(int index);
  float DotBaseScale() const;
  void ScaleDot(int index, float scale);
  void RestDot(int index);
  Routine AnimateDotsRoutine();

  std::vector<Ref<SpriteRenderer>> dotsPool;
  int activeDotsCount = 0;
  RoutineHandle animation;
};

}  // namespace KanvoVesko::TeaParty
