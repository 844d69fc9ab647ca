/*
 * Emits, moves and retires particles. One callback in the particle phase steps the enabled
 * systems: each warms up if asked, simulates the frame's time and then checks whether its effect
 * is over. Within a step the old particles move first and the emitter runs after, so a newborn
 * stays where it was born until the next step. Play, Stop and Clear only set state or empty lists;
 * the work waits for the next step. `playing` says that the emitter runs, `used` that an ending is
 * still to be handled.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/ActiveList.h"
#include "engine/core/Frame.h"
#include "engine/core/Lists.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"

namespace Engine {
namespace {

// Made on first use and never freed, so it outlasts any system that is disabled while the program
// shuts down.
ActiveList<ParticleSystem>& Enabled() {
  static auto* systems = new ActiveList<ParticleSystem>;
  return *systems;
}

// Degrees off the axis, spread evenly over the cap of a sphere.
float LeanWithin(float degrees, RandomGenerator& random) {
  // The area of a cap grows with 1 - cos, so an even draw of the cosine spreads directions evenly.
  // Within 90 degrees the cosine runs from 0 to 1, and half the draws lean more than 60. The clamp
  // keeps rounding from handing acos a value outside its domain.
  return std::acos(Clamp(random.Range(std::cos(degrees * Deg2Rad), 1), -1, 1)) * Rad2Deg;
}

// Leaves the fraction behind for the next step: 1.5 owed gives 1 now, and another 1.5 on top of
// the 0.5 left gives 2.
int TakeWhole(float& owed) {
  const int whole = FloorToInt(owed);
  owed -= whole;
  return whole;
}

}  // namespace

ParticleColors ParticleColors::OneOf(std::vector<Color> colors) {
  ParticleColors result;
  result.choices = std::move(colors);
  return result;
}

// Choices win over the gradient, so OneOf with an empty list falls back to the default gradient.
Color ParticleColors::Draw(RandomGenerator& random) const {
  return choices.empty() ? gradient.Evaluate(random.Value()) : choices[random.RangeInt(0, CountOf(choices))];
}

Ray ParticleShape::Draw(RandomGenerator& random, float around) const {
  // Read from the right: turn about Up by `around`, then tip Up onto the shape's axis.
  const Quat aim = FromToRotation(Up, kind == Kind::Sphere ? Forward : direction) * AngleAxis(around, Up);
  const float lean = kind == Kind::Ring ? degrees : LeanWithin(kind == Kind::Sphere ? 180 : degrees, random);
  const Vec3 heading = aim * AngleAxis(lean, Right) * Up, outwards = aim * Forward;
  switch (kind) {
    // Volume grows with the cube of the radius, so the cube root fills the ball evenly: a draw of
    // 0.125 lands at half the radius.
    case Kind::Sphere: return {heading * radius * std::cbrt(random.Value()), heading};
    case Kind::Ring: return {outwards * radius, heading};
    // The box itself stays square to the node's axes; `direction` turns only the heading.
    case Kind::Box: return {(Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) * size, heading};
    // Area grows with the square of the radius, hence the root: a draw of 0.25 lands at half the
    // radius.
    default: return {outwards * radius * std::sqrt(random.Value()), heading};
  }
}

void ParticleSystem::OnCreate() {
  static std::uint64_t created = 0;
  // The first system registers the one callback that serves them all.
  if (created == 0) {
    Frame::On(Phase::Particles).Add([] { Enabled().ForEach([](ParticleSystem& system) { system.Step(); }); });
  }
  // Seeds follow the order of creation, so each system has its own and the same order gives the
  // same effects.
  random = RandomGenerator(++created << 32);
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  Enabled().Add(this);
  if (playOnEnable) Begin();
}

// Out of the list it is no longer stepped, so an effect cut short here does not trigger
// `whenDone`.
void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  Enabled().Remove(this);
  playing = used = false;
  particles.clear();
}

void ParticleSystem::Play() {
  for (const auto system : GetAllInChildren<ParticleSystem>()) {
    if (system->IsActiveAndEnabled() && !(system->playing && system->loop)) system->Begin();
  }
}

void ParticleSystem::Stop() {
  for (const auto system : GetAllInChildren<ParticleSystem>()) system->playing = false;
}

void ParticleSystem::Clear() {
  for (const auto system : GetAllInChildren<ParticleSystem>()) system->particles.clear();
}

bool ParticleSystem::IsAlive() const {
  return std::ranges::any_of(GetAllInChildren<ParticleSystem>(),
                             [](Ref<ParticleSystem> system) { return system->playing || !system->particles.empty(); });
}

// Emission waits for the particle phase, by when whoever started the effect has also put it in its place.
void ParticleSystem::Begin() {
  // Particles from an earlier run are kept; only the emitter starts afresh.
  playing = used = true;
  needsWarming = prewarm && loop;
  clock = -startDelay;
  owedByTime = owedByDistance = 0;
  // Otherwise a system moved between two runs would emit along the way from its old place.
  lastPosition.reset();
}

void ParticleSystem::Emit(int count) {
  if (!IsActiveAndEnabled()) return;
  // Negative when `maxParticles` has been lowered below the present count; then nothing is added
  // or removed.
  count = std::min(count, maxParticles - ParticleCount());
  for (int i = 0; i < count; ++i) particles.push_back(NewParticle());
  // Lets a burst on a system that is not playing reach its ending too.
  used |= count > 0;
}

ParticleSystem::Particle ParticleSystem::NewParticle() {
  // Stepping round by about the golden angle keeps even a small burst from coming out lopsided.
  constexpr float GoldenAngle = 137.5f, Jitter = 8;
  // From 300 degrees, without jitter, the next leaves at 437.5 - 360 = 77.5.
  around = Repeat(around + GoldenAngle + random.Range(-Jitter, Jitter), 360);
  const Ray start = shape.Draw(random, around);
  Particle particle{start.origin, start.direction * speed.Draw(random) * speedMultiplier};
  particle.lifetime = particle.remaining = lifetime.Draw(random);
  particle.color = color.Draw(random);
  particle.size = size.Draw(random);
  particle.rotation = rotation.Draw(random);
  particle.spin = spin.Draw(random);
  particle.axis = random.OnUnitSphere();
  particle.phase = random.Value();
  // The shape is drawn in the node's space, so a particle that lives in the world takes on the
  // node's place, turn and scale once, at birth.
  if (worldSpace) {
    particle.position = GetNode()->TransformPoint(particle.position);
    particle.velocity = GetNode()->TransformVector(particle.velocity);
    particle.size *= NodeScale();
  }
  return particle;
}

float ParticleSystem::NodeScale() const {
  // A mirrored node has a negative scale, which must not give a negative size.
  const Vec3 scale = glm::abs(GetNode()->WorldScale());
  return (scale.x + scale.y) / 2;  // a canvas need not scale z
}

void ParticleSystem::Step() {
  if (!used && particles.empty()) return;
  // The flag is cleared even when emission is off, so warming is not made up for later.
  if (std::exchange(needsWarming, false) && emissionEnabled) {
    constexpr float WarmingStep = 0.05f, LongestWarming = 30;
    // Long enough for the delay to pass and the longest-lived particle to die: a delay of 1 and a
    // lifetime of 2 take 3 seconds in steps of 0.05.
    for (float t = 0; t < std::min(startDelay + lifetime.max, LongestWarming); t += WarmingStep) Simulate(WarmingStep);
  }
  if (Time::Delta() > 0) Simulate(Time::Delta());
  // Comes last because it may destroy the node.
  FinishIfDone();
}

void ParticleSystem::Simulate(float seconds) {
  MoveParticles(seconds);
  if (playing) RunEmitter(seconds);
}

void ParticleSystem::RunEmitter(float seconds) {
  // The lower bound keeps a duration of zero from making a cycle of no length.
  const float cycle = std::max(duration, Time::StepSeconds);
  const float before = std::exchange(clock, clock + seconds);
  const bool wraps = loop && clock >= cycle;
  if (wraps) clock = Repeat(clock, cycle);
  const Vec3 from = lastPosition.value_or(Position());
  // Updated before the returns below, so distance covered during the delay is not paid out
  // afterwards.
  lastPosition = Position();

  // The step that crosses the end still emits. After it, a one-shot counts as playing until its
  // last particle is gone.
  if (!loop && before >= cycle) {
    playing = !particles.empty();
    return;
  }
  if (!emissionEnabled || clock < 0) return;
  for (const Burst& burst : bursts) {
    // The step covers `before` up to but not including `clock`, so no burst fires in two
    // neighbouring steps. When a cycle of 1 wraps from 0.95 to 0.05, bursts at 0.97 and at 0.02
    // both fire.
    const bool sinceBefore = burst.time >= before, byNow = burst.time < clock;
    if (wraps ? sinceBefore || byNow : sinceBefore && byNow) Emit(burst.count);
  }
  // What the cap turns away is dropped, not owed.
  Emit(TakeWhole(owedByTime += rate * seconds));
  if (ratePerDistance > 0) EmitAlongTrail(from, Position());
}

void ParticleSystem::EmitAlongTrail(Vec3 from, Vec3 to) {
  const int first = ParticleCount();
  Emit(TakeWhole(owedByDistance += ratePerDistance * Distance(from, to)));
  if (!worldSpace) return;
  // Counted again because the cap may have let fewer through.
  const int count = ParticleCount() - first;
  // Four particles sit at 0, 1/4, 2/4 and 3/4 of the way back from `to`.
  for (int i = 0; i < count; ++i) particles[first + i].position += (from - to) * i / count;
}

void ParticleSystem::MoveParticles(float seconds) {
  if (particles.empty()) return;
  const Vec3 pull = wind + Down * gravity;
  // The pull is given in world axes, so particles in the node's space need it turned into theirs.
  const Vec3 gain = (worldSpace ? pull : GetNode()->InverseTransformDirection(pull)) * seconds;
  // Exponential decay does not depend on the step: two half seconds slow a particle as much as one
  // whole.
  const float kept = std::exp(-drag * seconds);
  const bool collides = collisions.floor || collisions.layers != 0;
  for (Particle& particle : particles) {
    const Vec3 from = particle.position;
    particle.remaining -= seconds;
    particle.velocity = particle.velocity * kept + gain;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
    if (flutter != 0) {
      const float sway = std::sin(2 * Pi * (particle.remaining * flutterRate + particle.phase));
      // Sway shifts the position only, so it never builds up in the velocity.
      particle.position += Vec3{particle.axis.x, 0, particle.axis.z} * (sway * flutter * seconds);
    }
    if (collides) Collide(particle, from);
  }
  // Done after the loop, so that a particle killed by a collision goes in the same step.
  std::erase_if(particles, [](const Particle& particle) { return particle.remaining <= 0; });
}

void ParticleSystem::Collide(Particle& particle, Vec3 from) const {
  constexpr float Clearance = 0.002f;
  const Node& node = *GetNode();
  const Vec3 start = worldSpace ? from : node.TransformPoint(from);
  const Vec3 end = worldSpace ? particle.position : node.TransformPoint(particle.position);

  std::optional<RayHit> hit;
  if (collisions.layers != 0) hit = Physics::Linecast(start, end, collisions.layers);
  // The floor counts only for a particle on its way down; one rising from below passes through.
  if (!hit && collisions.floor && end.y < *collisions.floor && end.y < start.y) {
    hit = RayHit{.point = {end.x, *collisions.floor, end.z}, .normal = Up};
  }
  if (!hit) return;

  // Held just off the surface, so the next sweep does not start on it.
  const Vec3 point = hit->point + hit->normal * Clearance;
  const Vec3 into = Project(particle.velocity, worldSpace ? hit->normal : node.InverseTransformDirection(hit->normal));
  particle.position = worldSpace ? point : node.InverseTransformPoint(point);
  // With bounce and friction at 0.3, (2, -4, 0) meeting a floor leaves as (1.4, 1.2, 0).
  particle.velocity = (particle.velocity - into) * (1 - collisions.friction) - into * collisions.bounce;
  particle.spin *= 1 - collisions.friction;
  if (collisions.kills) particle.remaining = 0;
}

void ParticleSystem::FinishIfDone() {
  // While a system below is alive `used` stays set, so this is tried again each step. Stay needs
  // no look at the children.
  if (playing || !particles.empty() || (whenDone != WhenDone::Stay && IsAlive())) return;
  used = false;
  if (whenDone == WhenDone::Deactivate) GetNode()->SetActive(false);
  if (whenDone == WhenDone::Destroy) Destroy(GetNode());
}

}  // namespace Engine
