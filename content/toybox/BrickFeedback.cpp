/*
 * Answers touches, connections and falls with sounds and a short squash. OnCreate hooks the
 * brick's signals and OnCollisionEnter hears impacts; both go through Play, which keeps a rest
 * time for each sound id.
 */
#include "content/toybox/BrickFeedback.h"

#include "engine/audio/Sounds.h"
#include "engine/tween/Tweens.h"

namespace Content {
namespace {

constexpr float ClickRest = 0.05f, DropRest = 0.4f;
constexpr float AudibleImpactSpeed = 1.5f;
constexpr Vec3 SquashBy{0.07f, -0.08f, 0.07f};
constexpr float SquashSeconds = 0.22f;

}  // namespace

void BrickFeedback::OnCreate() {
  const Ref<BrickConnectivity> brick = Get<BrickConnectivity>();
  Get<TouchInput>()->onTouchBegin.Add(this, [this] {
    Play(touchSound, ClickRest);
    Squash();
  });
  brick->onConnectedToOther.Add(this, [this] {
    Play(clickSound, ClickRest);
    Squash();
  });
  brick->onDisconnectedFromOther.Add(this, [this] { Play(unclickSound, ClickRest); });
}

void BrickFeedback::OnCollisionEnter(const Collision& collision) {
  const bool isTheFallingOne = collision.own->Body() != nullptr;
  if (isTheFallingOne && Magnitude(collision.relativeVelocity) > AudibleImpactSpeed) Play(dropSound, DropRest);
}

// A sound's first call finds 0 in the map. With a rest of 0.4, a drop heard at 2.0 s keeps that id
// quiet until 2.4 s.
void BrickFeedback::Play(const std::string& sound, float restSeconds) {
  float& until = quietUntil[sound];
  if (Time::Now() < until) return;
  until = Time::Now() + restSeconds;
  Sounds::Play(sound);
}

void BrickFeedback::Squash() {
  const Ref<Node> look = Get<BrickConnectivity>()->meshesParent;
  if (!look) return;
  // Finishing the old punch first keeps quick touches from starting a new one at a half-squashed
  // scale.
  squash.Kill(Finish::Yes);
  squash = Tweens::PunchScale(look, SquashBy, SquashSeconds, {.vibrato = 12, .elasticity = 0.5f});
}

}  // namespace Content
