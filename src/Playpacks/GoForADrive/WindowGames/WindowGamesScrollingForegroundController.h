#pragma once

#include <functional>

#include "activity/scenery/ScrollingBackground.h"
#include "foundation/Prelude.h"

namespace KanvoVesko::GoForADrive {

class WindowGamesScrollingForegroundController;

// One piece of the band that passes the car's window, from its start marker (left edge) to its end marker.
class WindowGamesScrollingElement : public Component, public IScrollable {
 public:
  Ref<Node> startBounds, endBounds;

  void Scroll(Vec3 amount) override { GetNode()->Translate(amount); }
  // It has gone back into the pool.
  virtual void FinishScrolling() {}
  virtual void SetController(Ref<WindowGamesScrollingForegroundController> owner) { controller = owner; }

  float Width() const { return endBounds->LocalPosition().x - startBounds->LocalPosition().x; }
  Ref<Node> StartBounds() const { return startBounds; }
  Ref<Node> EndBounds() const { return endBounds; }

 protected:
  Ref<WindowGamesScrollingForegroundController> controller;
};

// Reuses what it made, scanning on from where it last stopped, and grows on demand up to `maxPoolSize` entries.
template <class T>
class WgObjectPool {
 public:
  struct PoolObject {
    T Object{};
    bool IsAvailable = true;
  };

  WgObjectPool(std::function<T()> createFunc, std::function<void(T)> actionOnGet,
               std::function<void(T)> actionOnRelease, std::function<void(T)> actionOnDestroy, int poolSize,
               int maxPoolSize)
      : createFunc(std::move(createFunc)),
        actionOnGet(std::move(actionOnGet)),
        actionOnRelease(std::move(actionOnRelease)),
        actionOnDestroy(std::move(actionOnDestroy)),
        pool(std::max(poolSize, 0)),
        maxPoolSize(maxPoolSize) {}

  // None when every entry is busy and the pool is full.
  T Get();
  void Release(T object);
  void Clear();

  int Count() const { return CountOf(pool); }

 private:
  T Take(PoolObject& entry) {
    entry.IsAvailable = false;
    actionOnGet(entry.Object);
    return entry.Object;
  }

  std::function<T()> createFunc;
  std::function<void(T)> actionOnGet, actionOnRelease, actionOnDestroy;
  std::vector<PoolObject> pool;
  int maxPoolSize = 100;
  int poolIndex = 0;
};

// Moves a row of elements along `direction` between its two bounds. An element whose right edge has passed the start
// bound goes back into the pool, and the band is kept filled up to the end bound, the templates taken in turn.
class WindowGamesScrollingForegroundController : public Component {
 public:
  using Element = Ref<WindowGamesScrollingElement>;
  static constexpr int MaxPoolSize = 100;

  Ref<Node> startBounds, endBounds;
  float speed = 1;
  Vec3 direction = Left;
  float startPosition = 0;  // world x of the first element's left edge
  bool autoStart = false, autoInitialize = false;
  std::vector<Template<WindowGamesScrollingElement>> foregroundTemplates;

  float Speed() const { return speed; }
  void SetSpeed(float value) { speed = value; }
  bool IsScrolling() const { return isScrolling; }
  // Left to right.
  const std::vector<Element>& ActiveForegrounds() const { return activeForegrounds; }

  void Initialize();
  void StartScrolling();
  void StopScrolling();
  // Everything on the band goes back into the pool.
  void Clear();
  void SetStartPosition(float position);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void ClampStartPosition();
  // With its start bound at x, at the controller's height and depth. False when the pool has none to give.
  bool AppendAt(float x);
  Routine ScrollRoutine();

  std::vector<Element> activeForegrounds;
  std::unique_ptr<WgObjectPool<Element>> pool;
  RoutineHandle scrollingRoutine;
  int templateIndex = 0;
  bool isScrolling = false;
};

// Turns the car's wheels about their axles while the activity runs.
class WindowGamesSpinningTires : public Component {
 public:
  std::vector<Ref<Node>> wheelTransforms;
  float speed = 200;  // degrees a second
  Vec3 wheelAxisLocalOrientation = Right;

  void StartSpinning();
  void StopSpinning();
  Routine SpinRoutine();

 private:
  RoutineHandle spinRoutine;
};

}  // namespace KanvoVesko::GoForADrive
