#pragma once

#include "devtools/window/members/MemberDescriptor.h"

// What a tab is made of: a provider says what to show, and a factory builds the controls for it.
namespace Wenmoor::DebugWindow {

class IDataProvider {
 public:
  virtual ~IDataProvider() = default;
  virtual std::string Title() const = 0;
};

class IMemberCategoryGroup {
 public:
  virtual ~IMemberCategoryGroup() = default;
  virtual std::string Title() const = 0;
  virtual const MemberInstanceList& MemberInstances() const = 0;
};

using MemberGroups = std::vector<std::shared_ptr<IMemberCategoryGroup>>;

class IMemberCollectionProvider : public IDataProvider {
 public:
  // None when they cannot be listed yet.
  virtual std::optional<MemberGroups> TryGetMembers() = 0;
};

class IContentView {
 public:
  virtual ~IContentView() = default;
  // Receives the controls.
  virtual Ref<Node> ContentParent() const = 0;
};

class IMemberUIFactory {
 public:
  virtual ~IMemberUIFactory() = default;
  virtual void CreateLabel(Ref<Node> parent, const std::string& text) = 0;
  virtual void CreateDebugUIComponent(Ref<Node> view, const std::shared_ptr<IMemberInstance>& member) = 0;
};

class IEngineViewFactory {
 public:
  virtual ~IEngineViewFactory() = default;
};

// A tab that needs no provider.
class IEngineCustomViewFactory : public IEngineViewFactory {
 public:
  virtual std::string Title() const = 0;
  virtual void CreateCustomView(Ref<Node> parent) = 0;
};

class IEngineMemberViewFactory : public IEngineViewFactory {
 public:
  // The kind of provider that it can show.
  class ProviderType {
   public:
    template <class T>
    static ProviderType Of() {
      return ProviderType([](const IDataProvider& provider) { return dynamic_cast<const T*>(&provider) != nullptr; });
    }
    bool IsInstance(const IDataProvider& provider) const { return matches(provider); }

   private:
    explicit ProviderType(bool (*matches)(const IDataProvider&)) : matches(matches) {}

    bool (*matches)(const IDataProvider&);
  };

  virtual ProviderType DataProviderType() const = 0;
  // Empty when it cannot.
  virtual Ref<IContentView> TryCreateView(Ref<Node> parent) = 0;
  virtual IMemberUIFactory& UIFactory() const = 0;
};

// The base of the factories that content makes and lists in the overlay's template.
struct FactoryAsset {
  virtual ~FactoryAsset() = default;

  std::string name;
};

}  // namespace Wenmoor::DebugWindow
