#pragma once

#include "tests/support/Testing.h"
#include "tools/drive/Finger.h"

namespace Testing {

// A real finger for a test that builds a few nodes and does not start the app. It needs a main camera and colliders,
// or a canvas. Targets are nodes, components, names, pixels (Vec2) or world points (Vec3).
//
//   Finger finger, second(1);
//   finger.Tap(prop);     finger.Down(brick); finger.MoveBy({200, 0}, 0.5f); finger.Up();
class Finger : public Drive::Finger {
 public:
  explicit Finger(int id = 0) : Drive::Finger(id, [] { Step(); }) {}
};

// Takes it to the screen's left edge and on beyond, and lets go of it there, out of sight.
inline void LetGoBeyondTheLeftEdge(Drive::Finger& finger, const Drive::Target& target) {
  finger.Down(target);
  finger.MoveTo(Vec2{5, Screen::Size().y * 0.7f}, 0.4f);
  finger.MoveBy({-300, 0}, 0.3f);
  finger.Up();
}

}  // namespace Testing
