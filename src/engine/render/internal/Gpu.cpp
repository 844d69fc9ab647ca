/*
 * Keeps the OpenGL counterpart of meshes, textures, shaders and render textures, made when first
 * asked for and then found again through the engine object itself. Colours are premultiplied by
 * alpha on their way to the device and divided again when read back, so bitmaps hold straight
 * alpha. A texture goes through `Gpu::Prepare` before `Gpu::Bind`, which reads what the first has
 * made. A `DrawTarget` is drawn into, then resolved, and then copied or read. GL names whose
 * owners have gone gather in one list until `GlObject::DeleteAbandoned` deletes them.
 */
#include "engine/render/internal/Gpu.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine::Internal {
namespace {

// Each level of detail has twice the tolerance of the one before.
constexpr float FinestTolerance = 0.0005f;
// Levels 0 to 9, so tolerances run from 0.0005 to 0.0005 * 512 = 0.256.
constexpr int DetailLevels = 10;
// Sixteen is two to the fourth, so this is level 4. Scaling a float by a power of two loses no
// digits here, which is why `Gpu::Of` can compare tolerances with ==.
static_assert(Mesh::MiddlingTolerance == FinestTolerance * 16, "a mesh's own shape is one of the levels");

// Every shader's, for letting programs go.
std::vector<std::weak_ptr<GpuShader>>& CompiledShaders() {
  // Weak, so that the list keeps no shader alive. `LetUnusedProgramsGo` takes out the entries
  // whose shader has gone.
  static std::vector<std::weak_ptr<GpuShader>> shaders;
  return shaders;
}

// Goes up with failed programs too, and again when a program that was let go is linked once more.
int& Compilations() {
  static int count = 0;
  return count;
}

// The variant's number picks its name, so the names have to stand in the order of the enum. A
// number beyond the last makes `at` throw. An opaque depth program without textures reads "depth,
// opaque".
std::string Describe(const ProgramOptions& options) {
  static constexpr std::array Variants{"plain", "one shadow tap", "two shadow taps", "four shadow taps",
                                       "depth", "outline"};
  return fmt::format("{}{}{}{}", Variants.at(static_cast<int>(options.variant)), options.textured ? ", textured" : "",
                     options.opaque ? ", opaque" : "", options.assumesDaylight ? ", daylight" : "");
}

// Never destroyed: statics that own GL objects add to it at exit.
std::vector<std::pair<GlObject::Kind, GLuint>>& Abandoned() {
  static auto& abandoned = *new std::vector<std::pair<GlObject::Kind, GLuint>>;
  return abandoned;
}

// Acts on the texture that is bound to the active unit.
void SetSampling(GLenum minify, GLenum magnify, GLenum wrap) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// Mesa's software renderer shades hidden pixels too when it multisamples. Drawing twice as large is quicker there.
int OversamplingFor(Vec2i size, int samples) {
  // Where twice the size does not fit, real multisampling is used after all: with a limit of 8192,
  // a picture 5000 wide would need 10000.
  const bool fits = 2 * std::max(size.x, size.y) <= DrawTarget::LargestSide();
  return samples > 0 && fits && Gpu::IsSoftware() ? 2 : 1;
}

// At a reduction of 2 the centre of each pixel lies where four drawn ones meet, so linear
// filtering gives their average. At 1 both rectangles are the same, as resolving a multisampled
// framebuffer demands.
void Blit(GLuint from, GLuint to, Vec2i size, int reduction = 1) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glBlitFramebuffer(0, 0, size.x * reduction, size.y * reduction, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                    reduction > 1 ? GL_LINEAR : GL_NEAREST);
}

// With premultiplied alpha, as drawing blends. `pixels` are `size.x` wide.
void Upload(std::span<const Pixel> pixels, Vec2i at, Vec2i size) {
  std::vector<Pixel> premultiplied(pixels.begin(), pixels.end());
  for (Pixel& pixel : premultiplied) {
    // Adding 127 rounds to the nearest: 3 at alpha 128 gives 511 / 255 = 2, where plain division
    // would give 1. At alpha 255 a channel stays as it is.
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
  }
  glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, premultiplied.data());
}

// `end` is the row after the last. Rows 2 to 5 of a bitmap 10 wide are the 30 pixels from index
// 20.
void UploadRows(const Bitmap& bitmap, int first, int end) {
  const auto rows = std::span(bitmap.pixels).subspan(first * bitmap.width, (end - first) * bitmap.width);
  Upload(rows, {0, first}, {bitmap.width, end - first});
}

// With straight alpha, as a bitmap holds it.
Bitmap ReadFramebuffer(GLuint framebuffer, Vec2i size) {
  Bitmap bitmap(size.x, size.y);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  for (Pixel& pixel : bitmap.pixels) {
    // Zero would be divided by, and full alpha changes nothing.
    if (pixel.a == 0 || pixel.a == 255) continue;
    // A channel can exceed its alpha, since additive blending adds colour and leaves alpha alone:
    // 200 at alpha 100 would come to 510 and is held at 255. Rounding on the way up and down is
    // not undone exactly: 2 at alpha 128 comes back as 3.
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = std::min(*channel * 255 / pixel.a, 255);
  }
  return bitmap;
}

// Adds the same triangles again, last to first.
void AppendBackwards(std::vector<std::uint32_t>& indices) {
  indices.reserve(2 * indices.size());
  // Each triangle keeps the order of its own corners, and so the side it faces: 0 1 2 3 4 5 is
  // followed by 3 4 5 0 1 2.
  for (std::size_t end = indices.size(); end >= 3; end -= 3) {
    indices.insert(indices.end(), {indices[end - 3], indices[end - 2], indices[end - 1]});
  }
}

// Keeps the positions and corners in memory as well, because `MergedShape` in Pass.cpp builds
// shadows from them on the processor.
std::shared_ptr<GpuMesh> UploadLevel(Geometry geometry) {
  const auto level = std::make_shared<GpuMesh>();
  // Copied before the triangles are doubled, so that it holds each of them once.
  level->corners = geometry.indices;
  level->positions.reserve(geometry.vertices.size());
  for (const Vertex& vertex : geometry.vertices) level->positions.push_back(vertex.position);
  AppendBackwards(geometry.indices);
  level->Upload(geometry, GL_STATIC_DRAW);
  // `Upload` has counted both halves. With the count of one half, a draw from the start takes the
  // triangles forwards and a draw from `indexCount` takes them backwards.
  level->indexCount = level->corners.size();
  return level;
}

// The compiler's complaints, if it has any.
std::string AttachStage(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  std::array<char, 2048> complaints{};
  glGetShaderInfoLog(shader, complaints.size(), nullptr, complaints.data());
  // The shader is only marked here: GL keeps it for as long as it is attached, so it goes with the
  // program.
  glDeleteShader(shader);
  return complaints.data();
}

// A stage that failed to compile makes linking fail too, so the link status answers for both
// stages. Complaints about a program that links all the same are not logged.
bool Link(GLuint program, const ShaderDefinition& shader, const ProgramOptions& options) {
  const std::string complaints = AttachStage(program, GL_VERTEX_SHADER, VertexSource(shader, options)) +
                                 AttachStage(program, GL_FRAGMENT_SHADER, FragmentSource(shader, options));
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return true;
  std::array<char, 2048> reason{};
  glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
  Log::Error("The shader {} does not compile: {}{}", shader.name, complaints, reason.data());
  return false;
}

// The software renderer keeps the buffers of the framebuffer it last drew into, though that is deleted, until it draws
// into another. A portrait's target, which can be as large as the screen's, would live on until the next was made.
void DrawIntoSomethingSmall() {
  static const GlObject framebuffer(GlObject::Framebuffer), color(GlObject::Renderbuffer);
  // A static's initializer runs once, so the single pixel is attached at the first call and just
  // bound at later ones.
  [[maybe_unused]] static const bool made = [] {
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, 1, 1);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    return true;
  }();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  // Binding draws nothing yet. The clear is what makes this the framebuffer last drawn into.
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

// Needs a current context, unlike the destructor.
GlObject::GlObject(Kind kind) : kind(kind) {
  switch (kind) {
    case Buffer: glGenBuffers(1, &name); break;
    case VertexArray: glGenVertexArrays(1, &name); break;
    case Texture: glGenTextures(1, &name); break;
    case Renderbuffer: glGenRenderbuffers(1, &name); break;
    case Framebuffer: glGenFramebuffers(1, &name); break;
    case Program: name = glCreateProgram(); break;
  }
}

// Makes no GL call, which is what lets an owner go without a context.
GlObject::~GlObject() { Abandoned().emplace_back(kind, name); }

void GlObject::DeleteAbandoned() {
  bool targetDeleted = false;
  // Takes the whole list and leaves an empty one, so that no name is deleted twice.
  for (const auto& [kind, name] : std::exchange(Abandoned(), {})) {
    targetDeleted = targetDeleted || kind == Framebuffer;
    switch (kind) {
      case Buffer: glDeleteBuffers(1, &name); break;
      case VertexArray: glDeleteVertexArrays(1, &name); break;
      case Texture: glDeleteTextures(1, &name); break;
      case Renderbuffer: glDeleteRenderbuffers(1, &name); break;
      case Framebuffer: glDeleteFramebuffers(1, &name); break;
      case Program: glDeleteProgram(name); break;
    }
  }
  // Once for the whole list, after its last deletion, however many framebuffers were in it.
  if (targetDeleted) DrawIntoSomethingSmall();
}

// Without samples, drawing goes straight into the texture's framebuffer and `depth` is attached
// there. With samples, `antialiased` gets colour and depth of its own, either multisampled at the
// picture's size or, when oversampling, plain and twice as large.
DrawTarget::DrawTarget(Vec2i size, int samples)
    : size(size), samples(samples), oversampling(OversamplingFor(size, samples)) {
  glBindTexture(GL_TEXTURE_2D, texture);
  // This storage cannot change its size afterwards, so another size takes another target, as
  // `Gpu::TargetOf` makes.
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
  SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
  glBindFramebuffer(GL_FRAMEBUFFER, resolved);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);

  // Chooses the framebuffer that everything attached below goes to.
  Bind();
  const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // Zero samples give an ordinary buffer, which is what an oversampled target needs.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, oversampling > 1 ? 0 : samples, format, DrawnSize().x,
                                     DrawnSize().y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  if (samples > 0) attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    // The members are complete by now, so leaving this way still hands their GL names to the
    // abandoned list.
    throw Error(fmt::format("The device cannot draw a picture of {} by {}", size.x, size.y));
  }
  // What `BindPicture` draws needs a depth buffer of the picture's own size, and the one made
  // above is twice as large.
  if (oversampling > 1) {
    glBindFramebuffer(GL_FRAMEBUFFER, resolved);
    glBindRenderbuffer(GL_RENDERBUFFER, pictureDepth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, pictureDepth);
  }
  Clear(Color::Clear);
}

// The picture is a texture while its depth is a renderbuffer, so the smaller limit holds for both.
int DrawTarget::LargestSide() {
  GLint textureSide = 0, bufferSide = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &textureSide);
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &bufferSide);
  return std::min(textureSide, bufferSide);
}

// The viewport is in drawn pixels: a picture of 800 by 600 that is oversampled twice gets 1600 by
// 1200.
void DrawTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, samples > 0 ? antialiased : resolved);
  glViewport(0, 0, DrawnSize().x, DrawnSize().y);
}

void DrawTarget::BindPicture() const {
  glBindFramebuffer(GL_FRAMEBUFFER, resolved);
  glViewport(0, 0, size.x, size.y);
}

void DrawTarget::Clear(Color background) const {
  Bind();
  // Premultiplied like everything that is drawn: white at alpha 0.5 clears to 0.5 in all four
  // channels.
  glClearColor(background.r * background.a, background.g * background.a, background.b * background.a, background.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void DrawTarget::Resolve() const {
  // Without samples the drawing is in the texture already.
  if (samples > 0) Blit(antialiased, resolved, size, oversampling);
}

void DrawTarget::CopyTo(GLuint framebuffer) const { Blit(resolved, framebuffer, size); }

Bitmap DrawTarget::Read() const { return ReadFramebuffer(resolved, size); }

GpuMesh::GpuMesh() {
  glBindVertexArray(layout);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  GLuint location = 0;
  const auto attribute = [&](int floats, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
  };
  attribute(3, offsetof(Vertex, position));
  attribute(2, offsetof(Vertex, uv));
  attribute(4, offsetof(Vertex, color));
  attribute(3, offsetof(Vertex, normal));
  attribute(2, offsetof(Vertex, gloss));
  while (location < InstanceValueAttribute + MaxInstanceValues) glVertexAttribDivisor(location++, 1);
}

void GpuMesh::Upload(const Geometry& geometry, GLenum usage) {
  static std::uint64_t uploads = 0;
  // Counts from 1, so 0 means that nothing was uploaded yet.
  serial = ++uploads;
  indexCount = geometry.indices.size();
  // The index buffer is bound through the layout. Without this line the indices would land in
  // whichever mesh was bound last.
  glBindVertexArray(layout);
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  glBufferData(GL_ARRAY_BUFFER, std::span(geometry.vertices).size_bytes(), geometry.vertices.data(), usage);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(geometry.indices).size_bytes(), geometry.indices.data(), usage);
}

bool Gpu::IsSoftware() {
  // Asked once, at the first call, and kept for the rest of the run.
  static const bool isSoftware = Graphics::DeviceName().starts_with("llvmpipe");
  return isSoftware;
}

const GpuMesh& Gpu::Of(Mesh& mesh, float wanted) {
  mesh.levels.resize(mesh.tessellator ? DetailLevels : 1);
  // Rounds to the nearest power of two: 0.003 is 6 times the finest tolerance, log2 of that is
  // 2.58, so level 3 with 0.004 is taken. A mesh without a tessellator has one level, and any
  // tolerance ends up at 0.
  const int level = ClampInt(RoundToInt(std::log2(wanted / FinestTolerance)), 0, mesh.levels.size() - 1);
  if (mesh.levels[level]) return *mesh.levels[level];

  const float tolerance = std::ldexp(FinestTolerance, level);
  // The level that the mesh keeps for itself is not worked out again.
  Geometry geometry =
      mesh.tessellator && mesh.kept && tolerance == mesh.keptTolerance ? mesh.geometry : mesh.Tessellate(tolerance);
  // Levels that come out alike share their buffers, and so their draw call.
  for (const auto& other : mesh.levels) {
    // The number of indices decides whether two levels are alike. The new geometry is then dropped
    // and both slots hold the same pointer, from which `BatchOf` gets the same batch.
    if (other && other->indexCount == std::ssize(geometry.indices)) return *(mesh.levels[level] = other);
  }
  return *(mesh.levels[level] = UploadLevel(std::move(geometry)));
}

// Sorts the shader's properties by how they reach the device, once per shader: per instance
// through attributes, the others through uniforms. Their order here is the one that programs and
// passes count by.
GpuShader& Gpu::Of(Shader& shader) {
  if (shader.gpu) return *shader.gpu;
  GpuShader& gpu = *(shader.gpu = std::make_shared<GpuShader>());
  CompiledShaders().push_back(shader.gpu);
  for (const auto& property : shader.definition.properties) {
    if (property.perInstance) {
      gpu.instanceValues.emplace_back(property.name);
    } else {
      gpu.uniforms.push_back({property.name, std::holds_alternative<float>(property.value)});
    }
  }
  for (const auto& sampler : shader.definition.textures) {
    // A single pixel that stands in for a texture nobody set. Its pointer also serves as the sign
    // of that, as in `IsTextured`.
    gpu.samplers.push_back({sampler.name, Texture::Create(1, 1, sampler.whenUnset)});
  }
  return gpu;
}

const GpuProgram& Gpu::ProgramOf(Shader& shader, const ProgramOptions& options) {
  GpuShader& gpu = Of(shader);
  // Makes an empty slot if there is none. A program that fails to link stays in it, so later calls
  // return it without compiling it again.
  auto& program = gpu.programs[options];
  if (program) {
    program->lastDrawn = Time::PreciseUnscaledNow();
    return *program;
  }
  program = std::make_unique<GpuProgram>();
  program->lastDrawn = Time::PreciseUnscaledNow();
  program->linked = Link(program->name, shader.definition, options);
  ++Compilations();
  Log::Info("Compiled the shader {} ({})", shader.definition.name, Describe(options));
  if (!program->linked) return *program;

  const auto locate = [&](const std::string& name) { return glGetUniformLocation(program->name, name.c_str()); };
  // Uniforms are set on the program in use, so this comes before them, and the program is still in
  // use afterwards.
  glUseProgram(program->name);
  glUniform1i(locate("shadowMap"), ShadowMapUnit);
  // A program remembers its units, so they are set just once. `ApplyProperties` counts through the
  // samplers in the same order when it binds textures.
  for (int unit = FirstSamplerUnit; const auto& sampler : gpu.samplers) glUniform1i(locate(sampler.id.Name()), unit++);
  // A uniform that the program does not use is located at -1. It is kept so that the indices match
  // those of `gpu.uniforms`, and GL ignores values set there.
  for (const auto& uniform : gpu.uniforms) program->uniforms.push_back(locate(uniform.id.Name()));
  return *program;
}

int Gpu::Compiled() { return Compilations(); }

void Gpu::Keep(Shader& shader, const ProgramOptions& options) {
  if (!shader.gpu) return;
  // Looks it up with `find`, as the brackets would add an empty slot.
  const auto found = shader.gpu->programs.find(options);
  if (found != shader.gpu->programs.end()) found->second->lastDrawn = Time::PreciseUnscaledNow();
}

int Gpu::LetUnusedProgramsGo(double seconds) {
  // Has to come first: the loop below uses what `lock` returns without a check.
  std::erase_if(CompiledShaders(), [](const std::weak_ptr<GpuShader>& shader) { return shader.expired(); });
  const double now = Time::PreciseUnscaledNow();
  int gone = 0;
  for (const std::weak_ptr<GpuShader>& compiled : CompiledShaders()) {
    gone += std::erase_if(compiled.lock()->programs, [&](const auto& entry) {
      // Programs that failed stay, or they would be compiled and logged anew when next wanted.
      return entry.second->linked && now - entry.second->lastDrawn >= seconds;
    });
  }
  return gone;
}

bool Gpu::IsOnDevice(const Texture& texture) {
  // A texture with a target counts at once, as its picture is made on the device.
  return texture.gpu && (texture.gpu->target || texture.gpu->size == Vec2i(texture.Width(), texture.Height()));
}

void Gpu::Prepare(Texture& texture) {
  // Comes before size and changes are looked at, since it may alter them.
  texture.PrepareToDraw();
  if (!texture.gpu) texture.gpu = std::make_shared<GpuTexture>();
  GpuTexture& gpu = *texture.gpu;
  const Vec2i size{texture.Width(), texture.Height()};
  const bool rowsChanged = texture.firstChangedRow < texture.endChangedRow;
  // With a target, the device's picture is the valid one and nothing may be uploaded over it.
  if (gpu.target || (gpu.size == size && !rowsChanged && texture.patches.empty())) return;

  glBindTexture(GL_TEXTURE_2D, gpu.name);
  if (gpu.size != size || rowsChanged) {
    texture.EnsurePixels();  // which takes in the patches
    if (std::exchange(gpu.size, size) != size) {
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
      // The new storage is empty, so every row has to follow, not just the changed ones.
      texture.firstChangedRow = 0, texture.endChangedRow = size.y;
    }
    // Leaves the range 0 to 0, which means that no row has changed.
    UploadRows(texture.bitmap, std::exchange(texture.firstChangedRow, 0), std::exchange(texture.endChangedRow, 0));
  }
  for (const auto& [x, y, pixels] : std::exchange(texture.patches, {})) {
    Upload(pixels.pixels, {x, y}, {pixels.width, pixels.height});
  }
  // Without mipmaps the first level has to be the last as well, or GL would take the texture for
  // incomplete when a filter asks for smaller ones.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, texture.mipmaps ? 16 : 0);
  // Made from the first level, so this follows the uploads.
  if (texture.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  texture.DropPixels();
}

// Needs a texture that was prepared. Sampling is set at each bind, so a change of `smooth` or
// `repeat` shows at the next draw without an upload.
void Gpu::Bind(const Texture& texture, int unit) {
  const GpuTexture& gpu = *texture.gpu;
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, gpu.target ? gpu.target->texture : gpu.name);
  const GLenum filter = texture.smooth ? GL_LINEAR : GL_NEAREST;
  const bool mipmapped = texture.smooth && texture.mipmaps && !gpu.target;
  SetSampling(mipmapped ? GL_LINEAR_MIPMAP_LINEAR : filter, filter, texture.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

Bitmap Gpu::Read(const Texture& texture) {
  const bool uploaded = texture.gpu && texture.gpu->size == Vec2i(texture.Width(), texture.Height());
  if (texture.gpu && texture.gpu->target) return texture.gpu->target->Read();
  if (!uploaded) return Bitmap(texture.Width(), texture.Height());
  // OpenGL ES cannot read a texture directly, so it is attached to a framebuffer for the moment.
  const GlObject framebuffer(GlObject::Framebuffer);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.gpu->name, 0);
  return ReadFramebuffer(framebuffer, texture.gpu->size);
}

DrawTarget& Gpu::TargetOf(RenderTexture& texture, int samples) {
  if (!texture.gpu) texture.gpu = std::make_shared<GpuTexture>();
  auto& target = texture.gpu->target;
  const Vec2i size{texture.Width(), texture.Height()};
  // A change of size or samples replaces the target: the old picture is lost, and references to
  // the old target no longer hold.
  if (!target || target->size != size || target->samples != samples) {
    target = std::make_unique<DrawTarget>(size, samples);
  }
  return *target;
}

}  // namespace Engine::Internal

namespace Engine {

RenderTexture::RenderTexture(int width, int height) : Texture({}) {
  mipmaps = false;
  Resize(width, height);
}

void RenderTexture::Resize(int width, int height) {
  // At least one pixel each way, so that a target can be made for any request.
  SetPixels(Bitmap(ClampInt(width, 1, Bitmap::MaxSide), ClampInt(height, 1, Bitmap::MaxSide)));
  // Drops the drawn picture with its target, and `Gpu::TargetOf` makes another at the new size.
  gpu = nullptr;
}

const Bitmap& RenderTexture::Pixels() {
  // Comes first, so that renders still waiting are in the picture that is read.
  Internal::DrawLaterRendersInto(*this);
  // Without a context or a target, the pixels last known are returned.
  if (gpu && gpu->target && Graphics::EnsureContext()) bitmap = gpu->target->Read();
  return bitmap;
}

}  // namespace Engine
