#pragma once

#include <optional>
#include <vector>

#include "engine/math/Random.h"
#include "engine/render/Renderer.h"

namespace Engine {

// A number that each particle draws for itself: `2` or `{1, 3}`.
struct ParticleRange {
  ParticleRange(float value = 0) : min(value), max(value) {}
  ParticleRange(float min, float max) : min(min), max(max) {}
  float Draw(RandomGenerator& random) const { return random.Range(min, max); }

  float min, max;
};

// A colour that each particle draws for itself. White at first.
class ParticleColors {
 public:
  ParticleColors() = default;
  ParticleColors(Color color) : choices{color} {}
  // Anywhere along the gradient.
  ParticleColors(Gradient gradient) : gradient(std::move(gradient)) {}
  static ParticleColors Between(Color a, Color b) { return Gradient::Between(a, b); }
  static ParticleColors OneOf(std::vector<Color> colors);

  Color Draw(RandomGenerator& random) const;

 private:
  Gradient gradient;
  std::vector<Color> choices;
};

// Where particles start and which way they fly, in the node's space. At first: from its origin, straight up.
struct ParticleShape {
  enum class Kind { Cone, Sphere, Ring, Box };

  // From a disc, up to `degrees` off the direction; 90 makes a dome.
  static ParticleShape Cone(float degrees, float radius = 0, Vec3 direction = Up) {
    return {Kind::Cone, direction, degrees, radius};
  }
  // From inside a ball, outwards.
  static ParticleShape Sphere(float radius = 0) { return {Kind::Sphere, Up, 0, radius}; }
  // From a circle about the direction, leaning outwards by `degrees`; 90 is flat.
  static ParticleShape Ring(float radius, float degrees = 90, Vec3 direction = Up) {
    return {Kind::Ring, direction, degrees, radius};
  }
  // From inside a box, up to `degrees` off the direction.
  static ParticleShape Box(Vec3 size, Vec3 direction = Up, float degrees = 0) {
    return {Kind::Box, direction, degrees, 0, size};
  }

  // `around` is the angle, in degrees, about the shape's axis; a sphere's axis is z.
  Ray Draw(RandomGenerator& random, float around) const;

  Kind kind = Kind::Cone;
  Vec3 direction = Up;
  float degrees = 0;
  float radius = 0;
  Vec3 size;
};

// Emits, moves and draws small short-lived things. Every field can be changed at any time. It has a random sequence of
// its own, so effects never change the course of the game. Switching it off stops and clears it; the node's scale
// scales the effect.
class ParticleSystem : public Renderer {
 public:
  struct Particle {
    Vec3 position, velocity;  // in the world or in the node, as `worldSpace` says
    float lifetime = 1, remaining = 0;
    Color color;
    float size = 1;
    float rotation = 0, spin = 0;  // degrees, and degrees a second
    Vec3 axis = Up;                // of its tumbling and fluttering
    float phase = 0;               // 0..1, to keep it out of step with the others
  };
  struct Burst {
    int count = 0;
    float time = 0;  // into each cycle
  };
  struct Collisions {
    std::optional<float> floor;  // a world height; far cheaper than colliders
    LayerMask layers = 0;
    float bounce = 0.3f;
    float friction = 0.3f;  // the share of sliding speed that a hit takes
    bool kills = false;
  };
  enum class Facing {
    Camera,
    Tumble,
    Velocity,  // its y along its way
    Ground,    // lying flat
    Upright,   // as the node stands, spinning about y
  };
  enum class WhenDone { Stay, Deactivate, Destroy };

  // ---- Playing
  float duration = 1;  // of a cycle of emission
  bool loop = false;
  bool playOnEnable = false;
  bool prewarm = false;  // a loop starts as if it had been running
  float startDelay = 0;
  WhenDone whenDone = WhenDone::Stay;  // what its node does once it, and those below it, have died out

  // ---- Emission
  bool emissionEnabled = true;  // Emit works without it
  float rate = 0;               // a second
  float ratePerDistance = 0;    // for each unit that the node moves
  std::vector<Burst> bursts;
  int maxParticles = 500;
  ParticleShape shape;

  // ---- At birth
  ParticleRange lifetime = 1, speed = 1, size = 0.2f, rotation = 0, spin = 0;
  float speedMultiplier = 1;
  ParticleColors color;

  // ---- Through life
  bool worldSpace = true;  // false: the particles go wherever the node goes
  float gravity = 0;       // downwards, units a second squared
  Vec3 wind;               // a further acceleration
  float drag = 0;          // speed decays at this rate a second
  float flutter = 0;       // the speed of a leaf-like sway
  float flutterRate = 1;   // sways a second
  AnimationCurve sizeOverLife = AnimationCurve::Constant(1);
  Gradient colorOverLife;
  Collisions collisions;

  // ---- Looks: a mesh about one unit across, or else a square with a texture, or else a round dot.
  MeshPtr mesh;
  TexturePtr texture;
  Facing facing = Facing::Camera;
  float stretch = 0;  // extra length along its y for each unit of speed

  // These act on the systems below this one too. Playing starts a one-shot again, and leaves a playing loop alone.
  void Play();
  // The particles live on.
  void Stop();
  void Clear();
  void StopAndClear() { Stop(), Clear(); }
  // Playing, or with particles left, here or below.
  bool IsAlive() const;

  // From Play until Stop, or until a one-shot has died out.
  bool IsPlaying() const { return playing; }
  // At once, playing or not.
  void Emit(int count);

  // A particle as this system would emit it, for scripts that place their own.
  Particle NewParticle();
  const std::vector<Particle>& Particles() const { return particles; }
  void SetParticles(std::vector<Particle> value) { particles = std::move(value); }
  int ParticleCount() const { return static_cast<int>(particles.size()); }

  Bounds WorldBounds() const override;
  void Submit(DrawList& list) override;

 protected:
  const MaterialPtr& DefaultMaterial() const override { return mesh ? Material::Plastic() : Material::Unlit(); }
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Begin();
  void Step();
  void Simulate(float seconds);
  void RunEmitter(float seconds);
  void EmitAlongTrail(Vec3 from, Vec3 to);
  void MoveParticles(float seconds);
  void Collide(Particle& particle, Vec3 from) const;
  void FinishIfDone();
  float NodeScale() const;

  std::vector<Particle> particles;
  RandomGenerator random;
  bool playing = false, used = false, needsWarming = false;
  float clock = 0;                           // into the cycle; negative during the delay
  float owedByTime = 0, owedByDistance = 0;  // fractions of a particle
  float around = 0;                          // where about the shape's axis the last particle left
  std::optional<Vec3> lastPosition;
};

}  // namespace Engine
