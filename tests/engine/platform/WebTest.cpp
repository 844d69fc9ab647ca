/*
 * Sends requests to a LoopbackServer that gives prepared answers or faults, and checks what comes
 * back and what reached the server. Requests go on in the background and become done while steps
 * run, so the tests step until then. The last test covers launch overrides, which take precedence
 * over configured hosts and decide the reported network.
 */
#include "engine/platform/Web.h"

#include "engine/core/Frame.h"
#include "engine/platform/LaunchOverrides.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/Testing.h"

namespace Testing {
namespace {

using Fault = LoopbackServer::Fault;

// Even an address that is refused outright must not be done when the call returns, so callers meet
// failures in the same way as answers. Steps then run until it is done. If StepUntil gives up, the
// expectation fails but the request is still returned.
std::shared_ptr<WebRequest> Finished(std::shared_ptr<WebRequest> request) {
  EXPECT_FALSE(request->IsDone());
  EXPECT_TRUE(StepUntil([&] { return request->IsDone(); }));
  return request;
}

TEST(Web, GetsHeadsAndFollowsRedirects) {
  LoopbackServer server;
  server.Serve("/a", {.body = "hello", .headers = {{"ETag", "\"1\""}}});
  server.Serve("/old", {.status = 302, .headers = {{"Location", "/a"}, {"Stale", "1"}}});

  const auto get = Finished(Web::Get(server.Url("/old")));
  EXPECT_EQ(get->Body(), "hello");
  // Headers of the redirecting answer are dropped; only those of the final one count.
  EXPECT_FALSE(get->Header("Stale"));
  const auto head = Finished(Web::Head(server.Url("/a")));
  EXPECT_TRUE(head->Succeeded());
  EXPECT_EQ(head->Header("etag"), "\"1\"");
  EXPECT_THAT(server.TakeRequestLines(), ElementsAre("GET /old", "GET /a", "HEAD /a"));
}

TEST(Web, PostsAFormOnlyToATrustedServer) {
  const WebFormField field{"file", std::string("a\0b", 3), "log.zip", "application/zip"};
  LoopbackServer stranger(LoopbackServer::Scheme::UntrustedHttps), server(LoopbackServer::Scheme::Https);
  EXPECT_THAT(Finished(Web::Post(stranger.Url("/up"), {field}))->FailureReason(), HasSubstr("certificate"));
  // The certificate is refused before the request is sent, so nothing of the form gets out.
  EXPECT_THAT(stranger.TakeRequestLines(), IsEmpty());

  server.Serve("*", {});
  EXPECT_TRUE(Finished(Web::Post(server.Url("/" + Web::Escape("../a?b")), {field}, {.headers = {{"X-App", "1"}}}))
                  ->Succeeded());
  const auto request = server.TakeRequests().at(0);
  // The slash and question mark are escaped, so the name stays a single path segment and starts no
  // query.
  EXPECT_EQ(request.target, "/..%2Fa%3Fb");
  EXPECT_EQ(request.headers.at("x-app"), "1");
  EXPECT_THAT(request.form,
              ElementsAre(testing::FieldsAre(field.name, field.bytes, field.fileName, field.contentType)));
}

TEST(Web, EveryBadAnswerIsAFailureWithoutABody) {
  // This server is gone at the end of the statement, which leaves an address where nothing
  // listens.
  const std::string refusing = LoopbackServer().Url();
  LoopbackServer server;
  server.Serve("/error", {500, "sorry"});
  server.Serve("/stall", {.fault = Fault::Stall});
  server.Serve("/cut", {.body = "0123456789", .fault = Fault::CutOff});
  // One byte more than the maxBytes of 1000 used below.
  server.Serve("/large", {.body = std::string(1001, 'x')});
  server.Serve("/endless", {.body = "0123456789", .fault = Fault::Endless});
  server.Serve("/local", {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}});
  server.Serve("/circle", {.status = 302, .headers = {{"Location", "/circle"}}});
  const std::map<std::string, std::string> reasons{
      {server.Url("/error"), "500"},         {server.Url("/stall"), "Timeout"},
      {server.Url("/cut"), "partial"},       {server.Url("/large"), "too large"},
      {server.Url("/endless"), "too large"}, {server.Url("/local"), "protocol"},
      {server.Url("/circle"), "redirects"},  {refusing, "connect"},
      {"file:///etc/passwd", "address"},     {"/path/on/an/unset/host", "address"}};
  for (const auto& [url, reason] : reasons) {
    // Only the stalled request gets a short timeout. The others have plenty, so that a slow
    // machine does not turn their own reasons into "Timeout".
    const auto request = Finished(Web::Get(url, {.timeout = url.ends_with("stall") ? 0.05f : 20, .maxBytes = 1000}));
    EXPECT_THAT(request->FailureReason(), HasSubstr(reason)) << url;
    EXPECT_EQ(request->Body(), "") << url;
  }
}

TEST(Web, AStalledRequestHoldsUpNeitherStepsNorOthersAndCanBeCancelled) {
  LoopbackServer server;
  server.Serve("/stall", {.fault = Fault::Stall});
  server.Serve("/a", {.body = "a"});
  // The stalled request goes first, so the other would be held up if requests took turns.
  const auto stalled = Web::Get(server.Url("/stall")), other = Web::Get(server.Url("/a"));
  while (!other->IsDone()) Frame::Step();
  EXPECT_EQ(other->Body(), "a");
  EXPECT_FALSE(stalled->IsDone());

  stalled->Cancel();
  // Cancel has to end the background work as well, not just mark the request.
  EXPECT_TRUE(Background::WaitUntilIdle(std::chrono::seconds(10)));
  Step();
  EXPECT_THAT(stalled->FailureReason(), HasSubstr("cancelled"));
}

TEST(LaunchOverrides, HoldOverHostsAndTheNetwork) {
  EXPECT_EQ(Hosts::Address(Hosts::Support), "");
  Hosts::Configure(Hosts::Support, "https://example.com/");
  EXPECT_EQ(Hosts::Address(Hosts::Support), "https://example.com");
  // The text is split at its first "=", so "A=b=c" gives "b=c" for A. An empty value is allowed
  // and, as seen below, hides a configured host; an empty key is not.
  for (const char* text : {"Hosts.Support=", "Device.Network=carrier", "A=b=c"})
    EXPECT_TRUE(LaunchOverrides::Parse(text));
  for (const char* text : {"Key", "=value"}) EXPECT_FALSE(LaunchOverrides::Parse(text));
  EXPECT_EQ(Hosts::Address(Hosts::Support), "");
  EXPECT_EQ(Web::GetReachability(), Reachability::Carrier);
  EXPECT_EQ(LaunchOverrides::Find("A"), "b=c");
}

}  // namespace
}  // namespace Testing
