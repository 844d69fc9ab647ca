#include "Playpacks/00_TeaParty/shared/TeaPartyUi.h"
#include "Playpacks/00_TeaParty/table/TeaPartyActivityController.h"
#include "devtools/screenshots/ScreenshotUtility.h"
#include "engine/audio/Sounds.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/Camera.h"
#include "input/camera/CameraController.h"
#include "tests/journeys/TeaPartyJourney.h"
#include "tools/drive/DeadEnds.h"
#include "tools/drive/Target.h"

namespace Testing {
namespace {

using namespace TeaParty;

// Where the garden's activities meet.
class GardenJourney : public TeaPartyJourney {
 protected:
  struct Activity {
    const char *start, *back, *music;
    float x;
  };
  static constexpr Activity Course{"StartCourse", "CourseBack", "mus_tp_obstacle_course_loop", 12};
  static constexpr Activity Restaurant{"StartRestaurant", "RestaurantBack", "mus_tp_order_up_loop", -12};
  static constexpr Activity Tree{"StartTree", "TreeBack", "mus_tp_tree_build_loop", -33};

  static auto Table() { return Scenes::FindFirst<TeaPartyActivityController>(); }
  static Vec3 Viewpoint() { return CameraInput::CameraController::Instance()->Position(); }

  static std::vector<std::string> Music() {
    std::vector<std::string> ids = Sounds::Playing();
    std::erase_if(ids, [](const std::string& id) { return !id.starts_with("mus_"); });
    return ids;
  }

  void Start(const Activity& activity) {
    PanTo(activity.x);
    app.Tap(activity.start);
  }
};

TEST_F(GardenJourney, OneActivityAfterAnotherLeavesMusicViewAndFiguresInOrder) {
  const Vec3 track = Viewpoint();
  app.WaitUntil([] { return Zorbin()->AnimationDriver()->GetBool("isSitting") && !Zorbin()->HeldBricks().empty(); });
  const auto cup = Zorbin()->HeldBricks().front();
  for (const Activity& activity : {Course, Restaurant, Tree, Course, Tree, Restaurant, Course}) {
    SCOPED_TRACE(activity.start);
    Start(activity);
    app.Step(1);
    Drive::Finger& finger = app.GetFinger();
    finger.Down("0.6,0.62");
    finger.Hold(1.2f);
    EXPECT_THAT(Music(), ElementsAre(activity.music));
    finger.Up();
    app.Step(0.2f);
    app.Tap(activity.back);
    app.Step(3);
    EXPECT_THAT(Music(), ElementsAre("mus_tp_tea_party_loop"));
    EXPECT_TRUE(Near(Viewpoint(), {Viewpoint().x, track.y, track.z}, 0.05f));
    for (const auto figure : {Zorbin(), Ramsa()}) {
      if (figure->GetBrickConnectivity()->HasHoleConnections()) continue;
      EXPECT_FALSE(figure->AnimationDriver()->GetBool("isSitting"));
    }
  }
  EXPECT_LT(std::abs(cup->Position().x), 6) << "it stayed at the table";
  Drive::CheckForDeadEnds(app);
}

TEST_F(GardenJourney, TheToyLeftRunningKeepsOutOfTheTreesMusic) {
  app.Tap(Table()->chest);
  app.WaitUntil([] { return Table()->gabbletron->IsOn(); }, 2);
  Start(Tree);
  app.Step(1);
  ASSERT_TRUE(Table()->gabbletron->IsOn());
  EXPECT_THAT(Music(), ElementsAre(Tree.music));
  app.WaitUntil([] { return !Table()->gabbletron->IsOn(); });
  app.Step(6);
  EXPECT_THAT(Music(), ElementsAre(Tree.music));
}

// A child who strokes the lawn as soon as the garden shows, while the camera still glides in, pans it.
TEST_F(GardenJourney, TheFirstStrokeDuringTheIntroductionPans) {
  const Vec3 atRest = Viewpoint();
  LeaveGarden(Exit::HomeButton);
  app.Tap("0.5,0.52");
  app.WaitForScene("SCN_TeaParty");
  app.WaitUntil([&] { return app.LoadedScenes().size() == 1 && Viewpoint().x > atRest.x + 1; }, app.Patience,
                "the introduction's glide");
  ASSERT_TRUE(Scenes::FindNode("InputBlocker"));
  app.Drag("0.25,0.15", "0.75,0.15");
  app.Step(1);
  EXPECT_FALSE(Scenes::FindNode("InputBlocker"));
  EXPECT_LT(Viewpoint().x, atRest.x - 1);
}

TEST_F(GardenJourney, TwoFingersCannotStartTwoActivities) {
  PanTo(Tree.x + 4);
  // The restaurant's button hangs over its fullest table, which may be the one next to the tree.
  Find<TeaPartyWorldToCanvasPos>(Restaurant.start)->refTransform = Drive::Target("Table2").RequireNode();
  app.Step(0.1f);
  app.GetFinger(0).Down(Restaurant.start);
  app.GetFinger(1).Down(Drive::Target("BigTree").RequireNode()->Position() + Up * 2.2f);
  app.GetFinger(0).Up();
  app.GetFinger(1).Up();
  app.Step(1);
  EXPECT_THAT(Music(), ElementsAre(Restaurant.music));
}

TEST_F(GardenJourney, AFigureThatNoActivityHasStillAnswersATap) {
  Start(Restaurant);
  app.Step(3);
  app.Tap(Restaurant.back);
  app.Step(2);
  TakeJournal();
  app.Tap(Zorbin());
  app.WaitForSound("vo_emb_zorbin_laugh", 0.1f);
}

// To hide the game for a screenshot, the developer's tool switches every camera off, the main one too. A figure sent
// off by a tap on the lawn has then no view to turn to when she gets there.
TEST_F(GardenJourney, AFigureWalkedThereByATapArrivesWhileTheGameIsHidden) {
  Tokkel::SetActiveTokkel(Zorbin());
  const Vec3 from = Zorbin()->Position();
  app.Tap("Floor");
  const auto tool = Node::Create("Tool")->Add<ScreenshotUtility::ScreenshotUtility>();
  tool->ToggleGameVisibility();
  ASSERT_FALSE(Camera::Main());
  app.Step(20);
  EXPECT_GT(Distance(Zorbin()->Position(), from), 1);
  tool->ToggleGameVisibility();
  EXPECT_TRUE(Camera::Main());
}

// A figure is put down on the ground behind where the finger lets go, so she can be left anywhere that one can walk.
// Close behind the tunnel, a potted plant, the balloons or a restaurant's guests, no finger found her there.
TEST(Garden, WhereverAFigureStandsAFingerFindsHer) {
  constexpr float Grid = 0.25f, ViewMoves = 0.4f;
  Drive::Driver app(App::Options{.scene = "SCN_TeaParty", .size = {1024, 768}});
  app.Step(4);
  const std::vector<Ref<Node>> figures{Drive::Target("Zorbin").RequireNode(), Drive::Target("Ramsa").RequireNode()};
  const auto putAway = [&] {
    for (Ref<Node> figure : figures) figure->SetPosition({-100, 0, -100});
  };
  for (Ref<Node> figure : figures) {
    putAway();
    for (float x = -45; x <= 50; x += Grid) {
      std::vector<Vec3> spots;  // and the edges of the ground between them
      for (float z = -10; z <= 20; z += Grid) {
        const auto spot = NavMesh::NearestPoint({x, 0, z}, Grid);
        if (spot && (spots.empty() || Distance(spots.back(), *spot) > Grid / 2)) spots.push_back(*spot);
      }
      if (spots.empty()) continue;
      if (std::abs(Camera::Main()->Position().x - x) > ViewMoves) app.PanTo(x);
      for (const Vec3& spot : spots) {
        figure->SetPosition(spot);
        EXPECT_TRUE(Drive::ReachablePoint(figure)) << fmt::format("{} at {}", figure->Name(), spot);
      }
      putAway();
    }
  }
}

}  // namespace
}  // namespace Testing
