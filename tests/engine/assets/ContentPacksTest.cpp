/*
 * Downloads content packs from a server on this machine and checks what ends up installed. Publish
 * lists a pack in a fresh catalogue and serves its bytes, which may differ from what was listed;
 * Finished then steps frames until the operation is done. The texts inside the packs are read back
 * through Assets, so a test sees which version is in use.
 */
#include "engine/assets/ContentPacks.h"

#include "engine/assets/Assets.h"
#include "engine/core/Frame.h"
#include "engine/formats/Crypto.h"
#include "engine/formats/Json.h"
#include "engine/platform/Files.h"
#include "engine/platform/LaunchOverrides.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/SampleFiles.h"
#include "tests/support/Testing.h"

namespace Testing {
namespace {

using Fault = LoopbackServer::Fault;

std::string PackSaying(const std::string& text) { return ZipOf({{"data/Beach.txt", text}}); }

// Gives the operation back even if it never finishes, since a function that returns a value can't
// use ASSERT.
template <class Operation>
std::shared_ptr<Operation> Finished(std::shared_ptr<Operation> operation) {
  EXPECT_TRUE(StepUntil([&] { return operation->IsDone(); }));
  return operation;
}

// Each release has a folder of its own on the server, so that the catalogue is read anew.
void Publish(LoopbackServer& server, const std::string& listed, LoopbackServer::Reply served) {
  static int release = 0;
  const std::string folder = fmt::format("/{}", ++release);
  // Size and checksum describe the listed bytes, never the served ones; that is how the tests make
  // the two disagree.
  const Json entry =
      Json::Object({{"file", "beach.zip"}, {"size", listed.size()}, {"sha256", Crypto::Sha256Hex(listed)}});
  server.Serve(folder + "/catalogue.json", {.body = R"({"packs": {"beach": )" + entry.ToText() + "}}"});
  server.Serve(folder + "/beach.zip", served);
  Hosts::Configure(Hosts::ContentPacks, server.Url(folder));
}

TEST(ContentPacks, WithoutAHostEverythingIsShipped) {
  const auto query = Finished(ContentPacks::QuerySize("beach"));
  EXPECT_TRUE(query->Succeeded());
  EXPECT_EQ(query->bytes, 0);
  EXPECT_TRUE(Finished(ContentPacks::Download("beach"))->Succeeded());
}

TEST(ContentPacks, APackDownloadsWithRisingProgressAndStaysUsableOffline) {
  LoopbackServer server;
  const std::string text(100'000, 's'), pack = PackSaying(text);
  Publish(server, pack, {.body = pack, .fault = Fault::Pause});
  EXPECT_EQ(Finished(ContentPacks::QuerySize("beach"))->bytes, pack.size());

  const auto download = ContentPacks::Download("beach");
  EXPECT_EQ(ContentPacks::Download("beach"), download);
  std::set<float> progress{0};
  while (!download->IsDone()) {
    Frame::Step();
    ASSERT_GE(download->Progress(), *progress.rbegin());
    progress.insert(download->Progress());
    // The server holds back the rest until this call, so the loop is sure to see a frame near the
    // middle.
    if (download->Progress() > 0.4f) server.Resume();
  }
  EXPECT_THAT(progress, testing::Contains(testing::FloatNear(0.45f, 0.05f)));
  EXPECT_EQ(download->Progress(), 1);
  EXPECT_EQ(Assets::LoadText("Beach"), text);
  EXPECT_EQ(Finished(ContentPacks::QuerySize("beach"))->bytes, 0);
  // One catalogue served all the queries and the download, and the second Download call fetched
  // nothing.
  EXPECT_THAT(server.TakeRequestLines(), ElementsAre("GET /1/catalogue.json", "GET /1/beach.zip"));

  Hosts::Configure(Hosts::ContentPacks, server.Url("/gone"));
  EXPECT_TRUE(Finished(ContentPacks::QuerySize("beach"))->Succeeded());
  EXPECT_THAT(Finished(ContentPacks::QuerySize("garden"))->FailureReason(), HasSubstr("catalogue"));
}

TEST(ContentPacks, AFailedUpdateLeavesTheInstalledPackAndNothingElse) {
  LoopbackServer server, stranger(LoopbackServer::Scheme::UntrustedHttps);
  const std::string old = ZipOf({{"data/Beach.txt", "old"}, {"data/Retired.txt", "x"}}), update = PackSaying("new");
  const std::string escaping = ZipOf({{"../../../evil", "x"}, {"data/Beach.txt", "new"}});
  Publish(server, old, {.body = old});
  ASSERT_TRUE(Finished(ContentPacks::Download("beach"))->Succeeded());
  // Notes paths, not contents; the text read after each failure shows that the old pack itself is
  // unchanged.
  const auto everything = [] {
    return std::set<std::filesystem::path>(std::filesystem::recursive_directory_iterator(DataFolder::Path()), {});
  };
  const auto before = everything();

  const auto redirect = [](std::string url) { return LoopbackServer::Reply{302, "", {{"Location", url}}}; };
  // Each case holds what is listed, what is served and a word of the expected reason. The
  // temporary server is gone before the loop runs, so nothing answers at its address. The pack
  // saying bad matches the update in text length and so falls to the checksum, while the escaping
  // pack and the non-archive are served just as listed and fail only when unpacked.
  const std::vector<std::tuple<std::string, LoopbackServer::Reply, std::string>> cases{
      {update, {.status = 403}, "403"},
      {update, redirect(LoopbackServer().Url()), "connect"},
      {update, redirect(stranger.Url()), "certificate"},
      {update, {.body = update, .fault = Fault::CutOff}, "partial"},
      {update, {.body = update, .fault = Fault::Endless}, "too large"},
      {update, {.body = PackSaying("bad")}, "checksum"},
      {escaping, {.body = escaping}, "leave its folder"},
      {"no archive", {.body = "no archive"}, "zip"},
      {"", {}, "not valid"}};
  for (const auto& [listed, served, reason] : cases) {
    Publish(server, listed, served);
    EXPECT_THAT(Finished(ContentPacks::Download("beach"))->FailureReason(), HasSubstr(reason));
    EXPECT_EQ(everything(), before) << reason;
    EXPECT_EQ(Assets::LoadText("Beach"), "old") << reason;
  }

  Publish(server, update, {.body = update});
  EXPECT_TRUE(Finished(ContentPacks::Download("beach"))->Succeeded());
  EXPECT_EQ(Assets::LoadText("Beach"), "new");
  // The update replaces the whole pack, so a file it no longer holds is gone.
  EXPECT_FALSE(Assets::FindText("Retired"));
}

TEST(ContentPacks, AStalledDownloadIsGivenUp) {
  LoopbackServer server;
  const std::string pack = PackSaying("new");
  Publish(server, pack, {.body = pack, .fault = Fault::Pause});
  // Reads the catalogue before the silence limit drops to 0.1 seconds, so the limit is tried on
  // the paused pack alone.
  ASSERT_TRUE(Finished(ContentPacks::QuerySize("beach"))->Succeeded());
  LaunchOverrides::Set("Web.SilenceSeconds", "0.1");
  EXPECT_THAT(Finished(ContentPacks::Download("beach"))->FailureReason(), HasSubstr("Timeout"));
  EXPECT_THAT(ContentPacks::InstalledFolders(), IsEmpty());
}

}  // namespace
}  // namespace Testing
