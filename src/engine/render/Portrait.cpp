/*
 * Turns posed meshes into a picture that is rendered when first used, not when it is asked for.
 * ToTexture copies the portrait into a PortraitTexture and lists it weakly, so that
 * ProgramsOfNewPortraits can name the programs it will need beforehand. The first draw or read
 * runs Render, which frames the subjects, gathers them into one Pass, draws them into a separate
 * target and reads the result back. The texture then lets go of its portrait, and dropped pixels
 * come back from the device.
 */
#include "engine/render/Portrait.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/internal/Pass.h"

namespace Engine {
namespace {

using namespace Internal;

constexpr int Samples = 4;
constexpr float PixelError = 0.25f;
// In radii of the subjects: far enough for a gentle perspective.
constexpr float CameraDistance = 4.5f;

std::vector<Vec3> SubjectPoints(const Portrait& portrait) {
  std::vector<Vec3> points;
  for (const Portrait::Subject& subject : portrait.subjects) {
    if (!subject.mesh) continue;
    for (const Vertex& vertex : subject.mesh->Vertices())
      points.push_back(MultiplyPoint(subject.pose, vertex.position));
  }
  // Around reads points[0], so a portrait without vertices is framed as a single point at the
  // origin.
  if (points.empty()) points.emplace_back();
  return points;
}

Bounds Around(const std::vector<Vec3>& points) {
  Bounds bounds{points[0], points[0]};
  for (Vec3 point : points) bounds.Encapsulate(point);
  return bounds;
}

DrawView FramingView(const Portrait& portrait) {
  std::vector<Vec3> points = SubjectPoints(portrait);
  const Bounds bounds = Around(points);
  // The floor keeps the eye away from a lone point, so that the division by depth below has
  // something to divide by.
  const float radius = std::max(Magnitude(bounds.Extents()), 0.01f);
  const Quat facing = Euler(portrait.angles.x, portrait.angles.y, 0);
  const Vec3 eye = bounds.Center() - facing * Forward * radius * CameraDistance;
  const Mat4 toView = glm::translate(glm::mat4_cast(Inverse(facing)), -eye);

  // The box's half diagonal is the radius, so depths run from 3.5 to 5.5 radii: between the near
  // plane at 1 and the far one at 6.5.
  const float nearPlane = radius;
  for (Vec3& point : points) {
    point = MultiplyPoint(toView, point);
    // Slides each point along its ray onto the near plane, where the outline can be measured in
    // the units that frustum takes.
    point *= nearPlane / point.z;
  }
  const Bounds outline = Around(points);
  const Vec2 size(portrait.width, portrait.height), needed = XY(outline.Extents()) / size;
  // The tighter axis decides for both, which keeps pixels square. Half extents of 0.1 by 0.05 in a
  // 256 by 256 picture at zoom 0.92 give a half of about 0.109 each way, so the width fills 0.92
  // of the picture.
  const Vec2 half = size * std::max({needed.x, needed.y, 1e-7f}) / portrait.zoom;
  const Mat4 projection = glm::frustum(-half.x, half.x, -half.y, half.y, nearPlane, radius * (CameraDistance + 2));
  // Perspective can put the outline's middle off the axis. Shifting after the projection centres
  // it without turning the camera.
  const Mat4 centring = Trs(ToVec3(-XY(outline.Center()) / half));
  return {centring * projection * toView, eye, facing * Right, facing * Up, facing * Forward, size};
}

Pass Gather(const Portrait& portrait, DrawView view, Pass::Purpose purpose) {
  Pass pass(view, PixelError, purpose);
  for (const Portrait::Subject& subject : portrait.subjects) {
    pass.AddMesh(subject.mesh, subject.material, subject.pose, {}, &subject.properties);
  }
  return pass;
}

// The sun keeps its place beside the camera, whichever side is shown.
Lighting LightingOf(const Portrait& portrait) {
  Lighting lighting = portrait.lighting;
  lighting.toSun = Euler(0, portrait.angles.y, 0) * lighting.toSun;
  lighting.hazeStart = std::numeric_limits<float>::max();
  return lighting;
}

Bitmap Render(const Portrait& portrait) {
  const DrawTarget target({portrait.width, portrait.height}, Samples);
  DrawView view = FramingView(portrait);
  // Must come before Gather, which takes the view by value: a later change would not reach the
  // pass.
  view.oversampling = target.oversampling;
  Pass pass = Gather(portrait, view, Pass::Purpose::Color);
  pass.PrepareTextures();
  const Lighting lighting = LightingOf(portrait);
  target.Clear(portrait.background);
  pass.Draw(lighting);
  target.Resolve();
  return target.Read();
}

// Stays clear until somebody looks. Once drawn with, it is held only on the device.
class PortraitTexture : public Texture {
 public:
  // Without pixels until it is drawn: many portraits wait on a screen that never shows them.
  explicit PortraitTexture(const Portrait& portrait) : Texture({}), pending(portrait) {
    // Set directly, because SetPixels throws when the count of pixels does not match the size. A
    // width without pixels is what PixelsDropped looks for.
    bitmap.width = portrait.width, bitmap.height = portrait.height;
  }

  const Bitmap& Pixels() override {
    PrepareToDraw();
    return Texture::Pixels();
  }

 protected:
  void PrepareToDraw() override {
    // Without a context the portrait stays pending, so a later call can still render it.
    if (!pending || !Graphics::EnsureContext()) return;
    SetPixels(Render(*std::exchange(pending, std::nullopt)));
    // SetPixels has just marked the texture as edited. Left so, CanRemakePixels would refuse and
    // the pixels would stay in memory.
    edited = false;
    GlObject::DeleteAbandoned();  // or a screen of portraits would hold all their large targets at once
  }
  bool CanRemakePixels() const override { return !edited && !pending; }

 public:
  Programs ProgramsToDraw() const {
    if (!pending) return {};
    static constexpr std::array variants{ShaderVariant::Plain};
    return Gather(*pending, {.pixelSize = Vec2(pending->width, pending->height)}, Pass::Purpose::Programs)
        .ProgramsToDraw(LightingOf(*pending), variants, false);
  }

 private:
  // Reads the device instead of rendering again, since the portrait was given up at the first
  // drawing.
  Bitmap RemakePixels() override { return Graphics::EnsureContext() ? Gpu::Read(*this) : Texture::RemakePixels(); }
  void PixelsEdited() override { edited = true; }

 private:
  std::optional<Portrait> pending;
  bool edited = false;
};

// Poses build up from the local transforms of the children, so the root's own transform and active
// state play no part. A child at (0, 1, 0) with a child of its own at (0, 2, 0) puts the latter at
// (0, 3, 0) when nothing is turned or scaled.
void AddSubtree(Portrait& portrait, Ref<Node> node, const Mat4& pose) {
  for (const Ref<MeshRenderer>& renderer : node->GetAll<MeshRenderer>()) {
    if (renderer->IsEnabled()) {
      portrait.subjects.push_back({renderer->mesh, pose, renderer->material, renderer->properties});
    }
  }
  for (const Ref<Node>& child : node->Children()) {
    if (!child->IsActiveSelf()) continue;
    AddSubtree(portrait, child, pose * Trs(child->LocalPosition(), child->LocalRotation(), child->LocalScale()));
  }
}

// Those not yet drawn, whose programs have not been asked for.
std::vector<std::weak_ptr<PortraitTexture>>& NewPortraits() {
  static auto& portraits = *new std::vector<std::weak_ptr<PortraitTexture>>;
  return portraits;
}

}  // namespace

Portrait& Portrait::Add(MeshPtr mesh, const Mat4& pose, Color tint) {
  subjects.push_back({std::move(mesh), pose});
  subjects.back().properties.SetColor(Material::ColorId(), tint);
  return *this;
}

Portrait& Portrait::Add(Ref<Node> root, const Mat4& pose) {
  AddSubtree(*this, root, pose);
  return *this;
}

Internal::Programs Internal::ProgramsOfNewPortraits() {
  Programs programs;
  // The exchange empties the list, so each portrait is asked once. Those destroyed meanwhile fail
  // to lock and are skipped.
  for (const auto& portrait : std::exchange(NewPortraits(), {})) {
    if (const auto texture = portrait.lock())
      std::ranges::move(texture->ProgramsToDraw(), std::back_inserter(programs));
  }
  return programs;
}

TexturePtr Portrait::ToTexture() const {
  // The copy lets the caller go on changing this portrait, but meshes and materials are shared:
  // changes to them before the first drawing still show.
  auto texture = std::make_shared<PortraitTexture>(*this);
  NewPortraits().push_back(texture);
  return texture;
}

}  // namespace Engine
