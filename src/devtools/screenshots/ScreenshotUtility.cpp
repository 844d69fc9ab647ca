/*
 * Runs the screenshot tool: it changes the time scale, hides cameras or canvases, and takes
 * pictures without the debug canvas. Capturing, stepping and hiding the debug menu are routines
 * that go through StartAlone, so one runs at a time. Play and EnableDefaultPlayback switch the
 * speed through the shared playbackState and defaultTimeScale. What gets hidden is recorded with
 * its enabled state, so that showing it again brings back the earlier mix of enabled and disabled
 * components.
 */
#include "devtools/screenshots/ScreenshotUtility.h"

#include "devtools/reflection/Describe.h"
#include "devtools/window/DebugService.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/UiCanvas.h"

namespace Wenmoor::ScreenshotUtility {
namespace {

using namespace DebugWindow;
using Tool = IScreenshotUtility;

// A minimum: CaptureScreenshot uses the larger of this and the current setting, so passing 0
// leaves the usual samples as they are.
constexpr int CaptureSamples = 2;
constexpr int FingersToShowMenu = 4;

// Nothing reads this variable; its initialiser is run for the registration it does. PlaybackSpeed
// passes no setter because its text is derived from playbackState.
[[maybe_unused]] const auto members =
    Describe<Tool>()
        .Property("UseAntiAliasing", &Tool::UseAntiAliasing, &Tool::SetUseAntiAliasing)
        .Property("ScreenshotSizeMultiplier", &Tool::ScreenshotSizeMultiplier, &Tool::SetScreenshotSizeMultiplier,
                  SliderAttribute(1, 4))
        .Property("FrameStepCount", &Tool::FrameStepCount, &Tool::SetFrameStepCount, SliderAttribute(1, 30))
        .Property("SlowModeSpeed", &Tool::SlowModeSpeed, &Tool::SetSlowModeSpeed, SliderAttribute(0.05f, 1))
        .Property("PlaybackSpeed", &Tool::PlaybackSpeed, nullptr, UpdateEveryAttribute(0.1f))
        .Property("UiBackgroundColor", &Tool::UiBackgroundColor, &Tool::SetUiBackgroundColor, FixedAlphaAttribute(1),
                  UpdateEveryAttribute(0.5f))
        .Method("CaptureScreenshot", &Tool::CaptureScreenshot)
        .Method("FreezeStep", &Tool::FreezeStep, {}, CustomNameAttribute("Freeze/Step"))
        .Method("EnableSlowPlayback", &Tool::EnableSlowPlayback, {}, CustomNameAttribute("Slow Mode"))
        .Method("EnableDefaultPlayback", &Tool::EnableDefaultPlayback, {}, CustomNameAttribute("Default Speed"))
        .Method("ToggleDebugMenuVisibility", &Tool::ToggleDebugMenuVisibility, {},
                CustomNameAttribute("Toggle Debug Menu Visibility (4 finger tap to re-enable)"))
        .Method("ToggleGameVisibility", &Tool::ToggleGameVisibility)
        .Method("ToggleAppUiVisibility", &Tool::ToggleAppUiVisibility)
        .Method("DesaturateUiBackgroundColour", &Tool::DesaturateUiBackgroundColour);

void DisableAndRecord(Ref<Component> component, std::map<Ref<Component>, bool>& record) {
  // Must be read before the next line, or every component would be recorded as disabled.
  record[component] = component->IsEnabled();
  component->SetEnabled(false);
}

void Restore(std::map<Ref<Component>, bool>& record) {
  // The exchange empties the record at once, so the next hiding starts afresh. Components
  // destroyed in the meantime are skipped.
  for (const auto& [component, wasEnabled] : std::exchange(record, {})) {
    if (component) component->SetEnabled(wasEnabled);
  }
}

}  // namespace

void ScreenshotUtility::SetSlowModeSpeed(float value) {
  slowModeSpeed = value;
  // In the other states the value is only stored, and EnableSlowPlayback applies it later.
  if (playbackState == PlaybackState::SlowMode) Time::SetScale(value);
}

std::string ScreenshotUtility::PlaybackSpeed() const {
  // Indexed by the enum's value, so the order must match PlaybackState; a state without a name
  // here makes at() throw.
  constexpr std::array Names{"Default", "Frozen", "SlowMode"};
  return Names.at(static_cast<std::size_t>(playbackState));
}

void ScreenshotUtility::SetUiBackgroundColor(Color value) {
  uiBackgroundColour = value;
  if (uiClearCamera) uiClearCamera->background = value;
}

void ScreenshotUtility::FreezeStep() {
  // The state stays Frozen during a step, so a second press before it ends comes here too and is
  // refused by StartAlone.
  if (playbackState == PlaybackState::Frozen) return StartAlone(StepRoutine());
  EnableFreeze();
}

void ScreenshotUtility::EnableDefaultPlayback() {
  Time::SetScale(defaultTimeScale);
  playbackState = PlaybackState::Default;
}

void ScreenshotUtility::ToggleDebugMenuVisibility() {
  if (!isBlockingDebugButtonCall) StartAlone(HideDebugMenuRoutine());
}

void ScreenshotUtility::ToggleGameVisibility() {
  // Flipped first, so below it holds the state being entered.
  areCamerasEnabled = !areCamerasEnabled;
  if (areCamerasEnabled) {
    Restore(cameraEnabledStates);
    return Destroy(NodeOf(std::exchange(uiClearCamera, {})));
  }
  // Done before the clear camera exists, so that camera is neither disabled nor recorded.
  for (const Ref<Camera> camera : Scenes::FindAll<Camera>()) DisableAndRecord(camera, cameraEnabledStates);
  uiClearCamera = Node::Create("UI Clear Camera")->Add<Camera>([&](Camera& camera) {
    camera.clear = ClearMode::SolidColor;
    camera.background = uiBackgroundColour;
    camera.layers = {};
  });
}

void ScreenshotUtility::ToggleAppUiVisibility() {
  areCanvasesEnabled = !areCanvasesEnabled;
  if (areCanvasesEnabled) return Restore(canvasEnabledStates);
  for (const Ref<UiCanvas> canvas : Scenes::FindAll<UiCanvas>()) {
    // The debug canvas and those nested under it stay visible, or the button that undoes this
    // would vanish too.
    const bool isDebugUi = debugCanvas && canvas->GetNode()->IsWithin(debugCanvas->GetNode());
    if (!isDebugUi) DisableAndRecord(canvas, canvasEnabledStates);
  }
}

void ScreenshotUtility::DesaturateUiBackgroundColour() {
  // The weights add up to 1, so a grey keeps its brightness; pure red (1, 0, 0) becomes 0.299 in
  // all three channels.
  const float grey = 0.299f * uiBackgroundColour.r + 0.587f * uiBackgroundColour.g + 0.114f * uiBackgroundColour.b;
  SetUiBackgroundColor({grey, grey, grey, 1});
}

void ScreenshotUtility::StartAlone(Routine operation) {
  if (activeCoroutine.IsRunning()) return Log::Warning("A coroutine is already in progress");
  activeCoroutine = StartRoutine(std::move(operation));
}

Routine ScreenshotUtility::CaptureRoutine() {
  // Remembered so that a debug canvas that was already hidden stays hidden after the capture.
  const bool wasEnabled = debugCanvas && debugCanvas->IsEnabled();
  SetDebugCanvasEnabled(false);
  // Lets a frame go by with the canvas off before the picture is taken.
  co_await NextFrame();
  co_await screenshotSaveUtility->CaptureScreenshot(screenshotSizeMultiplier, useAntiAliasing ? CaptureSamples : 0);
  co_await NextFrame();
  SetDebugCanvasEnabled(wasEnabled);
}

Routine ScreenshotUtility::StepRoutine() {
  Time::SetScale(defaultTimeScale);
  // With a frameStepCount of 10, time runs at the default scale for ten frames; zero or less lets
  // none pass.
  for (int frame = 0; frame < frameStepCount; ++frame) co_await NextFrame();
  // Another speed may have been chosen meanwhile.
  if (playbackState == PlaybackState::Frozen) Time::SetScale(0);
}

Routine ScreenshotUtility::HideDebugMenuRoutine() {
  isBlockingDebugButtonCall = true;
  SetDebugCanvasEnabled(false);
  co_await WaitUntil([] { return Input::FingerCount() >= FingersToShowMenu || Contains(Input::TypedText(), ' '); });
  SetDebugCanvasEnabled(true);
  // The block outlasts the menu's return by a frame, so that the tap that brings it back is not
  // also taken as a press on its hide button.
  co_await NextFrame();
  isBlockingDebugButtonCall = false;
}

void ScreenshotUtility::Play(PlaybackState state, float timeScale) {
  // Only the way out of Default saves the scale. Going from 1 to frozen and then to slow mode
  // keeps 1, where saving each time would keep the 0 of the freeze.
  if (playbackState == PlaybackState::Default) defaultTimeScale = Time::Scale();
  Time::SetScale(timeScale);
  playbackState = state;
}

void ScreenshotUtility::SetDebugCanvasEnabled(bool value) {
  if (debugCanvas) debugCanvas->SetEnabled(value);
}

void ScreenshotUtilityFactory::Create() {
  const auto service = DebugServiceContainer::Instance();
  const Ref<IDebugOverlay> overlay = service ? service->DebugOverlay() : nullptr;
  // Without an overlay there is no tab to host the tool, so no node is made.
  if (!overlay) return Log::Error("The debug service is not enabled, cannot create the screenshot utility!");
  const Ref<Node> node = Node::Create("ScreenshotUtility");
  node->MakePersistent();
  const auto tool = node->Add<ScreenshotUtility>();
  tool->SetDebugCanvas(overlay->GetRootDebugCanvas());
  overlay->AddObjectInstanceAsTab<IScreenshotUtility>(tool);
}

}  // namespace Wenmoor::ScreenshotUtility
