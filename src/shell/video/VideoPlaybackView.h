#pragma once

#include "engine/render/Resources.h"
#include "foundation/Prelude.h"

namespace Engine {
class MoviePlayer;
class UiButton;
class UiGroup;
class UiImage;
}  // namespace Engine

namespace Wenmoor::VideoPlayer {

// A film that fills the screen, under controls that fade away when they are left alone.
class VideoPlaybackView : public Component {
 public:
  // All the buttons but skip; only skip; nothing.
  enum class UIMode { Controls, Simple, None };

  static constexpr float JumpSeconds = 15, TimeOutSeconds = 2;

  UIMode mode = UIMode::Controls;
  Ref<UiButton> playPauseButton, fastForwardButton, rewindButton, backButton, skipButton;
  Ref<UiImage> playButtonImage;
  Ref<UiGroup> controlsGroup;
  SpritePtr playBtnSprite, pauseBtnSprite;
  Ref<MoviePlayer> videoPlayer;
  float transitionTime = 0.25f;

  void SetUIMode(UIMode value);
  // Fades the controls in, always from nothing, or out.
  void SetUiEnabled(bool enabled);
  // Of the skip button too.
  void SetBackButtonAction(Callback<> action);
  void PlayPauseVideo();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnPauseChanged(bool paused) override;

 private:
  void Jump(float seconds);
  void ShowPlaybackButtons(bool shown);
  Routine Fade(bool enabled);
  Routine ShowUntilTimeOut();
  Routine Resume();

  RoutineHandle transitionRoutine, resuming;
  bool wasPlaying = false;  // as far as the play button knows: starting a film does not set it
};

using UIMode = VideoPlaybackView::UIMode;

}  // namespace Wenmoor::VideoPlayer
