#pragma once

#include <GLES3/gl3.h>

#include <map>

#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/internal/ShaderSource.h"

// The GL side of meshes, textures and shaders. Everything here needs a context, but for the destructors.
namespace Engine::Internal {

// Owns one GL object. Its deletion waits for the next picture, so its owner may go at any time, also at exit.
class GlObject {
 public:
  enum Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

  explicit GlObject(Kind kind);
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;
  ~GlObject();
  operator GLuint() const { return name; }

  static void DeleteAbandoned();

 private:
  Kind kind;
  GLuint name = 0;
};

// Colour and depth to draw into, and the texture that the picture ends up in.
class DrawTarget {
 public:
  DrawTarget(Vec2i size, int samples);
  static int LargestSide();

  Vec2i DrawnSize() const { return size * oversampling; }

  void Bind() const;
  // The picture itself, at its own size: what is drawn there after `Resolve` is not oversampled.
  void BindPicture() const;
  // Binds it too.
  void Clear(Color background) const;
  // Brings the texture up to date.
  void Resolve() const;
  // Both of the resolved picture.
  void CopyTo(GLuint framebuffer) const;
  Bitmap Read() const;

  const Vec2i size;
  const int samples;
  const int oversampling;  // pixels drawn along each side of one in the picture
  const GlObject texture{GlObject::Texture};
  const GlObject resolved{GlObject::Framebuffer};

 private:
  GlObject antialiased{GlObject::Framebuffer};
  GlObject color{GlObject::Renderbuffer}, depth{GlObject::Renderbuffer}, pictureDepth{GlObject::Renderbuffer};
};

struct GpuMesh {
  GpuMesh();
  void Upload(const Geometry& geometry, GLenum usage);

  GlObject layout{GlObject::VertexArray}, vertices{GlObject::Buffer}, indices{GlObject::Buffer};
  int indexCount = 0;
  std::uint64_t serial = 0;  // never the same for two uploads

  // Of a level of detail, whose index buffer holds its triangles a second time, backwards: its bare shape.
  std::vector<Vec3> positions;
  std::vector<std::uint32_t> corners;
};

struct GpuTexture {
  GlObject name{GlObject::Texture};
  Vec2i size;
  std::unique_ptr<DrawTarget> target;  // once a camera has drawn into it
};

struct GpuProgram {
  GlObject name{GlObject::Program};
  bool linked = false;
  std::vector<GLint> uniforms;  // as GpuShader::uniforms
  double lastDrawn = 0;         // on the simulation's unscaled clock
};

struct GpuShader {
  struct Uniform {
    PropertyId id;
    bool isFloat;
  };
  struct Sampler {
    PropertyId id;
    TexturePtr whenUnset;
  };

  std::vector<Uniform> uniforms;
  std::vector<PropertyId> instanceValues;
  std::vector<Sampler> samplers;  // on the texture units after the shadow map's
  std::map<ProgramOptions, std::unique_ptr<GpuProgram>> programs;
};

inline constexpr int ShadowMapUnit = 0, FirstSamplerUnit = 1;

// What cameras were asked to render into it later, now.
void DrawLaterRendersInto(const RenderTexture& texture);

struct Gpu {
  // Whether it is Mesa's software renderer, where other things are quick than on a graphics chip.
  static bool IsSoftware();

  // The level of detail nearest to a tolerance in the mesh's own units.
  static const GpuMesh& Of(Mesh& mesh, float tolerance);
  static GpuShader& Of(Shader& shader);
  // One that does not compile is logged once, and is not `linked`.
  static const GpuProgram& ProgramOf(Shader& shader, const ProgramOptions& options);
  // How many programs have been compiled so far.
  static int Compiled();
  // Compiles it now if it is not yet, and counts it as drawn with.
  static void Want(Shader& shader, const ProgramOptions& options) { ProgramOf(shader, options); }
  // Counts it as drawn with, if it is compiled.
  static void Keep(Shader& shader, const ProgramOptions& options);
  // Lets go of the programs that compiled but have not been drawn with for `seconds`: they are linked again when next
  // wanted. How many went.
  static int LetUnusedProgramsGo(double seconds);

  // Whether its pixels are on the device, as they are once it has been drawn.
  static bool IsOnDevice(const Texture& texture);
  // May draw a picture of its own, so it comes before a pass binds its target.
  static void Prepare(Texture& texture);
  static void Bind(const Texture& texture, int unit);
  // What a prepared texture holds on the device, with straight alpha again.
  static Bitmap Read(const Texture& texture);
  static DrawTarget& TargetOf(RenderTexture& texture, int samples);
};

}  // namespace Engine::Internal
