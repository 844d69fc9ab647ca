#include "Playpacks/00_TeaParty/shared/TeaPartyFigures.h"

#include "engine/navigation/NavigationObstacle.h"
#include "figures/accessories/SurfaceDropItem.h"
#include "foundation/extensions/MiscExtensions.h"

namespace KanvoVesko::TeaParty {

void DropBrick(Ref<BrickConnectivity> brick) {
  brick->Disconnect();
  if (const auto drop = brick->Get<SurfaceDropItem>()) drop->DropDown();
}

void TokkelDropHeldItems(Ref<Tokkel> figure) {
  for (Ref<BrickConnectivity> held : figure->HeldBricks()) {
    if (const auto input = held->Get<TouchInput>(); input && input->IsDragging()) input->CancelTouch(true);
    DropBrick(held);
  }
}

int TakeOffTheGround(Ref<Tokkel> figure) {
  figure->GetNavigation()->Stop();
  figure->NavAgent()->SetEnabled(false);
  figure->GetNavigation()->NavObstacle()->SetEnabled(false);
  return figure->SetupNewAction();
}

void PutBackOnTheGround(Ref<Tokkel> figure) {
  figure->GetNode()->SetRotation(LookRotation(WithY(figure->GetNode()->Forward(), 0)));
  figure->NavAgent()->SetEnabled(true);
  figure->NavAgent()->SetStopped(true);
}

bool IsImmobile(Ref<Tokkel> figure) {
  return figure->AnimationDriver()->CurrentState(AnimationId::ImmobileLayer).tag == AnimationId::Immobile;
}

bool CanFollowFinger(Ref<Tokkel> figure) {
  return !IsImmobile(figure) &&
         figure->AnimationDriver()->NextState(AnimationId::ImmobileLayer).tag != AnimationId::Immobile;
}

bool FallsWhenStranded::IsUnsupported() const {
  static const AnimatorId upOnPurpose[]{AnimationId::IsJumping, AnimationId::IsFalling, AnimatorId("isBalancing"),
                                        AnimatorId("isCrawling")};
  const auto figure = Get<Tokkel>();
  return !figure->NavAgent()->IsEnabled() && !figure->IsDragging() &&
         !figure->GetBrickConnectivity()->HasHoleConnections() &&
         std::ranges::none_of(upOnPurpose, [&](AnimatorId flag) { return figure->AnimationDriver()->GetBool(flag); });
}

void FallsWhenStranded::OnLateTick() {
  constexpr float Gravity = 40, LeastHeight = 0.1f;
  if (Time::Delta() == 0) return;
  const bool isAloft = landing ? !Approximately(Position(), *landing) : Position().y > LeastHeight;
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

}  // namespace KanvoVesko::TeaParty
