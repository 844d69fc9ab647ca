/*
 * Runs the controls over a film: they fade in, wait, and fade out, and their buttons act on the
 * player. Fades share one routine handle, so a new request stops the one under way and two never
 * fight over the alpha. The play button's last choice, kept in wasPlaying, also decides whether
 * the film resumes when the application comes back.
 */
#include "shell/video/VideoPlaybackView.h"

#include "engine/ui/canvas/UiCanvas.h"
#include "engine/ui/controls/UiButton.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/video/MoviePlayer.h"

namespace Wenmoor::VideoPlayer {

void VideoPlaybackView::OnCreate() {
  playPauseButton->onClick.Add(this, &VideoPlaybackView::PlayPauseVideo);
  rewindButton->onClick.Add(this, [this] { Jump(-JumpSeconds); });
  fastForwardButton->onClick.Add(this, [this] { Jump(JumpSeconds); });
}

// The last film may have been left while it was paused.
void VideoPlaybackView::OnEnable() { playButtonImage->sprite = pauseBtnSprite; }

void VideoPlaybackView::SetUIMode(UIMode value) {
  mode = value;
  if (mode == UIMode::None) controlsGroup->GetNode()->SetActive(false);
  if (mode != UIMode::Simple && mode != UIMode::Controls) return;
  controlsGroup->GetNode()->SetActive(true);
  backButton->GetNode()->SetActive(mode == UIMode::Controls);
  skipButton->GetNode()->SetActive(mode == UIMode::Simple);
}

void VideoPlaybackView::SetBackButtonAction(Callback<> action) {
  for (const Ref<UiButton>& button : {backButton, skipButton}) {
    // Replaces the earlier action, along with anything else that listens to these clicks.
    button->onClick.RemoveAll();
    button->onClick.Add(action);
  }
}

void VideoPlaybackView::PlayPauseVideo() {
  // Read before the player changes: a paused film is about to play, so this holds the state after
  // the press.
  wasPlaying = videoPlayer->IsPaused();
  wasPlaying ? videoPlayer->Play() : videoPlayer->Pause();
  playButtonImage->sprite = wasPlaying ? pauseBtnSprite : playBtnSprite;
  // Starts the time-out again, so the controls stay a while after each press.
  SetUiEnabled(true);
}

void VideoPlaybackView::Jump(float seconds) { videoPlayer->Seek(videoPlayer->Seconds() + seconds); }

void VideoPlaybackView::SetUiEnabled(bool enabled) {
  transitionRoutine.Stop();
  transitionRoutine = StartRoutine(enabled ? ShowUntilTimeOut() : Fade(false));
}

void VideoPlaybackView::ShowPlaybackButtons(bool shown) {
  for (const Ref<UiButton>& button : {playPauseButton, fastForwardButton, rewindButton}) {
    button->GetNode()->SetActive(shown);
  }
}

Routine VideoPlaybackView::Fade(bool enabled) {
  // Buttons must be active before a fade in to be seen during it. On a fade out they are switched
  // off only at the end, once the alpha is 0.
  if (enabled && mode != UIMode::None) ShowPlaybackButtons(mode == UIMode::Controls);
  for (float elapsed = 0; elapsed < transitionTime; elapsed += Time::Delta()) {
    // With 0.25 seconds in all, 0.1 elapsed gives 0.4 on the way in and 0.6 on the way out.
    controlsGroup->alpha = enabled ? elapsed / transitionTime : 1 - elapsed / transitionTime;
    co_await NextFrame();
  }
  // The loop stops short of the exact end value, and is skipped altogether when transitionTime is
  // 0.
  controlsGroup->alpha = enabled ? 1 : 0;
  controlsGroup->interactable = controlsGroup->catchesTouches = enabled;
  if (mode == UIMode::Controls) ShowPlaybackButtons(enabled);
  if (mode == UIMode::Simple) skipButton->GetNode()->SetActive(enabled);
}

Routine VideoPlaybackView::ShowUntilTimeOut() {
  co_await Fade(true);
  co_await WaitForSeconds(TimeOutSeconds);
  co_await Fade(false);
}

void VideoPlaybackView::OnPauseChanged(bool paused) {
  // A film that the viewer paused stays paused on return.
  if (!wasPlaying) return;
  // Otherwise a retry still waiting from the last return could start the film during this pause.
  resuming.Stop();
  if (paused) return videoPlayer->Pause();
  resuming = StartRoutine(Resume());
}

// A device that has only just woken may miss the first request.
Routine VideoPlaybackView::Resume() {
  constexpr float RetrySeconds = 2;
  videoPlayer->Play();
  co_await WaitForSeconds(RetrySeconds);
  // Asks again for wasPlaying, since the viewer may have paused the film during the wait.
  if (wasPlaying && !videoPlayer->IsPlaying()) videoPlayer->Play();
}

}  // namespace Wenmoor::VideoPlayer
