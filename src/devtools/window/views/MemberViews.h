#pragma once

#include "devtools/window/views/InputFieldContainer.h"

namespace Engine {
class UiButton;
class UiText;
}  // namespace Engine

// The rows of a member tab. Each takes the name that it shows, so that it can be found by it.
namespace Wenmoor::DebugWindow::UI {

class DebugWindowLabel : public Component {
 public:
  Ref<UiText> label;

  void SetText(const std::string& info);
};

// A field or a property, which it writes when the user changes it.
class DebugWindowField : public Component {
 public:
  Ref<UiText> label;
  Ref<InputFieldContainer> inputField;

  void BindModel(std::shared_ptr<IFieldInstance> field);
};

class ListItemField : public Component {
 public:
  Ref<UiText> indexText;
  Ref<InputFieldContainer> inputFieldContainer;

  void BindModel(int index, std::shared_ptr<IValueModel> model);
};

// The first items of a list, which cannot be changed.
class DebugWindowListField : public Component {
 public:
  static constexpr int MaxDisplayItems = 99;

  Ref<UiText> label;
  Ref<Node> listRoot;
  Template<ListItemField> listItemTemplate;
  Template<DebugWindowLabel> labelTemplate;

  void BindModel(std::shared_ptr<IFieldInstance> field);

 private:
  void BuildView();
  Routine RefreshRoutine(float periodSeconds);

  std::shared_ptr<IFieldInstance> fieldInstance;
  std::vector<Value> listMirror;
};

// A button that calls a method, with fields for its first arguments. The others keep their defaults.
class DebugWindowMethod : public Component {
 public:
  static constexpr int MaxArguments = 3;

  Ref<UiText> memberLabel;
  Ref<UiButton> button;
  Template<InputFieldContainer> inputFieldTemplate;
  Ref<Node> fieldContainer;

  void BindModel(std::shared_ptr<IMethodInstance> method);

 private:
  void Invoke();

  std::shared_ptr<IMethodInstance> methodInstance;
  std::vector<std::shared_ptr<IValueModel>> inputs;
};

class ScrollViewList : public Component, public IContentView {
 public:
  Ref<Node> contentElement;

  Ref<Node> ContentParent() const override { return contentElement; }
};

// Picks the row that suits a member.
class MemberUIComponentFactory : public FactoryAsset, public IMemberUIFactory {
 public:
  Template<DebugWindowField> fieldAssetReference;
  Template<DebugWindowListField> listFieldAssetReference;
  Template<DebugWindowMethod> methodAssetReference;
  Template<DebugWindowLabel> labelAssetReference;

  void CreateLabel(Ref<Node> parent, const std::string& text) override;
  void CreateDebugUIComponent(Ref<Node> view, const std::shared_ptr<IMemberInstance>& member) override;
};

class MemberViewFactory : public FactoryAsset, public IEngineMemberViewFactory {
 public:
  std::shared_ptr<MemberUIComponentFactory> uiFactory;
  Template<Node> viewTemplate;  // its root has an IContentView

  ProviderType DataProviderType() const override { return ProviderType::Of<IMemberCollectionProvider>(); }
  Ref<IContentView> TryCreateView(Ref<Node> parent) override;
  IMemberUIFactory& UIFactory() const override { return *uiFactory; }
};

}  // namespace Wenmoor::DebugWindow::UI
