#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/render/Resources.h"

namespace Engine {

// A film as an asset, for loading by address.
struct MovieClip {
  std::string file;
};

// Plays a local film into a texture, with its sound. Its time follows the simulation's unscaled clock; another thread
// decodes ahead, and pictures that come late are dropped. Disabling it, or deactivating its node, stops it.
//
//   image->texture = player->Picture();
//   player->SetFile("data/videos/welcome.mp4");
//   player->Play();
class MoviePlayer : public Component {
 public:
  MoviePlayer();
  ~MoviePlayer() override;

  bool loop = false;
  // At the end, also of each loop. Without a loop it has stopped by then, and the last picture stays.
  Event<> onEnded;
  // The file is missing or cannot be decoded. That is logged, and it has stopped.
  Event<> onFailed;

  // A full path, or one as Assets::FindFile takes. Setting it stops the player.
  const std::string& File() const { return file; }
  void SetFile(std::string value);
  // Always the same texture; black until a film is prepared.
  const TexturePtr& Picture() const { return picture; }

  // Opens the film and shows its first picture, some steps later.
  void Prepare();
  bool IsPrepared() const;
  // Prepares if need be, and counts as playing meanwhile.
  void Play();
  void Pause();
  // Closes the film.
  void Stop();
  bool IsPlaying() const { return mode == Mode::Playing; }
  bool IsPaused() const { return mode == Mode::Paused; }

  // All of these are 0 while it is not prepared.
  float Seconds() const;
  float Length() const;
  int FrameIndex() const;
  int FrameCount() const;
  // Kept within the film.
  void Seek(float seconds);

 protected:
  void OnTick() override;
  void OnDisable() override { Stop(); }

 private:
  enum class Mode { Stopped, Playing, Paused };
  struct Job;
  struct Session;

  void SetMode(Mode value);
  void DecodeAhead();
  void Accept(Job& job);
  void ShowDuePicture();
  void ReachEnd();
  void Fail(const std::string& reason);

  std::string file;
  TexturePtr picture;
  Mode mode = Mode::Stopped;
  std::unique_ptr<Session> session;  // from Prepare to Stop
};

}  // namespace Engine
