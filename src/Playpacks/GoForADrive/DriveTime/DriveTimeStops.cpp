/*
 * Runs what the family can do at a stop and the props that stand there. OnStart finds the car and
 * the figures through the scene controller and hooks up listeners; Entering then opens the stop's
 * interactions once the car has parked, and Exiting closes them again. At the petrol station the
 * nozzle's connect and disconnect events drive the sounds and decide when tap navigation ends. The
 * props work on their own, through touch and brick events.
 */
#include "Playpacks/GoForADrive/DriveTime/DriveTimeStops.h"

#include "Playpacks/GoForADrive/DriveTime/DriveTimeActivities.h"
#include "Playpacks/GoForADrive/DriveTime/DriveTimeCar.h"
#include "Playpacks/GoForADrive/DriveTime/DriveTimeConsumables.h"
#include "Playpacks/GoForADrive/DriveTime/DriveTimeSceneController.h"
#include "Playpacks/GoForADrive/DriveTime/DriveTimeTokkel.h"
#include "Playpacks/GoForADrive/DriveTimeHoldableTapNavigation.h"
#include "Playpacks/GoForADrive/GoForADrive_AudioID.h"
#include "activity/sound/SoundPlayer.h"
#include "bricks/behaviours/ReturnToOrigin.h"
#include "engine/render/Camera.h"
#include "foundation/collections/CoreExtensions.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::GoForADrive {
namespace {

using namespace GoForADrive_AudioID;
using Audio::SoundPlayer;

// Looked up afresh on each call and possibly null, so the callers here test the result before
// using it.
Ref<DriveTimeSceneController> Scene() { return DriveTimeSceneController::Instance(); }

// Zorbin and Koshel, once each.
void AddFamily(std::vector<Ref<Tokkels::Tokkel>>& figures) {
  const auto scene = Scene();
  if (!scene) return;
  // Both are converted to the base type so that one list can hold them; either may be null.
  for (const Ref<Tokkels::Tokkel> figure :
       {Ref<Tokkels::Tokkel>(scene->Zorbin()), Ref<Tokkels::Tokkel>(scene->Koshel())}) {
    // Skips a missing figure and one that is already listed: a list that holds Zorbin gains only
    // Koshel, and a second call adds nothing.
    if (figure && !Contains(figures, figure)) figures.push_back(figure);
  }
}

void Shake(Ref<Node> piece) {
  // The two interactions are looked up separately at or below the piece, so a piece with only one
  // of them still plays that one.
  if (const auto hop = piece->GetInChildren<HopInteraction>()) hop->Play();
  if (const auto punch = piece->GetInChildren<PunchRotationInteraction>()) punch->Play();
}

}  // namespace

const AbstractDriveTimeOneShotBackground::BackgroundTargets& AbstractDriveTimeOneShotBackground::TargetsOf(
    Ref<Tokkels::KanvoZorbinTokkel> figure) const {
  // Only Koshel is singled out. Any other character, not just Zorbin, gets zorbinTargets.
  return figure->GetCharacter() == Tokkels::Character::Koshel ? koshelTargets : zorbinTargets;
}

Vec3 AbstractDriveTimeOneShotBackground::GetTokkelJumpOutTarget(Ref<Tokkels::KanvoZorbinTokkel> figure) const {
  // Reads the position without a test, so both sets of targets need a JumpOutTarget before a
  // figure gets out.
  return TargetsOf(figure).JumpOutTarget->Position();
}

Ref<AbstractActivityController> AbstractDriveTimeOneShotBackground::GetTokkelActivity(
    Ref<Tokkels::KanvoZorbinTokkel> figure) const {
  return TargetsOf(figure).Activity;
}

// ---- Roadworks

void DriveTimeTrafficLight::OnStart() {
  // Kept for Toggle. Without a material the state still flips and the light still hops; only the
  // picture stays as it was.
  brickMaterial = trafficLightMesh->Get<KanvoBrickMaterial>();
  isStopped = true;
  if (brickMaterial) brickMaterial->SetDecal(redLight);
}

void DriveTimeTrafficLight::Toggle() {
  // The state flips before the decal is chosen, so the picture shows the new state: the first call
  // after OnStart turns isStopped from true to false and shows green.
  isStopped = !isStopped;
  if (brickMaterial) brickMaterial->SetDecal(isStopped ? redLight : greenLight);
  Hop();
}

void DriveTimeTrafficLight::Hop() {
  if (animator) animator->SetTrigger(HopTrigger);
}

void DriveTimeOneShotBackgroundRoadworks::OnStart() {
  // The five seconds run from OnStart and not from parking, so this hop is independent of the one
  // that Toggle causes in Entering.
  StartRoutine(Utils::DoAfter(firstHopDelay, {trafficLight, &DriveTimeTrafficLight::Hop}));
  if (const auto scene = Scene(); scene && fieldAnimalActivity) {
    for (const auto& figure : {scene->Zorbin(), scene->Koshel()}) {
      if (figure) fieldAnimalActivity->potentialCrowdTokkels.push_back(figure);
    }
  }
}

void DriveTimeOneShotBackgroundRoadworks::Entering() {
  // The family has no task here: parking alone completes the stop, and the light turns green at
  // the same moment.
  IsComplete = true;
  trafficLight->Toggle();
}

// ---- Petrol station

void DriveTimeOneShotBackgroundPetrolStation::OnStart() {
  if (hoseHandle) {
    const Ref<BrickConnectivity> nozzle = hoseHandle->GetBrickConnectivity();
    nozzle->onConnectedToOther.Add(this, &DriveTimeOneShotBackgroundPetrolStation::HoseAttached);
    nozzle->onDisconnectedFromOther.Add(this, &DriveTimeOneShotBackgroundPetrolStation::HoseDettached);
  }
  if (const auto scene = Scene()) car = scene->Car();
  for (Ref<DriveTimeConsumableSpawner> spawner : consumableSpawners) {
    AddFamily(spawner->Tokkels());
    // The listener goes on before the first spawn, so that HandleConsumableSpawned also hears of
    // the first snack.
    spawner->OnSpawned.Add(this, &DriveTimeOneShotBackgroundPetrolStation::HandleConsumableSpawned);
    spawner->SpawnNewConsumable();
  }
}

void DriveTimeOneShotBackgroundPetrolStation::HandleConsumableSpawned(Ref<IConsumable> consumable) {
  // Holds one snack at a time; the latest to spawn, from whichever spawner, replaces the one
  // before.
  activeConsumable = consumable;
  if (const auto pickup = consumable->transform()->Get<DriveTimeTapPlayPickup>()) AddFamily(pickup->Tokkels());
}

bool DriveTimeOneShotBackgroundPetrolStation::IsOnPump() const {
  // Without a station the nozzle counts as off the pump. hoseHandle is not tested here, so callers
  // check it first.
  return hoseStation && hoseHandle->GetBrickConnectivity()->IsConnectedTo(hoseStation->GetBrickConnectivity());
}

void DriveTimeOneShotBackgroundPetrolStation::Entering() {
  if (!hoseHandle) return;
  // The nozzle's first hole is what plugs onto pegs. The car's petrol cap and each figure's right
  // hand are registered as possible partners below, so the nozzle needs at least one hole.
  const Ref<Hole> hole = hoseHandle->GetBrickConnectivity()->holes.at(0);
  if (car && car->PetrolCapBrickConnectivity())
    hole->AddPotentialLogicalPeg(car->PetrolCapBrickConnectivity()->pegs.at(0));
  if (const auto scene = Scene()) {
    for (Ref<DriveTimeTokkel> figure : scene->Tokkels()) {
      if (const auto hand = figure->VirtualBrick_RightHand()) hole->AddPotentialLogicalPeg(hand->pegs.at(0));
    }
  }
  if (const auto navigation = hoseHandle->Get<DriveTimeHoldableTapNavigation>(); navigation && car) {
    if (const auto scene = Scene()) {
      for (Ref<DriveTimeTokkel> figure : scene->Tokkels()) {
        // Any figure with a right hand can hold the nozzle, but only Koshel carries it to the car
        // on a tap.
        if (figure->GetCharacter() == Tokkels::Character::Koshel) navigation->AddTokkel(figure);
      }
    }
    navigation->AddTarget(car, car->PetrolCapBrickConnectivity());
  }
  // Holds back the wobble for the first second after parking; HandleTimeout does nothing to the
  // hose until this flag is set.
  StartRoutine(Utils::DoAfter(1, {this, [this] { isWobbleAvailable = true; }}));
}

void DriveTimeOneShotBackgroundPetrolStation::EndTapNavigation() {
  // Undoes the navigation set up in Entering. It can run twice in one stop, first when the nozzle
  // leaves the filled car and again in Exiting, so removing a figure or target that is already
  // gone must do no harm.
  const auto navigation = hoseHandle->Get<DriveTimeHoldableTapNavigation>();
  if (!navigation) return;
  if (const auto scene = Scene()) {
    for (Ref<DriveTimeTokkel> figure : scene->Tokkels()) {
      if (figure->GetCharacter() == Tokkels::Character::Koshel) navigation->RemoveTokkel(figure);
    }
  }
  if (car) navigation->RemoveTarget(car);
}

void DriveTimeOneShotBackgroundPetrolStation::Exiting() {
  if (activeConsumable) {
    if (const auto touch = activeConsumable->transform()->Get<TouchInput>()) {
      // The touch in progress is ended before touch is switched off, so that a snack in someone's
      // fingers is let go first. The hose gets the same order below.
      touch->CancelTouch(true);
      touch->SetTouchable(false);
    }
  }
  for (Ref<DriveTimeConsumableSpawner> spawner : consumableSpawners) spawner->TakeBack();
  if (!hoseHandle) return;
  hoseHandle->GetTouchInput()->CancelTouch(true);
  hoseHandle->SetTouchable(false);
  // A nozzle left on the car, in a hand or lying about goes home; one already on the pump stays
  // put.
  if (!IsOnPump()) {
    if (const auto origin = hoseHandle->Get<ReturnToOrigin>()) origin->Return();
  }
  EndTapNavigation();
}

void DriveTimeOneShotBackgroundPetrolStation::HandleTimeout() {
  const auto scene = Scene();
  if (!scene || !hoseHandle) return;
  const Ref<BrickConnectivity> nozzle = hoseHandle->GetBrickConnectivity();
  for (Ref<DriveTimeTokkel> figure : scene->Tokkels()) {
    // A held nozzle takes precedence: the first figure found holding it waves at the camera, and
    // the hose does not wobble.
    if (Contains(figure->HeldBricks(), nozzle)) return figure->WaveAt(Camera::MainEvenIfOff()->GetNode());
  }
  if (hoseHandle->IsDragging() || !isWobbleAvailable || !IsOnPump()) return;
  // Cleared before the cooldown starts, so timeouts inside it are dropped. With 0.6 seconds,
  // timeouts at 0, 0.4 and 0.7 give a wobble at 0 and at 0.7.
  isWobbleAvailable = false;
  StartRoutine(Utils::DoAfter(wobbleCooldown, {this, [this] { isWobbleAvailable = true; }}));
  hoseHandle->HandleTimeout(Right);
}

void DriveTimeOneShotBackgroundPetrolStation::HoseAttached() {
  // exchange returns the old value and stores false, so the first attachment passes silently and
  // the second is the first to be heard.
  if (std::exchange(isFirstAttachment, false)) return;
  SoundPlayer::Instance()->PlaySoundOnTransform(SFX::gfd_drivetime_petrol_nozzle_attach, hoseHandle->GetNode());
}

void DriveTimeOneShotBackgroundPetrolStation::HoseDettached(Ref<BrickConnectivity>, Ref<BrickConnectivity> other) {
  // Pulling the nozzle off the pump, out of a hand or out of a car that is not yet full keeps tap
  // navigation going; only leaving the cap of a filled car ends it.
  if (car && car->IsFilled() && other == car->PetrolCapBrickConnectivity()) EndTapNavigation();
  SoundPlayer::Instance()->PlaySoundOnTransform(SFX::gfd_drivetime_petrol_nozzle_detach, hoseHandle->GetNode());
}

// ---- Props

void DriveTimeCarStopTappableTrigger::OnStart() {
  for (Ref<TouchInput> input : touchInputs) input->onTap.Add(this, &DriveTimeCarStopTappableTrigger::HandleTap);
  if (const auto scene = Scene()) {
    for (Ref<DriveTimeTokkel> figure : scene->Tokkels()) {
      if (figure->GetCharacter() == targetCharacter) {
        // Looked up once, and the first match wins. If no figure matches, this stays null and taps
        // do nothing.
        currentTokkel = figure;
        break;
      }
    }
  }
}

void DriveTimeCarStopTappableTrigger::HandleTap() {
  const auto scene = Scene();
  // The figure must be out of the car, at a completed halt and idle, so a second tap does not
  // restart an activity that is already running.
  if (!currentTokkel || !scene || currentTokkel->IsInCar() ||
      scene->GameState() != DriveTimeSceneController::GameStates::Stopped ||
      !currentTokkel->CurrentActivity().As<DriveTimeIdleActivity>()) {
    return;
  }
  // One up in a fall or a jump, let go over the stop or on its way into the car, is left to land: the interruption
  // would cut the move short and leave it hanging in the air, where no finger reaches it.
  if (currentTokkel->IsAboveTheGround()) return;
  // The current action ends before the new activity takes over, so the two do not both move the
  // figure.
  currentTokkel->InterruptCurrentAction();
  currentTokkel->SetCurrentActivity(targetActivity);
}

void DriveTimeQueuePosition::SetCustomer(Ref<Node> value) {
  // The old customer's listener comes off first, so a drag of someone who has left cannot free the
  // place for the next. Setting the same customer again therefore leaves one listener, and null
  // just empties the place.
  if (listenedTo) {
    listenedTo->onDragBegin.Remove(this, &DriveTimeQueuePosition::HandleCustomerDragged);
    listenedTo = nullptr;
  }
  customer = value;
  if (customer) {
    listenedTo = customer->Get<TouchInput>();
    // A customer without a TouchInput still occupies the place, but only another SetCustomer call
    // can free it.
    if (listenedTo) listenedTo->onDragBegin.Add(this, &DriveTimeQueuePosition::HandleCustomerDragged);
  }
}

// Removes this very handler from onDragBegin while that event is calling it.
void DriveTimeQueuePosition::HandleCustomerDragged() { SetCustomer(nullptr); }

void DriveTimeRubbleInteraction::OnCreate() {
  for (Ref<TouchInput> piece : rubble) piece->onTap.Add(this, &DriveTimeRubbleInteraction::HandleTapped);
}

void DriveTimeRubbleInteraction::HandleTapped() {
  CoreExtensions::Shuffle(rubble);
  for (Ref<TouchInput> piece : rubble) {
    // Each piece, the tapped one included, draws its own delay between 0 and 0.15 seconds, so the
    // heap rattles unevenly instead of moving as one.
    StartRoutine(Utils::DoAfter(Random::Range(0, maxDelay), {piece, [piece] { Shake(piece->GetNode()); }}));
  }
}

void DriveTimeHideOnAttached::OnCreate() {
  // Switches this component's own node, not the brick's. brickConnectivity is used untested, so it
  // must be assigned before OnCreate runs.
  brickConnectivity->onOtherBrickConnected.Add(this, [this] { GetNode()->SetActive(false); });
  brickConnectivity->onOtherBrickDisconnected.Add(this, [this] { GetNode()->SetActive(true); });
}

}  // namespace KanvoVesko::GoForADrive
