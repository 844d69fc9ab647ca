#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Node.h"

// Reading the loaded scenes from outside, without changing them.
namespace Drive {

using namespace Engine;

std::vector<std::string> ClassesOf(Ref<Node> node);
// The active nodes, in tree order, that have a component of this class or of a subclass. The name may be qualified.
std::vector<Ref<Node>> NodesWithClass(std::string_view name);

// Changes when any node's pose or activity does.
std::uint64_t StateHash();
// The first node whose world pose is not finite, if any.
Ref<Node> FindBrokenPose();

}  // namespace Drive
