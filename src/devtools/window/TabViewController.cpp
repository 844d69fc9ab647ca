/*
 * Runs the life of a tab's view: building it under a root, clearing it away and building it again.
 * The base class keeps the root and the state of the button, and a derived class fills the root in
 * OnCreateView. A member tab asks its provider for groups, has the factory make a control for each
 * member, and remembers the objects behind them to tell later whether one is gone.
 */
#include "devtools/window/TabViewController.h"

#include "devtools/reflection/Describe.h"
#include "devtools/window/UiUtilities.h"

namespace Wenmoor::DebugWindow::UI {
namespace {

[[maybe_unused]] const auto members =
    Describe<MemberTabViewController>().Method("ReloadView", &MemberTabViewController::ReloadView);

std::shared_ptr<IMemberInstance> ReloadButtonOf(Ref<MemberTabViewController> tab) {
  // Takes the first described member, so ReloadView must stay the first one registered above.
  const auto& reloadView = Class::Of<MemberTabViewController>().members.front();
  return MemberInstanceUtilities::Create(MemberDescriptorUtilities::CreateMethodDescriptor(reloadView), tab);
}

}  // namespace

void TabViewController::CreateView(Ref<Node> viewRoot) {
  // Set before OnCreateView, which reads it through Parent.
  parent = viewRoot;
  OnCreateView();
  isActive = true;
  // The open tab's button is disabled, so it cannot be clicked to open the same tab again.
  tabButton->SetInteractable(false);
}

void TabViewController::DestroyView() {
  tabButton->SetInteractable(true);
  isActive = false;
  UiUtilities::DiscardChildren(parent);
}

void TabViewController::DestroyTabButton() {
  tabButton->OnClick().RemoveAll();
  UiUtilities::Discard(tabButton->GetNode());
}

void MemberTabViewController::ReloadView() {
  // The root is still known after this, since DestroyView does not clear it.
  DestroyView();
  CreateView(Parent());
}

bool MemberTabViewController::ShowsWhatIsGone() const {
  return std::ranges::any_of(shownObjects, [](Ref<Object> shown) { return !shown; });
}

void MemberTabViewController::OnCreateView() {
  shownObjects.clear();
  IMemberUIFactory& controls = viewFactory->UIFactory();
  const Ref<IContentView> view = viewFactory->TryCreateView(Parent());
  if (!view) return Log::Error("Could not spawn view for {0}", FullTypeName(RuntimeType(*viewFactory)));

  const Ref<Node> content = view->ContentParent();
  // Made before the members are asked for, so that the user can retry when the provider has none
  // yet.
  controls.CreateDebugUIComponent(content, ReloadButtonOf(this));
  const auto groups = dataProvider->TryGetMembers();
  if (!groups) {
    return controls.CreateLabel(content, "Could not create view, debug utility may still be parsing attributes.");
  }
  for (const auto& group : *groups) {
    controls.CreateLabel(content, group->Title());
    for (const auto& member : group->MemberInstances()) {
      controls.CreateDebugUIComponent(content, member);
      // Members without an instance are left out, since a stored null would count as gone at once.
      // Two members of one object store it once.
      if (member && member->Instance() && !Contains(shownObjects, member->Instance()))
        shownObjects.push_back(member->Instance());
    }
  }
}

}  // namespace Wenmoor::DebugWindow::UI
