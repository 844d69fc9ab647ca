/*
 * Runs the dialog service inside a shell app and checks what presses do to it. The tests open
 * dialogs, let time pass, press a button by node name or go back, then look at the answers and at
 * how many dialogs are left. One vector gathers the answers, so its order is the order in which
 * dialogs reported.
 */
#include "engine/input/Input.h"
#include "engine/ui/text/UiText.h"
#include "shell/dialogs/DialogService.h"
#include "tests/shell/ShellApp.h"

namespace Testing {
namespace {

using enum DialogResult;
using Options = DialogButtonOptions;

// Member order matters: app is built before the service instance is fetched, and it is destroyed
// after the other members.
class Dialogs : public testing::Test {
 protected:
  Callback<DialogResult> Keep() {
    return {Unowned, [this](DialogResult result) { results.push_back(result); }};
  }
  // The word "back" is reserved for the back action; any other text is tapped as a button.
  void Press(const std::string& button) {
    app.Step(0.3f);
    button == "back" ? app.Back() : app.Tap(button);
  }
  int OpenCount() const { return dialogs->GetNode()->ChildCount(); }

  ShellApp app{{.overrides = {"AppsFlyer.ProdAppKey=com.example"}}};
  Ref<DialogService> dialogs = DialogService::Instance();
  std::vector<DialogResult> results;
};

TEST_F(Dialogs, EachButtonHasItsLabelItsSideAndItsResult) {
  // The number is the side of the screen centre: -1 left, 1 right, 0 centred. YesNo and NoYes keep
  // the same node name for Yes and differ in its side.
  const std::vector<std::tuple<Options, std::string, std::string, int, DialogResult>> cases{
      {Options::YesNo, "PositiveButton", "Yes", -1, Yes},  {Options::YesNo, "NegativeButton", "No", 1, No},
      {Options::NoYes, "PositiveButton", "Yes", 1, Yes},   {Options::OkCancel, "NegativeButton", "Cancel", 1, Cancel},
      {Options::OkCancel, "PositiveButton", "OK", -1, Ok}, {Options::Ok, "PositiveButton", "OK", 0, Ok}};
  for (const auto& [options, button, label, side, result] : cases) {
    dialogs->ShowUserDialog("?", options, Keep());
    app.Step(0.3f);
    EXPECT_EQ(Scenes::FindNode(button)->GetInChildren<UiText>()->Text(), label);
    // Rounding lets a tiny layout offset count as centred. The next line takes the sign: an offset
    // of -120 gives 0 - 1 = -1.
    const float offset = Round(Drive::Target(button).Middle().x - Screen::Size().x / 2);
    EXPECT_EQ((offset > 0) - (offset < 0), side) << label;
    app.Tap(button);
    // The exchange empties the vector, so each case sees its own answer alone.
    EXPECT_THAT(std::exchange(results, {}), ElementsAre(result));
  }
  // Back answers Cancel even though a YesNo dialog has no such button.
  dialogs->ShowUserDialog("?", Options::YesNo, Keep());
  Press("back");
  dialogs->ShowPushNotificationsExplanationDialog(Keep());
  Press("NegativeButton");
  dialogs->ShowSuccessDialog(Keep());
  Press("PositiveButton");
  dialogs->ShowBugReportView(Keep());
  Press("SubmitButton");
  dialogs->ShowBugReportView(Keep());
  Press("CloseButton");
  EXPECT_THAT(results, ElementsAre(Cancel, No, Ok, Ok, Cancel));
  EXPECT_EQ(OpenCount() + StackDepth(), 0);
  EXPECT_THAT(app.TakeJournal().missing, IsEmpty());
}

// The dialog beneath is there to catch a press that falls through. Both fingers are down before
// either lifts; the first release answers Yes, and the second must neither add No nor close the
// lower dialog.
TEST_F(Dialogs, TwoFingersOnTwoButtonsCloseOnlyThatDialog) {
  dialogs->ShowInfo("Below", {});
  dialogs->ShowUserDialog("?", Options::YesNo, Keep());
  app.Step(0.3f);
  app.GetFinger(0).Down("PositiveButton");
  app.GetFinger(1).Down("NegativeButton");
  Input::Inject::FingerUp(0);
  Input::Inject::FingerUp(1);
  app.Step(0.1f);
  EXPECT_THAT(results, ElementsAre(Yes));
  EXPECT_EQ(OpenCount(), 1);
}

TEST_F(Dialogs, TheSameErrorIsNotRepeatedWithinASecond) {
  EXPECT_TRUE(dialogs->ShowError("A", "1", {}));
  app.Step(0.9f);
  // The second argument does not make an error different. The refused call does not restart the
  // wait either: the next attempt, 1.1 seconds after the first, succeeds.
  EXPECT_FALSE(dialogs->ShowError("A", "2", {}));
  app.Step(0.2f);
  EXPECT_TRUE(dialogs->ShowError("A", "", {}) && dialogs->ShowError("B", "", {}));
  EXPECT_EQ(OpenCount(), 3);
}

TEST_F(Dialogs, OnlyCodeClosesAnOverlayAndDestroyedDialogsStayQuiet) {
  dialogs->ShowLoadingOverlay("Wait");
  // A second request shares the overlay already shown, so one hide is enough for both.
  dialogs->ShowLoadingOverlay("");
  Press("back");
  EXPECT_EQ(OpenCount(), 1);
  dialogs->HideLoadingOverlay();
  EXPECT_EQ(StackDepth(), 0);

  dialogs->ShowLoadingOverlay("");
  dialogs->ShowUserDialog("?", Options::YesNo, Keep());
  dialogs->DestroyAllDialogs();
  Press("back");
  EXPECT_THAT(results, IsEmpty());
  // A new overlay must still appear after the old one was destroyed without being hidden.
  dialogs->ShowLoadingOverlay("Again");
  EXPECT_EQ(OpenCount(), 1);
}

// Two positive answers open the store, a positive one followed by back does nothing, and back
// followed by the link opens a mail. The two expected events therefore belong to the first and
// last rounds, and the callback must not run in any of them.
TEST_F(Dialogs, TheReviewQuestionLeadsToTheStoreOrToAMail) {
  for (const Strings& presses :
       {Strings{"PositiveButton", "PositiveButton"}, {"PositiveButton", "back"}, {"back", "LinkButton"}}) {
    dialogs->ShowGoToStoreReviewDialog([] { ADD_FAILURE(); });
    for (const std::string& button : presses) Press(button);
  }
  EXPECT_THAT(app.TakeJournal().events,
              ElementsAre("open_store market://details?id=com.example",
                          "open_link mailto:support@wenmoor.example?subject=Vesko%20feedback"));
  EXPECT_EQ(OpenCount(), 0);
}

TEST_F(Dialogs, TheTimedOverlayGoesEvenWhenItsActionFails) {
  dialogs->ShowAdvertisementOverlay([] { throw Error("no store"); });
  // The error is logged while the overlay is still up; it goes between 1.4 and 1.6 seconds after
  // it was shown.
  app.Step(1.4f);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no store")));
  EXPECT_EQ(OpenCount(), 1);
  app.Step(0.2f);
  EXPECT_EQ(OpenCount(), 0);
}

}  // namespace
}  // namespace Testing
