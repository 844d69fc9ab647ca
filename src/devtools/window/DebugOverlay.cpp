/*
 * Runs the debug window: a full and a compact root, a row of tabs and a counter of logged errors.
 * Data providers and view factories are collected in lists, and RebuildTabs turns them into tab
 * controllers with buttons. SelectTab then opens one view at a time. Changing the lists doesn't
 * touch tabs that already exist, so a change shows after the next rebuild, as Show does. The
 * window is persistent, so each frame it also checks whether an open tab shows objects that are
 * gone.
 */
#include "devtools/window/DebugOverlay.h"

#include "devtools/reflection/Describe.h"
#include "devtools/window/members/AppDetailsMemberProvider.h"
#include "engine/assets/Assets.h"
#include "engine/core/Frame.h"
#include "engine/ui/canvas/UiCanvas.h"

namespace Wenmoor::DebugWindow::UI {
namespace {

constexpr int ManyNotifications = 99;

[[maybe_unused]] const auto members = Describe<DebugOverlay>().Method(
    "DestroyDebugOverlay", &DebugOverlay::DestroyDebugOverlay, {}, ShowInDebugWindowAttribute());

template <class Factory>
void AddThoseThatImplement(const std::vector<std::shared_ptr<FactoryAsset>>& assets,
                           std::vector<std::shared_ptr<Factory>>& factories) {
  for (const auto& asset : assets) {
    // A null asset fails the cast as well, so it lands in the error branch, which is why the name
    // is guarded there. Bad entries are skipped and the rest are still added.
    if (auto factory = std::dynamic_pointer_cast<Factory>(asset)) {
      factories.push_back(std::move(factory));
    } else {
      Log::Error("{0} does not implement {1}", asset ? asset->name : "null", FullTypeName(typeid(Factory)));
    }
  }
}

}  // namespace

Ref<DebugOverlay> DebugOverlay::Create(int canvasSortingOrder) {
  const auto overlay = Assets::LoadTemplate<DebugOverlay>(TemplateAddress).Instantiate();
  overlay->rootCanvas->sortOrder = canvasSortingOrder;
  overlay->GetNode()->MakePersistent();
  return overlay;
}

void DebugOverlay::Show() {
  ClearActiveTabContent();
  ShowRoot();
  RebuildTabs();
}

// Destroys the tabs instead of just hiding them, so the next Show builds them from the current
// providers. The error count starts again from zero.
void DebugOverlay::Hide() {
  ClearAllTabs();
  ClearNotifications();
  overlayRoot->SetActive(false);
  compactOverlayRoot->SetActive(false);
}

void DebugOverlay::SetIsWindowed(bool value) {
  isWindowed = value;
  // While the window is inactive only the flag is kept, and Show applies it later through
  // ShowRoot.
  if (!IsActiveAndEnabled()) return;
  ShowRoot();
  if (tabViewControllers.empty()) return RebuildTabs();
  const auto open = std::ranges::find_if(tabViewControllers, &TabViewController::IsActive);
  // Selecting the open tab again destroys its view and creates it anew under the root now in use.
  // If none is open, the first tab is taken.
  SelectTab(open != tabViewControllers.end() ? *open : tabViewControllers.front());
}

void DebugOverlay::SetIconAlignment(IconAlignment alignment) {
  using namespace Anchor;
  // IconAlignment is used as an index, so its values must follow this order. There is no place for
  // the centre, and a value past the last one makes at throw.
  constexpr std::array Places{TopLeft, Top, TopRight, MiddleLeft, MiddleRight, BottomLeft, Bottom, BottomRight};
  consoleButtonLayoutGroup->SetAlignment(Places.at(static_cast<std::size_t>(alignment)));
}

// Only registers the provider. Its tab appears when the tabs are next rebuilt.
void DebugOverlay::AddObjectInstanceAsTab(Ref<Object> instance, const Class& type, std::optional<std::string> title) {
  AddViewForDataProvider(std::make_shared<InstanceDataProvider>(instance, &type, std::move(title)));
}

// Removes the first provider made for this instance. If it was added twice, the second stays. A
// tab already built remains until the next rebuild.
void DebugOverlay::RemoveObjectInstanceTab(Ref<Object> instance) {
  const auto found = std::ranges::find_if(dataProviders, [&](const auto& provider) {
    const auto ofInstance = std::dynamic_pointer_cast<InstanceDataProvider>(provider);
    return ofInstance && ofInstance->Instance() == instance;
  });
  if (found != dataProviders.end()) dataProviders.erase(found);
}

void DebugOverlay::AddViewForDataProvider(std::shared_ptr<IDataProvider> provider) {
  dataProviders.push_back(std::move(provider));
}

void DebugOverlay::RemoveViewForDataProvider(const std::shared_ptr<IDataProvider>& provider) {
  RemoveFirst(dataProviders, provider);
}

void DebugOverlay::AddViewFactory(std::shared_ptr<IEngineMemberViewFactory> factory) {
  // Order matters: AddMemberTab takes the first factory that fits, so one added before OnStart
  // wins over the defaults, and one added later is only reached if none of them fits.
  viewFactories.push_back(std::move(factory));
}

void DebugOverlay::OnStart() {
  ClearNotifications();
  AddThoseThatImplement(defaultCustomViewFactories, customViewFactories);
  AddThoseThatImplement(defaultViewFactories, viewFactories);
  // Providers added before OnStart stay ahead of these three, and their tabs come first as well.
  AddViewForDataProvider(std::make_shared<AppDetailsMemberProvider>());
  AddViewForDataProvider(std::make_shared<SceneDebugMemberProvider>());
  AddViewForDataProvider(std::make_shared<StaticDebugMemberProvider>());
  DebugServiceContainer::Require().LogHistory()->LogReceived().Add(this, &DebugOverlay::HandleLogReceived);
  // Before the fingers, and after the scenes that were due to go have gone.
  Frame::On(Phase::Deliver).Add(this, &DebugOverlay::ReloadWhatShowsObjectsThatAreGone);
}

void DebugOverlay::ShowRoot() {
  overlayRoot->SetActive(!isWindowed);
  compactOverlayRoot->SetActive(isWindowed);
}

void DebugOverlay::HandleLogReceived(const LogMessage& message) {
  // Other messages leave the counter alone.
  if (!message.IsErrorType()) return;
  ++notificationCount;
  notificationRoot->SetActive(true);
  // The 98th error still shows as "98". From the 99th on the label stays at "+99", while the count
  // goes on.
  notificationCountLabel->SetText(notificationCount < ManyNotifications ? std::to_string(notificationCount) : "+99");
}

void DebugOverlay::ClearNotifications() {
  notificationCount = 0;
  notificationRoot->SetActive(false);
}

// Custom tabs come first, then one for each provider that has a matching factory, and the first of
// all is opened. The old tabs go even when the window is inactive, and then none are built.
void DebugOverlay::RebuildTabs() {
  ClearAllTabs();
  if (!IsActiveAndEnabled()) return;
  for (const auto& factory : customViewFactories) {
    AddTab(std::make_shared<CustomTabViewController>(factory, tabButtonTemplate.Instantiate(tabContent)),
           factory->Title());
  }
  for (const auto& provider : dataProviders) AddMemberTab(provider);
  if (tabViewControllers.empty()) return Log::Warning("No tabs to show!");
  SelectTab(tabViewControllers.front());
}

void DebugOverlay::AddMemberTab(const std::shared_ptr<IDataProvider>& provider) {
  const auto ofMembers = std::dynamic_pointer_cast<IMemberCollectionProvider>(provider);
  // A provider of an unsupported kind, or one that no factory below accepts, costs only its own
  // tab: the error is logged and RebuildTabs goes on with the next.
  if (!ofMembers) {
    return Log::Error("Cannot create view for {0}, currently only {1} providers are supported.",
                      FullTypeName(RuntimeType(*provider)), FullTypeName(typeid(IMemberCollectionProvider)));
  }
  const auto factory = std::ranges::find_if(
      viewFactories, [&](const auto& candidate) { return candidate->DataProviderType().IsInstance(*provider); });
  if (factory == viewFactories.end())
    return Log::Error("No view provider matching data provider {}", provider->Title());
  AddTab(std::make_shared<MemberTabViewController>(ofMembers, *factory, tabButtonTemplate.Instantiate(tabContent)),
         provider->Title());
}

void DebugOverlay::AddTab(std::shared_ptr<TabViewController> tab, const std::string& title) {
  const Ref<TabButton> button = tab->GetTabButton();
  button->OnClick().Add(this, [this, chosen = Ref<TabViewController>(tab)] { SelectTab(chosen); });
  button->Setup(title);
  button->GetNode()->SetName(title + " Tab");
  // Moved last, because the lines above still need the pointer.
  tabViewControllers.push_back(std::move(tab));
}

void DebugOverlay::SelectTab(Ref<TabViewController> tab) {
  // Closing the old view first keeps at most one open. It also means that pressing the button of
  // the open tab rebuilds its view.
  ClearActiveTabContent();
  tab->CreateView(ActiveViewRoot());
}

void DebugOverlay::ClearActiveTabContent() {
  // Only the views go. The controllers and their buttons stay, ready to be selected again.
  for (const auto& tab : tabViewControllers) {
    if (tab->IsActive()) tab->DestroyView();
  }
}

// The window outlasts the scenes whose components it shows: their buttons and fields would then work on nothing, and
// say so in the log at every press and refresh.
void DebugOverlay::ReloadWhatShowsObjectsThatAreGone() {
  for (const auto& tab : tabViewControllers) {
    const auto members = std::dynamic_pointer_cast<MemberTabViewController>(tab);
    // Closed tabs can be passed over, since they create their view afresh when selected.
    if (members && members->IsActive() && members->ShowsWhatIsGone()) members->ReloadView();
  }
}

void DebugOverlay::ClearAllTabs() {
  // Has to come before the list is emptied, since it finds the open view by walking that list.
  ClearActiveTabContent();
  // The member list is already empty while the buttons are being destroyed, so nothing called from
  // there can reach a tab that is half gone.
  for (const auto& tab : std::exchange(tabViewControllers, {})) tab->DestroyTabButton();
}

}  // namespace Wenmoor::DebugWindow::UI
