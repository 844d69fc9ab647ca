/*
 * Checks the places of the house as a player would see them, and the parts that they are made of.
 * Each place is built on a fresh stage with its own camera at three screen shapes, where the nodes
 * that the activity uses must be in view and the entrances out of it. Other tests work on the
 * house front alone, opening shutters and the door and measuring where they end up, and on
 * furniture meshes in their own space. Shutters and door are measured by their drawn bounds.
 */
#include "content/figures/Bear.h"
#include "content/house/Backyard.h"
#include "content/house/Bedroom.h"
#include "content/house/HouseRoom.h"
#include "content/house/HouseWindows.h"
#include "content/house/LivingRoom.h"
#include "content/scenery/Furniture.h"
#include "content/scenery/Outdoors.h"
#include "engine/core/Application.h"
#include "engine/render/Graphics.h"
#include "tests/support/Testing.h"

namespace Testing {
namespace {

using namespace Content;
using namespace Content::House;

// A place, the camera that looks at it and what that camera must and must not show.
struct Place {
  const char* name;
  Ref<Node> (*add)(Ref<Node> parent);
  Vec3 viewpoint, pivot;
  // The floor in plan, with the rectangle's second axis running along z.
  Rect floor;
  std::vector<std::string> seen;    // whole on every screen, for a finger to reach
  std::vector<std::string> unseen;  // beyond the edges of every screen, but on the floor that figures walk on
};

const Place Places[] = {
    {"bedroom",
     AddBedroom,
     RoomViewpoint,
     RoomPivot,
     BedroomFloor,
     {"Plinth", "CentreStage", "Sign", "Picture"},
     {"EntryLeft", "EntryRight", "WallLeft", "WallRight"}},
    {"front garden",
     AddFrontGarden,
     FrontGardenViewpoint,
     FrontGardenPivot,
     FrontGardenFloor,
     {"Window1", "Window2", "Window3", "Window4", "Window5", "Window6", "Door", "Spinner", "SeatPeg", "Home1", "Home2",
      "Home3", "Home4", "Doorstep", "SpinnerExit"},
     {}},
    {"living room",
     AddLivingRoom,
     LivingRoomViewpoint,
     LivingRoomPivot,
     LivingRoomFloor,
     {"Lava", "Board", "StartPlatform", "EndPlatform", "FurnitureSpawn", "Drawer", "Picture", "PortraitLeft",
      "PortraitRight"},
     {}},
    {"backyard",
     AddBackyard,
     BackyardViewpoint,
     BackyardPivot,
     BackyardFloor,
     {"CarSpot", "Xylophone", "Bar1", "Bar8", "HoseHolder", "BrushPeg", "WateringCanSpot", "Flower1", "Flower3",
      "Bucket", "Puddle1", "Puddle2", "MudPile", "SudsPile", "Place1", "Place2", "Place3", "Place4", "Place5"},
     {}},
};

TEST(HousePlaces, EachShowsWhatItsActivityReachesOnEveryScreenInFewDrawCalls) {
  for (const Place& place : Places) {
    // The same height at 4:3, 16:9 and 21:9, so only the width of the view changes.
    for (const Vec2& size : {Vec2(960, 720), Vec2(1280, 720), Vec2(1680, 720)}) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", place.name, size.x, size.y));
      Screen::SetSize(size.x, size.y);
      const auto stage = Node::CreateDormant("Stage");
      Outdoors::AddLighting(stage);
      const Ref<Camera> camera = Outdoors::AddCamera(stage, place.viewpoint, place.pivot);
      const Ref<Node> root = place.add(stage);
      // Of the three sizes only 960 by 720, at 1.33, is this narrow. There the drive moves to the
      // spot marked for it; places without one are left alone.
      if (Screen::Aspect() <= 1.35f && root->Find("Drive")) {
        root->Find("Drive")->SetPosition(root->Find("DriveOnNarrowScreens")->Position());
      }
      stage->Wake();
      // Tests a node's position and not its whole shape. A positive margin shrinks the area that
      // counts as the screen, and a negative one widens it. The depth must be above 0, since a
      // point behind the camera can also land within the edges.
      const auto onScreen = [&](const std::string& name, float margin) {
        const Ref<Node> node = root->FindDescendant(name);
        EXPECT_TRUE(node) << name;
        if (!node) return false;
        const Vec3 at = camera->WorldToScreen(node->Position());
        return at.z > 0 && at.x > margin && at.x < size.x - margin && at.y > margin && at.y < size.y - margin;
      };
      // The margin is 5% of the height, 36 pixels at 720, so that nothing sits right at the edge.
      for (const std::string& name : place.seen) EXPECT_TRUE(onScreen(name, size.y * 0.05f)) << name;
      for (const std::string& name : place.unseen) {
        // The node must lie more than 72 pixels beyond an edge, so that a figure waiting there
        // does not peep in.
        EXPECT_FALSE(onScreen(name, -size.y * 0.1f)) << name;
        const Vec3 at = root->FindDescendant(name)->Position();
        EXPECT_TRUE(place.floor.Contains({at.x, at.z})) << name;
      }

      Graphics::Capture().value();
      EXPECT_LE(Graphics::Statistics().drawCalls, 45);
      // Gone before the next size is tried, or its contents would be drawn and counted there too.
      DestroyNow(stage);
    }
  }
}

TEST(HousePlaces, AFigureHiddenBehindAWindowLooksOutOfItOnceItsShuttersOpen) {
  const auto stage = Node::CreateDormant("Stage");
  const HouseFrontParts house = AddHouseFront(stage, {0, 0, 4});
  // This bear is built only to learn its height, which places its eyes below.
  const float height = AddPosedBear(stage->AddChild("Bear"), Bear::Zorbin, BearPoses::Standing).height;
  ASSERT_GE(house.windows.size(), 6u);
  // Uses the bounds of what is drawn, because a door or shutter that swings about its hinge can
  // leave its node's position unchanged.
  const auto middleX = [](Ref<Node> node) { return node->Get<Renderer>()->WorldBounds().Center().x; };
  const auto middleZ = [](Ref<Node> node) { return node->Get<Renderer>()->WorldBounds().Center().z; };
  std::vector<Vec3> places;
  for (const Ref<Node>& window : house.windows) {
    SCOPED_TRACE(window->Name());
    const Ref<Node> hiding = window->Find("HidingPlace");
    ASSERT_TRUE(hiding);
    // Compares with the windows already visited, so each pair is checked once.
    for (const Vec3& other : places) EXPECT_GT(Distance(other, hiding->Position()), 1) << "a place of its own";
    places.push_back(hiding->Position());
    // It stands on the floor of the room behind, with its eyes between the sill and the top of the window.
    const Vec3 figure = hiding->Position() + HiddenFigureOffset;
    // Greater z is further into the house, so the figure stands behind the wall.
    EXPECT_GT(figure.z, window->Position().z + 0.4f);
    // Takes the eyes to be three quarters of the way up the figure: 0.9 above its feet for a
    // height of 1.2.
    const float eyes = figure.y + 0.75f * height;
    // The height of the hiding place serves as the sill, and the top of the window is
    // HouseWindowSize.y above it. The eyes keep 0.2 clear of both.
    EXPECT_GT(eyes, hiding->Position().y + 0.2f);
    EXPECT_LT(eyes, hiding->Position().y + HouseWindowSize.y - 0.2f);

    // Shut, the shutters meet in the middle; open, they stand out of the way in front of the wall.
    const Ref<Node> left = window->Find("ShutterLeft"), right = window->Find("ShutterRight");
    const float middle = window->Position().x;
    EXPECT_LT(middleX(left), middle);
    EXPECT_GT(middleX(right), middle);
    SetShuttersOpen(window, true);
    // Once open, the middle of each shutter lies beyond its own side of the window, so the opening
    // is clear.
    EXPECT_LT(middleX(left), middle - HouseWindowSize.x / 2);
    EXPECT_GT(middleX(right), middle + HouseWindowSize.x / 2);
    EXPECT_LT(middleZ(left), window->Position().z - 0.2f);
    EXPECT_LT(middleZ(right), window->Position().z - 0.2f);
    SetShuttersOpen(window, false);
    // Shut again, both lie at the same depth, flat across the window.
    EXPECT_NEAR(middleZ(left), middleZ(right), 0.01f);
  }
  // The door swings in, into the hallway.
  const float shut = middleZ(house.door);
  house.door->SetLocalEulerAngles({0, DoorOpenYaw, 0});
  // The middle of the door moves towards +z, which is into the house; swinging outwards would
  // lower it.
  EXPECT_GT(middleZ(house.door), shut + 0.5f);
  DestroyNow(stage);
}

TEST(HousePlaces, FurnitureStandsOnTheFloorAndFramesHangOnTheWall) {
  using namespace Content::Models;
  const Color color = Palette::Teal;
  // Each of these meshes has its floor at y = 0, so a room can place it at floor height without an
  // offset.
  const std::pair<const char*, MeshPtr> standing[] = {
      {"sofa", Sofa(color)},
      {"armchair", Armchair(color)},
      {"pouf", Pouf(color)},
      {"table", RoundTable(color)},
      {"bed", Bed(color)},
      {"toy chest", ToyChest(color)},
      {"bookcase", Bookcase()},
      {"lamp", FloorLamp(color)},
      {"plant", PottedPlant(color)},
      {"chest of drawers", ChestOfDrawers(color)},
      {"rug", Rug(color, color)},
      {"xylophone", House::Models::Xylophone()},
      {"hose reel", House::Models::HoseReel()},
      {"bucket", House::Models::Bucket()},
      {"mud", House::Models::MudPile()},
      {"suds", House::Models::SudsPile()},
  };
  // The tolerance of 2 cm works both ways: a piece may neither float nor sink further.
  for (const auto& [name, mesh] : standing) EXPECT_NEAR(mesh->GetBounds().min.y, 0, 0.02f) << name;
  // A frame's back is on its origin and the rest stands out in front, towards -z.
  for (const MeshPtr& frame : {Picture(color), PortraitFrame(color)}) {
    EXPECT_NEAR(frame->GetBounds().max.z, 0, 0.02f);
    EXPECT_LT(frame->GetBounds().min.z, -0.05f);
  }
  // The drawer fits its slot: it is no wider than the chest's sides leave free.
  EXPECT_LT(Drawer(color)->GetBounds().Size().x, ChestOfDrawers(color)->GetBounds().Size().x - 0.2f);
}

}  // namespace
}  // namespace Testing
