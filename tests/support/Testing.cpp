/*
 * Runs the test program and gives tests their frames, log records and temporary folder. Recording
 * starts before the tests do, and log entries and journal names then gather in one shared record,
 * which the Take functions hand out and empty. When a test ends, errors nobody has taken become
 * failures, so a test that expects an error must take it first.
 */
#include "tests/support/Testing.h"

#include <cstdlib>

#include "engine/core/Frame.h"

namespace Testing {
namespace {

constexpr std::chrono::milliseconds PatiencePerStep{200};

struct Records {
  std::mutex mutex;  // other threads log too
  std::vector<LogEntry> errors;
  Strings warnings, infos;
  std::map<Journal::Kind, Strings> journal;
  std::filesystem::path tempFolder;
};

// Left undeleted on purpose, so that threads still logging while the process exits find it intact.
Records& records = *new Records;

template <class List>
List Take(List& list) {
  const std::lock_guard lock(records.mutex);
  return std::exchange(list, {});
}

void StartRecording() {
  Log::SetConsole(std::getenv("VESKO_TEST_LOG") ? Log::Console::Everything : Log::Console::Nothing);
  Log::AddThreadedListener([](const LogEntry& entry) {
    const std::lock_guard lock(records.mutex);
    // A failure goes to the errors alone and is not listed again among the warnings or infos.
    if (entry.IsFailure()) return records.errors.push_back(entry);
    (entry.level == LogLevel::Warning ? records.warnings : records.infos).push_back(entry.message);
  });
  Journal::OnRecord().Add([](Journal::Kind kind, const std::string& name) { records.journal[kind].push_back(name); });
}

class Referee : public testing::EmptyTestEventListener {
  void OnTestIterationStart(const testing::UnitTest& tests, int) override {
    // Counts the tests left after filtering, so one picked with --gtest_filter may run.
    if (tests.test_to_run_count() <= 1) return;
    std::fputs("Each test needs a process of its own: run them with ctest, or pick one with --gtest_filter.\n", stderr);
    std::exit(EXIT_FAILURE);
  }

  void OnTestEnd(const testing::TestInfo&) override {
    constexpr std::size_t MostShown = 3;
    const auto errors = Take(records.errors);
    // Ten leftover errors give three failures, each saying that there were ten.
    for (const LogEntry& error : std::span(errors).first(std::min(errors.size(), MostShown))) {
      ADD_FAILURE() << "Logged (" << errors.size() << " in all): " << error.message << "\n" << error.trace;
    }
  }
};

}  // namespace

void Step(int count) {
  for (int i = 0; i < count; ++i) {
    // Lets background work finish before the frame, but holds up each step for 200 milliseconds at
    // most.
    Background::WaitUntilIdle(PatiencePerStep);
    Frame::Step();
  }
}

void StepSeconds(float seconds) { Step(RoundToInt(seconds / Time::StepSeconds)); }

bool StepUntil(const std::function<bool()>& condition, float limit) {
  // The condition is checked before the first step and once more after the last, so a limit of 0
  // checks it once without stepping.
  for (int left = RoundToInt(limit / Time::StepSeconds); !condition(); --left) {
    if (left <= 0) return false;
    Step();
  }
  return true;
}

Strings TakeErrors() {
  Strings messages;
  for (const LogEntry& error : Take(records.errors)) messages.push_back(error.message);
  return messages;
}

Strings TakeWarnings() { return Take(records.warnings); }
Strings TakeInfos() { return Take(records.infos); }
Strings TakeJournal(Journal::Kind kind) { return Take(records.journal[kind]); }

const std::filesystem::path& TempFolder() {
  if (records.tempFolder.empty()) {
    // A modifiable string, since mkdtemp writes the final name over the X's.
    std::string pattern = std::filesystem::temp_directory_path() / "vesko-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw Error("Cannot make a temporary folder");
    records.tempFolder = pattern;
  }
  return records.tempFolder;
}

testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance) {
  const float distance = Distance(actual, expected);
  return testing::AssertionResult(distance <= tolerance) << fmt::format("{} is {} from {}", actual, distance, expected);
}

testing::AssertionResult NearRotation(Quat actual, Quat expected, float degrees) {
  return testing::AssertionResult(Angle(actual, expected) <= degrees)
         << fmt::format("{} against {}", EulerAngles(actual), EulerAngles(expected));
}

}  // namespace Testing

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  Testing::StartRecording();
  // GoogleTest takes ownership of the listener. It passes end events round in reverse order, so
  // this one adds its failures before the default printer reports the result.
  testing::UnitTest::GetInstance()->listeners().Append(new Testing::Referee);
  const int status = RUN_ALL_TESTS();
  std::error_code ignored;
  // The error is dropped, so a folder that cannot be removed does not change the test's result.
  if (!Testing::records.tempFolder.empty()) std::filesystem::remove_all(Testing::records.tempFolder, ignored);
  return status;
}
