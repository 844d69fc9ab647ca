/*
 * Plays the car's knock into the statue as one tween sequence, prompts the figures with taps that
 * no finger made, and brings back loose bricks from behind the plinth. The scene controller starts
 * the sequence and hands in what is to happen at the bump and at the end; once it is over, a timer
 * begins the search for fallen bricks. Leaving the scene stops the sequence and puts the car back
 * where OnCreate found it.
 */
#include "Playpacks/GoForADrive/GoForADrive_AudioID.h"
#include "Playpacks/GoForADrive/Statue/BuildBigThingBricksController.h"
#include "Playpacks/GoForADrive/Statue/BuildBigThingCarController.h"
#include "Playpacks/GoForADrive/Statue/BuildBigThingCharactersController.h"
#include "Playpacks/GoForADrive/Statue/BuildBigThingSceneController.h"
#include "activity/sound/SoundPlayer.h"
#include "engine/tween/Tweens.h"
#include "foundation/extensions/MiscExtensions.h"

namespace KanvoVesko::GoForADrive {
namespace {

namespace SFX = GoForADrive_AudioID::SFX;

constexpr int BumpVibrato = 10;
constexpr float BumpRandomness = 90;

void Play(const char* id) { SoundPlayer::Instance()->PlaySound(id); }

}  // namespace

Ref<Node> BuildBigThingIntroActivity::Car() const {
  return BuildBigThingSceneController::Instance()->CarController()->CarTransform();
}

void BuildBigThingIntroActivity::OnCreate() { carInitialPosition = Car()->Position(); }

void BuildBigThingIntroActivity::OnDestroy() { seq.Kill(); }

void BuildBigThingIntroActivity::PlayOnStart(Callback<> onBump, Callback<> onComplete) {
  const Ref<Node> car = Car();
  // Both stops are fixed here, before anything moves. The last one is counted from the start, not
  // from the obstacle: a car that starts at x = 10 ends at 11.5. With the default durations the
  // steps take 1.25, 0.5 and about 0.42 seconds.
  const Vec3 start = car->Position();
  const Tweens::Shake bump{.vibrato = BumpVibrato, .randomness = BumpRandomness, .fadeOut = true};
  seq = Tweens::Sequence()
            .SetEase(Ease::InOutQuad)
            .AppendCall({this, [] { Play(SFX::gfd_buildbigthing_car_reversing); }})
            .Append(Tweens::Move(car, obstacleBrick->Position() + ReverseStop, carMovementDuration))
            .AppendCall({this,
                         [onBump] {
                           Play(SFX::gfd_buildbigthing_car_crashing_peanut);
                           onBump();
                         }})
            .Append(Tweens::ShakeRotation(car, Up * carBumpRotation, carBumpDuration, bump))
            .Append(Tweens::Move(car, start + PullForward, carMovementDuration / 3))
            .AppendCall(onComplete)
            .OnComplete({this, &BuildBigThingIntroActivity::HandleIntroFinished});
}

void BuildBigThingIntroActivity::HandleIntroFinished() {
  seq = nullptr;
  RespawnBricksFallenBehindCar();
}

void BuildBigThingIntroActivity::HandleTransitionAway() {
  // Killed before the car is put back, as a running sequence would move it away again.
  seq.Kill();
  seq = nullptr;
  Car()->SetPosition(carInitialPosition);
  SoundPlayer::Instance()->StopSound(SFX::gfd_buildbigthing_car_reversing);
  SoundPlayer::Instance()->StopSound(SFX::gfd_buildbigthing_car_crashing_peanut);
}

void BuildBigThingIntroActivity::PlayZorbinPrompt(Callback<bool> onComplete) {
  const auto scene = BuildBigThingSceneController::Instance();
  const auto zorbin = scene->Characters()->Zorbin();
  // While he is dragged onComplete is not called, so the scene's chain of prompts ends here.
  if (zorbin->IsDragging()) return;
  scene->Characters()->HandleTokkelTap(zorbin, nullptr, onComplete);
}

void BuildBigThingIntroActivity::PlayKoshelPrompt(Callback<bool>) {
  const auto scene = BuildBigThingSceneController::Instance();
  const auto koshel = scene->Characters()->Koshel();
  if (koshel->IsDragging()) return;
  scene->Characters()->HandleTokkelTap(koshel, nullptr, {});
}

void BuildBigThingIntroActivity::RespawnBricksFallenBehindCar() {
  Streams::Timer(RespawnDelay).Subscribe(this, [this](int) {
    const auto scene = BuildBigThingSceneController::Instance();
    if (!scene) return;
    const Ref<BuildBigThingBricksController> bricks = scene->BController();
    if (bricks->Plinth().empty()) return;
    const float behind = bricks->Plinth().front()->Position().z;
    std::vector<Ref<BaseDraggableBrick>> fallen;
    for (Ref<BaseDraggableBrick> brick : bricks->Bricks()) {
      // A brick in a stack or still on the statue has connections and stays where it is.
      if (brick && !brick->IsDragging() && !brick->GetBrickConnectivity()->HasConnections() &&
          brick->Position().z > behind)
        fallen.push_back(brick);
    }
    // One brick per tick, since all go to the same point and would otherwise overlap: three bricks
    // drop after 0, 0.2 and 0.4 seconds, with index 0, 1 and 2. The list is captured by copy
    // because the ticks outlive this callback.
    Streams::Timer(0, RespawnInterval).Take(CountOf(fallen)).Subscribe(this, [fallen](int index) {
      // Each waits its turn, and may be flicked away, hoovered up or pushed through a wall meanwhile.
      const Ref<BaseDraggableBrick> brick = fallen.at(index);
      const auto scene = BuildBigThingSceneController::Instance();
      if (!brick || !scene || !Contains(scene->BController()->Bricks(), brick)) return;
      brick->GetNode()->SetPosition(WithY(scene->CenterStage()->Position(), RespawnHeight));
    });
  });
}

}  // namespace KanvoVesko::GoForADrive
