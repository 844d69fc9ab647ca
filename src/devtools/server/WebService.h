#pragma once

#include "foundation/Prelude.h"

// What a web server for testers would be made of. The app has no such server, and no service for one.
namespace Wenmoor::DebugServer {

// Whoever brings a server defines these.
struct WebListenerContext;
struct WebListenerRequest;

class IWebService {
 public:
  virtual ~IWebService() = default;

  virtual std::string Name() const = 0;
  virtual int Priority() const = 0;
  virtual std::string Description() const = 0;
  // The path that it answers.
  virtual std::string Endpoint() const = 0;
  virtual std::shared_ptr<AsyncOperation> Get(WebListenerContext& context, const WebListenerRequest& request) = 0;
  virtual std::shared_ptr<AsyncOperation> Post(WebListenerContext& context, const WebListenerRequest& request) = 0;
};

class IWebServiceContainer {
 public:
  virtual ~IWebServiceContainer() = default;

  virtual std::vector<std::shared_ptr<IWebService>> Services() const = 0;
  virtual std::string LanAddress() const = 0;
  virtual void AddService(std::shared_ptr<IWebService> service) = 0;
  virtual void RemoveService(const std::string& endpoint) = 0;
};

class NullWebServiceContainer : public SharedObject, public IWebServiceContainer {
 public:
  std::vector<std::shared_ptr<IWebService>> Services() const override { return {}; }
  std::string LanAddress() const override { return "Not enabled."; }
  void AddService(std::shared_ptr<IWebService>) override {}
  void RemoveService(const std::string&) override {}
};

namespace DebugServerUtility {

inline std::shared_ptr<IWebServiceContainer> CreateWebServiceContainer(const std::string& /*buildId*/) {
  return std::make_shared<NullWebServiceContainer>();
}

}  // namespace DebugServerUtility

namespace WebServiceUtilities {

inline constexpr int DefaultPriority = 0;

// For the endpoint "logs", "/logs/full/" gives "full".
inline std::string GetRelativePathFromEndpoint(const IWebService& service, const std::string& rawUrl) {
  const std::string endpoint = service.Endpoint();
  const std::size_t found = rawUrl.find(endpoint);
  if (found == std::string::npos) return {};
  const std::string rest = rawUrl.substr(std::min(found + endpoint.size() + 1, rawUrl.size()));
  return rest.substr(0, rest.find_last_not_of('/') + 1);
}

}  // namespace WebServiceUtilities
}  // namespace Wenmoor::DebugServer
