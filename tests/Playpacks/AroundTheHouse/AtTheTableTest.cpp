#include "Playpacks/AroundTheHouse/AtTheTableActivity.h"
#include "Playpacks/AroundTheHouse/TriggerSitting.h"
#include "content/toybox/ToyBricks.h"
#include "figures/activities/IdleActivity.h"
#include "tests/figures/FigureStage.h"

namespace Testing {
namespace {

using KanvoVesko::AroundTheHouse::AtTheTableActivity;
using KanvoVesko::AroundTheHouse::TriggerSitting;

// Three chairs in a row behind Zorbin, Tuvva, Koshel and Ramsa.
class AtTheTable : public FigureStage {
 protected:
  AtTheTable() {
    for (const float x : {-1.5f, 0.f, 1.5f}) {
      table->chairBrickConnectivity.push_back(
          Content::AddChair(stage, {x, 0, 2}, 180, Content::Palette::Blue)->GetBrickConnectivity());
    }
  }
  Ref<BrickConnectivity> Chair(int index) const { return table->chairBrickConnectivity.at(index); }
  static bool IsOn(Ref<Tokkel> figure, Ref<BrickConnectivity> chair) {
    return Contains(chair->DirectlyAttachedBricksToPegs(), figure->GetBrickConnectivity());
  }

  Ref<AtTheTableActivity> table = stage->Add<AtTheTableActivity>();
  Ref<Tokkel> tuvva = Content::AddFigure(stage, Content::Bear::Tuvva, {-2, 0, 0});
  Ref<Tokkel> koshel = Content::AddFigure(stage, Content::Bear::Koshel, {2, 0, 0});
  Ref<Tokkel> ramsa = Content::AddFigure(stage, Content::Bear::Ramsa, {4, 0, 0});
};

TEST_F(AtTheTable, HandsOutTheChairsInTurnAndSendsAwayWhoFindsNone) {
  Start();
  for (Ref<Tokkel> figure : {Ref<Tokkel>(zorbin), tuvva, koshel}) figure->SetCurrentActivity(table);
  StepSeconds(2);
  EXPECT_TRUE(IsOn(zorbin, Chair(0)) && IsOn(tuvva, Chair(1)) && IsOn(koshel, Chair(2)));
  EXPECT_THAT(table->TokkelsInThisActivity(), ElementsAre(zorbin, tuvva, koshel));

  // Every seat taken: she leaves at once, and stays where she is.
  ramsa->SetCurrentActivity(table);
  EXPECT_FALSE(ramsa->CurrentActivity());
  StepSeconds(1);
  EXPECT_TRUE(Near(ramsa->Position(), {4, 0, 0}));

  // Taken off his chair, Tuvva leaves. The count wraps to chair 0, which is taken, so the first free one is offered.
  tuvva->GetBrickConnectivity()->Disconnect();
  tuvva->GetNode()->SetPosition({-2, 0, 0});
  EXPECT_FALSE(tuvva->CurrentActivity());
  ramsa->SetCurrentActivity(table);
  StepSeconds(2);
  EXPECT_TRUE(IsOn(ramsa, Chair(1)));
  EXPECT_EQ(table->targetSeatCount, 2);
}

TEST_F(AtTheTable, AFigureSeatedByHandJoinsAndStaysOnItsChair) {
  const Ref<IdleActivity> idle = stage->Add<IdleActivity>();
  Start();
  const Ref<BrickConnectivity> body = zorbin->GetBrickConnectivity();
  body->Connect(Chair(2)->pegs.at(0), body->holes.at(0));
  EXPECT_TRUE(table->IsInThisActivity(zorbin));
  EXPECT_EQ(table->targetSeatCount, 0);

  // Joining again while seated moves him nowhere.
  zorbin->SetCurrentActivity(nullptr);
  zorbin->SetCurrentActivity(table);
  StepSeconds(1);
  EXPECT_TRUE(IsOn(zorbin, Chair(2)));

  // Called away to something else, he hops off and keeps what called him.
  zorbin->SetCurrentActivity(idle);
  body->Disconnect();
  EXPECT_EQ(zorbin->CurrentActivity(), idle);
  EXPECT_FALSE(table->IsInThisActivity(zorbin));
}

TEST_F(AtTheTable, OfTwoSentToOneChairTheLaterToLandHopsOff) {
  Start();
  tuvva->SetCurrentActivity(table);
  table->targetSeatCount = 0;
  zorbin->SetCurrentActivity(table);
  StepSeconds(3);

  const bool tuvvaSits = IsOn(tuvva, Chair(0));
  const Ref<Tokkel> sitter = tuvvaSits ? tuvva : Ref<Tokkel>(zorbin);
  const Ref<Tokkel> hopper = tuvvaSits ? Ref<Tokkel>(zorbin) : tuvva;
  EXPECT_TRUE(IsOn(sitter, Chair(0)));
  EXPECT_FALSE(hopper->GetBrickConnectivity()->IsAttached());
  const Vec3 seat = Chair(0)->pegs.at(0)->Position();
  // Towards the viewer, onto the nearest floor, which keeps clear of the chairs' feet.
  EXPECT_TRUE(Near(hopper->Position(), {seat.x, 0, seat.z - 0.75f}, 0.15f));
  // Neither is sent to the empty chairs.
  EXPECT_FALSE(Chair(1)->HasPegConnections() || Chair(2)->HasPegConnections());
}

TEST_F(FigureStage, AFigureOnATriggerSittingBrickSitsWhileItStaysThere) {
  const Ref<BrickConnectivity> bench = Content::AddBasePlate(stage, 2, 1, Content::Palette::Yellow, {2, 0, 1});
  stage->AddChild("Bench sitting")->Add<TriggerSitting>()->triggerBrickConnectivity = bench;
  Start();
  const Ref<BrickConnectivity> body = zorbin->GetBrickConnectivity();
  body->Connect(bench->pegs.at(0), body->holes.at(0));
  EXPECT_TRUE(Flag(AnimationId::IsSitting));

  // A brick coming and going beside him leaves him seated.
  const auto brick = Content::AddToyBrick(stage, {{1, 1}, Content::Palette::Red}, {3, 1, 1});
  brick->GetBrickConnectivity()->Connect(bench->pegs.at(1), brick->GetBrickConnectivity()->holes.at(0));
  brick->GetBrickConnectivity()->Disconnect();
  EXPECT_TRUE(Flag(AnimationId::IsSitting));

  body->Disconnect();
  EXPECT_FALSE(Flag(AnimationId::IsSitting));
}

}  // namespace
}  // namespace Testing
