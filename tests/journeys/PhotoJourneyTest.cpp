/*
 * Plays the photo scene with taps and drags, and checks which camera each press of the shutter
 * uses, what the bears do and which sounds are heard. Shoot turns presses into a list of camera
 * indices, which most tests compare with the turn they expect. Tests wait for the photos to leave
 * before tapping a bush or a bear, as photos over the middle of the screen would take the tap.
 */
#include "content/sidegames/photo/PhotoScene.h"

#include "content/sidegames/photo/PhotoAnimations.h"
#include "engine/animation/Animator.h"
#include "figures/AnimationId.h"

#include "engine/render/Camera.h"
#include "sidegames/photo/SnapHappyController.h"
#include "tests/support/Testing.h"
#include "tools/drive/DeadEnds.h"
#include "tools/drive/Driver.h"

namespace Testing {
namespace {

using SnapHappy::SnapHappyController;

class PhotoJourney : public testing::Test {
 protected:
  PhotoJourney() { app.Step(1.5f); }

  // The camera that each press of the shutter took a photo with, or -1 for none.
  std::vector<int> Shoot(int presses) {
    // The journal is emptied before each tap, so a click counts only if this press made it. The
    // camera is then read from whichever one is enabled.
    std::vector<int> used;
    const auto snapper = Scenes::FindFirst<SnapHappyController>();
    for (int i = 0; i < presses; ++i) {
      app.TakeJournal();
      app.Tap("Shutter");
      const bool clicked = std::ranges::count(app.TakeJournal().sounds, "sfx_emb_camera_click") == 1;
      const auto on = std::ranges::find_if(snapper->cameras, [](Ref<Camera> camera) { return camera->IsEnabled(); });
      used.push_back(clicked ? static_cast<int>(on - snapper->cameras.begin()) : -1);
      app.Step(0.3f);
    }
    return used;
  }

  // They lie over the middle of the screen, and a tap on them sends them away.
  void WaitForThePhotosToLeave() { app.Step(4.5f); }

  // Longer than the bears stay hidden by themselves.
  static constexpr float PeekABooSeconds = 10;
  Drive::Driver app{Content::Photo::PhotoScene};
};

TEST_F(PhotoJourney, TheShutterSkipsAHiddenBearAndTakesNothingWhenAllHide) {
  EXPECT_THAT(Shoot(3), ElementsAre(0, 1, 2));
  WaitForThePhotosToLeave();
  app.Tap("Bush2");
  // Hiding takes effect with the next frame.
  app.StepOnce();
  EXPECT_FALSE(Scenes::FindNode("Tuvva")) << "she is hiding";
  // The turn goes on from camera 2 to 0, then passes over 1 while its bear hides: 0, 2, 0, 2.
  EXPECT_THAT(Shoot(4), ElementsAre(0, 2, 0, 2));
  WaitForThePhotosToLeave();
  app.Tap("Bush1");
  app.Tap("Bush3");
  app.StepOnce();
  EXPECT_THAT(Shoot(2), ElementsAre(-1, -1));
  app.Tap("Shutter");
  EXPECT_THAT(app.TakeJournal().sounds,
              testing::IsSupersetOf({"vo_emb_zorbin_laugh", "vo_emb_tuvva_laugh", "vo_emb_ramsa_laugh"}))
      << "the hiders giggle";

  // They peek out again by themselves.
  app.Step(PeekABooSeconds);
  EXPECT_TRUE(Scenes::FindNode("Zorbin") && Scenes::FindNode("Tuvva") && Scenes::FindNode("Ramsa"));
  EXPECT_EQ(Shoot(1).front(), 0);
}

TEST_F(PhotoJourney, TheBearsPlayForTheCameraAndPoseWhenTheirPhotoIsTaken) {
  const auto playing = [](const char* bear, AnimatorId flag) {
    return Scenes::FindNode(bear)->Get<Animator>()->GetBool(flag);
  };
  EXPECT_TRUE(playing("Zorbin", Tokkels::AnimationId::IsDancing));
  EXPECT_TRUE(playing("Tuvva", Content::Photo::IsBouncing));
  EXPECT_TRUE(playing("Ramsa", Content::Photo::IsBlowingBubbles));
  app.TakeJournal();
  // One full blowing time, so that at least one bubble must have appeared.
  app.Step(Content::Photo::BlowSeconds);
  EXPECT_THAT(app.TakeJournal().sounds, testing::IsSupersetOf({"sfx_photo_trampoline", "sfx_photo_blow"}));
  const auto bubbles = Scenes::FindNode("Bubbles")->Children();
  EXPECT_TRUE(std::ranges::any_of(bubbles, [](Ref<Node> bubble) { return bubble->IsActiveSelf(); }));

  // The flash, the picture landing, and a happy bear, who poses and then dances on.
  app.Tap("Shutter");
  EXPECT_TRUE(playing("Zorbin", Tokkels::AnimationId::IsDancing)) << "the picture shows him dancing";
  // Long enough for the photo to land and the pose to replace the dance, but short of the pose's
  // end.
  app.Step(0.6f);
  EXPECT_FALSE(playing("Zorbin", Tokkels::AnimationId::IsDancing));
  EXPECT_THAT(app.TakeJournal().sounds, testing::IsSupersetOf({"sfx_emb_camera_click", "sfx_photo_flash",
                                                               "sfx_photo_land", "vo_photo_zorbin_cheese"}));
  app.Step(2);
  EXPECT_TRUE(playing("Zorbin", Tokkels::AnimationId::IsDancing));

  // Carried off the trampoline, she walks back to it and bounces again.
  WaitForThePhotosToLeave();
  const Vec3 trampoline = Scenes::FindNode("Trampoline")->Position();
  app.Drag("Tuvva", Vec3{-1.5f, 0, -1});
  EXPECT_FALSE(playing("Tuvva", Content::Photo::IsBouncing));
  // The walk back has no fixed length, so the test waits for the bouncing and only then compares
  // the places.
  app.WaitUntil([&] { return playing("Tuvva", Content::Photo::IsBouncing); });
  EXPECT_LT(Distance(Scenes::FindNode("Tuvva")->Position(), trampoline), 0.3f);
}

TEST_F(PhotoJourney, ATapOnABearAsksForItsPhotoAndABushTapBringsItBack) {
  app.Tap("Ramsa");
  // The tap chooses camera 2, and both presses stay with it instead of moving on to the next bear.
  EXPECT_THAT(Shoot(2), ElementsAre(2, 2));
  WaitForThePhotosToLeave();
  app.Tap("Bush3");
  app.StepOnce();
  EXPECT_THAT(Shoot(1), ElementsAre(-1)) << "her camera is held while she hides";
  app.Tap("Bush3");
  app.Step(0.5f);
  // The choice outlasts the hiding: once she is back, the same camera is used again.
  EXPECT_THAT(Shoot(1), ElementsAre(2));
}

TEST_F(PhotoJourney, ABearHiddenAsSheFallsComesDownOnceSheIsOutAgain) {
  // Kept as a reference, since looking a bear up by name finds nothing while it hides.
  const Ref<Node> ramsa = Scenes::FindNode("Ramsa");
  // Lets go of her near the top of the screen, so that she is still in the air when the bush is
  // tapped.
  app.Drag(ramsa, Vec2{0.6f, 0.95f} * Screen::Size());
  app.Tap("Bush3");
  EXPECT_FALSE(ramsa->IsActiveSelf());
  app.Tap("Bush3");
  app.Step(3);
  EXPECT_LT(ramsa->Position().y, 0.1f);
}

TEST_F(PhotoJourney, AMonkeyBreaksNothingAndLeavesNoDeadEnd) {
  // The same app goes through all rounds, each starting in whatever state the last one left. The
  // journal is taken per round, so a failure names the number of fingers.
  for (int fingers : {1, 5, 10}) {
    app.Monkey(20, fingers);
    EXPECT_THAT(app.TakeJournal().missing, IsEmpty()) << fingers;
  }
  Drive::CheckForDeadEnds(app);
}

}  // namespace
}  // namespace Testing
