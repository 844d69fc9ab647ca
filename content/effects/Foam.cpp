/*
 * Builds foam blobs that stick until water rinses them off, suds that rise from a row of emitters,
 * and bubbles blown from a pool. The mesh functions make the shapes, and the Add functions put
 * nodes together, set up the components and wire taps or water hits to them. A plain row of suds
 * waits to be started, while a bucket's Simmer starts its own and switches it between two pairs of
 * speeds.
 */
#include "content/effects/Foam.h"

#include "content/effects/EffectMaterials.h"
#include "content/effects/Particles.h"
#include "content/effects/Reactions.h"
#include "engine/physics/Collider.h"
#include "engine/render/Texture.h"

namespace Content {
namespace {

using namespace Palette;

// SudsHeight sets both the emitters' maxHeight and the span over which SudsSwell scales a sprite.
// Should the two drift apart, sprites would vanish early or still be large at the top.
constexpr float SudsHeight = 0.55f, SudsEmitterSpacing = 0.25f;
constexpr float SimmerRise = 3, SimmerBob = 1, BoilRise = 14, BoilBob = 6;
constexpr float BubbleDiameter = 0.85f;

MeshPtr FoamMesh() {
  return Model("Foam", [](MeshKit& kit) {
    const Color shade = Lighter(Sky, 0.45f);
    kit.Ball(0.2f).Paint(shade, White).Glow(0.65f);
    kit.Ball(0.13f).At(0.11f, 0.04f, 0.02f).Paint(shade, White).Glow(0.65f);
    kit.Ball(0.11f).At(-0.1f, -0.05f, 0.03f).Paint(Lighter(Lilac, 0.4f), White).Glow(0.65f);
    kit.Ball(0.08f).At(-0.04f, 0.11f, 0.04f).Paint(shade, White).Glow(0.65f);
  });
}

MeshPtr BucketMesh(Color color) {
  return Model(Key("SudsBucket", color), [&](MeshKit& kit) {
    kit.Cone(0.48f, 0.64f, 0.85f, 0.06f).Paint(color);
    kit.Torus(0.64f, 0.06f).At(0, 0.83f, 0).Paint(Lighter(color, 0.2f));
    kit.Torus(0.68f, 0.04f, 180).Turn(0, 180, 0).Turn(-38, 0, 0).At(0, 0.72f, 0).Paint(Yellow);
    kit.Ball(0.44f).At(0.38f, 0.92f, 0).Around(7).Paint(Lighter(Sky, 0.4f), White).Glow(0.7f);
    kit.Ball(0.6f).At(0, 0.9f, 0).Glow(0.7f);
  });
}

// It looks ahead and to the right.
MeshPtr WhaleMesh() {
  return Model("BubbleWhale", [](MeshKit& kit) {
    // The whale is modelled facing +z and symmetrical about x = 0, as Mirror needs, and is turned
    // only once it is whole. Its blowhole lies on the y axis, so the turn leaves it right under
    // the nozzle that AddBubbleWhale places.
    MeshKit whale;
    whale.Ball({1.15f, 1.05f, 1.45f}).At(0, 0.52f, 0).Paint(Blue);
    whale.Ball({1.08f, 0.62f, 1.32f}).At(0, 0.31f, 0.06f).Paint(Ivory);
    whale.Sweep({{0, 0.42f, -0.4f}, {0, 0.5f, -0.85f}, {0, 0.92f, -1.02f}}, 0.34f, 0.1f).Paint(Blue);
    whale.Ball({0.55f, 0.26f, 0.14f}).Turn(0, 0, 30).At(0.2f, 1.08f, -1.04f).Mirror().Paint(Blue);
    whale.Ball({0.5f, 0.12f, 0.3f}).Turn(0, 25, -25).At(0.62f, 0.3f, -0.05f).Mirror().Paint(Blue);
    whale.Ball(0.14f).At(0.34f, 0.68f, 0.51f).Mirror().Paint(Ink);
    whale.Ball({0.06f, 0.12f, 0.18f}).Turn(0, -30, 0).At(0.46f, 0.53f, 0.41f).Mirror().Paint(Rose).Matte();
    whale.Sweep({{-0.16f, 0.58f, 0.69f}, {0, 0.51f, 0.725f}, {0.16f, 0.58f, 0.69f}}, 0.022f).Paint(Ink);
    whale.Torus(0.17f, 0.07f).At(0, 1.04f, 0).Paint(Yellow);
    kit.Add(whale).Turn(0, 158, 0);
  });
}

// Makes a rising sprite swell and dwindle, so that it neither appears nor vanishes with a blink.
class SudsSwell : public Component {
 protected:
  // The scale follows half a sine wave over the climb: 0 at the bottom, 1 halfway, 0 at the top.
  // The root fills it out early: at y = 0.1375, a quarter of the way, the sine is 0.71 and the
  // scale already 0.84. In float, sin(Pi) can come out just below 0, and max keeps the root from
  // making that NaN.
  void OnLateTick() override {
    const float risen = InverseLerp(0, SudsHeight, GetNode()->LocalPosition().y);
    GetNode()->SetLocalScale(One * std::sqrt(std::max(std::sin(risen * Pi), 0.f)));
  }
};

// Keeps the Suds beside it going from the start.
class Simmer : public Component {
 public:
  // Each tap starts a fresh second of boiling. Without CancelCalls, taps at 0 and 0.6 would calm
  // down at 1.0 instead of 1.6. It has to come before CallAfter, or it would cancel the new call
  // as well and the suds would go on boiling.
  void BoilUp() {
    SetSpeeds(BoilRise, BoilBob);
    CancelCalls();
    CallAfter(1, &Simmer::CalmDown);
  }

 protected:
  void OnStart() override {
    Get<Suds>()->Init();
    Get<Suds>()->StartSuds(SimmerRise, SimmerBob);
  }

 private:
  void CalmDown() { SetSpeeds(SimmerRise, SimmerBob); }
  void SetSpeeds(float rise, float bob) {
    Get<Suds>()->SetSudsRaisingSpeed(rise);
    Get<Suds>()->SetSudsBobbingSpeed(bob);
  }
};

void BuildSud(Ref<Node> root) {
  root->Add<SpriteRenderer>()->size = Vec2{0.55f, 0.55f};
  root->Add<SudsSwell>();
}

void BuildBubbleBurst(Ref<Node> root) {
  const auto drops = Particles::AddDroplets(root, {}, Lighter(Lilac, 0.3f));
  drops->bursts = {{14}};
  // The drops start on a circle of radius 0.425, the rim of a bubble at full size.
  drops->shape = ParticleShape::Ring(BubbleDiameter / 2, 90, Forward);
  drops->speed = {2.5f, 3.5f};
  drops->size = {0.1f, 0.16f};
  drops->lifetime = {0.25f, 0.4f};
  drops->gravity = 3;
  drops->drag = 5;
  Particles::PlayOnce(root);
}

Ref<PoppingBubble> AddBubble(Ref<Node> pool) {
  const auto node = pool->AddChild("Bubble");
  node->SetLayer(SceneLayers::Props);
  ShowModel(node, Model("SoapBubble", [](MeshKit& kit) { kit.Ball(BubbleDiameter); }), EffectMaterials::SoapFilm());
  node->Add<SphereCollider>()->isTrigger = true;
  AddTapInput(node);
  const auto bubble = node->Add<PoppingBubble>();
  bubble->scaleMultiplier = {0.5f, 1};
  return bubble;
}

}  // namespace

void AddFoamLooks(Ref<CustomSudsParticle> blob) {
  blob->group = blob->GetNode()->AddChild("Group");
  AddModel(blob->group, FoamMesh(), {}, 0, 1.2f)->Get<Renderer>()->castsShadows = false;
}

Ref<CustomSudsParticleSpawner> AddFoamPool(Ref<Node> parent, Template<CustomSudsParticle> blob, int count) {
  const auto pool = parent->AddChild("FoamPool")->Add<CustomSudsParticleSpawner>();
  pool->sudsParticleTemplate = blob;
  pool->particleCount = count;
  return pool;
}

void RinseWhenHit(Ref<CustomSudsParticleSpawner> pool, Ref<PouringTargetCollision> collision) {
  const auto pop = AddSound(pool->GetNode(), "sfx_bubble_pop");
  collision->onHandleHitByWater.Wire(pool, [pool, pop] {
    constexpr int StepsPerBlob = 3;
    // The frame count thins out the hits: with one hit in every frame at 60 frames a second, 20
    // blobs go each second. A hit in a frame between is dropped, not saved up.
    if (Time::FrameCount() % StepsPerBlob != 0) return;
    Ref<CustomSudsParticle> highest;
    for (Ref<CustomSudsParticle> blob : pool->Particles()) {
      // Blobs in any other state are passed over, so a hit is not spent on one that no longer
      // sticks.
      const bool sticks = blob->State() == CustomSudsParticle::LifetimeState::Active;
      if (sticks && (!highest || blob->Position().y > highest->Position().y)) highest = blob;
    }
    if (!highest) return;
    highest->Hide();
    pop->PlayAudio3D();
  });
}

Ref<Suds> AddSuds(Ref<Node> parent, Vec3 position, float width) {
  const auto node = parent->AddChild("Suds", position);
  const auto suds = node->Add<Suds>();
  const Template<SpriteRenderer> sud("Sud", BuildSud);
  // A row has one emitter more than it has gaps: a width of 0.75 makes four, and a width of 0
  // still gets one. Rounding can change the length a little, as 0.6 gives three emitters over 0.5.
  const int count = RoundToInt(width / SudsEmitterSpacing) + 1;
  for (int i = 0; i < count; ++i) {
    // Centres the row: four emitters stand at x = -0.375, -0.125, 0.125 and 0.375. The 2.f
    // matters, because integer division would take 1 as the middle instead of 1.5 and shift the
    // row.
    const Vec3 place{(i - (count - 1) / 2.f) * SudsEmitterSpacing, 0, i % 2 ? -0.15f : 0};
    const auto emitter = node->AddChild("Emitter", place)->Add<SudsEmitter>();
    emitter->sudParticleTemplate = sud;
    emitter->sudSprites = {Sprite::Load("effects/suds_heap"), Sprite::Load("effects/suds_pair")};
    emitter->particlePoolSize = 5;
    emitter->maxHeight = SudsHeight;
    emitter->spacing = 0.15f;
    emitter->bobHeight = 0.12f;
    suds->sudsEmitters.push_back(emitter);
  }
  return suds;
}

Ref<Suds> AddSudsBucket(Ref<Node> parent, Vec3 position, Color color) {
  const auto bucket = parent->AddChild("SudsBucket", position);
  const auto body = bucket->AddChild("Body");
  ShowModel(body, BucketMesh(color));
  const auto suds = AddSuds(body, Up, 0.75f);
  const auto input = MakeTappable(bucket, {1.4f, 1.5f, 1.4f});
  // Simmer goes on the node of the suds, not the bucket's, because it looks for its Suds beside
  // it. It also calls Init and StartSuds, so the caller need not.
  input->onTap.Wire(suds->GetNode()->Add<Simmer>(), &Simmer::BoilUp);
  PlayOnTap(input, {AddSquish(body)}, "sfx_bubbles");
  return suds;
}

Ref<PoppingBubbleController> AddBubbleBlower(Ref<Node> parent, Pose nozzle, int poolSize) {
  const auto node = parent->AddChild("BubbleBlower");
  const auto blower = node->Add<PoppingBubbleController>();
  blower->emitterDirection = node->AddChild("Nozzle", nozzle.position, nozzle.rotation);
  blower->spawnInterval = 0.09f;
  blower->burstPSystem = {"BubbleBurst", BuildBubbleBurst};
  for (int i = 0; i < poolSize; ++i) blower->bubbles.push_back(AddBubble(node));
  blower->onPop.Wire(AddSound(node, "sfx_bubble_pop"), &AudioPlayer::PlayAudio3D);
  return blower;
}

Ref<PoppingBubbleController> AddBubbleWhale(Ref<Node> parent, Vec3 position) {
  const auto whale = parent->AddChild("BubbleWhale", position);
  const auto body = whale->AddChild("Body");
  ShowModel(body, WhaleMesh());
  // A pitch of -84 points the nozzle almost straight up, 6 degrees off the vertical. The bubbles
  // then fan out between -50 and 38 degrees from there.
  const auto blower = AddBubbleBlower(whale, {Up * 1.15f, Euler(-84, 90, 0)});
  blower->spawnVelocity = {3.5f, 9};
  blower->spawnVelocityRotationOffsest = {-50, 38};
  const auto input = MakeTappable(whale, {1.7f, 1.1f, 1.5f});
  input->onTap.Wire(blower, &PoppingBubbleController::SpawnBubblesAmount, 12);
  PlayOnTap(input, {AddSquish(body)}, "sfx_bubbles");
  return blower;
}

}  // namespace Content
