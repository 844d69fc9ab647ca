/*
 * Works out which renderers are in view and turns them into geometry for a DrawList. Enabled
 * renderers join one shared list, and those with a visibility listener join another, which a frame
 * callback checks against the views of the current cameras. A count of groups made and destroyed
 * tells each renderer when its remembered group may be out of date. In Submit a mesh is passed on
 * as it is, while sprites and lines are built as triangles in world space, lines to suit the view.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Frame.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/render/internal/RendererRegistry.h"

namespace Engine {
namespace {

// Counts the groups made and destroyed, so that renderers know when to look for theirs again.
int groupChanges = 0;

std::vector<Ref<Renderer>>& WatchedRenderers() {
  static auto& watched = *new std::vector<Ref<Renderer>>;
  return watched;
}

// The four cuts across one axis of a sliced sprite.
struct Slices {
  std::array<float, 4> positions, uvs;
};

// Axis 0 takes the left and right borders, axis 1 the bottom and top. Borders too wide for the
// rect shrink together, while their uvs stay: with 10 pixel borders at 100 pixels per unit, a rect
// 0.15 wide scales 0.1 + 0.1 down to 0.075 + 0.075 and leaves the middle no width.
Slices SliceAxis(const Sprite& sprite, const Rect& rect, int axis) {
  const Rect uv = sprite.Uv();
  const Vec2 borders{sprite.border[axis], sprite.border[axis + 2]};
  const Vec2 uvBorders = borders * uv.Size()[axis] / sprite.region.Size()[axis];
  Vec2 widths = borders / sprite.pixelsPerUnit;
  if (const float total = widths.x + widths.y; total > rect.Size()[axis]) widths *= rect.Size()[axis] / total;

  const auto cuts = [axis](const Rect& span, Vec2 insets) {
    return std::array{span.Min()[axis], span.Min()[axis] + insets.x, span.Max()[axis] - insets.y, span.Max()[axis]};
  };
  return {cuts(rect, widths), cuts(uv, uvBorders)};
}

constexpr int CapSegments = 6;

// Half a disc from `side` through `outward` to the other side.
void AddRoundCap(Geometry& geometry, const Vertex& middle, Vec3 side, Vec3 outward) {
  const auto first = static_cast<std::uint32_t>(geometry.vertices.size());
  geometry.vertices.push_back(middle);
  for (std::uint32_t i = 0; i <= CapSegments; ++i) {
    const float angle = Pi * i / CapSegments;
    Vertex& rim = geometry.vertices.emplace_back(middle);
    rim.position += side * std::cos(angle) + outward * std::sin(angle);
    if (i > 0) geometry.indices.insert(geometry.indices.end(), {first, first + i, first + i + 1});
  }
}

}  // namespace

ActiveList<Renderer>& RendererRegistry::Enabled() {
  static auto& enabled = *new ActiveList<Renderer>;
  return enabled;
}

void RendererRegistry::Watch(Renderer& renderer) {
  // A static local, so the callback is added once, when the first renderer is watched.
  [[maybe_unused]] static const auto joined = Frame::On(Phase::Visibility).Add({Unowned, ReportVisibility});
  // OnVisibilityChanged comes here at each call, and the flag keeps a renderer from being listed
  // twice.
  if (!std::exchange(renderer.watched, true)) WatchedRenderers().push_back(&renderer);
}

void RendererRegistry::ReportVisibility() {
  std::erase_if(WatchedRenderers(), [](const Ref<Renderer>& renderer) { return !renderer; });
  // Between two scenes there is no camera, and nothing has left a view.
  if (WatchedRenderers().empty() || Camera::All().empty()) return;
  // A listener may move a camera, or switch one off.
  Renderer::Views views = Renderer::CurrentViews();
  // Goes through a copy, since a listener may cause another renderer to be watched and so grow the
  // list. It may also destroy one that is still to come, hence the test below.
  for (const Ref<Renderer>& renderer : std::vector(WatchedRenderers())) {
    if (!renderer) continue;
    const bool visible = renderer->IsVisibleIn(views);
    if (std::exchange(renderer->wasVisible, visible) == visible) continue;
    renderer->visibilityChanged.Invoke(visible);
    views = Renderer::CurrentViews();
  }
}

const MaterialPtr& Renderer::OwnMaterial() {
  // Copies when there is no material, or when the present one is not the copy made here, as after
  // somebody assigned another. The first test is needed because two nulls would compare equal. The
  // copy is remembered weakly, so a replaced one is not kept alive.
  if (!material || material != ownMaterial.lock()) {
    material = (material ? material : DefaultMaterial())->Copy();
    ownMaterial = material;
  }
  return material;
}

bool Renderer::IsVisible() const { return IsVisibleIn(CurrentViews()); }

Renderer::Views Renderer::CurrentViews() {
  Views views;
  for (const Ref<Camera>& camera : Camera::All()) views.emplace_back(&*camera, camera->GetFrustum());
  return views;
}

// A member of an overlay counts as visible whenever the overlay is active, wherever its bounds
// are. In any other group the group's IsDrawnBy chooses the cameras, but the bounds tested are
// still this renderer's.
bool Renderer::IsVisibleIn(const Views& views) const {
  if (!IsActiveAndEnabled()) return false;
  const Ref<RendererGroup> owner = Group();
  if (owner && owner->IsOverlay()) return owner->IsActiveAndEnabled();
  const Renderer& drawn = owner ? *owner : *this;
  const Bounds bounds = WorldBounds();
  return std::ranges::any_of(
      views, [&](const auto& view) { return drawn.IsDrawnBy(*view.first) && view.second.Intersects(bounds); });
}

Event<bool>& Renderer::OnVisibilityChanged() {
  RendererRegistry::Watch(*this);
  return visibilityChanged;
}

bool Renderer::IsDrawnBy(const Camera& camera) const { return Layers::Contains(camera.layers, GetNode()->Layer()); }

Ref<RendererGroup> Renderer::Group() const {
  // Walks up the parents only if a group has come or gone since the last look. The count starts at
  // 0 and rises, so -1 in `groupsSeen` forces a new look.
  if (std::exchange(groupsSeen, groupChanges) != groupChanges) {
    // A group gets null, so it is drawn by the cameras themselves.
    group = dynamic_cast<const RendererGroup*>(this) ? nullptr : GetInParent<RendererGroup>(IncludeInactive::Yes);
  }
  return group;
}

void Renderer::OnEnable() {
  groupsSeen = -1;
  RendererRegistry::Enabled().Add(this);
}

void Renderer::OnDisable() { RendererRegistry::Enabled().Remove(this); }
void Renderer::OnParentChanged() { groupsSeen = -1; }

void RendererGroup::OnCreate() { ++groupChanges; }
void RendererGroup::OnDestroy() { ++groupChanges; }

// This renderer's own value wins over the material's, and an unset material counts as white.
Color MeshRenderer::GetColor() const {
  const PropertyId id = Material::ColorId();
  if (properties.Has(id)) return properties.GetColor(id);
  return material ? material->MainColor() : Color::White;
}

Bounds MeshRenderer::WorldBounds() const {
  return (mesh ? mesh->GetBounds() : Bounds{}).Transformed(GetNode()->WorldMatrix());
}

void MeshRenderer::Submit(DrawList& list) { list.AddMesh(mesh, material, GetNode()->WorldMatrix(), {}, &properties); }

// The pivot is the fraction of the extent that lies before the origin: 2 by 1 with pivot (0.5, 0)
// runs from (-1, 0) to (1, 1). Without a sprite the rect is centred.
Rect SpriteRenderer::LocalRect() const {
  const Vec2 extent = size.value_or(sprite ? sprite->WorldSize() : Vec2());
  const Vec2 corner = -extent * (sprite ? sprite->pivot : Vec2(0.5f));
  return Rect::FromCorners(corner, corner + extent);
}

Bounds SpriteRenderer::WorldBounds() const {
  const Vec2 flip{flipX ? -1 : 1, flipY ? -1 : 1};
  const Vec3 a = ToVec3(LocalRect().Min() * flip), b = ToVec3(LocalRect().Max() * flip);
  // A flip can swap the corners: 0..2 flipped in x gives 0 and -2, which min and max put back in
  // order.
  return Bounds{glm::min(a, b), glm::max(a, b)}.Transformed(GetNode()->WorldMatrix());
}

const TexturePtr& DrawList::PictureToCome() {
  static const TexturePtr picture = Texture::Create(1, 1, Color::White);
  return picture;
}

void SpriteRenderer::Submit(DrawList& list) {
  // A pass that gathers programs still takes a transparent sprite, since its colour may change
  // later.
  if (color.a <= 0 && !list.IsForPrograms()) return;
  // A region of 1 by 1 rather than an empty one, because SliceAxis divides by its size.
  static const Sprite plain{.region = {0, 0, 1, 1}};
  const Sprite& shown = sprite ? *sprite : plain;
  const Slices across = SliceAxis(shown, LocalRect(), 0), upward = SliceAxis(shown, LocalRect(), 1);
  const Ref<Node> node = GetNode();
  const Vec3 flip{flipX ? -1 : 1, flipY ? -1 : 1, 1}, normal = -node->Forward();
  const auto corner = [&](int x, int y) {
    const Vec3 local = Vec3(across.positions[x], upward.positions[y], 0) * flip;
    return Vertex{node->TransformPoint(local), {across.uvs[x], upward.uvs[y]}, color, normal, 0};
  };

  Geometry geometry;
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      // Cells without area are left out, so a sprite without borders makes one quad instead of
      // nine.
      if (across.positions[x] == across.positions[x + 1] || upward.positions[y] == upward.positions[y + 1]) continue;
      geometry.AddQuad(corner(x, y), corner(x, y + 1), corner(x + 1, y + 1), corner(x + 1, y));
    }
  }
  list.AddTriangles(geometry.vertices, geometry.indices, material, shown.texture, &properties);
  // A panel may be given a sprite later, so the programs for drawing it with a texture are asked
  // for as well.
  if (!sprite && list.IsForPrograms()) {
    list.AddTriangles(geometry.vertices, geometry.indices, material, DrawList::PictureToCome(), &properties);
  }
}

// Drops points that repeat the one before, as a segment without length has no direction. A loop is
// closed by repeating its first point: A, A, B, C becomes A, B, C, A. Two points are not closed.
std::vector<Vec3> LineRenderer::WorldPoints() const {
  std::vector<Vec3> path;
  for (Vec3 point : points) {
    if (!worldSpace) point = GetNode()->TransformPoint(point);
    if (path.empty() || !Approximately(point, path.back())) path.push_back(point);
  }
  if (loop && path.size() > 2 && !Approximately(path.front(), path.back())) path.push_back(path.front());
  return path;
}

Bounds LineRenderer::WorldBounds() const {
  const std::vector<Vec3> path = WorldPoints();
  if (path.empty()) return {Position(), Position()};
  Bounds bounds{path[0], path[0]};
  for (Vec3 point : path) bounds.Encapsulate(point);
  float widest = 0;
  for (const Keyframe& key : widthCurve.Keys()) widest = std::max(widest, std::abs(key.value * width));
  return bounds.Padded(widest);
}

void LineRenderer::Submit(DrawList& list) {
  const std::vector<Vec3> path = WorldPoints();
  if (path.size() < 2) return;
  const std::uint32_t last = path.size() - 1;
  std::vector<float> travelled{0};
  for (std::uint32_t i = 0; i < last; ++i) travelled.push_back(travelled[i] + Distance(path[i], path[i + 1]));

  const DrawView& view = list.View();
  const auto segment = [&](std::uint32_t i) { return Normalized(path[i + 1] - path[i]); };
  // Caps are kept apart until the end, because the ribbon's indices count on exactly two vertices
  // for each point.
  Geometry ribbon, caps;
  for (std::uint32_t i = 0; i <= last; ++i) {
    // An open line has no segment before its first point or after its last, so the nearest one
    // stands in. A loop wraps round, which gives both ends of the seam the same direction.
    const Vec3 arriving = segment(i > 0 ? i - 1 : loop ? last - 1 : 0);
    const Vec3 along = Normalized(arriving + segment(i < last ? i : loop ? 0 : last - 1));
    const Vec3 normal = Normalized(facing.value_or(view.orthographic ? -view.forward : view.position - path[i]));
    // The length cannot be zero here: there are at least two points, and neighbours differ.
    const float fraction = travelled[i] / travelled[last];
    // Wider at a corner, up to twice, so that the segments keep their width.
    const float halfWidth = width * widthCurve.Evaluate(fraction) / 2 / std::max(Dot(along, arriving), 0.5f);
    const Vec3 side = Normalized(Cross(along, normal)) * halfWidth;
    const float u = textureLength > 0 ? travelled[i] / textureLength : fraction;
    const Vertex middle{path[i], {u, 0.5f}, colors.Evaluate(fraction), normal};

    for (float sign : {-1.f, 1.f}) {
      Vertex& edge = ribbon.vertices.emplace_back(middle);
      edge.position += side * sign;
      edge.uv.y += sign / 2;
    }
    if (i > 0)
      ribbon.indices.insert(ribbon.indices.end(), {2 * i - 2, 2 * i - 1, 2 * i + 1, 2 * i - 2, 2 * i + 1, 2 * i});
    if (roundCaps && !loop && (i == 0 || i == last)) {
      // Turns both side and outward round at the start, so the cap points away from the line and
      // its triangles keep the same winding as at the end.
      const float sign = i == 0 ? -1 : 1;
      AddRoundCap(caps, middle, side * sign, along * halfWidth * sign);
    }
  }
  ribbon.Append(caps, Mat4(1));
  list.AddTriangles(ribbon.vertices, ribbon.indices, material, nullptr, &properties);
}

}  // namespace Engine
