/*
 * Walks through the parents' screens with simulated taps and checks what shows, what is stored in
 * Preferences and what analytics heard. A Visit starts the app right in the parents' scene, in
 * English, and Press scrolls, taps and waits in one go. Events and links come from the driver's
 * journal, which is emptied whenever it is taken, so the place of each Events or Reports call
 * decides what it covers. StackDepth tells where the visit stands: 0 on the home screen, 1 in the
 * parent centre, 2 with a pop-up open. The bug report tests also run two loopback servers, which
 * must exist before the app does.
 */
#include "content/shell/Catalogue.h"
#include "engine/assets/Translations.h"
#include "engine/audio/AudioSource.h"
#include "engine/formats/Texts.h"
#include "engine/formats/TimeTexts.h"
#include "engine/platform/Links.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Ui.h"
#include "foundation/contracts/SettingsService.h"
#include "foundation/messaging/MessagingManager.h"
#include "foundation/support/SupportIdentifier.h"
#include "shell/agegate/IAgeGateService.h"
#include "shell/dialogs/DialogService.h"
#include "shell/home/MainMenu.h"
#include "shell/parents/FAQ.h"
#include "shell/parents/ParentCenter.h"
#include "tests/shell/ShellApp.h"
#include "tests/support/LoopbackServer.h"

namespace Testing {
namespace {

using namespace KanvoVesko::UI;
using Drive::Target;
using testing::StartsWith;

// A parent's visit, in English.
class Visit : public Drive::Driver {
 public:
  // Taking the journal here drops what was recorded during the start, so the first Events or
  // Reports call of a test covers only its own steps.
  explicit Visit(App::Options options = {}) : Driver(InParentCentre(std::move(options))) { TakeJournal(); }

  // Brings the target into view first, and lets things settle afterwards.
  void Press(const Target& target) {
    ScrollTo(target.RequireNode());
    Tap(target);
    Step(0.2f);
  }

  // What analytics heard and which links were opened, since the last call.
  Strings Events() {
    // Events and Reports empty the same journal: calling one discards what the other would have
    // returned for that stretch. Some tests call Events just to clear it.
    Strings events = TakeJournal().events;
    std::erase(events, "screen_view");  // comes with each screen's own name
    return events;
  }
  // The analytics events with their parameters, since the last call.
  Strings Reports() {
    Strings lines = TakeJournal().log;
    std::erase_if(lines, [](const std::string& line) { return !Texts::Contains(line, "Custom Event"); });
    return lines;
  }

 private:
  // The caller's size, time and overrides are kept, but the scene is replaced whatever it was, and
  // the locale is added after the caller's own overrides.
  static App::Options InParentCentre(App::Options options) {
    options.scene = ShellScenes::Parents;
    options.overrides.push_back("Device.Locale=en");
    return options;
  }

  // Scrolls one way only, towards content further down. A node counts as out of reach while it
  // lies below the lowest twentieth of the screen: on a screen 768 high, below 38.4. Each swipe
  // covers 40% of the height, and ten swipes are the limit, so a node that cannot be brought up
  // does not hang the test. Outside a scroll view page is null and nothing moves.
  void ScrollTo(Ref<Node> node) {
    const auto page = node->GetInParent<UiScrollView>();
    for (int swipes = 0; page && swipes < 10 && node->Position().y < Screen::Size().y * 0.05f; ++swipes) {
      Drag("0.6,0.2", "0.6,0.6");
      // Ends the coasting after the swipe; otherwise the position read next, and the tap after it,
      // would meet a page still in motion.
      page->StopMoving();
    }
  }
};

Ref<Node> Find(const char* path) { return Target(path).RequireNode(); }
std::string TextOf(const char* path) { return Find(path)->GetInChildren<UiText>()->Text(); }
std::string Title() { return TextOf("Header/Title"); }

// Looks under ParentCanvas only, so what lies elsewhere in the scene is not included.
template <class T>
std::vector<Ref<T>> AllShown() {
  return Find("ParentCanvas")->GetAllInChildren<T>();
}

// Matches one log line of a settings change. The regular expression wants the value after
// "new_value", so an old value written earlier in the line cannot satisfy it.
auto Toggled(const std::string& name, const std::string& value) {
  return testing::AllOf(HasSubstr("parent_center_settings_option_toggle"), HasSubstr(name),
                        testing::ContainsRegex("new_value.*" + value));
}

TEST(ParentCentreJourney, SwitchesStoreAtOnceAndOnlyAParentsChangesAreReported) {
  Visit app;
  // Stored before the tab opens, so that the switch is already off when first seen. The test then
  // has a switch that goes from off to on beside others that go from on to off.
  ServiceContainer::GetService<SettingsService>()->StoreSetting(PlayerPrefKeys::ShouldShowCrossPromo, false);
  app.Press("SettingsTab");
  EXPECT_THAT(app.Events(), ElementsAre("screen_parent_center_settings"));
  EXPECT_TRUE(Find("MusicSwitch")->Get<UiToggle>()->IsOn());
  EXPECT_FALSE(Find("CrossPromoSwitch")->Get<UiToggle>()->IsOn());

  for (const char* name : {"MusicSwitch", "VoicesSwitch", "SeasonsSwitch", "ComingSoonSwitch", "CrossPromoSwitch"}) {
    app.Press(name);
  }
  // Five switches were pressed, but only three reports are expected: the seasons and coming-soon
  // switches store their value without telling analytics.
  EXPECT_THAT(app.Reports(), ElementsAre(Toggled("music_toggle", "off"), Toggled("catchphrase_toggle", "off"),
                                         Toggled("cross_promo_toggle", "on")));
  using namespace PlayerPrefKeys;
  // The unary plus turns a character array into a pointer, so that names of different lengths
  // share one type in the braced list.
  for (const char* key : {+BackgroundMusic, +ShouldUseEnglishVo, +ShouldShowSeasonalMainMenu, +ShouldShowComingSoon}) {
    // The default of -1 tells a key that was never written from one stored as 0.
    EXPECT_EQ(Preferences::GetInt(key, -1), 0) << key;
  }
  EXPECT_EQ(Preferences::GetInt(ShouldShowCrossPromo), 1);
}

TEST(ParentCentreJourney, BedtimeIsPickedAndTheHomeScreenFollowsTheSettings) {
  // 22:00 lies inside the bedtime picked below, 9 PM to 6 AM, so the home screen at the end has to
  // be the night one.
  Visit app({.time = TimeTexts::ParseDate("2026-06-01 22:00", "yyyy-MM-dd HH:mm")});
  app.Press("SettingsTab");
  EXPECT_EQ(TextOf("BedtimeButton"), "7 PM – 7 AM");
  // Two steps up take the start from 7 PM to 9 PM, and one step down takes the end from 7 AM to 6
  // AM.
  for (const char* name : {"BedtimeButton", "From/Plus", "From/Plus", "To/Minus"}) app.Press(name);
  EXPECT_EQ(TextOf("From/Window/Hour"), "9 PM");
  app.Press("PickerOk");
  EXPECT_EQ(Preferences::GetString(PlayerPrefKeys::BedtimeModeStart), "21:00:00");
  EXPECT_EQ(Preferences::GetString(PlayerPrefKeys::BedtimeModeEnd), "06:00:00");

  // Switching bedtime off hides its button but keeps the picked hours, which are back when it is
  // switched on again.
  app.Press("BedtimeSwitch");
  EXPECT_FALSE(Find("BedtimeButton")->IsActive());
  app.Press("BedtimeSwitch");
  EXPECT_EQ(TextOf("BedtimeButton"), "9 PM – 6 AM");
  EXPECT_THAT(app.Reports(), IsEmpty());

  app.Press("MusicSwitch");
  app.Press("ExitButton");
  app.WaitForEvent("screen_home_screen");
  app.Step(3);
  EXPECT_THAT(app.TakeJournal().sounds, testing::Contains("amb_night_loop"));
  // The night loop still plays with the music switched off; only the menu's own music source has
  // to be silent.
  EXPECT_FALSE(Find("@MainMenu")->Get<MainMenu>()->bgMusicAudioSource->IsPlaying());
  EXPECT_EQ(StackDepth(), 0);
}

TEST(ParentCentreJourney, TheHourWrapsLosesATapDuringItsSlideAndSurvivesDoneDuringOne) {
  Visit app;
  // Starts at 23:00, so that a single step up crosses midnight.
  ServiceContainer::GetService<SettingsService>()->StoreSetting(PlayerPrefKeys::BedtimeModeStart,
                                                                std::chrono::seconds(std::chrono::hours(23)));
  app.Press("SettingsTab");
  app.Press("BedtimeButton");
  // The resting place of the hour is noted before any slide, to compare with at the end.
  const Vec3 rest = Find("From/Window/Hour")->Position();
  // Clicks the buttons directly, since Press would wait 0.2 seconds after each one and let the
  // slide go on. The first click turns 11 PM into 12 AM, the second falls into the slide and is
  // lost (it would have made 1 AM), and PickerOk stores 12 AM though the slide is unfinished.
  for (const char* name : {"From/Plus", "From/Plus", "PickerOk"}) Find(name)->Get<UiButton>()->Click();
  EXPECT_EQ(TextOf("BedtimeButton"), "12 AM – 7 AM");

  app.Press("BedtimeButton");
  // Wraps the other way, from 12 AM back to 11 PM. The hour must also stand at its old place,
  // which shows that closing the picker in mid-slide did not leave it displaced.
  app.Press("From/Minus");
  EXPECT_EQ(TextOf("From/Window/Hour"), "11 PM");
  EXPECT_TRUE(Near(Find("From/Window/Hour")->Position(), rest));
}

TEST(ParentCentreJourney, ANewLanguageChangesTheTextsAndNothingElse) {
  Visit app;
  app.Press("SettingsTab");
  app.Press("LanguageButton");
  const Ref<Node> list = Find("Languages");
  ASSERT_EQ(list->ChildCount(), 7);  // with the dividers
  // Dividers are children too, so these indices count them along with the languages.
  const Ref<Node> english = list->Child(0), german = list->Child(4);
  // Choosing the language already in use leaves the list open and reports nothing: the check of
  // the reports below finds the change to German alone.
  app.Press(english);
  EXPECT_TRUE(list->IsActive());
  app.Press(german);
  EXPECT_FALSE(list->IsActive());
  EXPECT_THAT(app.Reports(), ElementsAre(Toggled("language_selector", "German")));
  EXPECT_EQ(Title(), "Einstellungen");
  EXPECT_EQ(TextOf("LanguageButton"), "Deutsch");
  // The list's own entries are translated as well, so English is now listed under its German name.
  EXPECT_THAT(english->GetInChildren<UiText>()->Text(), StartsWith("Englisch"));
  // The voices have a setting of their own, which a new text language must leave alone.
  EXPECT_EQ(Preferences::GetInt(PlayerPrefKeys::ShouldUseEnglishVo), 1);
}

TEST(ParentCentreJourney, UnfoldingAQuestionIsReportedAndOnlyALinkedAnswerOpensAnything) {
  Visit app;
  app.Press("HelpTab");
  // The second press is deliberate: if opening the tab again added its rows once more, there would
  // be more than 12 below.
  app.Press("HelpTab");
  EXPECT_FALSE(Find("BugReportButton")->IsActive()) << "there is no server to send to";
  const auto rows = AllShown<FAQ>();
  ASSERT_EQ(rows.size(), 12);
  app.Events();

  app.Press(rows.front()->questionText);
  // This answer holds no link, so tapping it adds nothing to the single event of the unfolding.
  app.Press(rows.front()->answerText);
  EXPECT_THAT(app.Events(), ElementsAre("parent_center_help_tap"));
  app.Press(rows.front()->arrow);
  EXPECT_FALSE(rows.front()->answerText->GetNode()->IsActive());
  EXPECT_TRUE(NearRotation(rows.front()->arrow->GetNode()->Rotation(), Identity));
  app.Press("SupportMailButton");
  // Also covers the folding just before, as Events was last called ahead of it: folding a question
  // is not reported.
  EXPECT_THAT(app.Events(), ElementsAre(StartsWith("open_link mailto:support@")));

  app.Press(rows.back()->arrow);
  app.Press(rows.back()->answerText);
  EXPECT_THAT(app.Events(), ElementsAre("parent_center_help_tap", StartsWith("open_link mailto:")));
}

// As on a desktop without a browser or a mail program.
TEST(ParentCentreJourney, ALinkThatCannotBeOpenedShowsItsAddress) {
  Visit app;
  // Every attempt to open a link fails at once and is passed to the handler that shows the
  // address.
  Links::SetOpener([](const std::string& url) { Links::OnOpenFailed().Invoke(url); });
  app.Step(0.2f);
  app.Events();
  app.Press("PrivacyButton");
  EXPECT_EQ(TextOf("Message"), Translations::Get("UI/ui_cannot_open_page") + "\n\nhttps://wenmoor.example/privacy");
  app.Press("OkButton");
  app.Press("HelpTab");
  app.Press("SupportMailButton");
  // For mail the message shows the bare address, without the "mailto:" that the event below still
  // carries; for a page it shows the whole address.
  EXPECT_EQ(TextOf("Message"), Translations::Get("UI/ui_cannot_open_mail") + "\n\nsupport@wenmoor.example");
  app.Back();
  app.Step(0.2f);
  EXPECT_EQ(StackDepth(), 1);
  // Both links are reported although neither could be opened.
  EXPECT_THAT(app.Events(), ElementsAre(StartsWith("open_link https://"), "screen_parent_center_help",
                                        StartsWith("open_link mailto:")));
}

class BugReportJourney : public testing::Test {
 protected:
  // Runs while app is being constructed. The configuration server gets its answer here, before the
  // app can ask for it; what the support server answers is left to each test.
  App::Options WithServers() {
    configuration.Serve("*", {.body = "<Config/>", .headers = {{"ETag", "1"}}});
    return {.overrides = {"Hosts.ObjectStorage=" + configuration.Url(), "Hosts.Support=" + support.Host()}};
  }

  // As the bootstrap scene does, which a visit skips.
  void SetUp() override {
    SupportIdentifierService::Instance();
    // No test begins before the identifier is there, so a report is never submitted without one.
    app.WaitUntil(SupportIdentifierController::HasUUID);
  }

  // Ends with a bare Tap, without the 0.2 seconds that Press adds, so the caller waits for the
  // outcome itself.
  void Submit() {
    for (const char* name : {"HelpTab", "BugReportButton"}) app.Press(name);
    app.Tap("SubmitButton");
  }

  // Both servers must stay declared before app: members are constructed in this order, and
  // WithServers reads their addresses to build the app's options. They are also destroyed after
  // it.
  LoopbackServer configuration, support{LoopbackServer::Scheme::Https};
  Visit app{WithServers()};
};

TEST_F(BugReportJourney, AFailureCanBeRetriedAndAfterASuccessTheButtonIsGone) {
  support.Serve("*", {.status = 500});
  Submit();
  EXPECT_THAT(app.WaitForNode("ErrorCode")->Get<UiText>()->Text(), HasSubstr("Internet Error"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("upload bug reported, failed")));
  app.Press("OkButton");
  // Forgets the requests of the failed attempt, so that the check below counts only those made
  // afterwards.
  support.TakeRequests();

  // Opening the form and backing out of it must send nothing; the single POST expected below would
  // otherwise not be alone.
  app.Press("BugReportButton");
  app.Back();
  support.Serve("*", {});
  Submit();
  app.WaitForNode("OkButton");
  EXPECT_EQ(TextOf("Message"), Translations::Get("UI/bug_report_success"));
  EXPECT_THAT(support.TakeRequestLines(), ElementsAre(StartsWith("POST /filesys/")));
  // Goes to another tab and back, to see that the button stays away when the help tab is opened
  // anew.
  for (const char* name : {"OkButton", "CreditsTab", "HelpTab"}) app.Press(name);
  EXPECT_FALSE(Find("BugReportButton")->IsActive());
  EXPECT_EQ(StackDepth(), 1);
}

TEST_F(BugReportJourney, LeavingTheTabDuringTheUploadShowsNothing) {
  support.Serve("*", {});
  for (const char* name : {"HelpTab", "BugReportButton"}) app.Press(name);
  // Clicked back to back with no time passing between them, so the tab changes while the upload is
  // still under way. The request still arrives, but no message opens and the button stays for
  // another report.
  for (const char* name : {"SubmitButton", "HelpTab"}) Find(name)->Get<UiButton>()->Click();
  app.Step(1);
  EXPECT_EQ(support.TakeRequests().size(), 1);
  EXPECT_EQ(StackDepth(), 1);
  EXPECT_TRUE(Find("BugReportButton")->IsActive());
}

TEST(ParentCentreJourney, PagesOpenAndCloseWithoutLeavingAnythingBehind) {
  Visit app;
  app.Press("TeaPartyButton");
  EXPECT_THAT(app.Events(), ElementsAre("screen_parent_center_playpack_info"));
  EXPECT_EQ(Title(), "Tea Party");
  EXPECT_EQ(Find("DescriptionContainer")->ChildCount(), 1);
  app.Back();
  // The description is gone only a moment after the back key, not at once.
  app.Step(0.1f);
  EXPECT_EQ(Find("DescriptionContainer")->ChildCount(), 0);

  for (const char* name : {"OverviewButton", "InformationTab", "PrivacyButton", "LegalButton"}) app.Press(name);
  EXPECT_EQ(Title(), "IMPRESSUM");
  app.Press("LegalMailButton");
  // Events was last called before the back key, so the first entry is the return from the
  // playpack's page. The second comes from OverviewButton and the third from InformationTab, then
  // follow the privacy link, the legal page and its mail link.
  EXPECT_THAT(app.Events(),
              ElementsAre("screen_parent_center_home", "screen_parent_center_app_overview", "screen_parent_center_home",
                          StartsWith("open_link https://"), "screen_impressum", HasSubstr("German%20Legal%20Policy")));

  app.Press("CreditsTab");
  const int sections = Find("Sections")->ChildCount();
  // A second press must not add the sections again.
  app.Press("CreditsTab");
  EXPECT_GT(sections, 0);
  EXPECT_EQ(Find("Sections")->ChildCount(), sections);
  EXPECT_EQ(StackDepth(), 1);
}

// However a pop-up closes, the next back key leaves the parent centre, and the back key closes only the pop-up.
TEST(ParentCentreJourney, TheBackKeyClosesAPopUpAndNothingElse) {
  Visit app;
  app.Press("SettingsTab");
  // Pairs of the button that opens a pop-up and the way to close it. Every way has to end in the
  // same state, so one visit can go through them all in turn.
  const std::vector<std::pair<const char*, const char*>> ways{{"BedtimeButton", "back"},
                                                              {"BedtimeButton", "PickerOk"},
                                                              {"LanguageButton", "back"},
                                                              {"LanguageButton", "CloseLanguages"},
                                                              {"LanguageButton", "@LanguageSelectButton:2"}};
  for (const auto& [opener, closer] : ways) {
    app.Press(opener);
    EXPECT_EQ(StackDepth(), 2) << opener;
    closer == std::string("back") ? app.Back() : app.Press(closer);
    app.Step(0.3f);
    EXPECT_FALSE(Find("BedtimePicker")->IsActive() || Find("LanguageList")->IsActive()) << opener << " " << closer;
    EXPECT_EQ(StackDepth(), 1) << opener << " " << closer;
    // Had the back key reached the parent centre as well, the home screen would be loaded here.
    EXPECT_THAT(app.LoadedScenes(), ElementsAre(ShellScenes::Parents));
  }
  // The picker was closed twice, by the back key and by PickerOk, with no hour changed, so the
  // start is still 7 PM.
  EXPECT_EQ(Preferences::GetString(PlayerPrefKeys::BedtimeModeStart), "19:00:00");
  app.Back();
  app.WaitForEvent("screen_home_screen");
}

TEST(ParentCentreJourney, TheHeaderFadesToTheColourOfTheLatestTab) {
  Visit app;
  const auto bar = Scenes::FindFirst<MenuButtonPanel>();
  const Ref<UiImage> header = bar->headerImages.front();
  // Bare taps leave the first fade unfinished when the second begins. The colour must not jump to
  // the new tab's at once, yet has to be exactly that after 0.3 seconds, so the overtaken fade may
  // not write over it.
  app.Tap("HelpTab");
  app.Tap("SettingsTab");
  EXPECT_NE(header->color, bar->tabs.at(2).HeaderColor);
  app.Step(0.3f);
  EXPECT_EQ(header->color, bar->tabs.at(2).HeaderColor);
}

TEST(ParentCentreJourney, TheTabsShowOnlyWhenTheHomeScreenAskedForThem) {
  Visit app;
  const auto messaging = Messaging::MessagingManager::Instance();
  for (const std::string payload : {"screen_parent_center_home", "elsewhere"}) {
    const Ref<Node> before = Find("ButtonPanel");
    // Both messages are queued before the scene loads. The tabs must follow the text payload; the
    // number after it is of another type and must neither change the outcome nor stay in the
    // queue.
    messaging->QueueMessage(MainMenu::MessageChannel, {0, payload});
    messaging->QueueMessage(MainMenu::MessageChannel, {0, 7});
    Scenes::Load(ShellScenes::Parents);
    // The reloaded scene has a panel of the same name, so the wait is first for the old one to be
    // destroyed, when its reference turns null, and then for the new one. Otherwise the check
    // could look at the old panel.
    app.WaitUntil([&] { return !before && Target("ButtonPanel").FindNode(); });
    EXPECT_EQ(Find("ButtonPanel")->IsActive(), payload != "elsewhere");
    EXPECT_FALSE(messaging->HasQueueItems(MainMenu::MessageChannel));
  }
}

// In Arabic each of these stands where its mirror image stands in English: the screen turns round as a whole.
TEST(ParentCentreJourney, ArabicMirrorsEachParentsScreenAsAWhole) {
  Visit app;
  const auto settings = [&] { app.Press("SettingsTab"); };
  const auto languages = [&] { app.Press("LanguageButton"); };
  const auto gate = [&] {
    ServiceContainer::GetService<IAgeGateService>()->ShowAgeGate({Unowned, [](const std::string&) {}});
    app.Step(0.3f);
  };
  const auto dialog = [&] {
    DialogService::Instance()->ShowLinkedTextDialogView("?", {}, "https://example.com", "", false);
    app.Step(0.8f);
  };
  const auto back = [&] { app.Back(); };
  const auto closeGate = [] { ServiceContainer::GetService<IAgeGateService>()->BackButton(); };
  // What is measured, what shows it, and what closes that again.
  const std::vector<std::tuple<std::string, std::function<void()>, std::function<void()>>> cases{
      {"Rail", settings, [] {}},           {"ExitButton", settings, [] {}},
      {"CloseLanguages", languages, back}, {"LanguageEntry/Mark", languages, back},
      {"CloseAgeGate", gate, closeGate},   {"KeyDelete", gate, closeGate},
      {"CloseButton", dialog, back},
  };
  // Sets the language, then opens, measures and closes each case in turn. The places come back in
  // the order of cases, so the two results can be compared index by index.
  const auto measure = [&](const std::string& language) {
    Translations::SetLanguage(language);
    std::vector<Vec3> places;
    for (const auto& [path, open, close] : cases) {
      open();
      places.push_back(Find(path.c_str())->Position());
      close();
      app.Step(0.5f);
    }
    return places;
  };

  // The order matters: Arabic is measured last and stays set for the checks of the pad below.
  const std::vector<Vec3> english = measure("English"), arabic = measure("Arabic");
  for (int i = 0; i < CountOf(cases); ++i) {
    // Only x is mirrored, about the middle of the screen: on a screen 1024 wide, 100 becomes 924.
    // Height and depth must stay the same.
    const Vec3 mirror{Screen::Size().x - english[i].x, english[i].y, english[i].z};
    EXPECT_TRUE(Near(arabic[i], mirror, 1)) << std::get<0>(cases[i]);
  }

  // The pad keeps its digits in order, and the arrow on the delete key points the other way.
  gate();
  EXPECT_LT(Find("Key1")->Position().x, Find("Key3")->Position().x);
  const auto arrow = Find("KeyDelete/Face/Icon")->Get<UiImage>();
  EXPECT_TRUE(arrow->mirrorsWithLayout && arrow->GetRect()->IsMirrored());
  // A mirrored digit would be unreadable, so the keys move with the layout while their digits keep
  // their shape.
  EXPECT_FALSE(Find("Key1/Face/Digit")->Get<UiText>()->GetRect()->IsMirrored());
  closeGate();
}

// No text may be empty or stick out of the screen's sides.
void ExpectReadable(const std::string& page) {
  // Only the left and right edges are checked, not the height, so text further down a scrolling
  // page passes. NextHour is the one text that may be empty.
  for (const Ref<UiText>& text : AllShown<UiText>()) {
    const auto corners = text->GetRect()->WorldCorners();
    const std::string place = page + ": " + text->GetNode()->Path();
    EXPECT_TRUE(!text->Text().empty() || text->Name() == "NextHour") << place;
    EXPECT_TRUE(corners[0].x >= 0 && corners[2].x <= Screen::Size().x) << place;
  }
}

TEST(ParentCentreJourney, EveryPageHasAllItsTextsInEveryLanguageOnTheNarrowestScreen) {
  Visit app({.size = {1024, 768}});
  // Each button must be reachable from the page before it: a pop-up is closed before the next tab
  // is pressed, and InformationTab comes last because the playpacks' buttons added below are
  // pressed from there.
  Strings route{"InformationTab", "OverviewButton", "InformationTab", "LegalButton",
                "HelpTab",        "CreditsTab",     "SettingsTab",    "BedtimeButton",
                "PickerOk",       "LanguageButton", "CloseLanguages", "InformationTab"};
  for (const IAPProductID id : Content::Catalogue::Playpacks)
    route.insert(route.end(), {NameOf(id) + "Button", "BackButton"});
  for (const std::string& language : Translations::Languages()) {
    Translations::SetLanguage(language);
    for (const std::string& button : route) {
      app.Press(button);
      ExpectReadable(language + " after " + button);
    }
  }
  // The journal is not taken on the way, so this covers every page in every language.
  EXPECT_THAT(app.TakeJournal().missing, IsEmpty());
}

// A newly playable pack was once left out of the help's answer, which still spoke of a cover to come.
TEST(ParentCentreJourney, TheTextsThatListThePlaypacksNameEachOneInEveryLanguage) {
  Visit app;
  const auto lower = [](std::string text) {
    // Lowers only the letters A to Z. The bytes of other letters stay as they are, so accented,
    // Greek or Cyrillic capitals would still have to match exactly.
    std::ranges::transform(text, text.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    return text;
  };
  for (const std::string& language : Translations::Languages()) {
    for (const char* term : {"App_Overview_2024/ao_section4_body_1", "PC_Help_Section/faq_02_a"}) {
      // Asks for the text in a given language without switching the app to it.
      const std::string text = lower(Translations::Get(term, language));
      for (const IAPProductID id : Content::Catalogue::Playpacks) {
        EXPECT_THAT(text, HasSubstr(lower(Translations::Get(NameOf(id) + "/activity_title", language))))
            << language << " " << term;
      }
    }
  }
}

// A playpack that cannot be played yet shows only its activities' names; this is its page as it will be once it can.
TEST(ParentCentreJourney, EveryPlaypackPageIsWholeOnceItCanBePlayed) {
  Visit app({.size = {1024, 768}});
  for (const IAPProductID id : Content::Catalogue::Playpacks) {
    const std::string scene = Content::Catalogue::Entry(id)->sceneName;
    // A playpack whose scene is registered counts as playable, so the rest get a bare one before
    // any of their pages is opened.
    if (!Scenes::IsRegistered(scene)) Scenes::Register({scene, BuildBareScene});
  }
  app.Press("InformationTab");
  for (const std::string& language : Translations::Languages()) {
    Translations::SetLanguage(language);
    for (const IAPProductID id : Content::Catalogue::Playpacks) {
      app.Press(NameOf(id) + "Button");
      ExpectReadable(language + " on " + NameOf(id));
      for (const Ref<UiText>& text : AllShown<UiText>())
        EXPECT_NE(text->Text(), Translations::Get("ParentCenter/not_playable_yet")) << NameOf(id);
      for (const Ref<UiImage>& picture : Find("DescriptionContainer")->GetAllInChildren<UiImage>()) {
        // Only images named Picture must have a sprite; others in the description may do without.
        if (picture->Name() == "Picture") EXPECT_NE(picture->sprite, nullptr) << picture->GetNode()->Path();
      }
      app.Press("BackButton");
    }
  }
  const auto journal = app.TakeJournal();
  EXPECT_THAT(journal.missing, IsEmpty());
  EXPECT_THAT(journal.errors, IsEmpty());
}

}  // namespace
}  // namespace Testing
