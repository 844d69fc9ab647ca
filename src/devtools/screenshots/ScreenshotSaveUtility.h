#pragma once

#include <filesystem>

#include "foundation/Prelude.h"

namespace Wenmoor::ScreenshotUtility {

class INativeImageSaver {
 public:
  virtual ~INativeImageSaver() = default;
  virtual void SaveToDevicePhotos(const std::filesystem::path& appImagePath) = 0;
};

// For a system without a photo library, as a desktop is.
class NullImageSaver : public INativeImageSaver {
 public:
  void SaveToDevicePhotos(const std::filesystem::path&) override {}
};

namespace NativeImageSaver {
inline std::shared_ptr<INativeImageSaver> GetNativeImageSaver() { return std::make_shared<NullImageSaver>(); }
}  // namespace NativeImageSaver

// Writes the screen to numbered PNG files in the data folder.
class ScreenshotSaveUtility : public SharedObject {
 public:
  static constexpr const char* ScreenshotDirectoryName = "Wenmoor/Screenshots";
  static constexpr const char* ScreenshotIdKey = "Wenmoor.Screenshots.LastImageId";

  static int SavedScreenshotCount();
  static void SetSavedScreenshotCount(int count);
  // Uses up a number.
  static std::filesystem::path GetScreenshotRelativeFilePath();

  // `antiAliasing` is the least number of samples.
  Routine CaptureScreenshot(int sizeMultiplier, int antiAliasing);

 private:
  std::shared_ptr<INativeImageSaver> nativeImageSaver = NativeImageSaver::GetNativeImageSaver();
};

}  // namespace Wenmoor::ScreenshotUtility
