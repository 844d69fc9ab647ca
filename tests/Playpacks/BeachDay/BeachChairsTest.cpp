#include "Playpacks/BeachDay/FreePlay/BeachDayChairs.h"
#include "tests/Playpacks/BeachDay/BeachFreePlayStage.h"

namespace Testing {
namespace {

using namespace KanvoVesko::BeachDay;

// The deck chair on the left, Koshel's; the mermaid chair on the right, Ramsa's. Both face the camera.
constexpr Vec3 DeckChairAt{-2, 0, 1}, MermaidChairAt{3, 0, 1};

class BeachChairs : public BeachFreePlayStage {
 protected:
  BeachChairs() {
    for (const auto& [name, at] : {std::pair{"Chair1", DeckChairAt}, {"Chair2", MermaidChairAt}})
      day.freePlay->AddChild(name, at)->AddChild("Seat", {0, 0.35f, -0.05f}, Euler(0, 180, 0));
    Content::Beach::AddCoolBoxAndChairs(day);
  }
  void Start() {
    BeachFreePlayStage::Start();
    deckChair = day.freePlay->Find("Chair1/Seat")->Get<BeachDayDeckChair>();
    mermaidChair = day.freePlay->Find("Chair2/Seat")->Get<BeachDayMermaidChair>();
  }
  static Ref<Tokkel> SitterOn(Ref<Chair> chair) {
    const Ref<BrickConnectivity> brick = chair->sitPeg->AttachedBrick();
    return brick ? brick->Get<Tokkel>() : nullptr;
  }
  void StandUp(Ref<Tokkel> figure, Vec3 at) {
    figure->GetBrickConnectivity()->Disconnect(true);
    Place(figure, at);
    Step(2);
  }
  void ClearNotes() {
    for (const auto& figure : figures) figure->actions.clear();
  }

  Ref<BeachDayDeckChair> deckChair;
  Ref<BeachDayMermaidChair> mermaidChair;
};

TEST_F(BeachChairs, KoshelAndRamsaSitInThemFromTheStartAndTappingATakenChairDoesNothing) {
  Start();
  EXPECT_EQ(SitterOn(deckChair), Koshel());
  EXPECT_EQ(SitterOn(mermaidChair), Ramsa());
  EXPECT_TRUE(IsSitting(Koshel()));
  EXPECT_TRUE(IsSitting(Ramsa()));
  // Ramsa's seating at the start is no cause for laughter.
  StepSeconds(1);
  for (const auto& figure : figures) EXPECT_EQ(figure->Count("laugh"), 0) << figure->GetNode()->Name();
  finger.Tap(deckChair);
  StepSeconds(2);
  EXPECT_EQ(SitterOn(deckChair), Koshel());
  EXPECT_EQ(Zorbin()->Count("go") + Tuvva()->Count("go"), 0);
}

// Ramsa, seated, and Koshel, held up by a finger, are nearer the chair than Tuvva, who is nearer than Zorbin.
TEST_F(BeachChairs, AnEmptyChairTappedCallsTheNearestFigureStandingFreeOnTheGround) {
  Start();
  StandUp(Koshel(), DeckChairAt + Vec3(-1.2f, 0, -0.8f));
  Place(Tuvva(), DeckChairAt + Vec3(1.5f, 0, -2.5f));
  Place(Zorbin(), DeckChairAt + Vec3(-3, 0, -3));
  Step(2);
  ClearNotes();
  finger.Down(Koshel());
  finger.MoveBy({-25, 15}, 0.2f);
  Finger second(1);
  second.Tap(deckChair);
  finger.Up();
  ASSERT_TRUE(StepUntil([&] { return SitterOn(deckChair) == Tuvva(); }, 10));
  EXPECT_TRUE(IsSitting(Tuvva()));
  EXPECT_EQ(Zorbin()->Count("go"), 0);
  EXPECT_EQ(SitterOn(mermaidChair), Ramsa());
}

// Dropped there, and not when only carried over it; called there by a tap, at once. Those within 8 laugh: Koshel in his
// chair where he sits, Ramsa on the sand after turning to the sitter; Tuvva, further off, does not.
TEST_F(BeachChairs, AFigureThatSitsDownInTheMermaidChairLaterIsLaughedAtByThoseAround) {
  Start();
  StandUp(Ramsa(), MermaidChairAt + Vec3(-1.5f, 0, -1.5f));
  Place(Tuvva(), MermaidChairAt + Vec3(8.2f, 0, -1));
  Place(Zorbin(), MermaidChairAt + Vec3(1.5f, 0, -2.5f));
  Step(2);
  ClearNotes();

  const Vec3 seat = mermaidChair->sitPeg->Position();
  finger.Down(Zorbin());
  finger.MoveTo(seat + Vec3(0, 0.5f, 0), 0.5f);
  finger.MoveTo(seat + Vec3(2.5f, 0.5f, -1.5f), 0.5f);
  finger.Up();
  StepSeconds(1.5f);
  EXPECT_EQ(SitterOn(mermaidChair), nullptr);
  EXPECT_EQ(Koshel()->Count("laugh") + Ramsa()->Count("laugh"), 0);

  finger.Down(Zorbin());
  finger.MoveTo(seat + Vec3(0, 0.5f, 0), 0.5f);
  finger.Hold(0.3f);
  finger.Up();
  StepSeconds(0.5f);
  ASSERT_EQ(SitterOn(mermaidChair), Zorbin());
  StepSeconds(1);
  EXPECT_EQ(Koshel()->Count("laugh"), 1);
  EXPECT_EQ(Koshel()->Count("turn"), 0);
  EXPECT_EQ(Ramsa()->Count("turn"), 1);
  EXPECT_EQ(Ramsa()->Count("laugh"), 1);
  EXPECT_EQ(Tuvva()->Count("laugh"), 0);
  EXPECT_EQ(Zorbin()->Count("laugh"), 0);

  StandUp(Zorbin(), MermaidChairAt + Vec3(-3, 0, -3));
  ClearNotes();
  finger.Tap(mermaidChair);
  ASSERT_TRUE(StepUntil([&] { return SitterOn(mermaidChair) != nullptr; }, 10));
  EXPECT_EQ(SitterOn(mermaidChair), Ramsa());
  StepSeconds(1);
  EXPECT_EQ(Koshel()->Count("laugh"), 1);
  EXPECT_EQ(Zorbin()->Count("laugh"), 1);
}

}  // namespace
}  // namespace Testing
