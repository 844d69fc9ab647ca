/*
 * Turns a seeded random sequence into touch, key and focus input, one step at a time. Act counts
 * down to the next idea, which fills the plan of a free finger with one entry per step, and then
 * Play takes one entry from each finger's plan and injects it. Plans may run off the screen, as
 * points are clamped only on injection. While the monkey looks away nothing is played, and Stop
 * must come last to lift the fingers and restore the focus.
 */
#include "tools/drive/Monkey.h"

#include "engine/core/Application.h"
#include "engine/core/Lists.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "tools/drive/DeadEnds.h"
#include "tools/drive/Finger.h"

namespace Drive {
namespace {

enum class Idea { Tap, Mash, Hold, Drag, Flick, Palm, Stare, LookAway, Back, Keys };

// In percent.
constexpr std::pair<Idea, int> Odds[] = {
    {Idea::Tap, 27}, {Idea::Mash, 10}, {Idea::Hold, 8},     {Idea::Drag, 30}, {Idea::Flick, 11},
    {Idea::Palm, 5}, {Idea::Stare, 4}, {Idea::LookAway, 2}, {Idea::Back, 2},  {Idea::Keys, 1},
};

constexpr float AimedShare = 0.8f;
constexpr int AimAttempts = 30;        // in a wide scene most things are out of view
constexpr float NapShare = 0.2f;       // of stares: long enough for the idle prompts to come
constexpr float GrownUpShare = 0.08f;  // of ideas at the age gate
// A monkey that left whenever it could would never see the end of anything.
constexpr std::array Restlessness{0.01f, 0.03f, 0.1f, 1.f};
// Distances are in screen heights.
constexpr float AimError = 0.012f;
constexpr float Tremor = 0.002f;
constexpr float PalmRadius = 0.15f;

Idea PickIdea(RandomGenerator& random) {
  int roll = random.RangeInt(0, 100);
  // Walks down the table until the roll is used up. A roll of 30 leaves 3 after Tap and -7 after
  // Mash, so it means Mash. The shares must add up to 100, or the last return takes up the rest.
  for (const auto& [idea, percent] : Odds) {
    roll -= percent;
    if (roll < 0) return idea;
  }
  return Idea::Tap;
}

Vec2 OnGlass(Vec2 point) { return glm::clamp(point, Vec2(0), Screen::Size() - 1.f); }

}  // namespace

// The restlessness is drawn from `random`, so that must stay declared before it. The draw is made
// once and holds for the monkey's whole life.
Monkey::Monkey(std::uint64_t seed, int fingers, bool usesBackKey)
    : random(seed),
      tracks(fingers),
      usesBackKey(usesBackKey),
      restlessness(Restlessness[random.RangeInt(0, CountOf(Restlessness))]) {}

void Monkey::Act() {
  if (stepsAway > 0) {
    // The step that brings it back injects no touches; play goes on with the next one.
    if (--stepsAway == 0) ComeBack();
    return;
  }
  if (--stepsToNextIdea <= 0) BeginSomething();
  for (int id = 0; id < CountOf(tracks); ++id) Play(id);
}

void Monkey::Stop() {
  // The exchange also resets the count, so a second Stop does not come back again.
  if (std::exchange(stepsAway, 0) > 0) ComeBack();
  for (int id = 0; id < CountOf(tracks); ++id) {
    tracks[id].plan.clear();
    // With its plan cleared, a finger that is down gets its FingerUp here.
    Play(id);
  }
}

// Compares the entry with the finger's last state to choose down, move or up. An empty plan counts
// as being off the glass, so a stroke needs no closing entry to end in a lift.
void Monkey::Play(int id) {
  Track& track = tracks[id];
  std::optional<Vec2> at;
  if (!track.plan.empty()) {
    at = track.plan.front();
    track.plan.pop_front();
  }
  if (at && track.down) Input::Inject::FingerMove(id, OnGlass(*at));
  if (at && !track.down) Input::Inject::FingerDown(id, OnGlass(*at));
  if (!at && track.down) Input::Inject::FingerUp(id);
  track.down = at.has_value();
}

void Monkey::BeginSomething() {
  if (Chance(GrownUpShare) && PlanBirthYear()) return;
  stepsToNextIdea = StepsIn(random.Range(0.05f, 0.9f));
  // A finger whose plan has just run out is still down until Play lifts it. Given a new plan now,
  // it would slide to the new place without letting go.
  const auto free = std::ranges::find_if(tracks, [](const Track& track) { return track.plan.empty() && !track.down; });
  const Idea idea = PickIdea(random);
  if (idea == Idea::Stare) stepsToNextIdea = StepsIn(Chance(NapShare) ? random.Range(8, 11) : random.Range(1, 3));
  if (idea == Idea::LookAway) LookAway();
  // The root softens the restlessness, as Back is a rare idea already: 0.01 becomes a chance of
  // 0.1.
  if (idea == Idea::Back && usesBackKey && Chance(std::sqrt(restlessness))) Input::Inject::KeyStroke(KeyboardKey::Back);
  if (idea == Idea::Keys) MashKeys();
  if (idea == Idea::Palm) PlanPalm();
  // The ideas above need no free finger from here; those below do.
  if (free == tracks.end()) return;
  if (idea == Idea::Tap) PlanTap(*free, PickSpot());
  if (idea == Idea::Mash) PlanMash(*free);
  if (idea == Idea::Hold) PlanHold(*free);
  if (idea == Idea::Drag) PlanDrag(*free);
  if (idea == Idea::Flick) PlanFlick(*free);
}

void Monkey::PlanTap(Track& track, Vec2 at) {
  PlanStroke(track, at, at + Scatter(AimError), random.Range(0, 0.25f), 0);
  // An empty entry, so that taps planned one after another in the same track stay apart.
  track.plan.emplace_back();
}

void Monkey::PlanMash(Track& track) {
  const Vec2 spot = PickSpot();
  for (int i = random.RangeInt(3, 12); i > 0; --i) {
    // The scatter is drawn once per tap, so the finger keeps still while it is down.
    track.plan.insert(track.plan.end(), random.RangeInt(1, 5), spot + Scatter(AimError));
    track.plan.insert(track.plan.end(), random.RangeInt(1, 7), std::nullopt);
  }
}

void Monkey::PlanHold(Track& track) {
  track.plan.emplace_back(PickSpot());
  PlanRest(track, random.Range(0.4f, 4));
}

// Carries a thing to another thing, often by way of a change of mind, and sometimes to the very edge.
void Monkey::PlanDrag(Track& track) {
  track.plan.emplace_back(PickSpot());
  if (Chance(0.3f)) PlanRest(track, random.Range(0.1f, 0.6f));
  do {
    const Vec2 from = *track.plan.back();
    // Up to three screen heights away, which mostly lies outside and is clamped to the edge.
    const Vec2 to = Chance(0.15f) ? OnGlass(from + Scatter(3)) : PickSpot();
    PlanStroke(track, from, to, random.Range(0.25f, 1.4f), 0.08f);
    if (Chance(0.6f)) PlanRest(track, random.Range(0.1f, 0.7f));
  } while (Chance(0.3f));
}

void Monkey::PlanFlick(Track& track) {
  const Vec2 from = PickSpot();
  const Vec2 to = from + Scatter(0.7f);
  PlanStroke(track, from, to, random.Range(0.04f, 0.2f), 0);
}

// Every free finger lands close together, almost at once, and they smear the same way.
void Monkey::PlanPalm() {
  const Vec2 middle = PickSpot();
  const Vec2 smear = Scatter(0.4f);
  const float seconds = random.Range(0.2f, 1.5f);
  for (Track& track : tracks) {
    if (!track.plan.empty() || track.down) continue;
    // Zero to three empty entries in front, so the fingers do not all land in the same step.
    track.plan.resize(random.RangeInt(0, 4));
    const Vec2 from = middle + Scatter(PalmRadius);
    PlanStroke(track, from, from + smear, seconds * random.Range(0.8f, 1.2f), 0.02f);
  }
}

// False unless the age gate is showing.
bool Monkey::PlanBirthYear() {
  // Planned aside and moved in only when every key was found, so a failure leaves the first
  // finger's plan alone. The leading empty entry lifts that finger if it is down.
  Track typing{.plan = {std::nullopt}, .down = tracks.front().down};
  for (const char* name : {"KeyDelete", "KeyDelete", "KeyDelete", "Key1", "Key9", "Key8", "Key5"}) {
    const Ref<Node> key = Scenes::FindNode(name);
    const auto point = key ? ReachablePoint(key) : std::nullopt;
    if (!point) return false;
    PlanTap(typing, *point);
  }
  // One step per entry, so no other idea cuts in before the typing is done.
  stepsToNextIdea = CountOf(typing.plan);
  tracks.front() = std::move(typing);
  return true;
}

void Monkey::MashKeys() {
  constexpr std::array Keys{"a", "jjjjjjjjjjjj", " ", "7", "-", "<b>", "{0}", "%s", "\"", "ß", "ش", "🧸"};
  for (int i = random.RangeInt(1, 6); i > 0; --i) Input::Inject::Text(Keys[random.RangeInt(0, CountOf(Keys))]);
  if (Chance(0.3f)) Input::Inject::KeyStroke(KeyboardKey::Enter);
}

// Another window comes up, or the app goes to the background, with whatever fingers are down.
void Monkey::LookAway() {
  stepsAway = StepsIn(random.Range(0.05f, 1));
  // No FingerUp is injected. After the return, each finger starts afresh with a FingerDown.
  for (Track& track : tracks) track = {};
  Application::SetFocus(false);
  if (Chance(0.5f)) Application::SetPaused(true);
}

void Monkey::ComeBack() {
  Application::SetPaused(false);
  Application::SetFocus(true);
}

void Monkey::PlanStroke(Track& track, Vec2 from, Vec2 to, float seconds, float wobble) {
  const Vec2 bow = Scatter(wobble);
  const int steps = std::max(1, StepsIn(seconds));
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    // A full sine wave is zero at both ends, so wobble never shifts the start or the goal. The
    // path bows one way at a quarter and the other way at three quarters.
    track.plan.emplace_back(Lerp(from, to, t) + bow * std::sin(t * 2 * Pi));
  }
}

void Monkey::PlanRest(Track& track, float seconds) {
  // The plan must end in a place, not in an empty entry. Tremor is added to this fixed point, so
  // the finger does not drift.
  const Vec2 at = *track.plan.back();
  for (int i = StepsIn(seconds); i > 0; --i) track.plan.emplace_back(at + Scatter(Tremor));
}

Vec2 Monkey::PickSpot() {
  if (Chance(AimedShare)) {
    const auto receivers = Receivers();
    for (int attempt = 0; attempt < AimAttempts && !receivers.empty(); ++attempt) {
      const Ref<Node> node = receivers[random.RangeInt(0, CountOf(receivers))];
      const auto point = Shuns(node) ? std::nullopt : ReachablePoint(node);
      if (point) return *point + Scatter(AimError);
    }
  }
  // Also the way out when no receiver could be reached in the attempts above.
  return Vec2{random.Value(), random.Value()} * Screen::Size();
}

// The chance is drawn only for a way out of that rank or higher, so the order of the two tests
// shapes the random sequence.
bool Monkey::Shuns(Ref<Node> node) { return WayOutOf(node) >= WayOut::Activity && !Chance(restlessness); }

// Both axes use the screen's height, so the spread is round on a screen of any shape.
Vec2 Monkey::Scatter(float screenHeights) { return random.InsideUnitCircle() * screenHeights * Screen::Size().y; }

}  // namespace Drive
