/*
 * Checks that a damaged file does not stop a start: it is moved aside under a .damaged name, one
 * message gives the reason, and the start goes on as if there had been no file. A table pairs
 * damaged contents with the function that makes the owning service read them, and one loop runs
 * every row through two starts.
 */
#include "engine/formats/Crypto.h"
#include "engine/platform/Files.h"
#include "engine/platform/MobileServices.h"
#include "engine/platform/Phone.h"
#include "services/config/S3RemoteConfig.h"
#include "tests/support/Testing.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;

// What a start does with the file: true when it went on as it would without one.
using Start = std::function<bool()>;

bool FetchRemoteValues() {
  const auto services = DesktopMobileServices::Create();
  services->Fetch();
  Step();
  return services->LastFetch().status == MobileFetchInfo::Status::Success;
}

bool ReadTheCachedRemoteConfig() {
  const Ref<IRemoteConfig> config = RemoteConfigFactory::Create("production");
  Step(4);
  // The damaged text does contain an "n", so its absence shows that no half-read values were kept.
  const bool isEmpty = !config->TryGetValue<int>("n");
  // Destroyed at once, so the second start creates its own config and does not meet this one.
  DestroyNow(NodeOf(config));
  return isEmpty;
}

bool RetrieveTheSupportIdentifier() {
  std::string answer;
  Phone().sharedFiles->RetrieveIdentifier("uuid.txt", {Unowned, [&](std::string id) { answer = std::move(id); }});
  Step();
  // The new identifier must also be back in the file, or the next start would hand out a different
  // one.
  return Crypto::IsUuid(answer) && Files::Read(DataFolder::Path() / "uuid.txt") == answer;
}

// Some owners report damage as a warning and others as an error; joined, one check fits both.
Strings TakeWarningsAndErrors() {
  Strings said = TakeWarnings();
  for (std::string& error : TakeErrors()) said.push_back(std::move(error));
  return said;
}

TEST(DamagedFiles, AreSetAsideOnceWithTheReasonAndThenCountAsMissing) {
  struct Case {
    const char* name;
    std::string bytes;
    const char* reason;
    Start start;
  };
  const Case cases[]{
      {"remote-values.json", "[1, 2]", "not a JSON object", FetchRemoteValues},
      {"remote-values.json", R"({"a_int": )", "remote values are damaged", FetchRemoteValues},
      {"app.remoteconfig.xml", R"(<A><ConfigVar Name="n" Value="1")", "Malformed XML", ReadTheCachedRemoteConfig},
      {"app.remoteconfig.xml", "", "it is empty", ReadTheCachedRemoteConfig},
      {"uuid.txt", "<html>", "holds no identifier", RetrieveTheSupportIdentifier},
      {"uuid.txt", std::string(2000, '7'), "too large", RetrieveTheSupportIdentifier},
  };
  for (const auto& [name, bytes, reason, start] : cases) {
    SCOPED_TRACE(name + (": " + bytes.substr(0, 20)));
    const fs::path file = DataFolder::Path() / name, aside = file.string() + ".damaged";
    ASSERT_TRUE(Files::Write(file, bytes));
    EXPECT_TRUE(start());
    EXPECT_THAT(TakeWarningsAndErrors(),
                ElementsAre(AllOf(HasSubstr(reason), HasSubstr("set aside as " + aside.string()))));
    EXPECT_EQ(Files::Read(aside), bytes);
    // The second start finds no damaged file under the old name and must therefore be silent.
    EXPECT_TRUE(start());
    EXPECT_THAT(TakeWarningsAndErrors(), IsEmpty());
    // Names occur twice in the table, and uuid.txt has been written anew by now, so both files go
    // before the next case.
    Files::Remove(file);
    Files::Remove(aside);
  }
}

}  // namespace
}  // namespace Testing
