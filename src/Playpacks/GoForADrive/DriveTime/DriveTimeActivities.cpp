/*
 * Runs what a figure does while it belongs to a stop activity, as chains of callbacks: entering
 * sets whether it can be touched and may start a walk, the arrival starts a turn, and the turn
 * leads to a wave, a stamp or the toilet play. The toilet, frustrated and time-out activities end
 * their chain in MoveOn, which passes the figure to finishedActivity only if it still belongs
 * here. The field activity also hands out queue places, each held by a figure's node and freed
 * when that figure leaves. The cow stands apart and reacts on a timer or a tap.
 */
#include "Playpacks/GoForADrive/DriveTime/DriveTimeActivities.h"

#include "Playpacks/GoForADrive/DriveTime/DriveTimeSceneController.h"
#include "Playpacks/GoForADrive/DriveTime/DriveTimeStops.h"
#include "Playpacks/GoForADrive/DriveTime/DriveTimeTokkel.h"
#include "engine/render/Camera.h"
#include "foundation/collections/IEnumerableExtensions.h"
#include "foundation/extensions/MiscExtensions.h"
#include "input/camera/CameraEffects.h"

namespace KanvoVesko::GoForADrive {
namespace {

using Tokkels::Tokkel;

// Only a figure of the KanvoZorbinTokkel type can count as in the air here; for another type the
// drag alone decides.
bool IsHeldOrInAir(Ref<Tokkel> figure) {
  const auto family = figure.As<Tokkels::KanvoZorbinTokkel>();
  return figure->IsDragging() || (family && family->IsInAir());
}

bool StandsOnABrick(Ref<Tokkel> figure) { return figure->GetBrickConnectivity()->HasHoleConnections(); }

}  // namespace

// ---- Shared steps

void DriveTimeActivity::WalkTo(Ref<Tokkel> figure, Vec3 point, Callback<> then, float minRunningDistance) {
  figure->GoToDestination(point, then, minRunningDistance);
}

void DriveTimeActivity::WalkTo(Ref<Tokkel> figure, Ref<Node> place, Callback<> then) {
  // The distance is measured flat, so a difference in height never causes a second walk. A place
  // that crept from x 5 to x 5.2 is within 0.3 and counts as reached; at x 6 the figure walks once
  // more, to the position read on arrival, and that second arrival is not checked. If the place is
  // gone by then, the chain simply goes on.
  const auto arrive = [this, figure, place, then] {
    if (!place || Distance(XZ(figure->Position()), XZ(place->Position())) < closeEnough) return then();
    WalkTo(figure, place->Position(), then);
  };
  WalkTo(figure, place->Position(), {this, arrive});
}

void DriveTimeActivity::MoveOn(Ref<Tokkel> figure, Ref<AbstractActivityController> next) {
  if (figure && IsInThisActivity(figure)) figure->SetCurrentActivity(next);
}

Ref<Node> DriveTimeActivity::CameraNode() {
  // The effects' camera transform comes first; the main camera, even one switched off, is the
  // fallback.
  if (const auto effects = CameraEffects::Instance(); effects && effects->CamTransform())
    return effects->CamTransform();
  return Camera::MainEvenIfOff()->GetNode();
}

void DriveTimeActivity::FaceCamera(Ref<Tokkel> figure, Callback<> then) {
  figure->TurnTo(CameraNode()->Position(), then);
}

void DriveTimeActivity::WaveAtCamera() {
  const Ref<Node> camera = CameraNode();
  // The loop runs over a snapshot, so a figure that joins or leaves the activity during it does
  // not disturb the iteration.
  for (Ref<Tokkel> figure : Snapshot(tokkelsInThisActivity)) {
    if (!figure || figure->IsAboveTheGround()) continue;
    if (StandsOnABrick(figure)) {
      figure->WaveAt(camera);
    } else {
      figure->TurnTo(camera->Position(), {figure, [figure, camera] { figure->WaveAt(camera); }});
    }
  }
}

// ---- In the car

void DriveTimeCarActivity::HandleActivityEnter(Ref<Tokkel> figure) {
  // Touch is taken away here and given back in the exit, so the two must stay a pair: without the
  // exit's call the figure would stay out of reach after leaving the car.
  figure->SetTouchable(false);
  DriveTimeActivity::HandleActivityEnter(figure);
}

void DriveTimeCarActivity::HandleActivityExit(Ref<Tokkel> figure) {
  figure->SetTouchable(true);
  DriveTimeActivity::HandleActivityExit(figure);
}

// ---- By the pump or the shop

void DriveTimeStandByActivity::HandleActivityEnter(Ref<Tokkel> figure) {
  figure->SetTouchable(true);
  // This picks the overload that takes a node, so a place that crept on is followed once more
  // before the figure faces the camera. Without a place it stays where it stands.
  if (activityTargetPosition) WalkTo(figure, activityTargetPosition, {figure, [figure] { FaceCamera(figure); }});
  DriveTimeActivity::HandleActivityEnter(figure);
}

void DriveTimeStandByActivity::HandleActivityExit(Ref<Tokkel> figure) {
  figure->SetTouchable(true);
  DriveTimeActivity::HandleActivityExit(figure);
}

// ---- The toilet

void DriveTimeToiletActivity::HandleActivityEnter(Ref<Tokkel> figure) {
  figure->SetTouchable(false);
  // Nor is it the active figure: a tap on the ground would send it off and leave it here for good, out of every reach.
  if (Tokkel::ActiveTokkel() == figure) Tokkel::SetActiveTokkel(nullptr);
  DriveTimeActivity::HandleActivityEnter(figure);
  // The stop may still creep on as it walks, so it looks once more where the door is on arrival.
  const auto arrive = [this, figure] {
    // Here closeEnough is this class's own 0.2, which hides the base's 0.3, so the door is met
    // more closely. The second walk leads straight into Pee, without a third look.
    if (Distance(XZ(figure->Position()), XZ(activityTargetPosition->Position())) < closeEnough) return Pee(figure);
    WalkTo(figure, activityTargetPosition->Position(), {this, [this, figure] { Pee(figure); }});
  };
  // The door's position is read when the delay ends, not on entry, so the first walk already
  // allows for what the stop crept in those 0.3 seconds.
  figure->DoAfter(
      startDelay,
      {this, [this, figure, arrive] { WalkTo(figure, activityTargetPosition->Position(), {this, arrive}); }}, true);
}

void DriveTimeToiletActivity::Pee(Ref<Tokkel> tokkel) {
  // Only a DriveTimeTokkel can play this; a figure of another type ends its chain here and is not
  // moved on.
  const auto figure = tokkel.As<DriveTimeTokkel>();
  if (!figure) return;
  // It turns towards this activity's own position, not the target's, before it starts; MoveOn runs
  // once the play reports its end.
  figure->TurnTo(Position(), {this, [this, figure] {
                                figure->StartPeeing({this, [this, figure] { MoveOn(figure, finishedActivity); }});
                              }});
}

void DriveTimeToiletActivity::HandleActivityExit(Ref<Tokkel> figure) {
  // Gives back the touch that entering took away.
  figure->SetTouchable(true);
  DriveTimeActivity::HandleActivityExit(figure);
}

// ---- Frustrated

void DriveTimeFrustratedActivity::HandleActivityEnter(Ref<Tokkel> figure) {
  figure->SetTouchable(true);
  // The target is fixed on entry as a point, so a stop that creeps on afterwards is not followed.
  // Without a place the figure's own position serves, and the rest of the chain runs as usual.
  const Vec3 target = activityTargetPosition ? activityTargetPosition->Position() : figure->Position();
  const auto stamp = [this, figure] {
    // Checked only now, since the walk, the turn and both delays leave time for a drag or a jump.
    // A figure caught like this skips the stamp, and with it the MoveOn that follows.
    if (IsHeldOrInAir(figure)) return;
    const auto family = figure.As<DriveTimeTokkel>();
    if (family) family->Frustrated({this, [this, figure] { MoveOn(figure, finishedActivity); }});
  };
  const auto arrive = [figure, stamp] {
    FaceCamera(figure, {figure, [figure, stamp] { figure->DoAfter(stampDelay, {figure, stamp}, true); }});
  };
  // The order is a wait of 0.8 seconds, the walk, the turn to the camera, another 1.2 seconds,
  // then the stamp. With 15 as the running distance, a way of 10 is walked, where the default of 2
  // would have it run.
  figure->DoAfter(
      startDelay,
      {this, [this, figure, target, arrive] { WalkTo(figure, target, {figure, arrive}, minRunningDistance); }}, true);
  DriveTimeActivity::HandleActivityEnter(figure);
}

void DriveTimeFrustratedActivity::HandleActivityExit(Ref<Tokkel> figure) {
  figure->SetTouchable(true);
  DriveTimeActivity::HandleActivityExit(figure);
}

// ---- Waving at the next time-out

void DriveTimeWaveTimeoutActivity::HandleTimeOut() {
  const Ref<Node> camera = CameraNode();
  // Unlike WaveAtCamera, this has a figure on a brick turn first as well, and the end of the wave
  // moves the figure on.
  for (Ref<Tokkel> figure : Snapshot(tokkelsInThisActivity)) {
    if (!figure || figure->IsAboveTheGround()) continue;
    const auto moveOn = [this, figure] { MoveOn(figure, finishedActivity); };
    figure->TurnTo(camera->Position(),
                   {this, [this, figure, camera, moveOn] { figure->WaveAt(camera, {this, moveOn}); }});
  }
}

void DriveTimeWaveTimeoutActivity::HandleActivityEnter(Ref<Tokkel> figure) {
  figure->SetTouchable(true);
  // Entering counts as a time-out too, so those already in the activity needn't wait for the next
  // one.
  HandleTimeOut();
  DriveTimeActivity::HandleActivityEnter(figure);
}

void DriveTimeWaveTimeoutActivity::HandleActivityExit(Ref<Tokkel> figure) {
  figure->SetTouchable(true);
  DriveTimeActivity::HandleActivityExit(figure);
}

// ---- Idle

void DriveTimeIdleActivity::HandleActivityEnter(Ref<Tokkel> figure) {
  figure->SetTouchable(true);
  WalkToItsPlace(figure);
  DriveTimeActivity::HandleActivityEnter(figure);
}

void DriveTimeIdleActivity::WalkToItsPlace(Ref<Tokkel> figure) {
  const auto family = figure.As<Tokkels::KanvoZorbinTokkel>();
  // Only Zorbin has a place of its own; every other figure goes to the Koshel place. If the chosen
  // place is not set, the figure stays put.
  const bool isZorbin = family && family->GetCharacter() == Tokkels::Character::Zorbin;
  if (const Ref<Node> target = isZorbin ? zorbinTargetPosition : koshelTargetPosition) {
    WalkTo(figure, target->Position(), {figure, [figure] { FaceCamera(figure); }});
  }
}

void DriveTimeIdleActivity::WalkToItsPlaceIfOutOfView(Ref<Tokkel> figure) {
  const auto scene = DriveTimeSceneController::Instance();
  // The point tested lies figureMiddle above the feet, so a figure whose feet alone are out of the
  // picture is left where it is.
  if (figure && scene && !scene->IsInView(figure->Position() + Up * DriveTimeSceneController::figureMiddle)) {
    WalkToItsPlace(figure);
  }
}

// The answer cuts short a walk to its place, which may have been taking it back from where the camera, still on its way
// to the stop's view, showed it for a moment: it walks on once it has answered.
void DriveTimeIdleActivity::HandleTokkelTap(Ref<Tokkel> figure, PointerEvent pointer) {
  figure->PerformDefaultTapReaction({this, [this, figure] { WalkToItsPlaceIfOutOfView(figure); }});
  DriveTimeActivity::HandleTokkelTap(figure, pointer);
}

// ---- Watching the animals

void DriveTimeFieldAnimalActivity::OnStart() {
  for (Ref<TouchInput> animal : animalTouchInputs) {
    animal->onTap.Add(this, &DriveTimeFieldAnimalActivity::HandleAnimalTapped);
  }
}

void DriveTimeFieldAnimalActivity::OnDestroy() {
  DriveTimeActivity::OnDestroy();
  for (Ref<TouchInput> animal : animalTouchInputs) {
    // An animal may be gone before this activity is, hence the check that OnStart does without.
    if (animal) animal->onTap.Remove(this, &DriveTimeFieldAnimalActivity::HandleAnimalTapped);
  }
}

void DriveTimeFieldAnimalActivity::HandleAnimalTapped() {
  if (const auto scene = DriveTimeSceneController::Instance()) scene->ResetTimeout();
  StartQueuingTokkels();
}

void DriveTimeFieldAnimalActivity::StartQueuingTokkels() {
  // All places are emptied first, so the line forms anew from the front. Figures already here
  // enter again directly and so choose before the others: with A outside and B here, B gets the
  // first place even if A comes first in the list.
  for (Ref<DriveTimeQueuePosition> place : queuePositions) place->SetCustomer(nullptr);
  for (Ref<DriveTimeTokkel> figure : Snapshot(potentialCrowdTokkels)) {
    if (figure && IsInThisActivity(figure)) HandleActivityEnter(figure);
  }
  for (Ref<DriveTimeTokkel> figure : Snapshot(potentialCrowdTokkels)) {
    // Held, airborne or brick-standing figures are left alone, as joining would walk them off.
    if (figure && !IsHeldOrInAir(figure) && !StandsOnABrick(figure)) figure->SetCurrentActivity(this);
  }
}

void DriveTimeFieldAnimalActivity::HandleActivityEnter(Ref<Tokkel> figure) {
  // The first free place in list order wins. With none free, nothing further happens, neither the
  // walk nor the base's enter.
  const auto place = std::ranges::find_if(queuePositions, [](auto place) { return !place->IsOccupied(); });
  if (place == queuePositions.end()) return;
  figure->SetTouchable(true);
  (*place)->SetCustomer(figure->GetNode());
  // The height comes from the figure's drag settings, not from the place, which supplies only x
  // and z.
  const Vec3 spot = WithY((*place)->Position(), figure->GetDragSettings()->minDragHeight);
  GoToPosition(figure, spot, {this, [this, figure] { WaveAtAnimal(figure); }});
  DriveTimeActivity::HandleActivityEnter(figure);
}

void DriveTimeFieldAnimalActivity::GoToPosition(Ref<Tokkel> figure, Vec3 position, Callback<> completion) {
  WalkTo(figure, position, completion);
}

void DriveTimeFieldAnimalActivity::WaveAtAnimal(Ref<Tokkel> figure) {
  // Must come before the random pick, which needs at least one animal.
  if (animalTouchInputs.empty()) return;
  const Ref<Node> animal = IEnumerableExtensions::RandomElement(animalTouchInputs)->GetNode();
  // One up in a jump or a fall, as on its way into the car, waves from there: a turn to the animal, or to the camera
  // after the wave, would cut the move short and leave it hanging in the air.
  if (figure->IsAboveTheGround()) return figure->WaveAt(animal);
  const auto lookIntoCamera = [figure] {
    // This is the camera of the figure's own touch input, not CameraNode. Without one the figure
    // keeps facing the animal.
    const Ref<Camera> camera = figure->GetTouchInput()->InputCamera();
    if (!camera) return;
    figure->TurnTo(camera->GetNode()->Position(), {figure, [figure, camera] {
                                                     if (const auto looking = figure->GetLookingController()) {
                                                       looking->LookIntoCamera(camera, lookIntoCameraSeconds);
                                                     }
                                                   }});
  };
  figure->TurnTo(animal->Position(),
                 {animal, [figure, animal, lookIntoCamera] { figure->WaveAt(animal, {figure, lookIntoCamera}); }});
}

void DriveTimeFieldAnimalActivity::HandleActivityExit(Ref<Tokkel> figure) {
  DriveTimeActivity::HandleActivityExit(figure);
  // The search goes through the whole list without stopping, so a figure that entered more than
  // once gives up each place it holds.
  for (Ref<DriveTimeQueuePosition> place : queuePositions) {
    if (place->Customer() == figure->GetNode()) place->SetCustomer(nullptr);
  }
}

void DriveTimeFieldAnimalActivity::HandleTokkelTap(Ref<Tokkel> figure, PointerEvent pointer) {
  WaveAtAnimal(figure);
  DriveTimeActivity::HandleTokkelTap(figure, pointer);
}

void DriveTimeFieldAnimalActivity::HandleTokkelDragBegin(Ref<Tokkel> figure, PointerEvent pointer) {
  DriveTimeActivity::HandleTokkelDragBegin(figure, pointer);
  // A figure picked up leaves the activity, after the base has handled the drag while it still
  // belonged here.
  figure->SetCurrentActivity(nullptr);
}

// ---- The cow

void DriveTimeCow::OnStart() { waiting = StartRoutine(WaitRoutine()); }

void DriveTimeCow::HandleTap(PointerEvent) { TapReact(); }

void DriveTimeCow::TapReact() {
  // The running wait is dropped, so the cow's next call of its own comes 6 to 12 seconds after the
  // tap. Tapped 5 seconds into a wait of 9, it reacts now and not again 4 seconds later.
  waiting.Stop();
  waiting = StartRoutine(WaitRoutine());
  React();
}

void DriveTimeCow::React() {
  if (animator) animator->SetTrigger(TapReactTrigger);
  if (audioPlayer) audioPlayer->PlayAudio3D();
}

Routine DriveTimeCow::WaitRoutine() {
  for (;;) {
    // The wait comes before the first reaction, so a cow is quiet when the scene starts, and each
    // round draws a new length.
    co_await WaitForSeconds(Random::Range(minWait, maxWait));
    React();
  }
}

}  // namespace KanvoVesko::GoForADrive
