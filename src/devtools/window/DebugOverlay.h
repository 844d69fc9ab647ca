#pragma once

#include "devtools/window/DebugService.h"
#include "devtools/window/TabViewController.h"

namespace Wenmoor::DebugWindow::UI {

// The debug window: a row of tabs over the game, on the whole screen or in a window, and a badge that counts errors.
// A debug service must be installed by the time it starts.
class DebugOverlay : public Component, public IDebugOverlay {
 public:
  static constexpr const char* TemplateAddress = "Wenmoor/DebugWindowView";

  Template<TabButton> tabButtonTemplate;
  std::vector<std::shared_ptr<FactoryAsset>> defaultViewFactories, defaultCustomViewFactories;
  Ref<UiCanvas> rootCanvas;
  Ref<UiText> notificationCountLabel;
  Ref<Node> notificationRoot;
  Ref<Node> overlayRoot, compactOverlayRoot;
  Ref<Node> tabContent;
  Ref<Node> viewRoot, compactViewRoot;
  Ref<UiLayout> consoleButtonLayoutGroup;  // places the button that opens the overlay

  // It outlasts scene loads.
  static Ref<DebugOverlay> Create(int canvasSortingOrder);

  void Show() override;
  void Hide() override;
  bool IsWindowed() const { return isWindowed; }
  // The open tab moves along.
  void SetIsWindowed(bool value);
  void SetIconAlignment(IconAlignment alignment) override;

  using IDebugOverlay::AddObjectInstanceAsTab;
  void AddObjectInstanceAsTab(Ref<Object> instance, const Class& type, std::optional<std::string> title) override;
  void RemoveObjectInstanceTab(Ref<Object> instance) override;
  void AddViewForDataProvider(std::shared_ptr<IDataProvider> provider) override;
  void RemoveViewForDataProvider(const std::shared_ptr<IDataProvider>& provider) override;
  void AddViewFactory(std::shared_ptr<IEngineMemberViewFactory> factory) override;

  Ref<UiCanvas> GetRootDebugCanvas() const override { return rootCanvas; }
  void DestroyDebugOverlay() override { Destroy(GetNode()); }

 protected:
  void OnStart() override;

 private:
  Ref<Node> ActiveViewRoot() const { return isWindowed ? compactViewRoot : viewRoot; }
  void ShowRoot();

  void HandleLogReceived(const LogMessage& message);
  void ClearNotifications();

  void RebuildTabs();
  void AddMemberTab(const std::shared_ptr<IDataProvider>& provider);
  void AddTab(std::shared_ptr<TabViewController> tab, const std::string& title);
  void SelectTab(Ref<TabViewController> tab);
  void ClearActiveTabContent();
  void ClearAllTabs();
  void ReloadWhatShowsObjectsThatAreGone();

  int notificationCount = 0;
  bool isWindowed = false;
  std::vector<std::shared_ptr<IEngineMemberViewFactory>> viewFactories;
  std::vector<std::shared_ptr<IDataProvider>> dataProviders;
  std::vector<std::shared_ptr<IEngineCustomViewFactory>> customViewFactories;
  std::vector<std::shared_ptr<TabViewController>> tabViewControllers;
};

}  // namespace Wenmoor::DebugWindow::UI
