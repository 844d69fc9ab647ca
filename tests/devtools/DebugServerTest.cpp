/*
 * Checks the parts behind the debug server: the file logger, the GPU timer, the frame rate
 * monitor, the store of page assets and the path helper. The logger is reached through its static
 * Init and Instance, and its files outlive it in the data folder, where the next Init turns them
 * into the previous run's. Some tests bring about real file system failures to see how the logger
 * gives up.
 */
#include <sys/resource.h>

#include <csignal>

#include "content/devtools/DeveloperTools.h"
#include "devtools/server/FileLogger.h"
#include "devtools/server/FpsMonitor.h"
#include "devtools/server/TextAssetStore.h"
#include "devtools/server/WebService.h"
#include "engine/platform/Diagnostics.h"
#include "engine/platform/Files.h"
#include "engine/platform/LaunchOverrides.h"
#include "engine/render/GpuTimer.h"
#include "engine/render/Graphics.h"
#include "tests/support/Testing.h"

namespace Testing {
namespace {

using namespace DebugServer;
using namespace std::chrono_literals;

std::filesystem::path LogPath(const char* name) { return DataFolder::Path() / FileLogger::OutputDirectory / name; }

// Destroys the logger at once, which must still write out the lines logged just before, since no
// step comes between.
void StopLogger() {
  DestroyNow(NodeOf(FileLogger::Instance()));
  Step();
}

TEST(FileLogger, WritesBothFormsOfEachLine) {
  // This is 14:05:09.123, which the log shows on a twelve-hour clock as 02:05:09.123.
  Clock::Set(Clock::LocalTime(14h + 5min + 9123ms));
  FileLogger::Init();
  Log::Warning("two\nlines");
  Step(2);
  const auto logger = FileLogger::Instance();
  EXPECT_THAT(logger->GetCompactLogs(), testing::StartsWith(std::string(74, '-') + "\ncom.wenmoor.vesko\nApp Version"));
  EXPECT_THAT(logger->GetCompactLogs(), HasSubstr("-\n\nWarning   [02:05:09.123 Frame:1] \ntwo\nlines\nLog       ["));
  EXPECT_THAT(logger->GetFullLogs(), HasSubstr("[02:05:09.123 Frame:1] Warning   \ntwo\nlines\n\n"));
}

TEST(FileLogger, KeepsEveryThreadsLinesToTheLastAndThenThePreviousRun) {
  constexpr int Threads = 4, Lines = 200;
  FileLogger::Init();
  {
    // The threads join at the end of this block, so every one of their lines is logged before the
    // last words. The steps inside it let the logger work while they may still be logging.
    std::vector<std::jthread> threads;
    for (int id = 0; id < Threads; ++id) {
      threads.emplace_back([id] {
        for (int line = 0; line < Lines; ++line) Log::Info("thread {} line {};", id, line);
      });
    }
    Step(5);
  }
  Log::Info("last words");
  StopLogger();
  Log::Info("too late");
  FileLogger::Init();
  Step(2);

  const std::string previous = Files::Read(LogPath("LogsCompact_previous.txt")).value();
  // Each thread line holds one semicolon, so counting them finds lost or doubled lines: 4 * 200 =
  // 800.
  EXPECT_EQ(std::ranges::count(previous, ';'), Threads * Lines);
  EXPECT_THAT(previous, testing::EndsWith("last words\n"));
  EXPECT_THAT(Files::Read(LogPath("LogsFull_previous.txt")).value(), HasSubstr("last words"));
  EXPECT_THAT(FileLogger::Instance()->GetFullLogs(), testing::Not(HasSubstr("last words")));
}

TEST(FileLogger, GivesUpWhenTheOldLogCannotBeMoved) {
  ASSERT_TRUE(Files::Write(LogPath("LogsFull.txt"), "old"));
  // Writing a file below this path makes it a folder that is not empty, so it cannot be removed to
  // make room for the old log.
  ASSERT_TRUE(Files::Write(LogPath("LogsFull_previous.txt/in the way"), ""));
  FileLogger::Init();
  Step(2);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot remove"), HasSubstr("Cannot create")));
  StopLogger();
  EXPECT_EQ(Files::Read(LogPath("LogsFull.txt")), "old");
}

TEST(FileLogger, StopsForGoodWhenTheDiskIsFull) {
  FileLogger::Init();
  Step(2);
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Only the soft limit drops to zero. The hard one stays as it was, so that the limit can be
  // raised again below.
  const rlimit noRoom{0, usual.rlim_max};
  // A write past the limit raises SIGXFSZ, which ends the process unless it is ignored. Ignored,
  // the write just fails.
  const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_TRUE(Background::WaitUntilIdle(20s));
  Log::Info("does not fit");
  setrlimit(RLIMIT_FSIZE, &noRoom);
  Step();
  // An expectation and not an assertion, as returning here would leave the whole process unable to
  // write files.
  EXPECT_TRUE(Background::WaitUntilIdle(20s));
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, usualHandler);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot write to")));

  Log::Info("afterwards");
  Step(2);
  EXPECT_THAT(FileLogger::Instance()->GetCompactLogs(), testing::Not(HasSubstr("afterwards")));
}

TEST(GpuTimer, GivesTheTimeOfAnEarlierPicture) {
  Screen::SetSize(64, 48);
  // The time belongs to an earlier picture, and there is none yet.
  EXPECT_EQ(GpuTimer::Measure(Graphics::DrawAndFinish), 0);
  if (!Graphics::DeviceName().starts_with("llvmpipe")) GTEST_SKIP() << "not every GPU has a timer";
  Graphics::DrawAndFinish();
  EXPECT_GT(GpuTimer::Measure(Graphics::DrawAndFinish), 0);
}

TEST(FpsMonitor, SumsUpTheFramesBeforeTheLast) {
  FpsMonitor::Create();
  const auto playAt = [](float rate, int frames) {
    Time::SetPictureSeconds(1 / rate);
    Step(frames);
    return FpsMonitor::Instance()->GetSnapshot();
  };
  // The latest frame is left out, so after a single frame there is nothing to sum up.
  EXPECT_EQ(playAt(60, 1).mean, 0);
  EXPECT_NEAR(playAt(60, 120).snapshotTime, 2, 1e-3f);
  Pacing::Record({.cpuMs = 7});
  const auto mixed = playAt(30, 60);
  // As many frames at 60 as at 30 average (60 + 30) / 2 = 45, and each lies 15 away from that.
  // Frames divided by seconds would give 40 instead.
  EXPECT_TRUE(Near({mixed.mean, mixed.min, mixed.standardDeviation}, {45, 30, 15}));
  EXPECT_EQ(mixed.maxCpuTimeMs, 7);
}

TEST(TextAssetStore, ServesEachAssetInItsOwnForm) {
  using enum TextAssetStore::Key;
  Content::DeveloperTools::Register();
  TextAssetStore::Init();
  const auto store = TextAssetStore::Instance();
  EXPECT_TRUE(store->TryGetBytes(Favicon));
  EXPECT_FALSE(store->TryGetText(Favicon));
  EXPECT_THAT(store->TryGetText(LogPageBody).value(), HasSubstr("<h1>"));

  // The list in braces is built before it is assigned, so front and back still read the old
  // entries.
  store->assets = {{ErrorPage}, store->assets.front(), {Favicon, store->assets.back().textAsset}};
  EXPECT_THROW(TextAssetStore::Init(), Error);
  EXPECT_THAT(TakeErrors(), ElementsAre("Asset ErrorPage is not configured correctly."));
}

TEST(TextAssetStore, ReadsItsAssetsAgainInADevelopersRun) {
  LaunchOverrides::Set("Device.Editor", "true");
  Content::DeveloperTools::Register();
  TextAssetStore::Init();
  Step(2);
  TextAssetStore::Instance()->assets.clear();
  // Clearing the list changes nothing until the store reads its assets again, which happens within
  // the 1.1 seconds below.
  EXPECT_TRUE(TextAssetStore::Instance()->TryGetText(TextAssetStore::Key::ErrorPage));
  StepSeconds(1.1f);
  EXPECT_FALSE(TextAssetStore::Instance()->TryGetText(TextAssetStore::Key::ErrorPage));
}

TEST(WebServiceUtilities, GiveThePathAfterTheEndpoint) {
  struct : IWebService {
    std::string Name() const override { return {}; }
    int Priority() const override { return 0; }
    std::string Description() const override { return {}; }
    std::string Endpoint() const override { return "logs"; }
    std::shared_ptr<AsyncOperation> Get(WebListenerContext&, const WebListenerRequest&) override { return {}; }
    std::shared_ptr<AsyncOperation> Post(WebListenerContext&, const WebListenerRequest&) override { return {}; }
  } logs;
  // Slashes at both ends are dropped, and a path under another endpoint gives an empty result, not
  // an error.
  for (const auto& [url, path] :
       std::map<std::string, std::string>{{"/logs/full/", "full"}, {"/logs", ""}, {"/logs//", ""}, {"/fps/a", ""}}) {
    EXPECT_EQ(WebServiceUtilities::GetRelativePathFromEndpoint(logs, url), path) << url;
  }
}

}  // namespace
}  // namespace Testing
