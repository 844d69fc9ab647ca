#pragma once

#include <vector>

#include "engine/core/Node.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace Engine {

// Meshes posed for a picture: a cover, a list item, a sign.
struct Portrait {
  struct Subject {
    MeshPtr mesh;
    Mat4 pose{1};
    MaterialPtr material;
    PropertyBlock properties;
  };

  Portrait& Add(MeshPtr mesh, const Mat4& pose = Mat4(1), Color tint = {});
  // The meshes at and below a node, as they are now, in that node's space. It may be dormant, or a prototype.
  Portrait& Add(Ref<Node> root, const Mat4& pose = Mat4(1));

  // The picture is rendered when it is first drawn or read, framed to fit.
  TexturePtr ToTexture() const;
  SpritePtr ToSprite() const { return Sprite::Create(ToTexture()); }

  int width = 256, height = 256;
  Vec2 angles{20, -25};  // the camera's pitch and yaw; at (0, 0) it looks along +z
  float zoom = 0.92f;    // the part of the picture that the subjects fill; above 1 crops them
  Color background = Color::Clear;
  Lighting lighting;
  std::vector<Subject> subjects;
};

}  // namespace Engine
