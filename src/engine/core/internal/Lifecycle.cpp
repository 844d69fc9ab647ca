/*
 * Drives components from creation to release. Activity changes flow from RefreshActivity through
 * Wake to RefreshRunning, which queues first starts for RunPendingStarts and puts started
 * components on or off the tick lists. Destruction goes the other way: DestroyBatch runs the
 * hooks, unlinks the objects and buries them in the graveyard, and FinishDestruction frees them.
 * The flags created, running, started and destroying keep a hook from running twice, and are set
 * before the hook is called, because a hook may come back into this code.
 */
#include "engine/core/internal/Lifecycle.h"

#include "engine/core/ActiveList.h"
#include "engine/core/internal/Immortal.h"

namespace Engine::Internal {
namespace {

struct LifecycleState {
  std::vector<Ref<Component>> pendingStarts;
  ActiveList<Component> fixedTickers, tickers, lateTickers;

  std::vector<Ref<Object>> doomed;  // until the end of the step
  std::vector<Ref<Object>> batch;   // hooks have run; still readable
  int batchDepth = 0;
  std::vector<std::unique_ptr<Object>> graveyard;
};

LifecycleState& State() { return Immortal<LifecycleState>(); }

}  // namespace

void Lifecycle::SortByOrder(Components& components) {
  // Equal orders fall back on the Id, so the sequence does not depend on how the components were
  // gathered.
  std::ranges::sort(components, {}, [](const Component* c) { return std::pair(c->traits.order, c->Id()); });
}

void Lifecycle::Collect(Node& root, std::vector<Node*>& nodes) {
  nodes.push_back(&root);
  for (Node* child : root.children) Collect(*child, nodes);
}

void Lifecycle::UpdateActive(Node& node, Components& changed) {
  const bool active = node.activeSelf && !node.dormant && !node.destroying && (!node.parent || node.parent->active);
  // An unchanged node ends the descent, as its children take nothing else from it. Otherwise its
  // flag must be written before the recursion, because each child reads its parent's.
  if (active == node.active) return;
  node.active = active;
  changed.insert(changed.end(), node.components.begin(), node.components.end());
  for (Node* child : node.children) UpdateActive(*child, changed);
}

// Works in passes: every flag in all the trees is settled first, then routines of inactive nodes
// stop, and only then do hooks run. So a hook finds the whole tree in its new state, whichever
// component comes first.
void Lifecycle::RefreshActivity(std::span<Node* const> roots) {
  Components changed;
  for (Node* root : roots) UpdateActive(*root, changed);
  SortByOrder(changed);
  for (Component* component : changed) {
    if (!component->node->active) component->StopAllRoutines();
  }
  for (Component* component : changed) Wake(*component);
}

void Lifecycle::Wake(Component& component) {
  if (!component.created && !component.destroying && component.node->active) {
    component.created = true;
    Guarded([&] { component.OnCreate(); });
  }
  RefreshRunning(component);
}

void Lifecycle::RefreshRunning(Component& component) {
  const bool running = component.created && component.enabled && !component.destroying && component.node->active;
  if (running == component.running) return;
  component.running = running;
  // A component that has not started gets no ticks yet. If it is switched off and on again before
  // its start it is queued twice, and the started flag makes the second entry do nothing.
  if (component.started) {
    SetTicking(component, running);
  } else if (running) {
    State().pendingStarts.push_back(&component);
  }
  Guarded([&] { running ? component.OnEnable() : component.OnDisable(); });
}

void Lifecycle::SetTicking(Component& component, bool ticking) {
  const auto set = [&](bool hasHook, ActiveList<Component>& list) {
    if (!hasHook) return;
    ticking ? list.Add(&component, component.traits.order) : list.Remove(&component, component.traits.order);
  };
  set(component.traits.fixedTicks, State().fixedTickers);
  set(component.traits.ticks, State().tickers);
  set(component.traits.lateTicks, State().lateTickers);
}

void Lifecycle::RunPendingStarts() {
  // OnStart may wake further components, which fill the list again; they start in the next round
  // of this loop.
  while (!State().pendingStarts.empty()) {
    Components starting;
    for (Ref<Component> pending : std::exchange(State().pendingStarts, {})) {
      if (pending) starting.push_back(&*pending);
    }
    SortByOrder(starting);
    for (Component* component : starting) {
      // The order of the tests matters: a component that stopped running before its turn is
      // skipped with started still false, so enabling it later queues it again.
      if (!component->running || std::exchange(component->started, true)) continue;
      SetTicking(*component, true);
      Guarded([&] { component->OnStart(); });
    }
  }
}

void Lifecycle::FixedTick() {
  State().fixedTickers.ForEach([](Component& component) { component.OnFixedTick(); });
}

void Lifecycle::Tick() {
  State().tickers.ForEach([](Component& component) { component.OnTick(); });
}

void Lifecycle::LateTick() {
  State().lateTickers.ForEach([](Component& component) { component.OnLateTick(); });
}

template <class Hook>
void Lifecycle::Notify(const std::vector<Ref<Node>>& nodes, Hook hook) {
  Components listeners;
  for (Ref<Node> node : nodes) listeners.insert(listeners.end(), node->components.begin(), node->components.end());
  SortByOrder(listeners);
  for (Component* component : listeners) {
    if (component->created && !component->destroying && component->node->active) Guarded([&] { hook(*component); });
  }
}

void Lifecycle::NotifyParentChanged(Node& root) {
  if (root.active) Notify(root.Subtree(), [](Component& component) { component.OnParentChanged(); });
}

void Lifecycle::NotifyChildrenChanged(Ref<Node> node) {
  if (node && node->active) Notify({node}, [](Component& component) { component.OnChildrenChanged(); });
}

void Lifecycle::NotifyFocus(bool focused) {
  Notify(Scenes::AllNodes(), [=](Component& component) { component.OnFocusChanged(focused); });
}

void Lifecycle::NotifyPause(bool paused) {
  Notify(Scenes::AllNodes(), [=](Component& component) { component.OnPauseChanged(paused); });
}

void Lifecycle::NotifyQuit() {
  Notify(Scenes::AllNodes(), [](Component& component) { component.OnQuit(); });
}

void Lifecycle::DestroyLater(Ref<Object> object) { State().doomed.push_back(object); }

void Lifecycle::RunDestructionHooks(const std::vector<Ref<Object>>& objects) {
  std::vector<Node*> nodes;
  Components components;
  for (Ref<Object> object : objects) {
    if (const auto node = object.As<Node>()) Collect(*node, nodes);
    if (const auto component = object.As<Component>()) components.push_back(&*component);
  }
  // Marks and filters in one go. When a batch names both a parent and its child, the child is
  // collected twice, and its second entry is dropped here; so are nodes that an earlier batch has
  // marked.
  std::erase_if(nodes, [](Node* node) { return std::exchange(node->destroying, true); });
  for (Node* node : nodes) {
    node->active = false;
    components.insert(components.end(), node->components.begin(), node->components.end());
  }
  std::erase_if(components, [](Component* component) { return std::exchange(component->destroying, true); });
  SortByOrder(components);
  // What the others stand on (cameras, colliders) was created first, and so goes last.
  std::ranges::stable_partition(components, [](Component* c) { return c->traits.order > Component::EngineOrder; });

  for (Component* component : components) component->StopAllRoutines();
  // With destroying set, this can only switch components off. Every OnDisable therefore runs
  // before the first OnDestroy.
  for (Component* component : components) RefreshRunning(*component);
  for (Component* component : components) {
    if (component->created) Guarded([&] { component->OnDestroy(); });
    component->MarkDestroyed();
  }
  for (Node* node : nodes) node->MarkDestroyed();
}

void Lifecycle::DestroyBatch(const std::vector<Ref<Object>>& objects) {
  LifecycleState& state = State();
  state.batch.insert(state.batch.end(), objects.begin(), objects.end());
  ++state.batchDepth;
  RunDestructionHooks(objects);
  // A hook may destroy more objects and so enter here again. The inner call runs its hooks at
  // depth 2 and returns at 1, leaving its objects in the shared batch; the outermost call, back at
  // 0, unlinks and buries them all.
  if (--state.batchDepth > 0) return;

  std::vector<Ref<Node>> bereaved;
  for (Ref<Object> entry : std::exchange(state.batch, {})) {
    // An entry that no longer resolves, such as one buried along with its parent, fails both casts
    // and is passed over.
    Object* object = Resolve(entry.Id());
    if (auto* node = dynamic_cast<Node*>(object)) {
      // Noted before Bury clears the parent. The parents are told only after the whole batch is
      // unlinked, and those that are gone themselves are skipped.
      bereaved.push_back(node->parent);
      std::erase(node->Siblings(), node);
      Bury(*node);
    } else if (auto* component = dynamic_cast<Component*>(object)) {
      std::erase(component->node->components, component);
      Bury(*component);
    }
  }
  for (Ref<Node> parent : bereaved) NotifyChildrenChanged(parent);
}

void Lifecycle::Bury(Object& object) {
  if (auto* node = dynamic_cast<Node*>(&object)) {
    // The lists are emptied as they are walked, so a buried node points to no other.
    for (Node* child : std::exchange(node->children, {})) Bury(*child);
    for (Component* component : std::exchange(node->components, {})) Bury(*component);
    node->parent = nullptr;
    node->Retire();
  } else {
    auto& component = static_cast<Component&>(object);
    component.destroying = true;  // it may have been added by a hook of the batch
    component.Retire();
  }
  // The graveyard owns the object from here on.
  State().graveyard.emplace_back(&object);
}

void Lifecycle::FinishDestruction() {
  LifecycleState& state = State();
  while (!state.doomed.empty()) DestroyBatch(std::exchange(state.doomed, {}));
  // Moved out first, so the objects die with this local while the state already has an empty
  // graveyard to take new ones.
  const auto freed = std::exchange(state.graveyard, {});
}

Ref<Scene> Lifecycle::CreateScene(SceneDefinition definition) { return new Scene(std::move(definition)); }

void Lifecycle::Populate(Scene& scene) {
  const Ref<Node> stage = Node::CreateDormant(scene.Address());
  // Joins the scene before the builder runs, so that if it throws, UnloadNow finds the unfinished
  // tree among the scene's roots.
  stage->MoveToScene(&scene);
  scene.definition.build(stage);

  // A copy, since relinking a root takes it off the stage's own list. The stage is destroyed only
  // after that, and so takes none of them with it.
  std::vector<Node*> roots = stage->children;
  for (Node* root : roots) root->Relink(nullptr, &scene, Keep::WorldPose);
  if (stage->components.empty()) {
    DestroyBatch({stage});
  } else {
    stage->dormant = false;
    roots.push_back(&*stage);
  }
  // One call for all the roots, so every one is active before the first OnCreate.
  RefreshActivity(roots);
}

void Lifecycle::Free(Scene& scene) {
  scene.Retire();
  State().graveyard.emplace_back(static_cast<Object*>(&scene));
}

}  // namespace Engine::Internal
