/*
 * Keeps the outermost canvas of a tree sized and posed to cover the screen or a camera's view, and
 * turns points between screen and world. Enabled canvases stand in one shared list that
 * RefreshCanvases walks. Refresh on a nested canvas sets its own sorting order but sizes and poses
 * the root, whose camera and scaling count for the whole tree. A CanvasSurface on the same node is
 * added at creation and switched on and off with the canvas.
 */
#include "engine/ui/canvas/UiCanvas.h"

#include <tuple>

#include "engine/core/ActiveList.h"
#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/internal/CanvasSurface.h"
#include "engine/ui/layout/UiLayout.h"

namespace Engine {
namespace {

// Puts a camera's canvases after the blended things of its world.
constexpr int CanvasSortingBase = 1000;

ActiveList<UiCanvas> canvases;

// Divides by the parent's world scale to reach the wanted one. Under a parent scaled to zero the
// quotient is not finite, and the old local scale stays.
void SetWorldPose(Node& node, Vec3 position, Quat rotation, float scale) {
  const Vec3 inherited = node.Parent() ? node.Parent()->WorldScale() : One;
  if (const Vec3 local = scale / inherited; IsFinite(local) && local != node.LocalScale()) node.SetLocalScale(local);
  if (node.Position() != position || node.Rotation() != rotation) node.SetPositionAndRotation(position, rotation);
}

}  // namespace

void Internal::RefreshCanvases() {
  canvases.ForEach([](UiCanvas& canvas) { canvas.Refresh(); });
}

Ref<UiCanvas> UiCanvas::Of(Ref<Node> node) {
  return node ? node->GetInParent<UiCanvas>(IncludeInactive::Yes) : nullptr;
}

Ref<UiCanvas> UiCanvas::RootOf(Ref<Node> node) {
  Ref<UiCanvas> root;
  while (const Ref<UiCanvas> outer = Of(node)) {
    root = outer;
    node = outer->GetNode()->Parent();
  }
  return root;
}

Ref<Camera> UiCanvas::GetCamera() const {
  const Ref<UiCanvas> root = Root();
  return root->space == CanvasSpace::Camera && root->camera ? root->camera : nullptr;
}

void UiCanvas::SetCamera(Ref<Camera> value) {
  camera = value;
  Refresh();
}

Ref<UiRect> UiCanvas::GetRect() const { return GetNode()->GetOrAdd<UiRect>(); }

Vec2 UiCanvas::Size() const { return GetRect()->Size(); }

Vec2 UiCanvas::PixelSize() const {
  const Ref<Camera> viewer = GetCamera();
  return glm::max(viewer ? viewer->PixelSize() : Screen::Size(), Vec2(1));
}

// On a 1920 by 1080 screen with a reference of 1440 by 1080 the ratios are 1.33 and 1. FitInside
// takes 1, so the canvas is 1920 units wide; MatchWidth takes 1.33, for 1440 by 810 units.
float UiCanvas::PixelsPerUnit() const {
  const Ref<UiCanvas> root = Root();
  const Vec2 ratio = PixelSize() / root->referenceSize;
  switch (root->scaling) {
    case CanvasScaling::FitInside: return std::min(ratio.x, ratio.y);
    case CanvasScaling::MatchHeight: return ratio.y;
    case CanvasScaling::MatchWidth: return ratio.x;
    case CanvasScaling::Pixels: break;
  }
  return 1;
}

void UiCanvas::Refresh() {
  if (const auto surface = Get<Internal::CanvasSurface>()) surface->sortingOrder = CanvasSortingBase + sortOrder;
  Root()->CoverView();
}

void UiCanvas::CoverView() {
  const Ref<UiRect> rect = GetRect();
  const float pixelsPerUnit = PixelsPerUnit();
  const Vec2 size = PixelSize() / pixelsPerUnit;
  if (size != rect->Size()) {
    rect->Fit(size);
    UiLayouts::Invalidate(GetNode());
  }
  if (const Ref<Camera> viewer = GetCamera()) {
    const Node& eye = *viewer->GetNode();
    // Spreads the height of the view at that distance over the canvas's units, so the plane just
    // fills the view.
    const float scale = viewer->ViewSizeAt(planeDistance).y / size.y;
    SetWorldPose(*GetNode(), eye.Position() + eye.Forward() * planeDistance, eye.Rotation(), scale);
  } else {
    SetWorldPose(*GetNode(), ToVec3(PixelSize() / 2), Identity, pixelsPerUnit);
  }
}

Ray UiCanvas::ScreenPointToRay(Vec2 screenPoint) {
  Refresh();
  const Ref<Camera> viewer = GetCamera();
  return viewer ? viewer->ScreenRay(screenPoint) : Ray(ToVec3(screenPoint), Forward);
}

Vec2 UiCanvas::WorldToScreen(Vec3 point) {
  const Ref<Camera> viewer = GetCamera();
  return XY(viewer ? viewer->WorldToScreen(point) : point);
}

void UiCanvas::OnCreate() {
  GetNode()->Add<Internal::CanvasSurface>([&](Internal::CanvasSurface& surface) {
    surface.canvas = this;
    // Stays off until OnEnable, which relies on this surface being there.
    surface.SetEnabled(false);
  });
  Refresh();
}

void UiCanvas::OnEnable() {
  canvases.Add(this);
  Internal::JoinLayoutPhase();
  Get<Internal::CanvasSurface>()->SetEnabled(true);
  Refresh();
}

void UiCanvas::OnDisable() {
  canvases.Remove(this);
  if (const auto surface = Get<Internal::CanvasSurface>()) surface->SetEnabled(false);
}

void UiSafeArea::OnTick() {
  const Ref<UiRect> rect = GetNode()->GetOrAdd<UiRect>();
  const Vec2 screen = glm::max(Screen::Size(), Vec2(1));
  Vec2 min = Screen::SafeArea().Min() / screen, max = Screen::SafeArea().Max() / screen;
  // Anchors are read from the right here, so the span is turned round: 0.1 to 1 becomes 0 to 0.9.
  // The pair is complete before either value is overwritten.
  if (rect->IsPlacedMirrored()) std::tie(min.x, max.x) = std::pair(1 - max.x, 1 - min.x);
  if (min != rect->AnchorMin() || max != rect->AnchorMax()) rect->Stretch({}, min, max);
}

}  // namespace Engine
