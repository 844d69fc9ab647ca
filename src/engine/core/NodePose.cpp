/*
 * Keeps a node's local pose and the world pose derived from it. The local setters drop unchanged
 * or non-finite values, store the rest and mark the subtree stale; the world setters convert into
 * the parent's space and go through the local ones. RefreshWorldPose rebuilds the cached world
 * values from the parent's and clears the mark.
 */
#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace Engine {

bool Node::Accepts(bool finite, const char* what) const {
  if (!finite) Log::Error("Refused a {} that is not finite for \"{}\"", what, Path());
  return finite;
}

void Node::MarkMoved() {
  // The walk relies on the descendants of a stale node being stale already. Further moves before
  // the next refresh therefore notify no watcher again.
  if (std::exchange(stale, true)) return;
  for (Node* child : children) child->MarkMoved();
  if (!watchedForMoves) return;
  for (Component* component : components) {
    if (component->traits.watchesMoves && component->created && !component->destroying) component->OnMoved();
  }
}

void Node::RefreshWorldPose() const {
  worldMatrix = Trs(localPosition, localRotation, localScale);
  worldRotation = localRotation;
  if (parent) {
    worldMatrix = parent->WorldMatrix() * worldMatrix;
    // Reads the parent's field directly, so the WorldMatrix() call on the parent has to come
    // first.
    worldRotation = parent->worldRotation * localRotation;
  }
  stale = false;
}

void Node::SetLocalPosition(Vec3 value) {
  if (value == localPosition || !Accepts(IsFinite(value), "position")) return;
  localPosition = value;
  MarkMoved();
}

void Node::SetLocalRotation(Quat value) {
  if (value == localRotation || !Accepts(IsFinite(value), "rotation")) return;
  localRotation = Normalized(value);
  MarkMoved();
}

void Node::SetLocalScale(Vec3 value) {
  if (value == localScale || !Accepts(IsFinite(value), "scale")) return;
  localScale = value;
  MarkMoved();
}

Vec3 Node::WorldScale() const {
  if (!parent) return localScale;
  const glm::mat3 axes = glm::mat3_cast(Rotation());
  Vec3 scale;
  // Projecting onto the rotated axis keeps the sign: a column (-2, 0, 0) on the axis (1, 0, 0)
  // gives -2, where its length would give 2.
  for (int axis = 0; axis < 3; ++axis) scale[axis] = Dot(axes[axis], Vec3(worldMatrix[axis]));
  return scale;
}

void Node::SetPosition(Vec3 value) { SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value); }

void Node::SetRotation(Quat value) { SetLocalRotation(parent ? Inverse(parent->Rotation()) * value : value); }

void Node::SetPositionAndRotation(Vec3 position, Quat rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

void Node::RotateAround(Vec3 point, Vec3 axis, float degrees) {
  const Quat turn = AngleAxis(degrees, axis);
  SetPositionAndRotation(point + turn * (Position() - point), turn * Rotation());
}

void Node::LookAt(Vec3 point, Vec3 up) {
  const Vec3 direction = Normalized(point - Position());
  if (direction != Zero) SetRotation(LookRotation(direction, up));
}

Vec3 Node::InverseTransformVector(Vec3 world) const {
  constexpr float SmallestScale = 1e-9f;
  Vec3 local = Inverse(localRotation) * (parent ? parent->InverseTransformVector(world) : world);
  for (int axis = 0; axis < 3; ++axis) {
    // A flattened axis yields 0 instead of a division by almost nothing: without rotation or
    // parent, scale (2, 1, 0) turns (4, 3, 5) into (2, 3, 0).
    local[axis] = std::abs(localScale[axis]) < SmallestScale ? 0 : local[axis] / localScale[axis];
  }
  return local;
}

}  // namespace Engine
