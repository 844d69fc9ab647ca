/*
 * Sends each butterfly from perch to perch in an endless round of flight and rest, until no perch
 * qualifies or a hand takes hold of it. Targets and butterflies keep static lists of themselves,
 * and whichever starts offers or receives pegs through the other's list, so the order in which
 * they start does not matter. A flight ends in a rest, and a rest ends in the next flight.
 * Flights, rests and drags all raise one counter, and a routine that finds its own number outdated
 * gives up without touching anything.
 */
#include "Playpacks/00_TeaParty/table/TeaPartyButterfly.h"

#include "engine/animation/Animator.h"
#include "foundation/collections/DistanceUtils.h"
#include "foundation/collections/IEnumerableExtensions.h"
#include "foundation/curves/JumpCurve.h"
#include "foundation/extensions/MiscExtensions.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::TeaParty {
namespace {

using SnapTarget = TeaPartyButterflySnapTarget;

const AnimatorId isFlyingHash{"isFlying"};
// Squared, to compare with SqrMagnitude: a target 4 units away gives 16 and is too near, one 5
// away gives 25 and will do. This also rules out the perch it sits on.
constexpr float MinFlightSqrDistance = 20;
constexpr float ArcHeight = 0.3f, FloatingGravity = 0.25f, Ceiling = 2.5f;
constexpr float ShortestRest = 5, LongestRest = 10, RestWhenPutDown = 4;

void Offer(Ref<SnapTarget> target, Ref<TeaPartyButterfly> butterfly) {
  for (Ref<Peg> peg : target->snapPegs) butterfly->GetBrickConnectivity()->holes.at(0)->AddPotentialLogicalPeg(peg);
}

void Withdraw(Ref<SnapTarget> target, Ref<TeaPartyButterfly> butterfly) {
  const Ref<BrickConnectivity> brick = butterfly->GetBrickConnectivity();
  if (!brick || !brick->holes.at(0)) return;
  for (Ref<Peg> peg : target->snapPegs) brick->holes.front()->RemovePotentialLogicalPeg(peg);
}

}  // namespace

void TeaPartyAreaTrigger::OnFixedTick() {
  if (!otherTransform) return;
  const float sqrDistance = SqrMagnitude(otherTransform->Position() - Position());
  // At exactly the radius neither state changes. With a radius of 5 it enters below 25 and leaves
  // above 25.
  if (triggerEntered ? sqrDistance <= radius * radius : sqrDistance >= radius * radius) return;
  triggerEntered = !triggerEntered;
  (triggerEntered ? onOtherTransformEnter : onOtherTransformExit).Invoke();
}

void TeaPartyAreaTrigger::OnDisable() {
  // Without the flag the entered state is kept, so a node that is still inside after enabling is
  // not announced twice. With it the exit event fires even if nothing had entered.
  if (!invokeExitEventOnDisable) return;
  triggerEntered = false;
  onOtherTransformExit.Invoke();
}

void SnapTarget::ForAllTargets(const std::function<void(Ref<SnapTarget>)>& action) {
  // The copy lets an action add or remove targets while the loop runs.
  for (Ref<SnapTarget> target : Snapshot(allTargets)) {
    if (target) action(target);
  }
}

Ref<SnapTarget> SnapTarget::GetNearest(Vec3 position, const std::function<bool(Ref<SnapTarget>)>& condition) {
  const auto qualifies = [&](Ref<SnapTarget> target) { return !condition || condition(target); };
  List candidates;
  std::ranges::copy_if(allTargets, std::back_inserter(candidates), qualifies);
  return DistanceUtils::GetNearestObject(position, candidates);
}

std::vector<Ref<Peg>> SnapTarget::FreePegs() const {
  std::vector<Ref<Peg>> free = snapPegs;
  std::erase_if(free, [](Ref<Peg> peg) { return !peg || peg->attachedHole; });
  return free;
}

void SnapTarget::OnStart() {
  TeaPartyButterfly::ForAllButterflies([this](Ref<TeaPartyButterfly> butterfly) { Offer(this, butterfly); });
}

void SnapTarget::OnDestroy() {
  // Leaves the list first, so that a butterfly starting later is not offered these pegs.
  RemoveFirst(allTargets, this);
  TeaPartyButterfly::ForAllButterflies([this](Ref<TeaPartyButterfly> butterfly) { Withdraw(this, butterfly); });
}

void TeaPartyButterfly::ForAllButterflies(const std::function<void(Ref<TeaPartyButterfly>)>& action) {
  for (Ref<TeaPartyButterfly> butterfly : Snapshot(allButterflies)) {
    if (butterfly) action(butterfly);
  }
}

void TeaPartyButterfly::OnCreate() {
  animator = Get<Animator>();
  allButterflies.push_back(this);
}

void TeaPartyButterfly::OnStart() {
  SnapTarget::ForAllTargets([this](Ref<SnapTarget> target) { Offer(target, this); });
  const Ref<TouchInput> input = GetTouchInput();
  input->onDragBegin.Add(this, &TeaPartyButterfly::HandleDragBegin);
  input->onDragEnd.Add(this, &TeaPartyButterfly::HandleDragEnd);
  input->onTap.Add(this, &TeaPartyButterfly::FlyToNextSpot);
  FlyToNextSpot();
}

void TeaPartyButterfly::FlyToNextSpot() {
  // Taps, enabling and the end of a rest all lead here, so the check for a hand or a hidden node
  // is made once for all of them.
  if (!GetNode()->IsActive() || GetTouchInput()->IsDragging()) return;
  SnapTarget::List eligible;
  SnapTarget::ForAllTargets([&](Ref<SnapTarget> target) {
    const bool isFar = SqrMagnitude(target->Position() - Position()) > MinFlightSqrDistance;
    if (target->IsEnabled() && isFar && !target->FreePegs().empty()) eligible.push_back(target);
  });
  if (const Ref<SnapTarget> target = RandomElement(eligible))
    StartRoutine(FlightRoutine(RandomElement(target->FreePegs())));
}

Routine TeaPartyButterfly::FlightRoutine(Ref<Peg> peg) {
  // From here on any older flight or rest is outdated, so a tap in mid-air simply starts a new arc
  // from the present position.
  const int id = ++aiRoutineID;
  const Ref<BrickConnectivity> brick = GetBrickConnectivity();
  const Vec3 aim = peg->Position();
  const JumpCurve arc(Position(), aim, ArcHeight);
  const float duration = arc.CalculateTotalJumpDuration(FloatingGravity);
  brick->Disconnect();
  GetNode()->SetRotation(LookRotation(WithY(aim - Position(), 0)));

  for (float elapsed = 0; elapsed < duration && peg; elapsed += Time::Delta()) {
    // It drifts after a perch that walks away, and so does not have to leap the last part.
    const float t = elapsed / duration;
    // The arc is fixed at the start, and the peg's shift since then is blended in by t. If the peg
    // has moved 2 units, half way through 1 of them is added, and near the end almost all.
    const Vec3 position = arc.Evaluate(t) + (peg->Position() - aim) * t;
    GetNode()->SetPosition(WithY(position, std::min(position.y, Ceiling)));
    animator->SetBool(isFlyingHash, true);
    co_await NextFrame();
    // The number can only change while the routine waits. The newer routine or the drag now owns
    // the animator and the brick, so this one leaves both as they are.
    if (id != aiRoutineID) co_return;
  }
  animator->SetBool(isFlyingHash, false);
  // Another brick may have taken the peg during the flight, or the peg may be gone. It then stays
  // unconnected, and RestIfSeated sends it off again.
  if (peg && !peg->attachedHole) brick->Connect(peg, brick->holes.at(0));
  RestIfSeated(Random::Range(ShortestRest, LongestRest));
}

void TeaPartyButterfly::RestIfSeated(float seconds) {
  if (!GetBrickConnectivity()->HasHoleConnections()) return FlyToNextSpot();
  animator->SetBool(isFlyingHash, false);
  // Captures the number after raising it. A drag or flight that begins during the rest raises it
  // again, and the timer then does nothing.
  const auto flyOn = [this, id = ++aiRoutineID] {
    if (id == aiRoutineID) FlyToNextSpot();
  };
  StartRoutine(Utils::DoAfter(seconds, {this, flyOn}));
}

void TeaPartyButterfly::HandleDragBegin() {
  // Ends the current flight or rest. Nothing follows until the drag ends.
  ++aiRoutineID;
  animator->SetBool(isFlyingHash, false);
  GetAreaTrigger()->SetEnabled(false);
}

void TeaPartyButterfly::HandleDragEnd() {
  // Put on a peg it rests for 4 seconds, and let go anywhere else it flies on. That needs
  // IsDragging to be false by now, or FlyToNextSpot would refuse.
  RestIfSeated(RestWhenPutDown);
  GetAreaTrigger()->SetEnabled(true);
}

}  // namespace KanvoVesko::TeaParty
