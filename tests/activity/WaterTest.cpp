/*
 * Checks the water, foam and bubble effects by what can be seen or heard after a number of steps.
 * Outside the WaterYard tests, a small stage is built by hand: NewStage returns it dormant, props
 * and their references are added, Wake starts them, and Step or StepSeconds moves time on.
 * Listeners on onSplash, onStreamHit and onPop write into counters or lists that the assertions
 * read. The WaterYard tests load the whole scene through Drive::Driver and act with its finger, so
 * that the props are tested together.
 */
#include "content/effects/EffectYards.h"
#include "content/effects/Foam.h"
#include "content/effects/Liquids.h"
#include "content/effects/MovingProps.h"
#include "content/effects/WaterTools.h"
#include "engine/audio/Sounds.h"
#include "tests/support/TouchStage.h"
#include "tools/drive/Driver.h"

namespace Testing {
namespace {

using namespace Content;
using WaterState = WaterStream::WaterState;

// The stage comes back asleep so that a test can add props and fill in their fields before Wake
// starts them.
Ref<Node> NewStage() {
  RegisterAll();
  const auto stage = Node::CreateDormant("Stage");
  AddFlatCamera(stage);
  return stage;
}

int FoamCount() { return CountOf(Scenes::FindAll<CustomSudsParticle>()); }

TEST(VolumetricLiquid, TellsTheShaderItsLevelAndSloshesUntilItSettles) {
  const auto stage = NewStage();
  const auto liquid = AddTumbler(stage, Palette::Orange, 0.25f);
  int splashes = 0;
  liquid->onSplash.Add(Unowned, [&] { ++splashes; });
  stage->Wake();
  const auto wobble = [&] { return liquid->rend->properties.GetFloat("_WobbleX"); };
  const auto shake = [&] {
    // The direction flips after every 30 steps: 3 units right, 3 back, 3 right again. The comma
    // keeps both the move and the Step inside the loop.
    for (int i = 0; i < 90; ++i) stage->Translate(Right * (i / 30 % 2 ? -0.1f : 0.1f)), Step();
  };

  Step();
  // The shader is told the empty part, pointing down: a fill of 0.25 becomes 1 - 0.25 = 0.75.
  EXPECT_TRUE(Near(Vec3(liquid->rend->properties.GetVector("_FillAmount")), Down * 0.75f));
  shake();
  EXPECT_GT(splashes, 0);
  StepSeconds(6);
  EXPECT_NEAR(wobble(), 0, 0.001f);

  // A level below zero is held at 0, and an empty tumbler must not splash. The counter restarts
  // because the first shake has already raised it.
  liquid->SetFillAmount(-0.2f);
  EXPECT_EQ(liquid->FillAmount(), 0);
  splashes = 0;
  shake();
  EXPECT_EQ(splashes, 0);

  Time::SetScale(0);
  Step();
  const float frozen = wobble();
  Step(5);
  // Without this check the next one would also pass for a liquid that was not wobbling at all.
  EXPECT_NE(frozen, 0);
  EXPECT_EQ(wobble(), frozen);
}

TEST(WaterStream, ASteadyJetStaysShortHitsInEveryStepAndCanBeCutOff) {
  const auto stage = NewStage();
  const auto jet = AddWaterJet(stage->AddChild("Nozzle"));
  stage->Wake();
  // A reference, not a copy, so that each later check sees the points as they are at that moment.
  const auto& line = jet->Get<LineRenderer>()->points;

  jet->SetActive(true);
  for (int i = 0; i < 200; ++i) jet->UpdateStream(), Step();
  // Steps add points and age removes them, so the length settles at the lifetime in steps. A
  // lifetime of 1 second would give 60 points, give or take 3, however long the jet runs.
  EXPECT_NEAR(CountOf(line), jet->maxLifeTime * 60, 3);
  EXPECT_TRUE(Near(line.front(), Zero));
  EXPECT_LT(line.back().y, -2);

  const auto wall = AddTouchBox(stage, "Wall", Forward * 3, {4, 8, 1});
  wall->SetLayer(SceneLayers::Washable);
  std::vector<Ref<Node>> hits;
  jet->onStreamHit.Add(Unowned, [&](Ref<Node> hit) { hits.push_back(hit); });
  for (int i = 0; i < 60; ++i) jet->UpdateStream(), Step();
  EXPECT_EQ(hits, std::vector(60, wall));
  // The wall is centred at z 3 and is 1 deep, so the jet has to end at its near face, 3 - 0.5 =
  // 2.5.
  EXPECT_NEAR(line.back().z, 2.5f, 0.01f);

  jet->StopImmediately();
  // One more update shows that the cut lasts and leaves no point behind.
  jet->UpdateStream();
  EXPECT_EQ(jet->State(), WaterState::Idle);
  EXPECT_THAT(line, IsEmpty());
}

TEST(PouringProp, LeansOverTheNearestAvailableTargetAndStopsAwayFromIt) {
  const auto stage = NewStage();
  const auto near = AddWaterTarget(stage, {2, 1, 2}).aim, far = AddWaterTarget(stage, {3, 1, 2}).aim;
  const auto pitcher = AddPitcher(stage, {-4, 0, 0}, Palette::Orange);
  // The far target comes first in the list, so taking the first entry instead of the nearest would
  // fail.
  pitcher->pouringTargets = {far, near};
  pitcher->Get<DragSettings>()->useDragOffset = false;
  stage->Wake();
  Step(2);

  Finger finger;
  finger.Down(pitcher->Position() + Vec3{-0.5f, -0.5f, 0});
  finger.MoveTo(near, 0.2f);
  StepSeconds(1.5f);
  EXPECT_EQ(pitcher->CurrentTarget(), near->GetNode());
  EXPECT_TRUE(Near(pitcher->Position(), near->Position() + Vec3{0, 0.5f, -0.4f * 0.6f}, 0.01f));
  EXPECT_TRUE(NearRotation(pitcher->GetNode()->Rotation(), Euler(60, 0, 0)));
  EXPECT_TRUE(Sounds::IsPlaying("sfx_pour_loop"));

  // The finger stays where it is. Losing its target must be enough to make the pitcher move on to
  // the other one.
  near->SetAvailable(false);
  StepSeconds(1.5f);
  EXPECT_EQ(pitcher->CurrentTarget(), far->GetNode());
  EXPECT_TRUE(Near(pitcher->GetNode()->Right(), Backward)) << "the finger is on its left, so it faces right";

  finger.MoveTo(Vec3{-4, 4, 0}, 0.2f);
  StepSeconds(0.5f);
  EXPECT_FALSE(pitcher->IsPouring());
  EXPECT_FALSE(Sounds::IsPlaying("sfx_pour_loop"));
}

TEST(PouringProp, EasesInFromWhereItWasCarriedTo) {
  const auto stage = NewStage();
  const auto can = AddWateringCan(stage, {-6, 0, 0});
  can->pouringTargets = {AddWaterTarget(stage, {5, 1, 0}).aim};
  stage->Wake();
  Step(2);

  Finger finger;
  finger.Down(Vec3{-6, 0.4f, 0});
  // Creeps right by a quarter unit and stops at the first move that gives the can a target, so the
  // position below is read just as the pouring begins.
  for (float x = -5; !can->CurrentTarget() && x < 5; x += 0.25f) finger.MoveTo(Vec3{x, 1, 0}, 0.02f);
  ASSERT_TRUE(can->IsPouring());
  // The can started at x -6. Had the easing begun from there and not from where the finger had
  // brought it, it could not be past 2 yet.
  EXPECT_GT(can->Position().x, 2);
}

TEST(SplashController, TheSixthTapRestartsTheFirstSplashAndAllSwitchThemselvesOff) {
  const auto stage = NewStage();
  const auto splashes = AddSplashes(stage);
  stage->Wake();
  for (int i = 0; i < 6; ++i) {
    splashes->SplashAt(Right * i, 1, "sfx_splash");
    StepSeconds(0.1f);
  }
  // Six taps but five splashes: the sixth took over the one that was started first.
  EXPECT_EQ(CountOf(Scenes::FindAll<Splash>()), 5);
  // The sixth tap is now 0.1 + 0.75 = 0.85 seconds old and the fifth 0.95. Only the sixth is still
  // playing, so a splash lasts somewhere between the two, and the last 0.1 seconds below end it as
  // well.
  StepSeconds(0.75f);
  const auto playing = Scenes::FindAll<Splash>();
  ASSERT_EQ(CountOf(playing), 1);
  EXPECT_TRUE(Near(playing[0]->Position(), Right * 5));
  StepSeconds(0.1f);
  EXPECT_THAT(Scenes::FindAll<Splash>(), IsEmpty());
}

TEST(WaterYard, TheBrushSoapsTheCarAndTheHoseRinsesItAndGoesHome) {
  Drive::Driver app(EffectYards::WaterAddress);
  app.Step(0.2f);
  const auto car = Scenes::FindNode("Car");
  const auto handle = Scenes::FindFirst<HoseHandle>();
  const auto jet = handle->GetInChildren<WaterStream>();
  const auto sag = [&] { return handle->hose->additionalSettings.MiddleHeightOffset; };
  const float docked = handle->hose->dockedSettings.MiddleHeightOffset;
  EXPECT_TRUE(handle->GetBrickConnectivity()->IsConnectedTo(handle->originBrickConnectivity));
  EXPECT_EQ(sag(), docked);
  EXPECT_THAT(app.TakeJournal().sounds, IsEmpty());

  Drive::Finger& finger = app.GetFinger();
  finger.Down("Brush");
  finger.MoveTo(car->Position() + Vec3{-1, 1, -0.75f}, 0.3f);
  finger.MoveTo(car->Position() + Vec3{1, 1, -0.75f}, 0.6f);
  finger.Up();
  EXPECT_GT(FoamCount(), 8);

  finger.Down(handle);
  finger.MoveTo(Vec3{-3.5f, 2.5f, 0}, 0.3f);
  app.Step(1);
  EXPECT_NE(sag(), docked);
  // Listening starts after a second of spraying, so the count covers about 60 steps of a jet that
  // has already reached the car.
  std::vector<Ref<Node>> hits;
  jet->onStreamHit.Add(Unowned, [&](Ref<Node> hit) { hits.push_back(hit); });
  app.Step(1);
  EXPECT_GT(std::ranges::count(hits, car), 50) << "the nodding nozzle skips a step now and then";

  finger.Up();
  // Letting go does not cut the jet off as StopImmediately does: it passes through Stopping, and
  // its points are gone only once it is Idle.
  EXPECT_EQ(jet->State(), WaterState::Stopping);
  app.Step(1.5f);
  EXPECT_EQ(jet->State(), WaterState::Idle);
  EXPECT_THAT(jet->Get<LineRenderer>()->points, IsEmpty());
  EXPECT_EQ(FoamCount(), 0);
  EXPECT_EQ(sag(), docked);
  EXPECT_THAT(Sounds::Playing(), IsEmpty());
}

TEST(WaterYard, WateringSpinsTheFlowersWithoutRestartingTheirSound) {
  Drive::Driver app(EffectYards::WaterAddress);
  app.Step(0.2f);
  const auto stack = Scenes::FindFirst<FlowerStackSpinning>();
  app.GetFinger().Down("WateringCan/Body");
  app.GetFinger().MoveTo(stack->Position() + Vec3{0.5f, 2.2f, 0}, 0.3f);
  app.WaitForSound("sfx_spin", 3);
  // The extra half second of watering gives a restarted sound time to show up in the journal.
  app.Step(0.5f);
  EXPECT_EQ(std::ranges::count(app.TakeJournal().sounds, "sfx_spin"), 1);

  const Quat before = stack->flowerStack[1]->Rotation();
  app.StepOnce();
  // At 680 degrees a second one step turns a flower by 680 / 60 = 11.3 degrees; one degree is
  // allowed for error.
  EXPECT_GT(Angle(before, stack->flowerStack[1]->Rotation()), 680 / 60.f - 1);
}

TEST(WaterYard, SurvivesAToddler) {
  Drive::Driver app(EffectYards::WaterAddress);
  app.Monkey(15);
  // Time for whatever was in hand to finish. A prop that still pours or a loop that still sounds
  // after this is stuck.
  app.Step(3);
  for (const auto prop : Scenes::FindAll<PouringProp>()) EXPECT_FALSE(prop->IsPouring()) << prop->Name();
  EXPECT_THAT(Sounds::Playing(), IsEmpty());
  EXPECT_THAT(app.TakeJournal().missing, IsEmpty());
}

// ---- Foam

TEST(Foam, BlobsAreHandedOutInTurnAndKeptApart) {
  const auto stage = NewStage();
  const auto pool = AddFoamPool(stage, FoamTemplate(), 4);
  const auto surface = MakeSoapable(AddTouchBox(stage, "Wall", Forward, {8, 8, 2}), pool);
  AddTouchBox(stage, "InTheWay", {-2, 0, -1}, One)->SetLayer(SceneLayers::Washable);
  stage->Wake();
  const auto& blobs = pool->Particles();

  // The wall's face is at z 0 and spans x -4 to 4. The second point is covered by the box in front
  // of it and the third lies beyond the edge.
  for (Vec3 refused : {Vec3{0.1f, 0, 0}, Vec3{-2, 0, 0}, Vec3{9, 0, 0}}) surface->SpawnBubbleAt(refused);
  EXPECT_EQ(FoamCount(), 0);
  // The blob at 1.1 is refused for being only 0.1 from the one at 1, which leaves three.
  for (float x : {1.f, 1.1f, 2.f, 3.f}) surface->SpawnBubbleAt(Right * x);
  EXPECT_EQ(FoamCount(), 3);
  EXPECT_TRUE(Near(blobs[1]->Position(), {1, 0, -0.1f}, 0.02f));
  StepSeconds(0.5f);

  // Recycling takes about half a second: the blob is still active after 0.45 seconds and gone
  // after 0.55. Its scale must be back at One by then, or its next use would start out shrunk.
  pool->RecycleParticle(blobs[3]);
  StepSeconds(0.45f);
  EXPECT_TRUE(blobs[3]->IsActive());
  StepSeconds(0.1f);
  EXPECT_FALSE(blobs[3]->IsActive());
  EXPECT_TRUE(Near(blobs[3]->group->LocalScale(), One));

  // Three spawns moved the turn from 0 to 3, and the recycling moved it back to 1. The next spawn
  // advances to 2, so blobs[2] is taken from its place at x 2 although it was still in use.
  pool->SpawnParticle(Up, Identity);
  EXPECT_TRUE(Near(blobs[2]->Position(), Up)) << "the turn stepped back twice";
  pool->SpawnParticle(Up * 1.01f, Identity);
  EXPECT_EQ(FoamCount(), 2);
}

TEST(Suds, SpeedUpAtOnceCalmDownGentlyAndCanBeCleared) {
  const auto stage = NewStage();
  const auto suds = AddSuds(stage, {}, 0);
  const auto emitter = suds->sudsEmitters.at(0);
  stage->Wake();
  const auto sprites = [&] { return suds->GetAllInChildren<SpriteRenderer>(); };

  suds->StartSuds(5, 2);
  Step(2);
  EXPECT_THAT(TakeWarnings(), testing::Contains(HasSubstr("Did you Init()?")));
  EXPECT_FLOAT_EQ(emitter->RaiseSpeed(), 0.5f);
  EXPECT_FLOAT_EQ(emitter->BobSpeed(), 1.34f);

  suds->Init();
  StepSeconds(3);
  EXPECT_THAT(std::ranges::count_if(sprites(), &SpriteRenderer::IsEnabled), testing::AnyOf(3, 4));
  suds->SetSudsRaisingSpeed(1);
  Step(5);
  // The speeds are a tenth of the numbers passed in, so this goes from 0.5 towards 0.1. Five steps
  // later it must still be near the old value.
  EXPECT_GT(emitter->RaiseSpeed(), 0.4f);
  StepSeconds(1.5f);
  EXPECT_NEAR(emitter->RaiseSpeed(), 0.1f, 0.01f);

  suds->StopSuds(true);
  StepSeconds(2);
  EXPECT_THAT(sprites(), IsEmpty());
  // The emitter climbed while it ran and has to be back at its base for the next start.
  EXPECT_EQ(emitter->GetNode()->LocalPosition().y, 0);
}

class PoppingBubbles : public testing::Test {
 protected:
  PoppingBubbles() {
    blower->onPop.Add(Unowned, [this] { ++pops; });
    stage->Wake();
    Step();
  }
  static int InTheAir() { return CountOf(Scenes::FindAll<PoppingBubble>()); }

  // Members are initialised in this order, and each of the first three needs the one before it.
  // The constructor body then adds its listener before it wakes the stage.
  Ref<Node> stage = NewStage();
  Ref<PoppingBubbleController> blower = AddBubbleBlower(stage, {Up * 3, Identity}, 4);
  std::vector<Ref<PoppingBubble>> bubbles = blower->Bubbles();
  int pops = 0;
};

TEST_F(PoppingBubbles, BlowingWaitsForThePoolAndUntouchedBubblesVanishQuietly) {
  blower->SpawnBubblesAmount(5);
  StepSeconds(3);
  EXPECT_EQ(InTheAir(), 4);
  // The pool holds four, so the fifth bubble is still owed and emission stays on until one comes
  // back.
  EXPECT_TRUE(blower->IsEmitting());
  ASSERT_TRUE(StepUntil([&] { return InTheAir() == 0; }, 16));
  EXPECT_FALSE(blower->IsEmitting());
  EXPECT_EQ(pops, 0);

  blower->SpawnBubblesContinuously();
  // The timed call replaces the endless one. If both ran on, more than one bubble would be out and
  // emission would not have ended.
  blower->SpawnBubblesForDuration(0.15f);
  StepSeconds(1);
  EXPECT_EQ(InTheAir(), 1);
  EXPECT_FALSE(blower->IsEmitting());
}

TEST_F(PoppingBubbles, PopAtATapOnTheGroundAndAtATouchOnceClearOfTheNozzle) {
  const auto wall = AddTouchBox(stage, "Wall", {-3, 3, 0});
  bubbles[0]->Spawn({3, 3, 0});
  // Spawned inside the wall, this one must not pop at the contact it starts with. The two pops
  // counted below are the tap and the bubble that falls to the ground.
  bubbles[1]->Spawn(wall->Position());
  bubbles[2]->SetVelocity(Down * 3);
  bubbles[2]->Spawn(Up);
  Finger().Tap(bubbles[0]);
  StepSeconds(1.3f);
  EXPECT_EQ(pops, 2);
  EXPECT_FALSE(Scenes::FindNode("Bubble Burst"));

  // Two boxes reach the remaining bubble in the same step, yet it may count as one pop only.
  AddTouchBox(stage, "Other", wall->Position());
  AddTouchBox(stage, "Another", wall->Position());
  Step(2);
  EXPECT_EQ(pops, 3);
  EXPECT_TRUE(Scenes::FindNode("Bubble Burst"));
}

TEST_F(PoppingBubbles, APopPushesNeighboursButNotOneInTheSamePlace) {
  // The places are x 0, 0, 1 and 2. The push falls with the square of the distance, so it is whole
  // at 1 and a quarter at 2; at distance 0 there is no direction to push in, and the velocity
  // stays zero.
  for (int i = 0; i < 4; ++i) bubbles[i]->Spawn({std::max(i - 1, 0), 3, 0});
  const float push = 0.5f * Magnitude(bubbles[0]->GetNode()->LocalScale());
  bubbles[0]->Pop();
  EXPECT_EQ(bubbles[1]->Velocity(), Zero);
  EXPECT_TRUE(Near(bubbles[2]->Velocity(), Right * push));
  EXPECT_TRUE(Near(bubbles[3]->Velocity(), Right * push / 4));
}

}  // namespace
}  // namespace Testing
