#include "Playpacks/AroundTheHouse/Backyard/MagicXylophone.h"
#include "Playpacks/AroundTheHouse/Backyard/MagicXylophoneActivities.h"
#include "Playpacks/AroundTheHouse/Backyard/MagicXylophoneCar.h"
#include "Playpacks/AroundTheHouse/Backyard/MagicXylophoneSceneController.h"
#include "Playpacks/AroundTheHouse/Backyard/MagicXylophoneTokkel.h"
#include "content/house/AroundTheHouseScenes.h"
#include "tests/journeys/CarouselJourney.h"
#include "tests/support/Testing.h"

namespace Testing {
namespace {

using namespace KanvoVesko::AroundTheHouse;

// The backyard reached from the home screen, by touch alone: mud pulled from its pile and smeared on the car and on a
// frozen figure, the hose washing the car clean, figures running from mud, and the puddle's splashes.
class BackyardMessJourney : public testing::Test {
 protected:
  static Ref<MagicXylophoneSceneController> Scene() { return MagicXylophoneSceneController::Instance(); }
  static Ref<MagicXylophoneCar> Car() { return Scene()->car->Get<MagicXylophoneCar>(); }
  static Ref<MagicXylophoneMuddyComponent> Paint() { return Car()->muddyComponents.at(0); }
  static int MudOn(Ref<MagicXylophoneTokkel> figure) { return figure->muddyComponents.at(0)->MuddyAmount(); }

  // Out of the mud pile, and to and fro over a target.
  void Smear(Ref<Node> over) {
    Drive::Finger& finger = app.GetFinger(0);
    finger.Down("MudPile");
    finger.MoveTo(over, 0.4f);
    for (int stroke = 0; stroke < 3; ++stroke) {
      finger.MoveBy({60, 20}, 0.1f);
      finger.MoveTo(over, 0.1f);
    }
    finger.Up();
  }

  HouseApp app{Content::AroundTheHouse::Backyard.index};
};

TEST_F(BackyardMessJourney, MudOnTheCarScaresKoshelAndTheHoseWashesItOffInThreeFades) {
  app.Step(1);
  const Ref<Node> car = Car()->scrubbingPivot;
  Smear(car);
  EXPECT_GE(Paint()->MuddyAmount(), 1);
  EXPECT_EQ(Paint()->MudAlpha(), 1);

  // The fright ends Koshel's washing; a tap on the hose sends someone to it, and the spray fades the mud a third at a
  // time.
  app.Step(3);
  app.Tap(Scene()->hoseHandle);
  std::vector<float> fadedTo;
  bool wasFading = false;
  app.WaitUntil(
      [&] {
        if (wasFading && !Paint()->IsFading()) fadedTo.push_back(Paint()->MudAlpha());
        wasFading = Paint()->IsFading();
        return Paint()->MuddyAmount() == 0;
      },
      40);
  ASSERT_EQ(fadedTo.size(), 3u);
  EXPECT_NEAR(fadedTo.at(0), 0.66f, 1e-3f);
  EXPECT_NEAR(fadedTo.at(1), 0.32f, 1e-3f);
  EXPECT_EQ(Paint()->MudAlpha(), 0);
  EXPECT_EQ(app.ErrorCount(), 0);
}

TEST_F(BackyardMessJourney, ThePuddleMuddiesThoseWhoJumpInAndFiguresRunFromMudUnlessTimeIsStopped) {
  app.Step(1);
  const Ref<MagicXylophoneTokkel> ramsa = Scene()->Ramsa();

  // Ramsa's chore is the puddle. She went into it while the backyard was out of sight, beside the carousel's first
  // activity, where the puddle leaves a figure clean: taken out of it, she runs back in, and comes out muddy.
  app.WaitUntil([&] { return Contains(Scene()->muddyPuddleActivity->TokkelsInPuddle(), Ref<Tokkel>(ramsa)); }, 8);
  EXPECT_EQ(MudOn(ramsa), 0);
  app.Drag(ramsa, ramsa->Position() + Vec3{2.5f, 0.5f, 0});
  app.WaitUntil([&] { return MudOn(ramsa) > 0; }, 30);
  app.TakeJournal();
  app.Tap("Puddle1");
  app.WaitForSound("sfx_emb_muddypuddle_splash_small", 1);

  // Mud brought at Zorbin as he scrubs the car sends him running, and does not stick.
  const Ref<MagicXylophoneTokkel> zorbin = Scene()->Zorbin(), tuvva = Scene()->Tuvva();
  const int mud = MudOn(zorbin);
  const Vec3 from = zorbin->Position();
  Smear(zorbin->GetNode()->Find("MessTarget"));
  app.WaitUntil([&] { return Distance(zorbin->Position(), from) > 1.5f; }, 4);
  EXPECT_EQ(MudOn(zorbin), mud);

  // With time stopped nobody runs, and mud sticks to Tuvva at the flowers.
  app.Tap(Scene()->xylophone);
  app.WaitUntil([&] { return tuvva->IsFrozen(); }, 2);
  app.WaitUntil([&] { return MudOn(tuvva) == 0; }, 20);
  app.Step(1);
  const Vec3 frozenAt = tuvva->Position();
  Smear(tuvva->GetNode()->Find("MessTarget"));
  EXPECT_EQ(MudOn(tuvva), 2) << "on arrival, and again when let go";
  EXPECT_LT(Distance(tuvva->Position(), frozenAt), 0.1f);
  EXPECT_EQ(app.ErrorCount(), 0);
}

}  // namespace
}  // namespace Testing
