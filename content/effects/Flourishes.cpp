/*
 * Puts together small celebratory and bodily effects: confetti, circling stars, hearts, crumbs,
 * smells, prints and splashes. Most functions add a child node at the given place, set up its
 * particles or model, and return the activity component that callers use to set the effect off.
 * That component is given references to the parts made here, or shares a node with them. Hearts
 * and splashes are handed over as templates instead of finished nodes.
 */
#include "content/effects/Flourishes.h"

#include "content/effects/EffectMaterials.h"
#include "content/effects/Liquids.h"
#include "content/effects/Particles.h"
#include "content/effects/Reactions.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/animation/Animator.h"
#include "engine/render/Texture.h"

namespace Content {
namespace {

// Radius and count are shared by the ring's mesh and its stars, so the stars stay on the ring when
// either is changed. Three stars sit 120 degrees apart, with arcs of 75 between them.
constexpr float OrbitRadius = 0.55f;
constexpr int OrbitingStars = 3;

// Makes the flat particles of its node point the way that the node faces.
class AlignedPrints : public Component {
 protected:
  // This runs in the late tick, so that a turn made by the figure in the ordinary tick is picked
  // up in the same frame. The particle system must be on this same node.
  void OnLateTick() override { Get<ParticleSystem>()->rotation = GetNode()->EulerAngles().y; }
};

// One lasting particle, so that it faces the camera all the way round.
void AddOrbitingStar(Ref<Node> orbit, Vec3 direction) {
  // A twinkle is taken as the base, and the settings below replace its behaviour with a still
  // star.
  const auto star = Particles::AddTwinkle(orbit, direction * OrbitRadius, 0);
  // In local space the particle is carried round by the orbit node; in world space it would stay
  // where it was born.
  star->worldSpace = false;
  star->playOnEnable = true;
  star->bursts = {{1}};
  // The limit of one keeps a repeated burst from laying a second star over the first.
  star->maxParticles = 1;
  star->lifetime = 60;
  star->speed = star->gravity = 0;
  star->size = 0.38f;
  star->color = Palette::Yellow;
  // A constant curve keeps the star at full size, in place of growing or fading with age.
  star->sizeOverLife = AnimationCurve::Constant(1);
}

void BuildHeart(Ref<Node> root) {
  const auto heart = root->AddChild("Heart")->Add<ParticleSystem>();
  heart->mesh = Model("RisingHeart", [](MeshKit& kit) { kit.Extrude(Outlines::Heart(1), 0.35f, 0.14f).Glow(0.5f); });
  heart->color = ParticleColors::Between(Palette::Red, Palette::Pink);
  // One heart per built copy, so the number of hearts is up to whoever stamps out the template.
  heart->bursts = {{1}};
  heart->shape = ParticleShape::Cone(25, 0.2f);
  heart->lifetime = 1.3f;
  heart->speed = {1.4f, 1.9f};
  heart->size = {0.4f, 0.55f};
  heart->rotation = {-18, 18};
  heart->flutter = 0.5f;
  // The heart overshoots to 1.2 at 0.15 of its life, about 0.2 seconds in, settles at 1, and
  // shrinks away over the last fifth.
  heart->sizeOverLife = {{0, 0}, {0.15f, 1.2f}, {0.3f, 1}, {0.8f, 1}, {1, 0}};
  heart->castsShadows = false;
  Particles::PlayOnce(root);
}

}  // namespace

void AddConfettiEmitters(Ref<ConfettiCelebration> celebration) {
  const Ref<Node> node = celebration->GetNode();
  // The side emitters fire up and inwards at 45 degrees, so their streams cross over the middle.
  celebration->confettiLeft = Particles::AddConfetti(node, Left, Normalized(Right + Up));
  celebration->confettiCenter = Particles::AddConfettiRain(node, Up, 12);
  celebration->confettiRight = Particles::AddConfetti(node, Right, Normalized(Left + Up));
  celebration->confettiLeft->speed = celebration->confettiRight->speed = {9, 19};
}

Ref<DizzyHeadRings> AddDizzyRings(Ref<Node> parent, Vec3 position) {
  const auto node = parent->AddChild("DizzyRings", position);
  // The tilt is on this node and the spin on its child, so the stars circle in a tilted plane.
  const auto rings = node->AddChild("Rings", {}, Euler(0, 0, 10));
  const auto orbit = rings->AddChild("Orbit");
  const auto trails = Model("DizzyRings", [](MeshKit& kit) {
    kit.Torus(OrbitRadius, 0.022f, 75).Around(OrbitingStars).Paint(Palette::Orange).Glow();
  });
  ShowModel(orbit, trails)->castsShadows = false;
  // The stars start at 0, 120 and 240 degrees. The division is done in floats, so counts that do
  // not divide 360 stay evenly spaced too.
  for (int i = 0; i < OrbitingStars; ++i) AddOrbitingStar(orbit, Euler(0, i * 360.f / OrbitingStars, 0) * Right);

  AnimationGraph graph;
  graph.Layer().Play(
      Clip("Circle", 1.8f, Clip::Loop).Turn("Orbit", Tracks::Steady(Up * 720)).Turn("", Tracks::Swing({12, 0, 0})));
  // The animator sits on the rings, so the clip's "Orbit" is found below it, and the empty name
  // stands for the rings node itself.
  rings->Add<Animator>()->SetGraph(graph);

  const auto dizzy = node->Add<DizzyHeadRings>();
  // The component stays on the outer node and is given the inner one, so hiding the rings does not
  // switch off the component that has to show them again.
  dizzy->effectSceneObject = rings;
  return dizzy;
}

Ref<SceneObjectParticleBurstEmitter> AddRisingHearts(Ref<Node> parent, Vec3 position) {
  const auto emitter = parent->AddChild("RisingHearts", position)->Add<SceneObjectParticleBurstEmitter>();
  emitter->particleTemplate = {"Heart", BuildHeart};
  return emitter;
}

Ref<FoodParticles> AddFoodCrumbs(Ref<Node> parent, Vec3 position) {
  const auto node = parent->AddChild("FoodCrumbs", position);
  const auto crumbs = node->Add<ParticleSystem>();
  crumbs->mesh = Model("FoodCrumb", [](MeshKit& kit) { kit.Box({1, 0.8f, 0.7f}, 0.25f).Gloss(0.3f).Glow(0.3f); });
  crumbs->color = ParticleColors::Between(Palette::Honey, Palette::Brown);
  crumbs->facing = ParticleSystem::Facing::Tumble;
  crumbs->duration = 0.05f;
  crumbs->bursts = {{14}};
  crumbs->shape = ParticleShape::Cone(40, 0.15f);
  crumbs->speed = {0.9f, 1.5f};
  crumbs->size = {0.09f, 0.17f};
  crumbs->spin = {200, 500};
  crumbs->lifetime = {0.7f, 1};
  crumbs->gravity = 12;
  // Crumbs meet a floor at height 0, not at the height of their parent.
  crumbs->collisions.floor = 0;
  // Crumbs keep their size for 0.7 of their life and then shrink: one that lives a second starts
  // to shrink after 0.7 seconds.
  crumbs->sizeOverLife = {{0.7f, 1}, {1, 0}};
  crumbs->castsShadows = false;
  return node->Add<FoodParticles>();
}

Ref<CookingSmells> AddCookingSmell(Ref<Node> parent, Vec3 position, Color color) {
  const auto node = parent->AddChild("CookingSmell", position);
  const auto smell = node->Add<CookingSmells>();
  smell->cookingSmellsPivot = node->AddChild("Pivot");
  // The card is 1.2 tall and raised by 0.6, so its lower edge is on the pivot and scaling the
  // pivot makes the smell grow upwards.
  const auto plume = Model("SmellPlume", [](MeshKit& kit) { kit.Card({0.9f, 1.2f}).At(0, 0.6f, 0); });
  smell->cookingSmells = ShowModel(smell->cookingSmellsPivot, plume, EffectMaterials::Smell());
  // The smell material is shared, so the colour goes on this renderer's own copy; otherwise all
  // smells would change colour together.
  smell->cookingSmells->OwnMaterial()->SetMainColor(color);
  return smell;
}

Ref<ParticleSystem> AddPawPrints(Ref<Node> parent, const char* name, Vec3 position) {
  const auto node = parent->AddChild(name, position);
  const auto prints = node->Add<ParticleSystem>();
  prints->texture = Texture::Load("effects/paw");
  prints->facing = ParticleSystem::Facing::Ground;
  prints->loop = prints->playOnEnable = true;
  // Without speed, a print stays where it was made while the figure walks on.
  prints->speed = 0;
  prints->size = 0.38f;
  prints->lifetime = 5;
  // Prints stay opaque for 0.6 of their five seconds, then fade over the last two.
  prints->colorOverLife = {{0.6f, Color::White}, {1, Color::White.WithAlpha(0)}};
  node->Add<AlignedPrints>();
  return prints;
}

Ref<TokkelFootprints> AddFootprints(Ref<Node> figure, Color color) {
  const auto node = figure->AddChild("Footprints");
  const auto footprints = node->Add<TokkelFootprints>();
  footprints->target = figure;
  footprints->footprintColor = color;
  // Slightly above the ground, so that the flat prints do not sink into a floor at height 0.
  footprints->footprintFloorLevel = 0.03f;
  // Each foot prints once a unit, so the left one is half a stride behind.
  footprints->particleSystems = {AddPawPrints(node, "Left", {-0.18f, 0, -0.4f}),
                                 AddPawPrints(node, "Right", {0.18f, 0, 0.1f})};
  return footprints;
}

Ref<TokkelAnimationSplash> AddAnimationSplash(Ref<Node> figure, Color color, std::string sound) {
  // This component goes on the figure itself and not on a child, together with its sound.
  const auto splash = figure->Add<TokkelAnimationSplash>();
  splash->audioPlayer = AddSound(figure, std::move(sound));
  splash->splashParticle = SplashTemplate(color);
  return splash;
}

}  // namespace Content
