#include "tests/journeys/TeaPartyJourney.h"

#include "engine/audio/Sounds.h"
#include "engine/render/Camera.h"
#include "shell/ShellScenes.h"

namespace Testing {
namespace {

constexpr const char* GardenScene = "SCN_TeaParty";

float ViewX() { return Camera::Main()->Position().x; }

}  // namespace

void TeaPartyJourney::SetUp() { OpenGarden(); }

void TeaPartyJourney::TearDown() { TakeJournal(); }

void TeaPartyJourney::OpenGarden() {
  constexpr float FadeInSeconds = 0.5f;
  app.Step(FadeInSeconds);
  app.Tap("0.5,0.52");  // the first cover, which is in the middle
  app.WaitForScene(GardenScene);
  app.WaitUntil([&] { return app.LoadedScenes().size() == 1 && !Scenes::FindNode("InputBlocker"); }, app.Patience,
                "the garden to take touches");
}

void TeaPartyJourney::PanTo(float x) {
  constexpr float NearEnough = 0.25f, SkyHeight = 0.97f, Stride = 0.3f, SettleSeconds = 0.3f;
  constexpr int MostDrags = 12;
  const Vec2 screen = Screen::Size();
  Drive::Finger& finger = app.GetFinger();
  for (int drag = 0; drag < MostDrags && std::abs(x - ViewX()) > NearEnough; ++drag) {
    const float from = ViewX(), way = x > from ? 1 : -1;
    finger.Down(Vec2{0.5f, SkyHeight} * screen);
    while ((x - ViewX()) * way > NearEnough / 2 && std::abs(finger.Position().x / screen.x - 0.5f) < Stride)
      finger.MoveBy({-way * Clamp(std::abs(x - ViewX()) * 8, 2.f, 20.f), 0});
    finger.Hold(SettleSeconds);
    finger.Up();
    app.Step(SettleSeconds);
    if (std::abs(ViewX() - from) < NearEnough / 4) break;
  }
}

void TeaPartyJourney::LeaveGarden(Exit exit) {
  constexpr float FadeSeconds = 2;
  exit == Exit::HomeButton ? app.Tap("Home") : app.Back();
  app.WaitForScene(ShellScenes::Home);
  app.Step(FadeSeconds);
  using testing::AnyOf, testing::Each, testing::Not;
  EXPECT_THAT(Sounds::Playing(), Each(Not(AnyOf(HasSubstr("_tp_"), HasSubstr("vo_emb_")))));
}

Drive::JournalPage TeaPartyJourney::TakeJournal() {
  Drive::JournalPage page = app.TakeJournal();
  EXPECT_THAT(page.missing, IsEmpty());
  return page;
}

}  // namespace Testing
