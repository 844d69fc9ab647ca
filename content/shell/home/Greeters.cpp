/*
 * Puts two bears before the covers and makes them react to the player. AddGreeter builds the
 * figure, its collider and its touch input, then fills in a Greeter. From there a single value,
 * pull, drives the behaviour: drags of the cover flow push it away from zero, each tick lets it
 * sink back, and it decides the running speed, the heading and whether the bear may wave.
 */
#include "activity/sound/SoundPlayer.h"
#include "content/SceneLayers.h"
#include "content/figures/FigureRig.h"
#include "content/shell/home/Home.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "figures/AnimationId.h"
#include "input/touch/TouchInput.h"
#include "shell/coverflow/CoverFlowView.h"

namespace Content::Home {
namespace {

constexpr float BearScale = 0.29f;

// A bear that waves now and then, runs along while the covers are dragged, and giggles when it is tapped.
class Greeter : public AbstractTappable {
 public:
  Ref<Animator> animator;
  Ref<CoverFlowView> covers;
  std::string giggle;
  float firstWave = 0;
  float restingYaw = 180;

  void HandleTap(PointerEvent) override {
    animator->SetTrigger(AnimationId::Laugh);
    SoundPlayer::Instance()->PlaySound(giggle);
  }

 protected:
  void OnStart() override {
    // The first waves come after 0.6 and 3.4 seconds and both repeat every 7, so the bears stay
    // 2.8 seconds apart.
    CallRepeating(firstWave, WaveInterval, &Greeter::Wave);
    // A drag of a fourteenth of the screen is enough for a full pull; the clamp keeps longer drags
    // from storing up more running.
    covers->onDragUpdate.Add(this, [this](float amount) { pull = Clamp(pull + amount * PullPerScreen, -1, 1); });
  }

  void OnTick() override {
    // A full pull is gone after TiringSeconds. MoveTowards stops at exactly 0, which the
    // comparisons with 0 here and in Wave rely on.
    pull = MoveTowards(pull, 0, Time::Delta() / TiringSeconds);
    animator->SetFloat(AnimationId::WalkSpeed, std::abs(pull) * RunSpeed);
    // The ground slides with the finger, so the bear runs against it.
    const float yaw = pull == 0 ? restingYaw : 180 - RunningTurn * Engine::Sign(pull);
    GetNode()->SetLocalEulerAngles(Up *
                                   MoveTowardsAngle(GetNode()->LocalEulerAngles().y, yaw, TurnSpeed * Time::Delta()));
  }

 private:
  void Wave() {
    // A wave that falls due during a run is dropped, and the next chance comes a full interval
    // later.
    if (pull == 0) animator->SetTrigger(Random::Value() < CheerChance ? AnimationId::Cheer : AnimationId::Wave);
  }

  static constexpr float WaveInterval = 7, CheerChance = 0.3f;
  static constexpr float PullPerScreen = 14, TiringSeconds = 0.5f;
  static constexpr float RunSpeed = 5, RunningTurn = 50, TurnSpeed = 480;

  float pull = 0;  // -1..1, positive while the covers go left
};

void AddGreeter(Ref<Node> stage, Ref<CoverFlowView> covers, Bear bear, float x, float firstWave) {
  // Turns both bears about 15 degrees towards the middle: 165 at x = -0.68 and 195 at x = 0.68.
  const float yaw = 180 + 22 * x;
  const Ref<Node> root = stage->AddChild(FigureName(bear), {x, GroundLevel, -2.25f}, Euler(0, yaw, 0));
  root->SetLocalScale(One * BearScale);
  root->SetLayer(SceneLayers::Props);
  const BearBody body = AddBearBody(root, bear);
  const auto collider = root->Add<BoxCollider>();
  // In the bear's own units, which the root's scale shrinks: 1.1 wide here is about 0.32 in the
  // scene.
  collider->size = {1.1f, body.height, 1};
  collider->center = Up * body.height / 2;
  root->Add<TouchInput>()->isDraggable = false;
  AddBlinks(root, body);

  const auto greeter = root->Add<Greeter>();
  greeter->animator = body.animator;
  greeter->covers = covers;
  greeter->giggle = VoiceId(bear, "laugh");
  greeter->firstWave = firstWave;
  greeter->restingYaw = yaw;
}

}  // namespace

void AddGreeters(Ref<Node> stage, Ref<CoverFlowView> covers) {
  AddGreeter(stage, covers, Bear::Zorbin, -0.68f, 0.6f);
  AddGreeter(stage, covers, Bear::Tuvva, 0.68f, 3.4f);
}

}  // namespace Content::Home
