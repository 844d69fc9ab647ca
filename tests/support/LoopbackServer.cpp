/*
 * Runs an httplib server on a thread of its own and answers GET and POST from a table of scripts,
 * recording each request first. The constructor returns only once the server is running, so its
 * URL can be used at once. Handlers run on server threads while tests change routes from theirs,
 * so one mutex guards the routes, the records and the resumed flag. The destructor has to resume
 * before it stops and joins, or a stalled handler would keep the server's thread from ending.
 */
#include "tests/support/LoopbackServer.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <condition_variable>

#include "engine/formats/Texts.h"

namespace Testing {
namespace {

constexpr const char* Address = "127.0.0.1";
constexpr const char* ContentType = "application/octet-stream";

// Pairs a pointer from a C library with the function that frees it, so each OpenSSL object goes at
// the end of its scope.
template <auto Free, class T>
auto Owned(T* pointer) {
  return std::unique_ptr<T, decltype(Free)>(pointer, Free);
}

// A server with a new self-signed certificate, whose text goes to `pem`.
std::unique_ptr<httplib::Server> MakeSecureServer(std::string& pem) {
  const auto key = Owned<EVP_PKEY_free>(EVP_EC_gen("P-256"));
  const auto certificate = Owned<X509_free>(X509_new());
  X509* x509 = certificate.get();
  X509_set_version(x509, X509_VERSION_3);
  ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
  // The offsets are seconds from now: the certificate is valid from an hour ago until an hour
  // ahead.
  X509_gmtime_adj(X509_getm_notBefore(x509), -3600);
  X509_gmtime_adj(X509_getm_notAfter(x509), 3600);
  X509_set_pubkey(x509, key.get());
  X509_NAME* name = X509_get_subject_name(x509);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(Address), -1, -1, 0);
  X509_set_issuer_name(x509, name);
  // A client that connects to an IP address looks for it among the alternative names, so the
  // common name alone would not pass its host check.
  const auto names =
      Owned<X509_EXTENSION_free>(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"));
  X509_add_ext(x509, names.get(), -1);
  // Comes last because the signature covers all the fields set above; a later change would make it
  // invalid.
  X509_sign(x509, key.get(), EVP_sha256());

  const auto memory = Owned<BIO_free>(BIO_new(BIO_s_mem()));
  PEM_write_bio_X509(memory.get(), x509);
  char* text = nullptr;
  const long length = BIO_get_mem_data(memory.get(), &text);
  // The text lies in the BIO's own buffer, so it is copied while the BIO still exists.
  pem.assign(text, length);
  // The server's SSL context takes references of its own, so the certificate and key can be
  // released here on return.
  return std::make_unique<httplib::SSLServer>(x509, key.get());
}

LoopbackServer::Request Recorded(const httplib::Request& received) {
  LoopbackServer::Request request{received.method, received.target};
  // Lower-case names let a test look up a header however the client wrote it. Of a header sent
  // more than once, one value remains.
  for (const auto& [name, value] : received.headers) request.headers[Engine::Texts::ToLower(name)] = value;
  for (const auto& [name, field] : received.files) {
    request.form.push_back({name, field.content, field.filename, field.content_type});
  }
  return request;
}

}  // namespace

struct LoopbackServer::State {
  void Handle(const httplib::Request& received, httplib::Response& response) {
    const Request request = Recorded(received);
    // The route goes by the path without its query, while the record keeps both: "/a.xml?v=1" is
    // answered by the route "/a.xml".
    const Reply reply = RecordAndRoute(received.path, request)(request);
    if (reply.fault == Fault::Stall) Stall();
    response.status = reply.status;
    for (const auto& [name, value] : reply.headers) response.set_header(name, value);
    response.set_header("Connection", "close");
    SetBody(response, reply);
  }

  // Returns a copy of the script, so that it runs after the lock is released. A script can
  // therefore call Serve or Script itself without a deadlock. The "*" route exists from the
  // constructor on, and routes are only replaced, so the fallback finds one.
  std::function<Reply(const Request&)> RecordAndRoute(const std::string& path, const Request& request) {
    const std::lock_guard lock(mutex);
    requests.push_back(request);
    return routes.contains(path) ? routes.at(path) : routes.at("*");
  }

  void SetBody(httplib::Response& response, const Reply& reply) {
    // A stalled reply has already waited by now, so it goes out whole like a normal one.
    if (reply.fault == Fault::None || reply.fault == Fault::Stall) return response.set_content(reply.body, ContentType);
    if (reply.fault == Fault::Endless) {
      // Ignores the offset and writes the same body each time it is asked. It ends when a write
      // fails, as when the client hangs up.
      return response.set_chunked_content_provider(
          ContentType, [body = reply.body](std::size_t, auto& sink) { return sink.write(body.data(), body.size()); });
    }
    // The full length is announced up front, which is what makes a cut-off body detectable. The
    // reply is captured by value because httplib calls this after Handle has returned.
    response.set_content_provider(reply.body.size(), ContentType, [this, reply](std::size_t, std::size_t, auto& sink) {
      // An odd length leaves the larger part for later: 5 bytes go out as 2 and then 3.
      const std::size_t half = reply.body.size() / 2;
      if (!sink.write(reply.body.data(), half) || reply.fault == Fault::CutOff) return false;
      Stall();
      return sink.write(reply.body.data() + half, reply.body.size() - half);
    });
  }

  void Stall() {
    std::unique_lock lock(mutex);
    // The flag is not set back, so a stall that begins after Resume passes straight through.
    resumption.wait(lock, [this] { return resumed; });
  }

  std::unique_ptr<httplib::Server> server;
  std::string scheme;
  int port = 0;
  std::thread thread;

  std::mutex mutex;
  std::map<std::string, std::function<Reply(const Request&)>> routes;
  std::vector<Request> requests;
  std::condition_variable resumption;
  bool resumed = false;
};

LoopbackServer::LoopbackServer(Scheme scheme) : state(std::make_unique<State>()) {
  std::string pem;
  state->server = scheme == Scheme::Http ? std::make_unique<httplib::Server>() : MakeSecureServer(pem);
  state->scheme = scheme == Scheme::Http ? "http://" : "https://";
  if (scheme == Scheme::Https) Engine::Web::TrustCertificate(pem);
  Engine::Web::SetReachability(Engine::Reachability::WiFi);
  // Set before the server listens, so even the first request finds a fallback.
  Serve("*", {.status = 404});

  httplib::Server& server = *state->server;
  const httplib::Server::Handler handler = std::bind_front(&State::Handle, state.get());
  server.Get(".*", handler).Post(".*", handler);
  // An idle connection would hold up the server's end, and a shared port would mix up tests.
  server.set_keep_alive_max_count(1).set_tcp_nodelay(true).set_socket_options([](int) {});
  state->port = server.bind_to_any_port(Address);
  if (state->port < 0) throw Engine::Error("Cannot listen on the loopback interface");
  state->thread = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  Resume();
  state->server->stop();
  state->thread.join();
}

std::string LoopbackServer::Host() const { return Address + (":" + std::to_string(state->port)); }
std::string LoopbackServer::Url(const std::string& path) const { return state->scheme + Host() + path; }

void LoopbackServer::Serve(const std::string& path, Reply reply) {
  Script(path, [reply](const Request&) { return reply; });
}

void LoopbackServer::Script(const std::string& path, std::function<Reply(const Request&)> script) {
  const std::lock_guard lock(state->mutex);
  state->routes[path] = std::move(script);
}

void LoopbackServer::Resume() {
  const std::lock_guard lock(state->mutex);
  state->resumed = true;
  state->resumption.notify_all();
}

std::vector<LoopbackServer::Request> LoopbackServer::TakeRequests() {
  const std::lock_guard lock(state->mutex);
  return std::exchange(state->requests, {});
}

std::vector<std::string> LoopbackServer::TakeRequestLines() {
  std::vector<std::string> lines;
  for (const Request& request : TakeRequests()) lines.push_back(request.method + " " + request.target);
  return lines;
}

}  // namespace Testing
