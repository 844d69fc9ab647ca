#pragma once

#include <memory>

// What is drawn is shared, and lives as long as something holds it. None of it needs a GL context until it is drawn.
namespace Engine {

class Material;
class Mesh;
class RenderTexture;
class Shader;
class Texture;
struct Sprite;

using MaterialPtr = std::shared_ptr<Material>;
using MeshPtr = std::shared_ptr<Mesh>;
using RenderTexturePtr = std::shared_ptr<RenderTexture>;
using ShaderPtr = std::shared_ptr<Shader>;
using SpritePtr = std::shared_ptr<Sprite>;
using TexturePtr = std::shared_ptr<Texture>;

namespace Internal {
struct Gpu;
struct GpuMesh;
struct GpuShader;
struct GpuTexture;
}  // namespace Internal

}  // namespace Engine
