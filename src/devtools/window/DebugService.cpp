#include "devtools/window/DebugService.h"

#include "devtools/LogLevelName.h"

namespace Wenmoor::DebugWindow {
namespace {

class NullDebugOverlay : public SharedObject, public IDebugOverlay {
 public:
  void Show() override {}
  void Hide() override {}
  void SetIconAlignment(IconAlignment) override {}
  void AddObjectInstanceAsTab(Ref<Object>, const Class&, std::optional<std::string>) override {}
  void RemoveObjectInstanceTab(Ref<Object>) override {}
  void AddViewForDataProvider(std::shared_ptr<IDataProvider>) override {}
  void RemoveViewForDataProvider(const std::shared_ptr<IDataProvider>&) override {}
  void AddViewFactory(std::shared_ptr<IEngineMemberViewFactory>) override {}
  // Unlike the overlay itself, the canvas is null here, so callers must check it.
  Ref<UiCanvas> GetRootDebugCanvas() const override { return nullptr; }
  void DestroyDebugOverlay() override {}
};

class NullLogHistoryService : public SharedObject, public ILogHistory {
 public:
  // Returned by reference, so the empty list has to be a member that lives as long as the history.
  const std::deque<LogMessage>& Messages() const override { return none; }
  // Listeners may subscribe as usual, but nothing here invokes the event.
  Event<const LogMessage&>& LogReceived() override { return neverRaised; }
  void Dispose() override {}

 private:
  std::deque<LogMessage> none;
  Event<const LogMessage&> neverRaised;
};

class NullDebugService : public IDebugService {
 public:
  Ref<IDebugOverlay> DebugOverlay() const override { return overlay; }
  Ref<ILogHistory> LogHistory() const override { return history; }
  std::shared_ptr<IDebugAttributeMapping> TryGetAttributeMapping() const override { return nullptr; }
  void Dispose() override {}

 private:
  std::shared_ptr<NullDebugOverlay> overlay = std::make_shared<NullDebugOverlay>();
  std::shared_ptr<NullLogHistoryService> history = std::make_shared<NullLogHistoryService>();
};

std::shared_ptr<IDebugService> installed;

}  // namespace

std::string LogMessage::ToString() const { return fmt::format("{0}: {1}\n\n{2}", LogLevelName(level), message, trace); }

std::shared_ptr<IDebugService> DebugServiceContainer::Instance() { return installed; }

// The reference does not keep the service alive; hold the pointer from Instance where Create might
// replace it meanwhile.
IDebugService& DebugServiceContainer::Require() {
  if (!installed) throw Error("No debug service is installed.");
  return *installed;
}

void DebugServiceContainer::Create(std::shared_ptr<IDebugService> service) { installed = std::move(service); }

}  // namespace Wenmoor::DebugWindow

void Wenmoor::DebugUtility::DebugServiceFactory::Create(int /*logHistoryLength*/, int /*canvasSortingOrder*/) {
  using namespace DebugWindow;
  // The container's own Create would replace the service, so a second call has to stop here to
  // leave the first in place.
  if (DebugServiceContainer::IsInitialized()) {
    return Log::Warning("Attempted to create an instance of DebugServiceContainer when one already exists!");
  }
  DebugServiceContainer::Create(std::make_shared<NullDebugService>());
}
