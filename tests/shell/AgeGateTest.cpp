/*
 * Drives the age gate as a caller would: ask the service for it, type a year of birth, step the
 * app and collect the answers. The date is fixed at 1 January 2026, which the accepted years
 * depend on. One gate and one list of results serve a whole test, so answers from several showings
 * add up unless the list is cleared.
 */
#include "shell/agegate/AgeGate.h"

#include "engine/platform/LaunchOverrides.h"
#include "engine/ui/text/UiText.h"
#include "shell/agegate/SamsungAgeGateHandler.h"
#include "tests/shell/ShellApp.h"

namespace Testing {
namespace {

class AgeGateTest : public testing::Test {
 protected:
  bool Show() {
    return ServiceContainer::GetService<IAgeGateService>()->ShowAgeGate(
        {Unowned, [this](const std::string& result) { results.push_back(result); }});
  }
  // A "<" takes back the last digit, so "19<" leaves 1.
  void Type(std::string_view digits) {
    for (const char digit : digits) digit == '<' ? gate->DeleteNumber() : gate->AddNumber(digit - '0');
  }
  static void Close() { ServiceContainer::GetService<IAgeGateService>()->BackButton(); }

  ShellApp app{{.time = std::chrono::local_days(std::chrono::year(2026) / 1 / 1)}};
  // Declared after the app, since the gate can be found only once the app has its scenes.
  Ref<AgeGate> gate = Scenes::FindFirst<AgeGate>();
  Strings results;
};

TEST_F(AgeGateTest, AcceptsAgesFrom18To99) {
  // The limits from both sides: 2026 - 2008 = 18 and 2026 - 1927 = 99 pass, while 2009 gives 17
  // and 1926 gives 100.
  for (const auto& [year, result] : {std::pair("2009", "close"), std::pair("2008", "success"),
                                     std::pair("1927", "success"), std::pair("1926", "close")}) {
    results.clear();
    ASSERT_TRUE(Show());
    Type(year);
    app.Step(0.2f);
    // Success comes between 0.2 and 0.3 seconds after the last digit. A refused year gives no
    // answer by itself, so its "close" comes from the Close below, which adds nothing after a
    // success.
    EXPECT_THAT(results, IsEmpty());
    app.Step(0.1f);
    Close();
    EXPECT_THAT(results, ElementsAre(result)) << year;
  }
}

TEST_F(AgeGateTest, ShowsFourPlacesAndServesOneCallerAtATime) {
  Show();
  EXPECT_FALSE(Show());
  // The first "<" meets an empty field and does nothing.
  Type("<19<");
  EXPECT_EQ(gate->yearInputText->Text(), "1 _ _ _");
  // With the 1 already there, the 5 is a fifth digit and is ignored. The year 1234 is then refused
  // and the field cleared.
  Type("2345");
  EXPECT_EQ(gate->yearInputText->Text(), "1 2 3 4");
  app.Step(0.6f);
  EXPECT_EQ(gate->yearInputText->Text(), "_ _ _ _");
}

TEST_F(AgeGateTest, NothingOfOneShowingReachesTheNext) {
  // One year would succeed and the other would be cleared, both after a delay. Closing before that
  // delay must cancel either, or the next showing would lose its "19" or get a false success.
  for (const char* year : {"1990", "1111"}) {
    Show();
    Type(year);
    Close();
    Show();
    Type("19");
    app.Step(1);
    EXPECT_EQ(gate->yearInputText->Text(), "1 9 _ _");
    Close();
  }
  Show();
  // Completing the year twice, as 1990 and then 1991, still gives a single success.
  Type("1990<1");
  app.Step(1);
  EXPECT_THAT(results, ElementsAre("close", "close", "close", "close", "success"));
}

TEST_F(AgeGateTest, TheKidsHomeGatePassesOnTheDevicesAnswerInLowerCase) {
  SamsungAgeGateHandlerFactory::ConstructService("");
  LaunchOverrides::Set("Device.ParentPinAnswer", "SUCCESS");
  EXPECT_TRUE(Show());
  EXPECT_FALSE(Show());
  app.Step(0.1f);
  EXPECT_THAT(results, ElementsAre("success"));
  // In an editor run this gate does not show, and the caller learns it from the return value.
  LaunchOverrides::Set("Device.Editor", "true");
  EXPECT_FALSE(Show());
}

}  // namespace
}  // namespace Testing
