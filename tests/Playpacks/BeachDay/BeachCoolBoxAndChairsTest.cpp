#include "Playpacks/BeachDay/FreePlay/BeachDayChairs.h"
#include "Playpacks/BeachDay/FreePlay/BeachDayCooler.h"
#include "activity/props/TappableWindowOrDoor.h"
#include "tests/Playpacks/BeachDay/BeachFreePlayStage.h"

namespace Testing {
namespace {

using namespace KanvoVesko::BeachDay;

// The deck chair on the left, Koshel's; the mermaid chair on the right, Ramsa's. Both face the camera. The cool box
// stands between them, at the back.
constexpr Vec3 DeckChairAt{-2, 0, 1}, MermaidChairAt{3, 0, 1}, CoolBoxAt{0.5f, 0, 3};

class BeachChairs : public BeachFreePlayStage {
 protected:
  BeachChairs() {
    for (const auto& [name, at] : {std::pair{"Chair1", DeckChairAt}, {"Chair2", MermaidChairAt}})
      day.freePlay->AddChild(name, at)->AddChild("Seat", {0, 0.35f, -0.05f}, Euler(0, 180, 0));
    const auto box = day.freePlay->AddChild("CoolBox", CoolBoxAt, Euler(0, 25, 0));
    box->AddChild("Lid", {0, 0.52f, 0.36f});
    box->AddChild("SpawnPoint1", {-0.22f, 0.6f, 0});
    box->AddChild("SpawnPoint2", {0.22f, 0.6f, 0});
    Content::Beach::AddCoolBoxAndChairs(day);
  }
  void Start() {
    BeachFreePlayStage::Start();
    cooler = day.freePlay->Find("CoolBox/Treats")->Get<BeachDayCooler>();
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

  Ref<BeachDayCooler> cooler;
  Ref<BeachDayDeckChair> deckChair;
  Ref<BeachDayMermaidChair> mermaidChair;
};

using BeachCoolBox = BeachChairs;

// Bananas lie at their own spawn point; any other treat at the other, somewhere across the box.
TEST_F(BeachCoolBox, OpensByItselfAfterTwoSecondsWithTwoTreatsAndIsToppedUpToTwoAtEachOpening) {
  Start();
  StepSeconds(BeachDayCooler::OpenDelay - 0.2f);
  EXPECT_FALSE(cooler->lid->IsOpen());
  EXPECT_THAT(cooler->Treats(), IsEmpty());
  StepSeconds(0.3f);
  ASSERT_TRUE(cooler->lid->IsOpen());
  ASSERT_EQ(cooler->Treats().size(), 2u);
  for (const auto& treat : cooler->Treats()) {
    const Ref<Node> node = treat->GetNode();
    if (treat->Get<BeachDayBanana>()) {
      EXPECT_TRUE(Near(node->Position(), cooler->bananaSpawnPoint->Position()));
      EXPECT_TRUE(NearRotation(node->Rotation(), cooler->bananaSpawnPoint->Rotation()));
    } else {
      const Vec3 local = node->LocalPosition(),
                 spawn = cooler->GetNode()->InverseTransformPoint(cooler->spawnPoint->Position());
      EXPECT_GE(local.x, BeachDayCooler::TreatMinX);
      EXPECT_LE(local.x, BeachDayCooler::TreatMaxX);
      EXPECT_NEAR(local.y, spawn.y, 1e-3f);
      EXPECT_NEAR(local.z, spawn.z, 1e-3f);
    }
  }
  EXPECT_THAT(TakeJournal(Journal::Kind::Sound), testing::Contains("sfx_bd_thebeach_coolbox_open"));

  // One is taken out; the lid shuts by itself, and the next opening brings one more, and the one after none.
  const Ref<BeachDayHandAccessory> taken = cooler->Treats().front();
  finger.Drag(taken, CoolBoxAt + Vec3(-1.5f, 0.3f, -2));
  EXPECT_EQ(cooler->Treats().size(), 1u);
  ASSERT_TRUE(StepUntil([&] { return !cooler->lid->IsOpen(); }, 8));
  StepSeconds(1);
  finger.Tap(cooler->GetNode()->Parent());
  StepSeconds(0.5f);
  ASSERT_TRUE(cooler->lid->IsOpen());
  EXPECT_EQ(cooler->Treats().size(), 2u);
  EXPECT_FALSE(Contains(cooler->Treats(), taken));
  const auto inTheBox = cooler->Treats();
  finger.Tap(cooler->GetNode()->Parent());
  StepSeconds(1);
  finger.Tap(cooler->GetNode()->Parent());
  StepSeconds(0.5f);
  EXPECT_TRUE(cooler->lid->IsOpen());
  EXPECT_EQ(cooler->Treats(), inTheBox);
  EXPECT_EQ(cooler->GetNode()->GetAllInChildren<BeachDayHandAccessory>().size(), 2u);
}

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
