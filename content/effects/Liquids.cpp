/*
 * Makes drinks that slosh in a container, jets that spray where they land, and splashes that play
 * a timed clip. The builders add nodes, give them meshes and materials, and pass the finished
 * parts to the components that drive them. The layer Washable links the pieces: the jet looks for
 * it, and both the water targets and the paddling pool's water carry it. In the same way, child
 * names link the splash template to its clip.
 */
#include "content/effects/Liquids.h"

#include "content/SceneLayers.h"
#include "content/effects/EffectMaterials.h"
#include "content/effects/Particles.h"
#include "content/effects/Reactions.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"

namespace Content {
namespace {

constexpr float SplashSeconds = 0.9f;

// Takes the profile by value because it rewrites it. The points are shifted so that `middle` lands
// on y = 0, then joined to the axis at both ends, which gives the body a floor and a lid. The
// profile must not be empty and has to run from floor to brim. The key is made of the shifted
// points, so the same shape at another height gets the same key.
MeshPtr LiquidMesh(Outline profile, float middle) {
  std::string key = "Liquid";
  for (Vec2& point : profile) {
    point.y -= middle;
    key = Key(key, point.x, point.y);
  }
  profile.insert(profile.begin(), {0, profile.front().y});
  profile.emplace_back(0, profile.back().y);
  return Model(key, [&](MeshKit& kit) { kit.Lathe(profile, 0.005f); });
}

MeshPtr CrownMesh(Color color) {
  return Model(Key("SplashCrown", color), [&](MeshKit& kit) {
    const Color pale = Palette::Lighter(color, 0.75f);
    kit.Lathe({{0.42f, 0}, {0.42f, 0.15f}, {0.54f, 0.36f}, {0.48f, 0.36f}, {0.3f, 0}}, 0.1f)
        .Paint(color, Palette::Lighter(color, 0.45f))
        .Glow(0.8f);
    // The tips reach a radius of 0.68. The clip's widest scale, 1.45, takes them to 0.99, which
    // makes the splash about 2 across.
    kit.Sweep({{0.38f, 0.05f, 0}, {0.48f, 0.35f, 0}, {0.68f, 0.62f, 0}}, 0.06f, 0.085f)
        .Around(9)
        .Paint(color, pale)
        .Glow(0.8f);
  });
}

MeshPtr SpoutMesh(Color color) {
  return Model(Key("SplashSpout", color), [&](MeshKit& kit) {
    kit.Lathe({{0.3f, 0}, {0.07f, 0.2f}, {0.07f, 0.7f}, {0.2f, 0.95f}, {0, 1.1f}}, 0.3f)
        .Paint(color, Palette::Lighter(color, 0.7f))
        .Glow(0.8f);
  });
}

MeshPtr RippleMesh() {
  return Model("SplashRipple", [](MeshKit& kit) {
    kit.Torus(1, 0.045f).Scale({1, 0.4f, 1}).Glow();
    kit.Torus(0.7f, 0.03f).Scale({1, 0.4f, 1}).Glow();
  });
}

// The names must match the children that SplashTemplate adds. The crown shoots up in 0.2 s, is
// flattened to 0.01 by 0.55 s and is switched off at that moment, so no flat ring stays behind.
// The spout rises from 0.2 s and is gone by 0.85 s, while the ripple spreads for the whole clip
// and fades from 0.4 s on.
Clip SplashClip() {
  return Clip("Splash", SplashSeconds, Clip::Hold)
      .Scale(
          "Crown",
          {{0, {0.3f, 0, 0.3f}}, {0.2f, {1, 1.25f, 1}, Ease::OutCubic}, {0.55f, {1.45f, 0.01f, 1.45f}, Ease::InQuad}})
      .Show("Crown", {{0, true}, {0.55f, false}})
      .Scale("Spout", {{0, Zero}, {0.2f, {1, 0, 1}}, {0.48f, {1, 1.1f, 1}, Ease::OutQuad}, {0.85f, Zero, Ease::InQuad}})
      .Grow("Ripple", {{0, 0.3f}, {SplashSeconds, 1.2f, Ease::OutQuad}})
      .MaterialColor("Ripple", "_Color", {{0.4f, Color::White}, {SplashSeconds, Color::White.WithAlpha(0)}});
}

}  // namespace

Ref<VolumetricLiquid> AddLiquid(Ref<Node> container, const Outline& inside, Color color, float fill) {
  // For the tumbler's wall, from 0.11 to 0.82, the height is 0.71 and the middle 0.465. Raising
  // the node by `middle` makes up for the shift in LiquidMesh and puts the liquid's origin at its
  // centre.
  const float height = inside.back().y - inside.front().y, middle = inside.front().y + height / 2;
  const auto node = container->AddChild("Liquid", Up * middle);
  const auto renderer = ShowModel(node, LiquidMesh(inside, middle), EffectMaterials::Liquid());
  renderer->SetColor(color);
  renderer->properties.SetFloat("_Height", height);
  // The material counts down from the brim: a fill of 1 becomes 0, and a fill of 0 becomes -1. The
  // component below gets the plain fill.
  renderer->properties.SetVector("_FillAmount", {0, fill - 1, 0, 0});
  renderer->castsShadows = false;

  const auto liquid = node->Add<VolumetricLiquid>();
  liquid->mesh = renderer->mesh;
  liquid->rend = renderer;
  liquid->fillAmount = fill;
  liquid->maxWobble = 0.05f;
  liquid->wobbleSpeedMove = 1.8f;
  liquid->thickness = 10;
  liquid->recovery = 1.6f;
  liquid->splashThreshold = 0.4f;
  return liquid;
}

void SpillWhenSloshed(Ref<VolumetricLiquid> liquid) {
  const Bounds bounds = liquid->mesh->GetBounds();
  // The color is read here, once, so set the liquid's color before this call. The drops are then
  // scaled by the liquid's width, 0.69 for the tumbler.
  const auto drops = Particles::AddDroplets(liquid->GetNode(), Up * bounds.max.y,
                                            liquid->rend->properties.GetColor(Material::ColorId()));
  drops->GetNode()->SetLocalScale(One * bounds.Size().x);
  drops->bursts = {{6}};
  const auto sound = AddSound(drops->GetNode(), "sfx_emb_water_splash_verySmall");
  liquid->onSplash.Wire(drops, [drops, sound] {
    // While drops of the last splash are still about, new ones are ignored, so a long slosh
    // neither restarts the burst nor piles up sounds.
    if (drops->IsAlive()) return;
    drops->Play();
    sound->PlayAudio3D();
  });
}

Ref<VolumetricLiquid> AddTumbler(Ref<Node> parent, Color drink, float fill) {
  const auto node = parent->AddChild("Tumbler");
  ShowModel(node,
            Model("Tumbler",
                  [](MeshKit& kit) {
                    kit.Lathe({{0, 0}, {0.3f, 0}, {0.4f, 0.9f}, {0.36f, 0.9f}, {0.27f, 0.1f}, {0, 0.1f}})
                        .Paint(Palette::White.WithAlpha(0.2f));
                  }),
            Material::Glass());
  AddModel(node, Model("TumblerTrim", [](MeshKit& kit) {
             kit.Torus(0.38f, 0.03f).At(0, 0.9f, 0).Paint(Palette::Ivory);
             kit.Cylinder(0.32f, 0.1f).Paint(Palette::Sky);
           }));
  // Keeps 0.006 inside the glass: at a height of 0.82 the inner wall has a radius of 0.351 and the
  // liquid 0.345. A full drink ends 0.08 below the rim.
  return AddLiquid(node, {{0.265f, 0.11f}, {0.345f, 0.82f}}, drink, fill);
}

Ref<WaterStream> AddWaterJet(Ref<Node> nozzle, float width) {
  const auto node = nozzle->AddChild("WaterJet");
  const auto line = node->Add<LineRenderer>();
  line->material = EffectMaterials::RunningWater();
  line->colors = Gradient::Between(Palette::Water, Palette::Lighter(Palette::Water, 0.15f));
  line->width = width;
  // The jet widens along its way, at the default width from 0.14 to 0.3.
  line->widthCurve = AnimationCurve::Linear(0, 0.7f, 1, 1.5f);
  line->textureLength = 2;

  const auto drops = Particles::AddDroplets(node);
  drops->shape = ParticleShape::Cone(70, 0.08f, Forward);
  drops->speed = {2, 4};
  drops->lifetime = {0.3f, 0.55f};
  const auto spray = Particles::AddPuff(node);
  spray->shape = ParticleShape::Ring(0.08f, 80, Forward);
  spray->speed = {1, 2.4f};
  spray->size = {0.12f, 0.26f};
  spray->lifetime = {0.15f, 0.3f};

  const auto stream = node->Add<WaterStream>();
  stream->startPosition = nozzle;
  stream->waterCollisionLayer = Layers::Bit(SceneLayers::Floor) | Layers::Bit(SceneLayers::Washable);
  stream->hitParticleSystems = {drops, spray};
  return stream;
}

WaterTarget AddWaterTarget(Ref<Node> parent, Vec3 position, float radius) {
  // The ball gets a node of its own, so that the parent keeps its layer.
  const auto node = parent->AddChild("WaterTarget", position);
  node->SetLayer(SceneLayers::Washable);
  const auto ball = node->Add<SphereCollider>();
  ball->radius = radius;
  ball->isTrigger = true;
  return {node->AddChild("Aim", Up * radius)->Add<PouringTarget>(), node->Add<PouringTargetCollision>()};
}

Template<Splash> SplashTemplate(Color color) {
  return {"Splash", [color](Ref<Node> root) {
            ShowModel(root->AddChild("Crown"), CrownMesh(color))->castsShadows = false;
            ShowModel(root->AddChild("Spout"), SpoutMesh(color))->castsShadows = false;
            // The clip fades the ripple through its alpha, so it needs a see-through material.
            ShowModel(root->AddChild("Ripple", Up * 0.02f), RippleMesh(), Material::Glass());
            Particles::AddDroplets(root, Up * 0.2f, color)->playOnEnable = true;

            AnimationGraph graph;
            // A trigger starts the clip from any state and without a blend, so the crown begins
            // small at once.
            graph.Layer().Play(SplashClip()).FromAny({.when = {When::Triggered("Splash")}, .fade = 0});
            const auto animator = root->Add<Animator>();
            animator->SetGraph(graph);
            root->Add<Splash>()->animator = animator;
            root->SetActive(false);
          }};
}

Ref<SplashController> AddSplashes(Ref<Node> parent, Color color) {
  const auto splashes = parent->AddChild("Splashes")->Add<SplashController>();
  splashes->splashTemplate = SplashTemplate(color);
  return splashes;
}

Ref<TapSplashController> AddPaddlingPool(Ref<Node> parent, Vec3 position, float radius) {
  constexpr float Level = 0.38f, Tube = 0.16f;
  const auto pool = parent->AddChild("PaddlingPool", position);
  ShowModel(pool, Model(Key("PaddlingPool", radius), [&](MeshKit& kit) {
              kit.Torus(radius, Tube).At(0, Tube, 0).Paint(Palette::Pink);
              kit.Torus(radius, Tube).At(0, Tube * 2.6f, 0).Paint(Palette::Yellow);
            }));

  // The surface lies just below the middle of the upper ring, which is at 0.16 * 2.6 = 0.416. The
  // disc is as wide as the ring's centre line, so its edge is hidden inside the tube.
  const auto water = pool->AddChild("Water", Up * Level);
  water->SetLayer(SceneLayers::Washable);
  const auto disc = Model(Key("PoolWater", radius), [&](MeshKit& kit) { kit.Disc(radius).Paint(Palette::Water); });
  ShowModel(water, disc, EffectMaterials::StillWater())->castsShadows = false;
  // The collider is the visible disc itself, so taps and jets meet the water where it is seen.
  water->Add<MeshCollider>()->SetMesh(disc->Positions(), disc->Indices());

  const auto splashes = pool->Add<TapSplashController>();
  splashes->splashTemplate = SplashTemplate();
  splashes->tappables = {AddTapInput(water)};
  return splashes;
}

}  // namespace Content
