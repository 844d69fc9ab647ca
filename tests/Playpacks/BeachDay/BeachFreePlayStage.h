#pragma once

#include "Playpacks/BeachDay/BeachDayTokkel.h"
#include "Playpacks/BeachDay/FreePlay/BeachDaySandHotspot.h"
#include "activity/voices/TokkelProvider.h"
#include "content/beach/BeachBearAnimations.h"
#include "content/beach/BeachDay.h"
#include "content/common/PanRig.h"
#include "content/figures/FigureRig.h"
#include "content/figures/Voices.h"
#include "content/figures/WalkableFloor.h"
#include "content/sounds/SoundAssets.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationObstacle.h"
#include "figures/actions/Gestures.h"
#include "figures/actions/Moves.h"
#include "figures/navigation/Navigation.h"
#include "foundation/extensions/MiscExtensions.h"
#include "tests/support/Fingers.h"

namespace Testing {

// A beach figure that writes down what it is asked to do: "freak", "laugh", "turn", "go" or "other".
class NotingBeachFigure : public KanvoVesko::BeachDay::BeachDayTokkel {
 public:
  std::vector<std::string> actions;

  void PerformAction(std::shared_ptr<ITokkelAction> action, Callback<> callback) override {
    const ITokkelAction* seen = action.get();
    actions.push_back(dynamic_cast<const KanvoVesko::BeachDay::BeachDayJumpAndFreakAction*>(seen) ? "freak"
                      : dynamic_cast<const LaughAction*>(seen)                                    ? "laugh"
                      : dynamic_cast<const TurnAction*>(seen)                                     ? "turn"
                      : dynamic_cast<const GotoDestinationAction*>(seen)                          ? "go"
                                                                                                  : "other");
    BeachDayTokkel::PerformAction(std::move(action), callback);
  }
  int Count(const std::string& action) const { return static_cast<int>(std::ranges::count(actions, action)); }
};

// A piece of free play's sand, with its camera, the family of four standing in a row in front of it, and their
// provider. `day.freePlay` is empty, for a test to lay out the places that a part of free play looks for. Dormant until
// Start.
class BeachFreePlayStage : public testing::Test {
 protected:
  BeachFreePlayStage() {
    Content::RegisterSoundAssets();
    day.stage = stage;
    day.rig = Content::AddPanRig(stage);
    day.floor = Content::AddWalkableFloor(stage, {24, 16}, day.rig)->GetNode();
    const Content::Bear family[] = {Content::Bear::Koshel, Content::Bear::Ramsa, Content::Bear::Zorbin,
                                    Content::Bear::Tuvva};
    for (int index = 0; index < 4; ++index) {
      const auto figure = Content::AddFigure<NotingBeachFigure>(stage, family[index], {-3.f + 2 * index, 0, -4});
      Content::AddBeachAnimations(figure->AnimationDriver(), family[index]);
      figures.push_back(figure);
    }
    day.provider = Content::AddTokkelProvider(stage);
    // After the family, as in the scene.
    day.beach = stage->AddChild("Beach");
    day.freePlay = day.beach->AddChild("FreePlay");
  }

  void Start() {
    stage->Wake();
    Step(2);
  }
  Ref<NotingBeachFigure> Koshel() const { return figures.at(0); }
  Ref<NotingBeachFigure> Ramsa() const { return figures.at(1); }
  Ref<NotingBeachFigure> Zorbin() const { return figures.at(2); }
  Ref<NotingBeachFigure> Tuvva() const { return figures.at(3); }
  static bool IsSitting(Ref<Tokkel> figure) {
    return figure->AnimationDriver()->GetBool(Tokkels::AnimationId::IsSitting);
  }
  static bool IsMoving(Ref<Tokkel> figure) { return Magnitude(figure->NavAgent()->Velocity()) > 0.05f; }
  // Puts a figure somewhere at once, as a drop would, without a finger.
  // Seats a figure as a drop would, without a finger.
  static void Seat(Ref<Tokkel> figure, Ref<Peg> peg) {
    figure->GetNavigation()->Stop();
    figure->NavAgent()->SetEnabled(false);
    figure->GetNavigation()->NavObstacle()->SetEnabled(false);
    const Ref<BrickConnectivity> brick = figure->GetBrickConnectivity();
    brick->Connect(peg, brick->holes.front(), true);
    Step();
  }
  static void Place(Ref<Tokkel> figure, Vec3 position) { figure->GetNavigation()->PlaceAgent(position, true); }

  Ref<Node> stage = Node::CreateDormant("Stage");
  Content::Beach::BeachScene day;
  std::vector<Ref<NotingBeachFigure>> figures;
  Finger finger;
};

}  // namespace Testing
