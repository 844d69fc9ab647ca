/*
 * Turns the text of a received link into a command object and runs it. DeepLinksManager listens
 * for links and passes them to the registered IDeepLinkSystem, whose Parse cuts up the text, looks
 * up the command's factory and fills a new DeepLink. The service must be registered before a
 * manager is made, because OnCreate may handle a waiting link at once.
 */
#include "shell/links/DeepLinkSystem.h"

#include "engine/formats/Texts.h"
#include "engine/platform/Links.h"
#include "foundation/services/ServiceContainer.h"

namespace Wenmoor::Linking {
namespace {

// What follows the scheme. A text without one loses its first character instead.
std::vector<std::string> PathElements(std::string_view link) {
  const std::size_t slashes = link.find("//");
  return Texts::Split(link.substr(slashes == std::string_view::npos ? 1 : slashes + 2), '/');
}

// False when the query repeats a key.
bool ReadBaseAndQuery(std::string element, DeepLinksParameters& parameters) {
  // Turning '&' and '=' into '?' lets one split do it all: "42?a=1&b=2" becomes 42, a, 1, b, 2.
  // Without a '?' both characters stay part of the base.
  if (Texts::Contains(element, "?")) std::ranges::replace_if(element, [](char c) { return c == '&' || c == '='; }, '?');
  const auto parts = Texts::Split(element, '?');
  parameters.Base = parts.front();
  // Steps over pairs, and leaves out a last key that has no value, as b in "42?a=1&b".
  for (std::size_t key = 1; key + 1 < parts.size(); key += 2) {
    Log::Info("Adding Parameter: key[{0}] value[{1}]", parts[key], parts[key + 1]);
    if (!parameters.emplace(parts[key], parts[key + 1]).second) return false;
  }
  return true;
}

std::shared_ptr<DeepLink> RefuseFormat(const std::string& link) {
  Log::Error("Unrecognized DeepLink format! : {}", link);
  return std::make_shared<InvalidDeepLink>();
}

}  // namespace

DeepLinkSystem::DeepLinkSystem()
    : FactoryRegistry{{"showproduct", [] { return std::make_shared<DeepLinkAppstore>(); }},
                      {"opengatedurl", [] { return std::make_shared<DeepLinkOpenUrl>(); }}} {}

bool DeepLinkSystem::RegisterDeepLinkActivator(const std::string& key, Factory factory) {
  // On a duplicate, emplace leaves the registered factory in place.
  const bool added = FactoryRegistry.emplace(key, std::move(factory)).second;
  if (!added) Log::Error("Key: [{0}] already exists!", key);
  return added;
}

bool DeepLinkSystem::ReplaceDeepLinkActivator(const std::string& key, Factory factory) {
  // Checked first, because operator[] below would add a missing command.
  if (!FactoryRegistry.contains(key)) {
    Log::Error("Cannot Remove key[{0}] as it does not exist!", key);
    return false;
  }
  FactoryRegistry[key] = std::move(factory);
  return true;
}

std::shared_ptr<DeepLink> DeepLinkSystem::Parse(const std::string& deepLink) {
  Log::Info("Parsing DeepLink format : {}", deepLink);
  if (deepLink.empty()) return RefuseFormat(deepLink);

  const auto elements = PathElements(deepLink);
  DeepLinksParameters parameters;
  parameters.URL = deepLink;
  parameters.Command = elements.front();
  if (!FactoryRegistry.contains(parameters.Command)) {
    Log::Error("Unrecognized DeepLink Command! : {}", deepLink);
    return std::make_shared<InvalidDeepLink>();
  }
  // A command alone is valid and leaves the base empty. Elements after the second are ignored.
  if (elements.size() > 1 && !ReadBaseAndQuery(elements[1], parameters)) return RefuseFormat(deepLink);

  const auto link = FactoryRegistry.at(parameters.Command)();
  link->SetParameters(std::move(parameters));
  link->Initialize();
  return link;
}

void DeepLinksManager::OnCreate() {
  Links::OnReceived().Add(this, &DeepLinksManager::HandleLink);
  // The link that started the app came before this subscription, so it is fetched here.
  if (!Links::Incoming().empty()) HandleLink(Links::Incoming());
}

void DeepLinksManager::Dispose() { Links::OnReceived().Remove(this, &DeepLinksManager::HandleLink); }

void DeepLinksManager::HandleLink(const std::string& url) {
  Log::Info("DeepLinksManager onDeepLinkActivated: DeepLink url {}", url);
  deeplinkURL = url;
  ServiceContainer::GetService<IDeepLinkSystem>()->Parse(url)->Execute();
}

void DeepLinkSystemFactory::ConstructService(const std::string& /*objectName*/) {
  ServiceContainer::AddService<IDeepLinkSystem>(DeepLinkSystem::Instance());
}

Ref<Node> DeepLinksFactory::Construct(const std::string& objectName) {
  const Ref<Node> node = Node::Create(objectName);
  node->MakePersistent();
  node->Add<DeepLinksManager>();
  return node;
}

}  // namespace Wenmoor::Linking
