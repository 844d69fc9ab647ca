/*
 * Tests the app's own configuration, the format of the remote configuration file, and its download
 * from a loopback server. A fetch asks for the header first and downloads the body only when the
 * server's tag differs from the stored one or the local copy is no use. The copy on disk and the
 * tag in the preferences outlive a launch and must stay in step, so many of the tests check both
 * after a run.
 */
#include <sys/resource.h>

#include <csignal>

#include "devtools/console/ConsoleView.h"
#include "engine/assets/Assets.h"
#include "engine/core/Frame.h"
#include "engine/platform/Files.h"
#include "engine/platform/LaunchOverrides.h"
#include "engine/platform/Preferences.h"
#include "services/config/ConfigurationSerializer.h"
#include "services/config/ConfigurationService.h"
#include "services/config/S3RemoteConfig.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/Testing.h"

namespace Testing {
namespace {

using Fault = LoopbackServer::Fault;
using testing::Contains;

TEST(AppConfiguration, ShipsAsProductionWithNoHostAndTakesOverrides) {
  LaunchOverrides::Set("App.AppStore", "amazon");
  const auto configuration = ConfigurationService::Instance();
  EXPECT_EQ(configuration->DeploymentTarget(), "production");
  EXPECT_EQ(configuration->AppStore(), "amazon");
  for (const char* host :
       {Hosts::ObjectStorage, Hosts::CrossPromo, Hosts::AppStore, Hosts::Support, Hosts::ContentPacks})
    EXPECT_EQ(configuration->TryGetValue(host), "") << host;
  EXPECT_THAT(TakeInfos(), ElementsAre(HasSubstr("App.AppStore: amazon\n")));
}

TEST(AppConfiguration, ConfiguresHostsAndIsStagingUnlessTold) {
  Assets::RegisterText(ConfigurationSerializer::DefaultReadPath, [] {
    // The key appears twice and the later value wins. No deployment target is given, which makes
    // it staging.
    return R"(<Configuration><Meta Key="Hosts.Support" Value="a"/><!-- x --><Meta Key="Hosts.Support" Value="b"/></Configuration>)";
  });
  EXPECT_EQ(ConfigurationService::Instance()->DeploymentTarget(), "staging");
  EXPECT_EQ(Hosts::Address(Hosts::Support), "b");
}

TEST(AppConfiguration, ReadsWhatItWrote) {
  DataStore store;
  // The value is made of characters that XML reserves, so it survives only if it is escaped. The
  // empty one below must come back as an item and not be dropped.
  store.Set("b", "<\"&>");
  store.Set("a", "");
  ConfigurationSerializer::Serialize(store, TempFolder() / "c.xml");
  EXPECT_EQ(ConfigurationSerializer::Deserialize(*Files::Read(TempFolder() / "c.xml")).Items(), store.Items());
  // A document without entries or with another root reads as empty, while one that is not well
  // formed throws.
  for (const char* empty : {"<Configuration/>", R"(<Other><Meta Key="a" Value="b"/></Other>)"})
    EXPECT_THAT(ConfigurationSerializer::Deserialize(empty).Items(), IsEmpty());
  EXPECT_THROW(ConfigurationSerializer::Deserialize("<Configuration>"), FormatError);
}

TEST(RemoteConfigFile, TypesValuesAtAnyDepth) {
  using namespace std::chrono;
  // The type is worked out from the text: " TRUE " is a bool despite its spaces and capitals,
  // "5.1.0" is no number and stays text, and "18:30;24:03:09" is half past six in the evening on 9
  // March 2024, local time. Entries that lack a name or a value are passed over.
  const S3RemoteConfig::ConfigVars expected{
      {"flag", true},    {"int", 1},    {"float", 3.5f},
      {"text", "5.1.0"}, {"empty", ""}, {"date", Clock::LocalTime(local_days(2024y / 3 / 9) + 18h + 30min)}};
  EXPECT_TRUE(expected == S3RemoteConfig::ParseDocument(R"(<A><ConfigVar Name="flag" Value=" TRUE "/><B><C>
    <ConfigVar Name="int" Value="1"/><ConfigVar Name="float" Value="3.5"/></C></B><ConfigVar Name="text" Value="5.1.0"/>
    <ConfigVar Name="empty" Value=""/><ConfigVar Name="none"/><ConfigVar Value="1"/>
    <ConfigVar Name="date" Value="18:30;24:03:09"/></A>)"));
  // Here a repeated name spoils the whole document, unlike in the app's configuration, where the
  // last one wins.
  EXPECT_THROW(S3RemoteConfig::ParseDocument(R"(<A><ConfigVar Name="a" Value=""/><ConfigVar Name="a" Value=""/></A>)"),
               FormatError);
}

class RemoteConfigFetch : public testing::Test {
 protected:
  static std::string Document(int n) { return fmt::format(R"(<A><ConfigVar Name="n" Value="{}"/></A>)", n); }
  static std::filesystem::path Copy() { return DataFolder::Path() / "app.remoteconfig.xml"; }
  static std::string StoredTag() { return Preferences::GetString("Wenmoor.RemoteConfigETag"); }

  void SetUp() override { Hosts::Configure(Hosts::ObjectStorage, server.Url()); }

  void Publish(std::string body, std::string tag, Fault fault = Fault::None) {
    server.Serve(path, {.body = body, .headers = {{"ETag", tag}}, .fault = fault});
  }
  void Launch() {
    // A new run in the same process: the old config is gone before the next is made, and the
    // preferences go to disk and back, so that only what was really stored carries over.
    DestroyNow(NodeOf(config));
    Preferences::Save();
    Preferences::Reload();
    config = RemoteConfigFactory::Create("staging");
  }
  // Gives the requests of the run.
  Strings RunOnce() {
    Launch();
    Step(10);
    // Taking the lines empties the list, so the next run starts from nothing.
    return server.TakeRequestLines();
  }

  LoopbackServer server;
  const std::string path = "/com.wenmoor.vesko.staging.remoteconfig/app.remoteconfig.xml";
  const Strings headAndGet{"HEAD " + path, "GET " + path};
  Ref<IRemoteConfig> config;
};

TEST_F(RemoteConfigFetch, DownloadsOnceAndThenHasValuesBeforeAnyAnswer) {
  Publish(Document(1), "one");
  EXPECT_EQ(RunOnce(), headAndGet);
  EXPECT_EQ(Files::Read(Copy()), Document(1));
  EXPECT_EQ(StoredTag(), "one");

  // The server holds its answer back until Resume, so the value seen before that can only come
  // from the copy on disk.
  Publish(Document(1), "one", Fault::Stall);
  Launch();
  Step();
  for (int i = 0; i < 100; ++i) Frame::Step();
  EXPECT_EQ(config->TryGetValue<int>("n"), 1);
  server.Resume();
  Step(10);
  // The tag is still "one", so the header is enough and no download follows.
  EXPECT_THAT(server.TakeRequestLines(), ElementsAre("HEAD " + path));

  Publish(Document(2), "two");
  Launch();
  std::vector<int> heard;
  // Added before the first step, so the listener hears both updates: 1 from the copy, then 2 from
  // the download.
  config->AddRemoteConfigUpdatedEvent({Unowned, [&] { heard.push_back(*config->TryGetValue<int>("n")); }});
  Step(10);
  EXPECT_THAT(heard, ElementsAre(1, 2));
}

TEST_F(RemoteConfigFetch, ABadDownloadLeavesTheCopyAndItsTag) {
  Publish(Document(1), "one");
  RunOnce();
  const std::pair<std::string, Fault> cases[]{{"<rubbish", Fault::None},
                                              {"", Fault::None},
                                              {Document(2), Fault::CutOff},
                                              {std::string(4096, ' '), Fault::Endless}};
  // The new tag calls for a download each time, but the body is unusable: not XML, empty, cut
  // short or without end. The tag must stay "one", or the next run would take the old copy for the
  // new file and never try again.
  for (const auto& [body, fault] : cases) {
    Publish(body, "two", fault);
    EXPECT_EQ(RunOnce(), headAndGet);
    EXPECT_EQ(config->TryGetValue<int>("n"), 1);
    EXPECT_EQ(Files::Read(Copy()), Document(1));
    EXPECT_EQ(StoredTag(), "one");
    // Of the four, only the empty body passes without an error in the log.
    EXPECT_EQ(TakeErrors().empty(), body.empty());
  }
}

TEST_F(RemoteConfigFetch, AnEmptyCopyOrAnEmptyTagIsNeverCurrent) {
  ASSERT_TRUE(Files::Write(Copy(), Document(1)));
  // The answer carries no tag and none is stored. Two empty tags must not count as a match, or the
  // old copy would stay for good.
  server.Serve(path, {.body = Document(2)});
  EXPECT_EQ(RunOnce(), headAndGet);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ETag not found"), HasSubstr("ETag not found")));

  // Now the tags do match, but the copy is empty, so the file has to be fetched all the same.
  ASSERT_TRUE(Files::Write(Copy(), ""));
  Preferences::SetString(S3RemoteConfig::remoteConfigETagKey, "two");
  Publish(Document(2), "two");
  EXPECT_EQ(RunOnce(), headAndGet);
  EXPECT_EQ(Files::Read(Copy()), Document(2));
  EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Local remoteconfig.xml is invalid!")));
}

TEST_F(RemoteConfigFetch, KeepsNoTagForAFileThatCouldNotBeWritten) {
  Publish(Document(1), "one");
  // A write beyond the size limit raises this signal, which by default ends the process. Ignored,
  // it lets the write fail with an error that the code can handle.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit unlimited{};
  getrlimit(RLIMIT_FSIZE, &unlimited);
  // Only the soft limit is lowered. The hard one stays as it was, so that the soft one can be
  // raised again afterwards.
  const rlimit fewBytes{8, unlimited.rlim_max};  // as on a full disk
  setrlimit(RLIMIT_FSIZE, &fewBytes);
  RunOnce();
  setrlimit(RLIMIT_FSIZE, &unlimited);
  EXPECT_EQ(StoredTag(), "");
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Cannot write")));
}

TEST_F(RemoteConfigFetch, RetriesAMinuteAfterTheConnectionReturns) {
  Web::SetReachability(Reachability::None);
  EXPECT_THAT(RunOnce(), ElementsAre("HEAD " + path));
  // More than a minute goes by without a connection, which shows that the wait is counted from its
  // return: nothing is asked within 59 seconds of that, and the value is there after 61.
  StepSeconds(70);
  Publish(Document(1), "one");
  Web::SetReachability(Reachability::WiFi);
  StepSeconds(59);
  EXPECT_THAT(server.TakeRequestLines(), IsEmpty());
  StepSeconds(2);
  EXPECT_EQ(config->TryGetValue<int>("n"), 1);
}

TEST_F(RemoteConfigFetch, WithoutAHostIsSilentButTakesConsoleValues) {
  Hosts::Configure(Hosts::ObjectStorage, "");
  RunOnce();
  EXPECT_THAT(TakeWarnings(), IsEmpty());
  // With no host there is nothing to wait for, so no routine may be left running to retry.
  EXPECT_EQ(RunningRoutineCount(), 0);
  UI::ConsoleView::ExecuteCommand("remote_cfg_add", {"speed", "1.5"});
  EXPECT_EQ(config->TryGetValue<float>("speed"), 1.5f);
  // The value was typed as a float when it was added, and asking for an int gives nothing rather
  // than a rounded 1.
  EXPECT_EQ(config->TryGetValue<int>("speed"), std::nullopt);
}

TEST(RemoteConfigFile, TheDevelopersFormReloadsAnEditedCopy) {
  const auto copy = DataFolder::Path() / S3RemoteConfig::remoteConfigFileName;
  ASSERT_TRUE(Files::Write(copy, "<A/>"));
  const auto config = Node::Create("Config")->Add<S3RemoteConfigEditor>();
  Step(5);
  ASSERT_TRUE(Files::Write(copy, S3RemoteConfigEditor::sampleRemoteConfig));
  // Both writes may fall within one tick of the file clock, so the time is moved on by a second to
  // make the change show.
  std::filesystem::last_write_time(copy, std::filesystem::last_write_time(copy) + std::chrono::seconds(1));
  StepSeconds(3);
  EXPECT_EQ(config->ToString(), "[Common.Support.FileSystemLog.Enabled: true (bool)]");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("reloading")));
}

}  // namespace
}  // namespace Testing
