#pragma once

#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/math/Rotation.h"

namespace Engine {

class Component;
class Node;

namespace Internal {

struct Lifecycle;

// Component's own hooks, named through a subclass. A friend of Component, so that they are within reach here whoever
// asks; an override, whatever its access, is not Component's own and fails the default argument.
struct OwnHooks {
  using Hook = void (Component::*)();
  template <class T, Hook = &T::OnFixedTick>
  static void FixedTick();
  template <class T, Hook = &T::OnTick>
  static void Tick();
  template <class T, Hook = &T::OnLateTick>
  static void LateTick();
  template <class T, Hook = &T::OnMoved>
  static void Moved();
};

// The hooks that a component class overrides are the ones the engine calls.
template <class T>
concept OverridesOnFixedTick = !requires { OwnHooks::FixedTick<T>(); };
template <class T>
concept OverridesOnTick = !requires { OwnHooks::Tick<T>(); };
template <class T>
concept OverridesOnLateTick = !requires { OwnHooks::LateTick<T>(); };
template <class T>
concept OverridesOnMoved = !requires { OwnHooks::Moved<T>(); };

}  // namespace Internal

enum class IncludeInactive : bool { No, Yes };

// A behaviour or a piece of data on a node. Made by Node::Add; the node destroys it. Its constructor cannot see the
// node yet: set up in OnCreate.
//
// Any hook may add, destroy, deactivate and reparent, itself included, and `this` stays valid memory until the step
// ends. A hook that is not overridden costs nothing.
class Component : public Object {
 public:
  // Components wake and tick by this and then in the order they were added. A class may declare its own.
  static constexpr int Order = 0;
  // For the engine's components that others use from their OnCreate.
  static constexpr int EngineOrder = -1000;

  Ref<Node> GetNode() const { return node; }
  const std::string& Name() const;
  Vec3 Position() const;

  // Disabling stops the ticks, but not routines or delayed calls.
  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);
  // Between OnEnable and OnDisable.
  bool IsActiveAndEnabled() const { return running; }

  // Look-ups from this component's node; see Node.
  template <class T>
  Ref<T> Get() const;
  template <class T>
  Ref<T> GetInParent(IncludeInactive inactive = IncludeInactive::No) const;
  template <class T>
  Ref<T> GetInChildren(IncludeInactive inactive = IncludeInactive::No) const;
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(IncludeInactive inactive = IncludeInactive::No) const;

  // On an inactive node this logs a warning and starts nothing.
  RoutineHandle StartRoutine(Routine routine);
  RoutineHandle StartRoutine(std::function<Routine()> closure) { return StartRoutine(Routine::From(closure)); }
  void StopAllRoutines();

  // Delayed calls of this component's own methods, in scaled time. They outlast deactivation.
  template <class Self>
  void CallAfter(float delay, void (Self::*method)()) {
    Schedule(delay, 0, {static_cast<Self*>(this), method});
  }
  template <class Self>
  void CallRepeating(float delay, float interval, void (Self::*method)()) {
    Schedule(delay, interval, {static_cast<Self*>(this), method});
  }
  // Without a method: any of them.
  void CancelCalls(FunctionKey method = {});
  bool HasPendingCall(FunctionKey method = {}) const;

 protected:
  Component() = default;

  // Once, when the node is first active; also for a disabled component.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before the first tick.
  virtual void OnStart() {}
  virtual void OnFixedTick() {}
  virtual void OnTick() {}
  virtual void OnLateTick() {}
  virtual void OnDisable() {}
  // Only if OnCreate ran.
  virtual void OnDestroy() {}

  // The hooks below reach created components on active nodes, enabled or not.
  virtual void OnFocusChanged(bool /*focused*/) {}
  virtual void OnPauseChanged(bool /*paused*/) {}
  virtual void OnQuit() {}
  // The node or one of its ancestors has a new parent.
  virtual void OnParentChanged() {}
  // A child came, went or changed its place.
  virtual void OnChildrenChanged() {}

  // The node's world pose went stale; not called again until someone has read it. For caches: it runs in the middle
  // of the move, on any created component, so set a flag and do nothing else.
  virtual void OnMoved() {}

 private:
  friend class Node;
  friend struct Internal::Lifecycle;
  friend struct Internal::OwnHooks;

  struct Traits {
    int order = 0;
    bool fixedTicks = false, ticks = false, lateTicks = false, watchesMoves = false;
  };

  template <class T>
  static constexpr Traits TraitsOf() {
    using namespace Internal;
    return {T::Order, OverridesOnFixedTick<T>, OverridesOnTick<T>, OverridesOnLateTick<T>, OverridesOnMoved<T>};
  }

  void Schedule(float delay, float interval, Callback<> call);

  Ref<Node> node;
  Traits traits;
  bool enabled = true, created = false, running = false, started = false, destroying = false;
  std::vector<RoutineHandle> routines;
};

}  // namespace Engine
