/*
 * Turns gestures into injected finger events and runs the step callback after each. Down, MoveBy,
 * Hold and Up are the basic moves, and Tap, Drag and Flick chain them. A finger must be up before
 * Down, and down before MoveBy or Up; otherwise a Failure is thrown.
 */
#include "tools/drive/Finger.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace Drive {
namespace {

constexpr float TapSeconds = 0.05f;
constexpr float RestSeconds = 0.2f;

}  // namespace

int StepsIn(float seconds) { return RoundToInt(seconds / Time::StepSeconds); }

void Finger::Down(const Target& target) {
  if (down) throw Failure(fmt::format("finger {} is down already", id));
  position = target.PressPoint();
  down = true;
  Input::Inject::FingerDown(id, position);
  step();
}

void Finger::MoveTo(const Target& target, float seconds) { MoveBy(target.Middle() - position, seconds); }

void Finger::MoveBy(Vec2 offset, float seconds) {
  RequireDown();
  const Vec2 start = position;
  const int steps = std::max(1, StepsIn(seconds));
  for (int i = 1; i <= steps; ++i) {
    // Worked out from the start each time, so that rounding errors do not pile up along the way.
    position = start + offset * i / steps;
    Input::Inject::FingerMove(id, position);
    step();
  }
}

void Finger::Hold(float seconds) {
  for (int i = StepsIn(seconds); i > 0; --i) step();
}

void Finger::Up() {
  RequireDown();
  down = false;
  Input::Inject::FingerUp(id);
  step();
}

void Finger::Tap(const Target& target) {
  Down(target);
  Hold(TapSeconds);
  Up();
}

void Finger::Drag(const Target& from, const Target& to, float seconds) {
  // Read before the press, so the destination stays put even if the press moves that target.
  const Vec2 end = to.Middle();
  Down(from);
  MoveTo(end, seconds);
  Hold(RestSeconds);
  Up();
}

void Finger::Flick(const Target& from, const Target& to, float seconds) {
  const Vec2 end = to.Middle();
  Down(from);
  MoveTo(end, seconds);
  Up();
}

void Finger::RequireDown() const {
  if (!down) throw Failure(fmt::format("finger {} is not down", id));
}

}  // namespace Drive
