/*
 * Maps a type to its provider, and can tie an entry to the running scene. Registering for a scene
 * is a normal AddService plus a note in SceneTracker, which removes the noted types at the next
 * unload. The removal goes by type, so it takes out whichever provider is registered by then.
 */
#include "foundation/services/ServiceContainer.h"

#include <map>
#include <typeindex>

namespace Wenmoor::Core::ServiceContainer {
namespace {

struct Entry {
  Ref<Object> provider;
  Owner keepAlive;
};

// Never destroyed: a provider's destructor must not run after the engine's statics have gone.
std::map<std::type_index, Entry>& Collection() {
  [[clang::no_destroy]] static std::map<std::type_index, Entry> collection;
  return collection;
}

// Takes the services of a scene out again when a scene is unloaded.
class SceneTracker : public SharedObject {
 public:
  SceneTracker() { Scenes::OnUnloaded().Add(this, &SceneTracker::HandleSceneUnloaded); }
  void RemoveServiceOnSceneEnd(const std::type_info& type) { activeSceneCollection.push_back(&type); }

 private:
  void HandleSceneUnloaded() {
    // The list is emptied before the loop, so a service that is registered during the removals
    // waits for the next unload.
    for (const std::type_info* type : std::exchange(activeSceneCollection, {})) RemoveService(*type);
  }

  std::vector<const std::type_info*> activeSceneCollection;
};

}  // namespace

void AddService(const std::type_info& type, Ref<Object> provider) { Collection()[type] = {provider, provider}; }

void AddServiceForActiveSceneDuration(const std::type_info& type, Ref<Object> provider) {
  [[clang::no_destroy]] static SceneTracker sceneTracker;
  AddService(type, provider);
  sceneTracker.RemoveServiceOnSceneEnd(type);
}

bool HasService(const std::type_info& type) { return Collection().contains(type); }

Ref<Object> GetService(const std::type_info& type) {
  const auto found = Collection().find(type);
  // An entry with an empty provider counts as found and gives no warning.
  if (found != Collection().end()) return found->second.provider;
  Log::Warning("No service exists for type {0}", FullTypeName(type));
  return nullptr;
}

void RemoveService(const std::type_info& type) {
  // The entry leaves the map before its owner lets go, so a provider destroyed here is already
  // unregistered.
  if (Collection().extract(type).empty()) Log::Warning("No service of type {0} to remove", FullTypeName(type));
}

}  // namespace Wenmoor::Core::ServiceContainer
