/*
 * Builds emitters in two layers. AddEmitter makes a child node with a short, shadowless system,
 * AddStars and AddPaper add what their effects share, and the public functions then set counts,
 * shape and motion. Those leave starting to the caller. PlayOnce and the two Flick templates
 * instead switch on playOnEnable, so that what they build starts by itself.
 */
#include "content/effects/Particles.h"

#include "content/kit/MeshKit.h"

namespace Content::Particles {
namespace {

using Facing = ParticleSystem::Facing;

// Enough for effects that release everything in one burst. A looping system with a burst needs a
// longer duration, or the burst comes round every 0.05 seconds.
constexpr float Instant = 0.05f;

MeshPtr StarMesh() {
  return Model("Particles/Star", [](MeshKit& kit) {
    kit.Extrude(Outlines::Rounded(Outlines::Star(5, 0.6f, 0.29f), 0.05f), 0.2f, 0.07f).Glow(0.75f);
  });
}

MeshPtr CloudMesh() {
  return Model("Particles/Cloud", [](MeshKit& kit) { kit.Ball(1).Matte().Glow(0.6f); });
}

MeshPtr DropMesh() {
  return Model("Particles/Drop", [](MeshKit& kit) { kit.Ball(1).Glow(0.35f); });
}

MeshPtr PaperMesh() {
  return Model("Particles/Paper", [](MeshKit& kit) { kit.Box({1, 0.6f, 0.06f}, 0).Gloss(0.3f).Glow(0.65f); });
}

// Swells at once, holds until `shrinkFrom` and shrinks to nothing: toys do not fade.
AnimationCurve Pop(float fullAt, float shrinkFrom) {
  // `fullAt` must be above zero, as it is a divisor, and below `shrinkFrom`, so that the keys stay
  // in order. Pop(0.15f, 0.55f) starts at 0.2 of the size, is full at 0.15 of the life, still 0.9
  // at 0.55 and gone at 1.
  return {{0, 0.2f, 0, 1 / fullAt}, {fullAt, 1}, {shrinkFrom, 0.9f}, {1, 0, -3}};
}

ParticleColors ShadesOf(Color color, float lightest) {
  return ParticleColors::Between(color, Palette::Lighter(color, lightest));
}

Ref<ParticleSystem> AddEmitter(Ref<Node> parent, const char* name, Vec3 position, MeshPtr mesh) {
  const auto system = parent->AddChild(name, position)->Add<ParticleSystem>();
  system->mesh = std::move(mesh);
  system->duration = Instant;
  system->castsShadows = false;
  return system;
}

Ref<ParticleSystem> AddStars(Ref<Node> parent, const char* name, Vec3 position, Color color) {
  const auto stars = AddEmitter(parent, name, position, StarMesh());
  stars->color = ShadesOf(color, 0.45f);
  stars->rotation = {0, 360};
  stars->spin = {-200, 200};
  return stars;
}

Ref<ParticleSystem> AddPaper(Ref<Node> parent, const char* name, Vec3 position) {
  const auto paper = AddEmitter(parent, name, position, PaperMesh());
  paper->loop = true;
  // Replaces Instant, so that the burst AddConfetti adds to this loop comes every 3 seconds.
  paper->duration = 3;
  paper->color = ParticleColors::OneOf({Palette::Toys.begin(), Palette::Toys.end()});
  paper->facing = Facing::Tumble;
  paper->lifetime = {2.5f, 3.5f};
  paper->size = {0.16f, 0.26f};
  paper->spin = {240, 620};
  paper->gravity = 4.5f;
  paper->drag = 2.2f;
  paper->flutter = 1.4f;
  paper->sizeOverLife = Pop(0.03f, 0.85f);
  return paper;
}

}  // namespace

Ref<ParticleSystem> AddSparkleBurst(Ref<Node> parent, Vec3 position, Color color) {
  const auto stars = AddStars(parent, "SparkleBurst", position, color);
  stars->bursts = {{12}};
  stars->shape = ParticleShape::Sphere(0.15f);
  stars->lifetime = {0.6f, 0.9f};
  stars->speed = {3.5f, 5.5f};
  stars->size = {0.2f, 0.4f};
  stars->drag = 4.5f;
  stars->gravity = 1;
  stars->sizeOverLife = Pop(0.15f, 0.55f);

  // The glitter sits below the stars' node, so moving or scaling that node takes both along. It
  // shares their shape, drag and size curve to spread as one cloud, but has no mesh of its own.
  const auto glitter = AddEmitter(stars->GetNode(), "Glitter", {}, {});
  glitter->bursts = {{18}};
  glitter->shape = stars->shape;
  glitter->lifetime = {0.4f, 0.9f};
  glitter->speed = {3, 7};
  glitter->size = {0.05f, 0.11f};
  glitter->drag = stars->drag;
  glitter->sizeOverLife = stars->sizeOverLife;
  return stars;
}

Ref<ParticleSystem> AddTwinkle(Ref<Node> parent, Vec3 position, float radius, Color color) {
  const auto stars = AddStars(parent, "Twinkle", position, color);
  stars->loop = true;
  stars->rate = 11;
  stars->shape = ParticleShape::Sphere(radius);
  stars->lifetime = {0.7f, 1.1f};
  stars->speed = 0.25f;
  stars->size = {0.16f, 0.32f};
  stars->gravity = -0.5f;
  // Grows from nothing and goes back to it, without the sudden start of Pop, since stars keep
  // coming for as long as it loops.
  stars->sizeOverLife = {{0, 0}, {0.35f, 1}, {1, 0}};
  return stars;
}

Ref<ParticleSystem> AddPuff(Ref<Node> parent, Vec3 position, Color color) {
  const auto clouds = AddEmitter(parent, "Puff", position, CloudMesh());
  clouds->bursts = {{18}};
  clouds->shape = ParticleShape::Ring(0.2f, 72);
  clouds->color = ShadesOf(color, 0.3f);
  clouds->lifetime = {0.45f, 0.8f};
  clouds->speed = {1.5f, 4.2f};
  clouds->size = {0.3f, 0.6f};
  // The strong drag stops the clouds soon after they burst outwards, and the negative gravity then
  // lifts them.
  clouds->drag = 5.5f;
  clouds->gravity = -2.5f;
  clouds->sizeOverLife = Pop(0.2f, 0.4f);
  return clouds;
}

Ref<ParticleSystem> AddDroplets(Ref<Node> parent, Vec3 position, Color color) {
  const auto drops = AddEmitter(parent, "Droplets", position, DropMesh());
  drops->bursts = {{20}};
  drops->shape = ParticleShape::Cone(32, 0.15f);
  drops->color = ShadesOf(color, 0.55f);
  drops->facing = Facing::Velocity;
  // Drawn out along their flight, the round balls read as streaks.
  drops->stretch = 0.2f;
  drops->lifetime = {0.55f, 0.75f};
  drops->speed = {3.5f, 6.2f};
  drops->size = {0.1f, 0.22f};
  // Sets the height of the splash together with the speed. Straight up, the slowest drop rises 3.5
  // * 3.5 / 28, about 0.44, and the fastest about 1.4.
  drops->gravity = 14;
  drops->sizeOverLife = Pop(0.1f, 0.7f);
  return drops;
}

Ref<ParticleSystem> AddConfetti(Ref<Node> parent, Vec3 position, Vec3 direction) {
  const auto paper = AddPaper(parent, "Confetti", position);
  paper->bursts = {{35}};
  paper->rate = 35;
  paper->shape = ParticleShape::Cone(24, 0.1f, direction);
  paper->speed = {7, 14};
  return paper;
}

Ref<ParticleSystem> AddConfettiRain(Ref<Node> parent, Vec3 position, float width) {
  const auto paper = AddPaper(parent, "ConfettiRain", position);
  // Grows with the width to keep the rain equally dense: 50 for a width of 10, 20 for a width of
  // 4.
  paper->rate = 5 * width;
  paper->shape = ParticleShape::Box({width, 0.2f, 1.5f}, Down, 40);
  paper->speed = {1, 3};
  return paper;
}

// Call it last, when all emitters are below `root`: one that is added later is not told to play.
void PlayOnce(Ref<Node> root) {
  // A system on the root, even one that emits nothing, outlasts those below it.
  root->GetOrAdd<ParticleSystem>()->whenDone = ParticleSystem::WhenDone::Destroy;
  for (const auto system : root->GetAllInChildren<ParticleSystem>()) system->playOnEnable = true;
}

Template<Node> FlickPoof() {
  return {"Poof", [](Ref<Node> root) {
            AddPuff(root->AddChild("Upright", {}, Euler(180, 0, 180)));
            PlayOnce(root);
          }};
}

Template<Node> FlickTrail() {
  return {"Trail", [](Ref<Node> root) {
            const auto stars = AddTwinkle(root, {}, 0.3f);
            // Comes on top of the steady rate, so that a fast brick does not leave gaps between
            // its stars. The twinkle loops, so PlayOnce, which waits for an end, is not used here.
            stars->ratePerDistance = 6;
            stars->playOnEnable = true;
          }};
}

}  // namespace Content::Particles
