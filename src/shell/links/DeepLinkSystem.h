#pragma once

#include "foundation/services/Singleton.h"
#include "shell/links/DeepLink.h"

namespace Wenmoor::Linking {

// Turns the text of a link into the DeepLink of its command. Commands are compared exactly.
class IDeepLinkSystem {
 public:
  using Factory = std::function<std::shared_ptr<DeepLink>()>;

  virtual ~IDeepLinkSystem() = default;
  // False, with an error, when the command is already there; and for Replace when it is not.
  virtual bool RegisterDeepLinkActivator(const std::string& key, Factory factory) = 0;
  virtual bool ReplaceDeepLinkActivator(const std::string& key, Factory factory) = 0;
  // Never null, and never throws: what cannot be understood is logged and gives an InvalidDeepLink.
  virtual std::shared_ptr<DeepLink> Parse(const std::string& deepLink) = 0;
};

// Knows "showproduct" and "opengatedurl" from the start.
class DeepLinkSystem : public Singleton<DeepLinkSystem>, public IDeepLinkSystem {
 public:
  DeepLinkSystem();

  bool RegisterDeepLinkActivator(const std::string& key, Factory factory) override;
  bool ReplaceDeepLinkActivator(const std::string& key, Factory factory) override;
  std::shared_ptr<DeepLink> Parse(const std::string& deepLink) override;

 private:
  std::map<std::string, Factory> FactoryRegistry;
};

// Runs the link that the app was started with, as soon as it is made, and every link that arrives later.
class DeepLinksManager : public Component {
 public:
  std::string deeplinkURL = "[none]";  // the latest

  // Stops listening.
  void Dispose();

 protected:
  void OnCreate() override;

 private:
  void HandleLink(const std::string& url);
};

namespace DeepLinkSystemFactory {
void ConstructService(const std::string& objectName);
}

namespace DeepLinksFactory {
// A persistent node with a DeepLinksManager.
Ref<Node> Construct(const std::string& objectName);
}  // namespace DeepLinksFactory

}  // namespace Wenmoor::Linking
