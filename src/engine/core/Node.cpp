/*
 * Builds and rearranges the node tree, and searches it for nodes and components. A node is linked
 * through Siblings, which is its parent's children or, for a root, the roots of its scene; so
 * parent and scene must be right before that list is touched. Nodes made here start dormant and
 * join the active tree through Wake. Once the links are in place, Lifecycle is told of changes in
 * activity and hierarchy; destruction is handed to it as well.
 */
#include "engine/core/Node.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/internal/Lifecycle.h"

namespace Engine {

using Internal::Lifecycle;

Ref<Node> Node::Create(std::string name) {
  const Ref<Node> node = CreateDormant(std::move(name));
  node->Wake();
  return node;
}

Ref<Node> Node::CreateDormant(std::string name) {
  auto* node = new Node(std::move(name));
  node->dormant = true;
  // Must come before Siblings, which reaches the list of roots through the scene.
  node->scene = Scenes::Active();
  node->Siblings().push_back(node);
  return node;
}

Ref<Node> Node::AddChild(std::string childName, Vec3 position, Quat rotation) {
  const Ref<Node> child = AddDormantChild(std::move(childName), position, rotation);
  child->Wake();
  return child;
}

Ref<Node> Node::AddDormantChild(std::string childName, Vec3 position, Quat rotation) {
  auto* child = new Node(std::move(childName));
  child->dormant = true;
  child->layer = layer;
  // The child's own scene stays empty, since only a root keeps one; GetScene climbs to the root
  // for it.
  child->parent = this;
  children.push_back(child);
  child->SetLocalPosition(position);
  child->SetLocalRotation(rotation);
  return child;
}

void Node::Wake() {
  // Clearing the flag before the refresh makes a repeated Wake do nothing.
  if (!std::exchange(dormant, false)) return;
  Lifecycle::RefreshActivity(std::array{this});
  Lifecycle::NotifyChildrenChanged(parent);
}

void Node::SetActive(bool value) {
  // The exchange returns the old value, so setting the same value again refreshes nothing.
  if (std::exchange(activeSelf, value) != value) Lifecycle::RefreshActivity(std::array{this});
}

std::string Node::Path() const { return parent ? parent->Path() + "/" + name : name; }

void Node::SetLayer(int value) {
  // Bit gives 0 outside 0 to 31, which makes it the range check. It throws before the layer is
  // changed.
  if (!Layers::Bit(value)) throw Error(fmt::format("\"{}\" cannot go on layer {}: there is none such", Path(), value));
  layer = value;
}

void Node::SetLayerRecursively(int value) {
  SetLayer(value);
  for (Node* child : children) child->SetLayerRecursively(value);
}

Template<Node> Node::Source() const { return Template<Node>(source); }

Ref<Node> Node::Root() const { return parent ? parent->Root() : const_cast<Node*>(this); }

std::vector<Node*>& Node::Siblings() const { return parent ? parent->children : scene->roots; }

// Callers must have ruled out a cycle, and pass a scene exactly when there is no new parent.
void Node::Relink(Node* newParent, Ref<Scene> newScene, Keep keep) {
  // Read while the old links still stand, because they decide the world pose.
  const Vec3 position = Position(), scale = WorldScale();
  const Quat rotation = Rotation();
  // Siblings follows parent and scene, so the node leaves the old list before they change and
  // enters the new one after.
  std::erase(Siblings(), this);
  parent = newParent;
  scene = newScene;
  Siblings().push_back(this);
  MarkMoved();
  if (keep == Keep::LocalPose) return;

  SetPositionAndRotation(position, rotation);
  // With its own scale at One, the node's world scale is just what the new ancestors contribute.
  // MarkMoved is needed for that to be computed afresh.
  const Vec3 ownScale = std::exchange(localScale, One);
  MarkMoved();
  const Vec3 inherited = WorldScale();
  for (int axis = 0; axis < 3; ++axis) {
    // A world scale of 6 under an inherited 2 asks for a local 3. An inherited 0 gives infinity or
    // NaN, and the node then keeps the scale it had.
    const float wanted = scale[axis] / inherited[axis];
    // Rounding must not creep into the scale of something that changes parent all day.
    const bool unchanged = !std::isfinite(wanted) || std::abs(wanted - ownScale[axis]) <= 1e-5f * std::abs(wanted);
    localScale[axis] = unchanged ? ownScale[axis] : wanted;
  }
  MarkMoved();
}

void Node::SetParent(Ref<Node> newParent, Keep keep) {
  Node* const next = newParent ? &*newParent : nullptr;
  // Setting the same parent again keeps the place among the siblings. A node being destroyed
  // neither moves nor takes in children.
  if (next == parent || destroying || (next && next->destroying)) return;
  // A node under its own descendant would form a loop, and the recursive walks up and down the
  // tree would not end.
  if (next && next->IsWithin(this)) {
    return Log::Error("\"{}\" cannot become a child of \"{}\", which is inside it", Path(), next->Path());
  }
  const Ref<Node> previous = parent;
  // GetScene climbs through the old parent, so it is asked before Relink cuts that link. A node
  // made a root thus stays in the scene it was in.
  Relink(next, next ? nullptr : GetScene(), keep);
  Lifecycle::RefreshActivity(std::array{this});
  Lifecycle::NotifyParentChanged(*this);
  Lifecycle::NotifyChildrenChanged(previous);
  Lifecycle::NotifyChildrenChanged(newParent);
}

Ref<Node> Node::Child(int index) const {
  if (index < 0 || index >= ChildCount()) throw Error(fmt::format("\"{}\" has no child {}", Path(), index));
  return children[index];
}

Ref<Node> Node::Find(std::string_view path) const {
  for (Node* child : children) {
    if (path == child->name) return child;
    const std::size_t length = child->name.size();
    // For "A/B", child "A" has length 1 and a '/' follows, so "B" is sought below it; for "AB/C"
    // the same child is passed over. The index is in range because an equal name has already
    // returned. A miss below one child goes on to the next, which may have the same name.
    if (!path.starts_with(child->name) || path[length] != '/') continue;
    if (const Ref<Node> found = child->Find(path.substr(length + 1))) return found;
  }
  return nullptr;
}

Ref<Node> Node::FindDescendant(std::string_view wanted) const {
  for (Node* child : children) {
    if (child->name == wanted) return child;
    if (const Ref<Node> found = child->FindDescendant(wanted)) return found;
  }
  return nullptr;
}

bool Node::IsWithin(Ref<Node> ancestor) const { return ancestor == this || (parent && parent->IsWithin(ancestor)); }

int Node::SiblingIndex() const { return IndexOf(Siblings(), this); }

void Node::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  // Clamping is what lets SetAsLastSibling pass the largest int.
  index = ClampInt(index, 0, CountOf(siblings) - 1);
  if (siblings[index] == this) return;
  std::erase(siblings, this);
  // The index is the final place: moving A to 2 in A, B, C, D leaves B, C, D after the erase and
  // gives B, C, A, D. The last index is then the end, which insert accepts.
  siblings.insert(siblings.begin() + index, this);
  Lifecycle::NotifyChildrenChanged(parent);
}

Ref<Scene> Node::GetScene() const { return Root()->scene; }

void Node::MoveToScene(Ref<Scene> destination) {
  if (!destination) throw Error(fmt::format("\"{}\" cannot move to a scene that is not loaded", Path()));
  SetParent(nullptr);
  // SetParent leaves a node that is being destroyed where it is, so that is tested again. The node
  // is a root by now and its local pose is its world pose, so LocalPose loses nothing.
  if (!destroying && scene != destination) Relink(nullptr, destination, Keep::LocalPose);
}

void Node::MakePersistent() { MoveToScene(Scenes::Persistent()); }

void Node::Attach(Component* component, Component::Traits traits) {
  component->node = this;
  component->traits = traits;
  // Only ever switched on here: one component that watches is enough for the node.
  watchedForMoves |= traits.watchesMoves;
  components.push_back(component);
  ++componentsAdded;
}

void Node::WakeComponent(Component& component) { Lifecycle::Wake(component); }

// Without `all` the search stops at the first match. With it, matches are collected and the result
// is always empty, which keeps the recursion going through the whole scope.
Ref<Component> Node::Search(Scope scope, IncludeInactive inactive, Matcher matches,
                            std::vector<Ref<Component>>* all) const {
  for (Component* component : components) {
    // While a whole node goes, its components can still find each other.
    if (!(destroying || Internal::IsAlive(component->Id())) || !matches(*component)) continue;
    if (!all) return component;
    all->push_back(component);
  }
  const auto counts = [&](const Node* node) { return inactive == IncludeInactive::Yes || node->activeSelf; };
  if (scope == Scope::Upward) {
    // An inactive ancestor is stepped over and the climb goes on above it, whereas an inactive
    // child below shuts out its whole subtree.
    const Node* next = parent;
    while (next && !counts(next)) next = next->parent;
    if (next) return next->Search(scope, inactive, matches, all);
  } else if (scope == Scope::Downward) {
    for (const Node* child : children) {
      if (!counts(child)) continue;
      // Tests the serial and not the Ref, because a match inside a node being destroyed may no
      // longer count as alive.
      if (const auto found = child->Search(scope, inactive, matches, all); found.Id().serial) return found;
    }
  }
  return nullptr;
}

std::vector<Ref<Node>> Node::Subtree(IncludeInactive inactive) const {
  std::vector<Ref<Node>> nodes;
  // A stack in place of recursion. Children go on in reverse so that the first comes off first: a
  // node with children A and B, and A1 under A, gives the node, A, A1, B. The starting node is
  // listed even when inactive.
  for (std::vector pending{const_cast<Node*>(this)}; !pending.empty();) {
    Node* const node = pending.back();
    pending.pop_back();
    nodes.push_back(node);
    std::copy_if(node->children.rbegin(), node->children.rend(), std::back_inserter(pending), [&](const Node* child) {
      return inactive == IncludeInactive::Yes || (child->activeSelf && !child->dormant);
    });
  }
  return nodes;
}

void Destroy(Ref<Object> object) {
  if (object) Lifecycle::DestroyLater(object);
}

void DestroyAfter(Ref<Object> object, float seconds) {
  // Destroy tests the reference again when the time comes, so an object that has gone by then does
  // no harm.
  Internal::AddDelayedCall(seconds, 0, {object, [object] { Destroy(object); }});
}

void DestroyNow(Ref<Object> object) { Lifecycle::DestroyBatch({object}); }

}  // namespace Engine
