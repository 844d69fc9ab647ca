/*
 * Collects input events as they arrive and plays them out step by step. The Inject calls append to
 * queues in the one Devices object; in the pointer phase of each frame it moves queued events into
 * the visible state, then hands fingers and wheel turns to the dispatcher. The query functions
 * read that state, so their answers hold still between steps, apart from focus loss and the values
 * that are set directly.
 */
#include "engine/input/Input.h"

#include <deque>
#include <set>

#include "engine/core/Application.h"
#include "engine/core/Frame.h"
#include "engine/core/Lists.h"
#include "engine/input/internal/Dispatch.h"

namespace Engine::Input {
namespace {

struct KeyEvent {
  enum class Kind { Down, Up, Text };

  Kind kind;
  KeyboardKey key = KeyboardKey::Other;
  std::string text;
};

struct WheelEvent {
  Vec2 position;
  Vec2 notches;
};

// The queues that the platform fills, and this step's view of them.
class Devices {
 public:
  Devices() {
    Frame::On(Phase::Pointer).Add(Unowned, [this] { Advance(); });
    Application::OnFocusChanged().Add(Unowned, [this](bool focused) {
      if (!focused) LetGoOfEverything();
    });
  }

  void QueueFinger(int id, FingerPhase phase, Vec2 position = {}) {
    const FingerState event{id, phase, position};
    if (phase == FingerPhase::Began) {
      // If the finger is down, this puts a Cancelled ahead of the new Began; otherwise the check
      // below drops it. Two presses of one id in a row thus play as Began, Cancelled, Began over
      // three steps.
      QueueFinger(id, FingerPhase::Cancelled);
      downIds.insert(id);
    } else if (!downIds.contains(id)) {
      return;
    }
    if (event.IsLifted()) downIds.erase(id);
    fingerQueue.push_back(event);
  }

  std::vector<FingerState> fingers;
  std::deque<KeyEvent> keyQueue;
  std::vector<WheelEvent> wheelQueue;
  std::set<KeyboardKey> pressedKeys, heldKeys;
  std::string typedText;
  bool textEntryActive = false;
  // About 1 g long: 0.5 and 0.866 squared add up to 1.
  Vec3 tilt{0, -0.5f, -0.866f};

 private:
  void Advance() {
    // Fingers and keys are both brought up to date before the first receiver runs, so receivers
    // see the whole step whichever is called first.
    AdvanceFingers();
    AdvanceKeys();
    for (const FingerState& finger : Snapshot(fingers)) Internal::DispatchFinger(finger);
    // The queue is emptied first, so a wheel turn injected by a receiver waits for the next step.
    for (const WheelEvent& wheel : std::exchange(wheelQueue, {}))
      Internal::DispatchWheel(wheel.position, wheel.notches);
  }

  void AdvanceFingers() {
    std::erase_if(fingers, [](const FingerState& finger) { return finger.IsLifted(); });
    // Lifted fingers stayed visible for one step and are gone now; the rest start at rest with
    // their delta cleared.
    for (FingerState& finger : fingers) finger = {finger.id, FingerPhase::Stationary, finger.position};

    std::set<int> waitingIds;
    for (const FingerState& event : std::exchange(fingerQueue, {})) {
      // Once one event of a finger has to wait, its later ones wait too. Otherwise, in Moved,
      // Cancelled, Began, Moved, the last move would join the first and overtake the two between.
      // Other fingers are not held up.
      if (!waitingIds.contains(event.id) && TryApply(event)) continue;
      waitingIds.insert(event.id);
      fingerQueue.push_back(event);
    }
  }

  // False when the finger has another phase in this step already. Moves add up.
  bool TryApply(const FingerState& event) {
    const auto finger = std::ranges::find(fingers, event.id, &FingerState::id);
    if (finger == fingers.end()) {
      fingers.push_back(event);
      return true;
    }
    const bool isMove = event.phase == FingerPhase::Moved;
    // A move to the same place is used up without a change of phase.
    if (isMove && event.position == finger->position) return true;
    if (finger->phase != FingerPhase::Stationary && !(isMove && finger->phase == FingerPhase::Moved)) return false;

    finger->phase = event.phase;
    if (isMove) {
      // From (0, 0), moves to (3, 0) and (3, 4) in one step give a delta of (3, 4). Lifts carry no
      // position of their own, so the finger keeps its last one.
      finger->delta += event.position - finger->position;
      finger->position = event.position;
    }
    return true;
  }

  // A key with a meaning of its own ends the step's batch, which keeps it in order with the text.
  void AdvanceKeys() {
    pressedKeys.clear();
    typedText.clear();
    while (!keyQueue.empty()) {
      const KeyEvent event = std::move(keyQueue.front());
      keyQueue.pop_front();
      typedText += event.text;
      if (event.kind == KeyEvent::Kind::Up) heldKeys.erase(event.key);
      if (event.kind != KeyEvent::Kind::Down) continue;
      pressedKeys.insert(event.key);
      heldKeys.insert(event.key);
      // With "ab", Enter and "c" queued, this step shows "ab" and Enter, and the next one "c". The
      // key's up also waits, so even a KeyStroke of such a key is held for a step.
      if (event.key != KeyboardKey::Other) return;
    }
  }

  // Presses that no step has seen yet never happen.
  void LetGoOfEverything() {
    fingerQueue.clear();
    downIds.clear();
    for (const FingerState& finger : fingers) {
      // Queued directly, because QueueFinger would drop it now that downIds is empty. Fingers end
      // in the coming step, while held keys are let go at once.
      if (!finger.IsLifted()) fingerQueue.push_back({finger.id, FingerPhase::Cancelled});
    }
    keyQueue.clear();
    heldKeys.clear();
  }

  std::vector<FingerState> fingerQueue;
  std::set<int> downIds;  // once the queue has been played
};

Devices& TheDevices() {
  // Built by the first call into Input, which also subscribes it to the frame and to focus
  // changes.
  static Devices devices;
  return devices;
}

}  // namespace

// The reference follows the steps: the list behind it changes with each one, so copy it to keep
// it.
const std::vector<FingerState>& Fingers() { return TheDevices().fingers; }
int FingerCount() { return CountOf(Fingers()); }

bool WasPressed(KeyboardKey key) { return TheDevices().pressedKeys.contains(key); }
bool WasAnyKeyPressed() { return !TheDevices().pressedKeys.empty(); }
bool IsHeld(KeyboardKey key) { return TheDevices().heldKeys.contains(key); }
bool IsAnyKeyHeld() { return !TheDevices().heldKeys.empty(); }

const std::string& TypedText() { return TheDevices().typedText; }
bool IsTextEntryActive() { return TheDevices().textEntryActive; }
void SetTextEntryActive(bool active) { TheDevices().textEntryActive = active; }

Vec3 Tilt() { return TheDevices().tilt; }

void Inject::FingerDown(int id, Vec2 position) { TheDevices().QueueFinger(id, FingerPhase::Began, position); }
void Inject::FingerMove(int id, Vec2 position) { TheDevices().QueueFinger(id, FingerPhase::Moved, position); }
void Inject::FingerUp(int id) { TheDevices().QueueFinger(id, FingerPhase::Ended); }
void Inject::FingerCancel(int id) { TheDevices().QueueFinger(id, FingerPhase::Cancelled); }

void Inject::KeyDown(KeyboardKey key) { TheDevices().keyQueue.push_back({KeyEvent::Kind::Down, key}); }
void Inject::KeyUp(KeyboardKey key) { TheDevices().keyQueue.push_back({KeyEvent::Kind::Up, key}); }
void Inject::KeyStroke(KeyboardKey key) {
  KeyDown(key);
  KeyUp(key);
}
void Inject::Text(std::string text) {
  TheDevices().keyQueue.push_back({.kind = KeyEvent::Kind::Text, .text = std::move(text)});
}
void Inject::Wheel(Vec2 position, Vec2 notches) { TheDevices().wheelQueue.push_back({position, notches}); }
// Takes effect at once, without a queue.
void Inject::Tilt(Vec3 gravity) { TheDevices().tilt = gravity; }

}  // namespace Engine::Input
