#pragma once

#include <functional>

#include "tools/drive/Moves.h"
#include "tools/drive/Target.h"

// The hand of a child who knows the game: one finger, apart from the toddler's, and the waiting between moves. What it
// cannot do (a thing out of reach, a wait that runs out) throws a Failure, and the play it belongs to is over.
namespace Drive::Hands {

inline constexpr int FingerId = 20;

// Puts the finger down there, or moves it there if it is down.
void Press(Vec2 at);
void Lift();

Moves Tap(Target target);
// Comes to rest before it lets go.
Moves Drag(Target from, Target to, float seconds);
// The same by way of other places, each reached in that time.
Moves Stroke(std::vector<Target> places, float seconds);
// Keeps the finger where `where` says, step by step, until `done`; fails after `seconds`.
Moves Hold(std::function<Vec2()> where, std::function<bool()> done, float seconds);
// Drags the sky once, towards the view being centred on that x, from `from` across the screen, near its top.
Moves PanTowards(float x, float from = 0.5f);
Moves WaitUntil(std::function<bool()> condition, float seconds, std::string what);
Moves Pause(float seconds);

}  // namespace Drive::Hands
