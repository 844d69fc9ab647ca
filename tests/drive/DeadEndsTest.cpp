#include "tools/drive/DeadEnds.h"

#include "engine/physics/RigidBody.h"
#include "figures/Tokkel.h"
#include "shell/ShellScenes.h"
#include "tests/support/Testing.h"
#include "tools/drive/Driver.h"

namespace Testing {
namespace {

void ExpectDeadEnd(Drive::Driver& app, const char* complaint) {
  EXPECT_THAT([&] { Drive::CheckForDeadEnds(app); }, testing::ThrowsMessage<Drive::Failure>(HasSubstr(complaint)));
}

TEST(DeadEnds, AreFoundUntilTheyAreMended) {
  Drive::Driver app("SCN_Sample_Holding");
  const auto pebble = Scenes::FindNode("CameraRig")->AddChild("Pebble", Down * 30);
  pebble->Add<RigidBody>();
  ExpectDeadEnd(app, "Pebble fell");
  Destroy(pebble);

  const auto bear = Tokkels::Tokkel::AllTokkels().back()->Get<TouchInput>();
  bear->SetTouchable(false);
  ExpectDeadEnd(app, "cannot be picked up");
  bear->SetTouchable(true);

  Drive::CheckForDeadEnds(app);
  EXPECT_THAT(app.LoadedScenes(), ElementsAre(ShellScenes::Home));
}

TEST(DeadEnds, APlaypackMustBeLeftByTouch) {
  Drive::Driver app("SCN_TeaParty");
  app.Step(3);
  Scenes::FindNode("Home")->SetActive(false);
  ExpectDeadEnd(app, "home screen cannot be reached");
}

}  // namespace
}  // namespace Testing
