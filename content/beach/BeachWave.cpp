#include "content/beach/BeachWave.h"

#include "Playpacks/BeachDay/Surfing/ParallaxingLineRenderer.h"
#include "Playpacks/BeachDay/Surfing/ScrollingTextureOffset.h"
#include "Playpacks/BeachDay/Surfing/Wave.h"
#include "content/SceneLayers.h"
#include "content/beach/Beach.h"
#include "content/beach/BeachModels.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "input/touch/DragSettings.h"
#include "input/touch/TouchInput.h"

namespace Content::Beach {

using namespace KanvoVesko::BeachDay;
using namespace Palette;

namespace {

// Water that runs as its "_MainTexOffset" scrolls: bright streaks over the painted colours, strongest where they are
// the sea's blue, and a sheen where the surface faces the sun.
MaterialPtr ScrollingWater(const char* name, Vec2 scale, float streaks) {
  return Material::Create(Shader::Register({
      .name = name,
      .properties = {{ScrollingTextureOffset::TextureOffset, Vec4(0)},
                     {"_Scale", Vec4(scale, 0, 0)},
                     {"_Streaks", streaks}},
      .surface = R"(
        float water = clamp((s.color.b - s.color.r) * 2.5, 0., 1.);
        vec2 p = s.position.xy * _Scale.xy + _MainTexOffset.xy;
        float streak = smoothstep(.55, .8, Noise(p * vec2(1, 3)) * Noise(p * vec2(.5, 1.7) + 3.1));
        float ripple = .5 + .5 * sin(p.y * 9. + Noise(p * 2.) * 4.);
        s.color = mix(s.color, vec3(1), water * (streak * _Streaks + ripple * .08));
        s.color *= 1. + water * .12 * ripple;
        s.gloss = mix(s.gloss, .85, water);)",
  }));
}

// The lip's foam: dashes of white that race along it.
MaterialPtr ScrollingFoam() {
  return Material::Create(Shader::Register({
      .name = "Beach/WaveLip",
      .properties = {{ScrollingTextureOffset::TextureOffset, Vec4(0)}},
      .surface = R"(
        float dash = Noise(vec2(s.position.x * .9 + _MainTexOffset.x, s.position.y * 4.));
        s.color = mix(vec3(.78, .95, 1.), vec3(1), smoothstep(.35, .6, dash));
        s.glow = .6;
        s.gloss = .7;)",
  }));
}

// The face of the wave that the board rides, as a plane in the wave's own space: from its foot, a little under the
// water, up to below the lip.
constexpr Vec3 FaceFoot{0, 0.05f, -3.4f}, FaceTop{0, 2.2f, -0.8f};

Ref<BoxCollider> AddSlope(Ref<Node> face, const char* name, Vec3 size, int layer) {
  const Ref<Node> node = face->AddChild(name, (FaceFoot + FaceTop) / 2, Euler(WaveFaceTilt, 0, 0));
  node->SetLayer(layer);
  const auto box = node->Add<BoxCollider>();
  box->size = size;
  box->center = Down * size.y / 2;  // its top is the plane
  return box;
}

Ref<ScrollingTextureOffset> Scroll(Ref<Node> node, MaterialPtr material) {
  node->Get<MeshRenderer>()->material = std::move(material);
  return node->Add<ScrollingTextureOffset>();
}

Ref<ParticleSystem> AddSpray(Ref<Node> at) {
  const Ref<ParticleSystem> spray = at->Add<ParticleSystem>();
  spray->loop = true;
  spray->rate = 90;
  spray->shape = ParticleShape::Box({WaveWidth + 6, 0.1f, 0.3f}, Vec3(-0.3f, 1, -0.6f), 20);
  spray->lifetime = {0.5f, 0.9f};
  spray->speed = {1.2f, 2.2f};
  spray->size = {0.12f, 0.3f};
  spray->gravity = 4;
  spray->wind = {-1.5f, 0, 0};
  spray->color = ParticleColors::Between(White, Color::Hex(0xc8f0ff));
  spray->sizeOverLife = AnimationCurve::Linear(0, 1, 1, 0.3f);
  return spray;
}

}  // namespace

Ref<Wave> RigWave(Ref<Node> surf) {
  const Ref<Node> face = surf->Find("Wave");
  // Touches anywhere on the sea bubble up to the wave on "Surf", which stays awake while its visible part is hidden,
  // by a wide plane that the face lies in; the board finds its way by the same plane.
  AddSlope(face, "SteeringPlane", {60, 0.05f, 16}, KanvoVesko::SceneLayers::SurfWave);
  surf->Add<TouchInput>();
  surf->Add<DragSettings>();
  const Ref<Wave> wave = surf->Add<Wave>();
  wave->group = face;
  wave->centerPosition = face->Find("CenterPoint");
  // What the board rides: the middle of the face.
  wave->waveColliders = {
      AddSlope(face, "RideFace", {WaveWidth, 0.05f, Distance(FaceFoot, FaceTop)}, Layers::IgnoreRaycast)};
  wave->waveMainScrollingTexture = Scroll(face, ScrollingWater("Beach/WaveFace", {0.35f, 1.2f}, 0.55f));
  wave->waveFakeBackScrollingTexture =
      Scroll(AddModel(face, Models::WaveBack(), {0, 0, 0}), ScrollingWater("Beach/WaveBack", {0.25f, 0.8f}, 0.4f));
  wave->waveEdgeScrollingTexture = Scroll(AddModel(face, Models::WaveLip(), {0, 0, 0}), ScrollingFoam());
  wave->waveParticleSystems = {AddSpray(face->Find("Spray"))};
  face->SetActive(false);
  return wave;
}

void RigWake(Ref<Node> node, Ref<Node> from, Vec3 leftBound) {
  const Ref<LineRenderer> line = node->Add<LineRenderer>();
  line->width = 0.3f;
  line->widthCurve = AnimationCurve::Linear(0, 0.2f, 1, 1);
  line->colors = Gradient::Between(Color(1, 1, 1, 0), Color(1, 1, 1, 0.9f));
  line->roundCaps = true;
  node->Add<ParallaxingLineRenderer>()->Initialize(from, leftBound);
}

Ref<Node> AddWake(Ref<Node> parent, Ref<Node> board, Vec3 leftBound) {
  const Ref<Node> node = parent->AddChild("Wake");
  // From just above the board's deck, so that the wake lies on the water and not under it.
  RigWake(node, board->AddChild("WakeFrom", {0, 0.25f, 0}), leftBound);
  return node;
}

}  // namespace Content::Beach
