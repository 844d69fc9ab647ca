#include "Playpacks/GoForADrive/GoForADrive_AudioID.h"
#include "Playpacks/GoForADrive/WindowGames/WindowGamesArm.h"
#include "Playpacks/GoForADrive/WindowGames/WindowGamesObstacles.h"
#include "Playpacks/GoForADrive/WindowGames/WindowGamesSceneController.h"
#include "Playpacks/GoForADrive/WindowGames/WindowGamesStars.h"
#include "activity/sound/SoundPlayer.h"
#include "bricks/materials/KanvoBrickMaterial.h"
#include "content/drive/GoForADriveScenes.h"
#include "engine/physics/Collider.h"
#include "shell/ShellScenes.h"
#include "tests/journeys/CarouselJourney.h"

namespace Testing {
namespace {

using namespace KanvoVesko::GoForADrive;
namespace SFX = GoForADrive_AudioID::SFX;
using testing::Contains;

// The window game reached by touch from the home screen, and played as a child who watches the animals come.
class WindowGameJourney : public testing::Test {
 protected:
  // The left edge of the next group's animals still ahead of the paw, and its star.
  struct Ahead {
    float gap = Infinity;
    Ref<Node> star;
  };
  Ahead NextAnimals() const {
    const Ref<WindowGamesArm> arm = game->arm;
    const float paw = arm->handTransform->Position().x + 0.4f;
    Ahead next;
    for (const auto& group : game->foregroundObstacles->ActiveForegrounds()) {
      for (const auto& box : group->GetNode()->GetAllInChildren<BoxCollider>()) {
        if (!box->Get<WindowGamesAbstractObstacleElement>()) continue;
        const float left = box->GetNode()->Position().x - box->size.x / 2;
        if (left - paw > -0.2f && left - paw < next.gap) {
          next = {left - paw, group->GetNode()->FindDescendant("Star")};
        }
      }
    }
    return next;
  }
  // Taps the sky just before the next animals reach the paw, so that it jumps over them into their star.
  void JumpForTheNextStar() {
    app.WaitUntil([&] { return NextAnimals().gap < 0.45f + 0.1f * (game->Speed() - 3); });
    app.Tap(Vec2{0.8f, 0.75f});
  }
  std::vector<std::string> Sounds() { return app.TakeJournal().sounds; }

  DriveApp app{Content::GoForADrive::WindowGames.index};
  Ref<WindowGamesSceneController> game = WindowGamesSceneController::Instance();
};

TEST_F(WindowGameJourney, StarsFillTheRowAndABumpSlowsTheRoad) {
  app.WaitForSound(SFX::windowgames_intro_camera_zoom);
  app.WaitForSound(SFX::windowgames_arm_drop_down_stop);
  EXPECT_FLOAT_EQ(game->Speed(), 3);
  EXPECT_EQ(WindowGamesStarSticker::CurrentColorIndex(), 0);
  app.TakeJournal();

  std::vector<std::string> all;
  for (int tries = 0; std::ranges::count(all, SFX::windowgames_star_pickup) < 5 && tries < 12; ++tries) {
    JumpForTheNextStar();
    app.Step(1.6f);
    const auto heard = Sounds();
    EXPECT_THAT(heard, Contains(SFX::windowgames_jump));
    all.insert(all.end(), heard.begin(), heard.end());
  }
  ASSERT_EQ(std::ranges::count(all, SFX::windowgames_star_pickup), 5);
  EXPECT_THAT(all, Contains(SFX::windowgames_star_collect));
  if (std::ranges::count(all, SFX::windowgames_win_confetti) == 0) app.WaitForSound(SFX::windowgames_win_confetti);
  EXPECT_EQ(WindowGamesStarSticker::CurrentColorIndex(), 1);
  // A full row is half a unit a second faster, less what bumps on the way took off.
  const auto bumps = std::ranges::count(all, SFX::windowgames_star_disappear);
  EXPECT_LE(bumps, 2);
  if (bumps == 0) EXPECT_FLOAT_EQ(game->Speed(), 3.5f);

  // The stars on show have turned yellow.
  const auto look = NextAnimals().star->GetInChildren<KanvoBrickMaterial>();
  EXPECT_TRUE(Near(Vec3(look->GetColor().r, look->GetColor().g, look->GetColor().b), {0.988f, 0.827f, 0.031f}, 0.01f));

  // Cows come, and the child lets them: the paw bumps into them, their star goes, and the road slows.
  app.WaitUntil(
      [&] {
        return NextAnimals().gap < 0.3f && NextAnimals().star->Parent()->Parent()->Source().Name() == "WindowGamesCows";
      },
      90);
  const float before = game->Speed();
  app.TakeJournal();
  app.WaitForSound(SFX::windowgames_star_disappear);
  EXPECT_FLOAT_EQ(game->Speed(), std::max(before - 0.5f, 3.f));

  app.Tap("Home");
  app.WaitForScene(ShellScenes::Home);
  app.Step(1);  // the loops fade out
  for (const char* loop : {SFX::windowgames_car_exterior_ambience_loop, SFX::windowgames_car_interior_ambience_loop}) {
    EXPECT_FALSE(SoundPlayer::Instance()->IsPlaying(loop)) << loop;
  }
  EXPECT_EQ(WindowGamesStarSticker::CurrentColorIndex(), 0);
}

}  // namespace
}  // namespace Testing
