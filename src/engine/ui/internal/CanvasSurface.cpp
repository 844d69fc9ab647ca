/*
 * Turns the node tree under a canvas into draw calls, and finds what a ray through the screen
 * strikes in that tree. Drawing goes parent first and then through the children in order, while
 * picking goes the opposite way, so what is painted last is struck first. Both leave a nested
 * canvas to its own surface, which therefore climbs the nodes above it to pick up their groups and
 * masks. Nothing is cached between calls.
 */
#include "engine/ui/internal/CanvasSurface.h"

#include "engine/render/Camera.h"
#include "engine/ui/graphics/UiGraphic.h"
#include "engine/ui/graphics/UiPainter.h"

namespace Engine::Internal {
namespace {

template <class T>
Ref<T> Running(Ref<Node> node) {
  const Ref<T> found = node->Get<T>();
  return found && found->IsActiveAndEnabled() ? found : nullptr;
}

// A canvas inside a canvas looks after its own part.
bool Belongs(Ref<Node> child) { return child->IsActive() && !child->Get<UiCanvas>(); }

// For programs, what is hidden belongs too: nothing is drawn, and what is hidden now may show later.
bool BelongsForPrograms(Ref<Node> child) { return !child->Get<UiCanvas>(); }

float AlphaOf(Ref<Node> node) {
  const auto group = Running<UiGroup>(node);
  return group ? Clamp01(group->alpha) : 1;
}

// Alpha multiplies on the way down: a group at 0.5 inside another at 0.5 paints at 0.25. At zero
// the whole branch is left out, with its plain renderers, which are otherwise listed whatever the
// alpha.
void Draw(Ref<Node> node, float alpha, UiPainter& painter, DrawList& list) {
  alpha *= AlphaOf(node);
  if (alpha <= 0) return;
  const bool masks = static_cast<bool>(Running<UiMask>(node));
  // The clip covers the node's own graphic as well as its children. The early return above comes
  // before the push, so each push here meets its pop.
  if (masks) painter.PushClip(*node->Get<UiRect>());

  if (const auto graphic = Running<UiGraphic>(node)) painter.Paint(*graphic, alpha);
  for (Ref<Renderer> renderer : node->GetAll<Renderer>()) {
    // The surface is itself a RendererGroup on the canvas's node, so without this test it would be
    // added to the list it is filling.
    if (!renderer.Is<RendererGroup>()) list.AddRenderer(*renderer);
  }
  for (Ref<Node> child : node->Children()) {
    if (Belongs(child)) Draw(child, alpha, painter, list);
  }
  if (masks) painter.PopClip();
}

// Its graphics only: the renderers among them, hidden or not, are each asked on their own.
void DrawForPrograms(Ref<Node> node, UiPainter& painter) {
  if (const auto graphic = node->Get<UiGraphic>()) painter.Paint(*graphic, 1);
  for (Ref<Node> child : node->Children()) {
    if (BelongsForPrograms(child)) DrawForPrograms(child, painter);
  }
}

// The margin widens the rectangle only for the graphic being touched; masks are tested without
// one.
std::optional<Vec3> Strike(UiRect& rect, const Ray& ray, float margin = 0) {
  const auto distance = Plane(rect.GetNode()->Forward(), rect.Position()).IntersectLine(ray);
  if (!distance || !Covers(rect, ray.GetPoint(*distance), margin)) return std::nullopt;
  return ray.GetPoint(*distance);
}

// A disabled group or mask stops nothing, as Running gives null for it.
bool LetsIn(Ref<Node> node, const Ray& ray) {
  const auto group = Running<UiGroup>(node);
  return (!group || group->catchesTouches) && (!Running<UiMask>(node) || Strike(*node->Get<UiRect>(), ray));
}

std::optional<PointerHit> Pick(Ref<Node> node, const Ray& ray) {
  if (!LetsIn(node, ray)) return std::nullopt;
  for (int i = node->ChildCount() - 1; i >= 0; --i) {
    if (!Belongs(node->Child(i))) continue;
    if (const auto hit = Pick(node->Child(i), ray)) return hit;
  }
  // The node comes after its children because they are painted over it. A graphic that does not
  // catch touches gives no hit, so the search goes on to what lies beneath.
  const auto graphic = Running<UiGraphic>(node);
  if (!graphic || !graphic->catchesTouches) return std::nullopt;
  const auto point = Strike(*graphic->GetRect(), ray, graphic->touchMargin);
  if (!point) return std::nullopt;
  return PointerHit{.node = node, .worldPosition = *point, .worldNormal = -node->Forward()};
}

}  // namespace

// A negative inset grows the rectangle: a margin of 5 turns 0..100 into -5..105, in the
// rectangle's own units. A scale of zero in x or y cannot be inverted to bring the point into
// those units, so such a rectangle covers nothing.
bool Covers(UiRect& rect, Vec3 worldPoint, float margin) {
  const Rect area = Insets::All(-margin).Shrink(rect.LocalRect());
  const Vec3 scale = rect.GetNode()->WorldScale();
  return scale.x != 0 && scale.y != 0 && area.Contains(XY(rect.GetNode()->InverseTransformPoint(worldPoint)));
}

bool CanvasSurface::IsDrawnBy(const Camera& camera) const { return !IsOverlay() && canvas->GetCamera() == &camera; }

// A nested canvas reports the corners of its root canvas, not its own.
Bounds CanvasSurface::WorldBounds() const {
  const auto corners = UiCanvas::RootOf(GetNode())->GetRect()->WorldCorners();
  Bounds bounds{corners[0], corners[0]};
  for (Vec3 corner : corners) bounds.Encapsulate(corner);
  return bounds;
}

bool CanvasSurface::IsShown() const {
  return std::ranges::all_of(GetNode()->GetAllInParent<UiCanvas>(), [](auto outer) { return outer->IsEnabled(); });
}

void CanvasSurface::Submit(DrawList& list) {
  UiPainter painter(list, UiCanvas::RootOf(GetNode())->GetNode()->WorldScale().x);
  // This comes before IsShown, so that a hidden canvas is walked for its programs too.
  if (list.IsForPrograms()) return DrawForPrograms(GetNode(), painter);
  if (!IsShown()) return;
  float alpha = 1;
  int clips = 0;
  // Draw starts at this node, so the alpha and masks of the nodes above a nested canvas have to be
  // gathered here.
  for (Ref<Node> above = GetNode()->Parent(); above; above = above->Parent()) {
    alpha *= AlphaOf(above);
    if (!Running<UiMask>(above)) continue;
    painter.PushClip(*above->Get<UiRect>());
    ++clips;
  }
  Draw(GetNode(), alpha, painter, list);
  while (clips-- > 0) painter.PopClip();
}

IRaycaster::Rank CanvasSurface::RaycastRank() const {
  const Ref<Camera> camera = canvas->GetCamera();
  if (!camera) return {Rank::Tier::OverlayCanvas, 0, canvas->sortOrder};
  return {Rank::Tier::CameraCanvas, camera->depth, canvas->sortOrder};
}

std::optional<PointerHit> CanvasSurface::Raycast(Vec2 screenPosition) {
  const Ref<Camera> camera = canvas->GetCamera();
  // A canvas whose camera is off, or draws into a target, cannot be reached from a point on the
  // screen.
  if (!IsShown() || (camera && (!camera->IsActiveAndEnabled() || camera->target))) return std::nullopt;
  const Ray ray = canvas->ScreenPointToRay(screenPosition);
  // Pick sees nothing above this node. One group that refuses touches, or one mask that the ray
  // misses, shuts out the whole canvas.
  for (Ref<Node> above = GetNode()->Parent(); above; above = above->Parent()) {
    if (!LetsIn(above, ray)) return std::nullopt;
  }
  auto hit = Pick(GetNode(), ray);
  if (hit) hit->camera = camera;
  return hit;
}

void CanvasSurface::OnEnable() {
  RendererGroup::OnEnable();
  EventSystem::AddRaycaster(this);
}

void CanvasSurface::OnDisable() {
  RendererGroup::OnDisable();
  EventSystem::RemoveRaycaster(this);
}

}  // namespace Engine::Internal
