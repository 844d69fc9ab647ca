/*
 * Reads commands line by line, runs them on the driver and writes one JSON object for each. A line
 * is split into words, looked up in the Commands table, checked against its usage text and run
 * with a Call that carries the driver, the arguments and the answer to fill. Errors are thrown
 * from any depth and turned into an answer in one place, so a command needs no error handling of
 * its own. The driver keeps its state from line to line, so the order of the lines matters.
 */
#include "tools/drive/Script.h"

#include <iomanip>

#include "engine/core/Core.h"
#include "engine/formats/Json.h"
#include "engine/formats/Texts.h"
#include "tools/drive/DeadEnds.h"

namespace Drive {
namespace {

constexpr float LongestTime = 1e6f;

// The words of a line after the command's name.
class Arguments {
 public:
  explicit Arguments(std::vector<std::string> words) : words(std::move(words)) {}

  int Count() const { return CountOf(words); }
  // Throws when the index is past the end, which Answer reports like any other failure.
  const std::string& operator[](int i) const { return words.at(i); }
  std::string All() const { return Texts::Join(words, " "); }

  float Seconds(int i, float fallback = 0) const {
    if (i >= Count()) return fallback;
    // A word that is no number becomes -1 and fails the range check with the negative ones. The
    // fallback is returned unchecked.
    const float seconds = Texts::ParseFloat(words[i]).value_or(-1);
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(seconds >= 0 && seconds <= LongestTime))
      throw Failure(fmt::format("\"{}\" is not a number of seconds", words[i]));
    return seconds;
  }

  int Integer(int i) const {
    const auto number = Texts::ParseInt(words.at(i));
    if (!number) throw Failure(fmt::format("\"{}\" is not a whole number", words[i]));
    return *number;
  }

 private:
  std::vector<std::string> words;
};

std::vector<std::string> SplitLine(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream stream(line);
  // Skipping blanks first shows whether anything is left, so blanks at the end add no empty word.
  for (std::string word; stream >> std::ws, !stream.eof(); words.push_back(word)) {
    // Takes a plain word or a quoted one with spaces: tap "Big Bed" gives two words. Within
    // quotes, a backslash keeps the next character as it is.
    if (!(stream >> std::quoted(word))) throw Failure("a double quote is not closed");
  }
  return words;
}

Json Rounded(double value) { return std::round(value * 1e4) / 1e4; }

// Gives fractions of the screen's width and height, so an answer does not depend on the
// resolution. A node that cannot be pressed gets null.
Json ScreenPlace(std::optional<Vec2> pixel) {
  if (!pixel) return nullptr;
  return Json::Array({Rounded(pixel->x / Screen::Size().x), Rounded(pixel->y / Screen::Size().y)});
}

// Each adds its findings, if it has any, to `answer`.
struct Call {
  Driver& driver;
  Arguments args;
  Json& answer;
};

void Wait(const Call& call) {
  auto& [driver, args, answer] = call;
  // Read before the kind is looked at, so a bad limit is reported first.
  const float limit = args.Seconds(2, Driver::Patience);
  if (args[0] == "scene") return driver.WaitForScene(args[1], limit);
  if (args[0] == "node") return void(driver.WaitForNode(args[1], limit));
  if (args[0] == "sound") return driver.WaitForSound(args[1], limit);
  if (args[0] == "event") return driver.WaitForEvent(args[1], limit);
  if (args[0] == "log") return driver.WaitForLog(args[1], limit);
  throw Failure("wait for a scene, node, sound, event or log, not for " + args[0]);
}

void Describe(Json& answer, Ref<Node> node, std::optional<Vec2> at) {
  answer.Set("path", node->Path()).Set("classes", Json::ArrayOf(ClassesOf(node))).Set("at", ScreenPlace(at));
}

void ListTouchables(const Call& call) {
  Json list = Json::Array();
  for (const Touchable& touchable : Touchables()) {
    Json entry;
    Describe(entry, touchable.node, touchable.at);
    list.Append(entry);
  }
  call.answer.Set("touchables", list);
}

void ShowNode(const Call& call) {
  const Ref<Node> node = Target(call.args[0]).RequireNode();
  const Vec3 position = node->Position();
  Describe(call.answer, node, Target(node).TryPressPoint());
  call.answer.Set("active", node->IsActive());
  call.answer.Set("position", Json::Array({Rounded(position.x), Rounded(position.y), Rounded(position.z)}));
}

void ShowJournal(const Call& call) {
  const JournalPage page = call.driver.TakeJournal();
  call.answer.Set("sounds", Json::ArrayOf(page.sounds)).Set("events", Json::ArrayOf(page.events));
  call.answer.Set("errors", Json::ArrayOf(page.errors)).Set("missing", Json::ArrayOf(page.missing));
}

Json ToJson(const StepTimes& times) {
  return Json::Object({{"p50", Rounded(times.medianMs)}, {"p99", Rounded(times.p99Ms)}, {"max", Rounded(times.maxMs)}});
}

// The state goes out as 16 hex digits, as a JSON number read into a double would lose bits of a
// 64-bit hash.
void ShowStatistics(const Call& call) {
  const Statistics stats = call.driver.TakeStatistics();
  call.answer.Set("step_ms", ToJson(stats.steps))
      .Set("step_cpu_ms", ToJson(stats.processorSteps))
      .Set("draw_ms", Rounded(stats.drawMs))
      .Set("draw_calls", stats.drawCalls)
      .Set("triangles", stats.triangles)
      .Set("shaders_compiled", stats.shadersCompiled)
      .Set("nodes", stats.nodes)
      .Set("routines", stats.routines)
      .Set("rss_mb", Rounded(stats.residentMb))
      .Set("state", fmt::format("{:016x}", stats.state));
}

void RunMonkey(const Call& call) {
  int numbers = call.args.Count();
  // The words are taken off from the end, so "back" must stand before "finish". "60 3 back finish"
  // shrinks from 4 to 2 numbers, giving 60 seconds and 3 fingers; "60 finish" leaves 1, and the
  // default number of fingers is used.
  const bool finish = call.args[numbers - 1] == "finish";
  numbers -= finish;
  const bool back = call.args[numbers - 1] == "back";
  numbers -= back;
  if (numbers > 2 || numbers < 1) throw Failure("the monkey's last words can only be back and finish");
  const int fingers = numbers == 2 ? call.args.Integer(1) : Driver::MonkeyFingers;
  Json spent = Json::Object();
  // Answers with the seconds by scene, as the driver returns them.
  for (const auto& [scene, seconds] : call.driver.Monkey(call.args.Seconds(0), fingers, back, finish)) {
    spent.Set(scene, Rounded(seconds));
  }
  call.answer.Set("seconds", spent);
}

void ListScenes(const Call& call) {
  call.answer.Set("scenes", Json::ArrayOf(call.driver.LoadedScenes()));
  call.answer.Set("all", Json::ArrayOf(Scenes::RegisteredAddresses()));
}

Finger& FingerOf(const Call& call) { return call.driver.GetFinger(call.args.Integer(0)); }

struct Command {
  std::string_view name;
  // Takes reads this text to check the count, so a change here changes what the command accepts.
  std::string_view usage;  // a word for each argument; optional ones are in brackets, and "..." takes any more
  // A plain function pointer, so the lambdas in the table must not capture anything.
  void (*run)(const Call&);

  bool Takes(int count) const {
    const int most = CountOf(Texts::Words(usage));
    // Each bracket lowers the minimum by one. "TARGET TARGET [S]" has three words and one bracket,
    // so it takes two or three; "TEXT..." takes one or more.
    return count >= most - std::ranges::count(usage, '[') && (count <= most || usage.ends_with("..."));
  }
};

constexpr Command Commands[] = {
    {"step", "S", [](const Call& c) { c.driver.Step(c.args.Seconds(0)); }},
    {"tap", "TARGET", [](const Call& c) { c.driver.Tap(c.args[0]); }},
    {"drag", "TARGET TARGET [S]",
     [](const Call& c) { c.driver.Drag(c.args[0], c.args[1], c.args.Seconds(2, Finger::DragSeconds)); }},
    {"flick", "TARGET TARGET", [](const Call& c) { c.driver.Flick(c.args[0], c.args[1]); }},
    {"down", "F TARGET", [](const Call& c) { FingerOf(c).Down(c.args[1]); }},
    {"move", "F TARGET [S]", [](const Call& c) { FingerOf(c).MoveTo(c.args[1], c.args.Seconds(2)); }},
    {"up", "F", [](const Call& c) { FingerOf(c).Up(); }},
    {"pan", "X", [](const Call& c) { c.driver.PanTo(c.args.Integer(0)); }},
    {"back", "", [](const Call& c) { c.driver.Back(); }},
    {"pause", "", [](const Call& c) { c.driver.Pause(); }},
    {"resume", "", [](const Call& c) { c.driver.Resume(); }},
    {"link", "URL", [](const Call& c) { c.driver.OpenLink(c.args[0]); }},
    {"type", "TEXT...", [](const Call& c) { c.driver.Type(c.args.All()); }},
    {"enter", "", [](const Call& c) { c.driver.Type("\n"); }},
    {"wait", "scene|node|sound|event|log WHAT [S]", Wait},
    {"scenes", "", ListScenes},
    {"touchables", "", ListTouchables},
    {"node", "TARGET", ShowNode},
    {"journal", "", ShowJournal},
    {"shot", "FILE.png", [](const Call& c) { c.driver.Shot(c.args[0]); }},
    {"listen", "FILE.wav S", [](const Call& c) { c.driver.Listen(c.args[0], c.args.Seconds(1)); }},
    {"stats", "", ShowStatistics},
    {"monkey", "S [FINGERS] [back] [finish]", RunMonkey},
    {"deadends", "", [](const Call& c) { CheckForDeadEnds(c.driver); }},
};

// The try covers the whole body, so splitting, lookup and running all end in the same kind of
// answer. Findings gathered before an error are dropped with the half-filled answer. The line must
// hold at least one word, which RunScript sees to.
Json Answer(Driver& driver, const std::string& line) try {
  const auto words = SplitLine(line);
  const auto command = std::ranges::find(Commands, words.at(0), &Command::name);
  if (command == std::end(Commands)) throw Failure("there is no command " + words[0]);
  // Checked before the run, so commands may index their required arguments directly.
  if (!command->Takes(CountOf(words) - 1)) throw Failure(fmt::format("usage: {} {}", command->name, command->usage));
  Json answer = Json::Object({{"ok", true}});
  // The command's own name is left out, so args[0] is the first word after it.
  command->run({driver, Arguments({words.begin() + 1, words.end()}), answer});
  return answer;
} catch (const std::exception& error) {
  return Json::Object({{"ok", false}, {"error", error.what()}});
}

}  // namespace

bool RunScript(Driver& driver, std::istream& script, std::ostream& answers) {
  bool allOk = true;
  for (std::string line; std::getline(script, line);) {
    // Trimmed before the test, so an indented # also marks a line to skip.
    line = Texts::Trim(line);
    if (line.empty() || line.starts_with('#')) continue;
    const Json answer = Answer(driver, line);
    // Once false it stays false, while the lines that follow are still run.
    allOk &= answer["ok"].AsBool();
    answers << answer.ToText() << std::endl;
  }
  return allOk;
}

}  // namespace Drive
