/*
 * Runs the app in this process and drives it with injected input, one simulated step at a time.
 * Waits, gestures and platform events advance through StepOnce, which lets background work finish,
 * runs one frame and keeps its timings. Two listeners fill a journal, which the sound, event and
 * log waits search between steps; a mutex guards it because log lines may come from other threads.
 * The constructor attaches the listeners before it starts the app, and the destructor shuts the
 * app down before it removes them.
 */
#include "tools/drive/Driver.h"

#include "app/StartUp.h"
#include "devtools/console/ConsoleView.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Core.h"
#include "engine/core/Frame.h"
#include "engine/core/Journal.h"
#include "engine/formats/Texts.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/Links.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "figures/Tokkel.h"
#include "tools/drive/Finisher.h"
#include "tools/drive/Hands.h"

namespace Drive {
namespace {

using namespace std::chrono_literals;

constexpr const char* FixtureScene = "Fixture";
constexpr int MaxFingers = 20;
constexpr int MeasuredDraws = 5;
constexpr int StepsBetweenPoseChecks = 15;
constexpr std::uint64_t MonkeySalt = 0x6d6f6e6b6579;
// Once work has outlasted the first, steps go on at about their real pace, so that its time-outs can run out.
constexpr auto ThreadPatience = 3000ms, StalledThreadPatience = 16ms;
// An afternoon, so that no run depends on the hour at which it is made.
constexpr Clock::LocalTime DefaultTime = std::chrono::local_days{std::chrono::year{2026} / 6 / 1} + 14h;

template <class Work>
double MillisecondsOf(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Takes the nearest value in sorted order, without interpolating. Of 101 values, 0.99 picks index
// 99, the second largest; of five, 0.5 picks index 2, the middle one.
double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  return values[std::lround(fraction * static_cast<double>(values.size() - 1))];
}

StepTimes Summary(const std::vector<double>& times) {
  return {Percentile(times, 0.5), Percentile(times, 0.99), Percentile(times, 1)};
}

double ThreadProcessorMs() {
  timespec used{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
  return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

// Runs while the arguments of the delegating constructor are evaluated, so the scene is registered
// before the app launches.
App::Options WithFixture(std::function<void(Ref<Node>)> build, App::Options options) {
  Scenes::Register({.address = FixtureScene, .build = std::move(build)});
  options.scene = FixtureScene;
  options.skipsLoadingScene = true;
  return options;
}

}  // namespace

Driver::Driver(std::function<void(Ref<Node> stage)> buildScene, App::Options options)
    : Driver(WithFixture(std::move(buildScene), std::move(options))) {}

Driver::Driver(const App::Options& options) : monkeySeeds(options.seed ^ MonkeySalt) {
  StartListening();
  try {
    Clock::Set(DefaultTime);
    App::Prepare(options);
    App::Launch(options);
    WaitUntilReady(App::SceneToOpen(options));
  } catch (...) {
    // No destructor runs for an object whose constructor throws, and both listeners hold its this
    // pointer, so they must be removed here.
    StopListening();
    throw;
  }
}

Driver::~Driver() {
  Shutdown();
  StopListening();
}

void Driver::Shutdown() {
  if (!Application::IsQuitting()) Application::Shutdown();
}

void Driver::StartListening() {
  journalListener = Journal::OnRecord().Add(Unowned, [this](Journal::Kind kind, const std::string& name) {
    const std::scoped_lock lock(journalLock);
    if (kind == Journal::Kind::Sound) journal.sounds.push_back(name);
    if (kind == Journal::Kind::Event) journal.events.push_back(name);
    if (kind == Journal::Kind::Missing && !Contains(journal.missing, name)) journal.missing.push_back(name);
  });
  logListener = Log::AddThreadedListener([this](const LogEntry& entry) {
    const std::scoped_lock lock(journalLock);
    journal.log.push_back(entry.message);
    // The command console answers what is typed into it in the log, in red when the line names no command: that is
    // for whoever typed it, and no fault of the app's.
    if (!entry.IsFailure() || entry.message.starts_with(Wenmoor::UI::ConsoleView::EchoTag)) return;
    // The journal's copy goes when TakeJournal empties the page; lastError and errorCount stay, so
    // counts can be compared across such a call.
    journal.errors.push_back(lastError = entry.message);
    ++errorCount;
  });
}

void Driver::StopListening() {
  Journal::OnRecord().Remove(journalListener);
  Log::RemoveThreadedListener(logListener);
}

// The first scene may move on by itself at once. Any other is ready when nothing is loading and no loading screen is
// up.
void Driver::WaitUntilReady(const std::string& scene) {
  WaitForScene(scene);
  if (scene == App::FirstScene) return;
  const auto isSettled = [] {
    return !Scenes::IsBusy() &&
           std::ranges::none_of(Scenes::Loaded(), [](auto loaded) { return loaded->IsTransient(); });
  };
  WaitUntil(isSettled, Patience, "the loading to end");
}

void Driver::LetThreadsFinish() {
  // The first wait that finds the threads idle brings the long patience back.
  threadsAreStalled = !Background::WaitUntilIdle(threadsAreStalled ? StalledThreadPatience : ThreadPatience);
}

void Driver::StepOnce() {
  // This wait comes before the timers start, so it does not count as step time.
  LetThreadsFinish();
  const double before = ThreadProcessorMs();
  stepMs.push_back(MillisecondsOf(Frame::Step));
  stepProcessorMs.push_back(ThreadProcessorMs() - before);
  // Ids are added after each step and never removed, so WasEverOffered still answers for a figure
  // that has since gone or become untouchable.
  for (const Ref<KanvoVesko::Tokkels::Tokkel>& figure : KanvoVesko::Tokkels::Tokkel::AllTokkels())
    if (figure && figure->IsTouchable()) offeredFigures.insert(figure.Id());
}

void Driver::Step(float seconds) {
  for (int i = StepsIn(seconds); i > 0; --i) StepOnce();
}

Finger& Driver::GetFinger(int id) {
  if (id < 0 || id >= MaxFingers) throw Failure(fmt::format("fingers are numbered 0 to {}", MaxFingers - 1));
  return fingers.try_emplace(id, id, [this] { StepOnce(); }).first->second;
}

// Takes the lowest id that is up. With all 20 fingers down the search reaches id 20, and GetFinger
// throws.
Finger& Driver::FreeFinger() {
  int id = 0;
  while (GetFinger(id).IsDown()) ++id;
  return GetFinger(id);
}

void Driver::PanTo(float x) {
  constexpr float NearEnough = 0.25f;
  constexpr int MostDrags = 24;
  const auto viewX = [] { return Camera::Main()->Position().x; };
  const auto hasMoved = [&](float since) { return std::abs(viewX() - since) >= NearEnough / 4; };
  for (int drag = 0; drag < MostDrags && std::abs(x - viewX()) > NearEnough; ++drag) {
    const float from = viewX();
    for (Moves pan = Hands::PanTowards(x); pan.Next();) StepOnce();
    if (hasMoved(from)) continue;
    // What reaches up into the middle of the sky, such as the tree's crown, takes the drag: the sky beside it.
    for (Moves pan = Hands::PanTowards(x, x > viewX() ? 0.85f : 0.15f); pan.Next();) StepOnce();
    // Two drags in a row without movement end the attempt. The view stays as near as it got, and
    // nothing is thrown.
    if (!hasMoved(from)) break;
  }
}

void Driver::Play(Moves moves) {
  while (moves.Next()) StepOnce();
}

// Lets a Finisher play until the time is up, an error is logged or a pose breaks, then lifts its
// fingers and judges the run. Its seed is drawn from monkeySeeds, so successive calls get seeds of
// their own, while the same app seed gives the same series of them.
std::map<std::string, double> Driver::Monkey(float seconds, int fingerCount, bool usesBackKey, bool finishes) {
  if (fingerCount < 1 || fingerCount > MaxFingers)
    throw Failure(fmt::format("a monkey has 1 to {} fingers", MaxFingers));
  const int errorsBefore = ErrorCount();
  // Each Up runs a step after errorsBefore was read, so an error logged while these fingers lift
  // counts against the run.
  for (auto& [id, finger] : fingers) {
    if (finger.IsDown()) finger.Up();
  }

  Finisher monkey(monkeySeeds.Bits(), fingerCount, usesBackKey, finishes);
  Ref<Node> broken;
  std::map<std::string, double> secondsByScene;
  int step = 0;
  for (; step < StepsIn(seconds) && !broken && ErrorCount() == errorsBefore; ++step) {
    monkey.Act();
    StepOnce();
    if (const Ref<Scene> scene = Scenes::Active()) secondsByScene[scene->Address()] += Time::StepSeconds;
    // Poses are looked at on steps 0, 15, 30 and so on; the check after the loop covers the steps
    // since the last of these.
    if (step % StepsBetweenPoseChecks == 0) broken = FindBrokenPose();
  }
  const std::string when = fmt::format("after {:.2f} s", static_cast<float>(step) * Time::StepSeconds);
  // The path is copied now because the node may be destroyed in the steps that follow, which would
  // leave nothing to name.
  const std::string brokenPath = broken ? broken->Path() : "";
  monkey.Stop();
  do StepOnce();
  while (Input::FingerCount() > 0);

  if (!broken) broken = FindBrokenPose();
  if (broken || !brokenPath.empty()) {
    throw Failure(fmt::format("{} the pose of {} is not finite", when, broken ? broken->Path() : brokenPath));
  }
  const std::scoped_lock lock(journalLock);
  // The count is read directly because ErrorCount() would lock the same mutex again, and
  // std::mutex is not recursive.
  if (errorCount > errorsBefore) throw Failure(fmt::format("{} the app logged: {}", when, lastError));
  return secondsByScene;
}

void Driver::Back() {
  Input::Inject::KeyStroke(KeyboardKey::Back);
  StepOnce();
}

void Driver::Pause() {
  Application::SetFocus(false);
  Application::SetPaused(true);
  StepOnce();
}

void Driver::Resume() {
  Application::SetPaused(false);
  Application::SetFocus(true);
  StepOnce();
}

void Driver::OpenLink(const std::string& url) {
  Links::Receive(url);
  StepOnce();
}

void Driver::Type(const std::string& text) {
  const auto lines = Texts::Split(text, '\n');
  for (int i = 0; i < CountOf(lines); ++i) {
    Input::Inject::Text(lines[i]);
    // Enter goes between lines and not after the last: "a\nb" types a, presses Enter, steps, types
    // b and steps.
    if (i + 1 < CountOf(lines)) Input::Inject::KeyStroke(KeyboardKey::Enter);
    StepOnce();
  }
}

void Driver::WaitUntil(const std::function<bool()>& condition, float limit, const std::string& what) {
  // The condition is tested before the first step and again after the last, so a limit of 0 still
  // tests once, and one of 10 steps tests up to 11 times.
  for (int stepsLeft = StepsIn(limit); !condition(); --stepsLeft) {
    if (stepsLeft <= 0) throw Failure(fmt::format("waited {} s in vain for {}", limit, what));
    StepOnce();
  }
}

void Driver::WaitForScene(const std::string& address, float limit) {
  WaitUntil([&] { return static_cast<bool>(Scenes::Find(address)); }, limit, "scene " + address);
}

Ref<Node> Driver::WaitForNode(const Target& target, float limit) {
  Ref<Node> node;
  WaitUntil([&] { return (node = target.FindNode()) && node->IsActive(); }, limit, "node " + target.Describe());
  return node;
}

void Driver::WaitForJournal(std::vector<std::string> JournalPage::* list,
                            const std::function<bool(const std::string&)>& matches, float limit,
                            const std::string& what) {
  // Remembers how far the list has been read, so each test goes on from there. The match itself
  // stays in the journal, so waiting again for the same entry returns at once until TakeJournal is
  // called.
  std::size_t seen = 0;
  const auto hasCome = [&] {
    // Held only for the test, so that other threads can log while a step runs.
    const std::scoped_lock lock(journalLock);
    const auto& entries = journal.*list;
    while (seen < entries.size() && !matches(entries[seen])) ++seen;
    return seen < entries.size();
  };
  WaitUntil(hasCome, limit, what);
}

void Driver::WaitForSound(const std::string& id, float limit) {
  WaitForJournal(&JournalPage::sounds, [&](const auto& entry) { return entry == id; }, limit, "sound " + id);
}

void Driver::WaitForEvent(const std::string& name, float limit) {
  // The added space keeps whole names apart: "open_link" matches "open_link URL" but not
  // "open_links".
  const auto matches = [&](const std::string& entry) { return entry == name || entry.starts_with(name + " "); };
  WaitForJournal(&JournalPage::events, matches, limit, "event " + name);
}

void Driver::WaitForLog(const std::string& text, float limit) {
  const auto matches = [&](const std::string& entry) { return Texts::Contains(entry, text); };
  WaitForJournal(&JournalPage::log, matches, limit, "a log line with " + text);
}

std::vector<std::string> Driver::LoadedScenes() const {
  std::vector<std::string> addresses;
  for (Ref<Scene> scene : Scenes::Loaded()) addresses.push_back(scene->Address());
  return addresses;
}

JournalPage Driver::TakeJournal() {
  const std::scoped_lock lock(journalLock);
  return std::exchange(journal, {});
}

int Driver::ErrorCount() const {
  const std::scoped_lock lock(journalLock);
  return errorCount;
}

void Driver::Shot(const std::filesystem::path& file) {
  const auto picture = Graphics::Capture();
  if (!picture) throw Failure("there is no OpenGL ES 3 to draw with");
  std::error_code ignored;  // the write fails too
  std::filesystem::create_directories(file.parent_path(), ignored);
  std::ofstream out(file, std::ios::binary);
  // Flushing inside the test makes a failed write show here; the stream's destructor would swallow
  // it.
  if (!(out << picture->EncodePng() << std::flush)) throw Failure("cannot write " + file.string());
}

void Driver::Listen(const std::filesystem::path& file, float seconds) {
  if (!AudioOutput::StartRecording()) throw Failure("the mix cannot be recorded here");
  Step(seconds);
  if (!AudioOutput::FinishRecording(file)) throw Failure("cannot write " + file.string());
}

Statistics Driver::TakeStatistics() {
  std::vector<double> draws(MeasuredDraws);
  for (double& draw : draws) draw = MillisecondsOf(Graphics::DrawAndFinish);
  // With no steps since the last call the lists are empty and their summaries are 0. The shader
  // figure is a gain as well: 30 at the last call and 34 now gives 4.
  return {.steps = Summary(std::exchange(stepMs, {})),
          .processorSteps = Summary(std::exchange(stepProcessorMs, {})),
          .drawMs = Percentile(draws, 0.5),
          .drawCalls = Graphics::Statistics().drawCalls,
          .triangles = Graphics::Statistics().triangles,
          .shadersCompiled = Graphics::ShadersCompiled() - std::exchange(shadersCompiled, Graphics::ShadersCompiled()),
          .nodes = CountOf(Scenes::AllNodes(IncludeInactive::Yes)),
          .routines = RunningRoutineCount(),
          .residentMb = Device::UsedMemoryMegabytes(),
          .state = StateHash()};
}

}  // namespace Drive
