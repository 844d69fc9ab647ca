/*
 * Tries link opening, shared identifiers, prompts, permissions and mobile services as they work on
 * a desktop. Callbacks append to local lists, and where an answer is due in a later step, the test
 * runs Step() before it reads the list. Events and remote values pass through files in DataFolder,
 * which the tests read or write directly.
 */
#include "engine/platform/Phone.h"

#include "engine/formats/Json.h"
#include "engine/formats/Texts.h"
#include "engine/platform/Files.h"
#include "engine/platform/LaunchOverrides.h"
#include "engine/platform/Links.h"
#include "engine/platform/MobileServices.h"
#include "tests/support/Testing.h"

namespace Testing {
namespace {

TEST(Links, OnlyWebAndMailAddressesAndAConfiguredStoreReachTheOpener) {
  Strings opened;
  Links::SetOpener([&](const std::string& url) { opened.push_back(url); });
  // In turn: a local file, text that a command would take for an option, a script, an address with
  // a space, a web address without a host, and nothing at all.
  for (const char* url : {"file:///etc/passwd", "--help", "javascript:x", "https://example.com/a b", "http://", ""}) {
    EXPECT_FALSE(Links::Open(url)) << url;
  }
  Links::Open("mailto:help@example.com");
  Phone().store->OpenPage("market://details?id=a");
  Hosts::Configure(Hosts::AppStore, "https://example.com/apps");
  Phone().store->OpenPage("market://details?id=b");
  EXPECT_THAT(opened, ElementsAre("mailto:help@example.com", "https://example.com/apps/details?id=b"));
  EXPECT_THAT(TakeJournal(Journal::Kind::Event), testing::Contains("open_store market://details?id=a"));
}

// xdg-open stands in for the desktop: first there is none, then one that opens only web pages.
TEST(Links, TheSystemsOpenerTellsOfEachAddressThatItCouldNotOpen) {
  Strings failed;
  Links::OnOpenFailed().Add(Unowned, [&](const std::string& url) { failed.push_back(url); });
  const std::filesystem::path programs = TempFolder() / "bin";
  std::filesystem::create_directory(programs);
  // The search path now holds just this empty folder, so xdg-open is not found, and the failure is
  // reported before the call returns.
  setenv("PATH", programs.c_str(), true);
  Links::OpenWithSystem("https://example.com/a");
  EXPECT_THAT(failed, ElementsAre("https://example.com/a"));

  // Exits with 0 for an address that starts with https: and with 3 for others. It needs only what
  // the shell has built in, as PATH leads to no other programs.
  ASSERT_TRUE(Files::Write(programs / "xdg-open", "#!/bin/sh\ncase \"$1\" in https:*) exit 0;; esac\nexit 3\n"));
  std::filesystem::permissions(programs / "xdg-open", std::filesystem::perms::owner_all);
  Links::OpenWithSystem("https://example.com/b");
  Links::OpenWithSystem("mailto:help@example.com");
  Step();
  EXPECT_THAT(failed, ElementsAre("https://example.com/a", "mailto:help@example.com"));
  EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("cannot be started"), HasSubstr("xdg-open answered 3")));
}

TEST(Phone, TheSharedIdentifierIsMadeOnceAndStaysCleared) {
  Strings answers;
  const auto retrieve = [&] {
    Phone().sharedFiles->RetrieveIdentifier("uuid.txt", {Unowned, [&](std::string id) { answers.push_back(id); }});
  };
  retrieve();
  retrieve();
  // The store comes before any answer is delivered, yet it affects only the retrieval after it:
  // the first two still get one and the same identifier. An empty value counts as stored, so no
  // new one is made.
  Phone().sharedFiles->StoreIdentifier("uuid.txt", "");
  retrieve();
  EXPECT_THAT(answers, IsEmpty());
  Step();
  EXPECT_THAT(answers, ElementsAre(testing::SizeIs(36), answers.at(0), ""));
}

TEST(Phone, PromptsAnswerInALaterStep) {
  Strings answers;
  const Callback<std::string> note{Unowned, [&](std::string answer) { answers.push_back(answer); }};
  Phone().reviewPrompt->Request(note);
  Phone().reviewPrompt->Launch(note);
  // One Request is good for one Launch, so this second one answers "NotRequested".
  Phone().reviewPrompt->Launch(note);
  Phone().parentPin->Ask(note);
  LaunchOverrides::Set("Device.DeniedPermissions", "camera");
  for (const char* name : {"camera", "storage"}) {
    Phone().permissions->Request(name, {Unowned, [&](bool granted) { note(granted ? "granted" : "denied"); }});
  }
  EXPECT_THAT(answers, IsEmpty());
  Step();
  EXPECT_THAT(answers, ElementsAre("", "", "NotRequested", "unavailable", "denied", "granted"));
  EXPECT_TRUE(Phone().permissions->IsGranted("storage"));
  EXPECT_FALSE(Phone().permissions->IsGranted("camera"));
}

TEST(MobileServices, EventsFillAFileOfLimitedSizeWithWholeLines) {
  for (std::int64_t i = 0; i < 100; ++i) {
    Phone().mobileServices->SendEvent("tapped", {{"index", i}, {"padding", std::string(5000, 'x')}});
  }
  const std::string text = Files::Read(DataFolder::Path() / DesktopMobileServices::EventsFile).value();
  EXPECT_LE(text.size(), DesktopMobileServices::MaxEventsBytes);
  const Strings lines = Texts::Split(Texts::Trim(text), '\n');
  // The oldest lines go first and no gap may arise: if 30 lines are left, the first must hold
  // index 70 and the last 99. A line cut at the front would not parse.
  EXPECT_EQ(Json::Parse(lines.front())["parameters"]["index"].AsInt(), 100 - std::ssize(lines));
  EXPECT_EQ(Json::Parse(lines.back())["parameters"]["index"].AsInt(), 99);
}

TEST(MobileServices, FetchedValuesCountOnceActivatedAndSurviveABadFetch) {
  IMobileServices& services = *Phone().mobileServices;
  const auto fetch = [&](const char* text) {
    EXPECT_TRUE(Files::Write(DataFolder::Path() / DesktopMobileServices::RemoteValuesFile, text));
    const auto task = services.Fetch();
    Step();
    return task->Succeeded();
  };
  services.SetDefaults({{"a_int", std::int64_t{1}}, {"b_bool", true}});
  EXPECT_TRUE(fetch(R"({"a_int": 2, "a_string": "x"})"));
  EXPECT_EQ(services.IntValue("a_int"), 1);
  // Unreadable text still ends the task with success, but only warns: the 2 fetched before stays
  // ready, and Activate then puts it in place of the default 1.
  EXPECT_TRUE(fetch("rubbish"));
  EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("set aside")));
  services.Activate();
  Step();
  EXPECT_EQ(services.IntValue("a_int"), 2);
  EXPECT_TRUE(services.BoolValue("b_bool"));
  EXPECT_THAT(services.Keys("a_"), ElementsAre("a_int", "a_string"));
}

TEST(MobileServices, WebLinksArriveAsDynamicLinksTheLaunchLinkToo) {
  Strings links;
  // Set before anything listens, so the link has to be kept until the handler is added.
  Links::SetLaunchLink("https://example.com/?launch=1");
  IMobileServices& services = *Phone().mobileServices;
  services.CheckDependencies()->WhenDone(
      {Unowned, [&] { services.onDynamicLink.Add(Unowned, [&](const std::string& link) { links.push_back(link); }); }});
  Step(2);
  Links::Receive("vesko://showproduct");
  Links::Receive("https://example.com/?later=1");
  EXPECT_THAT(links, ElementsAre(HasSubstr("launch"), HasSubstr("later")));
}

}  // namespace
}  // namespace Testing
