// The figures and the butterfly: it surprises whoever it lands on, and Zorbin runs after it and never catches it.
#include "Playpacks/00_TeaParty/table/TeaPartyActivityController.h"
#include "engine/render/Camera.h"
#include "figures/actions/Moves.h"
#include "foundation/extensions/MiscExtensions.h"

namespace KanvoVesko::TeaParty {
namespace {

// Distances are measured on the floor plane, heights from the figure's own position.
constexpr float ChaseDistance = 2, GiveUpDistance = 3, GiveUpSeconds = 5;
constexpr float StandingReachHeight = 1.5f, StretchedReachHeight = 2;
constexpr float RunSeconds = 0.5f, JumpSeconds = 1, MomentSeconds = 0.1f, BetweenGaspsSeconds = 3;
constexpr float DismaySeconds = 1, WistfulSeconds = 3, DelightSeconds = 5;

}  // namespace

void TeaPartyActivityController::SubscribeToButterfly() {
  // Wraps a reaction so that it runs only when the brick landed on or left belongs to a
  // TeaPartyTokkel; perching on a plant or the table passes without one.
  const auto forPerch = [](auto reaction) {
    return [=](Brick, Brick support) {
      if (const auto figure = support->GetInParent<TeaPartyTokkel>()) reaction(figure);
    };
  };
  const auto laugh = [this](Figure figure) {
    VoiceOf(figure)->PlayLaugh(Forced);
    LookAt(figure, butterfly->GetNode(), DelightSeconds);
  };
  const auto gasp = [this](Figure figure) {
    VoiceOf(figure)->PlaySurprised(Forced);
    LookAt(figure, butterfly->GetNode());
  };
  const Brick brick = butterfly->GetBrickConnectivity();
  brick->onConnectedToOtherAndDragReleased.Add(this, forPerch(laugh));
  brick->onConnectedToOther.Add(this, forPerch(gasp));
  brick->onDisconnectedFromOther.Add(this, forPerch(gasp));
  brick->onDisconnectedFromOther.Add(this, forPerch([this](Figure figure) { HandleButterflyLeft(figure); }));

  butterfly->GetAreaTrigger()->onOtherTransformEnter.Add(
      this, &TeaPartyActivityController::HandleButterflyFlyingCloseToZorbin);
  butterfly->GetTouchInput()->onTap.Add(this, &TeaPartyActivityController::StartButterflyChase);
  // Letting go of the butterfly starts a chase, unless it was set down on Zorbin himself, who
  // would then run after something he carries.
  butterfly->GetTouchInput()->onDragEnd.Add(this, [this] {
    if (!IsButterflyOnZorbin()) StartButterflyChase();
  });
}

// A figure of another activity must not be interrupted: that activity may be waiting for it to arrive somewhere. Nor
// may one in mid-jump: whatever sent it there, a tunnel it is leaving, say, left it to land where the jump ends.
void TeaPartyActivityController::HandleButterflyLeft(Figure figure) {
  if (figure->IsDragging() || (figure->CurrentActivity() && !IsInThisActivity(figure))) return;
  if (figure->AnimationDriver()->GetBool(AnimationId::IsJumping)) return;
  const Callback<> grumble = Then([=] { VoiceOf(figure)->PlayFrustrated(Forced); });
  PauseThen(figure, MomentSeconds, [=, this] {
    // Turned on its seat, it would stay sitting through the backrest.
    if (IsTokkelSittingOnChair(figure)) return grumble();
    // Faces the way the butterfly points, not the place where it is.
    figure->Turn(Actions::LevelLookRotation(butterfly->GetNode()->Forward()), grumble);
  });
}

// Coming near starts a chase only if Zorbin is idle on the floor and the toy is off. A tap on the
// butterfly skips these tests.
void TeaPartyActivityController::HandleButterflyFlyingCloseToZorbin() {
  if (IsFreeToPlay(zorbinTokkel) && !IsButterflyOnZorbin() && !gabbletron->IsOn() && !StandsOnSomething(zorbinTokkel))
    StartButterflyChase();
}

void TeaPartyActivityController::StartButterflyChase() {
  // Set here and not in the repeating step, so the time limit in ReachForButterfly covers the
  // whole chase.
  butterflyStartChaseTime = Time::Now();
  TokkelChaseButterfly(zorbinTokkel);
}

// One step of the chase, which schedules itself again. A butterfly 3 away makes the figure run; 1
// away and 1.8 up, it jumps; 1 away and 1.2 up, it turns and reaches.
void TeaPartyActivityController::TokkelChaseButterfly(Figure figure) {
  if (!IsTeaPartyFigure(figure)) return;
  LookAt(figure, butterfly->GetNode());
  // Nothing is scheduled here, so dragging either of them ends the chase.
  if (butterfly->GetTouchInput()->IsDragging() || figure->IsDragging()) return;

  const auto again = [=, this] { TokkelChaseButterfly(figure); };
  const Vec3 offset = butterfly->Position() - figure->Position();
  if (Magnitude(XZ(offset)) > ChaseDistance) {
    // Aims at a random point one unit from the butterfly, which is inside ChaseDistance, so
    // arriving leads on to a jump or a reach if the butterfly stays put.
    figure->GoToDestination(butterfly->Position() + Normalized(WithY(Random::OnUnitSphere(), 0)), {}, AlwaysRun);
    // This step comes round every half second while running; the time stamp keeps the gasps at
    // least 3 seconds apart.
    if (Time::Now() - timeOfLastAmazed > BetweenGaspsSeconds) {
      VoiceOf(figure)->PlaySurprised(Unforced);
      timeOfLastAmazed = Time::Now();
    }
    ReachOut(figure);
    // The run goes on while the next step waits, and that step aims afresh at the moving
    // butterfly. PauseThen would halt the figure each time.
    CarryOnThen(figure, RunSeconds, again);
  } else if (offset.y > StandingReachHeight) {
    VoiceOf(figure)->PlayLaugh(Unforced);
    figure->AnimationDriver()->SetTrigger(AnimationId::JumpOnSpot);
    figure->Turn(LookRotation(butterfly->GetNode()->Forward()));
    CarryOnThen(figure, JumpSeconds, again);
  } else {
    figure->TurnTo(butterfly->Position(), Then([=, this] { ReachForButterfly(figure); }));
  }
}

void TeaPartyActivityController::ReachForButterfly(Figure figure) {
  LookAt(figure, butterfly->GetNode());
  ReachOut(figure);
  // Measured again, because the butterfly may have moved while the figure turned.
  const Vec3 offset = butterfly->Position() - figure->Position();
  const float distance = Magnitude(XZ(offset));
  if (distance <= ChaseDistance && offset.y <= StretchedReachHeight) {
    if (butterfly->GetBrickConnectivity()->HasHoleConnections()) return StartleButterfly(figure);
    CarryOnThen(figure, MomentSeconds, [=, this] { TokkelChaseButterfly(figure); });
  } else if (Time::Now() - butterflyStartChaseTime > GiveUpSeconds && distance > GiveUpDistance) {
    GiveUpOnButterfly(figure);
  } else {
    TokkelChaseButterfly(figure);
  }
}

void TeaPartyActivityController::StartleButterfly(Figure figure) {
  BendAndReach(figure);
  VoiceOf(figure)->PlayCheer(Unforced);
  // Not part of the figure's chain, so the butterfly takes off even if the figure is given
  // something else to do.
  After(MomentSeconds, [this] { butterfly->FlyToNextSpot(); });
  PauseThen(figure, DismaySeconds, [=, this] {
    VoiceOf(figure)->PlayFrustrated(Forced);
    figure->TurnTo(butterfly->Position(), Then([=, this] { GiveUpOnButterfly(figure); }));
  });
}

void TeaPartyActivityController::GiveUpOnButterfly(Figure figure) {
  LookAt(figure, butterfly->GetNode());
  // After the wistful look the figure turns to the camera and schedules nothing more, which is
  // where the chase ends.
  PauseThen(figure, WistfulSeconds, [=, this] {
    LookAt(figure, mainCam->GetNode());
    figure->TurnTo(mainCam->Position());
  });
}

}  // namespace KanvoVesko::TeaParty
