#pragma once

#include <deque>

#include "devtools/window/members/MemberDescriptor.h"

namespace Engine {
class UiCanvas;
}

namespace Wenmoor::DebugWindow {

class IDataProvider;
class IEngineMemberViewFactory;

struct LogMessage {
  bool IsErrorType() const { return level != LogLevel::Info && level != LogLevel::Warning; }
  std::string ToString() const;

  std::string message;
  std::string trace;
  LogLevel level = LogLevel::Info;
};

class ILogHistory {
 public:
  virtual ~ILogHistory() = default;

  // Oldest first.
  virtual const std::deque<LogMessage>& Messages() const = 0;
  int Count() const { return CountOf(Messages()); }
  virtual Event<const LogMessage&>& LogReceived() = 0;
  virtual void Dispose() = 0;
};

// Knows which members carry which IDebugInfo attribute. It answers none while it is still collecting them.
class IDebugAttributeMapping {
 public:
  template <class T>
  using ByClass = std::vector<std::pair<const Class*, T>>;

  virtual ~IDebugAttributeMapping() = default;

  // With `typeImplements`, only of the classes that derive from it.
  virtual std::optional<ByClass<MemberInstanceList>> GetStaticMembersForAttribute(const std::type_info& attribute,
                                                                                  const Class* typeImplements) = 0;
  virtual std::optional<ByClass<MemberDescriptors>> GetInstanceDescriptorsForAttribute(const std::type_info& attribute,
                                                                                       const Class* typeImplements) = 0;
};

enum class IconAlignment {
  UpperLeft,
  UpperCentre,
  UpperRight,
  MiddleLeft,
  MiddleRight,
  LowerLeft,
  LowerCentre,
  LowerRight
};

// Tabs that are added or removed show at the next Show.
class IDebugOverlay {
 public:
  virtual ~IDebugOverlay() = default;

  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void SetIconAlignment(IconAlignment alignment) = 0;

  // Lists the described members of T. Without a title the tab is named after the object's class.
  template <class T>
  void AddObjectInstanceAsTab(Ref<T> instance, std::optional<std::string> title = {}) {
    AddObjectInstanceAsTab(instance.template As<Object>(), Class::Of<T>(), std::move(title));
  }
  virtual void AddObjectInstanceAsTab(Ref<Object> instance, const Class& type, std::optional<std::string> title) = 0;
  virtual void RemoveObjectInstanceTab(Ref<Object> instance) = 0;
  virtual void AddViewForDataProvider(std::shared_ptr<IDataProvider> provider) = 0;
  virtual void RemoveViewForDataProvider(const std::shared_ptr<IDataProvider>& provider) = 0;
  virtual void AddViewFactory(std::shared_ptr<IEngineMemberViewFactory> factory) = 0;

  virtual Ref<UiCanvas> GetRootDebugCanvas() const = 0;
  virtual void DestroyDebugOverlay() = 0;
};

class IDebugService {
 public:
  virtual ~IDebugService() = default;

  virtual Ref<IDebugOverlay> DebugOverlay() const = 0;
  virtual Ref<ILogHistory> LogHistory() const = 0;
  // Null until the marked members have been collected.
  virtual std::shared_ptr<IDebugAttributeMapping> TryGetAttributeMapping() const = 0;
  virtual void Dispose() = 0;
};

namespace DebugServiceContainer {

// Null until one has been installed.
std::shared_ptr<IDebugService> Instance();
// Throws when there is none.
IDebugService& Require();
inline bool IsInitialized() { return Instance() != nullptr; }
// Replaces an earlier one.
void Create(std::shared_ptr<IDebugService> service);

}  // namespace DebugServiceContainer
}  // namespace Wenmoor::DebugWindow

namespace Wenmoor::DebugUtility::DebugServiceFactory {

// Installs a service that shows nothing and keeps no log, whatever the arguments: no build of the app has the window.
void Create(int logHistoryLength, int canvasSortingOrder);

}  // namespace Wenmoor::DebugUtility::DebugServiceFactory
