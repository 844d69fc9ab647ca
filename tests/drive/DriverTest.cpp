/*
 * Checks the driver that plays the app from text scripts, with a JSON answer on each line of
 * output. A small playroom with three toys and a curtain is the stage for the scripts, and helpers
 * run them and collect the answers. The tests cover finding targets, wrong commands, events to and
 * from the platform, random play, and that a seed fixes the outcome. The last needs several apps,
 * so each runs in a forked process that hands its state back through a file.
 */
#include <sys/wait.h>
#include <unistd.h>

#include "content/common/PanRig.h"
#include "devtools/console/ConsoleView.h"
#include "engine/formats/Json.h"
#include "engine/formats/Texts.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "engine/platform/Links.h"
#include "engine/render/Bitmap.h"
#include "input/touch/Touchables.h"
#include "tests/support/TouchStage.h"
#include "tools/drive/Script.h"

namespace Testing {
namespace {

// Hops somewhere at random when tapped, and can be carried.
class Toy : public AbstractDraggable3D {
 public:
  void HandleTap(PointerEvent) override {
    Journal::Record(Journal::Kind::Sound, "squeak");
    // Makes the outcome depend on the random numbers drawn, and so on the seed.
    GetNode()->Translate(Random::InsideUnitSphere() * 0.1f);
  }
  void HandleDragBegin(PointerEvent) override {}
  void HandleDragUpdate(PointerEvent) override {}
  void HandleDragLateUpdate(PointerEvent pointer) override {
    GetNode()->SetPosition(EvaluateDragPosition(pointer->position));
  }
  void HandleDragEnd(PointerEvent) override {}
};

void AddToy(Ref<Node> parent, std::string name, Vec3 position) {
  const auto node = AddTouchBox(parent, name, position, One);
  node->Add<TouchInput>();
  node->Add<DragSettings>();
  node->Add<Toy>();
}

void BuildPlayroom(Ref<Node> stage) {
  Content::AddPanRig(stage);
  const auto shelf = stage->AddChild("Shelf");
  AddToy(shelf, "Red toy", {-2, 1, 0});
  AddToy(shelf, "Blue", {2, 1, 0});
  AddToy(shelf, "Lost", {90, 1, 0});
  // Seen straight on, the curtain spans 1.7 to 3.1 across and Blue 1.5 to 2.5, so a strip at
  // Blue's left is still free to press.
  AddTouchBox(stage, "Curtain", {2.4f, 1.5f, -1}, {1.4f, 3, 0.1f});  // over the middle of Blue
}

std::vector<Json> Answers(Drive::Driver& app, const std::string& script) {
  std::istringstream in(script);
  std::stringstream out;
  const bool allOk = Drive::RunScript(app, in, out);
  std::vector<Json> answers;
  for (std::string line; std::getline(out, line);) answers.push_back(Json::Parse(line));
  EXPECT_EQ(allOk, std::ranges::all_of(answers, [](const Json& answer) { return answer["ok"].AsBool(); }));
  return answers;
}

// Hands back the last answer, so the script must give at least one.
Json RunAll(Drive::Driver& app, const std::string& script) {
  const auto answers = Answers(app, script);
  for (const Json& answer : answers) EXPECT_TRUE(answer["ok"].AsBool()) << answer.ToText();
  return answers.back();
}

TEST(Driver, FindsTargetsByNamePathAndClassAndPressesWhereTheyShow) {
  Drive::Driver app(BuildPlayroom);
  const Json journal =
      RunAll(app, "tap \"Red toy\"\n\n# covered\ntap Shelf/Blue\ntap @ITappable:2\nwait sound squeak 0\njournal");
  // One squeak for each tap, made by name, by path and by class; the wait of 0 succeeds because
  // the sound has already been made.
  EXPECT_EQ(journal["sounds"].Items().size(), 3u);

  Strings paths;
  for (const Json& entry : RunAll(app, "touchables")["touchables"].Items()) paths.push_back(entry["path"].AsString());
  // Lost lies outside the view, and the curtain has no TouchInput, so neither is listed.
  EXPECT_THAT(paths, ElementsAre("CameraRig", "Shelf/Red toy", "Shelf/Blue"));

  // A class target also matches derived classes: AbstractDraggable finds a Toy.
  const Json moved = RunAll(app, "down 3 @AbstractDraggable\nmove 3 0.2,0.7 0.2\nup 3\nnode @Toy");
  // Places are given as fractions of the view, so the toy ends where the finger let go.
  EXPECT_NEAR(moved["at"].Items().at(0).AsFloat(), 0.2f, 0.01f);
  EXPECT_NEAR(moved["at"].Items().at(1).AsFloat(), 0.7f, 0.01f);
  EXPECT_TRUE(RunAll(app, "node Lost")["at"].IsNull());
}

TEST(Driver, SaysWhatIsWrongAndGoesOn) {
  Drive::Driver app(BuildPlayroom);
  const std::pair<const char*, const char*> cases[]{{"dance", "no command"},     {"tap", "usage"},
                                                    {"step 1 2", "usage"},       {"step -1", "seconds"},
                                                    {"step nan", "seconds"},     {"tap Green", "no node"},
                                                    {"tap Lost", "off screen"},  {"tap 1.5,0", "off screen"},
                                                    {"tap @Toy:4", "no node"},   {"tap \"Red", "quote"},
                                                    {"up 0", "not down"},        {"down -1 Blue", "numbered"},
                                                    {"monkey 1 0", "fingers"},   {"wait rain x", "rain"},
                                                    {"wait sound moo 1", "moo"}, {"shot /proc/x.png", "cannot write"}};
  for (const auto& [line, error] : cases) {
    // The second command must be answered although the first one failed.
    const auto answers = Answers(app, std::string(line) + "\nscenes");
    EXPECT_THAT(answers.at(0)["error"].AsString(), HasSubstr(error)) << line;
    EXPECT_EQ(answers.at(1)["scenes"], Json::Array({"Fixture"}));
  }
}

TEST(Driver, PassesOnThePlatformsEventsAndKeepsAJournal) {
  Drive::Driver app(BuildPlayroom);
  RunAll(app, "link vesko://showproduct\npause");
  EXPECT_EQ(Links::Incoming(), "vesko://showproduct");
  EXPECT_TRUE(Application::IsPaused() && !Application::HasFocus());
  RunAll(app, "resume\ntype two words");
  EXPECT_EQ(Input::TypedText(), "two words");
  RunAll(app, "back");
  EXPECT_TRUE(Input::WasBackPressed());

  Links::Open("https://example.org");
  Application::RequestQuit();
  Log::Info("The kettle is on.");
  EXPECT_EQ(RunAll(app, "wait event open_link 0\nwait log kettle 0\njournal")["events"],
            Json::Array({"open_link https://example.org", "quit"}));
  // The quit was reported above and is not found a second time, so the wait runs out.
  EXPECT_THROW(app.WaitForEvent("quit", 0.1f), Drive::Failure);
}

TEST(Driver, TheMonkeyPlaysWithEverythingLetsGoAndReportsErrors) {
  Drive::Driver app([](Ref<Node> stage) {
    AddFlatCamera(stage);
    AddTouchBox(stage, "Bell", {5, 3, 0}, One)->Add<TouchInput>()->isLongPressable = true;
  });
  const auto bell = Scenes::FindFirst<TouchInput>();
  Heard heard;
  heard.Note(bell->onTap, "tap");
  heard.Note(bell->onLongPressBegin, "hold");
  heard.Note(bell->onDragEnd, "drag");
  heard.Note(Application::OnFocusChanged(), "focus");
  app.Monkey(120);
  // Gestures come at random and repeat, so only their presence is checked.
  EXPECT_THAT(heard.Take(), testing::IsSupersetOf({"tap", "hold", "drag", "focus"}));
  EXPECT_TRUE(Input::FingerCount() == 0 && Application::HasFocus() && !Application::IsPaused());

  // The console's answer to a line typed into it is for whoever typed it.
  bell->onTap.Add([] { Wenmoor::UI::ConsoleView::ExecuteCommand("jjj"); });
  app.Monkey(60);
  EXPECT_THAT(TakeErrors(), testing::Contains("Console: 'jjj' is not a recognised command."));
  // Drops the console's handler, whose error would otherwise mix with the next one.
  bell->onTap.RemoveAll();
  bell->onTap.Add([] { Log::Error("cracked"); });
  EXPECT_THAT([&] { app.Monkey(60); }, testing::ThrowsMessage<Drive::Failure>(HasSubstr("cracked")));
  EXPECT_THAT(TakeErrors(), testing::Each("cracked"));
}

// An app needs a process of its own.
std::string StateAfter(std::uint64_t seed, const std::string& interlude) {
  const auto file = TempFolder() / "state";
  if (fork() == 0) {
    Drive::Driver app(BuildPlayroom, {.size = {320, 180}, .seed = seed});
    // The interlude goes in twice, before and after the tap, so that a side effect of it would
    // show in the play that follows.
    RunAll(app, fmt::format("monkey 5\n{0}\ntap 0.5,0.5\n{0}\nmonkey 5", interlude));
    // _exit skips the cleanup that the child inherited from the test program. The status is 0 only
    // if the file was written and no check failed; failures noted in the child reach the parent in
    // no other way.
    _exit(!Files::Write(file, std::to_string(Drive::StateHash())) || testing::Test::HasFailure());
  }
  int status = -1;
  wait(&status);
  EXPECT_EQ(status, 0);
  return Files::Read(file).value();
}

TEST(Driver, OneSeedGivesOneStateWithOrWithoutPictures) {
  const auto shot = TempFolder() / "shot.png";
  const std::string state = StateAfter(1, "");
  EXPECT_EQ(StateAfter(1, ""), state);
  // Taking statistics and drawing pictures must leave the state untouched.
  EXPECT_EQ(StateAfter(1, "stats\nshot " + shot.string()), state);
  EXPECT_NE(StateAfter(2, ""), state);
  EXPECT_EQ(Bitmap::Decode(Files::Read(shot).value()).value().width, 320);
}

}  // namespace
}  // namespace Testing
