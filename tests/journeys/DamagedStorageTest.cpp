/*
 * Runs the app in forked child processes on a data folder or shipped files damaged on purpose, and
 * checks that it starts, plays on and tells of the damage in its log. A child drives the app to
 * the home screen, does its checks there and exits with 0 when none failed; the parent waits and
 * looks at that status. After the fork the two share nothing but files on disk, so what one run
 * leaves for the next goes through the data folder. SetUp switches the music off, and later runs
 * look for that choice.
 */
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <regex>
#include <thread>

#include "engine/assets/Assets.h"
#include "engine/formats/Json.h"
#include "engine/formats/Texts.h"
#include "engine/platform/Files.h"
#include "engine/platform/LaunchOverrides.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/text/UiText.h"
#include "foundation/contracts/SettingsService.h"
#include "foundation/services/ServiceContainer.h"
#include "shell/ShellScenes.h"
#include "shell/dialogs/DialogViews.h"
#include "shell/localisation/Terms.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/Testing.h"
#include "tools/drive/Driver.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;

Ref<Wenmoor::Core::SettingsService> Settings() {
  return ServiceContainer::GetService<Wenmoor::Core::SettingsService>();
}
bool HasMusic() { return Settings()->GetSwitch(PlayerPrefKeys::BackgroundMusic); }
void SetMusic(bool isOn) { Settings()->StoreSetting(PlayerPrefKeys::BackgroundMusic, isOn); }

// Gives the app something for each of its caches.
void Publish(LoopbackServer& server) {
  server.Script("*", [](const LoopbackServer::Request& request) {
    // The checksum names the cached icon: the tests below look for it as IconCacheRoot/sum.
    const Json icon = Json::Object({{"url", "icon.png"}, {"checksum", "sum"}});
    const Json product =
        Json::Object({{"name", "Other"}, {"playstore_bundle_id", "com.example.other"}, {"icon", icon}});
    const Json campaign = Json::Object({{"campaign_id", 7}, {"version", "1.0"}, {"products", Json::Array({product})}});
    // One script answers for both hosts, so the ending of the path picks the reply: a picture, the
    // campaign, or else the XML.
    const std::string body = request.target.ends_with(".png")    ? Bitmap(4, 4, Color::White).EncodePng()
                             : request.target.ends_with(".json") ? campaign.ToText()
                                                                 : R"(<A><ConfigVar Name="n" Value="1"/></A>)";
    return LoopbackServer::Reply{.body = body, .headers = {{"ETag", "one"}}};
  });
}

// Each test begins after a first run, in which a parent switched the music off. Every run is a process.
class DamagedStorage : public testing::Test {
 protected:
  using Work = std::function<void()>;

  void SetUp() override {
    // Music is on by default, so finding it off later proves that the stored choice was read.
    Launch([] { SetMusic(false); });
  }

  // Plays from launch to the home screen and through its cross-promotion, does `work` there, and quits.
  pid_t Begin(const Work& work, const Work& before) {
    // The parent returns at once with the child's id. The child goes on below and ends at _exit,
    // so it never runs the rest of the test.
    if (const pid_t child = fork()) return child;
    try {
      // Comes before the driver, so that limits, rights or another assets folder hold from the
      // app's start.
      before();
      LoopbackServer server;
      Publish(server);
      Drive::Driver app({.data = data,
                         .overrides = {fmt::format("{}={}", Hosts::CrossPromo, server.Url()),
                                       fmt::format("{}={}", Hosts::ObjectStorage, server.Url())}});
      app.WaitUntil([] { return Scenes::Find(ShellScenes::Home) || Scenes::Find(ShellScenes::Disclaimer); });
      app.Step(3);
      if (Scenes::Find(ShellScenes::Disclaimer)) app.Tap("CloseButton");
      app.WaitForScene(ShellScenes::Home);
      app.Step(1);
      app.Tap("CrossPromoButton");
      if (showsProducts) app.WaitForNode("@CrosspromoProductView");
      app.Step(0.5f);
      // Points at a local of this block, so it is good only while the work runs, in the child.
      running = &app;
      work();
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
    // _exit does not flush the C streams, so failure messages still in the buffer would be lost.
    std::fflush(stdout);
    _exit(HasFailure());
  }

  void Launch(const Work& work, const Work& before = [] {}) {
    // Stays -1 if the wait itself fails. A child killed by a signal also gives a status other than
    // 0, so a crash cannot pass.
    int status = -1;
    waitpid(Begin(work, before), &status, 0);
    EXPECT_EQ(status, 0);
  }

  // Needs a run of its own, since only a new process has to read the choice from disk. Warnings
  // are let through here.
  void ExpectASoundStart() {
    Launch([] {
      EXPECT_FALSE(HasMusic());
      EXPECT_THAT(TakeErrors(), IsEmpty());
    });
  }

  static void ChangeASettingInVain() {
    EXPECT_FALSE(HasMusic());
    // Each value differs from the one before, so there are three changes to save, yet one warning
    // and one dialog are expected. The last leaves the music on in memory while the disk still
    // says off.
    for (const bool isOn : {true, false, true}) {
      SetMusic(isOn);
      Step();
    }
    EXPECT_TRUE(HasMusic());
    EXPECT_THAT(TakeWarnings(), testing::Contains(HasSubstr("Cannot save")).Times(1)) << "not at every change";
    EXPECT_THAT(TakeErrors(), IsEmpty());
    const auto told = Scenes::FindAll<KanvoVesko::UI::ErrorDialogView>();
    ASSERT_EQ(told.size(), 1) << "the parent is told once";
    EXPECT_EQ(told.front()->textComponent->Text(), ScriptLocalization::Messages::ms_error_changes_not_kept());
  }

  const fs::path data = TempFolder() / "data";
  // The child gets a copy at the fork, so a test has to set this before it calls Launch.
  bool showsProducts = true;
  // Set in the child alone; in the parent it stays null.
  Drive::Driver* running = nullptr;
};

TEST_F(DamagedStorage, AKillWhileSavingLosesNothing) {
  const auto saveForEver = [] {
    // The marker tells the parent that the app is up and the saving begins. The loop after it
    // never ends, so this child stops only when killed.
    EXPECT_TRUE(Files::Write(TempFolder() / "saving", ""));
    for (int i = 0;; ++i) {
      Preferences::SetInt("count", i);
      Preferences::Save();
    }
  };
  const pid_t app = Begin(saveForEver, [] {});
  // waitpid with WNOHANG gives 0 while the child runs. If the child ends early, the loop ends too,
  // and the kill below fails the test instead of hanging it.
  do std::this_thread::sleep_for(std::chrono::milliseconds(20));
  while (!Files::Exists(TempFolder() / "saving") && waitpid(app, nullptr, WNOHANG) == 0);
  // SIGKILL cannot be caught, so it may land at any point of a save.
  ASSERT_EQ(kill(app, SIGKILL), 0);
  waitpid(app, nullptr, 0);
  ExpectASoundStart();
}

TEST_F(DamagedStorage, OnAFullDiskItPlaysOn) {
  Launch(ChangeASettingInVain, [] {
    // No file can grow past 16 bytes, which stands in for a full disk. The limit is the child's
    // own, so the next start can write again.
    const rlimit fewBytes{16, 16};
    setrlimit(RLIMIT_FSIZE, &fewBytes);
  });
  ExpectASoundStart();
}

// Root may write anywhere until it gives that right up.
void ObeyPermissions() {
  // The process id is left at 0, which means the calling thread. Threads started later inherit its
  // rights, so this has to run before the app starts its own.
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3};
  __user_cap_data_struct rights[_LINUX_CAPABILITY_U32S_3]{};
  syscall(SYS_capget, &header, rights);
  // The capability's number is below 32, so its bit is in the first of the two words. For a user
  // without that right this changes nothing.
  rights[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
  syscall(SYS_capset, &header, rights);
}

TEST_F(DamagedStorage, InAReadOnlyFolderItPlaysOn) {
  // Without write permission on the folder, no file in it can be created, renamed or removed,
  // though existing files keep their own permissions.
  fs::permissions(data, fs::perms::owner_write, fs::perm_options::remove);
  Launch(ChangeASettingInVain, ObeyPermissions);
  fs::permissions(data, fs::perms::owner_write, fs::perm_options::add);
  ExpectASoundStart();
}

std::string Garbage() {
  std::string bytes(700, 0);
  for (char& byte : bytes) byte = static_cast<char>(Random::RangeInt(0, 256));
  return bytes;
}

TEST_F(DamagedStorage, GarbageInEveryOtherFileLeavesTheSettings) {
  // These two are named outright, so that they are damaged even if the first run left none.
  std::vector<fs::path> files{data / "Log.txt", data / "remote-values.json"};
  for (const fs::path& file : fs::recursive_directory_iterator(data)) {
    if (Files::Exists(file) && file.filename() != "preferences.json") files.push_back(file);
  }
  // Makes sure that the first run filled both caches, or there would be little here to damage.
  ASSERT_THAT(files, testing::IsSupersetOf({data / "IconCacheRoot/sum", data / "app.remoteconfig.xml"}));
  for (const fs::path& file : files) ASSERT_TRUE(Files::Write(file, Garbage()));
  Launch([] { EXPECT_FALSE(HasMusic()); });
  // The run has to have put a readable picture back in place of the garbage.
  EXPECT_TRUE(Bitmap::Decode(Files::Read(data / "IconCacheRoot/sum").value()));
  ExpectASoundStart();
}

TEST_F(DamagedStorage, GarbageInThePreferencesOrInEachValueGivesDefaults) {
  const fs::path file = data / "preferences.json";
  Json::Fields entries = Json::Parse(Files::Read(file).value()).Members();
  for (auto& [key, entry] : entries) {
    // The file stays valid JSON and only the values are bad: a far too low number for an integer,
    // broken text for anything else.
    entry = entry["int"].IsInteger() ? Json::Object({{"int", -2'000'000'000}}) : Json::Object({{"text", "{]9"}});
  }
  ASSERT_TRUE(Files::Write(file, Json::Object(entries).ToText()));
  Launch([] {});

  ASSERT_TRUE(Files::Write(file, Garbage()));
  Launch([] {
    EXPECT_TRUE(HasMusic());
    // Stored anew, so that the start below also proves that saving works after the damage.
    SetMusic(false);
  });
  ExpectASoundStart();
}

// Each way in which a file may be found after a crash, a bad disk or a careless hand. None is a folder in its place.
struct Damage {
  const char* name;
  // Makes the damaged content from the whole one; null stands for a folder in the file's place.
  std::function<std::string(const std::string&)> bytes;
};

// Tests pick entries by position, 0, 2 and 5, so a new kind belongs at the end.
const Damage Damages[]{
    {"garbage", [](const std::string&) { return Garbage(); }},
    {"cut to a byte", [](const std::string& bytes) { return bytes.substr(0, 1); }},
    {"cut in half", [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); }},
    {"short of its last byte", [](const std::string& bytes) { return bytes.substr(0, bytes.size() - 1); }},
    {"with garbage after it", [](const std::string& bytes) { return bytes + Garbage(); }},
    {"empty", [](const std::string&) { return std::string(); }},
    {"a folder", nullptr},
};

void Spoil(const fs::path& file, const Damage& damage) {
  const std::string bytes = Files::Read(file).value_or("");
  // In mirrored assets the file is a link, and writing without removing it first could reach the
  // shipped file.
  ASSERT_TRUE(Files::Remove(file));
  if (damage.bytes) {
    ASSERT_TRUE(Files::Write(file, damage.bytes(bytes)));
  } else {
    // With something inside, the folder cannot be removed or replaced as an empty one could.
    fs::create_directories(file / "inside");
  }
}

Strings Naming(const std::string& name, const Strings& lines) {
  Strings naming;
  for (const std::string& line : lines) {
    if (Texts::Contains(line, name)) naming.push_back(line);
  }
  return naming;
}

struct SavedFile {
  const char* name;
  bool isChecked;  // what it holds, at every start, so that garbage is set aside; a folder always is
};

// The files of the data folder, those that a first run leaves and those that come later or by hand.
const SavedFile SavedFiles[]{
    {"preferences.json", true},   {"uuid.txt", true},           {"app.remoteconfig.xml", true},
    {"remote-values.json", true}, {"IconCacheRoot/sum", false}, {"analytics.jsonl", false},
    {"Log.txt", false},
};

class DamagedSavedFile : public DamagedStorage, public testing::WithParamInterface<SavedFile> {};

// Keeps the table complete: a new file that a first run leaves fails here until it is listed. The
// reverse is not asked, as some entries come later.
TEST_F(DamagedStorage, TheDamagedFilesListEveryFileThatARunLeaves) {
  Strings names;
  for (const SavedFile& file : SavedFiles) names.push_back(file.name);
  for (const fs::path& file : fs::recursive_directory_iterator(data)) {
    if (!fs::is_directory(file)) EXPECT_THAT(names, testing::Contains(file.lexically_relative(data).string()));
  }
}

TEST_P(DamagedSavedFile, IsSetAsideOnceWithAWarningAndEveryOtherSettingSurvives) {
  const fs::path file = data / GetParam().name;
  // Damaged preferences give the default, music on; damage to another file leaves it off.
  const bool holdsTheSettings = file.filename() == "preferences.json";
  if (!Files::IsTaken(file)) ASSERT_TRUE(Files::Write(file, "{\"n_int\": 1}\n"));
  const fs::path pristine = TempFolder() / "pristine";
  fs::copy(data, pristine, fs::copy_options::recursive);
  for (const Damage& damage : Damages) {
    SCOPED_TRACE(damage.name);
    // Each damage starts from the same folder, without the file set aside in the round before.
    ASSERT_TRUE(Files::Remove(data));
    fs::copy(pristine, data, fs::copy_options::recursive);
    Spoil(file, damage);
    Launch([&] {
      EXPECT_EQ(HasMusic(), holdsTheSettings) << "the default, or what a parent chose";
      const fs::path aside = file.string() + ".damaged";
      const bool isSetAside = Files::IsTaken(aside);
      // Only a folder, or garbage in a checked file, must be set aside. Other damage may still be
      // readable: {"n_int": 1} without its closing newline is whole JSON.
      if (!damage.bytes || (GetParam().isChecked && damage.name == Damages[0].name)) EXPECT_TRUE(isSetAside);
      const Strings said = Naming(file.filename().string(), TakeWarnings());
      if (isSetAside) EXPECT_THAT(said, ElementsAre(HasSubstr("set aside as " + aside.string())));
      if (!isSetAside) EXPECT_THAT(said, IsEmpty());
      EXPECT_THAT(TakeErrors(), IsEmpty());
    });
    // A second start on the same folder finds the damage out of the way, so it has nothing more to
    // say.
    Launch([&] {
      EXPECT_EQ(HasMusic(), holdsTheSettings);
      EXPECT_THAT(Naming(file.filename().string(), TakeWarnings()), IsEmpty()) << "said once";
      EXPECT_THAT(TakeErrors(), IsEmpty());
    });
  }
}

// Test names may hold no dots or slashes, so IconCacheRoot/sum becomes IconCacheRootsum. Names
// have to differ in their letters.
INSTANTIATE_TEST_SUITE_P(, DamagedSavedFile, testing::ValuesIn(SavedFiles), [](const auto& file) {
  return std::regex_replace(file.param.name, std::regex("[^A-Za-z]"), "");
});

// Links every shipped file into a folder of the test's own, so that one can be damaged there.
fs::path MirrorAssets(const fs::path& mirror) {
  const fs::path shipped = Assets::Folder();
  for (const auto& entry : fs::recursive_directory_iterator(shipped)) {
    const fs::path copy = mirror / entry.path().lexically_relative(shipped);
    if (entry.is_directory()) {
      // Folders are made, not linked, so that replacing a file in one leaves the shipped folder
      // alone. The iterator gives a folder before its contents.
      fs::create_directories(copy);
    } else {
      fs::create_symlink(entry.path(), copy);
    }
  }
  return mirror;
}

struct ShippedFile {
  const char* name;
  const char* said;  // what names it in the log
  LogLevel level;
};

// Those that every start reads, and pictures and a sound of the home screen.
const ShippedFile ShippedFiles[]{
    {"data/Data/Config/AppConfig.xml", "AppConfig.xml", LogLevel::Error},
    {"data/Translations/English.json", "English.json", LogLevel::Error},
    {"data/CrossPromo/DefaultCampaign.json", "default campaign", LogLevel::Error},
    {"sounds/catalogue.json", "sound catalogue", LogLevel::Error},
    {"sounds/amb_day_loop.ogg", "amb_day_loop.ogg", LogLevel::Error},
    {"pictures/shell/cloud.png", "shell/cloud", LogLevel::Warning},
    {"pictures/home/clouds_day.png", "home/clouds_day", LogLevel::Warning},
};

class DamagedShippedFile : public DamagedStorage, public testing::WithParamInterface<ShippedFile> {};

// The app cannot mend what it was shipped with, but a child still plays.
TEST_P(DamagedShippedFile, IsReportedOnceAndTheAppPlaysOnWithItsSettings) {
  const fs::path mirror = MirrorAssets(TempFolder() / "assets"), file = mirror / GetParam().name;
  showsProducts = false;  // not when the default campaign is damaged
  for (const Damage& damage : Damages) {
    // Four of the seven kinds run: garbage, cut in half, empty and a folder. Comparing the name
    // pointers works because the loop refers to the array's own entries.
    if (damage.name != Damages[0].name && damage.name != Damages[2].name && damage.name != Damages[5].name &&
        damage.bytes)
      continue;
    SCOPED_TRACE(damage.name);
    Spoil(file, damage);
    Launch(
        [&] {
          Drive::Driver& app = *running;
          app.Shot(TempFolder() / "home.png");
          app.Listen(TempFolder() / "home.wav", 1);
          EXPECT_FALSE(HasMusic());
          // Taken once and used twice, for the file's own report and for the check that no other
          // error came.
          const Strings errors = TakeErrors();
          const Strings said = Naming(GetParam().said, GetParam().level == LogLevel::Error ? errors : TakeWarnings());
          EXPECT_THAT(said, testing::SizeIs(testing::Le(1)));
          // Garbage and an empty file must be reported; half a file or a folder may go
          // unmentioned, but never be reported twice.
          if (damage.name == Damages[0].name || damage.name == Damages[5].name) EXPECT_THAT(said, testing::SizeIs(1));
          EXPECT_THAT(Naming(GetParam().said, errors), testing::SizeIs(errors.size())) << "nothing else fails";
        },
        [&] { Assets::SetFolder(mirror); });
    // Puts the link back, so that the next damage is made from the whole file.
    ASSERT_TRUE(Files::Remove(file));
    fs::create_symlink(Assets::Folder() / GetParam().name, file);
  }
}

INSTANTIATE_TEST_SUITE_P(, DamagedShippedFile, testing::ValuesIn(ShippedFiles), [](const auto& file) {
  return std::regex_replace(file.param.name, std::regex("[^A-Za-z]"), "");
});

}  // namespace
}  // namespace Testing
