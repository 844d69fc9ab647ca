#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace Engine {

enum class FingerPhase { Began, Moved, Stationary, Ended, Cancelled };

// A finger in this step. It has one phase a step, so it never begins and ends in the same one.
struct FingerState {
  int id = 0;
  FingerPhase phase = FingerPhase::Began;
  Vec2 position;  // pixels from the bottom left
  Vec2 delta;

  bool IsLifted() const { return phase == FingerPhase::Ended || phase == FingerPhase::Cancelled; }
};

// Back is Escape on a keyboard. Letters and digits are Other, and arrive as typed text.
enum class KeyboardKey {
  Back,
  Enter,
  Backspace,
  Delete,
  Tab,
  LeftArrow,
  RightArrow,
  UpArrow,
  DownArrow,
  Home,
  End,
  Backquote,
  Other
};

// The devices as they are in this step; it changes just before the step's pointer events.
namespace Input {

// Oldest first, with those lifted in this step.
const std::vector<FingerState>& Fingers();
int FingerCount();

// Went down, or repeated, in this step.
bool WasPressed(KeyboardKey key);
inline bool WasBackPressed() { return WasPressed(KeyboardKey::Back); }
bool WasAnyKeyPressed();
bool IsHeld(KeyboardKey key);
bool IsAnyKeyHeld();

// UTF-8. It was typed before any key that was pressed in this step.
const std::string& TypedText();
// Whether a text field wants the keyboard; the window brings up the system's text entry for it.
bool IsTextEntryActive();
void SetTextEntryActive(bool active);

// Gravity as the device feels it, in g. At rest on a desktop y is -0.5.
Vec3 Tilt();

// How the window, the driver and tests feed the devices. Nothing happens inside these calls: events queue up, and the
// coming steps play them in order. Losing focus cancels every finger and lets go of every key.
namespace Inject {

// `id` is 0 or more. Pressing a finger that is down lifts it first; the other calls ignore a finger that is not down.
void FingerDown(int id, Vec2 position);
void FingerMove(int id, Vec2 position);
void FingerUp(int id);
// Like FingerUp, but never a click.
void FingerCancel(int id);

void KeyDown(KeyboardKey key);
void KeyUp(KeyboardKey key);
// Down, then up.
void KeyStroke(KeyboardKey key);
void Text(std::string text);
void Wheel(Vec2 position, Vec2 notches);
void Tilt(Vec3 gravity);

}  // namespace Inject
}  // namespace Input
}  // namespace Engine
