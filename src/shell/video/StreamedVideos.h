#pragma once

#include "shell/video/VideoPlaybackService.h"

namespace Wenmoor::StreamingAssets {

// Where the files of content/data/Streaming are at run time.
std::filesystem::path Folder();

struct StreamingAssetReference {
  std::string relativePath;

  const std::string& RelativePath() const { return relativePath; }
  std::string FullPath() const { return Folder() / relativePath; }
};

}  // namespace Wenmoor::StreamingAssets

namespace Wenmoor::VideoPlayer {

using StreamingAssets::StreamingAssetReference;

// An address that remembers its load.
template <class T>
struct AssetReference {
  std::string address;
  std::shared_ptr<AssetLoad<T>> load;
};

// A film that content names in either of two ways. The file wins.
struct SerializablePlayableVideo {
  std::shared_ptr<StreamingAssetReference> streamingAssetVideo;
  std::optional<AssetReference<MovieClip>> addressedVideo;

  virtual ~SerializablePlayableVideo() = default;

  // `loadFinished` comes just before the service is asked. Without a film, or when its load fails, nothing happens.
  virtual void Play(Ref<IVideoPlaybackService> service, VideoEndedCallback callback, Callback<> loadFinished = {});

  // Answers at once when the reference has its asset, and joins a load that is under way.
  template <class T>
  static void LoadAsset(AssetReference<T>& reference, std::type_identity_t<Callback<std::shared_ptr<T>>> completed,
                        Callback<> failed = {}) {
    const bool hasFailed = reference.load && reference.load->IsDone() && !reference.load->Succeeded();
    if (!reference.load || hasFailed) reference.load = Assets::LoadLater<T>(reference.address);
    const auto report = [load = Ref(reference.load.get()), completed, failed] {
      load->Succeeded() ? completed(load->asset) : failed();
    };
    reference.load->WhenDone({Unowned, report});
  }
};

// Plays a streaming file in place, as soon as it starts.
class VideoPlayerStreamAssetSetter : public Component {
 public:
  std::shared_ptr<StreamingAssetReference> streamingAsset;
  Ref<MoviePlayer> player;  // if empty, the one on this node

 protected:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace Wenmoor::VideoPlayer

namespace KanvoVesko::UI {

// Plays a streaming file in place, and says when its first picture is there.
class StreamVideo : public Component {
 public:
  Ref<MoviePlayer> videoPlayer;
  std::string videoFile = "FileName.mp4";
  Event<> onVideoStarted;

  // Lets go of the file, ahead of the end of the scene.
  void PrepareToDie();

 protected:
  void OnStart() override { starting = StartRoutine(PlayWhenPrepared()); }
  void OnDestroy() override;

 private:
  Routine PlayWhenPrepared();

  RoutineHandle starting;
};

}  // namespace KanvoVesko::UI
