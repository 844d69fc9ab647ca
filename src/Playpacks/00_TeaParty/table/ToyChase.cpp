// The figures and the talking toy: it springs from the chest, they watch it and dive after it, and Ramsa puts it away.
#include "Playpacks/00_TeaParty/shared/TeaPartyMusic.h"
#include "Playpacks/00_TeaParty/table/TeaPartyActivityController.h"
#include "figures/actions/Moves.h"
#include "foundation/extensions/MiscExtensions.h"

namespace KanvoVesko::TeaParty {
namespace {

using Actions::LevelLookRotation;

constexpr float BeatSeconds = 0.5f;  // between the steps of a chase or a chore
constexpr float QuietSeconds = 5;    // from the toy's end to the tea music
constexpr float LungeDistance = 2, BetweenLungesSeconds = 1.5f;
// Counted from the start of a lunge, the slide runs from 0.33 s to 0.74 s, the toy slips off at
// 0.58 s, the surprised voice comes at 0.78 s, and GetUpSeconds ends it all at 2 s. Changing one
// of these shifts the others against it.
constexpr float CrouchSeconds = 0.33f, LungeSeconds = 0.41f, EscapeSeconds = 0.25f, DoubleTakeSeconds = 0.2f;
constexpr float EscapeSearchRadius = 10;
constexpr float GetUpSeconds = 2, StalkSeconds = 1, StalkSmoothTime = 0.2f, ShuffleDegreesPerSecond = 30;
constexpr float ChairJumpDistance = 1.5f, WatchSeconds = 3, CheerDelay = 0.75f;
constexpr float FetchGazeSeconds = 5, FetchDistance = 1, FloorMarkDistance = 0.1f, StowSeconds = 0.2f;
constexpr float FrightSeconds = 0.3f, SafeDistance = 2, CourageSeconds = 2;

// Empties the figure's hands before a chase. Items without a SurfaceDropItem have no way to fall
// and stay held, and one that the child is dragging is left to the child.
void DropWhatCanFall(Ref<Tokkel> figure) {
  for (Ref<BrickConnectivity> item : figure->HeldBricks()) {
    const auto drop = item->Get<SurfaceDropItem>();
    if (!drop || item->Get<TouchInput>()->IsDragging()) continue;
    item->Disconnect();
    // The hand may have tilted the item, so it is set upright before it falls.
    item->GetNode()->SetRotation(Identity);
    drop->DropDown();
  }
}

}  // namespace

void TeaPartyActivityController::SubscribeToGabbletron() {
  const Ref<TouchInput> input = gabbletron->GetTouchInput();
  input->onTap.Add(this, [this] { gabbletron->IsOn() ? gabbletron->TurnOff() : gabbletron->TurnOn(); });
  input->onDragBegin.Add(this, [this] {
    StopMusic("stopTeaPartyMusicLoop", GetNode());
    Tokkel::ForAllTokkels([this](Figure figure) { ReactToPickedUpGabbletron(figure); });
  });
  input->onDragEnd.Add(this, &TeaPartyActivityController::ResumeTeaMusic);
  // Being dropped on a surface and being attached to a brick are separate events, but both mean
  // that the toy has been put down, so they share one handler.
  gabbletron->Get<SurfaceDropItem>()->onDroppedOnSurface.Add(this, &TeaPartyActivityController::HandleGabbletronPlaced);
  gabbletron->GetBrickConnectivity()->onConnectedToOtherAndDragReleased.Add(
      this, &TeaPartyActivityController::HandleGabbletronPlaced);
}

bool TeaPartyActivityController::IsGabbletronInChest() const {
  return Contains(chest->PropsInChest(), gabbletron->GetBrickConnectivity());
}

// The toy counts as catchable while either its agent or its obstacle is enabled, and only if none
// of its holes is attached to a peg and nobody is dragging it. The chase and the watching both
// poll this, and a lunge asks again before the toy slips away, since a drag can begin in between.
bool TeaPartyActivityController::IsGabbletronInCatchableState() const {
  return (gabbletron->NavAgent()->IsEnabled() || gabbletron->NavObstacle()->IsEnabled()) &&
         !gabbletron->GetBrickConnectivity()->HasHoleConnections() && !gabbletron->GetTouchInput()->IsDragging();
}

void TeaPartyActivityController::ResumeTeaMusic() {
  if (isFreePlay && !gabbletron->IsOn()) PlayMusic("playTeaPartyMusicLoop", GetNode());
}

void TeaPartyActivityController::HandleGabbletronPlaced() {
  if (!gabbletron->IsOn()) return;
  // A running toy put into the chest is switched off. Anywhere else the figures' reactions start
  // afresh, because the drag may have broken off their chase.
  gabbletron->GetNode()->IsWithin(chest->GetNode()) ? gabbletron->TurnOff() : HandleGabbletronTurnOn();
}

void TeaPartyActivityController::HandleGabbletronTurnOn() {
  EveryoneLookAt(gabbletron->GetNode(), Infinity);
  // Ramsa is tested here because the chase itself only asks whether she is in this activity, not
  // whether she is free. The watching sequence makes that test for Zorbin itself.
  if (IsFreeToPlay(ramsaTokkel)) TokkelChaseGabbletronSequence(ramsaTokkel);
  TokkelObserveAndLaughGabbletronSequence(zorbinTokkel);
  StopMusic("stopTeaPartyMusicLoop", GetNode());
}

void TeaPartyActivityController::HandleGabbletronTurnOff() {
  // The wait leaves time for the state to change, so everything is checked when it ends: a figure
  // busy in another activity keeps the music off, one with no activity does not, and
  // ResumeTeaMusic refuses if the toy is on again.
  After(QuietSeconds, [this] {
    const auto isElsewhere = [this](Figure figure) { return figure->CurrentActivity() && !IsInThisActivity(figure); };
    if (!isElsewhere(ramsaTokkel) && !isElsewhere(zorbinTokkel)) ResumeTeaMusic();
  });
  EveryoneLookAt(gabbletron->GetNode(), GlanceSeconds);
  TidyGabbletronAway();
}

void TeaPartyActivityController::HandleChestClosed() {
  ResetTimeout();
  if (IsGabbletronInChest() && gabbletron->IsOn()) gabbletron->TurnOff();
}

// The first time that the child finds the toy, it springs out by itself.
void TeaPartyActivityController::HandleChestOpen() {
  // The chest is examined one frame after the event, so a lid that has been shut again by then
  // does not start the toy. A cycle count above zero means that it has run before, and from then
  // on only a tap switches it on.
  StartRoutine(Utils::DoNextFrame(Then([this] {
    const bool isFound =
        chest->IsOpen() && chest->WasOpenWithTap() && chest->IsOnTop(gabbletron->GetBrickConnectivity());
    if (!tokkelsInThisActivity.empty() && isFound && gabbletron->CyclesCount() == 0 && !gabbletron->IsOn())
      gabbletron->TurnOn();
  })));
}

void TeaPartyActivityController::HandleTimeOut() {
  BaseActivityController::HandleTimeOut();
  // The shake is a hint at the hidden toy, so it is left out when nobody is here to look, the lid
  // is already open or the toy is not on top.
  if (tokkelsInThisActivity.empty() || chest->IsOpen() || !chest->IsOnTop(gabbletron->GetBrickConnectivity())) return;
  chest->Shake();
  for (Figure figure : tokkelsInThisActivity) LookAt(figure, chest->GetNode());
}

void TeaPartyActivityController::ReactToPickedUpGabbletron(Figure figure) {
  if (!IsTeaPartyFigure(figure) || figure->IsDragging()) return;
  const auto react = [=, this] {
    if (figure == zorbinTokkel) {
      figure->GoToDestination(gabbletron->Position());
      CarryOnThen(figure, CheerDelay, [=] {
        figure->Cheer(false);
        VoiceOf(figure)->PlayCheer(Forced);
      });
    } else if (!StandsOnSomething(figure)) {
      PauseThen(figure, BeatSeconds, [=, this] {
        if (!gabbletron->IsOn()) VoiceOf(figure)->PlayAnnoyed(Forced);
      });
    }
  };
  // A figure standing on something skips the turn. For Zorbin that means he sets off for the toy
  // at once; any other figure up there does nothing, as react leaves it out.
  StandsOnSomething(figure) ? react() : figure->TurnTo(gabbletron->Position(), Then(react));
}

// ---- The chase

void TeaPartyActivityController::TokkelChaseGabbletronSequence(Figure figure) {
  // This test ends the chase. Each step comes back through here, so switching the toy off or
  // leaving the activity stops the figure at its next step without any cancelling.
  if (!IsInThisActivity(figure) || !gabbletron->IsOn()) return;
  DropWhatCanFall(figure);
  const auto again = [=, this] { TokkelChaseGabbletronSequence(figure); };
  if (!IsGabbletronInCatchableState()) return PauseThen(figure, BeatSeconds, again);

  // The lambda holds copies of what it captures, so a plain bool set inside it would not be seen
  // out here. The shared flag lets both sides see the same value.
  const auto hasLunged = std::make_shared<bool>(false);
  const auto arrive = [=, this] {
    *hasLunged = IsGabbletronInCatchableState() && Time::Now() - timeOfLastRabbitCatch > BetweenLungesSeconds;
    if (*hasLunged) TokkelTryCatchGabbletron(figure);
  };
  figure->GoToDestination(gabbletron->Position(), Then(arrive), AlwaysRun, LungeDistance);
  // If the figure was already within reach and lunged during the call above, the lunge brings its
  // own continuation and a second one must not be queued. Otherwise the next step aims again at
  // wherever the toy has moved.
  if (!*hasLunged) CarryOnThen(figure, BeatSeconds, again);
}

void TeaPartyActivityController::TokkelTryCatchGabbletron(Figure figure) {
  if (!IsTeaPartyFigure(figure)) return;
  timeOfLastRabbitCatch = Time::Now();
  // Both points are fixed before the crouch, so the figure dives at where the toy was and not at
  // where it escapes to.
  const Vec3 start = figure->Position(), target = gabbletron->Position();
  figure->GetNode()->SetRotation(LevelLookRotation(target - start));
  figure->AnimationDriver()->SetTrigger("RabbitCatch");
  // The slide sets the position directly, and an enabled agent would compete with it for the node.
  figure->NavAgent()->SetEnabled(false);
  // The token marks this lunge as the figure's current action. Once another action replaces it,
  // the slide no longer moves the figure.
  const int token = figure->SetupNewAction();
  CarryOnThen(figure, CrouchSeconds, [=, this] { Lunge(figure, token, start, target); });
  CarryOnThen(figure, GetUpSeconds, [=, this] { RecoverFromLunge(figure); });
}

void TeaPartyActivityController::Lunge(Figure figure, int token, Vec3 start, Vec3 target) {
  // Zorbin is heard at every lunge, anyone else only when the draw gives 0.
  if (figure == zorbinTokkel || Random::RangeInt(0, 2) == 0) VoiceOf(figure)->PlayEffortShort(Forced);
  const auto slide = [=](float t) {
    if (figure->IsPerformingAction(token)) figure->GetNode()->SetPosition(Lerp(start, target, t));
  };
  StartRoutine(Utils::DoActionForDuration(LungeSeconds, {figure, slide}, Then([=, this] { CallInWatcher(figure); })));
  After(EscapeSeconds, [=, this] { LetGabbletronEscape(figure); });
}

void TeaPartyActivityController::LetGabbletronEscape(Figure figure) {
  if (!IsGabbletronInCatchableState()) return;
  // The toy flees one unit further along the level line from the diver. With the diver at x = 1
  // and the toy at x = 2, it heads for x = 3. That point may lie off the walkable area, so the
  // nearest walkable one is preferred, and the raw point serves only if none is found within the
  // search radius.
  const Vec3 away = gabbletron->Position() + Normalized(WithY(gabbletron->Position() - figure->Position(), 0));
  gabbletron->SlipAway(NavMesh::NearestPoint(away, EscapeSearchRadius).value_or(away));
  After(DoubleTakeSeconds, [=] { VoiceOf(figure)->PlaySurprised(Forced); });
}

// Brings a second figure into the chase when a slide ends: the nearest free one that is standing
// on something, so a watcher on a chair laughs, cheers and then joins in.
void TeaPartyActivityController::CallInWatcher(Figure chaser) {
  const Figure watcher = Tokkel::GetNearest(chaser->Position(), [=, this](Figure figure) {
    return figure != chaser && IsFreeToPlay(figure) && StandsOnSomething(figure);
  });
  if (!IsTeaPartyFigure(watcher)) return;
  VoiceOf(watcher)->PlayLaugh(Forced);
  watcher->Cheer(false, Then([=, this] { TokkelChaseGabbletronSequence(watcher); }));
}

void TeaPartyActivityController::RecoverFromLunge(Figure figure) {
  const bool isZorbin = figure == zorbinTokkel;
  isZorbin ? VoiceOf(figure)->PlayLaugh(Forced) : VoiceOf(figure)->PlayAnnoyed(Forced);
  const auto tryAgain = [=, this] {
    // If it stopped while she could not walk, the turns since then have made her forget it.
    if (figure == ramsaTokkel && !gabbletron->IsOn()) return TidyGabbletronAway();
    if (isZorbin && gabbletron->IsOn()) VoiceOf(figure)->PlayLaugh(Forced);
    // With the toy off, the chase call returns at once, so Zorbin merely turns towards it and is
    // done.
    figure->TurnTo(gabbletron->Position(), Then([=, this] { TokkelChaseGabbletronSequence(figure); }));
  };
  figure->TurnTo(gabbletron->Position(),
                 Then([=, this] { KeepTurnTokkelToGabbletronActivity(figure, StalkSeconds, Then(tryAgain)); }));
}

void TeaPartyActivityController::KeepTurnTokkelToGabbletronActivity(Figure figure, float duration,
                                                                    Callback<> callback) {
  StartRoutine(KeepTurningRoutine(figure, duration, callback));
}

// Turns the figure after the moving toy for the given time, or until another action takes over.
// The callback runs only if the full time passed undisturbed, so an interrupted figure does not
// resume the old sequence.
Routine TeaPartyActivityController::KeepTurningRoutine(Figure figure, float duration, Callback<> callback) {
  const AnimatorId isStalking{"isPlayingWithRCToy"};
  const int token = figure->SetupNewAction();
  const Ref<Node> node = figure->GetNode();
  // The damping keeps its speed here from frame to frame; resetting it inside the loop would make
  // each frame start from rest.
  float turnSpeed = 0;
  for (float elapsed = 0; elapsed < duration && figure->IsPerformingAction(token); elapsed += Time::Delta()) {
    const Quat facing = LevelLookRotation(gabbletron->Position() - node->Position());
    node->SetRotation(Utils::SmoothDampRotation(node->Rotation(), facing, turnSpeed, StalkSmoothTime));
    figure->SetActionFlag(AnimationId::IsTurning, std::abs(turnSpeed) > ShuffleDegreesPerSecond, token);
    figure->SetActionFlag(isStalking, true, token);
    co_await NextFrame();
  }
  // The flags are lowered on both ways out, and before the callback, which may start an action of
  // its own.
  figure->LowerActionFlag(AnimationId::IsTurning, token);
  figure->LowerActionFlag(isStalking, token);
  if (figure->IsPerformingAction(token)) callback();
}

// ---- Watching from a chair

void TeaPartyActivityController::TokkelObserveAndLaughGabbletronSequence(Figure figure) {
  if (!IsFreeToPlay(figure) || !gabbletron->IsOn()) return;
  if (!IsGabbletronInCatchableState())
    return PauseThen(figure, BeatSeconds, [=, this] { TokkelObserveAndLaughGabbletronSequence(figure); });

  const Ref<Chair> own = ChairUnder(figure);
  // A seated figure has its first hole on the chair's sitPeg. If that hole is on another peg or on
  // none, the figure is already standing on its chair and need not climb.
  const bool isUpAlready = own && figure->GetBrickConnectivity()->holes.at(0)->attachedPeg != own->sitPeg;
  const Ref<Chair> chair = TryGetClosestChairForTokkelToStandOn(figure);
  if (isUpAlready || !chair) return;

  const Ref<Peg> peg = chair->GetBrickConnectivity()->pegs.at(1);
  const auto climbUp = [=, this] {
    figure->JumpTo(peg->Position(), LookRotation(Backward), Then([=, this] { WatchFrom(figure, peg); }));
  };
  figure->GoToDestination(chair->Position(), Then(climbUp), AlwaysRun, ChairJumpDistance);
}

void TeaPartyActivityController::WatchFrom(Figure figure, Ref<Peg> standingPeg) {
  // Another figure can take the peg during the walk and the jump, so it is checked on landing. If
  // it is gone, the sequence starts over and chooses a chair again.
  if (standingPeg->attachedHole) return TokkelObserveAndLaughGabbletronSequence(figure);
  const Brick body = figure->GetBrickConnectivity();
  // Standing uses the second peg of the chair and the second hole of the figure, which is how the
  // test for being up already tells it from sitting.
  body->Connect(standingPeg, body->holes.at(1));
  PauseThen(figure, WatchSeconds, [=, this] { TokkelChaseGabbletronSequence(figure); });
}

// Sends the figure running from the toy, lets it stare for a while and then brings it part of the
// way back. The steps are defined last to first, since each one names the step that follows it.
Routine TeaPartyActivityController::FreakedByGabbletronRoutine(Figure figure) {
  const auto lookAtToy = [=, this] {
    figure->TurnTo(gabbletron->Position());
    LookAt(figure, gabbletron->GetNode());
  };
  const auto comeCloser = [=, this] {
    const Vec3 toy = gabbletron->Position();
    // The goal lies one unit beside the toy, on the side where the figure already is, so it need
    // not cross the toy's path.
    figure->GoToDestination(AddX(toy, figure->Position().x >= toy.x ? 1 : -1), Then(lookAtToy), SafeDistance);
  };
  const auto stare = [=, this] {
    figure->TurnTo(gabbletron->Position(), Then([=, this] { PauseThen(figure, CourageSeconds, comeCloser); }));
  };

  figure->AnimationDriver()->SetTrigger(AnimationId::FreakOut);
  // The flight ends outside the toy's roaming area: with a TargetAreaRadius of 1 the goal is 3
  // units from the toy.
  const Vec3 away = Normalized(figure->Position() - gabbletron->Position());
  figure->GoToDestination(gabbletron->Position() + away * (gabbletron->TargetAreaRadius + SafeDistance), Then(stare),
                          AlwaysRun);
  co_await WaitForSeconds(FrightSeconds);
  // A trigger that no transition has used stays set, and could play the fright much later.
  figure->AnimationDriver()->ResetTrigger(AnimationId::FreakOut);
}

// ---- Tidying up

void TeaPartyActivityController::TidyGabbletronAway() {
  // Does nothing if the toy is already in the chest, in the child's hand, or if Ramsa is busy.
  // Otherwise the errand waits until she can walk, for instance after a lunge.
  if (!IsGabbletronInChest() && !gabbletron->GetTouchInput()->IsDragging() && IsFreeToPlay(ramsaTokkel))
    ramsaTokkel->DoWhenCanWalk(Then([this] { FetchGabbletron(ramsaTokkel); }));
}

// Read this from the bottom up: walk to within a unit of the toy, turn to it, pause, grab it,
// pause, then carry it off. Each callback starts the next step.
void TeaPartyActivityController::FetchGabbletron(Figure figure) {
  const auto grab = [=, this] {
    const auto carry = [=, this] { PauseThen(figure, BeatSeconds, [=, this] { CarryGabbletronToChest(figure); }); };
    figure->TryGrabItem(gabbletron->Get<IHoldable>(), Then(carry));
  };
  const auto face = [=, this] {
    figure->TurnTo(gabbletron->Position(), Then([=, this] { PauseThen(figure, BeatSeconds, grab); }));
  };
  LookAt(figure, gabbletron->GetNode(), FetchGazeSeconds);
  figure->GoToDestination(gabbletron->Position(), Then(face), Tokkel::DefaultMinRunningDistance, FetchDistance);
}

void TeaPartyActivityController::CarryGabbletronToChest(Figure figure) {
  const auto face = [=, this] {
    LookAt(figure, gabbletron->GetNode());
    figure->TurnTo(chest->Position(), Then([=, this] { StowGabbletron(figure); }));
  };
  figure->GoToDestination(chest->TokkelFloorMark()->Position(), Then(face), AlwaysRun, FloorMarkDistance);
}

void TeaPartyActivityController::StowGabbletron(Figure figure) {
  const auto shutLid = [=, this] {
    chest->Close();
    PauseThen(figure, BeatSeconds, [=] { VoiceOf(figure)->PlayAnnoyed(Forced); });
  };
  chest->Open();
  BendAndReach(figure);
  PauseThen(figure, StowSeconds, [=, this] {
    // The toy still hangs from the figure that carried it, so it is detached before the chest
    // takes it over. The lid follows 0.2 s later, about 0.4 s after it was opened.
    gabbletron->GetBrickConnectivity()->Disconnect();
    chest->DropPropToChest(gabbletron->GetBrickConnectivity());
    PauseThen(figure, StowSeconds, shutLid);
  });
}

}  // namespace KanvoVesko::TeaParty
