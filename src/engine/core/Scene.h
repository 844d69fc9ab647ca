#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Async.h"
#include "engine/core/Node.h"

namespace Engine {

struct SceneDefinition {
  std::string address;
  // Given a dormant node. Its children become the scene's roots; it stays as a root itself only if it has components.
  std::function<void(Ref<Node> stage)> build;
  int buildIndex = -1;
  // A loading screen: a scene loaded beside it becomes the active one before it wakes.
  bool transient = false;
};

// A loaded scene: a list of root nodes. References to it go empty when it is unloaded.
class Scene final : public Object {
 public:
  const std::string& Address() const { return definition.address; }
  int BuildIndex() const { return definition.buildIndex; }
  bool IsTransient() const { return definition.transient; }
  std::vector<Ref<Node>> Roots() const { return {roots.begin(), roots.end()}; }

 private:
  friend class Node;
  friend struct Internal::Lifecycle;

  explicit Scene(SceneDefinition definition) : definition(std::move(definition)) {}
  ~Scene() override = default;

  SceneDefinition definition;
  std::vector<Node*> roots;
};

class SceneLoad : public AsyncOperation {
 public:
  // Empty until the load has succeeded, and again after unloading.
  Ref<Scene> scene;
};

enum class LoadMode { Single, Additive };

namespace Scenes {

// Registering an address again replaces it.
void Register(SceneDefinition definition);
bool IsRegistered(std::string_view address);
std::vector<std::string> RegisteredAddresses();

// Loads and unloads queue up and are done one a step, at its start. A single load destroys every loaded scene
// before it builds the new one. An unknown address fails with a logged error and changes nothing.
std::shared_ptr<SceneLoad> Load(std::string address, LoadMode mode = LoadMode::Single);
std::shared_ptr<AsyncOperation> Unload(Ref<Scene> scene);
bool IsBusy();
// While the objects of a scene, or of the quitting app, are being destroyed.
bool IsUnloading();

// In the order they were loaded.
std::vector<Ref<Scene>> Loaded();
Ref<Scene> Find(std::string_view address);
// It owns new roots. Until the first load there is one with an empty address, which Loaded does not list.
Ref<Scene> Active();
void SetActive(Ref<Scene> scene);
// Holds the nodes that survive loads.
Ref<Scene> Persistent();

// After the scene's OnCreate and OnEnable hooks, before its OnStart.
Event<Ref<Scene>, LoadMode>& OnLoaded();
// The scene can still be read, but has no roots.
Event<Ref<Scene>>& OnUnloaded();
// (previous, current); the previous one may be gone.
Event<Ref<Scene>, Ref<Scene>>& OnActiveChanged();
// Once, just before the first scene is built.
Event<>& OnBeforeFirstScene();

// These walk every loaded node, the persistent ones last: keep them out of ticks.
std::vector<Ref<Node>> AllRoots();
std::vector<Ref<Node>> AllNodes(IncludeInactive inactive = IncludeInactive::No);
// Active nodes only; by name or by the end of a path.
Ref<Node> FindNode(std::string_view nameOrPath);
Ref<Node> FindNodeWithTag(std::string_view tag);

template <class T>
std::vector<Ref<T>> FindAll(IncludeInactive inactive = IncludeInactive::No) {
  std::vector<Ref<T>> found;
  for (Ref<Node> root : AllRoots()) {
    if (inactive == IncludeInactive::No && !root->IsActive()) continue;
    for (Ref<T> component : root->GetAllInChildren<T>(inactive)) found.push_back(component);
  }
  return found;
}

template <class T>
Ref<T> FindFirst(IncludeInactive inactive = IncludeInactive::No) {
  const auto found = FindAll<T>(inactive);
  return found.empty() ? nullptr : found.front();
}

}  // namespace Scenes
}  // namespace Engine
