#pragma once

#include "foundation/Prelude.h"

namespace Engine {
struct MobileInAppClick;
}

namespace Wenmoor::MobileServices {

enum class InAppDisplayType { Modal, Banner, ImageOnly, Card };
enum class InAppTriggerType { OnAppForeground, OnAnalyticsEvent };
enum class InAppDismissType { UserSwipe, UserTapClose, Auto, Unspecified };

struct InAppDisplayMessage {
  std::string messageId, campaignName;
  bool renderAsTestMessage = false;
  InAppDisplayType displayType = InAppDisplayType::Modal;
  InAppTriggerType triggerType = InAppTriggerType::OnAppForeground;
  bool ageGateEnabled = false;
  std::string actionText, actionUrl;
};

// What became of the messages that the mobile services showed over the app.
class IInAppMessagingPlatform {
 public:
  virtual ~IInAppMessagingPlatform() = default;
  virtual void Dispose() = 0;

  Event<const InAppDisplayMessage&> onClickedWithAction;
  Event<const InAppDisplayMessage&, InAppDismissType> onDismissed;
  Event<const InAppDisplayMessage&> onImpressionDetected;
  Event<const InAppDisplayMessage&> onDisplayError;
};

// Queues the system's clicks and hands them on once a frame.
class AndroidInAppMessageDispatcher : public Component {
 public:
  Event<const InAppDisplayMessage&> onClickedWithAction;

  void Enqueue(const MobileInAppClick& click);

 protected:
  void OnTick() override;

 private:
  std::vector<InAppDisplayMessage> queue;
};

namespace AndroidInAppMessagingDelegate {

// Makes the persistent dispatcher and connects it to the system, the first time.
Ref<AndroidInAppMessageDispatcher> Connect();

}  // namespace AndroidInAppMessagingDelegate

// This platform's bridge. It reports clicks only.
class AndroidInAppMessagingPlatform : public SharedObject, public IInAppMessagingPlatform {
 public:
  AndroidInAppMessagingPlatform();
  void Dispose() override;

 private:
  Ref<AndroidInAppMessageDispatcher> dispatcher;
};

// The other platform's bridge, which has nothing to connect to here.
class IosInAppMessagingPlatform : public SharedObject, public IInAppMessagingPlatform {
 public:
  void Dispose() override {}
};

}  // namespace Wenmoor::MobileServices
