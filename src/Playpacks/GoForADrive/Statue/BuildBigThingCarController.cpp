/*
 * Runs the family car and the picture sign on the statue's stage. Seating is event driven:
 * ConnectCharacters only fastens each figure's body to a seat, and the car's own connectivity
 * events then set the sitting pose and the flags that DisconnectCharacters reads later. The sign
 * shows or hides a blueprint overlay that belongs to the scene, and swaps its own picture after a
 * delay. The figures and the overlay are both looked up through the scene controller at each call,
 * so without a scene those steps do nothing.
 */
#include "Playpacks/GoForADrive/Statue/BuildBigThingCarController.h"

#include "Playpacks/GoForADrive/GoForADrive_AudioID.h"
#include "Playpacks/GoForADrive/Statue/BuildBigThingCharactersController.h"
#include "Playpacks/GoForADrive/Statue/BuildBigThingSceneController.h"
#include "activity/sound/SoundPlayer.h"
#include "activity/ui/ScreenEffects.h"
#include "engine/render/Renderer.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/canvas/UiCanvas.h"
#include "foundation/extensions/TweenUtilityExtensions.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::GoForADrive {
namespace {

namespace SFX = GoForADrive_AudioID::SFX;

// Null while there is no scene instance, so callers test the result before using it.
Ref<BuildBigThingCharactersController> Characters() {
  const auto scene = BuildBigThingSceneController::Instance();
  return scene ? scene->Characters() : nullptr;
}

}  // namespace

// ---- The car

void BuildBigThingCarController::OnCreate() {
  connectivity->onOtherBrickConnected.Add(this, &BuildBigThingCarController::HandleBrickConnectedToCar);
  connectivity->onOtherBrickDisconnected.Add(this, &BuildBigThingCarController::HandleBrickDisconnectedFromCar);
  input->onTap.Add(this, &BuildBigThingCarController::HandleTap);
}

void BuildBigThingCarController::OnDestroy() {
  // Either reference may be empty by the time the car is torn down, so each is tested before its
  // handlers are taken off.
  if (connectivity) {
    connectivity->onOtherBrickConnected.RemoveAllOf(this);
    connectivity->onOtherBrickDisconnected.RemoveAllOf(this);
  }
  if (input) input->onTap.RemoveAllOf(this);
}

void BuildBigThingCarController::ConnectCharacters() {
  const auto characters = Characters();
  if (!characters) return;
  const auto seat = [](Ref<Tokkel> figure, Ref<Peg> peg) {
    const Ref<BrickConnectivity> body = figure->GetBrickConnectivity();
    // The figure is joined by its body's first hole. The sitting flag is not set here but in
    // HandleBrickConnectedToCar, so the handlers from OnCreate must be in place before this runs.
    body->Connect(peg, body->holes.at(0), true);
  };
  seat(characters->Koshel(), frontSeat);
  seat(characters->Zorbin(), backSeat);
}

void BuildBigThingCarController::DisconnectCharacters() {
  const auto characters = Characters();
  if (!characters) return;
  // A figure whose flag was never set is left alone, along with whatever connection it has
  // elsewhere.
  if (zorbinIsSitting) characters->Zorbin()->GetBrickConnectivity()->Disconnect(true);
  if (koshelIsSitting) characters->Koshel()->GetBrickConnectivity()->Disconnect(true);
}

void BuildBigThingCarController::SetPegsActive(bool value) {
  frontSeat->GetNode()->SetActive(value);
  backSeat->GetNode()->SetActive(value);
}

void BuildBigThingCarController::HandleBrickConnectedToCar(Ref<BrickConnectivity>, Ref<BrickConnectivity> other) {
  const auto characters = Characters();
  const auto figure = other->Get<KanvoZorbinTokkel>();
  // A figure that sits down with full hands lets go of its brick first. The brick is put 2 units
  // above the centre of the stage and given a rigid body, so it drops onto the stage instead of
  // riding along.
  if (characters && figure && characters->IsHolding(figure)) {
    const auto scene = BuildBigThingSceneController::Instance();
    characters->DropItem(figure, scene->CenterStage()->Position() + Up * 2, true);
  }
  const auto animator = other->Get<Animator>();
  // An ordinary brick put on the car has no animator and leaves both flags as they are.
  if (!animator) return;
  animator->SetBool(AnimationId::IsSitting, true);
  if (characters && figure == characters->Zorbin()) {
    zorbinIsSitting = true;
  } else {
    koshelIsSitting = true;
  }
}

void BuildBigThingCarController::HandleBrickDisconnectedFromCar(Ref<BrickConnectivity>, Ref<BrickConnectivity> other) {
  if (const auto animator = other->Get<Animator>()) animator->SetBool(AnimationId::IsSitting, false);
}

void BuildBigThingCarController::HandleTap(PointerEvent) {
  // While a shake is running, further taps neither hoot nor restart it. OnKill empties the handle,
  // which lets the next tap through.
  if (carTween.IsActive()) return;
  SoundPlayer::Instance()->PlaySoundOnTransform(SFX::gfd_car_horn, GetNode());
  // The shake, 2 degrees on each axis, goes to the pivot and not to carTransform, which the intro
  // drives, so the two have separate targets.
  carTween = Tweens::ShakeRotation(pivotTransform, One * ShakeDegrees, ShakeSeconds)
                 .SetLoops(2)
                 .SetYoyo(2)
                 .OnKill({this, [this] { carTween = nullptr; }});
}

// ---- The sign

void BuildBigThingTappableSign::HandleTap(PointerEvent) {
  const auto scene = BuildBigThingSceneController::Instance();
  const auto overlay = scene ? scene->InspirationSignButton() : nullptr;
  if (overlay) PanelFade::Show(overlay->GetNode(), overlay);
}

void BuildBigThingTappableSign::HideOverlay() {
  const auto scene = BuildBigThingSceneController::Instance();
  const auto overlay = scene ? scene->InspirationSignButton() : nullptr;
  if (overlay) PanelFade::Hide(overlay->GetNode(), overlay);
}

void BuildBigThingTappableSign::ReplaceSign() {
  // Tapping stops at once, while the old picture stays up for SwapDelay, 2 seconds.
  SetTappable(false);
  // A repeated call starts the wait afresh instead of queueing a second swap: calls at 0 and 1.5
  // seconds give one swap at 3.5 seconds.
  waitingRoutine.Stop();
  waitingRoutine = StartRoutine(Utils::DoAfter(SwapDelay, {this, [this] {
                                                             image->sprite = freeBuildInspirationImage;
                                                             image->GetNode()->SetLocalScale(One * FreeBuildScale);
                                                           }}));
}

void BuildBigThingTappableSign::Signal() { GameUtils::TweenUtilityExtensions::Wobble(GetNode(), GetNode()->Forward()); }

void BuildBigThingTappableSign::OnDestroy() {
  // The waiting swap writes to the image, so it is stopped before the base class tears down.
  waitingRoutine.Stop();
  AbstractTappable::OnDestroy();
}

}  // namespace KanvoVesko::GoForADrive
