/*
 * Checks that files and preferences outlast kills, refused writes and damaged content. Writers
 * that are to be killed or limited run in forked children, and the parent judges by the files they
 * leave and by exit codes. The children end with _exit, which runs none of the exit handlers
 * copied from the parent. In the preferences tests, Reload drops what is in memory and reads the
 * file again, much as a new run would.
 */
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "tests/support/Testing.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;

TEST(DataFolder, IsTemporaryUntilOneIsChosen) {
  // User data would go below this folder, so its staying empty shows that merely asking for Path()
  // creates nothing there.
  setenv("XDG_DATA_HOME", TempFolder().c_str(), true);
  const fs::path temporary = DataFolder::Path();
  EXPECT_TRUE(fs::is_empty(temporary));
  EXPECT_TRUE(fs::is_empty(TempFolder()));

  // A plain file can have no folder below it, so Use must fail for such a path.
  ASSERT_TRUE(Files::Write(TempFolder() / "file", ""));
  EXPECT_FALSE(DataFolder::Use(TempFolder() / "file/below"));
  EXPECT_TRUE(DataFolder::Use(DataFolder::UserDefault()));
  EXPECT_EQ(DataFolder::Path(), TempFolder() / "vesko");
}

TEST(Files, AKillDuringAWriteLeavesTheOldFileOrTheNew) {
  const fs::path file = TempFolder() / "saved";
  // The letters and lengths differ, so a file that is cut short or mixed from both equals neither.
  const std::array versions{std::string(300'000, 'a'), std::string(200'000, 'b')};
  ASSERT_TRUE(Files::Write(file, versions[0]));
  // The kill comes after 1 to 8 milliseconds, to hit the write at different points.
  for (int round = 1; round <= 8; ++round) {
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      for (int turn = 0; Files::Write(file, versions[turn]);) turn ^= 1;
      _exit(EXIT_FAILURE);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(round));
    kill(writer, SIGKILL);
    // Once the child is reaped it can write no more, so the read below sees its final state.
    waitpid(writer, nullptr, 0);
    const auto left = Files::Read(file);
    EXPECT_TRUE(left == versions[0] || left == versions[1]);
  }
  // Each writer took away what the last one left, and the next takes this one's.
  if (fork() == 0) _exit(Files::Write(file, versions[0]) ? EXIT_SUCCESS : EXIT_FAILURE);
  // Starts as a failure, so that a wait that fails does not pass for a success.
  int status = -1;
  wait(&status);
  EXPECT_EQ(status, 0);
  EXPECT_THAT(Files::List(TempFolder()), ElementsAre(file));
}

TEST(Files, AWriteClearsOnlyTheDraftsThatNoWriterHolds) {
  const fs::path folder = TempFolder() / "folder", left = folder / ".draft-left01", held = folder / ".draft-held01";
  ASSERT_TRUE(Files::Append(left, "x") && Files::Append(held, "x"));
  // The lock belongs to this opening of the file, so it holds against another opening even in the
  // same process. Closing it only after the write keeps the draft held throughout.
  const int writer = open(held.c_str(), O_RDONLY);
  ASSERT_EQ(flock(writer, LOCK_EX), 0);
  ASSERT_TRUE(Files::Write(folder / "saved", "new"));
  close(writer);
  EXPECT_THAT(Files::List(folder), ElementsAre(held, folder / "saved"));
}

TEST(Files, AnAppendThatDoesNotFitLeavesNoPartOfItself) {
  const fs::path file = TempFolder() / "lines";
  ASSERT_TRUE(Files::Append(file, "first\n"));
  if (fork() == 0) {
    signal(SIGXFSZ, SIG_IGN);  // as the app does, so that the write fails as on a full disk
    rlimit room{};
    getrlimit(RLIMIT_FSIZE, &room);
    // "first\n" takes 6 bytes, so 3 of the 7 in "second\n" would still fit. These must be taken
    // back, or "third\n" would follow a torn line.
    room.rlim_cur = 9;
    setrlimit(RLIMIT_FSIZE, &room);
    const bool isRefused = !Files::Append(file, "second\n");
    // The soft limit may be raised up to the hard one without privileges, which gives the second
    // append its room back.
    room.rlim_cur = room.rlim_max;
    setrlimit(RLIMIT_FSIZE, &room);
    _exit(isRefused && Files::Append(file, "third\n") ? EXIT_SUCCESS : EXIT_FAILURE);
  }
  int status = -1;
  wait(&status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Files::Read(file), "first\nthird\n");
}

TEST(Preferences, OutlastTheRunWithTheirKinds) {
  // The length is given because the string holds a zero byte; \xff is not valid UTF-8 either, so
  // plain JSON text could not carry it as it is.
  const std::string binary("\xff\0b", 3);
  Preferences::SetInt("int", -3);
  Preferences::SetFloat("float", 0.1f);
  Preferences::SetFloat("endless", Infinity);
  Preferences::SetString("empty", "");
  Preferences::SetString("binary", binary);
  Preferences::SetString("removed", "x");
  Preferences::Remove("removed");
  Step();
  // Set after the step that saved the others, so Reload loses it.
  Preferences::SetInt("unsaved", 1);
  Preferences::Reload();

  EXPECT_THAT(Preferences::Keys(), ElementsAre("binary", "empty", "endless", "float", "int"));
  EXPECT_EQ(Preferences::GetInt("int"), -3);
  EXPECT_EQ(Preferences::GetFloat("float"), 0.1f);
  EXPECT_EQ(Preferences::GetFloat("endless"), Infinity);
  EXPECT_EQ(Preferences::GetString("empty", "absent"), "");
  EXPECT_EQ(Preferences::GetString("binary"), binary);
  // A key answers only for its own kind: asked for as an int, the float gives the default.
  EXPECT_EQ(Preferences::GetInt("float", 9), 9);
}

TEST(Preferences, AreSavedOnPauseAndQuit) {
  Preferences::SetInt("paused", 1);
  Application::SetPaused(true);
  Preferences::Reload();
  Preferences::SetInt("quit", 1);
  Application::Shutdown();
  Preferences::Reload();
  EXPECT_THAT(Preferences::Keys(), ElementsAre("paused", "quit"));
}

TEST(Preferences, ADamagedFileIsSetAsideNotOverwritten) {
  const fs::path file = DataFolder::Path() / "preferences.json";
  // The first text breaks off inside a key; the second is valid JSON, but "b" holds a bare number
  // instead of an object naming its kind. Both count as damaged as a whole, so "a" is not kept
  // either.
  const Strings damaged{R"({"a": {"int": 1}, "b)", R"({"a": {"int": 1}, "b": 2})"};
  for (const std::string& text : damaged) {
    ASSERT_TRUE(Files::Write(file, text));
    Preferences::Reload();
    EXPECT_THAT(Preferences::Keys(), IsEmpty());
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("set aside")));
    Preferences::SetInt("fresh", 1);
    Preferences::Save();
  }
  EXPECT_EQ(Files::Read(file.string() + ".damaged"), damaged[0]);
  EXPECT_EQ(Files::Read(file.string() + ".damaged2"), damaged[1]);
}

}  // namespace
}  // namespace Testing
