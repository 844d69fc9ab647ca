#pragma once

#include <functional>

#include "tools/drive/Target.h"

namespace Drive {

// One finger on the screen, through the real input path. Each call runs the steps that it takes, and the game has
// heard of it by the time it returns.
class Finger {
 public:
  static constexpr float DragSeconds = 0.5f;

  Finger(int id, std::function<void()> step) : id(id), step(std::move(step)) {}

  void Down(const Target& target);
  // At an even speed; 0 seconds is one step.
  void MoveTo(const Target& target, float seconds = 0);
  // In pixels; this one may leave the screen.
  void MoveBy(Vec2 offset, float seconds = 0);
  void Hold(float seconds);
  void Up();

  void Tap(const Target& target);
  // Comes to rest before it lets go, so that nothing is thrown. Flick lets go at speed.
  void Drag(const Target& from, const Target& to, float seconds = DragSeconds);
  void Flick(const Target& from, const Target& to, float seconds = 0.15f);

  bool IsDown() const { return down; }
  Vec2 Position() const { return position; }

 private:
  void RequireDown() const;

  int id;
  std::function<void()> step;
  bool down = false;
  Vec2 position;
};

// The nearest whole number of steps.
int StepsIn(float seconds);

}  // namespace Drive
