/*
 * Checks the window game from its parts up: the scrolling band and a chicken on their own, then
 * the whole activity, then the activity as one stop in a carousel. Band keeps its stage dormant so
 * that a test can change the templates before Wake, and then drives Initialize, Clear and
 * StartScrolling by hand. WindowGame lets a Driver run the activity until the arm has landed,
 * after which tests call the controller or move a finger and read back state and sounds. The
 * carousel tests move about by tapping arrows, so the order of the taps decides which activity is
 * on show. Taking the journal empties it, so a count covers only what was heard since the last
 * take.
 */
#include "Playpacks/GoForADrive/GoForADrive_AudioID.h"
#include "Playpacks/GoForADrive/WindowGames/WindowGamesArm.h"
#include "Playpacks/GoForADrive/WindowGames/WindowGamesObstacles.h"
#include "Playpacks/GoForADrive/WindowGames/WindowGamesSceneController.h"
#include "Playpacks/GoForADrive/WindowGames/WindowGamesStars.h"
#include "activity/carousel/SceneTransitionController.h"
#include "bricks/materials/KanvoBrickMaterial.h"
#include "content/common/Carousel.h"
#include "content/drive/GoForADriveScenes.h"
#include "content/drive/WindowGames.h"
#include "engine/render/Camera.h"
#include "input/camera/CameraEffects.h"
#include "tests/support/Testing.h"
#include "tools/drive/Driver.h"

namespace Testing {
namespace {

using namespace KanvoVesko::GoForADrive;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;
namespace SFX = GoForADrive_AudioID::SFX;

// ---- The band on its own, with elements two wide between bounds at -5 and 5.

class Band : public testing::Test {
 protected:
  Band() {
    band->startBounds = stage->AddChild("Start", Left * 5);
    band->endBounds = stage->AddChild("End", Right * 5);
    for (const char* name : {"A", "B", "C"}) band->foregroundTemplates.push_back(Piece(name, 2));
  }

  // The left edge lies at the piece's own origin and the right edge width further on, so a piece's
  // position is also where it starts. The width is captured by value because the builder runs
  // after Piece has returned.
  static Template<WindowGamesScrollingElement> Piece(std::string name, float width) {
    return {std::move(name), [width](Ref<Node> root) {
              const auto element = root->Add<WindowGamesScrollingElement>();
              element->startBounds = root->AddChild("StartBounds");
              element->endBounds = root->AddChild("EndBounds", Right * width);
            }};
  }
  Strings Names() const {
    Strings names;
    for (const auto& element : band->ActiveForegrounds()) names.push_back(element->GetNode()->Source().Name());
    return names;
  }

  // Members are built in the order they are declared, and band is added to stage, so stage has to
  // stay first.
  Ref<Node> stage = Node::CreateDormant("Stage");
  Ref<WindowGamesScrollingForegroundController> band = stage->Add<WindowGamesScrollingForegroundController>();
};

TEST_F(Band, TakesTheTemplatesInTurnFromAStartKeptWithinItsBounds) {
  stage->Wake();
  for (const auto& [start, clamped] : {std::pair{-9.f, -5.f}, {9.f, 5.f}, {-1.f, -1.f}}) {
    band->SetStartPosition(start);
    EXPECT_FLOAT_EQ(band->startPosition, clamped) << start;
  }
  band->SetStartPosition(-2);
  band->Initialize();
  // From -2 to 6: four elements, the fourth made from the first template again.
  EXPECT_THAT(Names(), ElementsAre("A", "B", "C", "A"));
  // Each piece begins where the last one ends, so the fourth starts at -2 + 3 * 2 = 4 and reaches
  // past the bound at 5.
  EXPECT_TRUE(Near(band->ActiveForegrounds().at(3)->GetNode()->Position(), {4, 0, 0}));

  // Back in the pool, they come out again from where the pool's cursor stopped, the entry that it grew by first.
  band->Clear();
  EXPECT_THAT(band->ActiveForegrounds(), IsEmpty());
  band->Initialize();
  // The pool holds A, B, C and the added A by now: the fourth entry leads and the first three
  // follow.
  EXPECT_THAT(Names(), ElementsAre("A", "A", "B", "C"));
}

TEST_F(Band, AnEmptyBandStartsAgainAtItsEndBound) {
  stage->Wake();
  // As on a screen so wide that the start lies beyond the end bound.
  band->SetStartPosition(50);
  // The start of 50 is clamped to 5, the end bound itself, which leaves no gap to fill.
  band->Initialize();
  ASSERT_THAT(band->ActiveForegrounds(), IsEmpty());

  band->speed = 6;
  band->StartScrolling();
  Step();
  ASSERT_EQ(CountOf(band->ActiveForegrounds()), 1);
  // The tolerance allows for the movement within the step: 0.15 is what speed 6 covers in 0.025 s.
  EXPECT_NEAR(band->ActiveForegrounds().front()->startBounds->Position().x, 5, 0.15f);
  StepSeconds(3);
  // In 3 s at speed 6 the band moves 18 units, more than the 10 between the bounds, and those 10
  // take at least five pieces of width 2.
  EXPECT_GE(CountOf(band->ActiveForegrounds()), 5);
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(Band, AFullPoolGivesNothingAndSaysSo) {
  // Covering 10 units would take 200 pieces this narrow, so the pool reaches its limit before the
  // band is full.
  band->foregroundTemplates = {Piece("Sliver", 0.05f)};
  stage->Wake();
  band->SetStartPosition(-5);
  band->Initialize();
  EXPECT_EQ(CountOf(band->ActiveForegrounds()), WindowGamesScrollingForegroundController::MaxPoolSize);
  EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("Pool is full. No further objects being added")));
}

TEST(WindowGamesChickens, OnePutAwayInTheMiddleOfAFlapFlapsAgainWhenShesBack) {
  const auto hen = Node::Create("Hen")->Add<WindowGamesChicken>();
  hen->Freak();
  ASSERT_TRUE(hen->IsFreaking());
  StepSeconds(0.5f);
  hen->GetNode()->SetActive(false);
  // Longer than a whole flap, which the last check puts at 2.1 s at most. A flag still set on her
  // return would mean that being put away had left the flap unfinished for good.
  StepSeconds(3);
  hen->GetNode()->SetActive(true);
  EXPECT_FALSE(hen->IsFreaking());
  hen->Freak();
  EXPECT_TRUE(hen->IsFreaking());
  StepSeconds(2.1f);
  EXPECT_FALSE(hen->IsFreaking());
}

// ---- The whole activity, once the arm has dropped in.

class WindowGame : public testing::Test {
 protected:
  WindowGame() {
    app.WaitForSound(SFX::windowgames_arm_drop_down_stop);
    // The result is dropped on purpose: this clears the sounds of the intro, so that tests count
    // only their own.
    app.TakeJournal();
  }

  // The index counts from the front of the band at the moment of the call, so once the band has
  // scrolled the same index can mean another element. That element must contain a node called
  // Star.
  Ref<WindowGamesAbstractObstacleElement> Star(int index) const {
    return game->foregroundObstacles->ActiveForegrounds()
        .at(index)
        ->GetNode()
        ->FindDescendant("Star")
        ->Get<WindowGamesRewardObstacleElement>();
  }
  // Empties the journal as it counts, so asking for a second id straight afterwards would find
  // nothing.
  int Count(const char* id) { return static_cast<int>(std::ranges::count(app.TakeJournal().sounds, id)); }

  Drive::Driver app{Content::WindowGames::SceneAddress};
  // Has to follow app, whose construction loads the scene that Instance looks up.
  Ref<WindowGamesSceneController> game = WindowGamesSceneController::Instance();
};

TEST_F(WindowGame, OverlappingFlightsGiveTheFullRowItsOneCelebration) {
  // Four stars leave a row of five one short, so no confetti is due however long the flights take.
  // The handler is called directly, without the arm having to touch a star.
  for (int i = 0; i < 4; ++i) game->HandleRewardCollected(Star(0));
  app.Step(2);
  EXPECT_EQ(Count(SFX::windowgames_win_confetti), 0);

  // The sixth star is caught while the fifth, which fills the row, is still in the air.
  game->HandleRewardCollected(Star(0));
  game->HandleRewardCollected(Star(1));
  app.Step(2);
  EXPECT_EQ(Count(SFX::windowgames_win_confetti), 1);
  // One step on from index 0. A celebration for the sixth star as well would have moved the colour
  // on twice.
  EXPECT_EQ(WindowGamesStarSticker::CurrentColorIndex(), 1);
  EXPECT_FLOAT_EQ(game->Speed(), 3.5f);
  // The sixth lies on the first sticker.
  EXPECT_EQ(game->rewardStickerPositions.at(0)->ChildCount(), 2);
}

TEST_F(WindowGame, HitsSlowItDownToTheStartSpeedAndNoFurther) {
  game->SetSpeed(3.5f);
  const auto element = Star(0);
  // Far more hits than the way down from 3.5 needs, so ending exactly on MinSpeed shows a floor.
  for (int i = 0; i < 10; ++i) game->HandleObstacleHit(element);
  EXPECT_FLOAT_EQ(game->Speed(), WindowGamesSceneController::MinSpeed);
}

TEST_F(WindowGame, StarsOnShowTakeEachNewColourAndThreeRowsBringBlueBack) {
  const auto look = Star(0)->GetNode()->GetInChildren<KanvoBrickMaterial>();
  // Reads the material again at each call, so the same star on show is seen to change. Alpha is
  // left out of the comparison.
  const auto rgb = [&] { return Vec3(look->GetColor().r, look->GetColor().g, look->GetColor().b); };
  EXPECT_TRUE(Near(rgb(), {0.325f, 0.718f, 0.945f}, 0.01f));
  WindowGamesStarSticker::SetNextColor();
  EXPECT_TRUE(Near(rgb(), {0.988f, 0.827f, 0.031f}, 0.01f));
  WindowGamesStarSticker::SetNextColor();
  WindowGamesStarSticker::SetNextColor();
  EXPECT_TRUE(Near(rgb(), {0.325f, 0.718f, 0.945f}, 0.01f));
}

TEST_F(WindowGame, TheArmJumpsTwiceAtMostAndADragLiftsItOnlyUpAndDown) {
  const auto arm = game->arm;
  arm->Jump();
  app.Step(0.1f);
  // The second jump comes 0.1 s into the first and becomes the double jump; the third must be
  // ignored, which the sound counts below confirm.
  arm->Jump();
  arm->Jump();
  EXPECT_TRUE(arm->IsDoubleJumping());
  // Taken once and kept, because both ids have to be counted in the same journal.
  const auto sounds = app.TakeJournal().sounds;
  EXPECT_EQ(std::ranges::count(sounds, SFX::windowgames_jump), 1);
  EXPECT_EQ(std::ranges::count(sounds, SFX::windowgames_double_jump), 1);
  app.WaitUntil([&] { return !arm->IsSingleJumping(); });
  EXPECT_NEAR(arm->Position().y, arm->groundLevel, 0.01f);

  // Held for longer than the arm allows, the drag ends by itself, and the arm falls back.
  auto& finger = app.GetFinger();
  finger.Down(arm->handTransform);
  // The finger goes sideways as well as up, so an arm that followed it freely would leave PinnedX.
  finger.MoveBy({-200, 150}, 0.3f);
  EXPECT_TRUE(arm->IsDragging());
  EXPECT_NEAR(arm->Position().x, WindowGamesArm::PinnedX, 0.001f);
  EXPECT_GT(arm->Position().y, arm->groundLevel + 0.5f);
  // With the 0.3 s of the move, the finger has now been down for about 0.9 s, and it is still down
  // when the drag is found to be over.
  app.Step(0.6f);
  EXPECT_FALSE(arm->IsDragging());
  finger.Up();
  app.WaitUntil([&] { return std::abs(arm->Position().y - arm->groundLevel) < 0.01f; });
}

// ---- In the drive's carousel, beside three activities that do nothing.

class Neighbour : public AbstractSceneController<Neighbour> {
 public:
  void HandleTimeOut() override {}
};

void BuildCarousel(Ref<Node> stage) {
  namespace Pack = Content::GoForADrive;
  std::vector<std::string> addresses;
  for (const auto& [address, index] : Pack::Activities) {
    // Added before the skip below, so that the carousel still lists the window game, whose real
    // scene is used in place of a Neighbour.
    addresses.push_back(address);
    if (index == Pack::WindowGames.index) continue;
    const Content::CarouselActivity activity{.address = address, .index = index, .gap = Pack::ActivityGap};
    Scenes::Register({address, [=](Ref<Node> own) { Content::AddActivity<Neighbour>(own, activity); }});
  }
  Content::AddCarousel(stage, addresses, Pack::ActivityGap);
  const Ref<Node> wrapper = stage->FindDescendant("CameraWrapper");
  // The effects move the camera inside its wrapper, so the camera's local position is the offset
  // they have added, and zero means it is back at rest.
  wrapper->Add<CameraEffects>()->camTransform = wrapper->FindDescendant("Camera");
}

TEST(WindowGameInTheCarousel, LeavingDuringTheIntroPutsTheCameraBackAndComingBackStartsItAgain) {
  Drive::Driver app{BuildCarousel};
  const auto carousel = SceneTransitionController::Instance();
  app.Tap("RightArrow");
  // Instance is tested first because it is empty until the scene has been loaded as a neighbour;
  // game is read only after that.
  app.WaitUntil([&] { return WindowGamesSceneController::Instance() && !carousel->IsTransitionInProgress(); });
  const auto game = WindowGamesSceneController::Instance();
  // Loaded beside DriveTime, it keeps quiet.
  EXPECT_FALSE(game->IsActiveScene());
  app.Step(3);
  EXPECT_THAT(app.TakeJournal().sounds, Not(Contains(HasSubstr("windowgames"))));

  const Ref<Node> camera = Camera::Main()->GetNode();
  app.Tap("RightArrow");
  app.WaitForSound(SFX::windowgames_intro_camera_zoom);
  EXPECT_NEAR(game->arm->Position().x, WindowGamesArm::PinnedX, 0.001f);
  EXPECT_TRUE(game->IsActiveScene());
  app.Step(1);
  EXPECT_GT(Distance(camera->LocalPosition(), Zero), 1);

  app.Tap("RightArrow");
  app.WaitUntil([&] { return !carousel->IsTransitionInProgress(); });
  app.Step(1);
  EXPECT_LT(Distance(camera->LocalPosition(), Zero), 0.05f);
  // Other events may be in the journal too; these two must be among them, or the intro would go on
  // sounding after the activity was left.
  EXPECT_THAT(app.TakeJournal().events, IsSupersetOf({"stopWindowGamesAmbienceExterior", "stopWindowGamesIntroMusic"}));
  EXPECT_FALSE(game->arm->IsTouchable() && game->foregroundObstacles->IsScrolling());

  app.Tap("LeftArrow");
  // The same Ref serves for the second visit, so the scene has to stay loaded while its neighbour
  // is on show.
  app.WaitUntil([&] { return game->IsActiveScene() && !carousel->IsTransitionInProgress(); });
  EXPECT_FALSE(game->arm->GetNode()->IsActiveSelf());
  app.WaitForSound(SFX::windowgames_arm_drop_down_stop);
  EXPECT_TRUE(game->foregroundObstacles->IsScrolling());
}

// Hidden as it slides in, until it appears at the top of the view: a tap on the screen just before that sent it up out
// of sight, and the rest of its jump, once it was shown, dropped it and started the game under the zoom.
TEST(WindowGameInTheCarousel, ATapWhileTheArmIsHiddenLeavesItToTheIntro) {
  Drive::Driver app{BuildCarousel};
  const auto carousel = SceneTransitionController::Instance();
  app.Tap("RightArrow");
  app.WaitUntil([&] { return WindowGamesSceneController::Instance() && !carousel->IsTransitionInProgress(); });
  const auto game = WindowGamesSceneController::Instance();
  app.Tap("RightArrow");
  app.WaitUntil([&] { return game->IsActiveScene() && !carousel->IsTransitionInProgress(); });
  app.Step(0.3f);
  // The test means something only while the arm is hidden; if it were already showing, the tap
  // would be an ordinary jump.
  ASSERT_FALSE(game->arm->GetNode()->IsActive());
  app.Tap("TapAnywhere");
  EXPECT_FALSE(game->arm->IsSingleJumping());
  app.WaitForSound(SFX::windowgames_intro_camera_zoom);
  // Half a second into the zoom is time enough for a jump left over from the tap to have landed
  // and started the band.
  app.Step(0.5f);
  EXPECT_FALSE(game->foregroundObstacles->IsScrolling());
  app.WaitForSound(SFX::windowgames_arm_drop_down_stop);
  EXPECT_TRUE(game->foregroundObstacles->IsScrolling());
}

}  // namespace
}  // namespace Testing
