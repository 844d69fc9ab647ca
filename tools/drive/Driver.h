#pragma once

#include <map>
#include <mutex>
#include <set>

#include "app/Options.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "tools/drive/Finger.h"
#include "tools/drive/Inspect.h"
#include "tools/drive/Moves.h"

namespace Drive {

// What the app did that leaves no mark on the scene, oldest first.
struct JournalPage {
  std::vector<std::string> sounds;
  std::vector<std::string> events;  // sound events, analytics events, "open_link URL", "quit"
  std::vector<std::string> errors;
  std::vector<std::string> missing;
  std::vector<std::string> log;  // every line, of any level
};

struct StepTimes {
  double medianMs = 0, p99Ms = 0, maxMs = 0;
};

struct Statistics {
  StepTimes steps;           // by the clock
  StepTimes processorSteps;  // without the time spent waiting, which a busy machine adds to
  double drawMs = 0;
  int drawCalls = 0, triangles = 0, shadersCompiled = 0, nodes = 0, routines = 0;
  double residentMb = 0;
  std::uint64_t state = 0;
};

// Plays the real app with no window, as fast as it can. One per process; the app shuts down with it. Times are
// simulated seconds, and whatever cannot be done throws a Failure.
//
//   Drive::Driver app("SCN_MainMenu");
//   app.Tap("@HomeButton");
//   app.Drag(brick, "Table");
//   app.WaitForSound("sfx_emb_brick_click");
class Driver {
 public:
  static constexpr float Patience = 30;
  static constexpr int MonkeyFingers = 5;

  // Each returns once the scene is up.
  explicit Driver(const App::Options& options = {});
  explicit Driver(const char* scene) : Driver(App::Options{.scene = scene}) {}
  // On a scene of the caller's own.
  explicit Driver(std::function<void(Ref<Node> stage)> buildScene, App::Options options = {});
  virtual ~Driver();

  // ---- Time
  void StepOnce();
  void Step(float seconds);

  // ---- Fingers. The first three use one that is free.
  void Tap(const Target& target) { FreeFinger().Tap(target); }
  void Drag(const Target& from, const Target& to, float seconds = Finger::DragSeconds) {
    FreeFinger().Drag(from, to, seconds);
  }
  void Flick(const Target& from, const Target& to) { FreeFinger().Flick(from, to); }
  // For holds and several fingers: app.GetFinger(1).Down("Teapot").
  Finger& GetFinger(int id = 0);
  // Drags the sky until the view is centred on that x, or as near as it goes.
  void PanTo(float x);
  // Makes a knowing child's moves to their end (see Finisher.h), a step at a time.
  void Play(Moves moves);
  // Fails on a logged error or a pose that is not finite. Gives the seconds that it spent in each scene. One that
  // finishes knows the games, and plays what it recognises to the end between its toddler's moments.
  std::map<std::string, double> Monkey(float seconds, int fingerCount = MonkeyFingers, bool usesBackKey = false,
                                       bool finishes = false);

  // ---- The platform's events
  void Back();
  void Pause();
  void Resume();
  void OpenLink(const std::string& url);
  // "\n" is the enter key.
  void Type(const std::string& text);

  // ---- Waits. The last three count anything since the last TakeJournal; a log line need only contain the text, and an
  // event may have words after the name.
  void WaitUntil(const std::function<bool()>& condition, float limit = Patience,
                 const std::string& what = "the condition");
  void WaitForScene(const std::string& address, float limit = Patience);
  Ref<Node> WaitForNode(const Target& target, float limit = Patience);
  void WaitForSound(const std::string& id, float limit = Patience);
  void WaitForEvent(const std::string& name, float limit = Patience);
  void WaitForLog(const std::string& text, float limit = Patience);

  // ---- Looking. See also Target, Touchables and StateHash.
  std::vector<std::string> LoadedScenes() const;
  JournalPage TakeJournal();
  // Since the start.
  int ErrorCount() const;
  // Whether a finger could ever take the figure since the driver began. One that a scene keeps out of reach from the
  // first, as the window game's family in their car seats, is not a dead end.
  bool WasEverOffered(ObjectId figure) const { return offeredFigures.contains(figure); }
  void Shot(const std::filesystem::path& file);
  void Listen(const std::filesystem::path& file, float seconds);
  // The step times are those since the last call.
  Statistics TakeStatistics();

  // Runs the quit hooks and destroys everything. The journal can still be read.
  void Shutdown();

 private:
  void StartListening();
  void StopListening();
  void WaitUntilReady(const std::string& scene);
  void WaitForJournal(std::vector<std::string> JournalPage::* list,
                      const std::function<bool(const std::string&)>& matches, float limit, const std::string& what);
  void LetThreadsFinish();
  Finger& FreeFinger();

  RandomGenerator monkeySeeds;
  std::map<int, Finger> fingers;
  std::vector<double> stepMs, stepProcessorMs;
  int shadersCompiled = 0;  // by the last statistics
  std::set<ObjectId> offeredFigures;
  bool threadsAreStalled = false;

  mutable std::mutex journalLock;  // any thread may log
  JournalPage journal;
  int errorCount = 0;
  std::string lastError;
  ListenerToken journalListener{}, logListener{};
};

}  // namespace Drive
