/*
 * Drives a turntable and its picture pop-up through simulated touches and time steps, and checks
 * where the turntable stops, what it plays and who may sit on it. The fixture builds both objects
 * by hand, wires their fields, and records the begin and complete events in one list. A test calls
 * Start, usually seats Zorbin because an empty turntable refuses to spin, then acts by finger or
 * direct call and steps time forward. Results are read from the event list, the sound journal and
 * the node's yaw. Taking from the list or the journal empties it, so a check sees just what
 * happened since the previous take.
 */
#include "Playpacks/AroundTheHouse/AroundTheHouse_AudioID.h"
#include "Playpacks/AroundTheHouse/DizzyWindows/DizzyWindowsSpinner.h"
#include "content/Content.h"
#include "content/SceneLayers.h"
#include "content/toybox/BrickRig.h"
#include "content/toybox/ToyBricks.h"
#include "engine/physics/Collider.h"
#include "engine/render/Texture.h"
#include "figures/seats/TokkelSnapTarget.h"
#include "foundation/utils/Utils.h"
#include "tests/figures/FigureStage.h"
#include "tests/support/TouchStage.h"

namespace Testing {
namespace {

using namespace KanvoVesko::AroundTheHouse;
using testing::Contains;
using testing::Not;
namespace SFX = AroundTheHouse_AudioID::SFX;

// A turntable with its seat, four boards and the pop-up over it, and Zorbin beside it.
class Spinner : public FigureStage {
 protected:
  static constexpr Vec3 Place{2, 0, 0};

  Spinner() {
    Content::RegisterAll();
    const Ref<Node> node = stage->AddChild("Spinner", Place);
    node->SetLayer(Content::SceneLayers::Props);
    node->Add<BoxCollider>([](BoxCollider& box) {
      // Half the height is added to the centre, so the box runs from 0 to 0.3 and its top is level
      // with the pegs added below. The half width of 1.2 is the limit for touch points used in the
      // flick test.
      box.size = {2.4f, 0.3f, 2.4f};
      box.center = Up * 0.15f;
    });
    node->Add<TouchInput>();
    const Ref<BrickConnectivity> connectivity = node->Add<BrickConnectivity>();
    spinner = node->Add<DizzyWindowsSpinner>();
    // The turntable turns its own node, which is why Yaw and SpinFrom can read and set the angle
    // there.
    spinner->spinnerTransform = node;
    spinner->sitPeg = Content::AddPeg(connectivity, Up * 0.3f, ConnectionType::Logical);
    node->Add<TokkelSnapTarget>()->tokkelSnapPeg = spinner->sitPeg;
    // A second peg near the corner, away from the seat, lets a test occupy the turntable without
    // using the seat peg.
    spare = Content::AddPeg(connectivity, {0.8f, 0.3f, 0.8f});
    // The list holds the addresses of the spinner's fields, so the loop fills the fields
    // themselves and gives the boards separate renderers whose alpha can be checked one by one.
    for (Ref<Renderer>* board :
         {&spinner->brickBoard, &spinner->tokkelBoard, &spinner->koshelBoard, &spinner->foodBoard}) {
      *board = node->AddChild("Board")->Add<SpriteRenderer>();
    }
    spinner->onSpinnerActivity = seated;
    heard.Note(spinner->onSpinBegin, "begin");
    heard.Note(spinner->onSpinComplete, "complete");

    const Ref<Node> up = AddTouchBox(stage, "Popup", Place + Up * 3, {1, 1, 0.1f});
    up->Add<SpriteRenderer>();
    up->Add<TouchInput>();
    popup = up->Add<DizzyWindowsSpinnerPopup>();
    // Separate sprite objects make the pointers differ, so comparing pointers later proves which
    // picture was chosen.
    for (SpritePtr* sprite : {&popup->zorbinSprite, &popup->tuvvaSprite, &popup->ramsaSprite, &popup->bunnySprite,
                              &popup->xylophoneSprite, &popup->drawingSprite, &popup->koshelSprite, &popup->saladSprite,
                              &popup->pavlovaSprite, &popup->cupcakesSprite}) {
      *sprite = std::make_shared<Sprite>();
    }
  }

  // Call after Start. The extra step lets the attachment take effect before a test spins or checks
  // availability.
  void Seat() {
    spinner->AttachTokkel(zorbin);
    Step();
  }
  float Yaw() const { return spinner->GetNode()->LocalEulerAngles().y; }

  struct Spun {
    int turns;
    float turned;  // in all, with its sign
    Strings sounds;
  };
  // Spins once from `start` degrees, and follows it to its end.
  Spun SpinFrom(float start, int direction) {
    spinner->GetNode()->SetLocalEulerAngles(Up * start);
    Step();
    // Drops sounds left from seating or an earlier spin, so the returned list holds those of this
    // spin alone.
    TakeJournal(Journal::Kind::Sound);
    spinner->Spin(direction);
    float turned = 0, previous = start;
    int steps = 0;
    // The limit keeps a spin that fails to end from hanging the test. At 60 steps a second it
    // allows 10 seconds, against 3.5 for the longest expected spin of seven turns.
    while (spinner->IsSpinning() && steps < 600) {
      Step(), ++steps;
      // Takes the short way round between two readings, so crossing 0 does not count as almost a
      // full turn. From 10 to 350 the difference is 340; adding 180 gives 520, the remainder is
      // 160, and subtracting 180 leaves -20. This holds while one step turns less than 180
      // degrees.
      turned += Utils::Mod(Yaw() - previous + 180, 360.f) - 180;
      previous = Yaw();
    }
    // Derives the turns from the duration, at half a second a turn: 120 steps are 2 seconds, hence
    // 4 turns. Rounding absorbs a step more or less at the end.
    return {int(std::lround(float(steps) / 60 / 0.5f)), turned, TakeJournal(Journal::Kind::Sound)};
  }

  // Initialised here because it needs nothing but the stage; it therefore exists when the
  // constructor body hands it to the spinner.
  Ref<DizzyWindowsOnSpinnerActivity> seated = stage->Add<DizzyWindowsOnSpinnerActivity>();
  Ref<DizzyWindowsSpinner> spinner;
  Ref<Peg> spare;
  Ref<DizzyWindowsSpinnerPopup> popup;
  Heard heard;
};

TEST_F(Spinner, StopsInTheTargetsSectionAfterFourToSevenTurnsWithTheirSound) {
  Start();
  Seat();
  std::set<int> turnsSeen;
  // Mixes both directions, two start angles and the ten target ids. The number of turns varies
  // from spin to spin, so enough spins are needed for all four counts to turn up in the check
  // after the loop.
  for (int spin = 0; spin < 24; ++spin) {
    const int direction = spin % 2 ? -1 : 1;
    const float start = spin % 3 ? 45.f : 100.f;
    const auto id = static_cast<DizzyWindowsId>(spin % 10 + 1);
    spinner->SetTargetSection(id);
    const Spun spun = SpinFrom(start, direction);
    EXPECT_THAT(heard.Take(), ElementsAre("begin", "complete"));
    // x and y are the lower and upper angle of the section. The checked lookup throws if
    // endSection is not 0, 1 or 2.
    const Vec2 section =
        std::array{DizzyWindowsSpinner::Section0, DizzyWindowsSpinner::Section1, DizzyWindowsSpinner::Section2}.at(
            spinner->endSection);
    const float stop = Yaw();
    EXPECT_GE(stop, section.x - 0.01f) << spin;
    EXPECT_LE(stop, section.y + 0.01f) << spin;

    // The whole turns, then on to the stop, with one more when the stop lies behind the start.
    const float expected = float(spun.turns * 360 * direction) + (start <= stop ? stop : float(direction * 360) + stop);
    // Compares the signed total, which catches a wrong direction or a missing turn that the final
    // angle would hide. With 4 turns forward from 100 to a stop at 45, the expected total is 1440
    // + 360 + 45 - 100 = 1745.
    EXPECT_NEAR(spun.turned, expected - start, 0.5f) << spin;
    ASSERT_GE(spun.turns, 4);
    ASSERT_LE(spun.turns, 7);
    turnsSeen.insert(spun.turns);
    EXPECT_THAT(spun.sounds, ElementsAre(spun.turns == 7 ? SFX::ath_dizzywindows_spinner_short
                                                         : SFX::ath_dizzywindows_spinner_medium));
  }
  EXPECT_EQ(turnsSeen, (std::set{4, 5, 6, 7}));
}

TEST_F(Spinner, ShowsOnlyTheTargetsBoardAndRefusesAnUnknownTarget) {
  Start();
  // Consecutive targets use different boards, so each case has to hide one board as well as show
  // another.
  const std::pair<DizzyWindowsId, int> cases[] = {{DizzyWindowsId::Zorbin, 0}, {DizzyWindowsId::Bunny, 2},
                                                  {DizzyWindowsId::Koshel, 2}, {DizzyWindowsId::Pavlova, 0},
                                                  {DizzyWindowsId::Ramsa, 1},  {DizzyWindowsId::Cupcakes, 1}};
  const std::map<DizzyWindowsId, Ref<Renderer>> boards{
      {DizzyWindowsId::Zorbin, spinner->tokkelBoard}, {DizzyWindowsId::Bunny, spinner->brickBoard},
      {DizzyWindowsId::Koshel, spinner->koshelBoard}, {DizzyWindowsId::Pavlova, spinner->foodBoard},
      {DizzyWindowsId::Ramsa, spinner->tokkelBoard},  {DizzyWindowsId::Cupcakes, spinner->foodBoard}};
  for (const auto& [id, section] : cases) {
    spinner->SetTargetSection(id);
    // Gives the boards time to finish changing, since the alpha is then compared with exactly 1 or
    // 0.
    StepSeconds(0.6f);
    EXPECT_EQ(spinner->endSection, section);
    for (Ref<Renderer> board : spinner->Boards()) {
      EXPECT_EQ(board->OwnMaterial()->MainColor().a, board == boards.at(id) ? 1 : 0) << int(id);
    }
  }
  for (const auto id : {DizzyWindowsId::None, static_cast<DizzyWindowsId>(11)}) {
    EXPECT_THROW(spinner->SetTargetSection(id), Error);
    EXPECT_THROW(popup->Show(id), Error);
  }
  // Still the section of Cupcakes, the last valid case: a refused target must leave the earlier
  // choice untouched.
  EXPECT_EQ(spinner->endSection, 1);
}

TEST_F(Spinner, EmptyItCallsForAFigureAndATapDoesNotSpinIt) {
  Start();
  EXPECT_TRUE(spinner->IsAvailable());
  spinner->Signal();
  EXPECT_THAT(TakeJournal(Journal::Kind::Sound), ElementsAre(SFX::emb_prompt));
  finger.Tap(spinner);
  StepSeconds(1);
  EXPECT_THAT(heard.Take(), IsEmpty());
  // With nobody seated there is no one to celebrate, and the callback is not called; the same
  // request after seating must call it once.
  spinner->Celebrate(Count());
  StepSeconds(3);
  EXPECT_EQ(calls, 0);

  Seat();
  EXPECT_FALSE(spinner->IsAvailable());
  spinner->Signal();
  EXPECT_THAT(TakeJournal(Journal::Kind::Sound), Not(Contains(SFX::emb_prompt)));
  spinner->Celebrate(Count());
  EXPECT_TRUE(StepUntil([&] { return calls == 1; }, 5));
}

TEST_F(Spinner, AFigureOnTheSeatSitsInItsActivityAndATapOnItSpins) {
  Heard seat;
  spinner->onTokkelAttached.Add(Unowned, [&](Ref<Tokkel> figure) { seat.Add("on " + figure->Name()); });
  spinner->onTokkelDetached.Add(Unowned, [&](Ref<Tokkel> figure) { seat.Add("off " + figure->Name()); });
  Start();
  finger.Drag(zorbin, Place + Up * 0.3f);  // onto the seat by hand
  Step();
  EXPECT_THAT(seat.Take(), ElementsAre("on " + zorbin->Name()));
  EXPECT_EQ(zorbin->CurrentActivity(), seated);
  EXPECT_TRUE(Flag(Tokkels::AnimationId::IsSitting));
  EXPECT_EQ(spinner->TryGetAttachedFigComponent<Tokkel>(), zorbin);
  EXPECT_FALSE(spinner->TryGetAttachedFigComponent<DizzyWindowsSpinnerPopup>());

  // The tap lands on the figure, not the turntable, and must still start the spin.
  finger.Tap(zorbin);
  EXPECT_THAT(heard.Take(), ElementsAre("begin"));
  EXPECT_TRUE(spinner->IsSpinning());
  // Longer than the longest spin, 7 turns in 3.5 seconds, so completion is certain to be due
  // whatever number of turns was picked.
  StepSeconds(4);
  EXPECT_THAT(heard.Take(), ElementsAre("complete"));

  zorbin->GetBrickConnectivity()->Disconnect();
  EXPECT_THAT(seat.Take(), ElementsAre("off " + zorbin->Name()));
  EXPECT_FALSE(zorbin->CurrentActivity());
  EXPECT_FALSE(Flag(Tokkels::AnimationId::IsSitting));
  EXPECT_TRUE(spinner->IsAvailable());
  spinner->Spin(+1);
  EXPECT_THAT(heard.Take(), IsEmpty());
}

TEST_F(Spinner, SomethingElseOnItClosesTheSeatUntilItLeaves) {
  const Ref<BrickConnectivity> brick = Content::AddToyBrick(stage, {}, {-2, 0, 2})->GetBrickConnectivity();
  Start();
  // Occupying the spare peg must disable the seat peg, and freeing it must enable the seat again.
  brick->Connect(spare, brick->holes.at(0));
  EXPECT_FALSE(spinner->sitPeg->IsEnabled());
  EXPECT_TRUE(spinner->IsAvailable());  // a brick is nobody to spin
  spinner->Spin(+1);
  EXPECT_THAT(heard.Take(), IsEmpty());
  brick->Disconnect();
  EXPECT_TRUE(spinner->sitPeg->IsEnabled());
  EXPECT_FALSE(zorbin->CurrentActivity());
}

TEST_F(Spinner, GrabbedMidSpinItStopsWhereItIsAndNeverCompletes) {
  Start();
  Seat();
  finger.Tap(spinner);
  // Even the shortest spin, 4 turns, lasts 2 seconds, so the turntable is certain to be turning
  // when the finger comes down.
  StepSeconds(1);
  ASSERT_TRUE(spinner->IsSpinning());
  finger.Down(spinner);
  finger.Hold(0.3f);
  finger.MoveBy({20, 0}, 0.2f);
  EXPECT_FALSE(spinner->IsSpinning());
  // Read while the finger still holds the turntable, so any further change would come from a spin
  // that had not really stopped.
  const float held = Yaw();
  StepSeconds(0.5f);
  EXPECT_NEAR(Yaw(), held, 0.01f);
  finger.Up();
  StepSeconds(4);
  // Nothing was taken from the list earlier, so this covers the whole test: one begin, and no
  // complete even after the finger has let go.
  EXPECT_THAT(heard.Take(), ElementsAre("begin"));
}

TEST_F(Spinner, OnlyAFlickThatReachesTheTopSpeedSpinsIt) {
  Start();
  Seat();
  const Vec3 front{0, 0.3f, -1};  // clear of the figure on the seat
  const float before = Yaw();
  // Moves 1.8 units across the top in half a second, slow enough to turn it by hand without
  // setting off a spin. The flick below starts at the same point but ends far beyond the edge.
  finger.Drag(Place + front + Right * 0.9f, Place + front + Left * 0.9f, 0.5f);
  StepSeconds(3);
  EXPECT_GT(std::abs(Yaw() - before), 10);  // turned by hand, not spun
  EXPECT_THAT(heard.Take(), IsEmpty());
  EXPECT_EQ(zorbin->CurrentActivity(), seated);

  finger.Flick(Place + front + Right * 0.9f, Place + front + Left * 8);
  EXPECT_THAT(heard.Take(), ElementsAre("begin"));
  EXPECT_TRUE(spinner->IsSpinning());
}

TEST_F(Spinner, ThePopupRisesWithThePictureAndOnlyThenGoesAtATap) {
  Start();
  // Taken before Show moves the pop-up, as the place it has to return to after each rise.
  const Vec3 rest = popup->GetNode()->Position();
  EXPECT_FALSE(popup->IsShown());
  popup->Show(DizzyWindowsId::Cupcakes);
  EXPECT_EQ(popup->Id(), DizzyWindowsId::Cupcakes);
  EXPECT_EQ(popup->Get<SpriteRenderer>()->sprite, popup->cupcakesSprite);
  EXPECT_THAT(TakeJournal(Journal::Kind::Sound), ElementsAre(SFX::ath_dizzywindows_search_icon));
  // A few steps in, it must be below its place and nearly transparent, which shows that it rises
  // and fades in instead of appearing at once.
  Step(3);
  EXPECT_LT(popup->GetNode()->Position().y, rest.y);
  EXPECT_LT(popup->Get<SpriteRenderer>()->color.a, 0.2f);

  // This tap must be ignored, not remembered: the pop-up is still shown once it has arrived, and
  // takes a second tap to leave.
  finger.Tap(rest);  // still rising
  StepSeconds(0.75f);
  EXPECT_TRUE(popup->IsShown());
  EXPECT_TRUE(Near(popup->GetNode()->Position(), rest));
  EXPECT_EQ(popup->Get<SpriteRenderer>()->color, Color::White);

  finger.Tap(rest);
  StepSeconds(0.5f);
  EXPECT_FALSE(popup->IsShown());
  EXPECT_FALSE(popup->IsTouchable());

  // Shown again from where it went, it rises back to its place.
  popup->Show(DizzyWindowsId::Ramsa);
  StepSeconds(1);
  EXPECT_TRUE(Near(popup->GetNode()->Position(), rest));
  EXPECT_EQ(popup->Get<SpriteRenderer>()->sprite, popup->ramsaSprite);
}

}  // namespace
}  // namespace Testing
