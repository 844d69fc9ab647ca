#pragma once

#include <span>

#include "engine/core/Scene.h"

namespace Engine::Internal {

// The one place that calls components' hooks and frees scene objects.
//
// Memory is freed only at the end of a step, outside any hook, so the raw pointers held here stay valid whatever a hook
// does; each is tested again before its turn.
struct Lifecycle {
  // Brings the trees' activity in line with their switches, and runs the hooks that follow from that.
  static void RefreshActivity(std::span<Node* const> roots);
  static void Wake(Component& component);
  static void RefreshRunning(Component& component);

  static void RunPendingStarts();
  static void FixedTick();
  static void Tick();
  static void LateTick();

  static void NotifyParentChanged(Node& root);
  static void NotifyChildrenChanged(Ref<Node> node);
  static void NotifyFocus(bool focused);
  static void NotifyPause(bool paused);
  static void NotifyQuit();

  static void DestroyLater(Ref<Object> object);
  // References to any of them stay readable until the last one's hooks have run.
  static void DestroyBatch(const std::vector<Ref<Object>>& objects);
  static void FinishDestruction();

  static Ref<Scene> CreateScene(SceneDefinition definition);
  // Runs the scene's builder, makes roots of what it built, and wakes them together.
  static void Populate(Scene& scene);
  static void MarkUnloaded(Scene& scene) { scene.MarkDestroyed(); }
  static void Free(Scene& scene);

 private:
  using Components = std::vector<Component*>;

  static void SortByOrder(Components& components);
  static void Collect(Node& root, std::vector<Node*>& nodes);
  static void UpdateActive(Node& node, Components& changed);
  static void SetTicking(Component& component, bool ticking);
  template <class Hook>
  static void Notify(const std::vector<Ref<Node>>& nodes, Hook hook);
  static void RunDestructionHooks(const std::vector<Ref<Object>>& objects);
  static void Bury(Object& object);
};

// The core's other parts, as the step drives them.
void AdvanceTime();
void SetInPhysicsStep(bool inside);
void DeliverBackgroundWork();
void ProcessSceneQueue();
void UnloadEverything();
// Holds templates' prototypes, out of sight of every search.
Ref<Scene> PrototypeScene();

enum class RoutinePass { Frame, PhysicsStep, EndOfFrame };
RoutineHandle PrepareRoutine(Owner owner, Routine routine);
void RunFirstStep(const RoutineHandle& prepared);
void ResumeRoutines(RoutinePass pass);
void RunDelayedCalls();
void AddDelayedCall(float delay, float interval, Callback<> call);

// Forgives the rounding in a sum of steps.
inline constexpr double TimeTolerance = 1e-6;

}  // namespace Engine::Internal
