/*
 * Collects what one view shows and draws it in as few calls as it can. `Gather` lets a renderer
 * submit itself, which calls back into `AddMesh` and `AddTriangles`, and these end in `Add`, where
 * an item gets its queue, distance and batch. Textures have to be prepared before `Draw`, which
 * sorts the items, streams the values of all instances at once, draws batch after batch and leaves
 * the pass empty. The same collecting serves shadows, which draw positions alone, and
 * `ProgramsToDraw`, which names the shader programs that a picture will need. All passes share one
 * set of stream buffers.
 */
#include "engine/render/internal/Pass.h"

#include <glm/gtc/matrix_access.hpp>

#include "engine/core/Error.h"
#include "engine/core/Time.h"

namespace Engine::Internal {
namespace {

// A software device sorts every triangle of a picture into the tiles it covers before it fills any, which for a whole
// scene holds tens of megabytes at once. Letting it fill what it has every so many triangles, one part behind, keeps
// that to a couple of parts and still lets sorting and filling overlap. A graphics chip is left to its own pace.
class DrawingPace {
 public:
  // Starts from the running total of the statistics, as other passes may have counted before.
  explicit DrawingPace(int triangles) : start(triangles) {}
  DrawingPace(const DrawingPace&) = delete;
  DrawingPace& operator=(const DrawingPace&) = delete;
  ~DrawingPace() {
    if (waiting) glDeleteSync(waiting);
  }

  // Takes the running total as well. Starting from 0, a call at 15000 sets a fence and goes on;
  // one at 30000 waits for that fence and sets the next, so the device is at most about a part
  // behind.
  void Drew(int triangles) {
    if (triangles - start < PartTriangles || !Gpu::IsSoftware()) return;
    start = triangles;
    if (waiting) {
      // The flush makes sure that the fence reaches the device. Without it, a wait with no time
      // limit might not end.
      glClientWaitSync(waiting, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
      glDeleteSync(waiting);
    }
    waiting = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  }

 private:
  static constexpr int PartTriangles = 15000;
  int start;
  GLsync waiting = nullptr;
};

using Item = Pass::Item;

// Things nearer than this get no finer detail, which also keeps the tolerance above zero when the
// eye is inside a mesh's bounds.
constexpr float NearestDetailDistance = 0.5f;
// Batches with 12 copies or more stay instanced, and smaller ones are merged by
// `DrawSingleShadows`.
constexpr int FewestInstancedShadows = 12;

// Filled anew by each pass.
struct Streams {
  GpuMesh triangles;
  GlObject shapeLayout{GlObject::VertexArray}, shapePositions{GlObject::Buffer}, shapeCorners{GlObject::Buffer};
  GlObject instances{GlObject::Buffer}, uniforms{GlObject::Buffer};
};

// Made at the first call rather than at start, as its GL objects need a context.
Streams& SharedStreams() {
  static Streams streams;
  return streams;
}

// The renderer's own properties go before those of the material.
Vec4 ValueOf(const Item& item, PropertyId id) {
  const Vec4* own = item.properties ? item.properties->Find(id) : nullptr;
  return own ? *own : item.material->GetVector(id);
}

// The texture given with the item comes first, but for the main sampler alone. Then come the
// item's properties, the material and the sampler's single pixel.
TexturePtr TextureOf(const Item& item, const GpuShader::Sampler& sampler) {
  if (item.texture && sampler.id == Material::MainTextureId()) return item.texture;
  TexturePtr texture = item.properties ? item.properties->GetTexture(sampler.id) : nullptr;
  if (!texture) texture = item.material->GetTexture(sampler.id);
  return texture ? texture : sampler.whenUnset;
}

bool WritesDepth(const Item& item) {
  static const PropertyId id = "_ZWrite";
  const Vec4* own = item.properties ? item.properties->Find(id) : nullptr;
  // A property of the item can overrule the material here: 0 turns writing off and anything else
  // turns it on.
  return own ? own->x != 0 : item.material->state.depthWrite;
}

GpuShader& ShaderOf(const Item& item) { return Gpu::Of(*item.material->GetShader()); }
bool IsLit(const Item& item) { return item.material->GetShader()->Definition().kind == ShaderKind::Lit; }

bool IsTextured(const Item& item) {
  return std::ranges::any_of(ShaderOf(item).samplers,
                             [&](const auto& sampler) { return TextureOf(item, sampler) != sampler.whenUnset; });
}

// Mixes in all that one draw call has to have in common: buffers, material, flags, clip, uniforms
// and textures. Matrix, tint and instance values may differ between copies of a mesh and are left
// out. Anything new that is set once per draw call belongs in here too, or items that differ in it
// would be drawn alike.
std::uint64_t BatchOf(const Item& item) {
  const std::array flags{item.mirrored, item.outlined, item.grouped, WritesDepth(item)};
  std::uint64_t hash = Mix(Mix(Mix(0, item.buffers), item.material.get()), flags);
  if (item.clip) hash = Mix(hash, *item.clip);
  const GpuShader& shader = ShaderOf(item);
  for (const auto& uniform : shader.uniforms) hash = Mix(hash, ValueOf(item, uniform.id));
  for (const auto& sampler : shader.samplers) hash = Mix(hash, TextureOf(item, sampler).get());
  // A run of triangles is a single instance.
  if (!item.mesh) {
    for (PropertyId id : shader.instanceValues) hash = Mix(hash, ValueOf(item, id));
  }
  return hash;
}

// Writes three rows of the matrix, the fourth being 0 0 0 1 for any placement, and then one vector
// for each instance value. With two such values an instance takes 5 vectors, the count that
// `DrawBatch` hands to `PointAtInstances`.
void AppendInstance(std::vector<Vec4>& values, const Item& item) {
  for (int row = 0; row < 3; ++row) values.push_back(glm::row(item.toWorld, row));
  const Vec4 tint{item.tint.r, item.tint.g, item.tint.b, item.tint.a};
  for (PropertyId id : ShaderOf(item).instanceValues) {
    // The tint goes into the colour alone, so a shader without it per instance shows no tint.
    values.push_back(id == Material::ColorId() ? ValueOf(item, id) * tint : ValueOf(item, id));
  }
}

void Toggle(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void ApplyState(const Item& item, CullMode cull) {
  const RenderState& state = item.material->state;
  Toggle(GL_BLEND, state.blend != BlendMode::Opaque);
  // The source counts in full, as its colour already contains its alpha.
  if (state.blend == BlendMode::Alpha) glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Adds light but keeps the alpha that is there.
  if (state.blend == BlendMode::Additive) glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
  // A source with alpha 0 leaves the picture as it was, since its premultiplied colour is 0 as
  // well: 0 + picture * 1. Opaque grey of 0.5 halves it.
  if (state.blend == BlendMode::Multiply) glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);

  Toggle(GL_CULL_FACE, cull != CullMode::Off);
  glCullFace(cull == CullMode::Front ? GL_FRONT : GL_BACK);
  // Front faces run clockwise. A mirrored matrix turns them round, so the test turns with it.
  glFrontFace(item.mirrored ? GL_CCW : GL_CW);

  const bool overEverything = item.queue == std::numeric_limits<int>::max();
  // GL writes depth only while the test is on. An item that writes without testing therefore keeps
  // it on and passes everywhere with GL_ALWAYS.
  Toggle(GL_DEPTH_TEST, !overEverything && (state.depthTest || WritesDepth(item)));
  glDepthFunc(state.depthTest ? GL_LEQUAL : GL_ALWAYS);
  glDepthMask(WritesDepth(item));

  Toggle(GL_SCISSOR_TEST, item.clip.has_value());
  if (item.clip) glScissor(item.clip->x, item.clip->y, item.clip->width, item.clip->height);
}

// The program has to be in use already. The uniforms match `program.uniforms` index by index, and
// for a float only the first component of the value is read.
void ApplyProperties(const Item& item, const GpuProgram& program) {
  const GpuShader& shader = ShaderOf(item);
  for (std::size_t i = 0; i < shader.uniforms.size(); ++i) {
    const Vec4 value = ValueOf(item, shader.uniforms[i].id);
    (shader.uniforms[i].isFloat ? glUniform1fv : glUniform4fv)(program.uniforms[i], 1, &value.x);
  }
  for (int unit = FirstSamplerUnit; const auto& sampler : shader.samplers) Gpu::Bind(*TextureOf(item, sampler), unit++);
}

// OpenGL ES 3.0 cannot start a draw at a later instance, so the attributes are moved to where the
// batch's values begin. With the first value at 10, attribute 2 starts 12 vectors in, at byte 192.
// The layout to change has to be bound.
void PointAtInstances(std::size_t firstValue, int valuesEach) {
  glBindBuffer(GL_ARRAY_BUFFER, SharedStreams().instances);
  for (int i = 0; MatrixAttribute + i < InstanceValueAttribute + MaxInstanceValues; ++i) {
    if (i < valuesEach) {
      glEnableVertexAttribArray(MatrixAttribute + i);
      glVertexAttribPointer(MatrixAttribute + i, 4, GL_FLOAT, GL_FALSE, valuesEach * sizeof(Vec4),
                            reinterpret_cast<void*>((firstValue + i) * sizeof(Vec4)));
    } else {
      // Layouts are reused by shaders with fewer values, and an array left on would read past what
      // this one provides.
      glDisableVertexAttribArray(MatrixAttribute + i);
    }
  }
}

// Each call gives the buffer new storage, so draws already issued keep the data they were given.
// For indices the layout has to be bound first, as it holds that binding.
template <class T>
void Stream(GLenum target, GLuint buffer, const std::vector<T>& values) {
  glBindBuffer(target, buffer);
  glBufferData(target, std::span(values).size_bytes(), values.data(), GL_STREAM_DRAW);
}

// The shapes of many meshes as one, in the world.
struct MergedShape {
  void Add(const Item& item) {
    // Corners count from the start of their own mesh, so they are moved up by the positions
    // already there: corner 2 of a mesh added after 100 positions becomes 102.
    const std::uint32_t first = positions.size();
    const Vec3 x(item.toWorld[0]), y(item.toWorld[1]), z(item.toWorld[2]), origin(item.toWorld[3]);
    for (const Vec3& local : item.buffers->positions)
      positions.push_back(origin + x * local.x + y * local.y + z * local.z);
    for (std::uint32_t corner : item.buffers->corners) corners.push_back(first + corner);
    // Everything is drawn as not mirrored, so the winding is turned here instead. Reversing the
    // whole tail turns each triangle too: 0 1 2 3 4 5 becomes 5 4 3 2 1 0.
    if (item.mirrored) std::reverse(corners.end() - item.buffers->indexCount, corners.end());
  }

  // For a shader that reads nothing but positions and the instance's matrix.
  void Bind() const {
    glBindVertexArray(SharedStreams().shapeLayout);
    Stream(GL_ELEMENT_ARRAY_BUFFER, SharedStreams().shapeCorners, corners);
    Stream(GL_ARRAY_BUFFER, SharedStreams().shapePositions, positions);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vec3), nullptr);
    // Attributes without an array take a constant. These are the rows of the identity, because the
    // positions are in the world already.
    for (int row = 0; row < 3; ++row) glVertexAttrib4f(MatrixAttribute + row, row == 0, row == 1, row == 2, 0);
  }

  std::vector<Vec3> positions;
  std::vector<std::uint32_t> corners;
};

// `Draw` and `ProgramsToDraw` both come through here, so that programs made ready ahead are the
// ones drawn with. Daylight is assumed only along with relayed uniforms, and so on a software
// device alone.
ProgramOptions OptionsFor(const Item& item, ShaderVariant variant, bool isDaylight) {
  const bool relays = Gpu::IsSoftware() && variant != ShaderVariant::Depth;
  return {.variant = variant,
          .textured = IsTextured(item),
          .opaque = item.material->state.blend == BlendMode::Opaque,
          .relaysUniforms = relays,
          .assumesDaylight = relays && isDaylight && IsLit(item)};
}

}  // namespace

// The length of the projection's second row tells how much of the picture's height one unit fills
// at distance 1, where the full height is 2. With a length of 2, 1000 pixels and an error of 1
// pixel, the tolerance is 2 / (2 * 1000) = 0.001 units.
Pass::Pass(const DrawView& view, float pixelError, Purpose purpose)
    : view(view),
      purpose(purpose),
      toleranceAtUnitDistance(2 * pixelError / (Magnitude(Vec3(glm::row(view.viewProjection, 1))) * view.pixelSize.y)),
      outlineLayer(purpose != Purpose::Shadows ? Layers::Index("Outlined") : -1) {}

// One running total for all passes, which nothing here sets back.
DrawStatistics& Pass::Statistics() {
  static DrawStatistics statistics;
  return statistics;
}

void Pass::Gather(Renderer& renderer, const Bounds& bounds) {
  const Vec3 offset = bounds.Center() - view.position;
  // What the renderer submits takes its order, distance and flags from here. An orthographic view
  // measures along its direction, as distance from the eye means nothing there.
  source = {.order = renderer.sortingOrder,
            .distance = view.orthographic ? Dot(offset, view.forward) : Magnitude(offset),
            .outlined = renderer.GetNode()->Layer() == outlineLayer,
            .grouped = dynamic_cast<RendererGroup*>(&renderer) != nullptr};
  clips.clear();
  renderer.Submit(*this);
  source = {};
  // A clip that the renderer pushed and did not pop must not reach the next one.
  clips.clear();
}

void Pass::AddSky(const MaterialPtr& material, std::optional<Rect> part) {
  // The item is changed after it was added, so `AddMesh` must not leave it out. `Gather` leaves no
  // clip open that could do so.
  AddMesh(Mesh::Quad(), material, Mat4(1), {}, nullptr);
  items.back().clip = part;
  items.back().queue = FirstBlendedQueue;
  // Behind the opaque items in the order of drawing, but ahead of the other blended ones.
  items.back().order = std::numeric_limits<int>::min();
}

void Pass::AddScreenPass(const MaterialPtr& material, const TexturePtr& picture) {
  AddMesh(Mesh::Quad(), material, Mat4(1), {}, nullptr);
  // The highest queue is drawn last, and `ApplyState` takes it as the sign to leave the depth test
  // off.
  items.back().queue = std::numeric_limits<int>::max();
  items.back().texture = picture;
}

// Works out how coarse a mesh may be before the error shows, in the mesh's own units. At 0.001 per
// unit of distance, a mesh scaled by 2 whose bounds are 10 away may be off by 0.001 / 2 * 10 =
// 0.005.
float Pass::ToleranceFor(const Mesh& mesh, const Mat4& toWorld) const {
  const auto stretch = [&](int axis) { return Magnitude(Vec3(toWorld[axis])); };
  // The largest stretch decides, being where an error grows most. The lower limit keeps a mesh
  // scaled to nothing from dividing by zero.
  const float tolerance = toleranceAtUnitDistance / std::max({stretch(0), stretch(1), stretch(2), 1e-6f});
  if (view.orthographic) return tolerance;
  const Vec3 nearest = mesh.GetBounds().Transformed(toWorld).ClosestPoint(view.position);
  return tolerance * std::max(Distance(nearest, view.position), NearestDetailDistance);
}

// The item keeps just the pointer to its properties, so they have to live until the pass is drawn.
void Pass::AddMesh(const MeshPtr& mesh, const MaterialPtr& material, const Mat4& toWorld, Color tint,
                   const PropertyBlock* properties) {
  if (!mesh || mesh->IsEmpty()) return;
  // Before the buffers are looked up, so that a mesh out of sight is not tessellated for nothing.
  if (!clips.empty() && IsClippedAway(mesh->GetBounds().Transformed(toWorld))) return;
  Item item{.mesh = mesh, .toWorld = toWorld, .tint = tint, .material = material, .properties = properties};
  if (!material) item.material = Material::Plastic();
  if (purpose == Purpose::Shadows) {
    // Blended things cast no shadow.
    if (item.material->state.queue >= FirstBlendedQueue) return;
    // Unless a shader moves its vertices, all shadows of a mesh are one batch.
    if (item.material->GetShader()->Definition().vertex.empty()) {
      item.material = Material::Plastic(), item.properties = nullptr;
    }
  }
  // Finding programs, any shape will do.
  item.buffers =
      purpose == Purpose::Programs ? &Gpu::Of(*Mesh::Quad(), 1) : &Gpu::Of(*mesh, ToleranceFor(*mesh, toWorld));
  // A negative determinant means an odd number of flipped axes. A mesh scaled by -1 along two axes
  // is merely turned and does not count.
  item.mirrored = glm::determinant(glm::mat3(toWorld)) < 0;
  item.outlined = source.outlined && item.material->state.blend == BlendMode::Opaque;
  Add(std::move(item));
}

void Pass::AddTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                        const MaterialPtr& material, const TexturePtr& texture, const PropertyBlock* properties) {
  if (purpose == Purpose::Shadows || indices.empty()) return;
  // The indices were found not to be empty above, as `max` needs at least one.
  if (std::ranges::max(indices) >= vertices.size()) throw Error("Triangles have an index beyond their vertices");
  Add({.firstIndex = static_cast<std::uint32_t>(triangles.indices.size()),
       .indexCount = static_cast<std::uint32_t>(indices.size()),
       .material = material ? material : Material::Unlit(),
       .texture = texture,
       .properties = properties});
  // The indices are shifted by the vertices of earlier calls, so they have to be added before this
  // call's vertices are. When `Add` has left the item out, its triangles stay in the list but are
  // not uploaded, because `UploadTriangles` copies only what items refer to.
  for (std::uint32_t index : indices) triangles.indices.push_back(index + triangles.vertices.size());
  triangles.vertices.insert(triangles.vertices.end(), vertices.begin(), vertices.end());
}

void Pass::Add(Item item) {
  if (!clips.empty()) {
    // Nested clips that do not overlap leave nothing to draw in.
    if (clips.back().width <= 0 || clips.back().height <= 0) return;
    item.clip = clips.back();
  }
  item.grouped = source.grouped;
  // A group's items are all drawn as blended ones, opaque materials included, so that they keep
  // their place among each other.
  item.queue = source.grouped ? RenderQueue::Transparent : item.material->state.queue;
  if (item.queue >= FirstBlendedQueue) {
    // The values of the whole renderer, so that its parts tie in distance and stay in the order
    // they were submitted.
    item.order = source.order, item.distance = source.distance;
  } else if (item.mesh) {
    // To its far side, so that the ground comes after what stands on it and hides it.
    const Bounds bounds = item.mesh->GetBounds().Transformed(item.toWorld);
    // A rock with its centre 10 away and half a diagonal of 2 counts as 12, while wide ground
    // under it counts as much farther.
    item.distance = Distance(bounds.Center(), view.position) + Magnitude(bounds.Extents());
  }
  // Without instancing, the item's place in the list gives it a batch to itself.
  item.batch = item.material->instancing ? BatchOf(item) : items.size();
  items.push_back(std::move(item));
}

// Submits a group's member under the order and distance of the group, which `Gather` has set.
// Groups within groups are passed over.
void Pass::AddRenderer(Renderer& member) {
  if (member.IsActiveAndEnabled() && !dynamic_cast<RendererGroup*>(&member)) member.Submit(*this);
}

Vec2 Pass::ToPixel(Vec3 world) const {
  const Vec4 clip = view.viewProjection * Vec4(world, 1);
  // Rounds to whole pixels of the picture before oversampling, so that a clip's edge does not cut
  // through one: halfway right of the middle, at 1000 wide and oversampled twice, is 750 and then
  // 1500. The limit on w avoids dividing by zero or less for points beside or behind the eye.
  return glm::round((Vec2(clip) / std::max(clip.w, 1e-6f) + 1.f) / 2 * view.pixelSize) * view.oversampling;
}

// Such as the models that have scrolled out of a list.
bool Pass::IsClippedAway(const Bounds& bounds) const {
  Vec2 min(Infinity), max(-Infinity);
  for (int corner = 0; corner < 8; ++corner) {
    // The three bits of the number choose between the lower and the upper end along x, y and z: 5
    // is 101 in binary, so x and z are at the top and y at the bottom.
    const Vec2 pixel = ToPixel(bounds.min + bounds.Size() * Vec3(corner & 1, corner >> 1 & 1, corner >> 2));
    min = glm::min(min, pixel), max = glm::max(max, pixel);
  }
  return !clips.back().Overlaps(Rect::FromCorners(min, max));
}

void Pass::PushClip(Vec3 corner, Vec3 oppositeCorner) {
  const Vec2 a = ToPixel(corner), b = ToPixel(oppositeCorner);
  // The first clip is held within the whole picture, and a nested one within the clip around it.
  const Rect outer = clips.empty() ? Rect::FromCorners({}, view.pixelSize * view.oversampling) : clips.back();
  clips.push_back(Rect::FromCorners(glm::max(glm::min(a, b), outer.Min()), glm::min(glm::max(a, b), outer.Max())));
}

void Pass::PopClip() {
  if (!clips.empty()) clips.pop_back();
}

bool Pass::HasLitItems() const {
  // Grouped items do not count, since they are drawn with the plain variant whatever their shader.
  return std::ranges::any_of(items, [](const Item& item) { return !item.grouped && IsLit(item); });
}

// The samplers' single pixels do not make an item wait. They may not be on the device yet either,
// but `PrepareTextures` brings them there.
void Pass::LeaveOutWhatWaitsForPictures() {
  std::erase_if(items, [](const Item& item) {
    return std::ranges::any_of(ShaderOf(item).samplers, [&](const auto& sampler) {
      const TexturePtr texture = TextureOf(item, sampler);
      return texture != sampler.whenUnset && !Gpu::IsOnDevice(*texture);
    });
  });
}

void Pass::PrepareTextures() const {
  for (const Item& item : items) {
    // Goes through the same choice of texture as `ApplyProperties`, so that each one bound later
    // has its GL texture.
    for (const auto& sampler : ShaderOf(item).samplers) Gpu::Prepare(*TextureOf(item, sampler));
  }
}

// Opaque batches go from near to far, each in one piece; blended items from far to near, and otherwise as they came.
void Pass::Sort() {
  // For each batch, its nearest distance and the index of its first item. The index keeps two
  // batches with the same distance from mixing.
  std::unordered_map<std::uint64_t, std::pair<float, std::size_t>> nearestOfBatch;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].queue >= FirstBlendedQueue) continue;
    float& nearest = nearestOfBatch.try_emplace(items[i].batch, Infinity, i).first->second.first;
    nearest = std::min(nearest, items[i].distance);
  }

  std::vector<std::tuple<int, int, std::pair<float, std::size_t>, float, std::size_t>> keys;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Item& item = items[i];
    // Batch A at 3 and 9 with batch B at 5 comes out as A3, A9, B5: the place of a batch goes
    // before the distance of an item. A blended item's distance is negated to bring the farthest
    // first, and its index settles ties.
    const auto place = item.queue < FirstBlendedQueue ? nearestOfBatch[item.batch] : std::pair(-item.distance, i);
    keys.emplace_back(item.queue, item.order, place, item.distance, i);
  }
  std::ranges::sort(keys);

  std::vector<Item> sorted;
  sorted.reserve(items.size());
  // Each index is in one key, so no item is moved from twice.
  for (const auto& key : keys) sorted.push_back(std::move(items[std::get<4>(key)]));
  items = std::move(sorted);
}

// Puts the indices in the order of the items, so that a batch of triangles is one range.
void Pass::UploadTriangles() {
  if (triangles.indices.empty()) return;
  std::vector<std::uint32_t> ordered;
  for (Item& item : items) {
    // Gives the item its new start and gets the old one back, from which its indices are copied.
    // This has to follow `Sort`, or the items of a batch would not lie side by side.
    const auto first = triangles.indices.begin() + std::exchange(item.firstIndex, ordered.size());
    ordered.insert(ordered.end(), first, first + item.indexCount);
  }
  triangles.indices = std::move(ordered);
  SharedStreams().triangles.Upload(triangles, GL_STREAM_DRAW);
}

void Pass::UploadUniforms(const Lighting& lighting, const ShadowLookup& shadows) const {
  // The fourth components carry single numbers along with the vectors, such as 1 in `forward` for
  // an orthographic view. The order and packing have to match the uniform block of the shaders.
  // The haze's length has a lower limit, so that haze which ends where it starts does not divide
  // by zero.
  const PassUniforms uniforms{
      .viewProjection = view.viewProjection,
      .inverseViewProjection = glm::inverse(view.viewProjection),
      .toShadowMap = shadows.fromWorld,
      .eye = {view.position, Time::Now()},
      .forward = {view.forward, view.orthographic ? 1.f : 0.f},
      .toSun = {Normalized(lighting.toSun), lighting.shadowStrength},
      .sun = {Linear(lighting.sun), shadows.worldTexel},
      .skyFill = {Linear(lighting.skyFill), shadows.mapTexel},
      .groundFill = {Linear(lighting.groundFill), lighting.shadowDistance},
      .zenith = {Plain(lighting.zenith), lighting.hazeStart},
      .horizon = {Plain(lighting.horizon), 1 / std::max(lighting.hazeEnd - lighting.hazeStart, 0.01f)},
      .outline = {Plain(lighting.outline), lighting.outlineWidth},
      .viewport = {view.pixelSize * view.oversampling, view.oversampling - 1, 0},
  };
  // Binds the buffer for the call below as well as at point 0.
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, SharedStreams().uniforms);
  glBufferData(GL_UNIFORM_BUFFER, sizeof uniforms, &uniforms, GL_STREAM_DRAW);
  // Material textures go on the units from `FirstSamplerUnit` up, so this stays bound for the
  // whole pass.
  glActiveTexture(GL_TEXTURE0 + ShadowMapUnit);
  glBindTexture(GL_TEXTURE_2D, shadows.texture);
}

// Most casters have few copies or none, and would cost a draw call each: these are drawn as one.
void Pass::DrawSingleShadows() {
  std::unordered_map<std::uint64_t, int> copies;
  for (const Item& item : items) ++copies[item.batch];
  const auto isSingle = [&](const Item& item) {
    // Casters that kept their own material have a shader that moves vertices, which a merged shape
    // could not follow.
    return item.material == Material::Plastic() && copies[item.batch] < FewestInstancedShadows;
  };
  // Sized first: in a big garden the shape takes megabytes, and growing it would take twice that at once.
  std::size_t positions = 0, corners = 0;
  for (const Item& item : items) {
    if (isSingle(item)) positions += item.buffers->positions.size(), corners += item.buffers->corners.size();
  }
  MergedShape shape;
  shape.positions.reserve(positions);
  shape.corners.reserve(corners);
  for (const Item& item : items) {
    if (isSingle(item)) shape.Add(item);
  }
  // After the shapes are taken, as they are read from the items. What is left goes through the
  // ordinary batches.
  std::erase_if(items, isSingle);
  if (shape.corners.empty()) return;

  const Item plain{.material = Material::Plastic()};
  glUseProgram(Gpu::ProgramOf(*plain.material->GetShader(), OptionsFor(plain, ShaderVariant::Depth, false)).name);
  // The plain item is not mirrored, which fits because `MergedShape::Add` has turned the mirrored
  // triangles already.
  ApplyState(plain, plain.material->state.cull);
  shape.Bind();
  glDrawElements(GL_TRIANGLES, shape.corners.size(), GL_UNSIGNED_INT, nullptr);
  ++Statistics().drawCalls;
  Statistics().triangles += shape.corners.size() / 3;
}

void Pass::Draw(const Lighting& lighting, const ShadowLookup& shadows) {
  if (items.empty()) return;
  // Comes first, since the merged shadows are drawn with these values before anything is sorted.
  UploadUniforms(lighting, shadows);
  if (purpose == Purpose::Shadows) DrawSingleShadows();
  Sort();
  UploadTriangles();

  std::vector<Vec4> instanceValues;
  std::vector<std::pair<std::span<const Item>, std::size_t>> batches;
  for (auto first = items.begin(); first != items.end();) {
    // Sorting has put equal batches next to each other where the order of drawing allows it.
    // Blended items with another between them make separate calls.
    const auto end = std::find_if(first, items.end(), [&](const Item& item) { return item.batch != first->batch; });
    // Remembers where the batch's values start in the one stream that holds them all.
    batches.emplace_back(std::span(first, end), instanceValues.size());
    // A run of triangles is drawn as one instance however many items it joins, so the first item's
    // values serve for it.
    for (const Item& item : std::span(first, first->mesh ? end : first + 1)) AppendInstance(instanceValues, item);
    first = end;
  }
  Stream(GL_ARRAY_BUFFER, SharedStreams().instances, instanceValues);

  const bool isDaylight = IsDaylight(lighting);
  DrawingPace pace(Statistics().triangles);
  for (const auto& [batch, firstValue] : batches) {
    const Item& item = batch.front();
    const ShaderVariant color = IsLit(item) && !item.grouped ? shadows.variant : ShaderVariant::Plain;
    DrawBatch(batch, firstValue,
              OptionsFor(item, purpose == Purpose::Shadows ? ShaderVariant::Depth : color, isDaylight));
    // Drawn after the batch itself and with the same instance values.
    if (item.outlined) DrawBatch(batch, firstValue, OptionsFor(item, ShaderVariant::Outline, false));
    pace.Drew(Statistics().triangles);
  }

  // Clearing obeys both the scissor and the depth mask, so the next target would be cleared in
  // part or keep its old depth if these stayed as the last item left them.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  // Ready to be filled again. The statistics go on counting.
  items.clear();
  triangles.Clear();
}

// Follows the choices that `AddMesh` and `Draw` make, so a change to either has to be made here
// too. A program is listed once for each item that needs it, repeats included.
Programs Pass::ProgramsToDraw(const Lighting& lighting, std::span<const ShaderVariant> colorVariants,
                              bool castsShadows) const {
  Internal::Programs programs;
  const bool isDaylight = IsDaylight(lighting);
  for (const Item& item : items) {
    const ShaderPtr& shader = item.material->GetShader();
    for (ShaderVariant variant : colorVariants) {
      programs.emplace_back(
          shader, OptionsFor(item, IsLit(item) && !item.grouped ? variant : ShaderVariant::Plain, isDaylight));
    }
    if (item.outlined) programs.emplace_back(shader, OptionsFor(item, ShaderVariant::Outline, false));
    // Triangles and blended items cast no shadow, so no depth program is wanted for them.
    if (!castsShadows || !item.mesh || item.queue >= FirstBlendedQueue) continue;
    // As the shadows' pass takes them: plain, unless the shader moves its vertices.
    const Item plain{.material = Material::Plastic()};
    const Item& caster = shader->Definition().vertex.empty() ? plain : item;
    programs.emplace_back(caster.material->GetShader(), OptionsFor(caster, ShaderVariant::Depth, false));
  }
  return programs;
}

void Pass::DrawBatch(std::span<const Item> batch, std::size_t firstInstanceValue, const ProgramOptions& options) const {
  const Item &item = batch.front(), &last = batch.back();
  const GpuProgram& program = Gpu::ProgramOf(*item.material->GetShader(), options);
  // A shader that did not compile leaves its items out of the picture and the rest goes on.
  if (!program.linked) return;
  glUseProgram(program.name);
  // An outline shows the faces turned away, so that the front ones do not cover the model.
  ApplyState(item, options.variant == ShaderVariant::Outline ? CullMode::Front : item.material->state.cull);
  ApplyProperties(item, program);

  // Before the instances, whose attributes are set on the bound layout.
  glBindVertexArray((item.mesh ? *item.buffers : SharedStreams().triangles).layout);
  PointAtInstances(firstInstanceValue, InstanceValueAttribute - MatrixAttribute + ShaderOf(item).instanceValues.size());
  // The ranges of a batch of triangles follow on each other, so one draw covers them: a first item
  // at 30 and a last one at 60 with 12 indices give 60 + 12 - 30 = 42.
  const int indexCount = item.mesh ? item.buffers->indexCount : last.firstIndex + last.indexCount - item.firstIndex;
  const int instances = item.mesh ? batch.size() : 1;
  // Models are built from the ground up and the inside out. Drawn backwards, what is hidden fails the depth test
  // unshaded.
  const bool backwards = item.mesh && options.opaque && item.material->state.depthTest && WritesDepth(item);
  // The backward copy starts right after the forward one: with 300 indices of 4 bytes each, at
  // byte 1200.
  const std::size_t firstByte = (backwards ? indexCount : item.mesh ? 0 : item.firstIndex) * sizeof(std::uint32_t);
  glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, reinterpret_cast<void*>(firstByte), instances);

  ++Statistics().drawCalls;
  Statistics().triangles += indexCount / 3 * instances;
}

}  // namespace Engine::Internal
