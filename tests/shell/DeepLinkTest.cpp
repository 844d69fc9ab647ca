/*
 * Follows a deep link from its text to its effect: the system splits it into command, base and
 * parameters, picks the activator registered for the command, and the link acts once the age gate
 * has answered. Tests for the command table and for the minimum app version read from remote
 * config complete the set. The link system is reached through a single instance, so a replaced
 * command stays replaced for later users of that instance.
 */
#include "shell/links/AppStoreVersion.h"
#include "shell/links/DeepLinkSystem.h"
#include "tests/shell/ShellApp.h"
#include "tests/support/FakeServices.h"

namespace Testing {
namespace {

using namespace Linking;
using Pairs = std::map<std::string, std::string>;

TEST(DeepLinks, ALinkIsTakenApart) {
  // The base ends at the next slash or question mark, and what follows that slash is dropped.
  // Without a question mark "a=b&c=d" is plain base text. The scheme may be missing, and a
  // parameter without "=" is left out.
  const std::vector<std::tuple<std::string, std::string, Pairs>> cases{
      {"vesko://showproduct/com.example/ignored", "com.example", {}},
      {"vesko://showproduct", "", {}},
      {"vesko://showproduct/a=b&c=d", "a=b&c=d", {}},
      {"vesko://opengatedurl/page?lang=en&src=link", "page", {{"lang", "en"}, {"src", "link"}}},
      {"/opengatedurl/page?a=1&b", "page", {{"a", "1"}}}};
  for (const auto& [text, base, pairs] : cases) {
    const DeepLinksParameters parameters = DeepLinkSystem::Instance()->Parse(text)->Parameters();
    EXPECT_EQ(parameters.URL, text);
    EXPECT_EQ(parameters.Base, base) << text;
    EXPECT_EQ(Pairs(parameters), pairs) << text;
  }
  // A text without a command is invalid, and so are a command in the wrong case and a repeated
  // key. The result is still an object, of the invalid kind, with one error logged.
  for (const char* text : {"", "x", "vesko://", "vesko://ShowProduct/a", "vesko://showproduct/a?k=1&k=2"}) {
    EXPECT_TRUE(Ref<DeepLink>(DeepLinkSystem::Instance()->Parse(text)).Is<InvalidDeepLink>()) << text;
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Unrecognized DeepLink")));
  }
}

TEST(DeepLinks, CommandsAreAddedOnceAndReplacedOnlyWhenPresent) {
  const auto system = DeepLinkSystem::Instance();
  const auto opensUrl = [&](const char* text) { return Ref<DeepLink>(system->Parse(text)).Is<DeepLinkOpenUrl>(); };
  const auto factory = [] { return std::make_shared<DeepLinkOpenUrl>(); };
  // Registering refuses a name that is taken, and replacing refuses one that is absent. Each
  // refusal logs an error, which makes the two counted below.
  EXPECT_FALSE(system->RegisterDeepLinkActivator("showproduct", factory) || opensUrl("vesko://showproduct"));
  EXPECT_FALSE(system->ReplaceDeepLinkActivator("help", factory));
  EXPECT_EQ(TakeErrors().size(), 2u);
  EXPECT_TRUE(system->RegisterDeepLinkActivator("help", factory) && opensUrl("vesko://help"));
  EXPECT_TRUE(system->ReplaceDeepLinkActivator("showproduct", factory) && opensUrl("vesko://showproduct"));
}

TEST(DeepLinks, ActOnlyAfterSuccessAndOnlyOnWhatIsSafe) {
  ShellApp app;
  // Replaces the app's own gate, so the test decides when and how a link is answered.
  const auto gate = Install<FakeAgeGate>();
  // The address is percent-encoded because a bare slash would end the base after "https:".
  const char* page = "vesko://opengatedurl/https%3A%2F%2Fexample.org%2Fa";
  // "Success" counts in either case. The ampersand in the product id is escaped to %26, so a link
  // cannot add a referrer to the store address. File and mailto addresses open nothing, even after
  // a success.
  const std::vector<std::tuple<std::string, std::string, Strings>> cases{
      {page, "Success", {"open_link https://example.org/a"}},
      {page, "close", {}},
      {"vesko://showproduct/com.example", "fail", {}},
      {"vesko://showproduct/app&referrer=x", "success", {"open_store market://details?id=app%26referrer%3Dx"}},
      {"vesko://opengatedurl/file%3A%2F%2F%2Fetc%2Fpasswd", "success", {}},
      {"vesko://opengatedurl/mailto%3Aa%40example.org", "success", {}}};
  for (const auto& [link, answer, events] : cases) {
    app.OpenLink(link);
    // The link must wait for the gate, so nothing has happened yet.
    EXPECT_THAT(app.TakeJournal().events, IsEmpty());
    ASSERT_TRUE(gate->IsShowing());
    gate->Answer(answer);
    EXPECT_EQ(app.TakeJournal().events, events) << link;
  }
}

TEST(AppStoreVersion, ReadsItsMinimumOnlyWhileEnabled) {
  using Check = AppStoreVersion::AppStoreVersion;
  const auto remote = Install<FakeRemoteConfig>();
  const auto minimumAfter = [&](FakeRemoteConfig::Values values) {
    remote->Publish(std::move(values));
    Check::Instance()->OnRemoteConfigReady(remote);
    return Check::Instance()->properties.minVersion;
  };
  EXPECT_EQ(minimumAfter({}), "1.0.0");
  EXPECT_EQ(minimumAfter({{Check::_sKey_AppStoreVersionMinVersion, std::string("2.1.0")}}), "2.1.0");
  // This call switches the service off and gives no minimum: the 2.1.0 read before stays, with no
  // return to 1.0.0.
  EXPECT_EQ(minimumAfter({{Check::_sKey_AppStoreVersionServiceEnabled, false}}), "2.1.0");
}

}  // namespace
}  // namespace Testing
