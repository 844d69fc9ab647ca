#pragma once

#include <map>
#include <mutex>

#include "foundation/Prelude.h"

namespace Wenmoor::DebugServer {

// The pages and pictures that a web server for testers would send. Any thread may look them up.
class TextAssetStore : public SharedObject {
 public:
  static constexpr const char* Address = "Wenmoor/DebugServer/TextAssetStore";

  enum class Key { Invalid, Favicon, ErrorPage, TemplatePage, LogPageBody, PerformanceMonitorBody };

  struct WebAsset {
    Key key = Key::Invalid;
    std::string textAsset;  // for Assets::FindFile
    bool isBinary = false;
  };

  std::vector<WebAsset> assets;

  // In a developer's run the files are then read again every second. Throws when a key occurs twice.
  static void Init();
  static std::shared_ptr<TextAssetStore> Instance();

  std::optional<std::string> TryGetText(Key key) const;
  std::optional<std::vector<std::uint8_t>> TryGetBytes(Key key) const;

 private:
  void BuildTables();
  Routine ReloadRoutine();

  mutable std::mutex readLock;
  std::map<Key, std::string> stringAssets, binaryAssets;
  RoutineHandle reloading;
};

}  // namespace Wenmoor::DebugServer
