/*
 * Plays the home screen as a person would, through taps, drags, typed years and the back key, and
 * judges it by the nodes on show and by the journal of events, sounds and log lines. Each test
 * makes its own HomeApp, whose constructor ends with the home screen loaded and its fade over.
 * Taking the journal empties it, so each look at it covers only what happened since the last one.
 * Where a test changes the clock, a setting or a stored text, it loads the home screen again,
 * since that is when the change is looked for.
 */
#include "content/services/CrossPromoScreens.h"
#include "engine/assets/Assets.h"
#include "engine/formats/Json.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Renderer.h"
#include "engine/ui/graphics/UiImage.h"
#include "foundation/app/PlayerPrefKeys.h"
#include "foundation/app/QualityControl.h"
#include "foundation/contracts/SettingsService.h"
#include "foundation/messaging/MessagingManager.h"
#include "services/crosspromo/ui/CrossPromoCTADisplay.h"
#include "services/crosspromo/ui/CrosspromoProductView.h"
#include "shell/dialogs/DialogViews.h"
#include "shell/home/MainMenu.h"
#include "shell/home/MainMenuCoverFlowCell.h"
#include "shell/home/MainMenuSceneryLayer.h"
#include "shell/home/OptionalButtons.h"
#include "shell/review/InAppReview.h"
#include "tests/journeys/HomeApp.h"
#include "tests/support/FakeServices.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::Not;

// The gate lets 1990 through and refuses 2023, which makes a child of about three on the test's
// clock in 2026.
constexpr int GrownUp = 1990, Toddler = 2023;

auto Has(const char* item) { return testing::Contains(item); }
// Both texts must stand in the same line, in either order; two lines holding one each do not
// match.
auto HasLine(const char* first, const char* second) {
  return testing::Contains(AllOf(HasSubstr(first), HasSubstr(second)));
}

int DialogCount() { return CountOf(Scenes::FindAll<KanvoVesko::UI::AbstractDialogView>()); }
// Looks the service up at each call, so it works in HomeApp's `prepare` too, which runs once the
// services are up.
void Store(const char* key, bool value) { ServiceContainer::GetService<SettingsService>()->StoreSetting(key, value); }

Strings OpenedLinks(const Drive::JournalPage& page) {
  Strings links;
  std::ranges::copy_if(page.events, std::back_inserter(links), [](auto& event) { return event.starts_with("open_"); });
  return links;
}

TEST(HomeScreen, ASideCoverCentresThenOpensAndIsCentredOnReturn) {
  HomeApp app;
  const Drive::JournalPage opening = app.TakeJournal();
  EXPECT_THAT(opening.events, Has("screen_home_screen"));
  EXPECT_THAT(opening.sounds, AllOf(Has("mus_menu_loop"), Has("amb_day_loop")));
  EXPECT_THAT(opening.missing, IsEmpty());

  // The first tap on a side cover only brings it to the centre, where a cover stands at (0, 0,
  // -2); the second one opens it.
  app.Tap(app.Cover(1));
  app.Step(0.6f);
  EXPECT_TRUE(Near(app.Cover(1)->Position(), {0, 0, -2}));
  EXPECT_THAT(app.TakeJournal().events, Not(Has("pack_entered")));

  app.Tap(app.Cover(1));
  app.WaitForScene("SCN_LoadingScene");
  app.WaitUntilAlone(HomeApp::Playpack);
  // The log names the product, not the scene: the cover at 1 is GoForADrive, though HomeApp has it
  // open SamplePack.
  EXPECT_THAT(app.TakeJournal().log, HasLine("pack_entered", "GoForADrive"));

  app.Back();
  app.WaitUntilAlone(ShellScenes::Home);
  EXPECT_THAT(app.TakeJournal().events, Has("pack_exited"));
  // The home screen has been built anew, so this is another cell than the one tapped, put in the
  // centre because its playpack was just left.
  EXPECT_TRUE(Near(app.Cover(1)->Position(), {0, 0, -2}));
  EXPECT_EQ(StackDepth(), 0);
  // Loading the home screen a second time must not leave a second one beside the first.
  EXPECT_EQ(CountOf(Scenes::FindAll<QualityControl>()), 1);
}

TEST(HomeScreen, APlaceholderCoverIsPaleAndOpensNothing) {
  HomeApp app;
  const auto cover = app.Cover(3).As<MainMenuCoverFlowCell>();
  // On a built cover these two taps would centre it and then open it. Cover 3 has the scene name
  // "Unbuilt", which HomeApp never registers, so the second tap must do nothing.
  for (int tap = 0; tap < 2; ++tap) app.Tap(cover), app.Step(0.6f);
  EXPECT_EQ(app.CurrentCover(), 3);
  EXPECT_THAT(app.LoadedScenes(), ElementsAre(ShellScenes::Home));
  EXPECT_FALSE(cover->playButton->IsActive());
  EXPECT_FLOAT_EQ(cover->spriteRenderer->material->GetFloat("_ColorAmount"), 0.15f);
}

TEST(HomeScreen, ADragSlidesTheCoversAndTheSceneryThenSnapsAndWraps) {
  HomeApp app;
  const Ref<Node> tile = Scenes::FindNode("Village")->Child(1);
  const float tileStart = tile->Position().x;
  Drive::Finger& finger = app.GetFinger();
  finger.Down("0.75,0.5");
  finger.MoveTo("0.25,0.5", 0.5f);
  // The finger is still down after crossing half the screen, so the covers rest between two
  // places, at 1.2 to 1.5. Letting go snaps them to the nearest whole one, 1.
  EXPECT_NEAR(app.CurrentCover(), 1.35f, 0.15f);
  EXPECT_LT(tile->Position().x, tileStart - 1);
  finger.Up();
  EXPECT_EQ(app.CurrentCover(), 1);

  // Each drag over 0.4 of the width moves on by one cover, and after 3 comes 0 again.
  for (const float expected : {2, 3, 0, 1}) {
    app.Drag("0.7,0.5", "0.3,0.5");
    EXPECT_EQ(app.CurrentCover(), expected);
  }
  // A longer drag the other way, over 0.7 of the width, goes back two: from 1 to 0, and round to
  // 3.
  app.Drag("0.15,0.5", "0.85,0.5");
  EXPECT_EQ(app.CurrentCover(), 3);
  EXPECT_THAT(app.LoadedScenes(), ElementsAre(ShellScenes::Home));
}

TEST(HomeScreen, RowsOfSceneryStayJoinedAndInViewHoweverFarTheyGo) {
  HomeApp app;
  const auto row = Scenes::FindNode("Lawn")->Get<MainMenuSceneryLayer>();
  const float width = row->parallaxingElements.at(0)->Width();
  // The places below are divided by this width, so a tile without one would make them meaningless.
  ASSERT_GT(width, 1);
  // 137 moves of 0.1 add up to 13.7 one way, and the second round goes the same distance back, so
  // tiles have to be carried round at both ends.
  for (const float amount : {0.1f, -0.1f}) {
    for (int i = 0; i < 137; ++i) row->Move(amount);
    std::vector<float> places;
    for (const auto& tile : row->parallaxingElements) places.push_back(tile->Position().x / width);
    std::ranges::sort(places);
    // In tile widths, sorted from left to right: the middle tile lies within half a width of the
    // centre, and its neighbours exactly one width away, so there is neither gap nor overlap.
    EXPECT_NEAR(places.at(1), 0, 0.51f);
    EXPECT_NEAR(places.at(1) - places.at(0), 1, 0.001f);
    EXPECT_NEAR(places.at(2) - places.at(1), 1, 0.001f);
  }
}

TEST(HomeScreen, NewContentIsStarredAndCentredUntilPlayedAndAMessageChoosesACover) {
  // The list has to be filled before the home screen is built, as the covers get their stars and
  // the first cover is chosen then.
  HomeApp app([] { IAPHelper::UPDATED_PRODUCT_IDS = {IAPProductID::GoForADrive}; });
  const auto hasStar = [&](int index) { return app.Cover(index).As<MainMenuCoverFlowCell>()->newStar->IsActive(); };
  EXPECT_EQ(app.CurrentCover(), 1);
  EXPECT_TRUE(hasStar(1));
  EXPECT_FALSE(hasStar(0));

  app.Tap(app.Cover(1));
  app.WaitUntilAlone(HomeApp::Playpack);
  // The message waits in its channel until the next home screen reads it. Without it the cover
  // just played, 1, would be centred again; TeaParty moves that to 0.
  Messaging::MessagingManager::Instance()->QueueMessage(MainMenu::MessageChannel, {0, IAPProductID::TeaParty});
  app.ShowHomeAgain();
  EXPECT_FALSE(hasStar(1));
  EXPECT_EQ(app.CurrentCover(), 0);
}

TEST(HomeScreen, TheSceneryFollowsBedtimeTheSeasonAndItsSetting) {
  HomeApp app;
  EXPECT_TRUE(app.Shows("Scenery/Day") && app.Shows("Default/Village") && !app.Shows("Winter/Village"));

  // 10:00 on 1 June plus 200 days is 18 December, and 12 hours more make it 22:00: winter and
  // bedtime at once.
  Clock::Set(HomeApp::SummerMorning + std::chrono::days(200) + 12h);
  app.TakeJournal();
  app.ShowHomeAgain();
  EXPECT_TRUE(app.Shows("Scenery/Night") && app.Shows("Winter/Village") && app.Shows("Snowfall"));
  EXPECT_FALSE(app.Shows("Scenery/Day") || app.Shows("Default/Village") || app.Shows("Fireflies"));
  const auto tile = Scenes::FindNode("Village")->Child(0)->Get<MainMenuSceneryLayerElement>();
  EXPECT_EQ(tile->backgroundSpriteRenderer->sprite, tile->nightTime);

  // It is still December, but with the seasonal scenery switched off the night has its fireflies
  // back and no snow.
  Store(PlayerPrefKeys::ShouldShowSeasonalMainMenu, false);
  Store(PlayerPrefKeys::BackgroundMusic, false);
  // Drops the sounds so far, so that the exact match below sees only those of the next home
  // screen: the night's ambience, with no music.
  app.TakeJournal();
  app.ShowHomeAgain();
  EXPECT_TRUE(app.Shows("Fireflies") && !app.Shows("Snowfall"));
  EXPECT_THAT(app.TakeJournal().sounds, ElementsAre("amb_night_loop"));
}

TEST(HomeScreen, ThreeWrongYearsShakeTwiceAndFail) {
  HomeApp app;
  app.Tap("ParentCenterButton");
  const Ref<Node> panel = Scenes::FindNode("GatePanel");
  const Vec3 rest = panel->LocalPosition();
  // One year is too recent and the other too long ago. Each shakes the panel, which must be seen
  // more than 50 units off its place and then back at rest, and the gate stays open for another
  // try.
  for (const int year : {Toddler, 1900}) {
    app.TypeYear(year);
    app.WaitUntil([&] { return Distance(panel->LocalPosition(), rest) > 50; }, 0.4f, "a shake");
    app.Step(0.6f);
    EXPECT_TRUE(Near(panel->LocalPosition(), rest));
  }
  // The third wrong year closes the gate, and an error dialog takes its place.
  app.TypeYear(Toddler);
  EXPECT_THAT(app.TakeJournal().log, HasLine("age_gate", "fail"));
  EXPECT_FALSE(app.Shows("GatePanel"));
  EXPECT_TRUE(Scenes::FindFirst<KanvoVesko::UI::ErrorDialogView>());
}

TEST(HomeScreen, AGrownUpsYearOpensTheParentCentreOrThePrivacyPolicy) {
  // Options passed here replace HomeApp's default ones altogether, so the summer morning has to be
  // given again.
  HomeApp app([] { Scenes::Register({ShellScenes::Parents, BuildBareScene}); },
              {.overrides = {"App.PrivacyPolicyUrl=https://example.org/privacy"}, .time = HomeApp::SummerMorning});
  app.Tap("PrivacyPolicyButton");
  app.TypeYear(GrownUp);
  app.Step(0.3f);
  const Drive::JournalPage privacy = app.TakeJournal();
  EXPECT_THAT(privacy.log, HasLine("pass", "homescreen_to_privacy_policy"));
  EXPECT_THAT(OpenedLinks(privacy), ElementsAre("open_link https://example.org/privacy"));

  app.Tap("ParentCenterButton");
  app.TypeYear(GrownUp);
  app.WaitUntilAlone(ShellScenes::Parents);
  EXPECT_THAT(app.TakeJournal().log, HasLine("pass", "homescreen_to_parent_center"));
  // The bare scene standing in for the parent centre reads no messages, so the one that tells it
  // which screen to open is still in the channel.
  const auto message = Messaging::MessagingManager::Instance()->DequeueMessage(MainMenu::MessageChannel);
  EXPECT_EQ(std::any_cast<std::string>(message.m_Data), "screen_parent_center_home");
}

TEST(HomeScreen, BackAsksOnceAndOnlyYesQuits) {
  HomeApp app;
  // The first press opens the prompt and the second closes it. The third follows only 0.05 seconds
  // later and must not open another.
  for (const int dialogs : {1, 0, 0}) {
    app.Back();
    app.Step(0.05f);
    EXPECT_EQ(DialogCount(), dialogs);
  }
  // After the longer wait the back key asks again. The journal is taken in each round, so a "quit"
  // can only come from that round's button.
  for (const auto& [button, quits] : {std::pair("NegativeButton", false), std::pair("PositiveButton", true)}) {
    app.Step(0.4f);
    app.Back();
    app.Step(0.4f);
    app.Tap(button);
    EXPECT_EQ(Contains(app.TakeJournal().events, "quit"), quits);
  }
}

TEST(HomeScreen, TheQuitPromptAndAPlaypackNeverOpenTogether) {
  HomeApp app;
  // The back key comes while a finger holds the cover. Lifting the finger would finish a tap and
  // open the playpack, but the prompt came first and must keep it shut.
  app.GetFinger().Down(app.Cover(0));
  app.Back();
  app.GetFinger().Up();
  app.Step(1);
  EXPECT_THAT(app.LoadedScenes(), ElementsAre(ShellScenes::Home));
  // Closes the prompt that the first press opened, so that the cover can be tapped.
  app.Back();
  app.Step(0.4f);

  // Now the cover comes first: the back key right after it must bring up no prompt over the
  // playpack that is opening.
  app.Tap(app.Cover(0));
  app.Back();
  app.WaitUntilAlone(HomeApp::Playpack);
  EXPECT_EQ(DialogCount(), 0);
}

TEST(HomeScreen, ACrossPromotionLinkOpensOnlyPastTheGate) {
  HomeApp app;
  app.Tap("CrossPromoButton");
  app.WaitForEvent("screen_cross_promo");
  app.WaitForNode("@CrosspromoProductView");
  app.Step(0.2f);

  app.Tap("@CrosspromoProductView");
  app.Tap("CloseAgeGate");
  const Drive::JournalPage refused = app.TakeJournal();
  // The tap on the product is logged even though the gate is then closed; only the link must not
  // open.
  EXPECT_THAT(refused.log, HasLine("cross_promo_download_tap", "sample_trains"));
  EXPECT_THAT(refused.log, HasLine("close", "cross_promo_to_app_store"));
  EXPECT_THAT(OpenedLinks(refused), IsEmpty());

  app.Tap("@CrosspromoProductView");
  app.TypeYear(GrownUp);
  app.Step(0.5f);
  const Drive::JournalPage passed = app.TakeJournal();
  EXPECT_THAT(passed.log, HasLine("pass", "cross_promo_to_app_store"));
  EXPECT_EQ(CountOf(OpenedLinks(passed)), 1);

  // Each press of the back key takes away one layer: first the gate, then the panel, and neither
  // may bring up the quit prompt.
  app.Tap("@CrosspromoProductView");
  app.Back();
  EXPECT_TRUE(!app.Shows("GatePanel") && app.Shows("CrossPromoScreen"));
  app.Back();
  EXPECT_FALSE(app.Shows("CrossPromoScreen"));
  EXPECT_EQ(DialogCount(), 0);
}

// Whatever became of the shipped campaign, the home screen opens, its panel stays empty and its strip keeps the logo.
TEST(HomeScreen, ADamagedDefaultCampaignShowsNoProducts) {
  namespace Screens = Content::CrossPromoScreens;
  // Read before HomeApp puts the damaged text at the same address.
  const std::string shipped = Assets::LoadText(Screens::DefaultCampaignAddress).value();
  // An empty text still makes a service, which is kept for the run: it comes last.
  const std::string cases[]{
      // In turn: a text that breaks off halfway, bytes that are no text, with their length given
      // because a zero byte would end them early, arrays nested 200 deep, and a sound text made
      // longer than Json::MaxBytes by spaces.
      shipped.substr(0, shipped.size() / 2),
      std::string("\x89PNG\r\n\x1a\n\0\xff\xfe", 11),
      R"({"version": "1.0", "products": )" + std::string(200, '[') + std::string(200, ']') + "}",
      shipped + std::string(Json::MaxBytes, ' '),
      "",
  };
  std::size_t damage = 0;
  // Looks at `damage` whenever it is called, so raising the counter is enough to change what the
  // next load gets.
  const auto damaged = [&] { return cases[damage]; };
  HomeApp app([&] { Assets::RegisterText(Screens::DefaultCampaignAddress, damaged); });
  for (; damage < std::size(cases); ++damage) {
    SCOPED_TRACE(damage);
    // The first case was loaded by HomeApp itself. For the later ones both assets must be let go,
    // or the home screen would go on with what was made from the case before.
    if (damage > 0) {
      Assets::Release(Screens::BuilderAddress);
      Assets::Release(Screens::DefaultCampaignAddress);
      app.ShowHomeAgain();
    }
    const auto strip = Scenes::FindFirst<CrossPromoUI::CrossPromoCTADisplay>();
    // Long enough for the strip to have moved on from the logo if it had found a product.
    app.Step(5);
    EXPECT_EQ(strip->slotA.image->sprite, strip->wenmoorLogo);
    app.Tap("CrossPromoButton");
    app.Step(1);
    EXPECT_TRUE(app.Shows("CrossPromoScreen"));
    EXPECT_THAT(Scenes::FindAll<CrossPromoUI::CrosspromoProductView>(), IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("default campaign is damaged")))
        << "once, for the panel and the strip";
    app.Back();
    EXPECT_FALSE(app.Shows("CrossPromoScreen"));
  }
}

TEST(HomeScreen, ADragOnAPanelLeavesTheCoversBehindItAlone) {
  HomeApp app;
  const float cover = app.CurrentCover();
  app.Tap("CrossPromoButton");
  app.Drag("0.7,0.5", "0.3,0.5");
  EXPECT_EQ(app.CurrentCover(), cover);
}

TEST(HomeScreen, ASettingOrAStoreEditionHidesCrossPromotion) {
  HomeApp app([] { Store(PlayerPrefKeys::ShouldShowCrossPromo, false); });
  EXPECT_FALSE(app.Shows("CrossPromoButton"));
  // Switching the setting back on shows the button, so its absence below can only be due to the
  // store.
  Store(PlayerPrefKeys::ShouldShowCrossPromo, true);
  app.ShowHomeAgain();
  EXPECT_TRUE(app.Shows("CrossPromoButton"));
  Install<FakeConfiguration>()->store.Set("App.AppStore", "googlenbo");
  app.ShowHomeAgain();
  EXPECT_FALSE(app.Shows("CrossPromoButton"));
}

TEST(HomeScreen, TheComingSoonButtonStartsHiddenAndOnceShownCyclesAndOpensItsPanel) {
  HomeApp app;
  // The button starts inactive, and a plain search would pass over it.
  const auto button = Scenes::FindFirst<ComingSoonButton>(IncludeInactive::Yes);
  EXPECT_FALSE(button->GetNode()->IsActive());
  button->GetNode()->SetActive(true);
  app.Step(1);
  // The opacity of the three icons at 1, 4, 7, 10 and 13 seconds. The third still shows at first;
  // from then on one shows at a time, and the turn passes from the first to the second to the
  // third.
  for (const auto& expected : std::vector<std::vector<float>>{{1, 0, 1}, {1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}) {
    std::vector<float> alphas;
    for (const auto& icon : button->alternativeIcons) alphas.push_back(icon->Alpha());
    EXPECT_EQ(alphas, expected);
    app.Step(3);
  }
  app.Tap(button);
  EXPECT_TRUE(app.Shows("ComingSoonCard"));
  app.Back();
  EXPECT_FALSE(app.Shows("ComingSoonCard"));
}

TEST(HomeScreen, TheReviewPromptWaitsADayAndThenTwoTwoAnd365) {
  HomeApp app;
  EXPECT_THAT(app.TakeJournal().log, HasLine("Cannot show", "(1.00) day(s)"));
  // Moves the clock on from where it stands, so the waits add up, and loads the home screen, which
  // is when the prompt is considered.
  const auto showsAfter = [&](std::chrono::hours wait) {
    Clock::Set(Clock::LocalNow() + wait);
    app.ShowHomeAgain();
    return std::ranges::any_of(app.TakeJournal().log, [](auto& line) { return line.ends_with("native InAppReview"); });
  };
  // Days to wait, and the views left once the prompt has shown. For 2 days it must stay away at 47
  // hours and come at 48. The count falls from 2 to 0, and after the year it stands at 2 again.
  for (const auto& [days, views] : {std::pair(1, 2), std::pair(2, 1), std::pair(2, 0), std::pair(365, 2)}) {
    EXPECT_FALSE(showsAfter(days * 24h - 1h));
    EXPECT_TRUE(showsAfter(1h));
    EXPECT_EQ(Preferences::GetInt(InAppReview::PrefKeys::NumViews), views);
  }
  EXPECT_THAT(TakeJournal(Journal::Kind::Event), Has("review_prompt"));
}

TEST(HomeScreen, SurvivesAMonkeyWithTheBackKeyAndLeavesNoDialogStuck) {
  // The monkey may get through the gate, so the parent centre has to be there to open.
  HomeApp app([] { Scenes::Register({ShellScenes::Parents, BuildBareScene}); });
  app.Monkey(90, 5, true);
  app.Step(5);
  // Closes whatever the monkey left open, one dialog at a time. The limit of five ends the loop
  // even if a dialog will not go, and the check below then fails.
  for (int i = 0; i < 5 && DialogCount() > 0; ++i)
    NavigationService::Instance()->PopNavigationCommand(), app.Step(0.3f);
  EXPECT_EQ(DialogCount(), 0);
}

}  // namespace
}  // namespace Testing
