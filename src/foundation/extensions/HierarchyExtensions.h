#pragma once

#include "foundation/Prelude.h"

// Searches and clean-up in the scene's tree.
namespace Wenmoor::GameUtils::HierarchyExtensions {

// The parent has no children when this returns, though they last until the end of the step.
void DestroyAllChildren(Ref<Node> parent);
// Breadth first, beginning with `parent` itself.
Ref<Node> FindChildByNameRecursively(Ref<Node> parent, std::string_view name);
// A world rotation in the node's own frame.
Quat InverseTransformRotation(Ref<Node> node, Quat worldRotation);

// From a node or a component upward, over active nodes only.
template <class T, class Start>
bool TryGetComponentInParent(const Start& start, Ref<T>& component) {
  component = start->template GetInParent<T>();
  return static_cast<bool>(component);
}

// From the node's parent up, at most `depth` levels; the node itself is not searched.
template <class T>
bool TryGetComponentInParentAtDepth(Ref<Node> node, int depth, Ref<T>& component) {
  component = nullptr;
  for (Ref<Node> at = node ? node->Parent() : nullptr; at && depth > 0; at = at->Parent(), --depth) {
    if ((component = at->template Get<T>())) return true;
  }
  return false;
}

template <class T>
Ref<T> GetOrAddComponent(Ref<Node> node) {
  return node->GetOrAdd<T>();
}

}  // namespace Wenmoor::GameUtils::HierarchyExtensions
