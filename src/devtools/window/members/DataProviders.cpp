/*
 * Collects the members that the debug tabs list and puts them into titled groups. The
 * attribute-based providers ask the attribute mapping once, keep its answer, and return none as
 * long as there is no mapping; an empty list means that the answer is in but nothing shows. The
 * object provider instead reads the descriptors of its class on each call. For objects and
 * components alike, MemberInstanceUtilities::Create ties a descriptor to what it is read on.
 */
#include "devtools/window/members/DataProviders.h"

#include "devtools/window/members/ParseUtilities.h"

namespace Wenmoor::DebugWindow::DataProviders {
namespace {

std::shared_ptr<IDebugAttributeMapping> Mapping() { return DebugServiceContainer::Require().TryGetAttributeMapping(); }

void AddUnlessEmpty(MemberGroups& groups, std::string title, const MemberInstanceList& members) {
  if (!members.empty()) groups.push_back(std::make_shared<MemberGroup>(std::move(title), members));
}

}  // namespace

SceneComponentCategoryGroup::SceneComponentCategoryGroup(Ref<Node> sceneObject, Ref<Component> component)
    : MemberGroup(fmt::format("{} [{}]", sceneObject->Name(), TypeName(RuntimeType(*component))), {}) {}

std::shared_ptr<IDebugInfo> InstanceDebugInfo::Tag() {
  static const auto tag = std::make_shared<InstanceDebugInfo>();
  return tag;
}

InstanceDataProvider::InstanceDataProvider(Ref<Object> instance, const Class* instanceTypeMask,
                                           std::optional<std::string> name)
    : instance(instance), instanceType(instanceTypeMask) {
  const std::type_info& ownType = RuntimeType(*instance);
  if (!instanceTypeMask) {
    // A class without a description is listed through the one of Object, so instanceType is never
    // null from here on.
    const Class* described = Class::Find(ownType);
    instanceType = described ? described : &ObjectClass();
  } else if (!instanceTypeMask->IsInstance(instance)) {
    throw std::invalid_argument(
        fmt::format("{0} must inherit from {1}!", FullTypeName(ownType), instanceTypeMask->Name()));
  }
  title = name.value_or(ParseUtilities::PretifyCamelCase(TypeName(ownType)));
}

std::optional<MemberGroups> InstanceDataProvider::TryGetMembers() {
  // Once the object is gone there is nothing left to show.
  if (!instance) return MemberGroups();
  MemberInstanceList fields, methods;
  for (const auto& descriptor : MemberDescriptorUtilities::GetMembersDynamic(
           *instanceType, MemberBindingFlags::InstanceBindingFlags, InstanceDebugInfo::Tag())) {
    // Whatever is not a method lands among the fields, so properties are listed there too.
    const auto member = MemberInstanceUtilities::Create(descriptor, instance);
    (std::dynamic_pointer_cast<IMethodInstance>(member) ? methods : fields).push_back(member);
  }
  MemberGroups groups;
  AddUnlessEmpty(groups, "Fields", fields);
  AddUnlessEmpty(groups, "Methods", methods);
  return groups;
}

std::optional<MemberGroups> SceneMemberProviderBase::TryGetMembers() {
  // The descriptors are fetched once and kept, while the components are searched anew on each
  // call, so newly loaded ones appear without another query of the mapping.
  if (const auto mapping = Mapping(); mapping && !componentInstanceDescriptors) {
    componentInstanceDescriptors = mapping->GetInstanceDescriptorsForAttribute(attribute, &Class::Of<Component>());
  }
  if (!componentInstanceDescriptors) return std::nullopt;

  MemberGroups groups;
  for (const Ref<Component> component : FindComponents()) {
    for (const auto& [type, descriptors] : *componentInstanceDescriptors) {
      // Only the entry for the component's exact class makes a group; an entry for one of its base
      // classes adds none.
      if (type->Id() != RuntimeType(*component) || descriptors.empty()) continue;
      const auto group = std::make_shared<SceneComponentCategoryGroup>(component->GetNode(), component);
      for (const auto& each : descriptors) group->AddMember(MemberInstanceUtilities::Create(each, component));
      groups.push_back(group);
    }
  }
  return groups;
}

std::vector<Ref<Component>> SceneMemberProviderBase::FindComponents() const {
  const auto loaded = Scenes::FindAll<Component>(IncludeInactive::Yes);
  std::vector<Ref<Component>> found;
  std::vector<Ref<Node>> nodes;
  for (const auto& [type, descriptors] : *componentInstanceDescriptors) {
    for (const Ref<Component> component : loaded) {
      // A component can match several entries, through its own class and a base class, but is
      // taken once.
      if (!type->IsInstance(component) || Contains(found, component)) continue;
      found.push_back(component);
      nodes.push_back(component->GetNode());
    }
  }
  // Each component is ranked by where its node first turned up. Components a1, b1, a2 on nodes A,
  // B, A rank 0, 1, 0 and come out as a1, a2, b1; the stable sort keeps a1 before a2.
  std::ranges::stable_sort(found, {}, [&](Ref<Component> each) { return IndexOf(nodes, each->GetNode()); });
  return found;
}

std::optional<MemberGroups> StaticClassMemberProviderBase::TryGetMembers() {
  if (const auto mapping = Mapping(); mapping && !staticDebugMembers) {
    staticDebugMembers = mapping->GetStaticMembersForAttribute(attribute, nullptr);
  }
  if (!staticDebugMembers) return std::nullopt;

  MemberGroups groups;
  for (const auto& [type, members] : *staticDebugMembers) AddUnlessEmpty(groups, type->Name(), members);
  return groups;
}

}  // namespace Wenmoor::DebugWindow::DataProviders
