/*
 * Plays one film at a time in a view that survives scene changes. Requests pass through Accept,
 * which clears away the previous showing and stores the new callback; a file then plays directly,
 * while a key first waits for its clip to load. A showing that ends, fails or is stopped comes
 * together in Finish, which hides the view, releases the clip and reports.
 */
#include "shell/video/VideoPlaybackService.h"

#include "engine/platform/Device.h"

namespace Wenmoor::VideoPlayer {

Ref<IVideoPlaybackService> VideoPlaybackServiceBuilder::Build() const {
  if (reuseInstances && cachedVideoPlaybackService) return cachedVideoPlaybackService;
  const Ref<Node> home = Node::Create("VideoPlaybackService");
  const auto service = home->Add<VideoPlaybackService>();
  service->Init(videoPlaybackView);
  home->MakePersistent();
  // The cache is set even when reuse is off, so the newest service is the one a later reusing
  // builder gets.
  return cachedVideoPlaybackService = service;
}

void VideoPlaybackService::Init(const std::string& viewAddress) {
  view = Assets::LoadTemplate<VideoPlaybackView>(viewAddress).Instantiate(GetNode());
  view->videoPlayer->onEnded.Add(this, &VideoPlaybackService::EndReached);
  view->videoPlayer->onFailed.Add(this, &VideoPlaybackService::StopVideoPlayback);
  view->GetNode()->SetActive(false);
  view->SetBackButtonAction({this, &VideoPlaybackService::StopVideoPlayback});
}

void VideoPlaybackService::PlayFullscreen(const std::string& url, VideoEndedCallback callback) {
  if (Accept(url, std::move(callback))) Play(url);
}

void VideoPlaybackService::PlayFullscreen(const MovieClip& clip, VideoEndedCallback callback) {
  PlayFullscreen(clip.file, std::move(callback));
}

void VideoPlaybackService::PlayFullscreen(const std::string& key, bool releaseAfter, VideoEndedCallback callback) {
  if (!Accept(key, std::move(callback))) return;
  // Noted only after Accept, whose ReleaseClip would otherwise give back the new key instead of
  // the old one.
  if (releaseAfter) clipToRelease = key;
  clipLoad = Assets::LoadLater<MovieClip>(key);
  clipLoad->WhenDone({this, &VideoPlaybackService::HandleClipLoaded});
}

bool VideoPlaybackService::Accept(const std::string& source, VideoEndedCallback callback) {
  if (view->videoPlayer->IsPlaying()) return false;
  if (source.empty()) {
    Log::Error("Video: No video file provided.");
    return false;
  }
  // While a clip is still loading the view is hidden, so this does nothing and the new callback
  // simply takes the older one's place.
  StopVideoPlayback();
  ReleaseClip();
  currentOnCompleteCallback = std::move(callback);
  return true;
}

void VideoPlaybackService::HandleClipLoaded() {
  // A load that was replaced may still report. It then finds no load, or a newer one that is not
  // done.
  if (!clipLoad || !clipLoad->IsDone()) return;
  // The local keeps the asset, and the file name passed to Play, alive even if a failed start runs
  // ReleaseClip.
  const auto load = std::exchange(clipLoad, nullptr);
  load->Succeeded() ? Play(load->asset->file) : Log::Error("Video: Could not load video file.");
}

void VideoPlaybackService::Play(const std::string& file) {
  view->GetNode()->SetActive(true);
  Device::KeepScreenAwake(true);
  view->SetUiEnabled(true);
  view->videoPlayer->SetFile(file);
  view->videoPlayer->Play();  // last, since a file that cannot be opened ends the showing
}

void VideoPlaybackService::StopVideoPlayback() {
  // The active view is the sign that a film is showing, so a second stop cannot report twice.
  if (!view->GetNode()->IsActiveSelf()) return;
  const Ref<MoviePlayer> player = view->videoPlayer;
  // Read before the player is stopped, to tell how far the film got: frame 30 of 120 gives 0.25. A
  // film without frames gives 0 and avoids the division.
  const float frame = player->FrameIndex(), frameCount = player->FrameCount();
  player->Stop();
  Finish(VideoPlaybackEndedState::Stopped, frameCount > 0 ? frame / frameCount : 0);
}

void VideoPlaybackService::EndReached() { Finish(VideoPlaybackEndedState::Completed, 1); }

void VideoPlaybackService::Finish(VideoPlaybackEndedState state, float playedPart) {
  const VideoPlaybackEndedEventArgs ending{state, view->videoPlayer->File(), playedPart};
  view->GetNode()->SetActive(false);
  ReleaseClip();
  Device::KeepScreenAwake(false);
  // The member is emptied before the call, so a callback that starts another film can store its
  // own.
  std::exchange(currentOnCompleteCallback, {})(ending);  // last, since it may start the next film
}

void VideoPlaybackService::ReleaseClip() {
  clipLoad = nullptr;
  if (!clipToRelease.empty()) Assets::Release(std::exchange(clipToRelease, {}));
}

}  // namespace Wenmoor::VideoPlayer
