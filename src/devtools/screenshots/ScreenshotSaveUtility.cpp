/*
 * Captures the screen to a numbered PNG. CaptureScreenshot raises the antialiasing, takes the next
 * file name, grabs the picture at the end of the frame and leaves encoding and writing to a
 * background job. It then waits for the file to appear, up to a time limit, before it hands the
 * path to the image saver.
 */
#include "devtools/screenshots/ScreenshotSaveUtility.h"

#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Graphics.h"

namespace Wenmoor::ScreenshotUtility {
namespace {

constexpr float SaveLimitSeconds = 5;

void CaptureTo(const std::filesystem::path& file, int sizeMultiplier) {
  auto picture = Graphics::Capture(sizeMultiplier);
  if (!picture) return;
  Background::Run([file, picture = std::move(*picture)] {
    if (!Files::Write(file, picture.EncodePng())) Log::Warning("Could not write {}", file.string());
  });
}

}  // namespace

int ScreenshotSaveUtility::SavedScreenshotCount() { return Preferences::GetInt(ScreenshotIdKey); }

void ScreenshotSaveUtility::SetSavedScreenshotCount(int count) { Preferences::SetInt(ScreenshotIdKey, count); }

std::filesystem::path ScreenshotSaveUtility::GetScreenshotRelativeFilePath() {
  const int number = SavedScreenshotCount();
  // Stored before any picture is taken, so a failed capture leaves a gap: a count of 7 names
  // Screenshot_0007.png and stores 8.
  SetSavedScreenshotCount(number + 1);
  return std::filesystem::path(ScreenshotDirectoryName) / fmt::format("Screenshot_{:04}.png", number);
}

Routine ScreenshotSaveUtility::CaptureScreenshot(int sizeMultiplier, int antiAliasing) {
  const int usualSamples = Graphics::AntialiasingSamples();
  Graphics::SetAntialiasingSamples(std::max(usualSamples, antiAliasing));
  const std::filesystem::path file = DataFolder::Path() / GetScreenshotRelativeFilePath();
  co_await WaitForEndOfFrame();
  CaptureTo(file, sizeMultiplier);
  co_await NextFrame();
  Graphics::SetAntialiasingSamples(usualSamples);

  // Unscaled time still runs when the game is frozen at scale 0.
  const float deadline = Time::UnscaledNow() + SaveLimitSeconds;
  co_await WaitUntil([&] { return Files::Exists(file) || Time::UnscaledNow() >= deadline; });
  if (!Files::Exists(file)) Log::Error("Failed to save file!");
  nativeImageSaver->SaveToDevicePhotos(file);
}

}  // namespace Wenmoor::ScreenshotUtility
