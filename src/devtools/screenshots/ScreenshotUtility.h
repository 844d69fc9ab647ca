#pragma once

#include <map>

#include "devtools/screenshots/ScreenshotSaveUtility.h"

namespace Engine {
class Camera;
class UiCanvas;
}  // namespace Engine

namespace Wenmoor::ScreenshotUtility {

// What the tool's tab in the debug window offers.
class IScreenshotUtility {
 public:
  virtual ~IScreenshotUtility() = default;

  virtual bool UseAntiAliasing() const = 0;
  virtual void SetUseAntiAliasing(bool value) = 0;
  virtual int ScreenshotSizeMultiplier() const = 0;
  virtual void SetScreenshotSizeMultiplier(int value) = 0;
  virtual int FrameStepCount() const = 0;
  virtual void SetFrameStepCount(int value) = 0;
  virtual float SlowModeSpeed() const = 0;
  virtual void SetSlowModeSpeed(float value) = 0;
  // The name of the PlaybackState.
  virtual std::string PlaybackSpeed() const = 0;
  // What shows in place of the hidden game.
  virtual Color UiBackgroundColor() const = 0;
  virtual void SetUiBackgroundColor(Color value) = 0;

  virtual void CaptureScreenshot() = 0;
  // Freezes time; while it is frozen, lets FrameStepCount frames pass.
  virtual void FreezeStep() = 0;
  virtual void EnableSlowPlayback() = 0;
  virtual void EnableDefaultPlayback() = 0;
  // Hides the debug window until four fingers are down or the space bar is pressed.
  virtual void ToggleDebugMenuVisibility() = 0;
  virtual void ToggleGameVisibility() = 0;
  virtual void ToggleAppUiVisibility() = 0;
  virtual void DesaturateUiBackgroundColour() = 0;
};

enum class PlaybackState { Default, Frozen, SlowMode };

// Takes clean pictures for store pages: it can hide the screens or the scene, and stop or slow time to catch a moment.
class ScreenshotUtility : public Component, public IScreenshotUtility {
 public:
  // The debug window's own, which is left out of pictures. It may be empty.
  Ref<UiCanvas> DebugCanvas() const { return debugCanvas; }
  void SetDebugCanvas(Ref<UiCanvas> value) { debugCanvas = value; }

  bool UseAntiAliasing() const override { return useAntiAliasing; }
  void SetUseAntiAliasing(bool value) override { useAntiAliasing = value; }
  int ScreenshotSizeMultiplier() const override { return screenshotSizeMultiplier; }
  void SetScreenshotSizeMultiplier(int value) override { screenshotSizeMultiplier = value; }
  int FrameStepCount() const override { return frameStepCount; }
  void SetFrameStepCount(int value) override { frameStepCount = value; }
  float SlowModeSpeed() const override { return slowModeSpeed; }
  void SetSlowModeSpeed(float value) override;
  std::string PlaybackSpeed() const override;
  Color UiBackgroundColor() const override { return uiBackgroundColour; }
  void SetUiBackgroundColor(Color value) override;

  void CaptureScreenshot() override { StartAlone(CaptureRoutine()); }
  void EnableFreeze() { Play(PlaybackState::Frozen, 0); }
  void FreezeStep() override;
  void EnableSlowPlayback() override { Play(PlaybackState::SlowMode, slowModeSpeed); }
  void EnableDefaultPlayback() override;
  void ToggleDebugMenuVisibility() override;
  void ToggleGameVisibility() override;
  void ToggleAppUiVisibility() override;
  void DesaturateUiBackgroundColour() override;
  bool IsGameShown() const { return areCamerasEnabled; }
  bool IsAppUiShown() const { return areCanvasesEnabled; }

 protected:
  void OnCreate() override { defaultTimeScale = Time::Scale(); }

 private:
  using EnabledStates = std::map<Ref<Component>, bool>;

  // Refuses while another timed operation runs.
  void StartAlone(Routine operation);
  Routine CaptureRoutine();
  Routine StepRoutine();
  Routine HideDebugMenuRoutine();
  void Play(PlaybackState state, float timeScale);
  void SetDebugCanvasEnabled(bool value);

  std::shared_ptr<ScreenshotSaveUtility> screenshotSaveUtility = std::make_shared<ScreenshotSaveUtility>();
  bool isBlockingDebugButtonCall = false;
  bool areCanvasesEnabled = true, areCamerasEnabled = true;
  float defaultTimeScale = 1;
  PlaybackState playbackState = PlaybackState::Default;
  RoutineHandle activeCoroutine;
  Ref<Camera> uiClearCamera;
  EnabledStates cameraEnabledStates, canvasEnabledStates;
  Ref<UiCanvas> debugCanvas;

  Color uiBackgroundColour = Color::Grey;
  bool useAntiAliasing = true;
  int screenshotSizeMultiplier = 1;
  int frameStepCount = 10;
  float slowModeSpeed = 0.1f;
};

namespace ScreenshotUtilityFactory {

// Makes the tool for the rest of the run, as a tab of the debug service's overlay.
void Create();

}  // namespace ScreenshotUtilityFactory
}  // namespace Wenmoor::ScreenshotUtility
