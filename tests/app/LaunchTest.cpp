/*
 * Checks how the program starts: reading the command line, refusing a bad one, and turning display
 * time into simulation steps. Options go through App::ParseOptions and then App::Prepare, and
 * either may throw a LaunchError whose message must be a single line. StepPacer is tested on its
 * own with made-up picture times.
 */
#include "app/StartUp.h"
#include "app/StepPacer.h"
#include "engine/assets/Assets.h"
#include "engine/platform/Files.h"
#include "tests/support/Testing.h"

namespace Testing {
namespace {

App::Options Parse(std::vector<const char*> words) {
  // The parser expects the program's name as the first word, as main receives it.
  words.insert(words.begin(), "vesko");
  return App::ParseOptions(App::Program::Driver, CountOf(words), words.data()).value();
}

TEST(Launch, ReadsItsOptions) {
  const auto options =
      Parse({"--size", "800x600", "--set", "A=1", "--set", "B=x=y", "vesko://showproduct", "--seed=7"});
  EXPECT_EQ(options.size, Vec2i(800, 600));
  EXPECT_THAT(options.overrides, ElementsAre("A=1", "B=x=y"));
  EXPECT_EQ(options.link, "vesko://showproduct");
  EXPECT_EQ(options.seed, 7u);
}

TEST(Launch, RefusesBadInputInOneLineThatNamesIt) {
  const std::string file = TempFolder() / "file";
  ASSERT_TRUE(Files::Write(file, ""));
  const std::vector<std::vector<const char*>> cases{
      {"--colour"},           {"oops"},           {"--size", "big"},        {"--size", "0x0"}, {"--seed", "many"},
      {"--time", "tomorrow"}, {"--set", "alone"}, {"--data", file.c_str()}, {"--data", ""},    {"--scene", "Nowhere"}};
  for (const auto& words : cases) {
    const std::string named = *words.back() ? words.back() : words.front();  // the value, or the option it lacks
    // Parsing happens inside the lambda, so a case passes whichever of the two calls refuses it.
    EXPECT_THAT([&] { App::Prepare(Parse(words)); }, testing::ThrowsMessage<App::LaunchError>(testing::AllOf(
                                                         HasSubstr(named), testing::Not(HasSubstr("\n")))));
  }
}

TEST(Launch, StopsWithOneLineWhenTheShippedFilesAreMissing) {
  // The assets folder is shared by the whole process. It is put back at the end, which is reached
  // even on a failure because EXPECT does not leave the test.
  const std::filesystem::path shipped = Assets::Folder(), nowhere = TempFolder() / "assets";
  Assets::SetFolder(nowhere);
  EXPECT_THAT([] { App::Prepare(Parse({})); },
              testing::ThrowsMessage<App::LaunchError>(testing::AllOf(
                  HasSubstr("shipped files are missing"), HasSubstr(nowhere.string()), testing::Not(HasSubstr("\n")))));
  Assets::SetFolder(shipped);
}

TEST(StepPacer, KeepsSixtyStepsASecondUntilTheDisplayIsTooSlow) {
  // At 25 pictures a second each is worth 2.4 steps, and the remainder carries over to reach 60.
  // At 2 a second the steps are capped at 6 per picture, hence 12.
  for (const auto& [picturesPerSecond, expected] : {std::pair{144, 60}, {75, 60}, {60, 60}, {25, 60}, {2, 12}}) {
    App::StepPacer pacer;
    int steps = 0;
    for (int i = 0; i < picturesPerSecond; ++i) steps += pacer.StepsFor(1.0 / picturesPerSecond);
    EXPECT_NEAR(steps, expected, 1) << picturesPerSecond;
  }
  App::StepPacer pacer;
  // Slightly uneven pictures, 0.96 to 1.04 steps long, must still give one step each, not none and
  // then two.
  for (double seconds : {0.016, 0.0173, 0.0161, 0.016}) EXPECT_EQ(pacer.StepsFor(seconds), 1);
}

}  // namespace
}  // namespace Testing
