/*
 * Reads facts about the loaded scenes for the rest of the tool: which nodes carry a class, whether
 * anything changed, and whether a pose is broken. Class questions start from a component's runtime
 * type and climb through its bases in the C++ ABI's type records. The state hash and the pose
 * check walk inactive nodes too, while the class search keeps to the default set of nodes.
 */
#include "tools/drive/Inspect.h"

#include <cxxabi.h>

#include "engine/core/Error.h"
#include "engine/core/Scene.h"

namespace Drive {
namespace {

const std::type_info& ClassOf(Ref<Component> component) {
  const Component& object = *component;
  // Through a reference to the object, typeid gives the class it really has, not Component.
  return typeid(object);
}

// The language cannot list a class's bases, but the compiler's type records can.
std::vector<const std::type_info*> BasesOf(const std::type_info& type) {
  // This record stands for a single plain base; several or virtual bases use the other kind. A
  // class without bases matches neither, and its empty list ends the recursion in IsOrDerivesFrom.
  if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) return {single->__base_type};
  std::vector<const std::type_info*> bases;
  if (const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&type)) {
    // Declared as an array of one, with the other records right behind it, hence the pointer.
    const abi::__base_class_type_info* records = several->__base_info;
    for (unsigned i = 0; i < several->__base_count; ++i) bases.push_back(records[i].__base_type);
  }
  return bases;
}

bool IsOrDerivesFrom(const std::type_info& type, std::string_view name) {
  // The dot in front of both makes whole names match: "Brick" finds Toy.Brick but not ToyBrick.
  // Cutting at '<' keeps template arguments out of it.
  const std::string fullName = "." + FullTypeName(type);
  return fullName.substr(0, fullName.find('<')).ends_with("." + std::string(name)) ||
         std::ranges::any_of(BasesOf(type), [&](const auto* base) { return IsOrDerivesFrom(*base, name); });
}

// FNV-1a.
template <class Value>
void Mix(std::uint64_t& hash, const Value& value) {
  for (const std::byte byte : std::as_bytes(std::span(&value, 1))) {
    hash = (hash ^ std::to_integer<std::uint64_t>(byte)) * 0x100000001b3;
  }
}

}  // namespace

std::vector<std::string> ClassesOf(Ref<Node> node) {
  std::vector<std::string> names;
  for (Ref<Component> component : node->GetAll<Component>()) names.push_back(TypeName(ClassOf(component)));
  return names;
}

std::vector<Ref<Node>> NodesWithClass(std::string_view name) {
  // Remembers the verdict for each class, so its bases are climbed once per search however many
  // components share it.
  std::unordered_map<const std::type_info*, bool> known;
  const auto matches = [&](Ref<Component> component) {
    const auto [entry, isNew] = known.try_emplace(&ClassOf(component));
    if (isNew) entry->second = IsOrDerivesFrom(*entry->first, name);
    return entry->second;
  };
  auto nodes = Scenes::AllNodes();
  std::erase_if(nodes, [&](Ref<Node> node) { return std::ranges::none_of(node->GetAll<Component>(), matches); });
  return nodes;
}

std::uint64_t StateHash() {
  // The starting value of FNV-1a. Mixing depends on order, so the same nodes in another order give
  // another hash.
  std::uint64_t hash = 0xcbf29ce484222325;
  for (Ref<Node> node : Scenes::AllNodes(IncludeInactive::Yes)) {
    Mix(hash, node->LocalPosition());
    Mix(hash, node->LocalRotation());
    Mix(hash, node->LocalScale());
    Mix(hash, node->IsActive());
    Mix(hash, node->ChildCount());
  }
  return hash;
}

Ref<Node> FindBrokenPose() {
  for (Ref<Node> node : Scenes::AllNodes(IncludeInactive::Yes)) {
    if (!IsFinite(node->Position()) || !IsFinite(node->Rotation()) || !IsFinite(node->WorldScale())) return node;
  }
  return nullptr;
}

}  // namespace Drive
