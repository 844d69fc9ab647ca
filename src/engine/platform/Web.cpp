/*
 * Carries web requests between the main thread and the worker, and answers questions about the
 * network and addresses. Each request has two halves: the WebRequest its caller watches, and a
 * WebTransfer the worker fills. Send makes both, opens a background ticket and hands the transfer
 * over. Finishing the ticket leads to Complete, which moves the answer into the request and
 * settles it; until then ShowProgress copies the byte counts.
 */
#include "engine/platform/Web.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/core/Application.h"
#include "engine/core/Frame.h"
#include "engine/formats/Texts.h"
#include "engine/platform/LaunchOverrides.h"
#include "engine/platform/internal/WebWorker.h"

namespace Engine {
namespace {

constexpr float DefaultSilenceSeconds = 30;
constexpr const char* NetworkKey = "Device.Network";
// Positions are cast to and from the enum, so the order must match it: "wifi" sits at 2, as WiFi
// does.
constexpr std::array NetworkNames{"none", "carrier", "wifi"};  // by Reachability
constexpr std::chrono::seconds NetworkCheckInterval(1);

// Copied into each transfer when it is sent, so a change reaches later requests only.
std::string trustedCertificate;

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

std::chrono::duration<float> SilenceLimit() {
  const auto seconds = Texts::ParseFloat(LaunchOverrides::Find("Web.SilenceSeconds").value_or(""));
  return std::chrono::duration<float>(seconds.value_or(DefaultSilenceSeconds));
}

// Takes the best running interface by the enum's order: with both rmnet0 and wlan0 up, the answer
// is WiFi.
Reachability ReadInterfaces() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return Reachability::None;
  Reachability best = Reachability::None;
  for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
    const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
    if (family != AF_INET && family != AF_INET6) continue;
    // Loopback runs without any network, and would make a disconnected machine look reachable.
    if (!(entry->ifa_flags & IFF_RUNNING) || entry->ifa_flags & IFF_LOOPBACK) continue;
    const std::string_view name = entry->ifa_name;
    const bool modem = name.starts_with("ww") || name.starts_with("rmnet");
    best = std::max(best, modem ? Reachability::Carrier : Reachability::WiFi);
  }
  freeifaddrs(interfaces);
  return best;
}

}  // namespace

// The main thread's side of the running requests.
class WebClient {
 public:
  static std::shared_ptr<WebRequest> Send(WebTransfer::Method method, std::string url, WebOptions options,
                                          std::vector<WebFormField> form = {}) {
    const auto request = std::make_shared<WebRequest>();
    const auto transfer = request->transfer = std::make_shared<WebTransfer>();
    transfer->method = method;
    transfer->url = request->url = std::move(url);
    transfer->options = std::move(options);
    transfer->form = std::move(form);
    transfer->trustedCertificate = trustedCertificate;
    transfer->silenceLimit = SilenceLimit();
    // Opened before Start, because the worker finishes the transfer by this ticket, perhaps before
    // Send returns. The callback shares ownership of the request, so a caller may drop its own
    // pointer.
    transfer->ticket = Background::Begin({Unowned, [request] { Complete(*request); }});
    if (Web::IsWebAddress(transfer->url)) {
      Running().push_back(request);
      WebWorker::Start(transfer);
    } else {
      // Fails through the ticket as other requests do, so the caller has one path for errors.
      transfer->failure = "Not a web address";
      Background::Finish(transfer->ticket);
    }
    return request;
  }

 private:
  // The first use hooks up both handlers, once. The vector is never destroyed, so code that runs
  // late in the exit can still reach it.
  static std::vector<Ref<WebRequest>>& Running() {
    static auto& running = []() -> auto& {
      Frame::On(Phase::Deliver).Add(ShowProgress);
      Application::OnShutdown().Add(Abandon);
      return *new std::vector<Ref<WebRequest>>;
    }();
    return running;
  }

  // Quitting waits for other threads, and nobody is left to hear the answers.
  static void Abandon() {
    for (Ref<WebRequest> request : Running()) {
      if (request && request->transfer) WebWorker::Cancel(*request->transfer);
    }
  }

  static void ShowProgress() {
    // Must come before the loop: Complete leaves a finished request without a transfer, and the
    // loop reads it unchecked.
    std::erase_if(Running(), [](Ref<WebRequest> request) { return !request || request->IsDone(); });
    for (Ref<WebRequest> request : Running()) {
      request->receivedBytes = request->transfer->receivedBytes;
      const std::size_t expected = request->transfer->expectedBytes;
      if (expected > 0) request->SetProgress(static_cast<float>(request->receivedBytes) / expected);
    }
  }

  static void Complete(WebRequest& request) {
    const auto transfer = std::exchange(request.transfer, nullptr);
    if (request.IsDone()) return;
    request.statusCode = transfer->statusCode;
    request.headers = std::move(transfer->headers);
    request.receivedBytes = transfer->receivedBytes;
    // Status and headers are already set, so a 404 can still be inspected, but its body is not
    // passed on.
    if (!transfer->failure.empty()) return request.Fail(transfer->failure);
    request.body = std::move(transfer->body);
    request.Succeed();
  }
};

std::optional<std::string> WebRequest::Header(std::string_view name) const {
  const auto found = headers.find(Texts::ToLower(name));
  return found == headers.end() ? std::nullopt : std::optional(found->second);
}

void WebRequest::Cancel() {
  if (IsDone()) return;
  WebWorker::Cancel(*transfer);
  Fail("The request was cancelled");
}

std::shared_ptr<WebRequest> Web::Get(std::string url, WebOptions options) {
  return WebClient::Send(WebTransfer::Method::Get, std::move(url), std::move(options));
}

std::shared_ptr<WebRequest> Web::Head(std::string url, WebOptions options) {
  return WebClient::Send(WebTransfer::Method::Head, std::move(url), std::move(options));
}

std::shared_ptr<WebRequest> Web::Post(std::string url, std::vector<WebFormField> form, WebOptions options) {
  return WebClient::Send(WebTransfer::Method::Post, std::move(url), std::move(options), std::move(form));
}

void Web::TrustCertificate(std::string pem) { trustedCertificate = std::move(pem); }

Reachability Web::GetReachability() {
  // Looked up on every call, ahead of the cached reading, so SetReachability takes effect at once.
  // An unknown name counts as None.
  if (const auto name = LaunchOverrides::Find(NetworkKey)) {
    const auto found = std::ranges::find(NetworkNames, Texts::ToLower(*name));
    return found == NetworkNames.end() ? Reachability::None : static_cast<Reachability>(found - NetworkNames.begin());
  }
  // Callers ask every step while they wait for a connection.
  static std::chrono::steady_clock::time_point nextCheck;
  static Reachability latest;
  // Reads the interfaces at most once a second, so an answer can be that old.
  if (const auto now = std::chrono::steady_clock::now(); now >= nextCheck) {
    latest = ReadInterfaces();
    nextCheck = now + NetworkCheckInterval;
  }
  return latest;
}

void Web::SetReachability(Reachability reachability) {
  LaunchOverrides::Set(NetworkKey, NetworkNames.at(static_cast<int>(reachability)));
}

std::string Web::Escape(std::string_view text) {
  // To libcurl a length of 0 means "measure it yourself", which needs a terminator that a
  // string_view may lack.
  if (text.empty()) return {};
  const CurlText escaped(curl_easy_escape(nullptr, text.data(), text.size()), curl_free);
  return escaped ? escaped.get() : "";
}

std::string Web::Unescape(std::string_view text) {
  if (text.empty()) return {};
  int length = 0;
  const CurlText plain(curl_easy_unescape(nullptr, text.data(), text.size(), &length), curl_free);
  // The explicit length keeps decoded zero bytes: "a%00b" becomes three bytes.
  return plain ? std::string(plain.get(), length) : "";
}

bool Web::IsWebAddress(std::string_view url) {
  const std::string start = Texts::ToLower(url.substr(0, 8));
  if (!start.starts_with("http://") && !start.starts_with("https://")) return false;
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
  // The parser would see nothing after a zero byte, so an address that holds one is refused first.
  return url.find('\0') == url.npos &&
         curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), 0) == CURLUE_OK;
}

}  // namespace Engine
