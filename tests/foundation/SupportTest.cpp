/*
 * Exercises bug report upload, the run log, the support identifier and the archiver against a real
 * data folder and a loopback HTTPS server. An upload test goes through Subscribe, which gathers
 * what a stream says into one string, and Outcome, which waits for the streams to end and returns
 * that string. The log file, the identifier and the service belong to the process rather than to
 * the fixture, so the order of steps within a test decides which outcome an upload reaches.
 */
#include "engine/formats/Archives.h"
#include "engine/platform/Files.h"
#include "engine/ui/text/UiText.h"
#include "foundation/support/Archiver.h"
#include "foundation/support/FileSystemLog.h"
#include "foundation/support/FileSystemService.h"
#include "foundation/support/SupportIdentifier.h"
#include "tests/support/FakeServices.h"
#include "tests/support/LoopbackServer.h"

namespace Testing {
namespace {

using namespace Logs;

// A missing log reads the same as an empty one here, so a test that cares whether the file is
// there must ask Files::Exists.
std::string RunLog() { return Files::Read(FileSystemLog::Path()).value_or(""); }

class BugReport : public testing::Test {
 protected:
  BugReport() {
    server.Serve("*", {});
    service->SetBaseUri(server.Host());
    Step();
  }

  // An error and a completion both count as an ending, while a sent value only adds text. A good
  // upload therefore reads "true, complete", and a failed one is the bare error message.
  void Subscribe() {
    service->UploadBugReport().Subscribe(service, [this](bool sent) { heard += sent ? "true, " : "false, "; },
                                         {Unowned, [this](const std::string& error) { heard += error, ++ended; }},
                                         {Unowned, [this] { heard += "complete", ++ended; }});
  }

  // Waits for as many endings as there are subscribers, then checks that the archive made for the
  // upload is gone from the data folder. Count and text are both reset, so one test can upload
  // several times. The texts of two subscribers run together without a separator.
  std::string Outcome(int subscribers = 1) {
    EXPECT_TRUE(StepUntil([&] { return ended == subscribers; }));
    EXPECT_FALSE(Files::Exists(DataFolder::Path() / "file-com.wenmoor.vesko.zip"));
    ended = 0;
    return std::exchange(heard, {});
  }

  std::string Upload() {
    Subscribe();
    return Outcome();
  }

  LoopbackServer server{LoopbackServer::Scheme::Https};
  const std::shared_ptr<FakeRemoteConfig> remote = Install<FakeRemoteConfig>();
  const Ref<FileSystemService> service = FileSystemService::Instance();
  std::string heard;
  int ended = 0;
};

TEST_F(BugReport, PostsTheLogUnderAnIdentifierThatCameLate) {
  remote->Publish();
  SupportIdentifierService::Instance();
  // An upload without an identifier ends in "Invalid UUID", so the test waits until one has
  // arrived.
  ASSERT_TRUE(StepUntil(SupportIdentifierController::HasUUID));
  Log::Info("A brick fell");
  EXPECT_EQ(Upload(), "true, complete");

  const auto requests = server.TakeRequests();
  ASSERT_EQ(requests.size(), 1);
  EXPECT_EQ(requests[0].method + requests[0].target, "POST/filesys/" + SupportIdentifierService::GetUUID() + "&PROD");
  const WebFormField& field = requests[0].form.at(0);
  EXPECT_THAT((Strings{field.name, field.fileName, field.contentType}),
              ElementsAre("file", "file-com.wenmoor.vesko.zip", "application/zip"));
  const std::string sent = Gzip::Decompress(field.bytes);
  EXPECT_THAT(sent, HasSubstr(" [INFO] - A brick fell\n"));
  // The upload goes on logging after the archive is made. What was sent is therefore only the
  // beginning of the present log, whose last line tells of the success.
  EXPECT_THAT(RunLog(), testing::AllOf(testing::StartsWith(sent), testing::EndsWith("log file Successfully\n")));
}

TEST_F(BugReport, WaitsForTheRemoteConfigurationAndEscapesTheIdentifier) {
  SupportIdentifierService::SetUUID("../a?b#c");
  service->SetIsSandbox(true);
  Subscribe();
  Subscribe();
  // Ten frames without a request show that both uploads are held back until a configuration is
  // published.
  Step(10);
  EXPECT_THAT(server.TakeRequests(), IsEmpty());
  // This configuration turns the service's IsEnabled off, yet the two uploads already waiting
  // still go out.
  remote->Publish({{"Common.Support.FileSystemLog.Enabled", false}});
  EXPECT_FALSE(service->IsEnabled());
  EXPECT_EQ(Outcome(2), "true, completetrue, complete");
  // The slash, question mark and hash of the identifier become %2F, %3F and %23, so they cannot
  // change the path. The dots and the ampersand before the environment stay as they are.
  const std::string line = "POST /filesys/..%2Fa%3Fb%23c&Sandbox";
  EXPECT_THAT(server.TakeRequestLines(), ElementsAre(line, line));
  // Publishing without the key brings IsEnabled back to true, so a value from an earlier
  // configuration does not linger.
  remote->Publish();
  EXPECT_TRUE(service->IsEnabled());
}

TEST_F(BugReport, NamesWhatWentWrong) {
  remote->Publish();
  EXPECT_EQ(Upload(), "Invalid UUID");
  SupportIdentifierService::SetUUID("abc");
  server.Serve("*", {.status = 500});
  // 2 << 20 is 2097152 bytes, or 2 MB, which still passes the size check and gets as far as the
  // server's 500. The lines logged during that upload make the file larger, so the next call fails
  // on its size.
  std::filesystem::resize_file(FileSystemLog::Path(), 2 << 20);
  EXPECT_EQ(Upload(), "Internet Error");
  EXPECT_THAT(RunLog(), HasSubstr("and Size 2MB"));
  EXPECT_EQ(Upload(), "File Size too big");
  Files::Remove(FileSystemLog::Path());
  EXPECT_THAT(Upload(), HasSubstr("Source file does not exist."));
  // The subscriber gets the reason, and the log gets two errors for the same failure.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("occured trying to compress"), HasSubstr("Stacktrace")));
  service->SetBaseUri("");
  EXPECT_EQ(Upload(), "Invalid URL");
  Web::SetReachability(Reachability::None);
  // The address has not changed since the call before, so the different answer shows that
  // reachability is checked ahead of it.
  EXPECT_EQ(Upload(), "Internet Error");
  // Only the upload answered with 500 reached the server; the others ended before a request was
  // made.
  EXPECT_EQ(server.TakeRequests().size(), 1);
}

TEST(RunLog, AddsToWhatACrashLeftAndGoesWithAQuit) {
  ASSERT_TRUE(Files::Write(FileSystemLog::Path(), "before\n"));
  // The clock is set before the log exists, so each line's time is known to be 15:00:00.
  Clock::Set(std::chrono::local_days(std::chrono::year(2026) / 6 / 1) + std::chrono::hours(15));
  FileSystemLog::Instance();
  Log::Error("plain");
  Log::Exception(Error("traced"));
  EXPECT_THAT(RunLog(),
              testing::MatchesRegex("before\n15:00:00 .ERROR. - plain\n15:00:00 .EXCEPTION. - [^\n]*traced\n.+"));
  TakeErrors();
  // A line logged during shutdown must not leave a file behind or bring it back.
  Application::OnShutdown().Add([] { Log::Info("goodbye"); });
  Application::Shutdown();
  EXPECT_FALSE(Files::Exists(FileSystemLog::Path()));
}

TEST(SupportIdentifier, IsShownOnceKnownAndClearedInTheSharedFile) {
  const auto file = DataFolder::Path() / "uuid.txt";
  const std::string id = "0b5c1d4e-7f2a-4c3b-9d8e-6a1f2e3d4c5b";
  ASSERT_TRUE(Files::Write(file, id));
  // Gives the text of a new label three frames after the controller joins it. The placeholder
  // tells a label that was cleared from one that was never touched.
  const auto shown = [] {
    const auto label = Node::Create("Label")->Add<UiText>();
    label->SetText("placeholder");
    label->GetNode()->Add<SupportIdentifierController>();
    Step(3);
    return label->Text();
  };
  SupportIdentifierService::Instance();
  // The identifier is not known within the first three frames, so the label is blank; by the
  // second call it has been read from the file.
  EXPECT_EQ(shown(), "");
  EXPECT_EQ(shown(), id);
  SupportIdentifierService::ClearUUID();
  // A missing file would give no value, which is not equal to "", so this shows that the file is
  // emptied and not removed.
  EXPECT_EQ(Files::Read(file), "");
}

TEST(Archiver, RoundTripsAFolderAndLosesNothingItPassesOver) {
  const auto folder = TempFolder() / "toys", archive = TempFolder() / "toys.zip", copy = TempFolder() / "copy";
  ASSERT_TRUE(Files::Write(folder / "box/brick.txt", "red") && Files::Write(folder / ".hidden", "x"));
  Archiver::Compress(folder, archive, false);
  // Neither the archive itself nor the hidden file is a usable source, and both are passed over
  // without an exception. The final read of the brick shows that these calls, and the throwing
  // ones after them, left the first archive whole.
  Archiver::Compress(archive, archive, true);
  Archiver::Compress(folder / ".hidden", archive, true);
  EXPECT_THROW(Archiver::Compress(folder / "missing", archive, true), std::filesystem::filesystem_error);
  // With false as the last argument, an archive that already exists is refused.
  EXPECT_THROW(Archiver::Compress(folder / "box/brick.txt", archive, false), std::filesystem::filesystem_error);
  EXPECT_THROW(Archiver::Compress(folder, copy, true), std::invalid_argument);
  EXPECT_THROW(Archiver::Decompress(archive, archive), std::invalid_argument);
  Archiver::Decompress(Archiver::File{archive}, Archiver::Folder{copy});
  EXPECT_EQ(Files::Read(copy / "box/brick.txt"), "red");
}

}  // namespace
}  // namespace Testing
