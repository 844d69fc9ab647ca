/*
 * Plays out how mud, suds and water move between the yard's props, by dragging, hitting and
 * stepping time. In the first fixture a finger pulls blobs out of two piles; a blob that reaches
 * one of its pile's targets raises that target's mud level or makes it react, and water or suds
 * take the mud off again. The second fixture feeds trigger events to a puddle by hand and counts
 * splashes, mud and footprints. Both need their parts in place before Start, while the plain tests
 * build and wake a small stage themselves, for a bubble, a water jet, a bucket and a drive.
 */
#include "Playpacks/AroundTheHouse/Backyard/MagicXylophoneCar.h"
#include "Playpacks/AroundTheHouse/Backyard/MagicXylophoneDraggableParticles.h"
#include "Playpacks/AroundTheHouse/Backyard/MagicXylophoneTokkel.h"
#include "Playpacks/AroundTheHouse/Backyard/MagicXylophoneYardProps.h"
#include "activity/carousel/IActiveSceneCheck.h"
#include "activity/props/ColliderEvents.h"
#include "activity/water/WaterStream.h"
#include "bricks/materials/KanvoBrickMaterial.h"
#include "content/effects/Foam.h"
#include "content/house/HouseBearAnimations.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "figures/actions/Gestures.h"
#include "foundation/extensions/MiscExtensions.h"
#include "input/touch/DragSettings.h"
#include "tests/figures/FigureStage.h"
#include "tests/support/TouchStage.h"

namespace Testing {
namespace {

using namespace KanvoVesko::AroundTheHouse;

// Makes a separate texture for each level, so that a test can tell by the texture shown which
// level a surface has reached.
std::vector<TexturePtr> MudTextures(int count) {
  std::vector<TexturePtr> textures;
  for (int i = 0; i < count; ++i)
    textures.push_back(Texture::Create(4, 4, Color(0.4f, 0.25f, 0.1f * static_cast<float>(i))));
  return textures;
}

// A brick-coloured surface that shows two levels of mud.
Ref<MagicXylophoneMuddyComponent> AddMuddySurface(Ref<Node> parent, int levels = 2) {
  const Ref<Node> node = parent->AddChild("Surface");
  node->Add<MeshRenderer>();
  // Alpha 0 keeps the mud colour invisible at first. A smear raises only the alpha, to (1, 0.9,
  // 0.8, 1), and the fade lowers it again.
  node->Add<KanvoBrickMaterial>()->secondaryDecalColor = Color(1, 0.9f, 0.8f, 0);
  const auto surface = node->Add<MagicXylophoneMuddyComponent>();
  // One texture for each level: level 1 shows entry 0 and level 2 shows entry 1.
  surface->mudAmount = MudTextures(levels);
  return surface;
}

// Counts its laughs.
class LaughingFigure : public MagicXylophoneTokkel {
 public:
  int laughs = 0;

  void PerformAction(std::shared_ptr<ITokkelAction> action, Callback<> callback = {}) override {
    // Counted before the move below, which leaves the pointer null.
    laughs += dynamic_cast<LaughAction*>(action.get()) != nullptr;
    MagicXylophoneTokkel::PerformAction(std::move(action), callback);
  }
};

class Scene : public IActiveSceneCheck, public Component {
 public:
  // The puddle asks for this before it muddies a figure; a test switches it off to stand for
  // another activity being on show.
  bool active = true;
  bool IsActiveScene() const override { return active; }
};

// A yard on the figures' stage: the car, a mud pile and a suds pile beside it, and Koshel.
class BackyardMess : public FigureStage {
 protected:
  // Both piles and the car lie in one row at z = 1, so a drag from the mud pile to the car covers
  // 3 units. The speeds in the tests follow from that.
  static constexpr Vec3 CarAt{2, 0, 1}, MudPileAt{-1, 0, 1}, SudsPileAt{4.5f, 0, 1}, KoshelAt{0, 0, -1.5f};

  BackyardMess() {
    Content::AddHouseAnimations(koshel->AnimationDriver(), Content::Bear::Koshel);
    car->muddyComponents = {paint};
    car->customSudsParticleSpawner = Content::AddFoamPool(car->GetNode(), Content::FoamTemplate(), 12);
    car->pivot = car->GetNode()->AddChild("Body");
    car->scrubbingPivot = car->GetNode()->AddChild("Scrubbing", Up);
    car->bubbleParticleSpawner = suds;
    // Counts every announcement, including those that do not change the paint's level.
    car->OnCarMuddified.Add(Unowned, [this] { ++muddified; });
    // Mud can hit the car or the figure. The suds pile has only the figure as a target, since the
    // car follows the bubbles through its own link to that spawner.
    mud->targets = {{car->GetNode(), car}, {koshel->GetNode(), koshel}};
    suds->targets = {{koshel->GetNode(), koshel}};
  }

  template <class Particle, class Pile>
  Ref<Pile> AddPile(Vec3 position) {
    const Ref<Node> node = stage->AddChild(typeid(Pile).name(), position);
    node->Add<TouchInput>();
    // Gives the finger something to touch: the pile itself is pressed, and it then hands out a
    // blob.
    node->Add<BoxCollider>([](BoxCollider& box) { box.size = {1.2f, 1, 1.2f}; });
    const auto pile = node->Add<Pile>();
    // A recipe that builds one particle, so blobs made later get the same parts as the first ones.
    pile->particleTemplate = {"Blob", [](Ref<Node> root) {
                                root->Add<TouchInput>();
                                root->Add<DragSettings>([](DragSettings& drag) {
                                  // Blobs are dragged in a level plane 0.6 above the ground, so a
                                  // moving finger slides them across the yard without lifting
                                  // them.
                                  drag.dragPlaneNormal = Up;
                                  drag.dragPlanePoint = Up * 0.6f;
                                });
                                root->Add<SphereCollider>();
                                const auto blob = root->Add<Particle>();
                                blob->disappearParticle = root->AddChild("Poof")->Add<ParticleSystem>();
                                // Settled at compile time, so the mud particle does not need a
                                // layerMask member at all.
                                if constexpr (std::same_as<Particle, MagicXylophoneDraggableParticleSudsBubble>) {
                                  blob->layerMask = Layers::Bit(KanvoVesko::SceneLayers::Washable);
                                }
                              }};
    return pile;
  }

  // Out of the pile and round and round over a point, at speed.
  void Scribble(Vec3 over, float seconds) {
    // One pass takes 0.2 s and sweeps about 0.8 units each way, some 8 units a second. A time of
    // 0.4 gives two passes.
    for (float t = 0; t < seconds; t += 0.2f) {
      finger.MoveTo(over + Vec3{0.4f, 0, 0}, 0.1f);
      finger.MoveTo(over + Vec3{-0.4f, 0, 0.1f}, 0.1f);
    }
  }

  // Built from top to bottom: the car has to come before its paint, which is hung on the car's
  // node.
  Ref<LaughingFigure> koshel = Content::AddFigure<LaughingFigure>(stage, Content::Bear::Koshel, KoshelAt);
  Ref<MagicXylophoneCar> car = stage->AddChild("Car", CarAt)->Add<MagicXylophoneCar>();
  Ref<MagicXylophoneMuddyComponent> paint = AddMuddySurface(car->GetNode());
  Ref<MagicXylophoneDraggableParticleSpawnerMud> mud =
      AddPile<MagicXylophoneDraggableParticleMud, MagicXylophoneDraggableParticleSpawnerMud>(MudPileAt);
  Ref<MagicXylophoneDraggableParticleSpawnerSudsBubble> suds =
      AddPile<MagicXylophoneDraggableParticleSudsBubble, MagicXylophoneDraggableParticleSpawnerSudsBubble>(SudsPileAt);
  int muddified = 0;
};

TEST_F(BackyardMess, AFastBlobSmearsTheCarOnArrivalThenEveryCooldownAndOnceMoreWhenLetGo) {
  Start();
  // The pool holds the blobs lying in the pile, while the list of particles holds all that were
  // ever made. Taking one out lowers only the first count.
  ASSERT_EQ(mud->Pool().size(), 5u);
  const auto blob = mud->Particles().at(0);
  finger.Down(mud);
  // Covers 3 units in 0.2 s, or 15 units a second, which is fast enough to smear on arrival.
  finger.MoveTo(CarAt, 0.2f);
  EXPECT_TRUE(blob->IsActive());
  EXPECT_EQ(mud->Pool().size(), 4u);
  EXPECT_EQ(muddified, 1);
  EXPECT_EQ(paint->MuddyAmount(), 1);
  // After this second the cooldown of 1.25 s is still running. The 0.4 s that follow bring it to
  // about 1.4 s, so the second smear falls there.
  Scribble(CarAt, 1);
  EXPECT_EQ(muddified, 1);
  Scribble(CarAt, 0.4f);
  EXPECT_EQ(muddified, 2) << "again once the cooldown of 1.25 s is over";
  finger.Up();
  EXPECT_EQ(muddified, 3) << "letting go smears with no cooldown";
  EXPECT_EQ(paint->MuddyAmount(), 2) << "two textures, and no further";

  // Back in the pile 1.6 s after it was let go, and handed out again from there.
  StepSeconds(1.5f);
  EXPECT_TRUE(blob->IsActive());
  StepSeconds(0.2f);
  EXPECT_FALSE(blob->IsActive());
  EXPECT_EQ(mud->Pool().size(), 5u);
  // At rest in the pile a blob sits 0.65 above the pile's own node.
  EXPECT_TRUE(Near(blob->GetNode()->LocalPosition(), Up * 0.65f));
  finger.Down(mud);
  // A short pull is enough to take a blob out, with no need to reach a target.
  finger.MoveBy({0, 30}, 0.1f);
  EXPECT_EQ(mud->Pool().size(), 4u);
  EXPECT_EQ(mud->Particles().size(), 5u) << "from the pile, not a new one";
  finger.Up();
}

TEST_F(BackyardMess, ASlowBlobSmearsNothingUntilItIsLetGo) {
  Start();
  finger.Down(mud);
  // The same 3 units in 8 s make less than 0.4 units a second, too slow to smear. Letting go needs
  // no speed.
  finger.MoveTo(CarAt, 8);
  EXPECT_EQ(muddified, 0);
  finger.Up();
  EXPECT_EQ(muddified, 1);
}

// Particles made after the pile's first five are heard like the rest.
TEST_F(BackyardMess, ASixthBlobWhileFiveAreOutIsANewOneThatSmearsAsWell) {
  Start();
  // Each round takes a fraction of a second, so all five blobs are out well before the first
  // returns after 1.6 s.
  for (int blob = 0; blob < 5; ++blob) {
    finger.Down(mud);
    finger.MoveBy({0, 30}, 0.05f);
    finger.Up();
  }
  ASSERT_EQ(mud->Particles().size(), 5u);
  finger.Down(mud);
  finger.MoveTo(CarAt, 0.2f);
  // With the pile empty, a press makes another blob instead of doing nothing.
  EXPECT_EQ(mud->Particles().size(), 6u);
  EXPECT_EQ(muddified, 1);
  finger.Up();
  EXPECT_EQ(muddified, 2);
  StepSeconds(2);
  // The extra blob is kept: it goes back into the pile with the others, and the pool is larger
  // from then on.
  EXPECT_EQ(mud->Pool().size(), 6u);
}

TEST_F(BackyardMess, MudAndSudsSendAFigureRunningUnlessItIsFrozenWhenMudSmearsIt) {
  // Added before Start, with three levels, so that two smears stay below the top.
  const Ref<MagicXylophoneMuddyComponent> fur = AddMuddySurface(koshel->GetNode(), 3);
  koshel->muddyComponents = {fur};
  Start();
  const Vec3 from = koshel->Position();
  finger.Down(mud);
  finger.MoveTo(koshel->Position() + Vec3{1, 0, 0}, 0.3f);
  Scribble(from, 0.4f);
  finger.Up();
  // A figure that is free to run takes no mud; it reacts by fleeing.
  EXPECT_EQ(fur->MuddyAmount(), 0);
  EXPECT_TRUE(StepUntil([&] { return Distance(koshel->Position(), from) > 2; }, 4)) << "it runs from the mud";
  EXPECT_TRUE(StepUntil([&] { return koshel->laughs == 1; }, 4));

  // Lets the run and the laugh end before the figure is frozen, so the place noted below is where
  // it stays.
  StepSeconds(3);
  koshel->Freeze(true);
  StepSeconds(0.5f);
  const Vec3 frozenAt = koshel->Position();
  finger.Down(mud);
  finger.MoveTo(frozenAt + Vec3{1, 0, 0}, 0.3f);
  // Approach and pass take half a second together, inside the cooldown of 1.25 s, so only the
  // arrival smears. Letting go adds the second level.
  Scribble(frozenAt, 0.2f);
  EXPECT_EQ(fur->MuddyAmount(), 1);
  finger.Up();
  EXPECT_EQ(fur->MuddyAmount(), 2);
  StepSeconds(0.5f);
  finger.Down(suds);
  finger.MoveTo(frozenAt + Vec3{1, 0, 0}, 0.3f);
  Scribble(frozenAt, 0.4f);
  finger.Up();
  StepSeconds(1);
  // Height is left out of the comparison, because a frozen figure may hop without leaving its
  // place.
  EXPECT_TRUE(Near(WithY(koshel->Position(), 0), WithY(frozenAt, 0), 0.1f)) << "frozen, it does not run";
}

TEST_F(BackyardMess, TheCarRocksOnlyWhileASudsBubbleIsScrubbedNearItAndSettlesAfter) {
  Start();
  finger.Down(suds);
  // Puts the bubble 4.5 units to the left of the car. The car knows of it at any distance, but
  // rocks only when the scrubbing is near.
  finger.MoveTo(CarAt + Vec3{-4.5f, 0, 0}, 0.3f);
  EXPECT_EQ(car->BubbleReferences().size(), 1u) << "the bubble out of the pile scrubs";
  Scribble(CarAt + Vec3{-4.5f, 0, 0}, 0.8f);
  EXPECT_LT(Angle(car->pivot->LocalRotation(), Identity), 0.1f) << "too far to rock the car";
  float rocked = 0;
  for (int scrub = 0; scrub < 4; ++scrub) {
    Scribble(CarAt, 0.2f);
    // Keeps the largest tilt of four samples, as a rocking car passes through level and one sample
    // could miss the movement.
    rocked = std::max(rocked, Angle(car->pivot->LocalRotation(), Identity));
  }
  EXPECT_GT(rocked, 0.3f);
  // The finger stays down but still, which shows that the rocking depends on movement and not just
  // on a bubble being held there.
  finger.Hold(1.5f);
  EXPECT_LT(Angle(car->pivot->LocalRotation(), Identity), 0.1f) << "a still scrubber lets it settle";
  finger.Up();
  StepSeconds(2);
  // Two seconds are enough for the bubble to return to its pile, and the car then forgets it.
  EXPECT_TRUE(car->BubbleReferences().empty());
}

TEST_F(BackyardMess, WaterFadesTheCarsMudInThreeSpraysAndPopsOneBubbleAHit) {
  const Ref<PouringTargetCollision> hose = car->GetNode()->Add<PouringTargetCollision>();
  car->particleCollisions = {hose};
  Start();
  for (float x : {-1.f, -0.5f, 0.f, 0.5f, 1.f})
    car->customSudsParticleSpawner->SpawnParticle(CarAt + Vec3{x, 1, 0}, Identity);
  // Counts only bubbles in the active state, so one that has begun to pop drops out at once.
  const auto bubbles = [&] {
    return std::ranges::count_if(car->customSudsParticleSpawner->Particles(), [](auto bubble) {
      return bubble->State() == CustomSudsParticle::LifetimeState::Active;
    });
  };
  // Raises the paint to level 1 and announces it once; the count at the end of the test includes
  // this.
  car->IncreaseMuddyLevel();
  const Ref<KanvoBrickMaterial> look = paint->Get<KanvoBrickMaterial>();
  EXPECT_EQ(look->SecondaryDecal(), paint->mudAmount.at(0));
  EXPECT_EQ(look->SecondaryDecalColor(), Color(1, 0.9f, 0.8f, 1));

  // Each spray takes 0.34 off the alpha: 1 becomes 0.66 and then 0.32, and the level stays at 1
  // meanwhile.
  for (const float alpha : {0.66f, 0.32f}) {
    hose->HandleHitByWater(stage);
    StepSeconds(0.5f);
    hose->HandleHitByWater(stage);  // ignored while the fade runs
    StepSeconds(0.6f);
    EXPECT_NEAR(paint->MudAlpha(), alpha, 1e-4f);
    EXPECT_NEAR(look->SecondaryDecalColor().a, alpha, 1e-4f);
    EXPECT_EQ(paint->MuddyAmount(), 1);
  }
  // Two rounds of two hits pop four of the five bubbles, though only one hit in each round moved
  // the fade.
  EXPECT_EQ(bubbles(), 1) << "every hit pops a bubble, also one that the fade ignores";
  // The third spray would take 0.32 below zero, so the level falls to 0 and the texture is
  // removed. It also pops the last bubble.
  hose->HandleHitByWater(stage);
  StepSeconds(1.1f);
  EXPECT_EQ(paint->MuddyAmount(), 0);
  EXPECT_EQ(look->SecondaryDecal(), nullptr);
  EXPECT_EQ(look->SecondaryDecalColor().a, 0);
  EXPECT_EQ(bubbles(), 0);

  // A level with no texture is refused, though increasing reaches it.
  car->SetMuddyLevel(2);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Invalid muddy level: 2. Must be between 0 and 1.")));
  EXPECT_EQ(paint->MuddyAmount(), 0);
  EXPECT_EQ(muddified, 2) << "setting a level above 0 says so, even one refused";
}

TEST_F(BackyardMess, ASudsBubbleDraggedOverTheCarLeavesSudsOnItAndNoneOverTheSky) {
  const Ref<Node> body = car->GetNode()->AddChild("Washable", Up);
  body->Add<BoxCollider>([](BoxCollider& box) { box.size = {2, 1.4f, 3}; });
  // The suds left on the body come from the car's own pool, which is why the count below reads
  // that pool.
  const auto surface = Content::MakeSoapable<MagicXylophoneSudsBubbleSpawner>(body, car->customSudsParticleSpawner);
  Start();
  // Read after Start: by then the surface has taken the tilt range for the yard.
  EXPECT_EQ(surface->tiltRange, MagicXylophoneSudsBubbleSpawner::BackyardTilt);
  const auto left = [&] {
    return std::ranges::count_if(car->customSudsParticleSpawner->Particles(),
                                 [](auto bubble) { return bubble->IsActive(); });
  };
  finger.Down(suds);
  // Both moves stay in the top strip of the screen, away from the car's body, so the bubble has
  // nothing to leave suds on.
  finger.MoveTo(Vec2{0.98f, 0.95f} * Screen::Size(), 0.4f);
  finger.MoveTo(Vec2{0.6f, 0.95f} * Screen::Size(), 0.4f);
  EXPECT_EQ(left(), 0);
  finger.MoveTo(CarAt + Vec3{-0.8f, 1, 0}, 0.4f);
  finger.MoveTo(CarAt + Vec3{0.8f, 1, 0}, 0.4f);
  finger.Up();
  // A lower limit only, because how many are left depends on where the steps of the drag happen to
  // fall.
  EXPECT_GE(left(), 3);
}

TEST(BackyardProps, WaterPopsTheSudsBubbleItHits) {
  const Ref<Node> stage = Node::CreateDormant("Stage");
  const Ref<Node> node = stage->AddChild("Bubble");
  const auto bubble = node->Add<MagicXylophoneCustomSudsParticle>();
  Content::AddFoamLooks(bubble);
  const auto hit = node->Add<PouringTargetCollision>();
  // Nothing links the three by hand. They sit on the same node, and a hit reported to the
  // collision component reaches the bubble.
  node->Add<MagicXylophonePouringCollisionParticle>();
  stage->Wake();
  bubble->Spawn();
  EXPECT_EQ(bubble->minMaxScale, MagicXylophoneCustomSudsParticle::BackyardScale);
  StepSeconds(0.5f);
  hit->HandleHitByWater(stage);
  // Checked without a step in between: the bubble starts to hide in the very call that reports the
  // hit.
  EXPECT_EQ(bubble->State(), CustomSudsParticle::LifetimeState::Hiding);
}

TEST_F(BackyardMess, AFadeThatEndsAboveTheCleanLineLeavesFaintMudThatNewMudRestores) {
  Start();
  paint->SetMuddyAmount(1);
  // Takes 0.8 off an alpha of 1 and leaves 0.2. That is not low enough to count as clean, so the
  // level stays at 1.
  paint->FadeAmount(0.8f);
  StepSeconds(2.5f);
  EXPECT_NEAR(paint->MudAlpha(), 0.2f, 1e-4f);
  EXPECT_EQ(paint->MuddyAmount(), 1);
  // New mud brings the alpha back to 1 and goes up to level 2, which shows entry 1.
  paint->IncreaseMuddyAmount();
  EXPECT_EQ(paint->MudAlpha(), 1);
  EXPECT_EQ(paint->Get<KanvoBrickMaterial>()->SecondaryDecal(), paint->mudAmount.at(1));
}

TEST_F(BackyardMess, SudsWashAnObjectsMudOnlyWithTheFirstBubbleAfterASmear) {
  const Ref<MagicXylophoneMuddyBubbleObject> pot = stage->AddChild("Pot")->Add<MagicXylophoneMuddyBubbleObject>();
  pot->muddySceneObject = pot->GetNode()->AddChild("Mud");
  const auto foam = Content::AddFoamPool(pot->GetNode(), Content::FoamTemplate(), 6);
  pot->particleSpawners = {foam};
  Start();
  pot->IncreaseMuddyLevel();
  pot->IncreaseMuddyLevel();
  foam->SpawnParticle({0, 1, 0}, Identity);
  // The mud is still there 0.45 s after the bubble and gone at 0.55 s, so washing takes effect
  // with a short delay.
  StepSeconds(0.45f);
  EXPECT_TRUE(pot->muddySceneObject->IsActiveSelf());
  StepSeconds(0.1f);
  EXPECT_FALSE(pot->muddySceneObject->IsActiveSelf());

  pot->SetMuddyLevel(1);
  foam->SpawnParticle({0.5f, 1, 0}, Identity);
  // The new smear also makes the object ready for another wash, which the next bubble then starts.
  pot->IncreaseMuddyLevel();  // a smear cancels the clean-up
  StepSeconds(1);
  EXPECT_TRUE(pot->muddySceneObject->IsActiveSelf());
  foam->SpawnParticle({-0.5f, 1, 0}, Identity);
  foam->SpawnParticle({1, 1, 0}, Identity);
  StepSeconds(1);
  EXPECT_FALSE(pot->muddySceneObject->IsActiveSelf());
  // Shown by hand and not by a smear, so the object still counts as washed and the bubble that
  // follows must leave it alone.
  pot->muddySceneObject->SetActive(true);
  foam->SpawnParticle({-1, 1, 0}, Identity);
  StepSeconds(1);
  EXPECT_TRUE(pot->muddySceneObject->IsActiveSelf()) << "a second bubble before the next smear does nothing";
}

class Puddle : public FigureStage {
 protected:
  Puddle() {
    puddle->muddyTapParticle = {"Splash", [](Ref<Node> root) { root->Add<ParticleSystem>(); }};
    // Two volumes make up one puddle, so a figure that enters the second while in the first has
    // not stepped in anew.
    puddle->colliderEvents = {volume, otherVolume};
    puddle->backyard = scene;
    for (const auto& figure : {koshel, tuvva}) {
      Content::AddHouseAnimations(figure->AnimationDriver(), Content::Bear::Koshel);
      figure->muddyComponents = {AddMuddySurface(figure->GetNode(), 3)};
    }
  }
  Ref<ColliderEvents> AddVolume(std::string name) {
    const Ref<Node> node = puddleNode->AddChild(std::move(name));
    node->Add<SphereCollider>([](SphereCollider& sphere) { sphere.isTrigger = true; });
    return node->Add<ColliderEvents>();
  }
  static Ref<Collider> Feet(Ref<MagicXylophoneTokkel> figure) {
    // Each figure gets one collider, made on the first call and found by name later, so enter and
    // exit events carry the same one.
    const Ref<Node> feet = figure->GetNode()->Find("Feet");
    return feet ? feet->Get<Collider>() : figure->GetNode()->AddChild("Feet")->Add<SphereCollider>();
  }
  // The two volumes are children of the puddle too, hence the 2. Any further child added by a test
  // would be counted as a splash.
  int Splashes() const { return CountOf(puddleNode->Children()) - 2; }

  // The volumes hang on this node and the puddle is added to it after them, so this order has to
  // stay.
  Ref<Node> puddleNode = stage->AddChild("Puddle", {2, 0, 0});
  Ref<ColliderEvents> volume = AddVolume("Volume"), otherVolume = AddVolume("Rim");
  Ref<MagicXylophoneMuddyPuddle> puddle = puddleNode->Add<MagicXylophoneMuddyPuddle>();
  Ref<Scene> scene = stage->AddChild("Scene")->Add<Scene>();
  Ref<MagicXylophoneTokkel> koshel = Content::AddFigure<MagicXylophoneTokkel>(stage, Content::Bear::Koshel, {1, 0, 2});
  Ref<MagicXylophoneTokkel> tuvva = Content::AddFigure<MagicXylophoneTokkel>(stage, Content::Bear::Tuvva, {3, 0, 2});
};

TEST_F(Puddle, ItSplashesAtMostOnceASecondAndMuddiesAtMostOnceIn185WhileTheYardIsOnShow) {
  // Goes on the node itself, not on a child, so the splash count is not disturbed.
  puddleNode->Add<TouchInput>();
  Start();
  const auto mud = [](Ref<MagicXylophoneTokkel> figure) { return figure->muddyComponents.at(0)->MuddyAmount(); };
  volume->triggerEnterEvent.Invoke(Feet(koshel));
  otherVolume->triggerEnterEvent.Invoke(Feet(koshel));  // still in the puddle: nothing more
  EXPECT_EQ(Splashes(), 1);
  EXPECT_EQ(mud(koshel), 1);
  volume->triggerExitEvent.Invoke(Feet(koshel));
  StepSeconds(0.5f);
  volume->triggerEnterEvent.Invoke(Feet(koshel));
  EXPECT_EQ(Splashes(), 1) << "within a second of the last splash";
  // Now 1.1 s after the first splash: past the one second between splashes but still within the
  // 1.85 s between smears.
  StepSeconds(0.6f);
  volume->triggerEnterEvent.Invoke(Feet(tuvva));
  EXPECT_EQ(Splashes(), 2);
  EXPECT_EQ(mud(tuvva), 0) << "within 1.85 s of the last mud";
  EXPECT_EQ(CountOf(puddle->TokkelsInPuddle()), 2);

  // Brings the time to 2.1 s after Koshel's smear, so the interval is over and only the inactive
  // scene keeps Tuvva clean.
  StepSeconds(1);
  scene->active = false;
  volume->triggerExitEvent.Invoke(Feet(tuvva));
  volume->triggerEnterEvent.Invoke(Feet(tuvva));
  EXPECT_EQ(Splashes(), 3);
  EXPECT_EQ(mud(tuvva), 0) << "another activity is on show";

  // Taps splash every time, and every splash is gone 5 s after it came.
  StepSeconds(4.2f);
  EXPECT_EQ(Splashes(), 1);
  // Taps are not held to the one second between splashes, so three in a row add three.
  for (int tap = 0; tap < 3; ++tap) finger.Tap(puddleNode->Position());
  EXPECT_EQ(Splashes(), 4);
  StepSeconds(5.1f);
  EXPECT_EQ(Splashes(), 0);
}

// In the air by the figure's own measure: off the ground and on no brick.
TEST_F(Puddle, FootprintsFollowTheFigureOnTheGroundButNotInTheAir) {
  const Ref<MagicXylophoneFootstepTrail> trail = stage->AddChild("Trail")->Add<MagicXylophoneFootstepTrail>();
  trail->tokkel = koshel;
  trail->footstepParticleSystems = {trail->GetNode()->AddChild("Prints")->Add<ParticleSystem>()};
  Start();
  Step();
  // Linked to a figure, the trail still leaves no prints until it is made active.
  EXPECT_FALSE(trail->footstepParticleSystems.at(0)->IsPlaying());
  trail->SetIsActive(true);
  Step();
  EXPECT_TRUE(trail->footstepParticleSystems.at(0)->IsPlaying());
  // The trail takes the figure's place on the ground but keeps to height 0.
  EXPECT_TRUE(Near(trail->Position(), WithY(koshel->Position(), 0)));

  // Off before the lift, as a figure in the air has no agent running.
  koshel->NavAgent()->SetEnabled(false);
  koshel->GetNode()->SetPosition({1, 2, 2});
  Step();
  EXPECT_FALSE(trail->footstepParticleSystems.at(0)->IsPlaying());
}

TEST(BackyardProps, TheJetRipplesAlongItsLengthWhileItRuns) {
  const Ref<Node> stage = Node::CreateDormant("Stage");
  const Ref<Node> jet = stage->AddChild("Jet");
  const auto line = jet->Add<LineRenderer>();
  const auto stream = jet->Add<WaterStream>();
  const auto ripple = jet->Add<MagicXylophoneWaterStreamWobble>();
  stage->Wake();
  Step();
  EXPECT_FALSE(ripple->IsWobbling());
  // The ripple is never started directly; it follows the stream's state, on and off.
  stream->SetActive(true);
  Step(2);
  ASSERT_TRUE(ripple->IsWobbling());
  const auto widths = [&] {
    std::vector<float> times;
    for (const Keyframe& key : line->widthCurve.Keys()) times.push_back(key.time);
    return times;
  };
  ASSERT_EQ(widths().size(), 5u);
  const float start = widths().at(0);
  // Five keys span two curve lengths and begin between -1 and 0, so the part from 0 to 1 is
  // covered at any moment: from -1 they reach 1, from 0 they reach 2.
  EXPECT_NEAR(widths().at(4) - start, 2, 1e-4f);
  EXPECT_GE(start, -1);
  EXPECT_LE(start, 0);
  EXPECT_NEAR(line->widthCurve.Evaluate(start + 0.5f), 1, 1e-4f);
  StepSeconds(0.5f);
  // Half a second moves the keys by 0.7, and a start that would pass 0 drops back by 1. From -0.9
  // it goes to -0.2; from -0.2 it would reach 0.5 and becomes -0.5.
  EXPECT_NEAR(widths().at(0), start + 0.7f - (start + 0.7f > 0 ? 1 : 0), 0.03f) << "1.4 curve lengths a second";
  stream->SetActive(false);
  Step();
  EXPECT_FALSE(ripple->IsWobbling());
}

TEST(BackyardProps, TheBucketShakesOffSudsOnlyWhenThereAreAnyAndOnSquarerScreensTheDriveMovesAside) {
  const Ref<Node> stage = Node::CreateDormant("Stage");
  AddFlatCamera(stage);
  const Ref<Node> bucket = AddTouchBox(stage, "Bucket", {0, 0, 0});
  const auto shake = bucket->Add<MagicXylophoneShakeOffBubbles>();
  shake->touchInput = bucket->Add<TouchInput>();
  shake->shakeOffParticle = bucket->AddChild("Shake")->Add<ParticleSystem>();
  const auto foam = Content::AddFoamPool(stage->AddChild("Car", {3, 0, 0}), Content::FoamTemplate(), 4);
  shake->bubbleSpawners = {foam};
  stage->Wake();
  Finger finger;
  // No suds are out yet, so the tap has to leave the particles still.
  finger.Tap(bucket);
  EXPECT_FALSE(shake->shakeOffParticle->IsPlaying());
  foam->SpawnParticle({3, 1, 0}, Identity);
  finger.Tap(bucket);
  EXPECT_TRUE(shake->shakeOffParticle->IsPlaying());
  // The one bubble spawned is read at index 1, and the tap has sent it into hiding.
  EXPECT_EQ(foam->Particles().at(1)->State(), CustomSudsParticle::LifetimeState::Hiding);

  for (const auto& [size, moves] : {std::pair{Vec2{1024, 768}, true}, {Vec2{1280, 720}, false}}) {
    // The size is set before the component is added, because the shift is already checked with no
    // frame in between.
    Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    const Ref<Node> drive = stage->AddChild("Drive");
    drive->Add<MagicXylophoneScreenRatioOffset>([&](MagicXylophoneScreenRatioOffset& shift) {
      shift.group = drive;
      shift.offsetPosition = stage->AddChild("Narrow", {-1.4f, 0, 0.6f});
    });
    // Compares two yes-or-no values: at 1024 by 768, a ratio of 1.33, the drive must be at the new
    // place, and at 1280 by 720, a ratio of 1.78, it must not.
    EXPECT_EQ(Near(drive->Position(), {-1.4f, 0, 0.6f}), moves) << size.x;
  }
}

}  // namespace
}  // namespace Testing
