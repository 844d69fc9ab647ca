#include "Playpacks/00_TeaParty/shared/TeaPartyView.h"

#include "engine/render/Texture.h"
#include "foundation/extensions/MiscExtensions.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::TeaParty {

void TeaPartyBoomMicrophoneProjecion::OnTick() {
  const Ref<Node> camera = Camera::Main()->GetNode();
  const Ray sight(camera->Position(), camera->Forward());
  const float distance = Plane(projectionPlaneNormal, projectionPlanePoint).Raycast(sight).value_or(Infinity);
  GetNode()->SetPosition(sight.GetPoint(std::min(distance, maxDistanceFromCamera)));
}

bool TeaPartyVisibilityChanger::IsInView() const { return Utils::IsVisibleByCamera(Position(), Camera::Main()); }

void TeaPartyVisibilityChanger::OnFixedTick() {
  if (IsInView() == isVisible) return;
  isVisible = !isVisible;
  if (target) target->HandleVisibilityChanged(isVisible);
}

void TeaPartyVisibilityChangeHandler::HandleVisibilityChanged(bool value) {
  isVisible = value;
  onVisibilityChanged.Invoke(GetNode(), value);
}

Vec3 RigFollow::PlaceOver(Ref<Node> figure) const {
  // Its height is left out: under so low a camera every jump would be a lurch forwards.
  const Ray backToCamera(WithY(figure->Position(), 1), -Camera::Main()->GetNode()->Forward());
  return Utils::GetPlaneAndRayIntersectionPoint(Plane(Up, Up * height), backToCamera);
}

void RigFollow::Step(Ref<Node> figure) {
  constexpr float SmoothTime = 0.2f;
  const Vec3 target = PlaceOver(figure) + ProjectOnPlane(figure->Forward(), Up);
  rig->SetPosition(SmoothDamp(rig->Position(), target, velocity, SmoothTime));
}

void FitTargetToScreen(Ref<Camera> vignetteCamera) {
  const int height = vignetteCamera->target->Height();
  vignetteCamera->target->Resize(RoundToInt(Camera::Main()->Aspect() * height), height);
}

}  // namespace KanvoVesko::TeaParty
