/*
 * Checks that the beach is laid out so that its activities can be played. Views lists camera poses
 * with the paths of nodes that must or must not be visible, and the first test builds a fresh
 * beach for each pose and screen size and projects those nodes. The other tests need no camera:
 * they compare positions with the strips and radii that the beach declares, and look at the bounds
 * of single meshes.
 */
#include "content/beach/Beach.h"
#include "content/beach/BeachModels.h"
#include "content/scenery/Outdoors.h"
#include "engine/core/Application.h"
#include "engine/render/Graphics.h"
#include "tests/support/Testing.h"

namespace Testing {
namespace {

using namespace Content;
using namespace Content::Beach;

// One camera with what it must show. The pose is a function because most poses are read from nodes
// of the beach, which is built only later and once per screen size.
struct View {
  const char* name;
  // The camera's pose, from the beach.
  std::function<std::pair<Vec3, Quat>(Ref<Node> beach)> pose;
  float fieldOfView;
  std::vector<std::string> seen;    // whole on every screen, for a finger to reach
  std::vector<std::string> unseen;  // beyond the edges of every screen
};

std::pair<Vec3, Quat> PoseOf(Ref<Node> node) { return {node->Position(), node->Rotation()}; }

// Three fixed views, then one for each stage of the hunt.
std::vector<View> Views() {
  std::vector<View> views{
      {"free play",
       [](Ref<Node>) { return std::pair(FreePlayViewpoint, LookRotation(FreePlayPivot - FreePlayViewpoint)); },
       36,
       {"FreePlay/CarPark/CarSpot",
        "FreePlay/CoolBox/Lid",
        "FreePlay/CoolBox/SpawnPoint1",
        "FreePlay/CoolBox/SpawnPoint2",
        "FreePlay/Chair1/Seat",
        "FreePlay/Chair2/Seat",
        "FreePlay/HotSand",
        "FreePlay/LotionSpot",
        "FreePlay/CoffeeSpot",
        "FreePlay/BoomBoxSpot",
        "FreePlay/ToyCameraSpot",
        "FreePlay/ParasolSpot",
        "FreePlay/SunglassesSpot",
        "FreePlay/BucketSpot",
        "FreePlay/Home1",
        "FreePlay/Home2",
        "FreePlay/Home3",
        "FreePlay/Home4",
        "FreePlay/Waypoint1",
        "FreePlay/Waypoint2",
        "FreePlay/SurfStart",
        "FreePlay/SandCastleStart",
        "FreePlay/TreasureHuntStart",
        "SandCastle",
        "Surf/BeachLocation",
        "TreasureHunt/ShovelHolder/Shovel"},
       {"FreePlay/IntroStart"}},
      {"surfing",
       [](Ref<Node> beach) { return PoseOf(beach->Find("Surf/ActivityCameraPosition")); },
       36,
       {"Surf/Wave/CenterPoint", "Surf/Wave/TrickZone", "Surf/Wave/Spray", "Surf/Wave/BoardRest", "Surf/SpecialPoint1",
        "Surf/SpecialPoint2", "Surf/SpecialPoint3", "Surf/FishJump", "Surf/Confetti"},
       {"Surf/LeftBound"}},
      {"sand castle",
       [](Ref<Node> beach) {
         const Ref<Node> dolly = beach->Find("SandCastle/Dolly");
         // The camera stands out along the dolly's forward axis and looks back at it, hence the
         // minus sign.
         return std::pair(dolly->Position() + dolly->Forward() * CastleCameraDistance, LookRotation(-dolly->Forward()));
       },
       CastleFieldOfView,
       {"SandCastle", "SandCastle/BaseBrick", "SandCastle/Floor", "SandCastle/CrabBucket"},
       {}},
  };
  for (int k = 0; k < HuntStages; ++k) {
    const std::string area = fmt::format("TreasureHunt/PlayArea{}", k + 1);
    // The area must come first and end in the stage's digit, because the test works out the stage
    // from the last character of seen[0]: "TreasureHunt/PlayArea2" gives '2' - '1' = 1.
    std::vector<std::string> seen{area};
    if (k == 0)
      seen.insert(seen.end(), {"TreasureHunt/Pippies/Pippie1", "TreasureHunt/Pippies/Pippie3", "TreasureHunt/Flag"});
    if (k == 1) seen.push_back("TreasureHunt/Tree");
    // The path is captured by value, since the function is called long after this turn of the loop
    // has ended.
    views.push_back(
        {"treasure hunt", [area](Ref<Node> beach) { return PoseOf(beach->Find(area + "/CameraPose")); }, 36, seen, {}});
  }
  return views;
}

TEST(BeachPlaces, EachAreaShowsWhatItsActivityReachesOnEveryScreenInFewDrawCalls) {
  for (const View& view : Views()) {
    // The height stays the same while the shape goes from 4:3 through 16:9 to 7:3. The narrowest
    // screen is the hard one for what must be seen, the widest for what must stay hidden.
    for (const Vec2& size : {Vec2(960, 720), Vec2(1280, 720), Vec2(1680, 720)}) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", view.name, size.x, size.y));
      Screen::SetSize(size.x, size.y);
      // Kept dormant until lights, beach and camera are all in place, then woken as a whole.
      const auto stage = Node::CreateDormant("Stage");
      Outdoors::AddLighting(stage);
      const Ref<Node> beach = AddBeach(stage);
      const auto [position, rotation] = view.pose(beach);
      // The camera is given a point to look at, so the rotation becomes a point one unit ahead of
      // it.
      const Ref<Camera> camera = Outdoors::AddCamera(stage, position, position + rotation * Forward, view.fieldOfView);
      stage->Wake();
      // A positive margin shrinks the screen and a negative one widens it. The depth has to be
      // checked as well, because a point behind the camera can still project between the edges.
      const auto onScreen = [&](Vec3 point, float margin) {
        const Vec3 at = camera->WorldToScreen(point);
        return at.z > 0 && at.x > margin && at.x < size.x - margin && at.y > margin && at.y < size.y - margin;
      };
      for (const std::string& name : view.seen) {
        const Ref<Node> node = beach->Find(name);
        ASSERT_TRUE(node) << name;
        // At a height of 720 the node must lie at least 36 pixels inside the edges.
        EXPECT_TRUE(onScreen(node->Position(), size.y * 0.05f)) << name;
      }
      for (const std::string& name : view.unseen) {
        const Ref<Node> node = beach->Find(name);
        ASSERT_TRUE(node) << name;
        // Here the margin is -72 pixels, so a node that is only just off the screen still fails.
        EXPECT_FALSE(onScreen(node->Position(), -size.y * 0.1f)) << name;
      }
      if (std::string(view.name) == "treasure hunt") {
        // Every mound that its stage can lay is in view: 0 to 4 along x from its place, 10 apart towards -z.
        const int k = view.seen[0].back() - '1';
        const Vec3 spawn = beach->Find("TreasureHunt/MoundSpawn")->Position();
        for (int i = 0; i < 3; ++i) {
          // The two ends are enough: if both are in view, so is the straight line between them.
          for (const float r : {0.f, 4.f}) {
            const Vec3 mound = spawn + Vec3(HuntStageSpacing * k + r, 0, -HuntMoundSpacing * i);
            EXPECT_TRUE(onScreen(mound, size.y * 0.05f)) << "mound " << i << " at " << r;
          }
        }
      }
      // A frame has to be drawn before the statistics have any draw calls to report.
      Graphics::Capture().value();
      EXPECT_LE(Graphics::Statistics().drawCalls, 60);
      // Cleared away before the next size, so that only one beach is ever drawn and counted.
      DestroyNow(stage);
    }
  }
}

// The stage is never woken, as only the positions of its nodes are read.
TEST(BeachPlaces, TheHuntsStagesLieOnTheirStripBetweenTheirGroynesAndAwayFromTheHotSand) {
  const auto stage = Node::CreateDormant("Stage");
  const Ref<Node> beach = AddBeach(stage);
  const Vec3 spawn = beach->Find("TreasureHunt/MoundSpawn")->Position();
  const Vec3 hotSand = beach->Find("FreePlay/HotSand")->Position();
  EXPECT_LT(HotSandRadius, 2.5f);
  // The strip is a rectangle on the ground, so its y and height run along z, and their sum is the
  // edge nearest the sea.
  EXPECT_LT(HuntStrip.y + HuntStrip.height, ShoreZ) << "dry";
  for (int k = 0; k < HuntStages; ++k) {
    SCOPED_TRACE(k);
    const Ref<Node> area = beach->Find(fmt::format("TreasureHunt/PlayArea{}", k + 1));
    ASSERT_TRUE(area);
    // Each stage has its own pair of groynes, looked up below its own area.
    const float left = area->Find("LeftObstacle")->Position().x, right = area->Find("RightObstacle")->Position().x;
    for (int i = 0; i < 3; ++i) {
      for (const float r : {0.f, 4.f}) {
        const Vec3 mound = spawn + Vec3(HuntStageSpacing * k + r, 0, -HuntMoundSpacing * i);
        EXPECT_TRUE(HuntStrip.Contains({mound.x, mound.z}));
        // Room to walk round it, between the groynes.
        EXPECT_GT(mound.x, left + 1.5f);
        EXPECT_LT(mound.x, right - 1.5f);
        // Leaves four units of sand between the mound's centre and the rim of the hot patch.
        EXPECT_GT(Distance(mound, hotSand), HotSandRadius + 4);
      }
    }
  }
  // The free play's figures walk on sand, short of the sea.
  for (int i = 1; i <= 4; ++i) {
    const Vec3 home = beach->Find(fmt::format("FreePlay/Home{}", i))->Position();
    EXPECT_TRUE(FreePlayFloor.Contains({home.x, home.z}));
    // The homes keep a full unit away from the water, while the floor as a whole need only end
    // before it.
    EXPECT_LT(home.z, ShoreZ - 1);
  }
  EXPECT_LT(FreePlayFloor.y + FreePlayFloor.height, ShoreZ);
  DestroyNow(stage);
}

TEST(BeachPlaces, PropsStandOnTheGround) {
  using namespace Content::Beach::Models;
  // A prop whose lowest point is at its own y = 0 can be placed at ground level without sinking in
  // or floating. The tolerance allows 3 hundredths either way.
  const std::pair<const char*, MeshPtr> standing[] = {
      {"cool box", CoolBox()},
      {"chair", BeachChair(Palette::Teal)},
      {"boom box", BoomBox()},
      {"parasol", Parasol(Palette::Red)},
      {"camera", ToyCamera()},
      {"lotion", LotionBottle()},
      {"coffee", CoffeeCup()},
      {"bucket", SandBucket(Palette::Blue)},
      {"spade", Spade(Palette::Blue)},
      {"castle", SandCastle()},
      {"mound", Mound()},
      {"crab", Crab()},
      {"flag", Flag()},
      {"palm", PalmTree()},
      {"groyne", Groyne(10)},
      {"hut", BeachHut(Palette::Blue)},
      {"windbreak", Windbreak()},
  };
  for (const auto& [name, mesh] : standing) EXPECT_NEAR(mesh->GetBounds().min.y, 0, 0.03f) << name;
  // The wave is judged by its width instead, which must exceed twice WaveWidth.
  EXPECT_GT(Wave()->GetBounds().Size().x, WaveWidth * 2) << "beyond the edges of the screen";
}

}  // namespace
}  // namespace Testing
