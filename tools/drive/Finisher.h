#pragma once

#include "tools/drive/Monkey.h"
#include "tools/drive/Moves.h"

namespace Drive {

// Plays like a child who knows the games: where it recognises an activity it makes the next sensible move, on to the
// finale and into what follows, and now and then it is the toddler again for a while. Without that knowledge, or
// where it knows nothing, it is only the toddler.
class Finisher {
 public:
  Finisher(std::uint64_t seed, int fingers, bool usesBackKey, bool knowsTheGames);

  // Injects the input of the coming step.
  void Act();
  // Lifts every finger and gives the focus back.
  void Stop();

 private:
  bool PlayOn();
  void TakeTurns();

  Monkey toddler;
  RandomGenerator random;
  bool knowsTheGames;
  bool toddlersTurn = false;
  int stepsToNextTurn = 0;
  int started = 0;
  Moves play;
};

}  // namespace Drive
