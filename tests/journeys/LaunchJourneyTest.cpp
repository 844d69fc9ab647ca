/*
 * Starts the app in the ways it can be started, on a first run, offline, with a link or straight
 * into a named scene, and follows it to the home screen and from there into playpacks and back.
 * The launch tests go through the real startup, with only options or stored preferences set
 * beforehand. The playpack fixtures begin at a bare scene instead, load the home screen themselves
 * and put sample scenes behind its covers; the remote one adds a local server that can cut off or
 * pause a download.
 */
#include "content/ui/UiKit.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Translations.h"
#include "engine/core/Frame.h"
#include "engine/formats/Crypto.h"
#include "engine/formats/Json.h"
#include "engine/input/Input.h"
#include "engine/platform/LaunchOverrides.h"
#include "engine/platform/Preferences.h"
#include "foundation/app/PlayerPrefKeys.h"
#include "shell/agegate/AgeGate.h"
#include "shell/coverflow/CoverFlowView.h"
#include "shell/loading/SceneLoader.h"
#include "shell/startup/Bootstrap.h"
#include "tests/shell/ShellApp.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/SampleFiles.h"

namespace Testing {
namespace {

using testing::Contains;
using testing::Not;

// It is stored as tenths of a microsecond since 1601.
double HoursUntilTheReviewPrompt() {
  using namespace std::chrono;
  // A number this large is rounded by a microsecond or two as a double, which is nothing beside
  // the hundredth of an hour allowed below.
  const duration<double, std::ratio<1, 10'000'000>> stored(
      std::stod(Preferences::GetString("Common.Marketing.InAppReview.NextView")));
  // Takes the time from 1601 until now off the stored one; dividing what is left by an hour gives
  // a plain number.
  return (stored - (Clock::UtcNow() - sys_days(1601y / 1 / 1))) / 1h;
}

TEST(LaunchJourney, TheFirstRunShowsTheDisclaimerAndTheNextDoesNot) {
  Drive::Driver app;
  app.WaitForScene(ShellScenes::Splash);
  app.Step(0.2f);
  app.Tap("0.5,0.5");
  app.Step(1.8f);
  ASSERT_THAT(app.LoadedScenes(), ElementsAre(ShellScenes::Splash)) << "a tap during the fade-in is ignored";
  // With no patience at all, the sound must have been heard already.
  app.WaitForSound("sfx_logo_sting", 0);

  const float tapped = Time::Now();
  app.Tap("0.5,0.5");
  app.WaitForScene(ShellScenes::Disclaimer);
  EXPECT_NEAR(Time::Now() - tapped, 1.5f, 0.1f);
  // Stored as soon as the disclaimer is up, before it is closed.
  EXPECT_EQ(Preferences::GetInt(PlayerPrefKeys::HasVeskoSystemBrickDisclaimerBeenViewed), 1);

  app.StepOnce();
  // Two quick taps on the button must still open the home screen only once, as the count of its
  // event shows.
  app.Tap("CloseButton");
  app.Tap("CloseButton");
  app.Step(2);
  EXPECT_THAT(app.LoadedScenes(), ElementsAre(ShellScenes::Home));
  const auto journal = app.TakeJournal();
  EXPECT_THAT(journal.events, Contains("screen_home_screen").Times(1));
  EXPECT_THAT(journal.missing, IsEmpty());
  EXPECT_EQ(Preferences::GetInt(PlayerPrefKeys::ShouldUseEnglishVo), 1);
  EXPECT_NEAR(HoursUntilTheReviewPrompt(), 24, 0.01);

  // Reads the preferences back from where they are kept, so the second start depends on what was
  // really saved.
  Preferences::Reload();
  Scenes::Load(Bootstrap::SceneName);
  app.WaitForScene(ShellScenes::Splash);
  // No tap is given this time, neither to the splash nor to a disclaimer, so the app has to get
  // here by itself.
  app.WaitForScene(ShellScenes::Home, 6);
}

// Nothing is replaced here: a parent changes the language, and then the child plays.
TEST(LaunchJourney, LeadsThroughTheGateToTheParentCentreAndThroughTheTeaPartyAndWarnsOfNothing) {
  static Strings warnings;  // the listener outlives this test
  Log::OnMessage().Add([](const LogEntry& entry) {
    if (entry.level == LogLevel::Warning) warnings.push_back(entry.message);
  });
  Drive::Driver app({.overrides = {"Device.Locale=en"}});
  // Waits until the scene stands alone and nothing blocks input any more, as a tap made sooner
  // could be lost. The journal is then taken, so each arrival must bring its own event exactly
  // once.
  const auto arriveAt = [&](const char* scene, const char* event) {
    app.WaitUntil([&] { return app.LoadedScenes() == Strings{scene} && !Scenes::FindNode("InputBlocker"); },
                  app.Patience, scene);
    app.Step(0.5f);
    const auto journal = app.TakeJournal();
    EXPECT_THAT(journal.events, Contains(event).Times(1));
    EXPECT_THAT(journal.missing, IsEmpty());
    // The home screen is the bottom of the navigation stack, and the other scenes stand one above
    // it. Comparing with a std::string compares the text and not the pointers.
    EXPECT_EQ(StackDepth(), scene == std::string(ShellScenes::Home) ? 0 : 1);
  };
  const auto centredCover = [] { return Scenes::FindFirst<CoverFlowLayout>()->CurrentIndex; };
  app.WaitForScene(ShellScenes::Disclaimer);
  app.StepOnce();
  app.Tap("CloseButton");
  arriveAt(ShellScenes::Home, "screen_home_screen");

  // Moves to cover 1, so that coming back from the parent centre can be seen to keep the place and
  // not just to start at 0.
  app.Drag("0.7,0.5", "0.3,0.5");
  // The four keys type 1985, a grown-up's year.
  for (const char* key : {"ParentCenterButton", "Key1", "Key9", "Key8", "Key5"}) app.Tap(key);
  arriveAt(ShellScenes::Parents, "screen_parent_center_home");
  for (const char* button : {"SettingsTab", "LanguageButton", "@LanguageSelectButton:2", "ExitButton"}) {
    app.Tap(button);
    app.Step(0.3f);
  }
  arriveAt(ShellScenes::Home, "screen_home_screen");
  EXPECT_EQ(centredCover(), 1);
  app.Tap("ParentCenterButton");
  // The gate must already speak the language just chosen, without a restart.
  EXPECT_EQ(Scenes::FindFirst<AgeGate>()->titleText->Text(), Translations::Get("ParentGate/pg_title", "Arabic"));
  app.Back();

  // Back to cover 0, the tea party, which the tap in the middle then opens.
  app.Drag("0.3,0.5", "0.7,0.5");
  app.Step(0.6f);
  app.Tap("0.5,0.52");
  arriveAt("SCN_TeaParty", "pack_entered");
  app.Tap("Home");
  arriveAt(ShellScenes::Home, "pack_exited");
  EXPECT_EQ(centredCover(), 0);
  EXPECT_THAT(warnings, IsEmpty());
}

class OfflineLaunch : public testing::TestWithParam<const char*> {};

TEST_P(OfflineLaunch, ReachesTheHomeScreenWithoutWaitingForAnything) {
  // The server lives only until the end of this statement. Its address stays well formed, but
  // nothing answers there any more.
  const std::string deadHost = LoopbackServer().Url();
  Web::SetReachability(Reachability::None);
  // Without this the disclaimer would come up and need a tap.
  Preferences::SetInt(PlayerPrefKeys::HasVeskoSystemBrickDisclaimerBeenViewed, 1);
  App::Options options{.overrides = {fmt::format("App.Deployment={}", GetParam())}};
  // Every host is pointed at the dead address, so a request made in spite of the missing network
  // fails too.
  for (const char* host : {Hosts::ObjectStorage, Hosts::CrossPromo, Hosts::Support, Hosts::ContentPacks}) {
    options.overrides.push_back(fmt::format("{}={}", host, deadHost));
  }
  Drive::Driver app(options);
  app.WaitForEvent("screen_home_screen", 6);
  // Leaves time for late failures to turn up while the app is still running.
  app.Step(2);
}

INSTANTIATE_TEST_SUITE_P(, OfflineLaunch, testing::Values("production", "staging"));

TEST(LaunchJourney, ALaunchLinkWaitsBehindTheGateWhileTheAppStarts) {
  Drive::Driver app({.link = "vesko://opengatedurl/https%3A%2F%2Fexample.org"});
  app.WaitForScene(ShellScenes::Disclaimer);
  // The link arrives percent-encoded, with %3A for the colon and %2F for a slash. It must not open
  // before the gate is passed, which already stands over the disclaimer.
  EXPECT_THAT(app.TakeJournal().events, Not(Contains(HasSubstr("open_link"))));
  for (const char* key : {"Key1", "Key9", "Key8", "Key5"}) app.Tap(key);
  app.WaitForEvent("open_link https://example.org", 1);
}

TEST(LaunchJourney, ASceneOpenedByNameIsReadyAndLeadsBackHome) {
  Drive::Driver app("Showcase");
  EXPECT_THAT(app.LoadedScenes(), ElementsAre("Showcase"));
  // No home screen was opened before this scene, yet the back key must lead to one.
  app.Back();
  app.WaitForEvent("screen_home_screen", 1);
}

// The real home screen, whose every cover opens a sample scene that has only a home button.
class PlaypackJourney : public testing::Test {
 protected:
  PlaypackJourney() {
    // Puts the sample scene behind each product's own scene name, so any cover can be opened.
    for (const auto& pack : Assets::LoadFolder<IAPProductData>({})) {
      Scenes::Register({pack->sceneName, BuildSamplePack});
    }
    Scenes::Load(ShellScenes::Home);
    WaitForHome();
  }

  static void BuildSamplePack(Ref<Node> stage) {
    BuildBareScene(stage);
    Content::Ui::IconButton(Content::Ui::Canvas(stage, "Hud"), "SampleHome", "home", Color::White)->onClick.Add([] {
      // Leaving a playpack means taking its command off the navigation stack, which brings back
      // the home screen.
      NavigationService::Instance()->PopNavigationCommand();
    });
  }

  // Finds a cover by its distance from the centre: 0 is the centred one, 1 the next. Covers that
  // are still sliding match no whole offset, so call this only once they have come to rest;
  // otherwise it throws.
  static Ref<AbstractCoverFlowCell> CoverAt(float offset) {
    for (const auto& cell : Scenes::FindFirst<CoverFlowView>()->Cells()) {
      if (cell && std::abs(cell->FlowIndexOffset - offset) < 0.01f) return cell;
    }
    throw Drive::Failure("no cover stands there");
  }
  static ProductPtr CentredPack() { return CoverAt(0)->Data()->model; }

  void WaitUntilAlone(const std::string& scene) {
    app.WaitUntil([&] { return app.LoadedScenes() == Strings{scene}; }, app.Patience, scene + " alone");
  }
  void WaitForHome() {
    WaitUntilAlone(ShellScenes::Home);
    // Gives the covers time to settle, which CoverAt needs.
    app.Step(1);
    EXPECT_EQ(StackDepth(), 0);
  }

  Drive::Driver app{BuildBareScene};
};

TEST_F(PlaypackJourney, ACoverIsCentredOpenedAndLeftAgain) {
  // Remembered before the tap, because the offsets change as the covers slide.
  const ProductPtr pack = CoverAt(1)->Data()->model;
  app.Tap(CoverAt(1));
  app.Step(1);
  ASSERT_EQ(CentredPack(), pack);

  app.Tap(CoverAt(0));
  app.WaitForScene(SceneLoader::SceneName);
  // The event must be there as soon as the loading scene is, not only when the playpack opens.
  app.WaitForEvent("pack_entered", 0);
  Strings heard;
  // The loader exists only from here on, and the reveal has not begun, so both callbacks are
  // caught in order.
  SceneLoader::Instance()->onRevealBegin.Add(Unowned, [&] { heard.push_back("begin"); });
  SceneLoader::Instance()->onRevealComplete.Add(Unowned, [&] { heard.push_back("complete"); });
  app.WaitForNode("Rug", 0);
  app.WaitForNode("CircleReveal");
  WaitUntilAlone(pack->sceneName);
  EXPECT_THAT(heard, ElementsAre("begin", "complete"));

  app.Tap("SampleHome");
  app.WaitForEvent("pack_exited", 0);
  WaitForHome();
  EXPECT_EQ(CentredPack(), pack);
  EXPECT_THAT(app.TakeJournal().missing, IsEmpty());
}

// The centred playpack has to be downloaded, over the carrier's network.
class RemotePackJourney : public PlaypackJourney {
 protected:
  using Fault = LoopbackServer::Fault;

  RemotePackJourney() {
    // The cover hands out a const product. The cast marks that same product as remote, so the home
    // screen sees the change without being built again.
    const auto pack = std::const_pointer_cast<IAPProductData>(CentredPack());
    pack->isRemoteContent = true;
    scene = pack->sceneName;
    // Size and hash come from the very archive that the server hands out, so the entry always fits
    // the download.
    const Json entry =
        Json::Object({{"file", "pack.zip"}, {"size", archive.size()}, {"sha256", Crypto::Sha256Hex(archive)}});
    const Json packs = Json::Object({{pack->labelReference, entry}});
    server.Serve("/catalogue.json", {.body = Json::Object({{"packs", packs}}).ToText()});
    Hosts::Configure(Hosts::ContentPacks, server.Url());
    Web::SetReachability(Reachability::Carrier);
  }

  // Waits for the dialog to finish coming in before its button is tapped.
  void Answer(const char* button) {
    app.WaitForNode("UserDialogView");
    app.Step(0.5f);
    app.Tap(button);
  }
  // The driver would wait for the stalled download, so these steps go without it.
  void AgreeAndWaitForHalfTheBar() {
    app.WaitForNode("UserDialogView");
    Scenes::FindNode("PositiveButton")->Get<UiButton>()->Click();
    ASSERT_TRUE(Scenes::FindNode("LoadBar"));
    // Stops at 0.4 of the bar, or at a dialog, so that a download that fails does not leave the
    // loop running for ever. As the server is paused, the bar must not have got past 0.6.
    const auto bar = SceneLoader::Instance()->loadBarImage;
    while (bar->fillAmount < 0.4f && !Scenes::FindNode("UserDialogView")) Frame::Step();
    EXPECT_LT(bar->fillAmount, 0.6f);
  }

  LoopbackServer server;
  const std::string archive = ZipOf({{"data/Story.txt", "Once upon a time"}});
  std::string scene;
};

TEST_F(RemotePackJourney, NoAndAFailureLeadHomeAndYesOpensIt) {
  app.Tap(CoverAt(0));
  // Refusing must lead home without a single request for the archive.
  Answer("NegativeButton");
  WaitForHome();
  EXPECT_THAT(server.TakeRequestLines(), Not(Contains("GET /pack.zip")));

  // The download breaks off, so there are two dialogs to answer: the first yes starts it, and the
  // second answers the message about the failure.
  server.Serve("/pack.zip", {.body = archive, .fault = Fault::CutOff});
  app.Tap(CoverAt(0));
  Answer("PositiveButton");
  Answer("PositiveButton");
  WaitForHome();

  server.Serve("/pack.zip", {.body = archive, .fault = Fault::Pause});
  app.Tap(CoverAt(0));
  AgreeAndWaitForHalfTheBar();
  server.Resume();
  WaitUntilAlone(scene);
  // The file data/Story.txt from the archive is now found by its bare name, so the download was
  // opened and not just fetched.
  EXPECT_EQ(Assets::FindText("Story"), "Once upon a time");
}

TEST_F(RemotePackJourney, ADownloadThatIsLeftFinishesQuietlyAndIsNotAskedForAgain) {
  server.Serve("/pack.zip", {.body = archive, .fault = Fault::Pause});
  app.Tap(CoverAt(0));
  AgreeAndWaitForHalfTheBar();
  // Pressed and stepped without the driver, which would wait for the stalled download.
  Input::Inject::KeyStroke(KeyboardKey::Back);
  while (!Scenes::Find(ShellScenes::Home)) Frame::Step();
  // Let go only once the home screen is back, so the download has to finish with nobody waiting
  // for it.
  server.Resume();
  WaitForHome();

  // Nothing answers a dialog here: if the app asked again, the playpack would never stand alone
  // and the wait would fail.
  app.Tap(CoverAt(0));
  WaitUntilAlone(scene);
}

}  // namespace
}  // namespace Testing
