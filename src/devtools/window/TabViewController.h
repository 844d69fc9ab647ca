#pragma once

#include "devtools/window/Views.h"
#include "engine/ui/controls/UiButton.h"
#include "engine/ui/text/UiText.h"

namespace Wenmoor::DebugWindow::UI {

class TabButton : public Component {
 public:
  Ref<UiText> titleUi;
  Ref<UiButton> button;

  void Setup(const std::string& title) { titleUi->SetText(title); }
  Event<>& OnClick() { return button->onClick; }
  bool Interactable() const { return button->IsInteractable(); }
  void SetInteractable(bool value) { button->SetInteractable(value); }
};

// One tab of the overlay. Its view exists only while it is the open one.
class TabViewController : public SharedObject {
 public:
  explicit TabViewController(Ref<TabButton> tabButton) : tabButton(tabButton) {}

  bool IsActive() const { return isActive; }
  Ref<TabButton> GetTabButton() const { return tabButton; }
  // The root that it last drew into.
  Ref<Node> Parent() const { return parent; }

  void CreateView(Ref<Node> viewRoot);
  // Takes every child of the root.
  void DestroyView();
  void DestroyTabButton();

 protected:
  virtual void OnCreateView() = 0;

 private:
  bool isActive = false;
  Ref<TabButton> tabButton;
  Ref<Node> parent;
};

class CustomTabViewController : public TabViewController {
 public:
  CustomTabViewController(std::shared_ptr<IEngineCustomViewFactory> viewFactory, Ref<TabButton> tabButton)
      : TabViewController(tabButton), viewFactory(std::move(viewFactory)) {}

 protected:
  void OnCreateView() override { viewFactory->CreateCustomView(Parent()); }

 private:
  std::shared_ptr<IEngineCustomViewFactory> viewFactory;
};

// Shows a provider's members as controls, under the titles of their groups.
class MemberTabViewController : public TabViewController {
 public:
  MemberTabViewController(std::shared_ptr<IMemberCollectionProvider> dataProvider,
                          std::shared_ptr<IEngineMemberViewFactory> viewFactory, Ref<TabButton> tabButton)
      : TabViewController(tabButton), dataProvider(std::move(dataProvider)), viewFactory(std::move(viewFactory)) {}

  // Reads every value afresh.
  void ReloadView();
  // Whether an object that its controls work on is gone, as a scene's components are once the scene unloads.
  bool ShowsWhatIsGone() const;

 protected:
  void OnCreateView() override;

 private:
  std::shared_ptr<IMemberCollectionProvider> dataProvider;
  std::shared_ptr<IEngineMemberViewFactory> viewFactory;
  std::vector<Ref<Object>> shownObjects;
};

}  // namespace Wenmoor::DebugWindow::UI
