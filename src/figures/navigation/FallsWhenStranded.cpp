/*
 * Checks on each late tick whether the figure hangs still in the air with nothing to hold it, and
 * if so lowers it at growing speed to a point on the ground. The landing point and the speed
 * belong to one fall and are dropped as soon as a check fails.
 */
#include "figures/navigation/FallsWhenStranded.h"

#include "engine/navigation/NavMesh.h"
#include "foundation/extensions/MiscExtensions.h"

namespace KanvoVesko::Tokkels {

bool FallsWhenStranded::IsUnsupported() const {
  static const AnimatorId upOnPurpose[]{AnimationId::IsJumping, AnimationId::IsFalling, AnimatorId("isBalancing"),
                                        AnimatorId("isCrawling")};
  const auto figure = Get<Tokkel>();
  return !figure->NavAgent()->IsEnabled() && !figure->IsDragging() &&
         !figure->GetBrickConnectivity()->HasHoleConnections() &&
         std::ranges::none_of(upOnPurpose, [&](AnimatorId flag) {
           // Not every pack's bears can balance or crawl.
           const Ref<Animator> animator = figure->AnimationDriver();
           return animator->HasParameter(flag) && animator->GetBool(flag);
         });
}

void FallsWhenStranded::OnLateTick() {
  constexpr float Gravity = 40, LeastHeight = 0.1f;
  if (Time::Delta() == 0) return;
  const bool isAloft = landing ? !Approximately(Position(), *landing) : Position().y > LeastHeight;
  // Holding still since the last tick shows that nothing else is moving the figure. The fall's own
  // steps do not count, as lastPosition is taken after them.
  if (isAloft && Approximately(Position(), lastPosition) && IsUnsupported()) {
    const Vec3 below = WithY(Position(), 0);
    if (!landing) landing = WithY(NavMesh::NearestPoint(below).value_or(below), 0);
    speed += Gravity * Time::Delta();
    GetNode()->SetPosition(MoveTowards(Position(), *landing, speed * Time::Delta()));
  } else {
    landing.reset();
    speed = 0;
  }
  lastPosition = Position();
}

}  // namespace KanvoVesko::Tokkels
