/*
 * Empties, searches and converts within the node tree, working on the nodes passed in and keeping
 * no state.
 */
#include "foundation/extensions/HierarchyExtensions.h"

#include <deque>

namespace Wenmoor::GameUtils::HierarchyExtensions {

void DestroyAllChildren(Ref<Node> parent) {
  while (parent->ChildCount() > 0) {
    const Ref<Node> child = parent->Child(0);
    // Destruction waits until the end of the step, so detaching is what lowers the count and lets
    // the loop end.
    child->SetParent(nullptr);
    Destroy(child);
  }
}

Ref<Node> FindChildByNameRecursively(Ref<Node> parent, std::string_view name) {
  for (std::deque<Ref<Node>> waiting{parent}; !waiting.empty(); waiting.pop_front()) {
    const Ref<Node> node = waiting.front();
    if (node->Name() == name) return node;
    // Children join the back of the queue, so a whole level is checked before the one below it.
    std::ranges::copy(node->Children(), std::back_inserter(waiting));
  }
  return nullptr;
}

Quat InverseTransformRotation(Ref<Node> node, Quat worldRotation) { return Inverse(node->Rotation()) * worldRotation; }

}  // namespace Wenmoor::GameUtils::HierarchyExtensions
