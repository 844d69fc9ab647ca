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

template <class T>
Ref<T> GetOrAddComponent(Ref<Node> node) {
  return node->GetOrAdd<T>();
}

}  // namespace Wenmoor::GameUtils::HierarchyExtensions
