/*
 * Runs the baker as a separate process on a throwaway project and examines the files it leaves.
 * Write puts recipes, pictures and data under content, Bake runs the program from the project's
 * root, and Read and Decode look at the results under assets. What the baker complains about goes
 * to a log in the root, which also explains a failed assertion.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Runs the real baker on a small project of the test's own.
class BakeTest : public testing::Test {
 protected:
  ~BakeTest() override { fs::remove_all(root); }

  void Write(const std::string& file, const std::string& text) {
    fs::create_directories((root / "content" / file).parent_path());
    std::ofstream(root / "content" / file) << text;
  }

  std::string Read(const std::string& file) {
    // A missing file reads as an empty string, so a comparison fails without an exception.
    return (std::stringstream() << std::ifstream(root / file).rdbuf()).str();
  }

  std::vector<float> Decode(const std::string& id) {
    SF_INFO info{};
    SNDFILE* file = sf_open((root / "assets/sounds" / (id + ".ogg")).c_str(), SFM_READ, &info);
    // sf_readf_float counts in frames, and a frame holds one sample for each channel.
    std::vector<float> samples(info.frames * info.channels);
    sf_readf_float(file, samples.data(), info.frames);
    sf_close(file);
    return samples;
  }

  bool Bake() {
    // The baker is looked for beside the test's own executable, so the folder the test is started
    // from does not matter.
    const fs::path baker = fs::canonical("/proc/self/exe").replace_filename("vesko-bake");
    const std::string command =
        "cd '" + root.string() + "' && VESKO_BAKE_CACHE= '" + baker.string() + "' . assets 2>log";
    return std::system(command.c_str()) == 0;
  }

  // The process id keeps test programs that run at the same time apart.
  const fs::path root = fs::temp_directory_path() / ("vesko-bake-test-" + std::to_string(getpid()));
};

TEST_F(BakeTest, RemakesOnlyWhatChangedAndRemovesWhatWent) {
  // The echo is made from pop, so a change to pop must reach it, while beep depends on neither.
  const std::string steady = "bus effects\nsound beep variations=2\n  tone sine {440/660}\nsound echo\n  use pop\n";
  Write("sounds/a.sound", steady + "sound pop\n  tone sine 300>900\n");
  Write("pictures/icons/dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 4"/>)");
  Write("data/note.txt", "hello");
  ASSERT_TRUE(Bake()) << Read("log");
  // A PNG holds its width and height at bytes 16 to 23, high byte first: 8 by 4, as in the
  // viewBox. The explicit length keeps the zero bytes from ending the string.
  EXPECT_EQ(Read("assets/pictures/icons/dot.png").substr(16, 8), std::string("\0\0\0\x08\0\0\0\x04", 8));
  EXPECT_EQ(Read("assets/data/note.txt"), "hello");
  const auto beepTime = fs::last_write_time(root / "assets/sounds/beep.2.ogg");
  const size_t shortEcho = Read("assets/sounds/echo.ogg").size();

  // The recipe file changes but the text of beep does not, so its file must keep its time: work is
  // saved per sound, not per file.
  Write("sounds/a.sound", steady + "sound pop\n  noise len=1\n");
  fs::remove(root / "content/data/note.txt");
  ASSERT_TRUE(Bake()) << Read("log");
  EXPECT_EQ(fs::last_write_time(root / "assets/sounds/beep.2.ogg"), beepTime);
  EXPECT_GT(Read("assets/sounds/echo.ogg").size(), 2 * shortEcho);
  EXPECT_FALSE(fs::exists(root / "assets/data/note.txt"));
}

TEST_F(BakeTest, MatchesLevelsAndLeavesNoStepAtEndsOrSeams) {
  Write("sounds/a.sound", R"(bus effects
sound faint
  tone sine 440 len=0.5 db=-40
sound click
  noise decay=0.002 db=20
sound round tempo=240 bars=1 loop
  notes flute "C4 E4 G4 C4" hold=1.5
  noise decay=0.01 lowpass=500 at=0.5
)");
  ASSERT_TRUE(Bake()) << Read("log");
  // At -40 dB the tone would peak near 0.01, so a peak near 0.23 shows that the level was matched.
  EXPECT_NEAR(std::ranges::max(Decode("faint")), 0.23f, 0.03f);
  const auto click = Decode("click");
  EXPECT_LT(std::ranges::max(click), 0.95f);
  EXPECT_LT(std::abs(click.front()) + std::abs(click.back()), 0.02f);

  const auto round = Decode("round");
  // Four beats at 240 a minute last one second, which is 44100 samples. The held last note must
  // wrap round to the start, not lengthen the loop.
  ASSERT_EQ(round.size(), 44100u);
  EXPECT_NEAR(round.front(), round.back(), 0.04f);
  EXPECT_GT(*std::max_element(round.begin(), round.begin() + 200), 0.05f) << "the last note rings into the start";
}

TEST_F(BakeTest, NamesTheLineOfAMistake) {
  const std::pair<const char*, const char*> cases[] = {
      {"sound a\n  tone sine 440 lenght=1", "a.sound:3: tone has no option lenght"},
      {"sound a\n  notes harp \"C4 H4\"", "a.sound:3: not a note"},
      {"sound a\n  use a", "uses itself"},
      {"sound a\n  noise\nsound a\n  noise", "a.sound:4: a is already declared"},
      {"sound ../a\n  noise", "a.sound:2: an id has no dot"},
      {"event go\n  play nothing", "a.sound:3: nothing is not declared"}};
  for (const auto& [recipe, complaint] : cases) {
    Write("sounds/a.sound", std::string("bus effects\n") + recipe);
    EXPECT_FALSE(Bake()) << recipe;
    EXPECT_THAT(Read("log"), HasSubstr(complaint));
  }
}

}  // namespace
