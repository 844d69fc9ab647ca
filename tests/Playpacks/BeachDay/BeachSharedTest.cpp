/*
 * Taps figures standing on a stage and checks how they react. A recording subclass notes the kind
 * of each action before passing it to the real figure, so the tests see the order of reactions
 * while those reactions still run. Figures are added first, then the stage is started, then taps
 * are followed by a few seconds of stage time. The last test reads animator states instead of
 * recorded actions.
 */
#include "Playpacks/BeachDay/BeachDayTokkel.h"
#include "content/beach/BeachFigures.h"
#include "figures/actions/Gestures.h"
#include "figures/actions/Moves.h"
#include "tests/figures/FigureStage.h"

namespace Testing {
namespace {

using namespace KanvoVesko::BeachDay;
using testing::AnyOf;

// Writes down what it is asked to do: "turn", "wave", "laugh" or "other".
class NotingBeachFigure : public BeachDayTokkel {
 public:
  std::vector<std::string> actions;

  void PerformAction(std::shared_ptr<ITokkelAction> action, Callback<> callback) override {
    // The kind is read through a plain pointer first, because the base call below moves `action`
    // away and leaves it empty.
    const ITokkelAction* seen = action.get();
    actions.push_back(dynamic_cast<const TurnAction*>(seen)    ? "turn"
                      : dynamic_cast<const WaveAction*>(seen)  ? "wave"
                      : dynamic_cast<const LaughAction*>(seen) ? "laugh"
                                                               : "other");
    // Handing the action on lets a turn really run, so that the wave after it is requested and
    // noted too.
    BeachDayTokkel::PerformAction(std::move(action), callback);
  }
};

class BeachFigure : public FigureStage {
 protected:
  Ref<NotingBeachFigure> AddBeachFigure(float yaw, float x = 2) {
    return Content::AddFigure<NotingBeachFigure>(stage, Content::Bear::Koshel, {x, 0, 0}, yaw);
  }
  // What the figure did in the few seconds after a tap.
  std::vector<std::string> Tap(Ref<NotingBeachFigure> figure) {
    figure->actions.clear();
    finger.Tap(figure);
    StepSeconds(3);
    return figure->actions;
  }
};

TEST_F(BeachFigure, TurnsToTheCameraAndWavesOnlyWhenTurnedMoreThanALittleAway) {
  // At a yaw of 180 it faces the camera.
  const std::tuple<float, float, bool> cases[] = {
      {0, -1.5f, true}, {150, 0.5f, true}, {170, 2.5f, false}, {180, 4.5f, false}};
  std::vector<Ref<NotingBeachFigure>> figures;
  // The figures stand 2 apart on the x axis, so each can be tapped by itself.
  for (const auto& [yaw, x, turns] : cases) figures.push_back(AddBeachFigure(yaw, x));
  Start();
  for (int index = 0; index < 4; ++index) {
    const auto& [yaw, x, turns] = cases[index];
    const auto done = Tap(figures.at(index));
    if (turns) {
      // Yaw 150 is 30 degrees from facing the camera and turns; yaw 170 is only 10 away and does
      // not.
      EXPECT_THAT(done, ElementsAre("turn", "wave")) << yaw;
    } else {
      EXPECT_THAT(done, ElementsAre(AnyOf("wave", "laugh"))) << yaw;
    }
  }
}

TEST_F(BeachFigure, FacingTheCameraItLaughsOrWavesAtRandom) {
  const auto figure = AddBeachFigure(180);
  Start();
  std::set<std::string> reactions;
  for (int tap = 0; tap < 16; ++tap) {
    const auto done = Tap(figure);
    // Stops the test here if nothing was noted, since `at(0)` below needs an entry.
    ASSERT_EQ(done.size(), 1u);
    reactions.insert(done.at(0));
  }
  // A set is sorted and keeps one of each, so "laugh" comes first however the taps fell.
  EXPECT_THAT(reactions, ElementsAre("laugh", "wave"));
}

TEST_F(BeachFigure, OnASeatItNeverTurnsAway) {
  const auto chair = Content::AddChair(stage, {2, 0, 0}, 0, Content::Palette::Red);
  // On the ground, a yaw of 0 makes a tapped figure turn, so only the seat can account for its
  // staying put.
  const auto figure = AddBeachFigure(0);
  Start();
  const Ref<BrickConnectivity> body = figure->GetBrickConnectivity();
  body->Connect(chair->sitPeg, body->holes.at(0));
  Step();
  for (int tap = 0; tap < 4; ++tap) EXPECT_THAT(Tap(figure), ElementsAre(AnyOf("wave", "laugh")));
}

TEST_F(BeachFigure, InAnActivityOrInTheAirATapGetsNoReaction) {
  const auto figure = AddBeachFigure(0);
  const auto activity = stage->Add<BaseActivityController>();
  Start();

  figure->SetCurrentActivity(activity);
  EXPECT_THAT(Tap(figure), IsEmpty());
  figure->SetCurrentActivity({});

  // Cleared before the jump, so the jump's own "other" stays in the list; the `Tap` helper would
  // have wiped it.
  figure->actions.clear();
  figure->JumpTo({5, 0, 0}, Identity);
  StepSeconds(0.2f);
  ASSERT_TRUE(figure->IsInAir());
  finger.Tap(figure);
  StepSeconds(3);
  EXPECT_THAT(figure->actions, ElementsAre("other"));
}

TEST_F(BeachFigure, EachOfTheBeachsPosturesAndItsFrightJumpPlays) {
  const auto figure = Content::Beach::AddBeachFigure(stage, Content::Bear::Tuvva, {2, 0, 0});
  Start();
  const Ref<Animator> animator = figure->AnimationDriver();
  const auto state = [&](int layer) { return animator->CurrentState(layer).name.Name(); };
  for (const auto& [flag, posture] : {std::pair{AnimationId::IsSurfing, "Surf"},
                                      {AnimationId::IsDancing, "Dance"},
                                      {AnimationId::IsFloating, "Float"},
                                      {AnimationId::IsDigging, "Dig"}}) {
    animator->SetBool(flag, true);
    StepSeconds(0.5f);
    EXPECT_EQ(state(0), posture);
    animator->SetBool(flag, false);
    StepSeconds(0.5f);
    EXPECT_NE(state(0), posture);
  }
  animator->SetTrigger(AnimationId::FreakJump);
  StepSeconds(0.2f);
  // The jump is playing 0.2 seconds after its trigger and is over by 0.8.
  EXPECT_EQ(state(AnimationId::ImmobileLayer), "FreakJump");
  EXPECT_EQ(animator->CurrentState(AnimationId::ImmobileLayer).tag, AnimationId::Immobile);
  StepSeconds(0.6f);
  EXPECT_NE(state(AnimationId::ImmobileLayer), "FreakJump");
  EXPECT_TRUE(figure->GetNode()->FindDescendant(Content::Beach::LifeJacket));
}

}  // namespace
}  // namespace Testing
