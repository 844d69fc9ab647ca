#pragma once

#include "tools/drive/Target.h"

namespace Drive {

class Driver;

// What a button leads out of, from the inside out. It is told by the words of its name, so a new screen is understood
// once its buttons are named like the others.
enum class WayOut {
  None,
  Overlay,   // Close, Ok, Negative, Hide
  Question,  // Positive, where there is no other answer
  Activity,  // Back, Exit
  Scene,     // Home
};
WayOut WayOutOf(Ref<Node> node);

// Plays on as a grown-up would who is handed the tablet: waits a minute, closes what is open, leaves the activity,
// picks up every figure, and goes to the home screen. Only a scene that was not made for children may need the back
// key. Throws a Failure at the first thing that cannot be done.
void CheckForDeadEnds(Driver& app);

}  // namespace Drive
