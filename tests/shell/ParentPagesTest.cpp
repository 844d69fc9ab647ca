/*
 * Checks how the parent pages fit themselves to the store edition and the language. Questions are
 * chosen by a plain function from their platform list, while rows are adjusted by components that
 * act when their node wakes and on the following step.
 */
#include "devtools/ui/PlatformHider.h"
#include "engine/assets/Translations.h"
#include "engine/ui/text/UiText.h"
#include "shell/parents/HelpSection.h"
#include "shell/parents/PageParts.h"
#include "tests/shell/ShellApp.h"

namespace Testing {
namespace {

using namespace KanvoVesko::UI;

TEST(HelpQuestions, AreListedOnlyForThisEdition) {
  using enum Platform;
  // All lets a question through even beside iOS, but None overrides All, and an empty list matches
  // nothing. A listed question uses its Android texts here.
  const std::vector<std::pair<std::vector<Platform>, bool>> cases{
      {{GooglePlay}, true}, {{iOS, All}, true}, {{iOS, Amazon}, false}, {{}, false}, {{None, All}, false}};
  for (const auto& [platforms, isListed] : cases) {
    const auto [question, answer] = HelpSection::GetQuestionAndAnswerForPlatform(
        {.Platforms = platforms, .AndroidQuestion = "q", .IOSQuestion = "x", .AndroidAnswer = "a", .IOSAnswer = "y"});
    EXPECT_EQ(question + answer, isListed ? "qa" : "");
  }
}

TEST(PageParts, AdaptTextsAndRowsToTheEditionAndTheLanguage) {
  ShellApp app({.overrides = {"App.AppStore=GoogleNBO", "Device.Locale=de"}});
  // The node stays dormant until every component is added and configured, so that waking sees the
  // finished row.
  const Ref<Node> row = Node::CreateDormant("Row");
  const Ref<Node> links = Node::Create("Links");
  links->AddChild("Link")->SetActive(false);
  row->Add<ScrollViewRowHider>()->parentObject = links;
  const auto text = row->Add<UiText>();
  text->SetText("<color=#00f>Write</color> or <color=#f00>call</color>");
  const auto hider = row->Add<Wenmoor::UI::PlatformHider>();
  hider->googleNBO = true;
  hider->autoHideInAwake = false;
  row->Add<ColorTagRemover>();
  row->Add<ShowOnlyInEnglish>();
  row->Wake();
  EXPECT_EQ(text->Text(), "Write or call");
  EXPECT_FALSE(text->IsEnabled());

  app.StepOnce();
  EXPECT_FALSE(row->IsActiveSelf());
  Translations::SetLanguage("English");
  // The row has hidden itself by now; activated again under English, it enables the text that
  // German had switched off.
  row->SetActive(true);
  EXPECT_TRUE(text->IsEnabled());
}

}  // namespace
}  // namespace Testing
