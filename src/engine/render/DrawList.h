#pragma once

#include <span>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Engine {

class Renderer;

// The point of view that a list is drawn from.
struct DrawView {
  Mat4 viewProjection;
  Vec3 position;
  Vec3 right = Right, up = Up, forward = Forward;  // for billboards
  Vec2 pixelSize;                                  // of the target, which a capture makes larger than the screen
  bool orthographic = false;
  int oversampling = 1;  // the target draws this many pixels along each side of one of those
};

// What a renderer hands its geometry to while a picture is drawn. Geometry is copied; property blocks must stay as
// they are until the picture is done. Neighbours with the same material and texture become one draw call.
class DrawList {
 public:
  virtual const DrawView& View() const = 0;
  // Whether the list only learns what drawing would take, before a scene's first picture. A renderer then also hands
  // over what it can show but does not now: its hidden parts, an effect that has not started, a picture still to come.
  // Shapes and places do not matter then.
  virtual bool IsForPrograms() const { return false; }
  // Stands there for a picture that is still to come.
  static const TexturePtr& PictureToCome();

  // Without a material: Material::Plastic. `tint` multiplies "_Color".
  virtual void AddMesh(const MeshPtr& mesh, const MaterialPtr& material, const Mat4& toWorld, Color tint = {},
                       const PropertyBlock* properties = nullptr) = 0;
  // In world space. Without a material: Material::Unlit. A texture stands in for "_MainTex".
  virtual void AddTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                            const MaterialPtr& material, const TexturePtr& texture = {},
                            const PropertyBlock* properties = nullptr) = 0;
  // For a RendererGroup: draws one of its members here, in order, if that is enabled.
  virtual void AddRenderer(Renderer& member) = 0;

  // Until the matching pop, only what lies inside the upright screen rectangle between two world points is drawn.
  // Clips nest.
  virtual void PushClip(Vec3 corner, Vec3 oppositeCorner) = 0;
  virtual void PopClip() = 0;

 protected:
  ~DrawList() = default;
};

}  // namespace Engine
