/*
 * Keeps a strip of scenery pieces filled between two bounds by recycling them through a pool, and
 * turns wheels with a separate per-frame routine. Callbacks built in OnCreate tie the pool to the
 * strip: AppendAt lists a piece it has taken, and releasing one unlists it and hides it. Pieces on
 * the strip are therefore given back through the pool, not erased directly. The pool exists only
 * once OnCreate has run, so filling and scrolling must come later.
 */
#include "Playpacks/GoForADrive/WindowGames/WindowGamesScrollingForegroundController.h"

#include "foundation/app/ColorLogger.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::GoForADrive {

// Looks at each entry at most once, beginning after the one last looked at. With three entries and
// poolIndex 3, Mod gives 0 and the search wraps to the front.
template <class T>
T WgObjectPool<T>::Get() {
  const int count = CountOf(pool);
  for (int visited = 0; visited < count; ++visited) {
    PoolObject& entry = pool.at(Utils::Mod(poolIndex, count));
    poolIndex = Utils::Mod(poolIndex, count) + 1;
    // Entries start empty and are filled when first reached. If createFunc gives nothing, the
    // object stays empty, so a later search tries createFunc again.
    if (!entry.Object) {
      entry.Object = createFunc();
      return Take(entry);
    }
    if (entry.IsAvailable) return Take(entry);
  }
  if (count >= maxPoolSize) {
    ColorLogger::LogWarning("Pool is full. No further objects being added");
    return {};
  }
  ColorLogger::LogWarning("Growing pool");
  pool.push_back({createFunc(), true});
  return Take(pool.back());
}

// Takes the object by value because the callback may erase the list element that the caller passed
// in. An object the pool does not hold is ignored.
template <class T>
void WgObjectPool<T>::Release(T object) {
  for (PoolObject& entry : pool) {
    if (entry.Object != object) continue;
    entry.IsAvailable = true;
    actionOnRelease(object);
    return;
  }
}

template <class T>
void WgObjectPool<T>::Clear() {
  for (const PoolObject& entry : pool) actionOnDestroy(entry.Object);
  pool.clear();
}

template class WgObjectPool<WindowGamesScrollingForegroundController::Element>;

void WindowGamesScrollingForegroundController::OnCreate() {
  const auto create = [this]() -> Element {
    if (foregroundTemplates.empty()) return {};
    const auto element = foregroundTemplates.at(templateIndex).Instantiate(GetNode());
    element->SetController(this);
    element->GetNode()->SetActive(false);
    templateIndex = (templateIndex + 1) % CountOf(foregroundTemplates);
    return element;
  };
  const auto onGet = [](Element element) {
    if (element) element->GetNode()->SetActive(true);
  };
  const auto onRelease = [this](Element element) {
    std::erase(activeForegrounds, element);
    if (!element) return;
    element->FinishScrolling();
    element->GetNode()->SetActive(false);
  };
  const auto onDestroy = [](Element element) {
    if (element) Destroy(element->GetNode());
  };
  pool = std::make_unique<WgObjectPool<Element>>(create, onGet, onRelease, onDestroy, CountOf(foregroundTemplates),
                                                 MaxPoolSize);
  if (autoInitialize) Initialize();
}

void WindowGamesScrollingForegroundController::OnStart() {
  if (autoStart && autoInitialize) StartScrolling();
}

void WindowGamesScrollingForegroundController::OnDestroy() {
  // The routine moves pieces that the pool is about to destroy, so it stops first.
  StopScrolling();
  if (pool) pool->Clear();
}

void WindowGamesScrollingForegroundController::ClampStartPosition() {
  startPosition = std::max(startPosition, startBounds->Position().x);
  startPosition = std::min(startPosition, endBounds->Position().x);
}

void WindowGamesScrollingForegroundController::SetStartPosition(float position) {
  startPosition = position;
  ClampStartPosition();
}

bool WindowGamesScrollingForegroundController::AppendAt(float x) {
  const Element element = pool->Get();
  if (!element) return false;
  activeForegrounds.push_back(element);
  const Ref<Node> node = element->GetNode();
  const Vec3 here = GetNode()->Position();
  // Turns the wanted left edge into a node position. A pivot 2 units right of its start marker,
  // placed for x = 8, goes to 10.
  node->SetPosition({x + (node->Position().x - element->startBounds->Position().x), here.y, here.z});
  return true;
}

// With a start of 0, an end of 10 and widths of 4, pieces go at 0, 4 and 8. Pieces already on the
// strip stay, so filling it afresh needs Clear first.
void WindowGamesScrollingForegroundController::Initialize() {
  ClampStartPosition();
  float x = startPosition;
  while (x < endBounds->Position().x) {
    if (!AppendAt(x)) break;
    x += activeForegrounds.back()->Width();
    // Without width, x would not advance and pieces would pile up until the pool ran out.
    if (activeForegrounds.back()->Width() <= 0) break;
  }
}

void WindowGamesScrollingForegroundController::StartScrolling() {
  if (isScrolling) return;
  scrollingRoutine.Stop();
  isScrolling = true;
  scrollingRoutine = StartRoutine(ScrollRoutine());
}

void WindowGamesScrollingForegroundController::StopScrolling() {
  if (!isScrolling) return;
  isScrolling = false;
  scrollingRoutine.Stop();
}

void WindowGamesScrollingForegroundController::Clear() {
  StopScrolling();
  // Each release erases from activeForegrounds, so the loop walks a copy.
  for (const Element& element : Snapshot(activeForegrounds)) pool->Release(element);
}

Routine WindowGamesScrollingForegroundController::ScrollRoutine() {
  while (isScrolling) {
    const Vec3 amount = direction * speed * Time::Delta();
    for (const Element& element : Snapshot(activeForegrounds)) element->Scroll(amount);

    if (!activeForegrounds.empty()) {
      const Element& first = activeForegrounds.front();
      if (startBounds->Position().x >= first->GetNode()->Position().x + first->endBounds->LocalPosition().x) {
        pool->Release(first);
      }
    }
    // An empty band, as on a screen so wide that the start lay on the end bound, starts again at the end bound.
    float right = endBounds->Position().x;
    if (!activeForegrounds.empty()) {
      const Element& last = activeForegrounds.back();
      right = last->GetNode()->Position().x + last->endBounds->LocalPosition().x;
    }
    // Joining at the last right edge leaves no gap: if it has moved to 9.7 and the bound is at 10,
    // the new piece starts at 9.7.
    if (endBounds->Position().x >= right) AppendAt(right);
    co_await NextFrame();
  }
}

void WindowGamesSpinningTires::StartSpinning() {
  // Two routines at once would turn the wheels at double speed.
  spinRoutine.Stop();
  spinRoutine = StartRoutine(SpinRoutine());
}

void WindowGamesSpinningTires::StopSpinning() { spinRoutine.Stop(); }

Routine WindowGamesSpinningTires::SpinRoutine() {
  while (true) {
    const Quat turn = AngleAxis(speed * Time::Delta(), wheelAxisLocalOrientation);
    for (const Ref<Node>& wheel : wheelTransforms) {
      if (wheel) wheel->Rotate(turn);
    }
    co_await NextFrame();
  }
}

}  // namespace KanvoVesko::GoForADrive
