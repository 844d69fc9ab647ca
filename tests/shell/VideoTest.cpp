/*
 * Plays short generated films through the fullscreen video service and through the streaming
 * components, and checks what they report. The fixture keeps the service, its view and its player
 * at hand, and collects endings through a recording callback. Time moves only when a test steps
 * the app, so the lengths of film and step decide what has ended.
 */
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/ui/canvas/UiCanvas.h"
#include "shell/video/StreamedVideos.h"
#include "tests/shell/ShellApp.h"
#include "tests/support/SampleFiles.h"

namespace Testing {
namespace {

using namespace VideoPlayer;
using enum VideoPlaybackEndedState;

class Video : public testing::Test {
 protected:
  VideoEndedCallback Record() {
    return {Unowned, [this](const VideoPlaybackEndedEventArgs& ending) { endings.push_back(ending); }};
  }
  bool IsShowing() const { return view->GetNode()->IsActive(); }

  // Declared first because the service below is built inside the running app.
  ShellApp app;
  Ref<VideoPlaybackService> service = VideoPlaybackServiceBuilder().Build().As<VideoPlaybackService>();
  // The view's node is inactive while no film shows, so the search has to include inactive nodes.
  Ref<VideoPlaybackView> view = service->GetInChildren<VideoPlaybackView>(IncludeInactive::Yes);
  Ref<MoviePlayer> player = view->videoPlayer;
  std::vector<VideoPlaybackEndedEventArgs> endings;
};

TEST_F(Video, ReportsItsEndOnceAndIgnoresARequestMeanwhile) {
  const std::string film = WriteMovie(1);
  service->PlayFullscreen(film, Record());
  // A film is already running, so this request is dropped: its callback never fires and the ending
  // below names the first film.
  service->PlayFullscreen("other.mp4", Record());
  EXPECT_TRUE(IsShowing() && Device::KeepsScreenAwake());
  app.Step(2);
  // The film of one second has ended during the two seconds before, so stopping now must not
  // report a second ending.
  service->StopVideoPlayback();
  ASSERT_EQ(endings.size(), 1);
  EXPECT_EQ(endings[0].State, Completed);
  EXPECT_EQ(endings[0].NormalizedPlayBack, 1);
  EXPECT_EQ(endings[0].FileName, film);
  EXPECT_FALSE(IsShowing() || Device::KeepsScreenAwake());
  // Building again hands back the existing service.
  EXPECT_EQ(VideoPlaybackServiceBuilder().Build().As<VideoPlaybackService>(), service);
}

TEST_F(Video, ControlsFadeComeBackAtATapAndWorkTheFilm) {
  service->PlayFullscreen(WriteMovie(40), Record());
  app.Step(2);
  EXPECT_EQ(view->controlsGroup->alpha, 1);
  app.Step(0.7f);
  EXPECT_EQ(view->controlsGroup->alpha, 0);
  app.Tap("VideoBack");  // too late: it only brings the controls back
  app.Step(0.3f);
  app.Tap("PlayPause");
  ASSERT_TRUE(player->IsPaused());
  // About three seconds have played, and rewinding stops at the start. The film is paused, so the
  // position stays put between the taps.
  app.Tap("Rewind");
  EXPECT_EQ(player->Seconds(), 0);
  app.Tap("FastForward");
  app.Tap("VideoBack");
  ASSERT_EQ(endings.size(), 1);
  EXPECT_EQ(endings[0].State, Stopped);
  // One fast forward from 0 goes 15 seconds into a film of 40, which is 0.375.
  EXPECT_NEAR(endings[0].NormalizedPlayBack, 15.f / 40, 0.01f);

  service->SetUIMode(UIMode::Simple);
  service->PlayFullscreen(endings[0].FileName, Record());
  app.Step(0.3f);
  EXPECT_FALSE(Drive::Target("PlayPause").RequireNode()->IsActive());
  app.Tap("Skip");
  EXPECT_EQ(endings.size(), 2);
}

TEST_F(Video, AFilmResumedByTheButtonPausesWithTheAppAndOneModeHasNoControls) {
  service->PlayFullscreen(WriteMovie(5), Record());
  // The first press pauses and the second resumes, so the app's own pause below meets a film that
  // the viewer has set going again.
  for (int press = 0; press < 2; ++press) app.Step(0.3f), app.Tap("PlayPause");
  Application::SetPaused(true);
  EXPECT_TRUE(player->IsPaused());
  Application::SetPaused(false);
  EXPECT_TRUE(player->IsPlaying());

  service->SetUIMode(UIMode::None);
  // The mode outranks this switch: with None the controls stay hidden even when they are enabled.
  view->SetUiEnabled(true);
  app.Step(0.3f);
  EXPECT_FALSE(view->controlsGroup->GetNode()->IsActive());
}

TEST_F(Video, AFilmWithNoFramesReportsZeroAndBadRequestsPlayNothing) {
  service->PlayFullscreen((TempFolder() / "missing.mp4").string(), Record());
  app.Step(0.2f);
  EXPECT_EQ(TakeErrors().size(), 1);
  ASSERT_EQ(endings.size(), 1);
  // A film without frames has no length to divide by and reports 0.
  EXPECT_EQ(endings[0].NormalizedPlayBack, 0);

  service->PlayFullscreen("", Record());
  service->PlayFullscreen("NoSuchClip", true, Record());
  app.Step(0.2f);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No video file provided."), HasSubstr("Could not load video file.")));
  EXPECT_FALSE(IsShowing());
  // Still the one ending from before: a request that fails before playing logs an error and does
  // not call back.
  EXPECT_EQ(endings.size(), 1);
}

TEST_F(Video, AnAddressedFilmPlaysAndItsCallbackCanStartTheNext) {
  const std::string film = WriteMovie(1);
  Assets::Register<MovieClip>("Clip", [film] { return std::make_shared<MovieClip>(film); });
  SerializablePlayableVideo video;
  video.addressedVideo = {"Clip"};
  int loads = 0;
  // The service must have let go of the first film before it calls back, or it would ignore this
  // request as one made meanwhile.
  video.Play(service, {Unowned, [&] { service->PlayFullscreen(film, Record()); }}, {Unowned, [&] { ++loads; }});
  app.Step(1.5f);
  // After 1.5 seconds the first film is over and the second is half way. The end of the first must
  // not let the screen go to sleep under the second.
  EXPECT_TRUE(player->IsPlaying() && Device::KeepsScreenAwake());
  app.Step(1);
  EXPECT_EQ(endings.size(), 1);
  EXPECT_EQ(loads, 1);
}

TEST(StreamedVideo, StartsOnceItIsPrepared) {
  // The link has to be made while Assets::Folder() still names the real folder; the next line
  // moves it to the temporary one, where the sounds are then still found.
  std::filesystem::create_directory_symlink(Assets::Folder() / "sounds", TempFolder() / "sounds");
  Assets::SetFolder(TempFolder());
  ASSERT_TRUE(Files::Write(StreamingAssets::Folder() / "film", *Files::Read(WriteMovie(2))));
  const Ref<Node> node = Node::Create("Screen");
  const auto player = node->Add<MoviePlayer>();
  const auto video = node->Add<KanvoVesko::UI::StreamVideo>();
  video->videoPlayer = player;
  video->videoFile = "film";
  bool started = false;
  // Looks at the player at the moment of the event, so an event sent before the film is prepared
  // and playing fails the test.
  video->onVideoStarted.Add(Unowned, [&] { started = player->IsPrepared() && player->IsPlaying(); });
  EXPECT_TRUE(StepUntil([&] { return started; }, 1));
  video->PrepareToDie();
  EXPECT_FALSE(player->IsPlaying());

  // Is given just the asset, and must start the player found on the same node.
  node->Add<VideoPlayerStreamAssetSetter>()->streamingAsset = std::make_shared<StreamingAssetReference>("film");
  EXPECT_TRUE(StepUntil([&] { return player->IsPlaying(); }, 1));
}

}  // namespace
}  // namespace Testing
