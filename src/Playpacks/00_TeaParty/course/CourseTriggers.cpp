/*
 * Checks watched nodes on the fixed tick and tells listeners when one enters or leaves a radius,
 * or crosses a line. Each trigger keeps its nodes and their last state in two parallel lists,
 * which must change together.
 */
#include "Playpacks/00_TeaParty/course/CourseTriggers.h"

#include "foundation/utils/Utils.h"

namespace KanvoVesko::TeaParty {
namespace {

// `states` has an entry for each watched node.
template <class State>
void Unwatch(Ref<Node> node, std::vector<Ref<Node>>& watched, std::vector<State>& states) {
  const int index = IndexOf(watched, node);
  if (index < 0) return;
  states.erase(states.begin() + index);
  watched.erase(watched.begin() + index);
}

}  // namespace

void AreaTrigger::AddOtherTransform(Ref<Node> other) {
  if (Contains(otherTransforms, other)) return;
  otherTransforms.push_back(other);
  // Counts as outside at first, so a node already within the radius is reported as entering on the
  // next fixed tick.
  triggersEntered.push_back(false);
}

void AreaTrigger::RemoveOtherTransform(Ref<Node> other) { Unwatch(other, otherTransforms, triggersEntered); }

void AreaTrigger::OverrideTriggerEnteredState(Ref<Node> other, bool entered) {
  // No event is sent. If the given state disagrees with the node's place, the next tick reports
  // the change.
  if (const int index = IndexOf(otherTransforms, other); index >= 0) triggersEntered.at(index) = entered;
}

void AreaTrigger::OnFixedTick() {
  for (int i = 0; i < CountOf(otherTransforms); ++i) {
    if (!otherTransforms[i]) continue;
    const float beyond = SqrMagnitude(otherTransforms[i]->Position() - Position()) - radius * radius;
    // With a radius of 2, a node at 1.5 gives -1.75 and enters, and at 2.5 gives 2.25 and leaves.
    // Exactly on the edge it keeps its state.
    if (triggersEntered.at(i) ? beyond > 0 : beyond < 0) Report(i, beyond < 0);
  }
}

void AreaTrigger::OnDisable() {
  if (!invokeExitEventOnDisable) return;
  for (int i = 0; i < CountOf(otherTransforms); ++i) {
    if (triggersEntered.at(i)) Report(i, false);
  }
}

void AreaTrigger::Report(int index, bool entered) {
  // Stored before the event, so listeners that read or override the state work on the new one.
  triggersEntered.at(index) = entered;
  (entered ? onOtherTransformEnter : onOtherTransformExit).Invoke(otherTransforms.at(index));
}

void LineCrossTrigger::AddOtherTransform(Ref<Node> other) {
  if (Contains(otherTransforms, other)) return;
  otherTransforms.push_back(other);
  prevPositions.push_back(other->Position());
}

void LineCrossTrigger::RemoveOtherTransform(Ref<Node> other) { Unwatch(other, otherTransforms, prevPositions); }

bool LineCrossTrigger::DoSegmentsIntersect2D(Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4) {
  return Utils::DoSegmentsIntersect2D(XZ(p1), XZ(p2), XZ(p3), XZ(p4));
}

void LineCrossTrigger::RememberPositions() {
  prevPositions.clear();
  // A node that is gone still gets an entry, to keep the indices aligned.
  for (Ref<Node> other : otherTransforms) prevPositions.push_back(other ? other->Position() : Zero);
}

void LineCrossTrigger::OnFixedTick() {
  for (int i = 0; i < CountOf(otherTransforms); ++i) {
    const Ref<Node> other = otherTransforms[i];
    // A tiny move leaves the old position in place, so slow drift adds up until it is tested as
    // one segment.
    if (!other || Approximately(other->Position(), prevPositions.at(i))) continue;
    const Vec3 from = std::exchange(prevPositions[i], other->Position());
    if (DoSegmentsIntersect2D(lineStart->Position(), lineEnd->Position(), from, other->Position())) {
      onOtherTransformCross.Invoke(other);
    }
  }
}

}  // namespace KanvoVesko::TeaParty
