/*
 * Works the debug window as a developer would, by finger and keyboard, and checks that edits reach
 * the objects shown and that changes in the objects reach the window. Kettle and Shelf are sample
 * components whose described members the window turns into rows. The fixture installs the window
 * on a fresh screen, and its helpers open a tab, find a control by the name of its row and type
 * into it. The later tests cover the error badge, the log, dragging and resizing, and overlays
 * that are set up wrongly.
 */
#include "content/devtools/DeveloperTools.h"
#include "content/devtools/Workbench.h"
#include "devtools/reflection/Describe.h"
#include "devtools/window/DebugOverlay.h"
#include "devtools/window/WindowFrame.h"
#include "devtools/window/log/ConsoleUI.h"
#include "devtools/window/views/MemberViews.h"
#include "engine/platform/Diagnostics.h"
#include "engine/platform/Links.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/Ui.h"
#include "engine/ui/text/Fonts.h"
#include "tests/support/Fingers.h"

namespace Testing {
namespace {

using namespace DebugWindow;
using namespace DebugWindow::UI;

// A sample with one member for each kind of row. Pour writes its arguments into poured, so a test
// can see what the window passed; of the colour it keeps just the alpha.
struct Kettle : Component {
  void Pour(int cups, bool milk, Color mug, float sugar) {
    poured = fmt::format("{} {} {} {}", cups, milk, mug.a, sugar);
  }

  int litres = 1, heat = 0;
  bool isOn = false;
  Pixel paint{255, 128, 0, 10};
  Vec3 spout{1, 2, 3};
  std::string poured;
};

struct Shelf : Component {
  // Optional, so that a list that is null can be told from one that is empty.
  std::optional<std::vector<Ref<Node>>> jars;
};

// The variable is never read. It exists so that its initialiser describes the members before any
// test runs. Of the arguments of Pour only sugar has a default, and of the fields only litres is
// marked for the list of scene items.
[[maybe_unused]] const auto kettleMembers =
    Describe<Kettle>()
        .Method("Pour", &Kettle::Pour, {{"cups"}, {"milk"}, {"mug"}, {"sugar", Value::Of(0.5f)}})
        .Field("litres", &Kettle::litres, ShowInDebugWindowAttribute(), UpdateOften())
        .Field("heat", &Kettle::heat, SliderAttribute(0, 10))
        .Field("isOn", &Kettle::isOn)
        .Field("spout", &Kettle::spout)
        .Field("paint", &Kettle::paint, FixedAlphaAttribute(1));
[[maybe_unused]] const auto shelfMembers = Describe<Shelf>().Field("jars", &Shelf::jars, UpdateEverySecond());

class DebugWindowTest : public testing::Test {
 protected:
  DebugWindowTest() {
    Screen::SetSize(1280, 960);
    Content::DeveloperTools::Register();
    Content::DeveloperTools::InstallDebugWindow();
    overlay = Scenes::FindFirst<DebugOverlay>();
    Step();
  }

  // The tabs can be reached only once the window is open, so the button is tapped first.
  void Open(const std::string& tab) {
    finger.Tap("OpenDebugWindow");
    finger.Tap(tab + " Tab");
    Step(2);
  }

  template <class T>
  static Ref<T> In(const std::string& row) {
    // Rows are named after the member in words, so isOn is found as "Is On". The first T below the
    // row is taken, which for a method with several arguments is the control of the first argument
    // of that kind.
    return Scenes::FindNode(row)->GetInChildren<T>();
  }

  void Type(Ref<UiTextInput> input, const std::string& text) {
    finger.Tap(input);
    // Clears the old text so that the new is not added to it, and does so silently so that the
    // empty text is not taken for an edit. Enter then submits what was typed.
    input->SetTextSilently("");
    Input::Inject::Text(text);
    Input::Inject::KeyStroke(KeyboardKey::Enter);
    Step(3);
  }

  static Strings TextsIn(Ref<Node> root) {
    Strings texts;
    for (const auto label : root->GetAllInChildren<UiText>()) texts.push_back(label->Text());
    return texts;
  }

  Ref<DebugOverlay> overlay;
  Finger finger;
};

TEST_F(DebugWindowTest, EditsAndPressesReachTheObject) {
  const auto kettle = Node::Create("Kitchen")->Add<Kettle>();
  overlay->AddObjectInstanceAsTab(kettle);
  Open("Kettle");
  EXPECT_EQ(TextsIn(overlay->tabContent), (Strings{"Console", "App Info", "Scene Items", "Static Items", "Kettle"}));

  Type(In<UiTextInput>("Litres"), "12");
  EXPECT_EQ(kettle->litres, 12);
  // The number is beyond the largest int, 2147483647, so it is refused with an error and the field
  // keeps 12.
  Type(In<UiTextInput>("Litres"), "99999999999");
  EXPECT_THAT(TakeErrors(), ElementsAre("Cannot set 99999999999 to type int"));
  EXPECT_EQ(kettle->litres, 12);

  // A tap lands in the middle of the slider, and halfway from 0 to 10 is 5.
  finger.Tap(In<UiSlider>("Heat"));
  EXPECT_EQ(kettle->heat, 5);
  EXPECT_EQ(In<UiTextInput>("Heat")->Text(), "5");
  finger.Tap(In<UiToggle>("Is On"));
  EXPECT_TRUE(kettle->isOn);
  // One number does not make a vector, so all three parts stay as they were.
  Type(In<UiTextInput>("Spout"), "4");
  EXPECT_EQ(kettle->spout, Vec3(1, 2, 3));

  EXPECT_EQ(In<UiTextInput>("Paint")->Text(), "#FF80000A");
  // The text above still shows the real alpha of 10, 0A. The first edit, though, writes the whole
  // colour with the fixed alpha of 1, so both blue and alpha end up at 255.
  In<InputFields::ColorField>("Paint")->blue->SetValue(1);
  EXPECT_EQ(kettle->paint, (Pixel{255, 128, 255, 255}));

  In<UiButton>("Pour")->Click();
  EXPECT_EQ(kettle->poured, "0 false 0 0.5") << "arguments without a default start at zero";
  // Scrolls to the bottom, so that the row of Pour is where a finger can reach it. The Click above
  // needed no finger.
  overlay->viewRoot->GetInChildren<UiScrollView>()->SetNormalizedPosition({0, 0});
  Type(In<UiTextInput>("Pour"), "3");
  finger.Tap(In<UiToggle>("Pour"));
  finger.Tap(In<UiButton>("Pour"));
  EXPECT_EQ(kettle->poured, "3 true 0 0.5");

  overlay->RemoveObjectInstanceTab(kettle);
  overlay->Show();
  EXPECT_FALSE(Scenes::FindNode("Kettle Tab"));
}

TEST_F(DebugWindowTest, MarkedMembersRefreshUnlessTheyAreBeingEdited) {
  const auto kettle = Node::Create("Kitchen")->Add<Kettle>();
  Open("Scene Items");
  EXPECT_THAT(TextsIn(overlay->viewRoot), testing::IsSupersetOf({"Kitchen [Kettle]", "Destroy Debug Overlay"}));
  // Litres is marked to be shown here and heat is not, so heat has no row.
  EXPECT_FALSE(Scenes::FindNode("Heat"));

  kettle->litres = 2;
  finger.Tap("Reload View/Call");
  const auto input = In<UiTextInput>("Litres");
  EXPECT_EQ(input->Text(), "2");
  kettle->litres = 3;
  StepSeconds(0.2f);
  EXPECT_EQ(input->Text(), "3");
  // Tapping gives the input the focus, and from then on a refresh must not overwrite what is being
  // typed: it stays at 3 while the kettle goes to 4.
  finger.Tap(input);
  kettle->litres = 4;
  StepSeconds(0.5f);
  EXPECT_EQ(input->Text(), "3");
}

// In the workbench the window stayed open on the scene's items while the scene gave way to the home screen, and its
// button then pressed on a component that was gone.
TEST_F(DebugWindowTest, TheItemsOfAComponentThatIsGoneLeaveWithIt) {
  const auto kettle = Node::Create("Kitchen")->Add<Kettle>();
  Node::Create("Larder")->Add<Kettle>();
  Open("Scene Items");
  ASSERT_THAT(TextsIn(overlay->viewRoot), testing::IsSupersetOf({"Kitchen [Kettle]", "Larder [Kettle]"}));

  Destroy(kettle->GetNode());
  // Time enough for the window to notice that the kettle is gone. Its rows must leave while those
  // of the other kettle stay.
  StepSeconds(0.5f);
  EXPECT_THAT(TextsIn(overlay->viewRoot), testing::AllOf(testing::Contains("Larder [Kettle]"),
                                                         testing::Not(testing::Contains("Kitchen [Kettle]"))));
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(DebugWindowTest, AppInfoSetsTheTimingAndRefreshesWhileTimeStandsStill) {
  Open("App Info");
  Type(In<UiTextInput>("Time Scale"), "0");
  Type(In<UiTextInput>("Target Frame Rate"), "30");
  EXPECT_EQ(Time::Scale(), 0);
  // At 30 pictures a second one falls due every second step of 1/60, not after the first.
  EXPECT_FALSE(Pacing::IsPictureDue(1 / 60.0));
  EXPECT_TRUE(Pacing::IsPictureDue(2 / 60.0));
  Pacing::SetTargetFrameRate(45);
  // The time scale is still 0, so the row can only follow the new rate if its refresh does not run
  // on scaled time.
  StepSeconds(1.1f);
  EXPECT_EQ(In<UiTextInput>("Target Frame Rate")->Text(), "45");
}

TEST_F(DebugWindowTest, AppInfoKeepsATypedTimeScaleWithinWhatTheEngineTakes) {
  Open("App Info");
  // Typed scales are held between 0 and 100: 500 becomes 100, -3 becomes 0, and 2.5 passes
  // unchanged. No error is logged, so the value is limited before it can be refused.
  for (const auto& [typed, scale] : {std::pair{"500", 100.0f}, {"-3", 0.0f}, {"2.5", 2.5f}}) {
    Type(In<UiTextInput>("Time Scale"), typed);
    EXPECT_EQ(Time::Scale(), scale) << typed;
  }
  EXPECT_EQ(TakeErrors(), Strings{});
  Time::SetScale(1);
}

TEST_F(DebugWindowTest, AListShowsItsFirstItemsAndFollowsChanges) {
  const auto shelf = Node::Create("Pantry")->Add<Shelf>();
  shelf->jars = {shelf->GetNode(), nullptr};
  overlay->AddObjectInstanceAsTab(shelf, "Jars");
  Open("Jars");
  const auto list = Scenes::FindFirst<DebugWindowListField>();
  const auto inputs = list->GetAllInChildren<UiTextInput>();
  EXPECT_EQ(list->label->Text(), "Jars (count: 2)");
  EXPECT_EQ(inputs.at(0)->Text(), "Pantry (Node)");
  EXPECT_EQ(inputs.at(1)->Text(), "");
  StepSeconds(1.1f);
  // These are the inputs found before the wait. Had the list been built again, they would have
  // been destroyed and the reference would be empty.
  EXPECT_TRUE(inputs.at(0)) << "an unchanged list is not built again";

  shelf->jars->resize(100);
  StepSeconds(1.1f);
  // Of 100 jars 99 get a row, and the last line counts the one left over.
  EXPECT_EQ(list->GetAllInChildren<ListItemField>().size(), 99u);
  EXPECT_EQ(TextsIn(list->listRoot).back(), "1 more item(s) not shown...");

  shelf->jars.reset();
  finger.Tap("Reload View/Call");
  EXPECT_EQ(Scenes::FindFirst<DebugWindowListField>()->label->Text(), "Jars (list is null)");

  // An empty list this time, not a null one, still being followed when its owner is destroyed.
  shelf->jars.emplace();
  finger.Tap("Reload View/Call");
  DestroyNow(shelf->GetNode());
  StepSeconds(1.1f);
  EXPECT_THAT(TakeErrors(), IsEmpty()) << "a list whose object is gone stops following it";
}

TEST_F(DebugWindowTest, TheBadgeCountsErrorsUntilTheWindowCloses) {
  Log::Warning("not counted");
  EXPECT_FALSE(overlay->notificationRoot->IsActive());
  for (int i = 0; i < 98; ++i) Log::Error("broken");
  EXPECT_EQ(overlay->notificationCountLabel->Text(), "98");
  Log::Error("broken");
  // The 99th error is where the badge stops counting and shows "+99".
  EXPECT_EQ(overlay->notificationCountLabel->Text(), "+99");
  EXPECT_EQ(TakeErrors().size(), 99u);
  Open("App Info");
  finger.Tap("CloseDebugWindow");
  EXPECT_FALSE(overlay->notificationRoot->IsActive());
  EXPECT_THROW(overlay->SetIconAlignment(IconAlignment{8}), std::out_of_range);
}

TEST_F(DebugWindowTest, TheLogIsBoundedFilteredFollowedAndCopied) {
  for (int i = 0; i < 200; ++i) Log::Info("line {}", i);
  Open("Console");
  const auto console = Scenes::FindFirst<ConsoleUI>();
  const auto rows = [&] { return console->GetAllInChildren<LogMessageUI>(); };
  Log::Warning("odd \U0010fffd");
  Step(2);
  EXPECT_EQ(rows().size(), 200u);
  EXPECT_EQ(TextsIn(rows().front()->GetNode()), (Strings{"[Log]", "line 1"}));
  EXPECT_EQ(TextsIn(rows().back()->GetNode()), (Strings{"[Warning]", "odd \u25a1"}));
  EXPECT_TRUE(Fonts::HasCharacter(console->detailLog->GetTypeface(), U'\u25a1'));
  finger.Tap(rows().back());
  finger.Tap("CopyEntry");
  EXPECT_EQ(Clipboard::Read(), "Warning: odd \U0010fffd\n\n");

  // Turns following off, so that the next entry does not pull the view down from the top.
  finger.Tap("Follow");
  finger.Tap("ToTop");
  Log::Info("one more");
  Step(2);
  EXPECT_NEAR(console->logScrollView->NormalizedPosition().y, 1, 1e-3f);
  finger.Tap("Infos");
  EXPECT_EQ(rows().size(), 1u);
  finger.Tap("CopyAll");
  EXPECT_THAT(Clipboard::Read(), testing::StartsWith("Log: line 2\n\nLog: line 3\n\n"));
}

TEST_F(DebugWindowTest, TheWindowKeepsItsTabAndIsDraggedAndResized) {
  Screen::SetSize(1920, 1080);  // a pixel is a unit
  Step();
  Open("App Info");
  finger.Tap("ToWindow");
  EXPECT_TRUE(Scenes::FindNode("Time Scale")->IsWithin(overlay->compactViewRoot));

  const auto window = overlay->compactOverlayRoot->Get<UiRect>();
  // Drags a handle and gives how far the window moved, in x and y, and then how much it grew, in x
  // and y.
  const auto drag = [&](const char* handle, Vec2 offset) {
    const Vec2 size = window->Size(), corner = window->AnchoredPosition();
    finger.Down(handle);
    finger.MoveBy(offset);
    finger.Up();
    return Vec4(glm::round(window->AnchoredPosition() - corner), glm::round(window->Size() - size));
  };
  EXPECT_EQ(drag("DragBar", {-300, -50}), Vec4(-300, -50, 0, 0));
  // The position is that of the top right corner: pulling the right handle out by 100 moves it
  // along, while pulling down by 60 only adds height. Pulling the left edge, as below, leaves it
  // in place.
  EXPECT_EQ(drag("ResizeRight", {100, -60}), Vec4(100, 0, 100, 60));
  EXPECT_EQ(drag("ResizeLeft", {-80, 0}), Vec4(0, 0, 80, 0));
  EXPECT_EQ(drag("ResizeRight", {-900, 700}).x, 0);
  EXPECT_EQ(window->Size(), CanvasResizer::MinSize);

  Screen::SetSafeInsets(192, 0, 0, 108);
  Step();
  const auto safeArea = window->GetNode()->Parent()->Get<UiRect>();
  // The insets are turned into shares of the screen: 192 of 1920 from the left is 0.1, and 108 of
  // 1080 off the top leaves 0.9.
  EXPECT_EQ(safeArea->AnchorMin(), Vec2(0.1f, 0));
  EXPECT_EQ(safeArea->AnchorMax(), Vec2(1, 0.9f));
}

TEST_F(DebugWindowTest, AMisconfiguredOverlaySaysSoAndMakesTheOtherTabs) {
  struct Bare : IDataProvider {
    std::string Title() const override { return "Bare"; }
  };
  const auto broken = DebugOverlay::Create(0);
  // Puts the factories for custom views where those for member views belong. They are turned down
  // with an error, so the tabs that need a member view find no provider and only Console is made.
  broken->defaultViewFactories = broken->defaultCustomViewFactories;
  Step();
  EXPECT_THAT(TakeErrors(),
              ElementsAre("ConsoleViewFactory does not implement " + FullTypeName(typeid(IEngineMemberViewFactory))));
  broken->AddViewForDataProvider(std::make_shared<Bare>());
  broken->Show();
  EXPECT_THAT(TakeErrors(), ElementsAre("No view provider matching data provider App Info", testing::_, testing::_,
                                        HasSubstr("IMemberCollectionProvider providers are supported.")));
  EXPECT_EQ(TextsIn(broken->tabContent), Strings{"Console"});

  const auto factory = std::dynamic_pointer_cast<MemberViewFactory>(overlay->defaultViewFactories.at(0));
  // The factory is shared with the working overlay, so its template changes there too. The new one
  // makes a bare node without the view that is looked for.
  factory->viewTemplate = {"Empty", [](Ref<Node>) {}};
  broken->AddViewFactory(factory);
  broken->Show();
  broken->tabContent->GetAllInChildren<UiButton>().at(1)->Click();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot create view"), HasSubstr("Could not spawn view")));

  // Windowed mode checks the anchors of the window, and with these it reports that the window
  // cannot be resized.
  broken->compactOverlayRoot->Get<UiRect>()->SetAnchors(Anchor::TopLeft, Anchor::TopLeft);
  broken->SetIsWindowed(true);
  EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("Window cannot be resized")));
}

TEST(NullDebugService, IsInstalledOnceAndKeepsNothing) {
  DebugUtility::DebugServiceFactory::Create(200, 100);
  const auto service = DebugServiceContainer::Instance();
  // A second call only warns and keeps the service that is already there.
  DebugUtility::DebugServiceFactory::Create(200, 100);
  EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("when one already exists")));
  EXPECT_EQ(DebugServiceContainer::Instance(), service);
  EXPECT_EQ(service->LogHistory()->Count(), 0);
}

}  // namespace
}  // namespace Testing
