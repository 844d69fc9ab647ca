#pragma once

#include "engine/render/Lighting.h"
#include "engine/render/Renderer.h"
#include "engine/render/internal/Gpu.h"

namespace Engine::Internal {

// What queues from here up hold is sorted for blending.
inline constexpr int FirstBlendedQueue = RenderQueue::Transparent - 500;

// The shadow map as lit shaders read it.
struct ShadowLookup {
  GLuint texture = 0;
  ShaderVariant variant = ShaderVariant::Plain;
  Mat4 fromWorld{1};
  float worldTexel = 0, mapTexel = 0;
};

// Shaders, each with a way of drawing it.
using Programs = std::vector<std::pair<ShaderPtr, ProgramOptions>>;

// Of the portraits made since the last call that are still to be drawn.
Programs ProgramsOfNewPortraits();

// Everything that is drawn from one point of view: gathered, then sorted, batched and drawn.
class Pass final : public DrawList {
 public:
  // One for programs only gathers, to find what drawing would compile.
  enum class Purpose { Color, Shadows, Programs };

  struct Item {
    MeshPtr mesh;  // none for triangles
    const GpuMesh* buffers = nullptr;
    std::uint32_t firstIndex = 0, indexCount = 0;  // of triangles
    Mat4 toWorld{1};
    Color tint;
    MaterialPtr material;
    TexturePtr texture;
    const PropertyBlock* properties = nullptr;
    std::optional<Rect> clip;
    bool mirrored = false, outlined = false, grouped = false;

    int queue = 0, order = 0;
    float distance = 0;
    std::uint64_t batch = 0;  // equal for items that can share a draw call
  };

  // `pixelError` is how far, in pixels, a mesh's level of detail may stray from its true shape.
  Pass(const DrawView& view, float pixelError, Purpose purpose = Purpose::Color);

  void Gather(Renderer& renderer, const Bounds& bounds);
  // Behind everything opaque; or, with the picture so far, over everything.
  void AddSky(const MaterialPtr& material, std::optional<Rect> part = {});
  void AddScreenPass(const MaterialPtr& material, const TexturePtr& picture);

  const DrawView& View() const override { return view; }
  bool IsForPrograms() const override { return purpose == Purpose::Programs; }
  void AddMesh(const MeshPtr& mesh, const MaterialPtr& material, const Mat4& toWorld, Color tint,
               const PropertyBlock* properties) override;
  void AddTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                    const MaterialPtr& material, const TexturePtr& texture, const PropertyBlock* properties) override;
  void AddRenderer(Renderer& member) override;
  void PushClip(Vec3 corner, Vec3 oppositeCorner) override;
  void PopClip() override;

  bool HasLitItems() const;
  // Of one for programs: those that show a picture that is not on the device yet, which would be read or drawn.
  void LeaveOutWhatWaitsForPictures();
  // Comes before the target is bound, since it may draw pictures of its own.
  void PrepareTextures() const;
  // Into the bound target, leaving GL ready to clear and blit. It uses up the items.
  void Draw(const Lighting& lighting, const ShadowLookup& shadows = {});

  // What drawing the items would compile, each item with each of `colorVariants` (for lit ones), and the programs of
  // their shadows if they cast any. Nothing is drawn.
  Programs ProgramsToDraw(const Lighting& lighting, std::span<const ShaderVariant> colorVariants,
                          bool castsShadows) const;

  // Counts every pass since it was last reset.
  static DrawStatistics& Statistics();

  std::vector<Item> items;

 private:
  // What the items of the renderer being gathered have in common.
  struct Source {
    int order = 0;
    float distance = 0;
    bool outlined = false, grouped = false;
  };

  void Add(Item item);
  void Sort();
  void UploadTriangles();
  void UploadUniforms(const Lighting& lighting, const ShadowLookup& shadows) const;
  Vec2 ToPixel(Vec3 world) const;
  bool IsClippedAway(const Bounds& bounds) const;
  void DrawSingleShadows();
  void DrawBatch(std::span<const Item> batch, std::size_t firstInstanceValue, const ProgramOptions& options) const;
  float ToleranceFor(const Mesh& mesh, const Mat4& toWorld) const;

  DrawView view;
  Purpose purpose;
  float toleranceAtUnitDistance;
  int outlineLayer;
  Source source;
  std::vector<Rect> clips;
  Geometry triangles;
};

// Folds the bytes of a value into a hash.
template <class T>
std::uint64_t Mix(std::uint64_t hash, const T& value) {
  const std::string_view bytes(reinterpret_cast<const char*>(&value), sizeof value);
  return (std::rotl(hash, 23) ^ std::hash<std::string_view>()(bytes)) * 0x9e3779b97f4a7c15;
}

}  // namespace Engine::Internal
