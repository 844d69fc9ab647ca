#pragma once

#include "devtools/window/DebugService.h"
#include "devtools/window/Views.h"

namespace Wenmoor::DebugWindow::DataProviders {

class MemberGroup : public IMemberCategoryGroup {
 public:
  MemberGroup(std::string title, MemberInstanceList members) : members(std::move(members)), title(std::move(title)) {}

  std::string Title() const override { return title; }
  const MemberInstanceList& MemberInstances() const override { return members; }

 protected:
  MemberInstanceList members;

 private:
  std::string title;
};

// "Node [Class]"
class SceneComponentCategoryGroup : public MemberGroup {
 public:
  SceneComponentCategoryGroup(Ref<Node> sceneObject, Ref<Component> component);

  void AddMember(std::shared_ptr<IMemberInstance> member) { members.push_back(std::move(member)); }
};

struct InstanceDebugInfo : IDebugInfo {
  static std::shared_ptr<IDebugInfo> Tag();
};

// Every described member of one object that is not static, marked or not.
class InstanceDataProvider : public IMemberCollectionProvider {
 public:
  // The mask is the class or interface whose members are listed; without one it is the object's own class. Throws when
  // the object is no instance of it.
  explicit InstanceDataProvider(Ref<Object> instance, const Class* instanceTypeMask = nullptr,
                                std::optional<std::string> name = {});

  std::string Title() const override { return title; }
  Ref<Object> Instance() const { return instance; }
  // Object, for a class that describes nothing.
  const Class& InstanceType() const { return *instanceType; }
  std::optional<MemberGroups> TryGetMembers() override;

 private:
  std::string title;
  Ref<Object> instance;
  const Class* instanceType;
};

// The members with an attribute, of the components that are loaded at the time of asking.
class SceneMemberProviderBase : public IMemberCollectionProvider {
 public:
  std::optional<MemberGroups> TryGetMembers() override;

 protected:
  explicit SceneMemberProviderBase(const std::type_info& attribute) : attribute(attribute) {}

 private:
  // Those of one node together.
  std::vector<Ref<Component>> FindComponents() const;

  const std::type_info& attribute;
  std::optional<IDebugAttributeMapping::ByClass<MemberDescriptors>> componentInstanceDescriptors;
};

// The static members with an attribute, by class.
class StaticClassMemberProviderBase : public IMemberCollectionProvider {
 public:
  std::optional<MemberGroups> TryGetMembers() override;

 protected:
  explicit StaticClassMemberProviderBase(const std::type_info& attribute) : attribute(attribute) {}

 private:
  const std::type_info& attribute;
  std::optional<IDebugAttributeMapping::ByClass<MemberInstanceList>> staticDebugMembers;
};

class SceneDebugMemberProvider : public SceneMemberProviderBase {
 public:
  SceneDebugMemberProvider() : SceneMemberProviderBase(typeid(ShowInDebugWindowAttribute)) {}
  std::string Title() const override { return "Scene Items"; }
};

class StaticDebugMemberProvider : public StaticClassMemberProviderBase {
 public:
  StaticDebugMemberProvider() : StaticClassMemberProviderBase(typeid(ShowInDebugWindowAttribute)) {}
  std::string Title() const override { return "Static Items"; }
};

}  // namespace Wenmoor::DebugWindow::DataProviders
