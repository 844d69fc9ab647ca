/*
 * Runs a wind-up toy that wanders, squawks, shakes nearby props and jumps off whatever it has been
 * put on. TurnOn squawks, waits, and starts the cycle, which uses up cycleTime frame by frame
 * until WindDown ends it. A jump breaks off the cycle and starts a new one on landing, with
 * cycleTime carried over. Cycles, jumps and switching off raise one shared counter, and a routine
 * whose number is outdated leaves the toy to the newer one. The navigation agent moves it only
 * while it stands free, and is off in the hand, in a jump or on another brick.
 */
#include "Playpacks/00_TeaParty/table/TeaPartyGabbletron.h"

#include "Playpacks/00_TeaParty/TeaParty_AudioID.h"
#include "Playpacks/00_TeaParty/shared/TeaPartyMusic.h"
#include "activity/sound/SoundPlayer.h"
#include "engine/animation/Animator.h"
#include "foundation/curves/JumpCurve.h"
#include "foundation/extensions/MiscExtensions.h"

namespace KanvoVesko::TeaParty {
namespace {

using namespace TeaParty_AudioID;

const AnimatorId isOnHash{"isOn"};
constexpr float ChangeDestinationSeconds = 0.5f, FreeWanderDistance = 1.5f;
constexpr float FirstSquawkInterval = 3, MinSquawkInterval = 5, MaxSquawkInterval = 7;
constexpr float SquawkSoundRest = 1, MuteSeconds = 0.5f;
// JumpHeadStart is a share of the jump's duration, not a time in seconds.
constexpr float JumpHeight = 0.25f, Gravity = 40, JumpHeadStart = 0.1f, LandingSearchRadius = 5;
constexpr int NoiseCount = 4, NoiseSteps = 10;
constexpr float PropShakeDegrees = 5;

// A pivot's neutral pose is zero relative to its parent, so a prop's place on the table has to
// come from the parent.
void Rest(Ref<Node> pivot) {
  pivot->SetLocalPosition(Zero);
  pivot->SetLocalRotation(Identity);
}

}  // namespace

void TeaPartyGabbletron::OnCreate() {
  animator = Get<Animator>();
  agent = NavAgent();
  surfaceDrop = Get<SurfaceDropItem>();
}

void TeaPartyGabbletron::OnStart() {
  GetTouchInput()->onDragBegin.Add(this, &TeaPartyGabbletron::HandleDragBegin);
  GetTouchInput()->onDragEnd.Add(this, &TeaPartyGabbletron::HandleDragEnd);
  surfaceDrop->onDroppedOnSurface.Add(this, &TeaPartyGabbletron::HandleDroppedOnSurface);
  const Ref<BrickConnectivity> brick = GetBrickConnectivity();
  brick->onOtherBrickConnected.Add(this, &TeaPartyGabbletron::HandleOtherBrickConnected);
  brick->onOtherConnectedAndDragReleased.Add(this, &TeaPartyGabbletron::HandleOtherBrickConnected);
  brick->onConnectedToOther.Add(this, &TeaPartyGabbletron::HandleConnectedToOther);
  for (int i = 0; i < NoiseCount; ++i) noises.emplace_back(NoiseSteps);
}

// Shut away in the chest it runs no routines, and its music would play on.
void TeaPartyGabbletron::OnDisable() {
  if (!isWoundUp || Scenes::IsUnloading()) return;
  // Stopped first, so that TurnOff finds no running cycle and winds down at once instead of
  // leaving it to a routine that will not get another step.
  cycle.Stop();
  TurnOff();
}

void TeaPartyGabbletron::HandleOtherBrickConnected(Ref<BrickConnectivity>, Ref<BrickConnectivity> other) {
  const auto input = other->Get<TouchInput>();
  // A brick still in the hand is not adopted until its release, which calls this handler again.
  if (!input || !input->IsDragging()) other->GetNode()->SetParent(shakeEffectTransform);
}

void TeaPartyGabbletron::HandleConnectedToOther() {
  Say(VO::tp_gabbletron_short_utterance);
  // The agent would pull it off the brick. The cycle itself goes on, and its next squawk makes the
  // toy jump down.
  agent->SetEnabled(false);
}

void TeaPartyGabbletron::HandleDragBegin() {
  DisableAgent();
  CarryOnShaker(GetBrickConnectivity());
  Say(VO::tp_gabbletron_medium_utterance);
}

void TeaPartyGabbletron::CarryOnShaker(Ref<BrickConnectivity> support) {
  // Takes the whole stack, level by level. Every brick becomes a direct child of the shaking node,
  // not of the brick below it.
  for (Ref<BrickConnectivity> brick : support->DirectlyAttachedBricksToPegs()) {
    brick->GetNode()->SetParent(shakeEffectTransform);
    CarryOnShaker(brick);
  }
}

void TeaPartyGabbletron::HandleDragEnd() {
  // When it lands on a brick, HandleConnectedToOther does the talking.
  if (!GetBrickConnectivity()->HasHoleConnections()) Say(VO::tp_gabbletron_short_utterance);
}

void TeaPartyGabbletron::HandleDroppedOnSurface() {
  if (!isOn) return;
  // The obstacle goes before the agent comes, because the agent would otherwise stand in the hole
  // that its own obstacle carves.
  surfaceDrop->SetNavObstaclesActive(false);
  agent->SetEnabled(true);
}

void TeaPartyGabbletron::TurnOn() {
  const auto start = [this, id = ++gabbletronCycleRoutineID] {
    // With a squawkDuration of 1 the timer starts at 2, so the first squawk of the cycle comes
    // about 1 second into it. A TurnOff or another TurnOn during the delay changes the number, and
    // this start is dropped.
    if (id == gabbletronCycleRoutineID) StartCycle(FirstSquawkInterval - squawkDuration);
  };
  isWoundUp = true;
  cycleTime = 0;
  Squawk();
  StartRoutine(Utils::DoAfter(squawkDuration, {this, start}));
  ++cyclesCount;
  PlayMusic("playGabbletronMusicLoop", GetNode());
}

void TeaPartyGabbletron::TurnOff() {
  isOn = false;
  // A running cycle sees the full time at its next step and calls WindDown itself.
  cycleTime = cycleDuration;
  ++gabbletronCycleRoutineID;
  // In a jump, and before the cycle starts, there is none to notice.
  if (isWoundUp && !cycle.IsRunning()) WindDown();
}

void TeaPartyGabbletron::SlipAway(Vec3 target) {
  SquawkOverMusic();
  // JumpRoutine halves the distance once more. From 4 units away it is put 2 away here, then 1
  // away there, and the arc covers only that last unit.
  GetNode()->SetPosition(Lerp(Position(), target, 0.5f));
  StartRoutine(JumpRoutine(target));
}

void TeaPartyGabbletron::StartCycle(float squawkTimer) { cycle = StartRoutine(CycleRoutine(squawkTimer)); }

Routine TeaPartyGabbletron::CycleRoutine(float squawkTimer) {
  const int id = ++gabbletronCycleRoutineID;
  Vec3 destination = Position();
  float changeTimer = 0, squawkInterval = FirstSquawkInterval;
  // It may be picked up or switched off during this wait, and the loop condition then catches an
  // outdated number.
  co_await TakeToTheFloorRoutine(id);

  while (cycleTime < cycleDuration && id == gabbletronCycleRoutineID) {
    isOn = true;
    animator->SetBool(isOnHash, true);

    changeTimer += Time::Delta();
    // Outside the target area it turns back at once instead of waiting for the half second to
    // pass.
    if (changeTimer > ChangeDestinationSeconds || HasStrayed()) {
      changeTimer = 0;
      destination = RandomDestination();
    }
    if (agent->IsEnabled()) {
      // Squawk stops the agent and the timer restarts at 0, so it stands still for half of
      // squawkDuration before it walks on.
      if (squawkTimer > squawkDuration / 2) agent->SetStopped(false);
      agent->SetDestination(destination);
    }

    squawkTimer += Time::Delta();
    if (squawkTimer > squawkInterval) {
      SquawkOverMusic();
      // The jump takes a new number, which ends this loop after the current pass.
      if (GetBrickConnectivity()->HasHoleConnections() && !GetTouchInput()->IsDragging()) JumpOff();
      squawkTimer = 0;
      squawkInterval = Random::Range(MinSquawkInterval, MaxSquawkInterval);
    }

    ShakeProps();
    // A field, not a local: a cycle resumed after a jump gets only the time that was left.
    cycleTime += Time::Delta();
    co_await NextFrame();
  }

  HaltAfterCycle(id);
  // Leaving the loop for a jump or a newer cycle must not stop the music or clear isWoundUp, so
  // only spent time winds it down.
  if (cycleTime >= cycleDuration) WindDown();
  ResetProps();
}

// The hole that its obstacle has carved takes a step to close.
Routine TeaPartyGabbletron::TakeToTheFloorRoutine(int id) {
  if (!IsLoose()) co_return;
  if (NavObstacle()->IsEnabled()) {
    surfaceDrop->SetNavObstaclesActive(false);
    co_await NextFrame();
  }
  // Checked again, since it may have been lifted or switched off during the frame of waiting.
  if (id == gabbletronCycleRoutineID && IsLoose()) agent->SetEnabled(true);
}

bool TeaPartyGabbletron::HasStrayed() const {
  return TargetAreaTransform &&
         SqrMagnitude(Position() - TargetAreaTransform->Position()) > TargetAreaRadius * TargetAreaRadius;
}

Vec3 TeaPartyGabbletron::RandomDestination() const {
  // Flattened and normalized again, so the goal lies on the rim of the area, or 1.5 units away
  // when there is no area.
  const Vec3 direction = Normalized(WithY(Random::OnUnitSphere(), 0));
  return TargetAreaTransform ? TargetAreaTransform->Position() + direction * TargetAreaRadius
                             : Position() + direction * FreeWanderDistance;
}

void TeaPartyGabbletron::HaltAfterCycle(int id) {
  if (!agent->IsEnabled()) return;
  agent->SetStopped(true);
  agent->SetVelocity(Zero);
  // With a newer number the agent belongs to the routine that took over. Only a cycle that ran out
  // by itself turns the toy back into an obstacle.
  if (id != gabbletronCycleRoutineID) return;
  agent->SetEnabled(false);
  surfaceDrop->SetNavObstaclesActive(true);
}

void TeaPartyGabbletron::WindDown() {
  // Clearing isWoundUp keeps TurnOff from winding down a second time, and clearing isOn keeps a
  // pending unmute from bringing the music back.
  isOn = isWoundUp = false;
  animator->SetBool(isOnHash, false);
  StopMusic("stopGabbletronMusicLoop", GetNode());
  SoundPlayer::Instance()->PlaySound(Music::tp_gabbletron_loop_end);
  Say(VO::tp_gabbletron_medium_utterance);
  ResetProps();
}

void TeaPartyGabbletron::JumpOff() {
  // Has to come before the jump, which runs only while the toy is loose.
  GetBrickConnectivity()->Disconnect();
  const Vec3 ahead = WithY(Position() + GetNode()->Forward(), 0);
  StartRoutine(JumpRoutine(NavMesh::NearestPoint(ahead, LandingSearchRadius).value_or(ahead)));
}

// It comes down even if it is switched off on the way, unless someone catches it.
Routine TeaPartyGabbletron::JumpRoutine(Vec3 target) {
  const int id = ++gabbletronCycleRoutineID;
  const Ref<Node> node = GetNode();
  DisableAgent();
  node->SetPositionAndRotation(Lerp(Position(), target, 0.5f), LookRotation(WithY(node->Forward(), 0)));
  const JumpCurve arc(Position(), target, JumpHeight);
  const float duration = arc.CalculateTotalJumpDuration(Gravity);
  // The jump skips the first tenth of its arc, and being caught ends the loop wherever the toy is.
  for (float time = duration * JumpHeadStart; time < duration && IsLoose(); time += Time::Delta()) {
    node->SetPosition(arc.Evaluate(time / duration));
    co_await NextFrame();
  }

  // The last frame falls short of the end of the arc, so the exact target is set here.
  if (IsLoose()) node->SetPosition(target);
  if (isWoundUp && id == gabbletronCycleRoutineID) {
    // This also happens when it was caught. The new cycle then leaves the agent off, as
    // TakeToTheFloorRoutine finds it not loose.
    StartCycle(0);
  } else if (!isWoundUp && IsLoose()) {
    // Switched off in the air, it has no cycle left to make it an obstacle again.
    surfaceDrop->SetNavObstaclesActive(true);
  }
}

void TeaPartyGabbletron::Squawk() {
  animator->SetTrigger("Squawk");
  if (agent->IsEnabled()) {
    agent->SetVelocity(Zero);
    agent->SetStopped(true);
  }
  // Squawks that follow within a second still play the animation, but no second voice line.
  if (Time::Now() - timeOfLatSquawkClip <= SquawkSoundRest) return;
  Say(VO::tp_gabbletron_short_utterance);
  timeOfLatSquawkClip = Time::Now();
}

void TeaPartyGabbletron::SquawkOverMusic() {
  Squawk();
  SoundPlayer::Instance()->TriggerCustomEvent("muteGabbletronMusicLoop", GetNode());
  const auto unmute = [this] {
    if (isOn) SoundPlayer::Instance()->TriggerCustomEvent("unmuteGabbletronMusicLoop", GetNode());
  };
  StartRoutine(Utils::DoAfter(MuteSeconds, {this, unmute}));
}

void TeaPartyGabbletron::Say(const char* line) const { SoundPlayer::Instance()->PlaySoundOnTransform(line, GetNode()); }

void TeaPartyGabbletron::DisableAgent() {
  if (!agent->IsEnabled()) return;
  agent->SetStopped(true);
  agent->SetEnabled(false);
}

bool TeaPartyGabbletron::IsLoose() const {
  return !GetBrickConnectivity()->HasHoleConnections() && !GetTouchInput()->IsDragging();
}

void TeaPartyGabbletron::ShakeProps() {
  const float sqrRadius = shakeRadius * shakeRadius;
  for (std::size_t i = 0; i < propShakeTransforms.size(); ++i) {
    const Ref<Node> pivot = propShakeTransforms[i];
    if (!pivot) continue;  // eaten
    // Squared distances make this fall slowly near the toy and faster towards the rim. With a
    // shakeRadius of 2, a prop 1 unit away gets (4 - 1) / 4 = 0.75.
    const float strength = (sqrRadius - SqrMagnitude(pivot->Position() - Position())) / sqrRadius;
    if (strength <= 0) {
      Rest(pivot);
      continue;
    }
    const Noise::D1& noise = noises.at(i % NoiseCount);
    // Noise from 0 to 1 becomes a tilt to either side. At a strength of 0.75 and a noise value of
    // 1 it is 3.75 degrees.
    const float degrees = strength * Utils::RemapValue(noise.Evaluate(cycleTime), 0, 1, -1, 1) * PropShakeDegrees;
    pivot->SetLocalPosition(Up * strength * noise.Evaluate(propsShakeSpeed * cycleTime) * propsShakeMultiplier);
    // Built from the parent's rotation every time, so that the tilts do not add up.
    pivot->SetRotation(AngleAxis(degrees, Forward) * pivot->Parent()->Rotation());
  }
}

void TeaPartyGabbletron::ResetProps() {
  for (Ref<Node> pivot : propShakeTransforms) {
    if (pivot) Rest(pivot);
  }
}

}  // namespace KanvoVesko::TeaParty
