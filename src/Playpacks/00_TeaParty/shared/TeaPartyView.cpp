/*
 * Projects the camera's line of sight onto a plane every frame, and polls on fixed ticks whether a
 * point is in view, passing on only changes: the changer calls its handler, which stores the value
 * and raises the event.
 */
#include "Playpacks/00_TeaParty/shared/TeaPartyView.h"

#include "foundation/extensions/MiscExtensions.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::TeaParty {

void TeaPartyBoomMicrophoneProjecion::OnStart() {
  eye = Camera::MainEvenIfOff()->GetNode();
  projectionPlane = Plane(projectionPlaneNormal, projectionPlanePoint);
}

void TeaPartyBoomMicrophoneProjecion::OnTick() {
  const Ray sight(eye->Position(), eye->Forward());
  // A sight line that misses the plane counts as infinitely far, so the node then stays
  // maxDistanceFromCamera along it.
  const float distance = projectionPlane.Raycast(sight).value_or(Infinity);
  GetNode()->SetPosition(sight.GetPoint(std::min(distance, maxDistanceFromCamera)));
}

bool TeaPartyVisibilityChanger::IsInView() const { return Utils::IsVisibleByCamera(Position(), camera); }

void TeaPartyVisibilityChanger::OnFixedTick() {
  if (IsInView() == isVisible) return;
  isVisible = !isVisible;
  if (target) target->HandleVisibilityChanged(isVisible);
}

void TeaPartyVisibilityChangeHandler::HandleVisibilityChanged(bool value) {
  isVisible = value;
  onVisibilityChanged.Invoke(GetNode(), value);
}

}  // namespace KanvoVesko::TeaParty
