/*
 * Plays films that are named by a streaming file or by an asset address, either through the
 * fullscreen playback service or on a player in the scene.
 */
#include "shell/video/StreamedVideos.h"

namespace Wenmoor {

std::filesystem::path StreamingAssets::Folder() { return Assets::Folder() / "data/Streaming"; }

namespace VideoPlayer {

void SerializablePlayableVideo::Play(Ref<IVideoPlaybackService> service, VideoEndedCallback callback,
                                     Callback<> loadFinished) {
  // A reference with an empty path counts as no file, so the address gets its turn.
  if (streamingAssetVideo && !streamingAssetVideo->RelativePath().empty()) {
    loadFinished();
    service->PlayFullscreen(streamingAssetVideo->FullPath(), callback);
  } else if (addressedVideo) {
    // Captures copies, since the load may finish after this call has returned.
    const auto play = [service, callback, loadFinished, key = addressedVideo->address] {
      loadFinished();
      service->PlayFullscreen(key, true, callback);
    };
    LoadAsset(*addressedVideo, {service, play});
  }
}

void VideoPlayerStreamAssetSetter::OnCreate() {
  if (!player) player = Get<MoviePlayer>();
}

void VideoPlayerStreamAssetSetter::OnStart() {
  player->SetFile(streamingAsset->FullPath());
  player->Play();
}

}  // namespace VideoPlayer
}  // namespace Wenmoor

namespace KanvoVesko::UI {

Routine StreamVideo::PlayWhenPrepared() {
  videoPlayer->SetFile(StreamingAssets::Folder().string() + "/" + videoFile);
  co_await NextFrame();
  // Preparing takes a number of frames, so the routine polls, and the started event waits until
  // Play has been called.
  videoPlayer->Prepare();
  while (!videoPlayer->IsPrepared()) co_await NextFrame();
  videoPlayer->Play();
  onVideoStarted.Invoke();
}

void StreamVideo::PrepareToDie() {
  // Stopped first, or a routine still waiting for the player could go on to call Play after the
  // file was let go.
  starting.Stop();
  videoPlayer->SetFile("");  // which also stops it and takes it back to the start
}

void StreamVideo::OnDestroy() {
  if (videoPlayer) videoPlayer->Stop();
}

}  // namespace KanvoVesko::UI
