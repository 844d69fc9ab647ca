#include "Playpacks/00_TeaParty/TeaParty_AudioID.h"
#include "Playpacks/00_TeaParty/table/TeaPartyActivityController.h"
#include "Playpacks/00_TeaParty/table/TeaPartyPourer.h"
#include "engine/audio/Sounds.h"
#include "tests/journeys/TeaPartyJourney.h"

namespace Testing {
namespace {

using namespace TeaParty;
using namespace TeaParty_AudioID;

class TeaTableJourney : public TeaPartyJourney {
 protected:
  static Ref<TeaPartyActivityController> Table() { return Scenes::FindFirst<TeaPartyActivityController>(); }
  static Ref<BrickConnectivity> BrickOf(Ref<Component> thing) { return thing->Get<BrickConnectivity>(); }
  static bool IsSitting(Ref<Tokkel> figure) { return figure->AnimationDriver()->GetBool(AnimationId::IsSitting); }
  static bool IsOnTable(Ref<Component> item) { return BrickOf(item)->IsConnectedTo(Table()->tableBrick); }
  static float Level(Ref<TeaPartyVolumetricDrinkItem> cup) { return cup->volumetricLiquid->FillAmount(); }

  // Where it lands is left to chance, and its leaving distracts a figure from whatever it is doing.
  static void ShooButterfly() { Table()->butterfly->GetNode()->SetActive(false); }

  // Leaves Zorbin seated, with empty hands.
  void WatchIntroduction() {
    app.WaitForSound(VO::emb_zorbin_refreshing_ahh);
    app.WaitUntil([] { return Zorbin()->HeldBricks().empty(); });
    TakeJournal();
  }

  // What the wait takes, in seconds.
  static float Timed(const std::function<void()>& wait) {
    const float start = Time::Now();
    wait();
    return Time::Now() - start;
  }
};

TEST_F(TeaTableJourney, ZorbinPoursSitsAndDrinks) {
  ShooButterfly();
  app.WaitForEvent("playTeaPartyIntroMusic", 0);
  app.WaitForEvent("activity_tea_time", 0);
  EXPECT_TRUE(Sounds::IsPlaying(SFX::tp_common_ambience_loop));

  const auto cup = Table()->tableBrick->pegs.front()->AttachedBrick()->Get<TeaPartyVolumetricDrinkItem>();
  app.WaitForSound(SFX::tp_tea_pot_pour_loop);
  app.WaitForSound(SFX::tp_tea_pot_pour_loop_end);
  EXPECT_FALSE(Sounds::IsPlaying(SFX::tp_tea_pot_pour_loop));
  EXPECT_FLOAT_EQ(Level(cup), 1);
  app.WaitUntil([&] { return IsSitting(Zorbin()) && Contains(Zorbin()->HeldBricks(), BrickOf(cup)); }, 4);
  WatchIntroduction();
  ASSERT_TRUE(IsOnTable(cup));

  Drive::Finger& finger = app.GetFinger();
  finger.Down("Teapot");
  finger.MoveTo(cup, 0.5f);
  finger.Hold(1.2f);
  finger.Up();
  ASSERT_FLOAT_EQ(Level(cup), 1);

  app.Step(1);
  app.Tap(Zorbin());
  app.WaitForSound(SFX::tp_zorbin_sipping_water, 2);
  EXPECT_FALSE(IsOnTable(cup));
  EXPECT_NEAR(Timed([&] { app.WaitForSound(VO::emb_zorbin_refreshing_ahh); }), 1, 0.05f);
  EXPECT_EQ(Level(cup), 0);
  app.WaitUntil([&] { return IsOnTable(cup); }, 1);
}

}  // namespace
}  // namespace Testing
