#pragma once

#include <deque>
#include <optional>

#include "engine/math/Random.h"
#include "tools/drive/Target.h"

namespace Drive {

// Plays like a toddler: taps, mashes, holds, wobbly drags, flicks and whole palms, mostly on things that answer and
// often several at once, with moments of looking away. Now and then a grown-up lets it through the age gate. It has its
// own random sequence, so it leaves the game's alone.
class Monkey {
 public:
  Monkey(std::uint64_t seed, int fingers, bool usesBackKey);

  // Injects the input of the coming step.
  void Act();
  // Lifts every finger and gives the focus back.
  void Stop();

 private:
  // What one finger will do, an entry a step: be at a pixel, or be off the glass.
  struct Track {
    std::deque<std::optional<Vec2>> plan;
    bool down = false;
  };

  void BeginSomething();
  void PlanTap(Track& track, Vec2 at);
  void PlanMash(Track& track);
  void PlanHold(Track& track);
  void PlanDrag(Track& track);
  void PlanFlick(Track& track);
  void PlanPalm();
  bool PlanBirthYear();
  void MashKeys();
  void LookAway();
  void ComeBack();
  void Play(int id);

  void PlanStroke(Track& track, Vec2 from, Vec2 to, float seconds, float wobble);
  void PlanRest(Track& track, float seconds);
  Vec2 PickSpot();
  bool Shuns(Ref<Node> node);
  Vec2 Scatter(float screenHeights);
  bool Chance(float probability) { return random.Value() < probability; }

  RandomGenerator random;
  std::vector<Track> tracks;
  bool usesBackKey;
  float restlessness;  // how often it takes a way out that it has thought of
  int stepsToNextIdea = 0;
  int stepsAway = 0;
};

}  // namespace Drive
