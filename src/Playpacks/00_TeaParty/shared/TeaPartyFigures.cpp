/*
 * Frees figures and bricks from what they are doing, so that a script can take them over.
 * TakeOffTheGround and PutBackOnTheGround form a pair: the first switches the navigation agent
 * off, and the second switches it on again, but stopped.
 */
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
  // Only the heading is kept; any tilt is dropped.
  figure->GetNode()->SetRotation(LookRotation(WithY(figure->GetNode()->Forward(), 0)));
  figure->NavAgent()->SetEnabled(true);
  figure->NavAgent()->SetStopped(true);
}

}  // namespace KanvoVesko::TeaParty
