/*
 * Holds the scene registry, the loaded scenes and the active one in a single SceneState, and
 * changes the loaded set through a queue. Load and Unload only push a closure and hand back an
 * operation to watch; Internal::ProcessSceneQueue later takes one closure off and runs it, which
 * leads to LoadNow or UnloadNow. Both lean on Lifecycle to build, destroy and free, and on the
 * events to tell listeners. The unnamed, persistent and prototypes scenes live in the state itself
 * and never enter the loaded list.
 */
#include "engine/core/Scene.h"

#include "engine/core/Log.h"
#include "engine/core/internal/Immortal.h"
#include "engine/core/internal/Lifecycle.h"

namespace Engine {
namespace {

using Internal::Lifecycle;

struct SceneState {
  std::map<std::string, SceneDefinition, std::less<>> definitions;
  std::deque<std::function<void()>> queue;
  std::vector<Ref<Scene>> loaded;
  Ref<Scene> active;
  const Ref<Scene> unnamed = Lifecycle::CreateScene({});  // active while no other is
  const Ref<Scene> persistent = Lifecycle::CreateScene({"Persistent"});
  const Ref<Scene> prototypes = Lifecycle::CreateScene({"Prototypes"});
  bool unloading = false;
  bool hasLoaded = false;

  Event<Ref<Scene>, LoadMode> onLoaded;
  Event<Ref<Scene>> onUnloaded;
  Event<Ref<Scene>, Ref<Scene>> onActiveChanged;
  Event<> onBeforeFirstScene;
};

SceneState& State() { return Internal::Immortal<SceneState>(); }

// Hooks may make new roots on the way out; those go too.
void DestroyContents(const std::vector<Ref<Scene>>& scenes) {
  State().unloading = true;
  while (true) {
    // Gathered afresh on each pass, and completely before anything is destroyed, since destroying
    // changes the lists that Roots reads.
    std::vector<Ref<Object>> roots;
    for (Ref<Scene> scene : scenes) std::ranges::copy(scene->Roots(), std::back_inserter(roots));
    if (roots.empty()) break;
    Lifecycle::DestroyBatch(roots);
  }
  State().unloading = false;
}

// The scene leaves the loaded list and the active slot first, so an OnUnloaded handler that asks
// Loaded or Active no longer meets it. Free comes last and only hands it to the graveyard, so the
// memory outlasts the handlers.
void Forget(Ref<Scene> scene) {
  std::erase(State().loaded, scene);
  if (State().active == scene) State().active = nullptr;
  Lifecycle::MarkUnloaded(*scene);
  State().onUnloaded.Invoke(scene);
  Lifecycle::Free(*scene);
}

void UnloadNow(Ref<Scene> scene) {
  // Read before Forget clears the active slot. The scene loaded longest ago then takes over; with
  // none left, Active falls back to the unnamed one.
  const bool wasActive = Scenes::Active() == scene;
  DestroyContents({scene});
  Forget(scene);
  if (wasActive && !State().loaded.empty()) Scenes::SetActive(State().loaded.front());
}

void UnloadAll(bool sparePersistent) {
  std::vector<Ref<Scene>> scenes = State().loaded;
  scenes.push_back(State().unnamed);
  if (!sparePersistent) scenes.push_back(State().persistent);
  DestroyContents(scenes);
  State().active = nullptr;
  // Loaded returns a copy, so Forget can erase from the real list during the walk. The unnamed and
  // persistent scenes are only emptied, not forgotten.
  for (Ref<Scene> scene : Scenes::Loaded()) Forget(scene);
}

void LoadNow(const std::string& address, LoadMode mode, SceneLoad& load) {
  if (load.IsDone()) return;  // whoever asked for it has called it off
  SceneState& state = State();
  // The flag is set before the event fires, so it fires once. This comes ahead of the address
  // check, so a handler can still register the very scene being loaded.
  if (!std::exchange(state.hasLoaded, true)) state.onBeforeFirstScene.Invoke();
  if (!Scenes::IsRegistered(address)) {
    Log::Error("There is no scene \"{}\"", address);
    return load.Fail("Unknown scene");
  }
  if (mode == LoadMode::Single) UnloadAll(/*sparePersistent=*/true);

  const Ref<Scene> scene = Lifecycle::CreateScene(state.definitions.at(address));
  state.loaded.push_back(scene);
  // Done before Populate, so that roots made by waking hooks land in the new scene. After a single
  // load the slot is empty and the scene takes it; an additive load takes it only from a transient
  // scene.
  if (!state.active || state.active->IsTransient()) Scenes::SetActive(scene);
  try {
    Lifecycle::Populate(*scene);
  } catch (...) {
    LogCurrentException();
    // Destroys whatever the builder had made. The scenes that a single load removed beforehand do
    // not come back.
    UnloadNow(scene);
    return load.Fail("The scene could not be built");
  }
  load.scene = scene;
  state.onLoaded.Invoke(scene, mode);
  load.Succeed();
}

template <class Predicate>
Ref<Node> FindActiveNode(Predicate predicate) {
  const auto nodes = Scenes::AllNodes();
  const auto found = std::ranges::find_if(nodes, predicate);
  return found == nodes.end() ? nullptr : *found;
}

}  // namespace

void Internal::ProcessSceneQueue() {
  auto& queue = State().queue;
  if (queue.empty()) return;
  // Taken off the queue before it runs, so the work may push further requests. IsBusy is already
  // false while the last one runs.
  const auto work = std::move(queue.front());
  queue.pop_front();
  Guarded(work);
}

void Internal::UnloadEverything() {
  UnloadAll(/*sparePersistent=*/false);
  // Cleared after the unloading, so requests made by hooks on the way out are dropped too.
  State().queue.clear();
}

Ref<Scene> Internal::PrototypeScene() { return State().prototypes; }

namespace Scenes {

// A loaded scene has its own copy of the definition, so replacing one here affects later loads
// only.
void Register(SceneDefinition definition) { State().definitions[definition.address] = definition; }

bool IsRegistered(std::string_view address) { return State().definitions.contains(address); }

std::vector<std::string> RegisteredAddresses() {
  std::vector<std::string> addresses;
  for (const auto& [address, definition] : State().definitions) addresses.push_back(address);
  return addresses;
}

std::shared_ptr<SceneLoad> Load(std::string address, LoadMode mode) {
  const auto load = std::make_shared<SceneLoad>();
  State().queue.push_back([=] { LoadNow(address, mode, *load); });
  return load;
}

std::shared_ptr<AsyncOperation> Unload(Ref<Scene> scene) {
  const auto unload = std::make_shared<AsyncOperation>();
  State().queue.push_back([=] {
    // Tested when its turn comes, not when asked for: an earlier entry in the queue may have
    // unloaded the scene by then.
    if (std::ranges::count(State().loaded, scene) == 0) return unload->Fail("The scene is not loaded");
    UnloadNow(scene);
    unload->Succeed();
  });
  return unload;
}

bool IsBusy() { return !State().queue.empty(); }
bool IsUnloading() { return State().unloading; }
std::vector<Ref<Scene>> Loaded() { return State().loaded; }

Ref<Scene> Find(std::string_view address) {
  for (Ref<Scene> scene : State().loaded) {
    if (scene->Address() == address) return scene;
  }
  return nullptr;
}

Ref<Scene> Active() { return State().active ? State().active : State().unnamed; }

void SetActive(Ref<Scene> scene) {
  if (std::ranges::count(State().loaded, scene) == 0) throw Error("Only a loaded scene can be the active one");
  // The slot changes before the event, so handlers already see the new scene through Active. If no
  // loaded scene was active, previous is empty rather than the unnamed one.
  const Ref<Scene> previous = std::exchange(State().active, scene);
  if (previous != scene) State().onActiveChanged.Invoke(previous, scene);
}

Ref<Scene> Persistent() { return State().persistent; }
Event<Ref<Scene>, LoadMode>& OnLoaded() { return State().onLoaded; }
Event<Ref<Scene>>& OnUnloaded() { return State().onUnloaded; }
Event<Ref<Scene>, Ref<Scene>>& OnActiveChanged() { return State().onActiveChanged; }
Event<>& OnBeforeFirstScene() { return State().onBeforeFirstScene; }

std::vector<Ref<Node>> AllRoots() {
  std::vector<Ref<Node>> roots = State().unnamed->Roots();
  for (Ref<Scene> scene : State().loaded) std::ranges::copy(scene->Roots(), std::back_inserter(roots));
  std::ranges::copy(State().persistent->Roots(), std::back_inserter(roots));
  return roots;
}

std::vector<Ref<Node>> AllNodes(IncludeInactive inactive) {
  std::vector<Ref<Node>> nodes;
  for (Ref<Node> root : AllRoots()) std::ranges::copy(root->Subtree(inactive), std::back_inserter(nodes));
  if (inactive == IncludeInactive::No) std::erase_if(nodes, [](Ref<Node> node) { return !node->IsActive(); });
  return nodes;
}

Ref<Node> FindNode(std::string_view nameOrPath) {
  // The leading slash makes whole names match: "Arm/Hand" becomes "/Arm/Hand", which ends
  // "/Player/Arm/Hand" but not "/LeftArm/Hand". The test on the name alone comes first and spares
  // most nodes the building of their path.
  const std::string ending = fmt::format("/{}", nameOrPath);
  return FindActiveNode(
      [&](Ref<Node> node) { return ending.ends_with(node->Name()) && ("/" + node->Path()).ends_with(ending); });
}

Ref<Node> FindNodeWithTag(std::string_view tag) {
  return FindActiveNode([&](Ref<Node> node) { return node->Tag() == tag; });
}

}  // namespace Scenes
}  // namespace Engine
