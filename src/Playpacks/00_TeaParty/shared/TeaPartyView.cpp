#include "Playpacks/00_TeaParty/shared/TeaPartyView.h"

#include "engine/render/Texture.h"
#include "foundation/extensions/MiscExtensions.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::TeaParty {

void TeaPartyBoomMicrophoneProjecion::OnStart() {
  eye = Camera::Main()->GetNode();
  projectionPlane = Plane(projectionPlaneNormal, projectionPlanePoint);
}

void TeaPartyBoomMicrophoneProjecion::OnTick() {
  const Ray sight(eye->Position(), eye->Forward());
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

Routine FollowWithRig(Ref<Node> rig, Ref<Tokkel> figure, float height, float lift) {
  constexpr float SmoothTime = 0.2f;
  const Ref<Node> eye = rig->GetInChildren<Camera>()->GetNode();
  const auto placeOverFigure = [figure, eye](float rigHeight) {
    // The figure's own height is left out: under so low a camera every jump would be a lurch forwards.
    const Ray backToCamera(WithY(figure->Position(), 1), -eye->Forward());
    return Utils::GetPlaneAndRayIntersectionPoint(Plane(Up, Up * rigHeight), backToCamera);
  };
  const auto activity = figure->CurrentActivity();
  Vec3 velocity;
  while (figure && activity && figure->CurrentActivity() == activity) {
    const Vec3 target = placeOverFigure(height + lift) + ProjectOnPlane(figure->GetNode()->Forward(), Up);
    rig->SetPosition(SmoothDamp(rig->Position(), target, velocity, SmoothTime));
    co_await NextFrame();
  }
  if (figure) rig->SetPosition(placeOverFigure(height));
}

}  // namespace KanvoVesko::TeaParty
