/*
 * Draws a system's live particles, either as one mesh each or as squares gathered into a single
 * batch. Size and color follow curves over each particle's age, speed stretches the height, and
 * the facing decides the rotation. Particles are stored in world or node space depending on
 * `worldSpace`, so both the bounds and the drawing convert them where needed.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

using Particle = ParticleSystem::Particle;
using Facing = ParticleSystem::Facing;

// Drawn once, on first use, and then shared. The dot is opaque up to 27 pixels from the middle and
// fades to nothing at 31, so its edge does not touch the texture's border.
const TexturePtr& RoundDot() {
  static const TexturePtr dot = [] {
    constexpr int Size = 64;
    constexpr float Radius = Size / 2.f, SoftEdge = 4;
    const TexturePtr texture = Texture::Create(Size, Size);
    for (int y = 0; y < Size; ++y) {
      for (int x = 0; x < Size; ++x) {
        const float inside = Radius - 1 - Distance(Vec2(x, y) + 0.5f, Vec2(Radius));
        texture->SetPixel(x, y, Color::White.WithAlpha(SmoothStep(0, 1, inside / SoftEdge)));
      }
    }
    return texture;
  }();
  return dot;
}

Quat Orientation(const Particle& particle, Facing facing, Vec3 velocity, const DrawView& view, Quat toCamera,
                 Quat ofNode) {
  switch (facing) {
    case Facing::Camera: return toCamera * AngleAxis(particle.rotation, Forward);
    // The phase sets where the tumbling starts: 0.25 is a quarter turn ahead.
    case Facing::Tumble: return AngleAxis(particle.rotation + particle.phase * 360, particle.axis);
    // Velocity serves as up, so that stretching lengthens the square along its motion, while it
    // faces along the view as far as that allows.
    case Facing::Velocity: return LookRotation(ProjectOnPlane(view.forward, velocity), velocity);
    case Facing::Ground: return Euler(90, particle.rotation, 0);
    case Facing::Upright: return ofNode * AngleAxis(particle.rotation, Up);
  }
  return Identity;
}

}  // namespace

Bounds ParticleSystem::WorldBounds() const {
  if (particles.empty()) return {Position(), Position()};
  // Starting at 1 means that a curve staying below 1 does not shrink the bounds.
  float growth = 1;
  for (const Keyframe& key : sizeOverLife.Keys()) growth = std::max(growth, key.value);
  Bounds bounds{particles.front().position, particles.front().position};
  for (const Particle& particle : particles) {
    // Using the full height as reach covers a square at any rotation, as half its diagonal is
    // shorter.
    const float reach = particle.size * growth * (1 + stretch * Magnitude(particle.velocity));
    bounds.Encapsulate(Bounds{particle.position, particle.position}.Padded(reach));
  }
  return worldSpace ? bounds : bounds.Transformed(GetNode()->WorldMatrix());
}

void ParticleSystem::Submit(DrawList& list) {
  const MaterialPtr& drawnWith = material ? material : DefaultMaterial();
  // The dot is used only when neither the system nor the material has a picture. If just the
  // material has one, `picture` stays null.
  const TexturePtr picture = texture || drawnWith->MainTexture() ? texture : RoundDot();
  if (particles.empty()) {
    // One particle shows how they all are drawn.
    if (!list.IsForPrograms()) return;
    if (mesh) return list.AddMesh(mesh, drawnWith, GetNode()->WorldMatrix(), {}, &properties);
    // A square without size shows nothing but goes the same way as real ones.
    Geometry square;
    square.AddQuad({}, {}, {}, {});
    return list.AddTriangles(square.vertices, square.indices, drawnWith, picture, &properties);
  }
  const DrawView& view = list.View();
  const Quat toCamera = LookRotation(view.forward, view.up), ofNode = GetNode()->Rotation();
  const Mat4 toWorld = worldSpace ? Mat4(1) : GetNode()->WorldMatrix();
  const float scale = worldSpace ? 1 : NodeScale();

  Geometry squares;
  for (const Particle& particle : particles) {
    // With a lifetime of 4 and 1 remaining, the age is 0.75.
    const float age = 1 - InverseLerp(0, particle.lifetime, particle.remaining);
    const float width = particle.size * sizeOverLife.Evaluate(age) * scale;
    if (width <= 0) continue;
    // A stretch of 0.5 at speed 2 doubles the height.
    const float height = width * (1 + stretch * Magnitude(particle.velocity));
    const Color tint = particle.color * colorOverLife.Evaluate(age);
    const Vec3 center = MultiplyPoint(toWorld, particle.position);
    const Quat turn = Orientation(particle, facing, MultiplyVector(toWorld, particle.velocity), view, toCamera, ofNode);
    if (mesh) {
      list.AddMesh(mesh, drawnWith, Trs(center, turn, {width, height, width}), tint, &properties);
      continue;
    }
    const Vec3 right = turn * Right * (width / 2), up = turn * Up * (height / 2);
    squares.AddQuad({center - right - up, {0, 0}, tint}, {center - right + up, {0, 1}, tint},
                    {center + right + up, {1, 1}, tint}, {center + right - up, {1, 0}, tint});
  }
  // Also ends the mesh case, where nothing was gathered.
  if (squares.indices.empty()) return;
  list.AddTriangles(squares.vertices, squares.indices, drawnWith, picture, &properties);
}

}  // namespace Engine
