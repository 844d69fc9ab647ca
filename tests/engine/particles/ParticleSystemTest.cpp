/*
 * Checks when particles are emitted, how long they and their system live, where they land and
 * which space they move in, mostly by stepping a set time and counting. The fixture gives each
 * test a new node with one system, which the test sets up before it plays or emits. Several tests
 * also watch the Ref to a node, which turns false once the effect has removed itself.
 */
#include "engine/particles/ParticleSystem.h"

#include "content/effects/Particles.h"
#include "engine/physics/Collider.h"
#include "tests/support/Testing.h"

namespace Testing {
namespace {

struct ParticleTest : testing::Test {
  Ref<Node> node = Node::Create("Emitter");
  // Has to stay below node, which its initializer uses.
  Ref<ParticleSystem> system = node->Add<ParticleSystem>();
};

TEST_F(ParticleTest, EmitsByTimeBurstAndDistanceUpToItsLimit) {
  system->loop = true;
  system->lifetime = 100;
  system->speed = 0;
  system->rate = 7.5f;
  system->bursts = {{10}, {3, 0.5f}};
  system->ratePerDistance = 2;
  system->Play();
  StepSeconds(1.75f);
  // The rate gives 7.5 * 1.75 = 13.1, so 13. The bursts come round each second, 10 at 0 and 1 and
  // 3 at 0.5 and 1.5, so 26. Nothing dies, as the lifetime is 100.
  EXPECT_EQ(system->ParticleCount(), 13 + 26);

  system->rate = 0;
  node->SetPosition({2, 0, 0});
  Step();
  ASSERT_EQ(system->ParticleCount(), 39 + 4);
  // Two units at 2 per unit make 4 particles, spread along the way half a unit apart; the last in
  // the list is the one nearest the start.
  EXPECT_TRUE(Near(system->Particles().back().position, {0.5f, 0, 0}));

  system->maxParticles = 50;
  system->Emit(100);
  EXPECT_EQ(system->ParticleCount(), 50);
}

TEST_F(ParticleTest, PlayingEndsAtStopAndLifeWithTheLastChildsParticle) {
  const auto child = node->AddChild("Embers")->Add<ParticleSystem>();
  child->bursts = {{1}};
  child->lifetime = 2;
  system->loop = true;
  system->whenDone = ParticleSystem::WhenDone::Destroy;
  StepSeconds(0.1f);
  system->Play();
  StepSeconds(0.1f);
  system->Stop();
  StepSeconds(1.5f);
  // Stopping the parent stops the child too, but the child's particle, 1.6 seconds old of 2, keeps
  // the whole effect alive. At 2.1 it is gone and the node with it.
  EXPECT_FALSE(system->IsPlaying() || child->IsPlaying());
  EXPECT_TRUE(system->IsAlive());
  StepSeconds(0.5f);
  EXPECT_FALSE(node);
}

TEST_F(ParticleTest, AOneShotDiesOutAndAPrewarmedLoopStartsFull) {
  system->bursts = {{5}};
  system->duration = 0.1f;
  system->Play();
  StepSeconds(0.5f);
  // Emission ended at 0.1, but a system that runs out by itself counts as playing while its
  // particles live, unlike one that was stopped.
  EXPECT_TRUE(system->IsPlaying());
  StepSeconds(0.6f);
  EXPECT_FALSE(system->IsAlive());

  system->bursts = {};
  system->loop = system->prewarm = true;
  system->rate = 20;
  system->Play();
  Step();
  // One step at this rate would emit hardly anything; prewarming fills in the particles of a loop
  // already running.
  EXPECT_NEAR(system->ParticleCount(), 20, 2);
  node->SetActive(false);
  EXPECT_FALSE(system->IsAlive());
}

TEST_F(ParticleTest, FallsOntoFloorsAndCollidersWithoutUsingTheGamesRandomNumbers) {
  const auto table = Node::Create("Table");
  table->Add<BoxCollider>()->size = {2, 2, 2};
  Random::Seed(1);
  system->gravity = 10;
  system->speed = 0;
  system->lifetime = {5, 6};
  system->collisions = {.floor = -1, .layers = Layers::Everything};
  for (const float x : {0.f, 5.f}) {
    node->SetPosition({x, 3, 0});
    system->Emit(1);
  }
  // Long enough to land, at most 0.9 seconds for the fall of 4, and shorter than the least
  // lifetime.
  StepSeconds(3);
  EXPECT_TRUE(Near(system->Particles()[0].position, {0, 1, 0}, 0.02f));
  EXPECT_TRUE(Near(system->Particles()[1].position, {5, -1, 0}, 0.02f));
  // The random lifetimes must come from another generator: the game's still gives its first number
  // after the seed.
  EXPECT_EQ(Random::Value(), RandomGenerator(1).Value());
}

TEST_F(ParticleTest, OnlyLocalParticlesFollowTheirNode) {
  for (const bool worldSpace : {true, false}) {
    node->SetPosition(Zero);
    // Without this the first round's particle would count in the second round's bounds.
    system->Clear();
    system->worldSpace = worldSpace;
    system->Emit(1);
    node->SetPosition(Right * 5);
    EXPECT_TRUE(Near(system->WorldBounds().Center(), worldSpace ? Zero : Right * 5));
  }
}

TEST_F(ParticleTest, AOneShotTemplatePlaysAndRemovesItself) {
  const Template<Node> poof("Poof", [](Ref<Node> root) {
    Content::Particles::AddSparkleBurst(root);
    Content::Particles::PlayOnce(root);
  });
  const auto effect = poof.Instantiate();
  Step();
  EXPECT_GT(effect->Child(0)->Get<ParticleSystem>()->ParticleCount(), 0);
  EXPECT_TRUE(StepUntil([&] { return !effect; }, 2));
}

}  // namespace
}  // namespace Testing
