/*
 * Registers the developer tools: the debug window, the maker of the debug server's store of pages,
 * and the workbench scene. Nothing is opened here; the entries only wait to be asked for.
 */
#include "content/devtools/DeveloperTools.h"

#include "content/devtools/DebugWindowParts.h"
#include "content/devtools/Workbench.h"
#include "devtools/server/TextAssetStore.h"
#include "engine/assets/Assets.h"

namespace Content::DeveloperTools {
namespace {

using DebugServer::TextAssetStore;

std::shared_ptr<TextAssetStore> MakeTextAssetStore() {
  using enum TextAssetStore::Key;
  auto store = std::make_shared<TextAssetStore>();
  store->assets = {{Favicon, "pictures/icons/gear.png", true},
                   {ErrorPage, "data/DebugServer/Error.html"},
                   {TemplatePage, "data/DebugServer/Template.html"},
                   {LogPageBody, "data/DebugServer/Log.html"},
                   {PerformanceMonitorBody, "data/DebugServer/Performance.html"}};
  return store;
}

}  // namespace

void Register() {
  RegisterDebugWindow();
  // Hands over the function itself and not a finished store, so this line builds none.
  Assets::Register<TextAssetStore>(TextAssetStore::Address, MakeTextAssetStore);
  Scenes::Register({WorkbenchScene, BuildWorkbench});
}

}  // namespace Content::DeveloperTools
