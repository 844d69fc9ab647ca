/*
 * Checks props, effects and figure voices by building them on a bare stage, stepping time by hand
 * and looking at the state, events and sounds that result. The fixture's stage is dormant, so
 * parts are added and configured first and Wake() then starts them together and runs one step.
 * Events go to `heard` and sounds to a journal, and taking from either empties it, so later checks
 * see only what is new. The yard tests instead run a complete scene through a driver, with taps
 * and drags at several window sizes.
 */
#include "activity/props/ColliderEvents.h"
#include "activity/voices/NumberReader.h"
#include "content/effects/EffectYards.h"
#include "content/effects/Flourishes.h"
#include "content/effects/MovingProps.h"
#include "content/effects/Reactions.h"
#include "content/figures/FigureRig.h"
#include "content/figures/WalkableFloor.h"
#include "content/toybox/Holdables.h"
#include "engine/assets/Translations.h"
#include "engine/audio/Sounds.h"
#include "engine/navigation/NavMesh.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "foundation/utils/Utils.h"
#include "tests/support/TouchStage.h"
#include "tools/drive/Driver.h"

namespace Testing {
namespace {

using namespace Content;

class Props : public testing::Test {
 protected:
  Props() {
    RegisterAll();
    camera = AddFlatCamera(stage);
  }
  void Wake() { stage->Wake(), Step(); }
  static Strings TakeSounds() { return TakeJournal(Journal::Kind::Sound); }

  Ref<Node> stage = Node::CreateDormant("Stage");
  Ref<Camera> camera;
  Heard heard;
};

// The door is built after the base constructor has made the stage, and its rotation and listeners
// are set before Wake() so that they are in place when it starts.
class Doors : public Props {
 protected:
  Doors() {
    door->openRotation = Up * 90;
    heard.Note(door->onOpen, "open");
    heard.Note(door->onFullyOpen, "fully open");
    heard.Note(door->onClose, "close");
    heard.Note(door->onFullyClose, "fully closed");
    Wake();
  }
  // Allows 0.05 seconds either way: silence until just before the moment, exactly one event just
  // after it. Each call thus ends 0.05 late, which the next call has to take off its own time.
  void ExpectAfter(float seconds, const char* event) {
    StepSeconds(seconds - 0.05f);
    EXPECT_THAT(heard.Take(), IsEmpty()) << "before " << event;
    StepSeconds(0.1f);
    EXPECT_THAT(heard.Take(), ElementsAre(event));
  }

  Ref<TappableWindowOrDoor> door = AddDoor(stage, {});
};

TEST_F(Doors, OpenAtATapAndCloseByThemselves) {
  Finger().Tap(Up);
  EXPECT_THAT(heard.Take(), ElementsAre("open"));
  ExpectAfter(0.9f, "fully open");
  EXPECT_TRUE(NearRotation(door->swingingTransform->LocalRotation(), Euler(0, 90, 0)));
  // The door stays open for 5 seconds, less the 0.05 by which the previous check ran over. The
  // closing swing below is likewise 0.9 seconds written as 0.85.
  ExpectAfter(4.95f, "close");
  ExpectAfter(0.85f, "fully closed");
  EXPECT_THAT(TakeSounds(), ElementsAre("sfx_emb_door_open", "sfx_emb_door_close"));
}

// Toggle() decides by how far the door has swung, not by the last command. After two steps it has
// hardly moved, so a toggle opens it still; after 0.4 seconds more, two toggles in a row both mean
// close. Repeating a command adds no event, and the callback is never heard because the door does
// not get fully open.
TEST_F(Doors, ATapDuringASwingGoesByTheAngle) {
  door->OpenThen({Unowned, [&] { heard.Add("callback"); }});
  Step(2);
  door->Toggle();
  EXPECT_TRUE(door->IsOpen());
  StepSeconds(0.4f);
  door->Toggle();
  door->Toggle();
  StepSeconds(8);
  EXPECT_THAT(heard.Take(), ElementsAre("open", "close", "fully closed"));
}

TEST_F(Props, InteractionsShareABodyRestartAndComeToRest) {
  const auto body = stage->AddChild("Body");
  // The hop comes first so that `all[0]` can replay it alone further down.
  const std::vector<Ref<AbstractInteraction>> all{AddHop(body, 2), AddSquish(body), AddPunch(body)};
  PlayOnTap(MakeTappable(stage, One), all);
  Wake();

  Finger().Tap(Up / 2);
  StepSeconds(0.1f);
  // Height, rotation and scale must all have changed at the same moment, so no interaction may
  // overwrite what another does to the shared body.
  EXPECT_GT(body->LocalPosition().y, 1);
  EXPECT_GT(Angle(body->LocalRotation(), Identity), 10);
  EXPECT_LT(body->LocalScale().y, 0.95f);
  // Replaying in mid-air puts the body back on its starting point at once; otherwise the height
  // reached so far would become the new ground.
  all[0]->Play();
  EXPECT_EQ(body->LocalPosition(), Zero);
  StepSeconds(0.5f);
  // An exact comparison on purpose: any remainder left behind would add up over repeated taps.
  EXPECT_EQ(body->WorldMatrix(), Mat4(1));

  body->SetActive(false);
  all[0]->Play();
  EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(Props, DizzyRingsShowForTheirTimeUnlessHiddenFirst) {
  const auto dizzy = AddDizzyRings(stage, {});
  Wake();
  const Callback<> done{Unowned, [&] { heard.Add("done"); }};
  // Advances time before it looks, so successive calls add up: the first three read the rings at
  // 0.9, 1.9 and 2.1 seconds.
  const auto showsAfter = [&](float seconds) { return StepSeconds(seconds), dizzy->effectSceneObject->IsActive(); };

  // Waits 1 second and then shows the rings for 1 second, so they are visible from 1 to 2.
  dizzy->Show(1, 1, done);
  EXPECT_FALSE(showsAfter(0.9f));
  EXPECT_TRUE(showsAfter(1));
  EXPECT_FALSE(showsAfter(0.2f));
  dizzy->Show(1, 1, done);
  // Hiding during the wait cancels the callback as well: 2.5 seconds later "done" has been heard
  // once, from the first showing.
  dizzy->Hide();
  EXPECT_FALSE(showsAfter(1.5f));
  StepSeconds(1);
  EXPECT_THAT(heard.Take(), ElementsAre("done"));
}

TEST_F(Props, WheelsTurnByTheDistanceRolled) {
  const auto car = stage->AddChild("Car", {}, Euler(0, 90, 0));
  // With a radius of 2 / Pi the circumference is 4, so rolling 1 unit turns the wheel by 90
  // degrees.
  const auto wheel = AddWheels(car, 1, 1, 2 / Pi)->wheelTransforms.at(0);
  Wake();
  // The car faces along Right, so Forward is a sideways move that must not turn the wheel. The
  // angles are running totals: 90, then 90 + 0, then 90 - 135 = -45.
  for (const auto& [move, degrees] : {std::pair{Right, 90.f}, {Forward, 90.f}, {Left * 1.5f, -45.f}}) {
    car->Translate(move);
    Step();
    EXPECT_TRUE(NearRotation(wheel->LocalRotation(), Euler(degrees, 0, 0)));
  }
}

// The boxes start in the same place, so the step in Wake() gives "enter", the next one "stay", and
// the step after the foot has moved away "exit".
TEST_F(Props, ColliderEventsRelayATrigger) {
  const auto puddle = AddTouchBox(stage, "Puddle"), foot = AddTouchBox(stage, "Foot");
  puddle->Get<Collider>()->isTrigger = true;
  const auto events = puddle->Add<ColliderEvents>();
  heard.Note(events->triggerEnterEvent, "enter");
  heard.Note(events->triggerStayEvent, "stay");
  heard.Note(events->triggerExitEvent, "exit");
  Wake();
  Step();
  foot->Translate(Up * 5);
  Step();
  EXPECT_THAT(heard.Take(), ElementsAre("enter", "stay", "exit"));
}

TEST_F(Props, ConfettiIsNotRestartedWhileAnyIsLeft) {
  const auto confetti = AddConfettiCelebration(stage);
  Wake();
  confetti->PlayAllConfettiFor(0.5f);
  EXPECT_TRUE(confetti->IsPlaying());
  // At 0.6 seconds the half second of emission is over but pieces are still in the air, so the
  // next call to play is ignored.
  StepSeconds(0.6f);
  confetti->PlayAllConfetti();
  EXPECT_FALSE(confetti->IsPlaying());
  EXPECT_GT(confetti->confettiCenter->ParticleCount(), 0);

  // Clears the remaining pieces too, which is why the call to play that follows takes effect.
  confetti->ForceStop();
  confetti->PlayAllConfetti();
  StepSeconds(3.4f);
  EXPECT_TRUE(confetti->IsPlaying());
}

// Confetti in an activity moves only while that activity is on show, and then to half a unit
// outside the view. Confetti in the interface goes to the corner itself, without that margin.
TEST_F(Props, ConfettiMovesToTheEdgesOfItsView) {
  struct Activity : Component, IActiveSceneCheck {
    bool IsActiveScene() const override { return onShow; }
    bool onShow = false;
  };
  // A perspective view grows with distance, so the expected edges have to be measured at a given
  // depth, here 10.
  camera->orthographic = false;
  const auto activity = stage->Add<Activity>();
  const auto inActivity = AddConfettiCelebration<VeskoConfettiCelebration>(stage, Zero);
  inActivity->activeSceneCheck = activity;
  const auto inUi = AddConfettiCelebration<UIConfettiCelebration>(stage, Zero);
  inUi->uiCamera = camera;
  Wake();
  const Vec2 half = camera->ViewSizeAt(10) / 2;

  inActivity->SetConfettiPosition();
  EXPECT_TRUE(Near(inActivity->confettiLeft->Position(), Left));
  activity->onShow = true;
  inActivity->SetConfettiPosition();
  EXPECT_TRUE(Near(inActivity->confettiLeft->Position(), Left * (half.x + 0.5f)));
  EXPECT_TRUE(Near(inActivity->confettiCenter->Position(), Up * (half.y + 0.5f)));
  inUi->SetConfettiPosition();
  EXPECT_TRUE(Near(inUi->confettiRight->Position(), {half.x, -half.y, 0}));
}

// To hide the game for a picture, the developer's tool switches every camera off. Confetti built meanwhile, as in a
// carousel's activity that loads then, still flies from the edges of that camera's view, hidden or shown again.
TEST_F(Props, ConfettiBuiltWhileTheCameraIsOffFindsItsView) {
  camera->orthographic = false;
  camera->SetEnabled(false);
  const auto confetti = AddConfettiCelebration(stage, Zero);
  Wake();
  // Makes sure of the premise: with no main camera to be found, the confetti has to reach its view
  // some other way.
  ASSERT_FALSE(Camera::Main());
  const Vec2 half = camera->ViewSizeAt(10) / 2;
  for (const bool shown : {false, true}) {
    camera->SetEnabled(shown);
    // Moves the left emitter off its edge before each pass, so that the second pass cannot succeed
    // on the position left by the first.
    confetti->confettiLeft->GetNode()->SetPosition(Zero);
    confetti->SetConfettiPosition();
    EXPECT_TRUE(Near(confetti->confettiLeft->Position(), Left * (half.x + 0.5f))) << shown;
    EXPECT_TRUE(Near(confetti->confettiCenter->Position(), Up * (half.y + 0.5f))) << shown;
  }
}

TEST_F(Props, SmallEffectsClearUpAfterThemselves) {
  const auto hearts = AddRisingHearts(stage, {});
  const auto splash = AddAnimationSplash(stage->AddChild("Figure"));
  const auto smell = AddCookingSmell(stage, {});
  Wake();
  const auto plumeHeight = [&] { return smell->cookingSmellsPivot->LocalScale().y; };

  hearts->BurstEmit(3);
  splash->SpawnSplash();
  smell->HideCookingSmell(0, 1);
  // The later call has to replace the one-second hiding. If both ran on, the hiding would finish
  // last and leave the plume at height 0 instead of 1.
  smell->RevealCookingSmell(0.8f, 0.2f);
  StepSeconds(0.3f);
  // The hearts of a burst appear one after another: two of the three are out after 0.3 seconds.
  EXPECT_EQ(hearts->GetNode()->ChildCount(), 2);
  EXPECT_TRUE(splash->GetNode()->Child(0)->IsActive());
  StepSeconds(5);
  EXPECT_EQ(hearts->GetNode()->ChildCount() + splash->GetNode()->ChildCount(), 0);
  EXPECT_EQ(plumeHeight(), 1);
  EXPECT_FLOAT_EQ(smell->CookingSmellMaterial()->MainColor().a, 0.8f);
  smell->HideCookingSmell(0, 0.2f);
  StepSeconds(0.3f);
  EXPECT_EQ(plumeHeight(), 0);
}

TEST_F(Props, FootprintsAreLaidOnlyOnTheFloor) {
  const auto figure = stage->AddChild("Figure");
  const auto footprints = AddFootprints(figure);
  Wake();
  // Walks 21 steps of 0.1, or 2.1 units, at the given height and carries on from the last x. The
  // count returned includes prints from earlier walks.
  const auto printsAfterWalkingAt = [&](float height) {
    figure->SetPosition({figure->Position().x, height, 0});
    for (int i = 0; i < 21; ++i) figure->Translate(Right * 0.1f), Step();
    return footprints->particleSystems[0]->ParticleCount();
  };
  EXPECT_EQ(printsAfterWalkingAt(0.2f), 0);
  EXPECT_EQ(printsAfterWalkingAt(0.05f), 2);
  footprints->SetPrintsEnabled(false);
  // The 2 prints are those of the walk before; with prints disabled none is added, even right on
  // the floor.
  EXPECT_EQ(printsAfterWalkingAt(0), 2);
}

TEST(PropYard, SurvivesAToddler) {
  Drive::Driver app(EffectYards::PropAddress);
  app.Monkey(15);
  EXPECT_THAT(app.TakeJournal().missing, IsEmpty());
}

// Neither a finger on a wall nor a bear let go over it may lead him into the house, where its door and window hide him
// from every finger.
TEST(PropYard, TheBearStaysOutOfTheHouse) {
  Drive::Driver app(EffectYards::PropAddress);
  const Ref<Node> bear = Scenes::FindNode("Zorbin");
  // The house spans x from -6.1 to -1.9 behind z = 3. Both wall points lie within that width at z
  // = 3 itself, right on its front.
  const auto isIndoors = [&] { return std::abs(bear->Position().x + 4) < 2.1f && bear->Position().z > 3; };
  for (const Vec3& wall : {Vec3{-2.1f, 0.6f, 3}, Vec3{-5.9f, 1.2f, 3}}) {
    // The first tap picks the bear and the second sends him to the wall; 8 seconds leave him time
    // to walk there.
    app.Tap(bear);
    app.Tap(wall);
    app.Step(8);
    EXPECT_FALSE(isIndoors()) << fmt::format("sent to {}: {}", wall, bear->Position());
    app.Drag(bear, wall);
    app.Step(8);
    EXPECT_FALSE(isIndoors()) << fmt::format("let go at {}: {}", wall, bear->Position());
  }
}

// The lawn runs on past the sides and the bottom of the view, most of all at 4:3. Carried into a bottom corner, where
// her feet hang a little below and beyond the finger, Zorbin walked on out of the picture and was let go there, where
// no finger could find her again.
class PropYardOnScreen : public testing::TestWithParam<Vec2i> {};

TEST_P(PropYardOnScreen, ZorbinStandsOnlyWhereSheIsSeen) {
  Drive::Driver app(App::Options{.scene = EffectYards::PropAddress, .size = GetParam()});
  const Ref<Node> bear = Scenes::FindNode("Zorbin");
  // Testing a point 1.2 above the feet as well keeps out places where only the feet would be in
  // the picture.
  const auto isSeen = [&](Vec3 feet) {
    return Utils::IsVisibleByCamera(feet, Camera::Main()) && Utils::IsVisibleByCamera(feet + Up * 1.2f, Camera::Main());
  };
  for (const float x : {-9.f, -6.f, 6.f, 9.f}) {
    for (const float z : {-5.5f, -4.f, 0.f, 5.5f}) {
      // Asks for the nearest place to stand from points spread well out over the lawn. ASSERT_TRUE
      // ends the test before an empty result could be dereferenced.
      const auto standing = NavMesh::NearestPoint({x, 0, z});
      ASSERT_TRUE(standing);
      EXPECT_TRUE(isSeen(*standing)) << fmt::format("near {}, {}: {}", x, z, *standing);
    }
  }
  // Fractions of the screen just inside the two bottom corners, so the finger itself never leaves
  // the picture.
  for (const char* corner : {"0.999,0.001", "0.001,0.001"}) {
    app.Drag(bear, corner);
    app.Step(2);
    EXPECT_TRUE(isSeen(bear->Position())) << fmt::format("let go at {}: {}", corner, bear->Position());
  }
}

// Covers 4:3, 16:9 and 21:9. The sizes become test names such as "1024x768", which may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, PropYardOnScreen, testing::Values(Vec2i{1024, 768}, Vec2i{1280, 720}, Vec2i{1680, 720}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

// ---- Voices

using Voices = Props;

TEST_F(Voices, EveryFigureHasEveryLine) {
  using Voice = TokkelVoPlayer;
  const auto family = {Bear::Zorbin, Bear::Tuvva, Bear::Koshel, Bear::Ramsa, Bear::Quorrin};
  for (Bear bear : family) AddVoice(stage->AddChild("Figure"), bear);
  Wake();
  for (const auto voice : stage->GetAllInChildren<Voice>()) {
    // Each line is called through a member pointer with `true`, which forces it past the one still
    // playing; without that, most calls would be turned away.
    for (auto line :
         {&Voice::Laugh, &Voice::Cheer, &Voice::Jump, &Voice::Land, &Voice::ExertEffortShort, &Voice::ExertEffortMedium,
          &Voice::Pant, &Voice::Annoy, &Voice::Frustrate, &Voice::DumDiDum, &Voice::Surprise, &Voice::Amaze,
          &Voice::Eat, &Voice::Burp, &Voice::Drink, &Voice::DrinkWithSatisfaction}) {
      ((*voice).*line)(true);
      EXPECT_TRUE(voice->IsPlaying());
    }
  }
  const Strings sounds = TakeSounds();
  // Five figures with 16 lines each must give 80 different sounds. The set drops duplicates, so
  // two figures sharing a recording would lower the count.
  EXPECT_EQ(std::set(sounds.begin(), sounds.end()).size(), family.size() * 16);
}

TEST_F(Voices, ALineWaitsForTheLastUnlessForced) {
  AddWalkableFloor(stage, {8, 8});
  const auto tuvva = AddFigure(stage, Bear::Tuvva, {});
  SpeakWithAnimations(tuvva->GetNode());
  Wake();
  const auto voice = tuvva->Get<TokkelVoPlayer>();

  tuvva->Laugh(true);
  StepSeconds(0.2f);
  // Not forced, so it gives way to the laugh that began 0.2 seconds earlier. The forced jump below
  // cuts the laugh off instead of playing over it.
  voice->Jump(false);
  voice->PlayVo("", true);
  EXPECT_THAT(Sounds::Playing(), ElementsAre("vo_emb_tuvva_laugh"));
  voice->Jump(true);
  StepSeconds(0.1f);
  EXPECT_THAT(Sounds::Playing(), ElementsAre("vo_emb_tuvva_jump"));
}

TEST_F(Voices, TheFirstProviderKnowsTheFiguresAndEmptiesTheirHands) {
  AddWalkableFloor(stage, {8, 8});
  const Ref<Tokkel> ramsa = AddFigure(stage, Bear::Ramsa, Left), zorbin = AddFigure(stage, Bear::Zorbin, Right);
  const auto cup = MakeCup(stage->AddChild("Cup"), Palette::Red)->Get<HandAccessoryItem>();
  const auto provider = AddTokkelProvider(stage), second = AddTokkelProvider(stage);
  Wake();
  // Of two providers on a stage the second removes itself on waking, so Instance() stays with the
  // first.
  EXPECT_FALSE(second);
  ASSERT_EQ(TokkelProvider::Instance(), provider);
  EXPECT_EQ(provider->Zorbin(), zorbin);
  // No Tuvva was added to this stage, so the lookup comes back empty rather than failing.
  EXPECT_FALSE(provider->Tuvva());
  EXPECT_THAT(provider->SelectTokkels([](Ref<Tokkel> figure) { return figure->Position().x < 0; }), ElementsAre(ramsa));

  zorbin->TryGrabItem(cup);
  StepSeconds(1);
  // The cup must really have been lifted, or finding it near the floor after the drop would prove
  // nothing.
  ASSERT_GT(cup->Position().y, 0.2f);
  provider->ForAllTokkels(TokkelProvider::DropAllItems);
  StepSeconds(2);
  EXPECT_THAT(zorbin->HeldBricks(), IsEmpty());
  EXPECT_LT(cup->Position().y, 0.1f);
}

TEST_F(Voices, NumbersFallBackToEnglish) {
  const auto source = stage->Add<AudioSource>();
  Wake();
  // The language exists but has no number recordings, so the reader reports an error on
  // construction and uses the English ones.
  Translations::Add("Bearish", "be", {});
  Translations::SetLanguage("Bearish");
  const NumberReader reader(source);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No localized VO for (Bearish)")));

  // Numbers on either side of 1 to 10 are refused with a warning each and a result of 0, while 1
  // and 10 themselves are read.
  EXPECT_EQ(reader.Read(0) + reader.Read(11), 0);
  EXPECT_EQ(CountOf(TakeWarnings()), 2);
  EXPECT_GT(reader.Read(1), 0.1f);
  EXPECT_GT(reader.Read(10), 0.1f);
  EXPECT_THAT(TakeSounds(), ElementsAre("VO/English/one", "VO/English/ten"));
}

}  // namespace
}  // namespace Testing
