#include "content/common/PanRig.h"

#include "content/SceneLayers.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "foundation/extensions/MiscExtensions.h"
#include "foundation/utils/Utils.h"
#include "input/touch/MultiTouchInput.h"

namespace Content {
namespace {

constexpr float BoundsThickness = 0.02f;
// A snap-back ends at its edge, so more would leave the view nearer or further than the scene was made for.
constexpr float FixedAxisSlack = 0.2f;
constexpr Vec3 BackdropSize{300, 200, 0.1f};

bool PansInDepth(const PanRigLayout& layout) { return layout.maxZ > layout.minZ; }

// The ground that the middle of the view covers as the viewpoint goes through its range.
Ref<Collider> AddBounds(Ref<Node> parent, const PanRigLayout& layout) {
  const float lookAhead = layout.viewpoint.y / std::tan(layout.pitch * Deg2Rad);
  const float middleZ = PansInDepth(layout) ? (layout.minZ + layout.maxZ) / 2 : layout.viewpoint.z;
  const float depth = PansInDepth(layout) ? layout.maxZ - layout.minZ : FixedAxisSlack;

  auto bounds = parent->AddChild("PanBounds", {(layout.minX + layout.maxX) / 2, 0, middleZ + lookAhead});
  bounds->SetLayer(Layers::IgnoreRaycast);
  return bounds->Add<BoxCollider>([&](BoxCollider& box) {
    box.size = {layout.maxX - layout.minX + BoundsThickness, BoundsThickness, depth};
    box.isTrigger = true;
  });
}

Ref<BoxCollider> AddBackdrop(Ref<Node> rig, float distance) {
  auto backdrop = rig->AddChild("ScreenPlane", Forward * distance);
  backdrop->SetLayer(SceneLayers::Props);
  return backdrop->Add<BoxCollider>([](BoxCollider& box) {
    box.size = BackdropSize;
    box.isTrigger = true;
  });
}

// How far to either side of the viewpoint the view shows the ground at `z`, on a screen of `aspect`, whose camera
// stands back from the viewpoint by as much as the rig's controller pulls it at that shape.
float HalfWidthInView(const PanRigLayout& layout, float z, float aspect) {
  using CameraInput::CameraController;
  const float pulledBack = layout.squareScreenOffset * Clamp01(Utils::RemapValue(aspect, CameraController::WideAspect,
                                                                                 CameraController::SquareAspect, 0, 1));
  const Vec3 forward = Euler(layout.pitch, 0, 0) * Forward;
  const Vec3 camera = layout.viewpoint - forward * pulledBack;
  const float depth = Dot(Vec3(0, 0, z) - camera, forward);
  return depth * std::tan(layout.fieldOfView / 2 * Deg2Rad) * aspect;
}

}  // namespace

Ref<CameraInput::CameraController> AddPanRig(Ref<Node> parent, const PanRigLayout& layout) {
  const Quat pitched = Euler(layout.pitch, 0, 0);
  auto rig = parent->AddChild("CameraRig", layout.viewpoint);
  auto camera = rig->AddChild("Main Camera", {}, pitched);
  camera->SetTag(Camera::MainTag);
  camera->Add<Camera>()->fieldOfView = layout.fieldOfView;

  const auto backdrop = AddBackdrop(rig, layout.backdropDistance);
  const auto bounds = AddBounds(parent, layout);
  const auto boundsRay = rig->AddChild("BoundsRay", {}, pitched);
  rig->Add<MultiTouchInput>();
  return rig->Add<CameraInput::CameraController>([&](CameraInput::CameraController& controller) {
    controller.screenPlaneCollider = backdrop;
    controller.panBoundsCollider = bounds;
    controller.panBoundsRaycasterRef = boundsRay;
    controller.zAxis = PansInDepth(layout);
    controller.squareScreenOffset = layout.squareScreenOffset;
  });
}

float NearestGroundInView(const PanRigLayout& layout) {
  return layout.viewpoint.z + layout.viewpoint.y / std::tan((layout.pitch + layout.fieldOfView / 2) * Deg2Rad);
}

// From 4:3 to 16:9 the camera's pull back shrinks as the screen widens, so the width shown at a depth is least at one
// of the two. Wider screens show more.
Vec3 NearestGroundInView(const PanRigLayout& layout, Vec3 point, float margin) {
  using CameraInput::CameraController;
  const float z = std::max(point.z, NearestGroundInView(layout) + margin);
  const float halfWidth = std::min(HalfWidthInView(layout, z, CameraController::SquareAspect),
                                   HalfWidthInView(layout, z, CameraController::WideAspect)) -
                          margin;
  return {Clamp(point.x, layout.minX - halfWidth, layout.maxX + halfWidth), point.y, z};
}

void PanWhenDragged(Ref<Node> surface, Ref<CameraInput::CameraController> rig) {
  const auto input = surface->GetOrAdd<MultiTouchInput>();
  input->onDragBegin.Wire(rig, [input, rig](PointerEvent pointer) {
    rig->GetMultiTouchInput()->TransferTouch(pointer);
    input->CancelTouch(pointer, false);
  });
}

Routine ReturnToTrackRoutine(Ref<CameraInput::CameraController> rig, PanRigLayout layout) {
  constexpr float SmoothTime = 0.35f, NearEnough = 0.005f;
  Vec3 velocity;
  co_await NextFrame();  // for the follower to let go
  while (rig->IsEnabled() && rig->GetMultiTouchInput()->TouchEvents().empty()) {
    const Vec3 track = WithX(layout.viewpoint, Clamp(rig->Position().x, layout.minX, layout.maxX));
    if (Distance(rig->Position(), track) < NearEnough) co_return;
    rig->GetNode()->SetPosition(SmoothDamp(rig->Position(), track, velocity, SmoothTime));
    co_await NextFrame();
  }
}

}  // namespace Content
