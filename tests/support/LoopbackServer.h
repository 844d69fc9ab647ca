#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Web.h"

namespace Testing {

// A real web server on 127.0.0.1 that answers from a script and records what it was asked. While one exists the
// network counts as reachable (Web::SetReachability says otherwise). A path without a route gets 404.
//
//   LoopbackServer server;
//   server.Serve("/a.xml", {.body = "<A/>", .headers = {{"ETag", "1"}}});
//   Web::Get(server.Url("/a.xml"));
class LoopbackServer {
 public:
  // Https has the app trust the server's certificate; UntrustedHttps does not.
  enum class Scheme { Http, Https, UntrustedHttps };

  enum class Fault {
    None,
    Stall,    // sends nothing until Resume, or the server's end
    Pause,    // sends half of the body and then stalls
    CutOff,   // promises the whole body, sends half and hangs up
    Endless,  // repeats the body for ever, without a length
  };

  struct Reply {
    int status = 200;
    std::string body;
    std::map<std::string, std::string> headers;
    Fault fault = Fault::None;
  };

  struct Request {
    std::string method;
    std::string target;                          // path and query, as sent
    std::map<std::string, std::string> headers;  // names in lower case
    std::vector<Engine::WebFormField> form;
  };

  explicit LoopbackServer(Scheme scheme = Scheme::Http);
  ~LoopbackServer();

  // "127.0.0.1:PORT"
  std::string Host() const;
  std::string Url(const std::string& path = {}) const;

  // For every method; replaces the path's route. The path "*" takes whatever has no route of its own.
  void Serve(const std::string& path, Reply reply);
  // The script runs on one of the server's threads.
  void Script(const std::string& path, std::function<Reply(const Request&)> script);
  // Ends every stall, now and later.
  void Resume();

  // Each gives what has come since either was last called; the second as "GET /a.xml".
  std::vector<Request> TakeRequests();
  std::vector<std::string> TakeRequestLines();

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace Testing
