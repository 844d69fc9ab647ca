/*
 * Plays gestures with a single finger as coroutines that yield once per game step. Press and Lift
 * inject their events at once; the gestures call them and leave the stepping to whoever calls
 * Next. One flag for the whole process tells whether the finger is down, so a gesture dropped
 * halfway leaves it down until Lift is called.
 */
#include "tools/drive/Hands.h"

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "tools/drive/Finger.h"

namespace Drive::Hands {
namespace {

bool isDown = false;

}  // namespace

void Press(Vec2 at) {
  isDown ? Input::Inject::FingerMove(FingerId, at) : Input::Inject::FingerDown(FingerId, at);
  isDown = true;
}

void Lift() {
  if (std::exchange(isDown, false)) Input::Inject::FingerUp(FingerId);
}

Moves Tap(Target target) {
  Press(target.PressPoint());
  co_yield NextStep;
  Lift();
  co_yield NextStep;
}

Moves Drag(Target from, Target to, float seconds) {
  for (Moves stroke = Stroke({from, to}, seconds); stroke.Next();) co_yield NextStep;
}

Moves Stroke(std::vector<Target> places, float seconds) {
  Vec2 at = places.at(0).PressPoint();
  Press(at);
  co_yield NextStep;
  const int steps = std::max(1, StepsIn(seconds));
  for (std::size_t next = 1; next < places.size(); ++next) {
    const Vec2 from = at;
    for (int i = 1; i <= steps; ++i) {
      // The target's middle is read again on every step, so the finger follows a place that moves.
      // Each leg takes the full time: three places at 0.5 s make 1 s of travel.
      at = Lerp(from, places[next].Middle(), static_cast<float>(i) / static_cast<float>(steps));
      Press(at);
      co_yield NextStep;
    }
  }
  for (Moves rest = Pause(Finger::DragSeconds / 2); rest.Next();) co_yield NextStep;
  Lift();
  co_yield NextStep;
}

// Ends with the finger still down, so the caller has to lift it or go on from there.
Moves Hold(std::function<Vec2()> where, std::function<bool()> done, float seconds) {
  for (int steps = StepsIn(seconds); !done(); --steps) {
    if (steps <= 0) throw Failure("a hold that does not end");
    Press(where());
    co_yield NextStep;
  }
}

Moves PanTowards(float x, float from) {
  constexpr float NearEnough = 0.25f, SkyHeight = 0.97f, Stride = 0.3f, SettleSeconds = 0.3f;
  const auto viewX = [] { return Camera::Main()->Position().x; };
  const Vec2 screen = Screen::Size();
  const float way = x > viewX() ? 1 : -1;
  Vec2 at = Vec2{from, SkyHeight} * screen;
  Press(at);
  co_yield NextStep;
  while ((x - viewX()) * way > NearEnough / 2 && std::abs(at.x / screen.x - from) < Stride) {
    // The finger moves against the way the view should go, and slows as it nears: 5 units off
    // gives the cap of 20 pixels a step, 1 unit gives 8.
    at.x -= way * Clamp(std::abs(x - viewX()) * 8, 2.f, 20.f);
    Press(at);
    co_yield NextStep;
  }
  for (Moves rest = Pause(SettleSeconds); rest.Next();) co_yield NextStep;
  Lift();
  co_yield NextStep;
  for (Moves rest = Pause(SettleSeconds); rest.Next();) co_yield NextStep;
}

Moves WaitUntil(std::function<bool()> condition, float seconds, std::string what) {
  for (int steps = StepsIn(seconds); !condition(); --steps) {
    if (steps <= 0) throw Failure(fmt::format("no {} after {} s", what, seconds));
    co_yield NextStep;
  }
}

Moves Pause(float seconds) {
  for (int steps = StepsIn(seconds); steps > 0; --steps) co_yield NextStep;
}

}  // namespace Drive::Hands
