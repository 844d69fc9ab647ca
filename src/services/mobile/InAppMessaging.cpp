#include "services/mobile/InAppMessaging.h"

#include "engine/platform/MobileServices.h"
#include "engine/platform/Phone.h"

namespace Wenmoor::MobileServices {

void AndroidInAppMessageDispatcher::Enqueue(const MobileInAppClick& click) {
  queue.push_back({.messageId = click.messageId,
                   .campaignName = click.campaignName,
                   .displayType = static_cast<InAppDisplayType>(click.displayType),
                   .ageGateEnabled = click.ageGated,
                   .actionUrl = click.actionUrl});
}

void AndroidInAppMessageDispatcher::OnTick() {
  for (const InAppDisplayMessage& message : std::exchange(queue, {})) onClickedWithAction.Invoke(message);
}

Ref<AndroidInAppMessageDispatcher> AndroidInAppMessagingDelegate::Connect() {
  static Ref<AndroidInAppMessageDispatcher> dispatcher;
  if (dispatcher) return dispatcher;
  dispatcher = Node::Create("AndroidInAppMessageDispatcher")->Add<AndroidInAppMessageDispatcher>();
  dispatcher->GetNode()->MakePersistent();
  Phone().mobileServices->onInAppClick.Add(dispatcher, &AndroidInAppMessageDispatcher::Enqueue);
  return dispatcher;
}

AndroidInAppMessagingPlatform::AndroidInAppMessagingPlatform() {
  Log::Info("Initializing the in-app messaging delegate");
  dispatcher = AndroidInAppMessagingDelegate::Connect();
  dispatcher->onClickedWithAction.Add(
      this, [this](const InAppDisplayMessage& message) { onClickedWithAction.Invoke(message); });
}

void AndroidInAppMessagingPlatform::Dispose() {
  if (dispatcher) dispatcher->onClickedWithAction.RemoveAllOf(this);
}

}  // namespace Wenmoor::MobileServices
