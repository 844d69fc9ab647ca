/*
 * Checks the stack of navigation commands that decides what a press of back does, and the helpers
 * built on it. Commands carry a callback that runs when they are popped, so the tests record
 * letters or words and compare their order.
 */
#include "engine/assets/Translations.h"
#include "engine/ui/text/UiText.h"
#include "shell/navigation/NavigationUtils.h"
#include "tests/shell/ShellApp.h"
#include "tests/support/FakeServices.h"

namespace Testing {
namespace {

TEST(Navigation, EachPressOfBackPopsOneCommandUnlessItForbidsThat) {
  ShellApp app;
  const auto navigation = NavigationService::Instance();
  std::string popped;
  const auto note = [&](char name) { return Callback<>(Unowned, [&popped, name] { popped += name; }); };

  navigation->Push<DialogNavigationCommand>(note('x'));
  // A scene command discards what lies below it, so x is never popped. The pushes after it leave
  // a, b, c, with c on top; c ignores back and has to be popped by code.
  navigation->Push<SceneNavigationCommand>(note('a'));
  navigation->Push<ScreenNavigationCommand>(note('b'));
  navigation->Push<NoBackButtonNavigationCommand>(note('c'));
  app.Back();
  EXPECT_EQ(popped, "");
  navigation->PopNavigationCommand();
  app.Back();
  app.Step(0.5f);
  EXPECT_EQ(popped, "cb");
  app.Back();
  app.Back();
  EXPECT_EQ(popped, "cba") << "the scene command dropped what was below it";

  navigation->Push<DialogNavigationCommand>(note('y'));
  // This command empties the stack and does not remain on it itself.
  navigation->PushNavigationCommand(std::make_shared<TerminatingNavigationCommand>());
  EXPECT_EQ(StackDepth(), 0);
}

TEST(Navigation, BackFromAScreenBringsThePreviousOneBack) {
  ShellApp app;
  const auto list = Node::Create("List"), details = Node::Create("Details");
  list->SetActive(false);
  // The screen being left comes first, the one to return to second.
  NavigationUtils::PushScreenToScreenNavigationCommand(details, list);
  app.Back();
  EXPECT_TRUE(list->IsActive() && !details->IsActive());
}

TEST(Navigation, TheAgeGatesAnswerDecidesWhatRuns) {
  ShellApp app;
  // The fake is installed after the app has started, so that it takes the place of the service
  // registered there.
  const auto gate = Install<FakeAgeGate>();
  Strings heard;
  const auto show = [&] {
    NavigationUtils::ShowAgeGateThen({Unowned, [&] { heard.push_back("passed"); }},
                                     {Unowned, [&](const std::string& error) { heard.push_back(error); }},
                                     {Unowned, [&] { heard.push_back("notice closed"); }});
  };
  show();
  EXPECT_TRUE(NavigationUtils::IsAgeGateOpen());
  gate->Answer("SUCCESS");
  show();
  // Closing the gate reports "close" through the error callback but shows no error dialog. A wrong
  // answer does both, and the third callback runs once that dialog is closed.
  NavigationUtils::CloseAgeGate();
  EXPECT_FALSE(NavigationUtils::IsAgeGateOpen() || Scenes::FindNode("ErrorDialogView"));
  show();
  gate->Answer("fail");
  EXPECT_EQ(Scenes::FindNode("Message")->Get<UiText>()->Text(), Translations::Get("ParentGate/pg_fail"));
  app.Back();

  // Without a service the request fails at once with "Invalid AgeGate" and a logged error.
  ServiceContainer::RemoveService<IAgeGateService>();
  show();
  EXPECT_THAT(heard, ElementsAre("passed", "close", "fail", "notice closed", "Invalid AgeGate"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("AgeGate is null")));
}

}  // namespace
}  // namespace Testing
