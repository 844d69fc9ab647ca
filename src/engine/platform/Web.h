#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Async.h"

namespace Engine {

struct WebFormField {
  std::string name;
  std::string bytes;
  std::string fileName;
  std::string contentType;
};

struct WebOptions {
  // In real seconds, for the whole exchange; 0 is no limit. Half a minute of silence fails it in any case.
  float timeout = 60;
  std::size_t maxBytes = 8 << 20;  // of the answer's body
  std::map<std::string, std::string> headers;
};

// An http or https exchange, run off the main thread. It changes only at the start of a step and is never done in the
// call that made it. It succeeds on a whole answer with a 2xx status; otherwise FailureReason says why not.
//
//   auto request = Web::Get(url, {.timeout = 3});
//   co_await request;
class WebRequest : public AsyncOperation {
 public:
  const std::string& Url() const { return url; }
  // 0 when no answer came.
  int StatusCode() const { return statusCode; }
  // The name in any case.
  std::optional<std::string> Header(std::string_view name) const;
  // Empty unless it succeeded.
  const std::string& Body() const { return body; }
  std::string TakeBody() { return std::exchange(body, {}); }
  std::size_t ReceivedBytes() const { return receivedBytes; }

  // Fails it at once, if it is still running.
  void Cancel();

 private:
  friend class WebClient;

  std::string url;
  int statusCode = 0;
  std::map<std::string, std::string> headers;  // names in lower case
  std::string body;
  std::size_t receivedBytes = 0;
  std::shared_ptr<struct WebTransfer> transfer;
};

enum class Reachability { None, Carrier, WiFi };

namespace Web {

std::shared_ptr<WebRequest> Get(std::string url, WebOptions options = {});
std::shared_ptr<WebRequest> Head(std::string url, WebOptions options = {});
// A multipart form.
std::shared_ptr<WebRequest> Post(std::string url, std::vector<WebFormField> form, WebOptions options = {});

// From now on, trusts this certificate (PEM) in place of the system's. For tests.
void TrustCertificate(std::string pem);

// From the machine's interfaces, without contacting anybody. The override "Device.Network" (none, carrier or wifi)
// replaces it; so does SetReachability. A cable counts as Wi-Fi.
Reachability GetReachability();
void SetReachability(Reachability reachability);
inline bool IsReachable() { return GetReachability() != Reachability::None; }

// Percent-encodes all but letters, digits and "-._~".
std::string Escape(std::string_view text);
std::string Unescape(std::string_view text);
// A well-formed http or https address.
bool IsWebAddress(std::string_view url);

}  // namespace Web
}  // namespace Engine
