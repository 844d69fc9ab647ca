/*
 * Sets up a scene to try the developer tools in. When the Workbench component starts, it installs
 * a debug service that holds the overlay, the log history and the mapping of marked members,
 * unless an overlay is already there. The mapping walks the described classes and keeps the
 * members that carry the wanted attribute. The descriptions at the end put Workbench's own members
 * and the time scale among them.
 */
#include "content/devtools/Workbench.h"

#include "content/scenery/Showcase.h"
#include "devtools/DebugTimeScaleUtility.h"
#include "devtools/console/ConsoleView.h"
#include "devtools/reflection/Describe.h"
#include "devtools/screenshots/ScreenshotUtility.h"
#include "devtools/window/DebugOverlay.h"
#include "devtools/window/log/LogHistoryService.h"

namespace Content::DeveloperTools {
namespace {

using namespace DebugWindow;

constexpr int LogLines = 200;
constexpr int SortOrder = 20000;

// Reads the marks from the described classes.
class DescribedAttributeMapping : public IDebugAttributeMapping {
 public:
  std::optional<ByClass<MemberInstanceList>> GetStaticMembersForAttribute(const std::type_info& attribute,
                                                                          const Class* typeImplements) override {
    ByClass<MemberInstanceList> found;
    for (const auto& [type, descriptors] : Collect(attribute, typeImplements, MemberBindingFlags::StaticBindingFlags)) {
      // Used only within this turn of the loop, since the next emplace_back may move the elements.
      MemberInstanceList& members = found.emplace_back(type, MemberInstanceList()).second;
      // Static members belong to no object, so the instance is left empty.
      for (const auto& descriptor : descriptors) members.push_back(MemberInstanceUtilities::Create(descriptor, {}));
    }
    return found;
  }

  std::optional<ByClass<MemberDescriptors>> GetInstanceDescriptorsForAttribute(const std::type_info& attribute,
                                                                               const Class* typeImplements) override {
    return Collect(attribute, typeImplements, MemberBindingFlags::InstanceBindingFlags);
  }

 private:
  // Gives one entry for each class that has at least one matching member. A null base lets all
  // classes through; otherwise only those that derive from it.
  static ByClass<MemberDescriptors> Collect(const std::type_info& attribute, const Class* base, BindingFlags flags) {
    ByClass<MemberDescriptors> found;
    for (const Class* type : Class::All()) {
      MemberDescriptors marked = MemberDescriptorUtilities::GetDebugMemberDescriptors(*type, flags);
      // Compares the exact runtime type, so a type derived from the attribute does not count. If
      // two of a class's three debug members carry the attribute, two stay.
      std::erase_if(marked, [&](const auto& member) { return RuntimeType(*member->DebugInfo()) != attribute; });
      if (!marked.empty() && (!base || type->DerivesFrom(*base))) found.emplace_back(type, std::move(marked));
    }
    return found;
  }
};

class WindowDebugService : public IDebugService {
 public:
  Ref<IDebugOverlay> DebugOverlay() const override { return overlay; }
  Ref<ILogHistory> LogHistory() const override { return history; }
  std::shared_ptr<IDebugAttributeMapping> TryGetAttributeMapping() const override { return mapping; }
  void Dispose() override {
    history->Dispose();
    if (overlay) overlay->DestroyDebugOverlay();
  }

 private:
  std::shared_ptr<LogHistoryService> history = std::make_shared<LogHistoryService>(LogLines);
  // Made along with the service, so constructing a WindowDebugService already creates the overlay.
  Ref<IDebugOverlay> overlay = DebugWindow::UI::DebugOverlay::Create(SortOrder);
  std::shared_ptr<IDebugAttributeMapping> mapping = std::make_shared<DescribedAttributeMapping>();
};

// Sets the tools up, and has a few members of its own to try them on.
class Workbench : public Component {
 public:
  std::vector<std::string> LoadedScenes() const {
    std::vector<std::string> addresses;
    for (const Ref<Scene> scene : Scenes::Loaded()) addresses.push_back(scene->Address());
    return addresses;
  }
  void WriteToLog(const std::string& text, bool asWarning) {
    Log::Write(asWarning ? LogLevel::Warning : LogLevel::Info, text);
  }
  void OpenCommandConsole() {
    const auto console = Wenmoor::UI::ConsoleView::Instance();
    // The console's node may be inactive, so it is switched on before the console is told to show.
    console->GetNode()->SetActive(true);
    console->ShowConsoleView();
  }

 protected:
  void OnStart() override {
    // The tools outlive this scene, so opening it a second time finds the overlay and must not
    // install another.
    if (Scenes::FindFirst<IDebugOverlay>()) return;
    InstallDebugWindow();
    ScreenshotUtility::ScreenshotUtilityFactory::Create();
  }
};

// Never read: initialising it is what describes the class. The null setter makes LoadedScenes
// read-only, and the text of WriteToLog is given Hello to start with.
[[maybe_unused]] const auto members =
    Describe<Workbench>()
        .Property("LoadedScenes", &Workbench::LoadedScenes, nullptr, ShowInDebugWindowAttribute(), UpdateEverySecond())
        .Method("WriteToLog", &Workbench::WriteToLog, {{"text", Value::Of("Hello")}, {"asWarning"}},
                ShowInDebugWindowAttribute())
        .Method("OpenCommandConsole", &Workbench::OpenCommandConsole, {}, ShowInDebugWindowAttribute());

// So that "Static Items" has something to show here. Read-only: a paused game in a developer's scene would keep
// the loading and home screens, which run on scaled time, from ever finishing.
using Speed = KanvoVesko::DebugTimeScaleUtility;
[[maybe_unused]] const auto speedMembers =
    Describe<Speed>().Property("TimeScale", &Speed::TimeScale, nullptr, ShowInDebugWindowAttribute(), UpdateOften());

}  // namespace

void InstallDebugWindow() { DebugServiceContainer::Create(std::make_shared<WindowDebugService>()); }

void BuildWorkbench(Ref<Node> stage) {
  Showcase::Build(stage);
  stage->AddChild("Workbench")->Add<Workbench>();
}

}  // namespace Content::DeveloperTools
