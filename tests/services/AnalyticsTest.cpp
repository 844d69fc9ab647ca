/*
 * Drives the analytics, remote configuration, link and messaging services against the desktop form
 * of the mobile services. Calls go through the service or straight to the wrapper, and the results
 * are read back from the events file, the journal, the logs or a listener. Much of the work
 * finishes only as time is stepped, so the steps between a call and its check matter. Near the end
 * the platform's services are swapped for ones that fail, to see how the wrapper reports that.
 */
#include "engine/assets/Translations.h"
#include "engine/formats/Json.h"
#include "engine/formats/Texts.h"
#include "engine/platform/Files.h"
#include "engine/platform/Links.h"
#include "engine/platform/Phone.h"
#include "engine/platform/Preferences.h"
#include "foundation/services/ServiceContainer.h"
#include "services/analytics/AnalyticsService.h"
#include "services/analytics/ReportingDataCollector.h"
#include "services/config/RemoteConfigurationService.h"
#include "services/mobile/MobileServicesWrapper.h"
#include "tests/support/Testing.h"

namespace Testing {
namespace {

using namespace MobileServices;

class MobileAnalytics : public testing::Test {
 protected:
  void SetUp() override { Launch(); }

  // Kept apart from SetUp so that a test can begin a second run in the same process. Both members
  // are replaced, so pointers taken from them earlier belong to the old run.
  void Launch() {
    analytics = std::make_shared<MobileServicesAnalyticsService>();
    ServiceContainer::AddService<AnalyticsService>(analytics);
    wrapper = MobileServicesWrapper::Instance();
  }
  // The events file holds one JSON object to a line. Without the trim, a line break at the end
  // would make the last piece empty. An event must have been sent before, since value() throws
  // when there is no file to read.
  static Json LastEvent() {
    const std::string lines = Texts::Trim(Files::Read(DataFolder::Path() / DesktopMobileServices::EventsFile).value());
    return Json::Parse(Texts::Split(lines, '\n').back());
  }
  static std::string LastParameter(const char* name) { return LastEvent()["parameters"][name].AsString(); }

  std::shared_ptr<AnalyticsService> analytics;
  Ref<MobileServicesWrapper> wrapper;
};

TEST_F(MobileAnalytics, ReportsAPackAndItsActivityInEnglish) {
  Translations::Add("English", "en", {{"T/pack", "beach day"}, {"T/activity", "Surfs Up"}});
  Translations::Add("German", "de", {{"T/pack", "Strandtag"}, {"T/activity", "Wellen"}});
  // The language is German, yet the reports must carry the English texts: "beach day" becomes the
  // class "BeachDay", and "Surfs Up" becomes "activity_surfs_up".
  Translations::SetLanguage("German");
  const auto collector = Node::Create("Activity")->Add<ReportingDataCollector>([](ReportingDataCollector& added) {
    added.playPackTitle = "T/pack";
    added.activityId = "T/activity";
  });
  analytics->LogPackEntered("Beach");
  collector->ReportActivityEntered();
  EXPECT_EQ(LastParameter("screen_class"), "BeachDay");
  analytics->LogPackExited("Beach");
  // LogPackExited is given just the pack, so the activity in its event is the one remembered from
  // the collector's report.
  EXPECT_EQ(LastParameter("activity_name"), "activity_surfs_up");
  EXPECT_THAT(TakeJournal(Journal::Kind::Event),
              ElementsAre("pack_entered", "screen_view", "activity_surfs_up", "pack_exited"));
}

TEST_F(MobileAnalytics, ShapesValues) {
  analytics->LogPackExited("Drive");
  EXPECT_EQ(LastParameter("activity_name"), "activity_none");
  // These count as no activity at all, whatever their case or the space at the end, and are
  // reported as "activity_none".
  for (const char* blank : {"", "N/A ", "UNDEFINED", "activity_null"}) {
    analytics->LogActivityEntered("Drive", blank);
    EXPECT_EQ(LastParameter("screen_name"), "activity_none") << blank;
  }
  analytics->LogFaqItemTapped(" Wie ÖFFNE  ich's, v1.2_b? ");
  // The outer spaces go and the letters turn small, Ö included. Each inner space becomes an
  // underscore, so two in a row give two. The apostrophe, comma, dots and question mark drop out,
  // which turns "v1.2_b" into "v12_b".
  EXPECT_EQ(LastParameter("help_faq_item_name"), "wie_öffne__ichs_v12_b");
  analytics->LogUncaughtException(std::string(250, 'x'), "short");
  // A value of 250 characters is cut to its first 100.
  EXPECT_EQ(LastParameter("condition"), std::string(100, 'x'));
}

TEST_F(MobileAnalytics, KeepsTheUserIdForTheNextRun) {
  Step(3);
  const std::string id = wrapper->UserId();
  EXPECT_EQ(id.size(), 36u);
  // The old wrapper and the old platform services are both replaced, and the preferences are read
  // anew, so the same id can come back only if it was stored.
  DestroyNow(wrapper->GetNode());
  Preferences::Reload();
  Phone().mobileServices = DesktopMobileServices::Create();
  Launch();
  Step(3);
  analytics->LogPackEntered("Drive");
  EXPECT_EQ(LastEvent()["user"].AsString(), id);
}

TEST_F(MobileAnalytics, DropsEventsWhenSwitchedOffOrQuitting) {
  wrapper->IsAnalyticsEnabled = false;
  // An event logged while analytics is off is lost. It isn't kept back and sent once the switch is
  // on again.
  wrapper->LogEvent("off", "count", 1);
  wrapper->IsAnalyticsEnabled = true;
  Application::Shutdown();
  // Calls can still arrive after shutdown, when Instance gives null, and they must pass without a
  // crash or an event.
  analytics->LogUncaughtException("late", "");
  analytics->LogScreenView("late", "");
  EXPECT_THAT(TakeJournal(Journal::Kind::Event), IsEmpty());
  EXPECT_FALSE(MobileServicesWrapper::Instance());
}

TEST_F(MobileAnalytics, RemoteValuesTakeTheTypeThatTheirKeyNames) {
  const auto file = DataFolder::Path() / DesktopMobileServices::RemoteValuesFile;
  ASSERT_TRUE(Files::Write(file, R"({"a_int": 7, "a_float": 0.5, "a_bool": true, "a_int_string": 8})"));
  const auto values = std::make_shared<MobileServicesRemoteConfigurationService>();
  // Before the fetch is through, a key that names a type gives that type's zero value and not
  // nullopt.
  EXPECT_EQ(values->GetData("a_int"), MobileValue(0));
  Step(4);
  // The ending of the key decides the type, not the JSON value: the number 8 under "a_int_string"
  // comes out as the text "8". A key without such an ending, like "a", has no value.
  const std::map<std::string, MobileValue> expected{
      {"a_int", 7}, {"a_float", 0.5}, {"a_bool", true}, {"a_int_string", "8"}};
  for (const auto& [key, value] : expected) EXPECT_EQ(values->GetData(key), value) << key;
  EXPECT_EQ(values->GetData("a"), std::nullopt);

  // A file that can't be parsed is set aside with a warning, and the values of the last good fetch
  // stay in force.
  ASSERT_TRUE(Files::Write(file, "rubbish"));
  wrapper->FetchRemoteData();
  Step(4);
  EXPECT_THAT(TakeWarnings(), testing::Contains(HasSubstr("set aside")));
  EXPECT_EQ(values->GetData("a_int"), MobileValue(7));
}

TEST_F(MobileAnalytics, DeliversALinksQueryUnlessItRepeatsAKey) {
  std::vector<QueryParameters> heard;
  wrapper->OnDynamicLinkRecieved.Add(Unowned, [&](const QueryParameters& query) { heard.push_back(query); });
  Step(4);
  // The parameter without a value is left out, and what follows the # isn't part of the query, so
  // its x doesn't count as a repeat. The second link does repeat x, so the listener hears nothing
  // of it and an error is logged.
  Links::Receive("https://example.com/a?x=1&y.z=abc&empty=#x=2");
  Links::Receive("https://example.com/a?x=1&x=2");
  EXPECT_THAT(heard, ElementsAre(QueryParameters{{"x", "1"}, {"y.z", "abc"}}));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("repeats")));
}

TEST_F(MobileAnalytics, HandsOnInAppClicksThatHaveAnAction) {
  Strings heard;
  wrapper->IsInAppMessagingEnabled = true;
  wrapper->OnInAppMessageActionUrlClicked.Add(Unowned, [&](const std::string& url, bool) { heard.push_back(url); });
  Step(3);
  Phone().mobileServices->onInAppClick.Invoke({});
  Phone().mobileServices->onInAppClick.Invoke({.actionUrl = "https://example.com"});
  Step();
  EXPECT_THAT(heard, ElementsAre("https://example.com"));
}

TEST_F(MobileAnalytics, MessagingKeepsATokenOutOfTheLogUntilItIsDeleted) {
  wrapper->IsMessagingEnabled = true;
  // These calls come before the first step, while the services are still starting, and must still
  // be carried out later.
  wrapper->RequestMessagingPermission();
  wrapper->SubscribeMessagingTopic("news");
  wrapper->UnsubscribeMessagingTopic("news");
  EXPECT_EQ(wrapper->GetMessagingToken(), "");
  Step(2);
  const std::string token = wrapper->GetMessagingToken();
  Step(2);
  // An empty token has to stop the test here, since every text contains the empty string and the
  // check on the log would then fail for the wrong reason.
  ASSERT_NE(token, "");
  EXPECT_THAT(Texts::Join(TakeInfos(), "\n"),
              AllOf(HasSubstr("SubscribeAsync completed"), HasSubstr("UnsubscribeAsync completed"),
                    HasSubstr("registration token"), Not(HasSubstr(token))));
  // The wrapper forgets the token at once, without waiting for a step.
  wrapper->DeleteMessagingToken();
  EXPECT_EQ(wrapper->GetMessagingToken(), "");
}

TEST_F(MobileAnalytics, TheDevelopersFormsOnlyLog) {
  wrapper->InitializeRemoteConfigDefault();
  Node::Create("Trial")->Add<RemoteConfigTest>();
  // The editor's service writes the event out as text and leaves the journal empty.
  EditorAnalyticsService().LogPackEntered("Drive");
  EXPECT_EQ(EditorRemoteConfigurationService().GetData("a_int"), std::nullopt);
  Step(5);
  EXPECT_THAT(
      TakeInfos(),
      testing::IsSupersetOf({"[AnalyticsService::Send] Custom Event Name (pack_entered) Params ( [pack_name]=[Drive] )",
                             "config_test_string: default local string"}));
  EXPECT_THAT(TakeJournal(Journal::Kind::Event), IsEmpty());
}

// Services whose calls fail, but for the fetch.
class FailingServices : public IMobileServices {
 public:
  Task CheckDependencies() override { return Failed(); }
  void SetCollectionEnabled(bool) override {}
  void SetSessionTimeout(std::chrono::minutes) override {}
  void SetUserId(const std::string&) override {}
  void SetUserProperty(const std::string&, const std::string&) override {}
  void SendEvent(const std::string&, const std::vector<MobileParameter>&) override {}
  void ResetAnalytics() override {}
  Task FetchInstanceId() override { return Failed(); }
  Task SetDefaults(std::map<std::string, MobileValue>) override { return Failed(); }
  Task Fetch() override { return Failed(); }
  // The last fetch claims success although the tasks fail, so a wrapper that went by this status
  // alone would report a good outcome.
  MobileFetchInfo LastFetch() const override { return {MobileFetchInfo::Status::Success}; }
  Task Activate() override { return Failed(); }
  Strings Keys(const std::string&) const override { return {}; }
  std::string StringValue(const std::string&) const override { return {}; }
  std::int64_t IntValue(const std::string&) const override { return 0; }
  double DoubleValue(const std::string&) const override { return 0; }
  bool BoolValue(const std::string&) const override { return false; }
  Task RequestMessagingPermission() override { return Failed(); }
  Task Subscribe(const std::string&) override { return Failed(); }
  Task Unsubscribe(const std::string&) override { return Failed(); }
  Task FetchToken() override { return Failed(); }
  Task DeleteToken() override { return Failed(); }

 private:
  // The task has failed before the caller gets it, so the failure can be handled within the call,
  // with no step needed.
  static Task Failed() {
    const Task task = std::make_shared<MobileTask>();
    task->Fail("broken");
    return task;
  }
};

TEST_F(MobileAnalytics, AFailureIsNotReportedAsSuccess) {
  wrapper->IsMessagingEnabled = true;
  wrapper->RequestMessagingPermission();
  // The permission request above went to the desktop services and is granted. The check of the
  // dependencies comes with the first step and so meets the failing ones.
  Phone().mobileServices = std::make_shared<FailingServices>();
  Step();
  EXPECT_TRUE(wrapper->IsMessagingPermissionAuthorized);
  EXPECT_FALSE(wrapper->IsInitialized);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("dependencies")));

  wrapper->RequestMessagingPermission();
  // A failed request takes back the permission that was granted earlier.
  EXPECT_FALSE(wrapper->IsMessagingPermissionAuthorized);
  std::vector<bool> outcomes;
  wrapper->OnRemoteConfigData.Add(Unowned, [&](bool success, const std::string&) { outcomes.push_back(success); });
  wrapper->FetchRemoteData();
  EXPECT_THAT(outcomes, ElementsAre(false));
}

}  // namespace
}  // namespace Testing
