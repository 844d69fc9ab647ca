/*
 * Tests which camera takes a photo when several subjects stand in a row. Cameras take turns, a
 * chosen one is held for a while, and one whose subject is hidden is passed over. The tests detect
 * a photo by its click in the journal and the camera by which one is enabled. Stepping the app
 * moves the hold's clock, so the half second after each attempt counts towards it.
 */
#include "sidegames/photo/SnapHappyController.h"

#include "content/effects/ActivityScreen.h"
#include "content/scenery/Outdoors.h"
#include "engine/render/Camera.h"
#include "tests/support/Testing.h"
#include "tools/drive/Driver.h"

namespace Testing {
namespace {

using namespace Content;
using namespace SnapHappy;

constexpr int Subjects = 3;

// Three subjects in a row, each with a photo camera that follows it.
void BuildRow(Ref<Node> stage) {
  Outdoors::AddCamera(stage, {0, 3, -11}, {0, 1, 0});
  const auto photos = AddPhotoEffect(stage);
  const auto snapper = stage->AddChild("Snapper")->Add<SnapHappyController>();
  snapper->photoEffect = photos;
  for (int i = 0; i < Subjects; ++i) {
    // The subjects stand at x = -3, 0 and 3.
    const Ref<Node> subject = stage->AddChild(fmt::format("Subject{}", i), {3.f * i - 3, 0, 0});
    const auto camera = AddSnapshotCamera(photos, stage, subject->Position() + Vec3{0, 1, -4}, subject->Position());
    camera->GetNode()->Add<FollowCameraTarget>()->target = subject;
    snapper->cameras.push_back(camera);
  }
}

class SnapHappyPhotos : public testing::Test {
 protected:
  // The camera that took each photo, or -1 for none.
  std::vector<int> Photos(int count) {
    std::vector<int> used;
    for (int i = 0; i < count; ++i) {
      // Empties the journal so that an earlier click is not taken for this one.
      app.TakeJournal();
      snapper->TakePhoto(Zero);
      const bool clicked = std::ranges::count(app.TakeJournal().sounds, "sfx_emb_camera_click") == 1;
      const auto enabled =
          std::ranges::find_if(snapper->cameras, [](Ref<Camera> camera) { return camera->IsEnabled(); });
      // Without a click the enabled camera says nothing, as it may be left from an earlier photo
      // or missing altogether.
      used.push_back(clicked ? static_cast<int>(enabled - snapper->cameras.begin()) : -1);
      app.Step(0.5f);
    }
    return used;
  }
  static void Hide(int subject) { Scenes::FindNode(fmt::format("Subject{}", subject))->SetActive(false); }

  // Must come before the snapper, which is looked up in the scene built here.
  Drive::Driver app{BuildRow, {.size = {640, 360}}};
  Ref<SnapHappyController> snapper = Scenes::FindFirst<SnapHappyController>();
};

TEST_F(SnapHappyPhotos, CamerasTakeTurnsAndAChosenOneIsHeldForEightSeconds) {
  EXPECT_TRUE(std::ranges::none_of(snapper->cameras, [](Ref<Camera> camera) { return camera->IsEnabled(); }));
  EXPECT_THAT(Photos(5), ElementsAre(0, 1, 2, 0, 1));

  snapper->SetCameraIndex(2);
  EXPECT_THAT(Photos(3), ElementsAre(2, 2, 2));
  snapper->SetCameraIndex(2);  // the same again does not start the wait afresh
  // Three photos have used 1.5 seconds, so this ends 0.1 past the hold that began with the first
  // choice. Had the repeated choice restarted it, camera 2 would still be held.
  app.Step(SnapHappyController::ResetSeconds - 1.4f);
  EXPECT_THAT(Photos(2), ElementsAre(0, 1));

  // Choosing 0 holds nothing; it sets the turn back to the first camera.
  snapper->SetCameraIndex(0);
  EXPECT_FALSE(snapper->IsHoldingCamera());
  EXPECT_THAT(Photos(2), ElementsAre(0, 1));

  // A different choice drops the hold and holds the new one from then.
  snapper->SetCameraIndex(1);
  app.Step(5);
  snapper->SetCameraIndex(2);
  app.Step(5);
  // Ten seconds after the first choice but five after the second, so camera 2 is still held.
  EXPECT_THAT(Photos(1), ElementsAre(2));
  // With the half second from the photo this makes 8.5 seconds, and the turns go on from 0.
  app.Step(3);
  EXPECT_THAT(Photos(1), ElementsAre(0));
}

TEST_F(SnapHappyPhotos, OutOfRangeChoicesAreIgnored) {
  for (int index : {-1, Subjects, 99}) {
    snapper->SetCameraIndex(index);
    EXPECT_EQ(snapper->CameraIndex(), 0) << index;
    EXPECT_FALSE(snapper->IsHoldingCamera()) << index;
  }
  EXPECT_THAT(Photos(2), ElementsAre(0, 1));
}

TEST_F(SnapHappyPhotos, AHiddenSubjectIsSkippedAndWithEveryOneHiddenThereIsNoPhoto) {
  Hide(1);
  EXPECT_THAT(Photos(4), ElementsAre(0, 2, 0, 2));

  snapper->SetCameraIndex(1);
  EXPECT_FALSE(snapper->CanTakePhoto());
  // A held camera is not replaced by one that could take the photo.
  EXPECT_THAT(Photos(2), ElementsAre(-1, -1)) << "the held camera's subject is hidden";
  EXPECT_EQ(snapper->CameraIndex(), 1);

  // Ends the hold, so the visible subject 2 is enough for a photo once 0 is hidden.
  snapper->SetCameraIndex(0);
  Hide(0);
  EXPECT_TRUE(snapper->CanTakePhoto());
  Hide(2);
  EXPECT_FALSE(snapper->CanTakePhoto());
  EXPECT_THAT(Photos(2), ElementsAre(-1, -1));
  EXPECT_EQ(snapper->CameraIndex(), 0) << "the turn does not wander while nobody is there";
}

TEST_F(SnapHappyPhotos, AFollowingCameraKeepsItsOffsetAndLooksJustAboveItsSubject) {
  const Ref<Camera> camera = snapper->cameras.at(1);
  const auto follow = camera->Get<FollowCameraTarget>();
  // The offset is the distance between camera and subject as they were placed.
  EXPECT_TRUE(Approximately(follow->PositionalOffset(), {0, 1, -4}));
  const Ref<Node> subject = follow->Target();
  subject->SetPosition({2, 0, 3});
  app.StepOnce();
  // One frame is enough to catch up: (2, 0, 3) + (0, 1, -4) = (2, 1, -1).
  EXPECT_TRUE(Approximately(camera->Position(), {2, 1, -1}));
  // The point looked at lies 0.85 above the subject's position, which is slightly below the
  // camera's height of 1.
  const Vec3 gaze = Normalized(Vec3{2, 0.85f, 3} - camera->Position());
  EXPECT_TRUE(Approximately(camera->GetNode()->Forward(), gaze));
}

}  // namespace
}  // namespace Testing
