#include "engine/render/Graphics.h"

#include <array>
#include <chrono>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/internal/RendererRegistry.h"
#include "engine/render/internal/ShadowMap.h"

namespace Engine {
namespace {

using namespace Internal;

struct QualitySettings {
  int samples;
  int shadowSide;
  ShaderVariant shadows;
  float pixelError;
};

// How far, in pixels of the picture, a curve may stray from its shape: at High four samples to a pixel still hide 0.6.
constexpr std::array<QualitySettings, 3> Qualities{{
    {0, 1024, ShaderVariant::OneShadowTap, 1.2f},
    {4, 1536, ShaderVariant::TwoShadowTaps, 0.75f},
    {4, 2048, ShaderVariant::FourShadowTaps, 0.6f},
}};
// A shadow's edge is softened by its filter, so its caster's shape may stray further.
constexpr float ShadowTexelError = 1.2f;
constexpr float ClearDistancePerHeight = 3.5f;
constexpr float OverlayDepth = 5000;
// A larger capture does without antialiasing, which would take gigabytes.
constexpr int MostAntialiasedPixels = 4096 * 2304;
constexpr double ProgramIdleSeconds = 0.5;

struct LaterRender {
  Ref<Camera> camera;
  std::weak_ptr<RenderTexture> into;
};

std::vector<LaterRender>& LaterRenders() {
  static auto& renders = *new std::vector<LaterRender>;
  return renders;
}

GraphicsQuality quality = GraphicsQuality::Medium;
int samples = Qualities[static_cast<int>(GraphicsQuality::Medium)].samples;
DrawStatistics lastPicture;

const QualitySettings& Settings() { return Qualities.at(static_cast<int>(quality)); }

// The enabled renderers that cameras draw directly, and the overlays, as they are for one picture.
struct Stage {
  struct Entry {
    Ref<Renderer> renderer;
    Bounds bounds;
    bool castsShadows;
  };

  Stage() {
    GlObject::DeleteAbandoned();
    RendererRegistry::Enabled().ForEach([this](Renderer& renderer) {
      if (renderer.Group()) return;
      const auto* group = dynamic_cast<RendererGroup*>(&renderer);
      const bool blended = renderer.material && renderer.material->state.queue >= FirstBlendedQueue;
      auto& list = group && group->IsOverlay() ? overlays : entries;
      list.push_back({&renderer, renderer.WorldBounds(), renderer.castsShadows && !group && !blended});
    });
    std::ranges::stable_sort(overlays, {}, [](const Entry& entry) { return entry.renderer->sortingOrder; });
  }

  Pass Gather(const Camera& camera, const DrawView& view, Pass::Purpose purpose) const {
    const bool forShadows = purpose == Pass::Purpose::Shadows;
    Pass pass(view, forShadows ? ShadowTexelError : Settings().pixelError, purpose);
    const Frustum frustum = Frustum::FromMatrix(view.viewProjection);
    for (const Entry& entry : entries) {
      if (forShadows && !entry.castsShadows) continue;
      if (!entry.renderer->IsDrawnBy(camera) || !frustum.Intersects(entry.bounds)) continue;
      Guarded([&] { pass.Gather(*entry.renderer, entry.bounds); });
    }
    return pass;
  }

  std::vector<Entry> entries, overlays;
};

DrawView ViewOf(const Camera& camera, const DrawTarget& target) {
  const Ref<Node> node = camera.GetNode();
  return {camera.ViewProjection(), node->Position(),  node->Right(),       node->Up(),
          node->Forward(),         Vec2(target.size), camera.orthographic, target.oversampling};
}

bool IsScreenMaterial(const MaterialPtr& material) {
  return material && material->GetShader()->Definition().kind == ShaderKind::Screen;
}

// The drawn pixels from the horizon up; all of them for a camera that is rolled or has no horizon.
Rect AboveHorizon(const DrawView& view) {
  const Vec2 size = view.pixelSize * view.oversampling;
  const Vec4 horizon = view.viewProjection * Vec4(view.forward.x, 0, view.forward.z, 0);
  const bool isLevel = !view.orthographic && std::abs(view.right.y) < 1e-4f && view.up.y > 0 && horizon.w > 0;
  return Rect::FromCorners({0, isLevel ? std::floor(Clamp01((horizon.y / horizon.w + 1) / 2) * size.y) : 0}, size);
}

// Below the horizon, the lighting's sky is the one colour that the target is cleared to.
void AddSky(Pass& pass, const Camera& camera) {
  static const MaterialPtr fromLighting = Material::Create(Shader::Sky);
  IsScreenMaterial(camera.sky) ? pass.AddSky(camera.sky) : pass.AddSky(fromLighting, AboveHorizon(pass.View()));
}

// Its sky and its screen pass.
void AddProgramsOf(const Camera& camera, const DrawView& view, const Lighting& lighting, Programs& programs) {
  Pass pass(view, Settings().pixelError, Pass::Purpose::Programs);
  if (camera.clear == ClearMode::Sky) AddSky(pass, camera);
  if (IsScreenMaterial(camera.screenPass)) pass.AddScreenPass(camera.screenPass, RenderTexture::Create(1, 1));
  static constexpr std::array plain{ShaderVariant::Plain};
  std::ranges::move(pass.ProgramsToDraw(lighting, plain, false), std::back_inserter(programs));
}

// The main camera keeps its still shadows to itself. A map that no camera has drawn into for a while is let go: each
// holds megabytes, and the scene that wanted it may be gone.
struct KeptShadowMap {
  std::unique_ptr<ShadowMap> map;
  int idlePictures = 0;
};
constexpr int ShadowMapIdlePictures = 60;

std::array<KeptShadowMap, 2>& ShadowMaps() {
  static std::array<KeptShadowMap, 2> ofMainCameraAndOthers;
  return ofMainCameraAndOthers;
}

void LetIdleShadowMapsGo() {
  for (KeptShadowMap& kept : ShadowMaps()) {
    if (kept.map && ++kept.idlePictures > ShadowMapIdlePictures) kept.map = nullptr;
  }
}

ShadowLookup DrawShadows(const Stage& stage, const Camera& camera, const Lighting& lighting, const DrawTarget& target) {
  KeptShadowMap& kept = ShadowMaps().at(Camera::Main() == &camera ? 0 : 1);
  kept.idlePictures = 0;
  std::unique_ptr<ShadowMap>& map = kept.map;
  if (!map || map->side != Settings().shadowSide) map = std::make_unique<ShadowMap>(Settings().shadowSide);
  Pass casters = stage.Gather(camera, map->ViewFor(camera, lighting), Pass::Purpose::Shadows);
  return map->Draw(casters, lighting, target.oversampling > 1 ? ShaderVariant::OneShadowTap : Settings().shadows);
}

void DrawScreenPass(const Camera& camera, const DrawTarget& target) {
  static const RenderTexturePtr soFar = RenderTexture::Create(1, 1);
  if (Vec2i(soFar->Size()) != target.size) soFar->Resize(target.size.x, target.size.y);
  target.Resolve();
  target.CopyTo(Gpu::TargetOf(*soFar, 0).resolved);

  Pass pass(ViewOf(camera, target), Settings().pixelError);
  pass.AddScreenPass(camera.screenPass, soFar);
  pass.PrepareTextures();
  target.Bind();
  pass.Draw(Lighting::Current());
}

// From high up, what matters is further off: shadows reach further, and the haze draws back.
Lighting LightingFor(const Camera& camera) {
  Lighting lighting = Lighting::Current();
  const float clearDistance = camera.Position().y * ClearDistancePerHeight;
  const float retreat = std::max(clearDistance - lighting.hazeStart, 0.f);
  lighting.shadowDistance = std::max(lighting.shadowDistance, clearDistance);
  lighting.hazeStart += retreat, lighting.hazeEnd += retreat;
  return lighting;
}

// The main camera's, in this picture.
ShadowLookup& MainShadows() {
  static ShadowLookup shadows;
  return shadows;
}

void DrawCamera(const Stage& stage, const Camera& camera, const DrawTarget& target, ClearMode clear) {
  const Lighting lighting = LightingFor(camera);
  Pass pass = stage.Gather(camera, ViewOf(camera, target), Pass::Purpose::Color);
  if (clear == ClearMode::Sky) AddSky(pass, camera);
  pass.PrepareTextures();
  const bool shadowed = camera.drawsShadows && lighting.shadowStrength > 0 && pass.HasLitItems();
  const ShadowLookup shadows = shadowed ? DrawShadows(stage, camera, lighting, target) : ShadowLookup();
  if (Camera::Main() == &camera && shadowed) MainShadows() = shadows;
  target.Bind();
  if (clear == ClearMode::SolidColor) target.Clear(camera.background);
  if (clear == ClearMode::Sky) target.Clear(lighting.horizon.WithAlpha(1));
  if (clear == ClearMode::DepthOnly) glClear(GL_DEPTH_BUFFER_BIT);
  pass.Draw(lighting, shadows);
  if (IsScreenMaterial(camera.screenPass)) DrawScreenPass(camera, target);
}

void DrawStack(const Stage& stage, const Camera& base, const DrawTarget& target) {
  DrawCamera(stage, base, target, base.clear);
  for (const Ref<Camera>& overlay : base.overlays) {
    if (!overlay || !overlay->IsActiveAndEnabled()) continue;
    DrawCamera(stage, *overlay, target, overlay->clear == ClearMode::Nothing ? overlay->clear : ClearMode::DepthOnly);
  }
}

void DrawInto(const Stage& stage, const Camera& camera, RenderTexture& texture) {
  const DrawTarget& target = Gpu::TargetOf(texture, samples);
  DrawStack(stage, camera, target);
  target.Resolve();
}

// Those into `only`, or all of them.
void DrawLaterRenders(const Stage& stage, const RenderTexture* only = nullptr) {
  std::erase_if(LaterRenders(), [&](const LaterRender& render) {
    const RenderTexturePtr into = render.into.lock();
    if (only && into.get() != only) return false;
    if (into && render.camera) DrawInto(stage, *render.camera, *into);
    return true;
  });
}

// Into the resolved picture of an oversampled target: pictures and type need no more pixels than the screen has.
void DrawOverlays(const Stage& stage, const DrawTarget& target, bool intoPicture) {
  const Vec2 size = glm::max(Screen::Size(), Vec2(1));
  const DrawView view{.viewProjection = glm::ortho(0.f, size.x, 0.f, size.y, -OverlayDepth, OverlayDepth),
                      .position = {size / 2, -OverlayDepth},
                      .pixelSize = Vec2(target.size),
                      .orthographic = true,
                      .oversampling = intoPicture ? 1 : target.oversampling};
  for (const Stage::Entry& overlay : stage.overlays) {
    Pass pass(view, Settings().pixelError);
    Guarded([&] { pass.Gather(*overlay.renderer, overlay.bounds); });
    pass.PrepareTextures();
    intoPicture ? target.BindPicture() : target.Bind();
    if (std::ranges::any_of(pass.items, [](const Pass::Item& item) { return item.material->state.depthTest; })) {
      glClear(GL_DEPTH_BUFFER_BIT);
    }
    pass.Draw({.hazeStart = std::numeric_limits<float>::max()});
  }
}

// Also those that are off for now, such as one that draws a picture for an effect.
std::vector<Ref<Camera>> CamerasOf(const Scene& scene) {
  std::vector<Ref<Camera>> cameras = Camera::All();
  for (const Ref<Node>& root : scene.Roots()) {
    std::ranges::move(root->GetAllInChildren<Camera>(IncludeInactive::Yes), std::back_inserter(cameras));
  }
  return cameras;
}

// What it submits, or a triangle with its material while it shows nothing, such as an effect that has not started.
void GatherForPrograms(Pass& pass, Renderer& renderer) {
  const std::size_t before = pass.items.size();
  pass.Gather(renderer, renderer.WorldBounds());
  if (pass.items.size() > before) return;
  const std::array<Vertex, 3> corners{};
  const std::array<std::uint32_t, 3> indices{0, 1, 2};
  pass.AddTriangles(corners, indices, renderer.DrawnWith(), nullptr, &renderer.properties);
}

// A renderer that a scene can draw, and whether it may also be drawn in a canvas.
struct Drawable {
  Ref<Renderer> renderer;
  bool inCanvas = false;

  bool IsGrouped() const {
    const auto* group = dynamic_cast<const RendererGroup*>(&*renderer);
    return inCanvas || renderer->Group() || (group && group->IsOverlay());
  }
};

// Those that are inactive too, and those of what it shows later, built as they will be.
std::vector<Drawable> DrawablesOf(const Scene& scene) {
  std::vector<Drawable> drawables;
  const auto add = [&](const Ref<Node>& node, bool inCanvas) {
    for (const Ref<Renderer>& renderer : node->GetAllInChildren<Renderer>(IncludeInactive::Yes)) {
      drawables.push_back({renderer, inCanvas});
    }
  };
  for (const Ref<Node>& root : scene.Roots()) {
    add(root, false);
    for (const Ref<IShowsLater>& builder : root->GetAllInChildren<IShowsLater>(IncludeInactive::Yes)) {
      const bool inCanvas = builder.As<Component>()->GetInParent<RendererGroup>(IncludeInactive::Yes) != nullptr;
      for (const Template<Node>& later : builder->ShownLater()) Guarded([&] { add(later.Prototype(), inCanvas); });
    }
  }
  return drawables;
}

// What a renderer can be drawn with, though it is inactive or shows nothing yet: a figure that walks in later, an
// effect that has not started, a shadow that turns on.
void AddProgramsOf(const Drawable& drawable, std::span<const Ref<Camera>> cameras, const DrawView& view,
                   const Lighting& lighting, ShaderVariant shadows, Programs& programs) {
  Renderer& renderer = *drawable.renderer;
  std::vector<ShaderVariant> variants;
  const auto add = [&](ShaderVariant variant) {
    if (std::ranges::find(variants, variant) == variants.end()) variants.push_back(variant);
  };
  if (drawable.IsGrouped()) add(ShaderVariant::Plain);
  if (!renderer.Group()) {
    for (const Ref<Camera>& camera : cameras) {
      if (renderer.IsDrawnBy(*camera)) add(camera->drawsShadows ? shadows : ShaderVariant::Plain);
    }
  }
  if (variants.empty()) return;
  Pass pass(view, Settings().pixelError, Pass::Purpose::Programs);
  GatherForPrograms(pass, renderer);
  std::ranges::move(pass.ProgramsToDraw(lighting, variants, renderer.castsShadows), std::back_inserter(programs));
}

Programs ProgramsOf(const Scene& scene, const DrawTarget& screen) {
  const Ref<Camera> main = Camera::Main();
  const Lighting lighting = main ? LightingFor(*main) : Lighting::Current();
  const ShaderVariant shadows = lighting.shadowStrength <= 0 ? ShaderVariant::Plain
                                : screen.oversampling > 1    ? ShaderVariant::OneShadowTap
                                                             : Settings().shadows;
  const DrawView view = main ? ViewOf(*main, screen) : DrawView{.pixelSize = Vec2(screen.size)};
  const std::vector<Ref<Camera>> cameras = CamerasOf(scene);
  Programs programs;
  for (const Ref<Camera>& camera : cameras) AddProgramsOf(*camera, view, lighting, programs);
  for (const Drawable& drawable : DrawablesOf(scene)) {
    Guarded([&] { AddProgramsOf(drawable, cameras, view, lighting, shadows, programs); });
  }
  std::ranges::sort(programs);
  programs.erase(std::ranges::unique(programs).begin(), programs.end());
  return programs;
}

// Each loaded scene with the programs that it can draw with, compiled before its first picture and kept while it is
// loaded, so that nothing is compiled while it plays.
std::vector<std::pair<Ref<Scene>, Programs>>& ScenePrograms() {
  static auto& programs = *new std::vector<std::pair<Ref<Scene>, Programs>>;
  return programs;
}

// The software renderer builds a program's code for the state it draws in only when it first draws with it. Drawing
// what a scene can show once, into a few pixels, in the screen's format and with its shadows, builds that too.
void DrawOnceAside(const Scene& scene, const DrawTarget& screen) {
  const Ref<Camera> main = Camera::Main();
  if (!main || !Gpu::IsSoftware()) return;
  const std::vector<Ref<Camera>> cameras = CamerasOf(scene);
  const DrawView view = ViewOf(*main, screen);
  Pass shadowed(view, Settings().pixelError, Pass::Purpose::Programs);
  Pass plain(view, Settings().pixelError, Pass::Purpose::Programs);
  for (const Drawable& drawable : DrawablesOf(scene)) {
    Guarded([&] {
      Renderer& renderer = *drawable.renderer;
      bool withShadows = false, without = drawable.IsGrouped();
      for (const Ref<Camera>& camera : cameras) {
        if (without && withShadows) break;
        if (!renderer.Group() && renderer.IsDrawnBy(*camera)) (camera->drawsShadows ? withShadows : without) = true;
      }
      if (withShadows) GatherForPrograms(shadowed, renderer);
      if (without) GatherForPrograms(plain, renderer);
    });
  }
  Gpu::Prepare(*DrawList::PictureToCome());
  const DrawTarget aside(Vec2i(4), screen.samples);
  const Lighting lighting = LightingFor(*main);
  for (auto [pass, shadows] : {std::pair{&shadowed, MainShadows()}, std::pair{&plain, ShadowLookup()}}) {
    if (pass == &shadowed && !shadows.texture) continue;
    pass->LeaveOutWhatWaitsForPictures();
    pass->PrepareTextures();
    aside.Clear(Color::Clear);
    pass->Draw(lighting, shadows);
  }
}

// Each with the pictures to wait: not the first, which is to come quickly.
std::vector<std::pair<Ref<Scene>, int>>& ScenesToDrawAside() {
  static auto& scenes = *new std::vector<std::pair<Ref<Scene>, int>>;
  return scenes;
}

void CompileForNewScenes(const DrawTarget& screen) {
  auto& known = ScenePrograms();
  std::erase_if(known, [](const auto& entry) { return !entry.first; });
  for (const Ref<Scene>& scene : Scenes::Loaded()) {
    if (std::ranges::find(known, scene, &std::pair<Ref<Scene>, Programs>::first) != known.end()) continue;
    const auto start = std::chrono::steady_clock::now();
    const int compiled = Gpu::Compiled();
    Programs programs = ProgramsOf(*scene, screen);
    for (const auto& [shader, options] : programs) Gpu::Want(*shader, options);
    Log::Info("The scene {} can draw in {} ways; {} compiled before its first picture, in {:.1f} ms", scene->Address(),
              programs.size(), Gpu::Compiled() - compiled,
              std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    known.emplace_back(scene, std::move(programs));
    ScenesToDrawAside().emplace_back(scene, 1);
  }
  // Kept while the newest scene is loaded.
  for (auto& [shader, options] : ProgramsOfNewPortraits()) {
    Gpu::Want(*shader, options);
    if (!known.empty()) known.back().second.emplace_back(std::move(shader), options);
  }
}

void DrawPicture(const DrawTarget& screen) {
  Pass::Statistics() = {};
  MainShadows() = {};
  CompileForNewScenes(screen);
  const Stage stage;
  DrawLaterRenders(stage);
  std::vector<Ref<Camera>> onScreen;
  for (const Ref<Camera>& camera : Camera::All()) {
    if (camera->isOverlay) continue;
    camera->target ? DrawInto(stage, *camera, *camera->target) : onScreen.push_back(camera);
  }

  if (onScreen.empty() || (onScreen[0]->clear != ClearMode::Sky && onScreen[0]->clear != ClearMode::SolidColor)) {
    screen.Clear(Color::Black);
  }
  for (const Ref<Camera>& camera : onScreen) DrawStack(stage, *camera, screen);
  const bool overlaysIntoPicture = screen.oversampling > 1;
  if (overlaysIntoPicture) screen.Resolve();
  DrawOverlays(stage, screen, overlaysIntoPicture);
  if (!overlaysIntoPicture) screen.Resolve();
  LetIdleShadowMapsGo();
  lastPicture = Pass::Statistics();
  std::erase_if(ScenesToDrawAside(), [&](auto& entry) {
    if (entry.second-- > 0) return false;
    if (entry.first) DrawOnceAside(*entry.first, screen);
    return true;
  });
}

Vec2i ScreenPixels() { return glm::max(Vec2i(Screen::Size()), Vec2i(1)); }

const DrawTarget& DrawScreen() {
  static std::unique_ptr<DrawTarget> screen;
  if (!screen || screen->size != ScreenPixels() || screen->samples != samples) {
    screen = std::make_unique<DrawTarget>(ScreenPixels(), samples);
  }
  DrawPicture(*screen);
  return *screen;
}

Bitmap DrawEnlarged(Vec2i size) {
  const DrawTarget target(size, size.x * size.y > MostAntialiasedPixels ? 0 : samples);
  DrawPicture(target);
  return target.Read();
}

}  // namespace

void Camera::Render() {
  if (!target) throw Error("The camera " + Name() + " has no target to render into");
  if (Graphics::EnsureContext()) DrawInto(Stage(), *this, *target);
}

void Camera::RenderLaterInto(const RenderTexturePtr& texture) {
  if (!texture) throw Error("The camera " + Name() + " has no texture to render into");
  LaterRenders().push_back({this, texture});
}

void Internal::DrawLaterRendersInto(const RenderTexture& texture) {
  const bool isAwaited = std::ranges::any_of(
      LaterRenders(), [&](const LaterRender& render) { return render.into.lock().get() == &texture; });
  if (isAwaited && Graphics::EnsureContext()) DrawLaterRenders(Stage(), &texture);
}

void Graphics::DrawToWindow() {
  if (EnsureContext()) Guarded([] { DrawScreen().CopyTo(0); });
}

void Graphics::DrawAndFinish() {
  if (!EnsureContext()) return;
  DrawScreen();
  glFinish();
}

std::optional<Bitmap> Graphics::Capture(int scale) {
  if (!EnsureContext()) return std::nullopt;
  const Vec2i size = ScreenPixels();
  scale = std::min({scale, 4, DrawTarget::LargestSide() / std::max(size.x, size.y)});
  Bitmap picture = scale > 1 ? DrawEnlarged(size * scale) : DrawScreen().Read();
  for (Pixel& pixel : picture.pixels) pixel.a = 255;
  return picture;
}

DrawStatistics Graphics::Statistics() { return lastPicture; }
int Graphics::ShadersCompiled() { return Gpu::Compiled(); }
int Graphics::ReleaseUnused() {
  for (const auto& [scene, programs] : ScenePrograms()) {
    if (!scene) continue;
    for (const auto& [shader, options] : programs) Gpu::Keep(*shader, options);
  }
  return Gpu::LetUnusedProgramsGo(ProgramIdleSeconds);
}
GraphicsQuality Graphics::Quality() { return quality; }
void Graphics::SetQuality(GraphicsQuality value) {
  quality = std::clamp(value, GraphicsQuality::Low, GraphicsQuality::High);
  samples = Settings().samples;
}
int Graphics::AntialiasingSamples() { return samples; }
void Graphics::SetAntialiasingSamples(int count) { samples = std::max(count, 0); }

}  // namespace Engine
