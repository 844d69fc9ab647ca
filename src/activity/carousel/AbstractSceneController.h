#pragma once

#include <ranges>

#include "activity/carousel/TransitionData.h"
#include "engine/streams/Subject.h"
#include "foundation/timing/TimeOutManager.h"
#include "input/touch/Touchables.h"

namespace KanvoVesko {

enum class SceneChangeState { None, In, InComplete, Out };

// The part of AbstractSceneController that does not depend on the controller's class.
class SceneControllerBase : public Component, public IActiveSceneCheck, public ITimeOutController {
 public:
  Ref<TransitionData> transitionData;
  float timeOutPeriod = 8;

  bool IsActiveScene() const final { return transitionData->IsActiveScene(); }

  // An override does its own work, and then calls these.
  virtual void HandleTransitionIn() { Publish(SceneChangeState::In); }
  virtual void HandleTransitionInComplete();
  virtual void HandleTransitionAway();

  void ResetTimeout() override { timeOutManager.ResetTimer(timeOutPeriod); }
  void CancelTimeout() override { timeOutManager.Stop(); }
  void RegisterTimeOutHandler(Ref<ITimeOutHandler> handler) { timeOutManager.Register(handler); }
  void UnregisterTimeOutHandler(Ref<ITimeOutHandler> handler) { timeOutManager.Unregister(handler); }

 protected:
  // Without a carousel, it runs its own transition in.
  void OnStart() override;
  void OnDestroy() override { timeOutManager.Clear(); }

  // Taps and releases restart the idle timer, and it is silent during a drag. For a draggable, removal first ends the
  // touch as if the finger were lifted.
  void AddTimeoutHandlers(Ref<AbstractTappable> touchable);
  void RemoveTimeoutHandlers(Ref<AbstractTappable> touchable);
  void AddTimeoutHandlers(const std::ranges::range auto& touchables) {
    for (const auto& touchable : touchables) AddTimeoutHandlers(touchable);
  }
  void RemoveTimeoutHandlers(const std::ranges::range auto& touchables) {
    for (const auto& touchable : Snapshot(touchables)) RemoveTimeoutHandlers(touchable);
  }

  TimeOutManager timeOutManager;

 private:
  virtual void Publish(SceneChangeState state) = 0;
};

// The base of a carousel activity's controller T. It calls HandleTimeOut again and again while its scene is fully in
// view and the child does nothing.
template <class T>
class AbstractSceneController : public SceneControllerBase {
 public:
  static Ref<T> Instance() { return instance; }
  // It lasts for the whole run, so a scene that is loaded again first hears how its last visit ended.
  static const Stream<SceneChangeState>& SceneChangeObservable() { return Phase(); }

 protected:
  void OnCreate() override { instance = static_cast<T*>(this); }
  void OnDestroy() override {
    SceneControllerBase::OnDestroy();
    instance = nullptr;
  }

 private:
  static WatchedValue<SceneChangeState>& Phase() {
    static WatchedValue<SceneChangeState> phase;
    return phase;
  }
  void Publish(SceneChangeState state) final { Phase().Set(state); }

  static inline Ref<T> instance;
};

}  // namespace KanvoVesko
