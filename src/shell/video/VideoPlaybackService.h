#pragma once

#include "engine/assets/Assets.h"
#include "engine/video/MoviePlayer.h"
#include "shell/video/VideoPlaybackView.h"

namespace Wenmoor::VideoPlayer {

enum class VideoPlaybackEndedState { Stopped, Completed };

struct VideoPlaybackEndedEventArgs {
  VideoPlaybackEndedState State = VideoPlaybackEndedState::Stopped;
  std::string FileName;
  float NormalizedPlayBack = 0;  // the part that was played
};

using VideoEndedCallback = Callback<const VideoPlaybackEndedEventArgs&>;

// Plays films over everything else. A request while one is playing is ignored, and its callback is never called.
class IVideoPlaybackService {
 public:
  virtual ~IVideoPlaybackService() = default;

  virtual void PlayFullscreen(const std::string& url, VideoEndedCallback callback) = 0;
  // The key is the address of a MovieClip.
  virtual void PlayFullscreen(const std::string& key, bool releaseAfter, VideoEndedCallback callback) = 0;
  virtual void SetUIMode(UIMode mode) = 0;
};

// Owns the one view, which is hidden between films. VideoPlaybackServiceBuilder makes it.
class VideoPlaybackService : public Component, public IVideoPlaybackService {
 public:
  void Init(const std::string& viewAddress);

  void PlayFullscreen(const std::string& url, VideoEndedCallback callback) override;
  void PlayFullscreen(const std::string& key, bool releaseAfter, VideoEndedCallback callback) override;
  void PlayFullscreen(const MovieClip& clip, VideoEndedCallback callback);
  void SetUIMode(UIMode mode) override { view->SetUIMode(mode); }
  void StopVideoPlayback();

 private:
  // False when the request is ignored or refused.
  bool Accept(const std::string& source, VideoEndedCallback callback);
  void Play(const std::string& file);
  void HandleClipLoaded();
  void EndReached();
  void Finish(VideoPlaybackEndedState state, float playedPart);
  void ReleaseClip();

  Ref<VideoPlaybackView> view;
  VideoEndedCallback currentOnCompleteCallback;
  std::shared_ptr<AssetLoad<MovieClip>> clipLoad;  // of the newest request only
  std::string clipToRelease;
};

struct VideoPlaybackServiceBuilder {
  static constexpr const char* DefaultView = "UI/VideoPlaybackView";

  bool reuseInstances = true;
  std::string videoPlaybackView = DefaultView;  // the address of a template

  // The service outlasts scene changes.
  Ref<IVideoPlaybackService> Build() const;

 private:
  static inline Ref<VideoPlaybackService> cachedVideoPlaybackService;
};

}  // namespace Wenmoor::VideoPlayer
