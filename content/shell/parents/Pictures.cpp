/*
 * Draws the parent centre's illustrations by arranging bears and models in a Portrait and
 * rendering it to a sprite. Most of the pictures start from a stage or from Lawn, which adds one
 * enlarged bear with its shade, and then place props round it by position, turn and scale. A
 * smaller z is nearer the viewer, so props with a negative z stand in front and scenery with a
 * large z stands behind. The public functions go through Once, so a picture is drawn when first
 * asked for and shared afterwards.
 */
#include "content/shell/parents/Pictures.h"

#include "content/beach/BeachModels.h"
#include "content/drive/PackingModels.h"
#include "content/figures/Bear.h"
#include "content/house/Backyard.h"
#include "content/house/LivingRoom.h"
#include "content/kit/MeshKit.h"
#include "content/scenery/Countryside.h"
#include "content/scenery/FarmAnimals.h"
#include "content/scenery/FarmModels.h"
#include "content/scenery/Furniture.h"
#include "content/scenery/HouseFront.h"
#include "content/scenery/Outdoors.h"
#include "content/scenery/Vehicles.h"
#include "content/shell/home/CoverArt.h"
#include "content/toybox/BrickKind.h"
#include "content/toybox/Holdables.h"

namespace Content::Parents::Pictures {
namespace {

using namespace Palette;
using CoverArt::Place;

constexpr float BearScale = 1.55f;

// One bear, close up, on the lawn or other ground.
Portrait Lawn(Color sky, Bear bear, BearPose pose, Vec3 position, float yaw, Color ground = Grass) {
  // The shade lies on the ground at height 0, whatever the bear's own height. A bear leaping at
  // {0, 0.7, 0.4} has its shade at {0, 0, 0.4}, which is what makes it look airborne.
  Portrait picture = CoverArt::Stage(sky, ground);
  CoverArt::AddShade(picture, ground, {position.x, 0, position.z}, 0.9f);
  // The bear is first put into a portrait of its own, at the origin, so that its parts can be
  // scaled together. Nothing but that portrait's subjects is used.
  Portrait figure;
  AddToPortrait(figure, bear, pose, {}, yaw);
  for (Portrait::Subject subject : figure.subjects) {
    // Multiplying from the left scales the finished figure about its origin and then moves it, so
    // `position` itself is not scaled. Scaling the parts about their own centres would pull the
    // figure apart.
    subject.pose = Trs(position, Identity, Vec3(BearScale)) * subject.pose;
    picture.subjects.push_back(std::move(subject));
  }
  return picture;
}

SpritePtr DrawFamily() {
  // This picture sets its own wide format of 1000 by 400 and has no stage, sky or ground. The
  // bears stand 1.15 apart with the two waving ones a little ahead, and the turns mirror each
  // other about 180: 165 and 195 at the ends, 172 and 188 between.
  Portrait picture{.width = 1000, .height = 400, .angles = {6, 0}, .zoom = 0.98f};
  AddToPortrait(picture, Bear::Quorrin, BearPoses::Standing, {-2.3f, 0, 0.3f}, 165);
  AddToPortrait(picture, Bear::Zorbin, BearPoses::Waving, {-1.15f, 0, -0.4f}, 172);
  AddToPortrait(picture, Bear::Koshel, BearPoses::Standing, {0, 0, 0.4f});
  AddToPortrait(picture, Bear::Tuvva, BearPoses::Waving, {1.15f, 0, -0.4f}, 188);
  AddToPortrait(picture, Bear::Ramsa, BearPoses::Standing, {2.3f, 0, 0.3f}, 195);
  return picture.ToSprite();
}

SpritePtr DrawTeaTime() {
  Portrait picture = Lawn(Blue, Bear::Ramsa, BearPoses::Waving, {0.3f, 0, 1}, 190);
  // The crockery is scaled to more than twice its size, beyond the bear's own 1.55, so that it
  // still reads as the subject beside a close-up figure.
  Place(picture, ItemShapes::Jug(Red, Honey).model, {-1, 0, -1.3f}, 90, 2.1f);
  Place(picture, ItemShapes::Cup(Yellow).model, {1, 0, -1.5f}, -90, 2.2f);
  return picture.ToSprite();
}

SpritePtr DrawObstacleCourse() {
  Portrait picture = Lawn(Teal, Bear::Zorbin, BearPoses::Leaping, {0, 0.7f, 0.4f}, 160);
  MeshKit hurdle;
  // One cone is placed at x = 1.4 and mirrored to the other side. The bar is given from -1.4 to
  // 1.4 and spans both, so it needs no mirroring. Moving the cones means moving the bar's ends
  // too.
  hurdle.Cone(0.42f, 0.1f, 1).At(1.4f, 0, 0).Mirror().Paint(Orange);
  hurdle.Cone(0.28f, 0.22f, 0.2f).At(1.4f, 0.48f, 0).Mirror().Paint(Ivory);
  hurdle.Capsule({-1.4f, 0.4f, 0}, {1.4f, 0.4f, 0}, 0.08f).Paint(Yellow);
  Place(picture, hurdle.Build(), {0, 0, -1});
  return picture.ToSprite();
}

SpritePtr DrawRestaurant() {
  Portrait picture = Lawn(Coral, Bear::Zorbin, BearPoses::Laughing, {-0.5f, 0, 0.8f}, 165);
  Place(picture, ItemShapes::Plate(Blue).model, {0.6f, 0, -1.3f}, 0, 2.6f);
  // The cupcake shares the plate's x and z and is raised by 0.12 to stand on it. The two have to
  // be moved together.
  Place(picture, ItemShapes::Food(Snack::Cupcake).model, {0.6f, 0.12f, -1.3f}, 0, 2.4f);
  Place(picture, Models::Tulip(Pink), {1.4f, 0, 0.6f}, 0, 3);
  return picture.ToSprite();
}

SpritePtr DrawBigTree() {
  Portrait picture = CoverArt::Stage(Violet, Grass);
  Place(picture, Models::Tree(), {0, 0, 1.2f}, 0, 0.92f);
  // Two bricks lie on the ground, the third sits above the first, and the last two are up in the
  // tree, far enough forward to show against it.
  const std::array<Vec3, 5> places{
      {{-1, 0, -1.2f}, {0.9f, 0, -1.3f}, {-0.8f, 0.58f, -1.2f}, {0.75f, 2.1f, -0.4f}, {-0.7f, 2.7f, -0.3f}}};
  for (int i = 0; i < CountOf(places); ++i) {
    // The turn falls by 14 degrees a brick, giving 20, 6, -8, -22 and -36, so that they don't look
    // lined up. The colour comes from the same index, so Toys must have at least as many colours
    // as there are places.
    picture.Add(BrickKind{{2, 2}}.WholeMesh(), Trs(places[i], Euler(0, 20.f - 14 * i, 0), Vec3(1.2f)), Toys[i]);
  }
  return picture.ToSprite();
}

// A model built on nodes, as the scenes have it.
void PlaceBuilt(Portrait& picture, const std::function<void(Ref<Node>)>& build, Vec3 position, float yaw, float scale) {
  // The node is a throwaway that lives just long enough to be added to the picture. `build` must
  // therefore put everything under it at once, and must not keep a reference to it, because the
  // node is destroyed before this function returns.
  const Ref<Node> model = Node::CreateDormant("Model");
  build(model);
  picture.Add(model, Trs(position, Euler(0, yaw, 0), Vec3(scale)));
  DestroyNow(model);
}

SpritePtr DrawPacking() {
  Portrait picture = Lawn(Teal, Bear::Koshel, BearPoses::Cheering, {-0.75f, 0, 0.9f}, 165);
  // Lawn shades the ground under the bear alone, so the luggage gets a shade of its own at the
  // suitcase's place.
  CoverArt::AddShade(picture, Grass, {0.95f, 0, -0.9f}, 0.8f);
  Place(picture, Drive::PackingModels::Suitcase(Red), {0.95f, 0, -0.9f}, -15, 1.5f);
  // Raised by 0.75 to lie on top of the suitcase. A change to the suitcase's scale of 1.5 changes
  // the height needed here.
  Place(picture, Drive::PackingModels::TeddyHoldall(Yellow), {0.9f, 0.75f, -0.95f}, 10, 1.4f);
  Place(picture, Drive::PackingModels::PicnicBasket(), {-1.3f, 0, -1.3f}, 20, 1.4f);
  return picture.ToSprite();
}

SpritePtr DrawOnTheRoad() {
  Portrait picture = CoverArt::Stage(Blue, Grass);
  // The scene is layered from back to front: the pump and the hedge at the rear, then the road
  // with the van on it, then the bear and the cone on the near side.
  Place(picture, Models::FuelPump(), {-1.35f, 0, 1.9f}, 0, 0.75f);
  Place(picture, Models::Hedge(8), {0.6f, 0, 1.7f}, 0, 0.5f);
  Place(picture, Countryside::RoadModel(14), {0, 0, 0.2f}, 0, 0.36f);
  CoverArt::AddShade(picture, Color::Hex(0x707d99), {0.1f, 0, 0.2f}, 1.1f);  // on the tarmac
  // The van stands at the same point as the shade above, so both must move together.
  PlaceBuilt(picture, [](Ref<Node> model) { AddCamperVan(model); }, {0.1f, 0, 0.2f}, 110, 0.48f);
  Place(picture, Models::TrafficCone(), {1.55f, 0, -1.3f}, 0, 0.8f);
  AddToPortrait(picture, Bear::Zorbin, BearPoses::Waving, {-1.2f, 0, -1.1f}, 160);
  return picture.ToSprite();
}

SpritePtr DrawWindowGame() {
  Portrait picture = Lawn(Coral, Bear::Zorbin, BearPoses::Leaping, {-0.6f, 0.9f, 0.2f}, 160);
  PlaceBuilt(picture, [](Ref<Node> model) { AddCow(model); }, {0.95f, 0, 0.7f}, -120, 0.75f);
  MeshKit star;
  // The star's outline has its corners rounded before it is extruded, so the rounding runs through
  // the whole thickness.
  star.Extrude(Outlines::Rounded(Outlines::Star(5, 0.42f, 0.2f), 0.06f), 0.14f, 0.05f).Paint(Yellow).Glow(0.4f);
  Place(picture, star.Build(), {0.2f, 2.9f, 0.2f});
  return picture.ToSprite();
}

SpritePtr DrawGiantStatue() {
  Portrait picture = Lawn(Violet, Bear::Koshel, BearPoses::Waving, {1.05f, 0, -0.6f}, 200);
  const Color peanut = Color::Hex(0xd9a066);
  // The statue is stacked in layers of 0.48, which is 0.4 at the brick's scale of 1.2. Two bricks
  // stand side by side as feet, two single ones bridge them as a body, two more make the arms at
  // 1.44 and one the head at 1.92. With another scale these heights would leave gaps or overlap.
  const std::array<Vec3, 7> places{{{-0.9f, 0, 0.6f},
                                    {-0.1f, 0, 0.6f},
                                    {-0.5f, 0.48f, 0.6f},
                                    {-0.5f, 0.96f, 0.6f},
                                    {-0.9f, 1.44f, 0.6f},
                                    {-0.1f, 1.44f, 0.6f},
                                    {-0.5f, 1.92f, 0.6f}}};
  for (const Vec3& place : places) picture.Add(BrickKind{{2, 2}}.WholeMesh(), Trs(place, Identity, Vec3(1.2f)), peanut);
  picture.Add(BrickKind{{2, 2}}.WholeMesh(), Trs({-1.3f, 0, -1.2f}, Euler(0, 25, 0), Vec3(1.2f)), Red);
  return picture.ToSprite();
}

// Indoors, the stage's sky is the wallpaper and its ground the floorboards.
constexpr Color Wallpaper = Color::Hex(0xffd9b8), Floorboards = Color::Hex(0xd9a066);

// A robot of bricks, as the bedroom's models are built, on a baseplate.
void PlaceBrickRobot(Portrait& picture, Vec3 position, float yaw) {
  // The scale is worked into the layer height and the stud pitch as well as into the bricks, so
  // the pieces still meet if it is changed.
  constexpr float Scale = 1.1f, Layer = LayerHeight * Scale, Stud = StudPitch * Scale;
  struct Piece {
    BrickSize size;
    Color color;
    Vec3 at;  // in studs across and layers up
  };
  // Positions are the centres of the pieces across. A brick two studs wide at 0 reaches from -1 to
  // 1, so an arm one stud wide at 1.5 reaches from 1 to 2 and just touches it. The legs at -0.5
  // and 0.5 fill the same width as the body above them.
  const std::array<Piece, 8> pieces{{{{4, 2}, Green, {0, 0, 0}},
                                     {{1, 2}, Blue, {-0.5f, 1, 0}},
                                     {{1, 2}, Blue, {0.5f, 1, 0}},
                                     {{2, 2}, Red, {0, 2, 0}},
                                     {{2, 2}, Red, {0, 3, 0}},
                                     {{1, 2}, Yellow, {-1.5f, 3, 0}},
                                     {{1, 2}, Yellow, {1.5f, 3, 0}},
                                     {{2, 2}, Ivory, {0, 4, 0}}}};
  // The pieces are placed in the robot's own axes, and this turns and moves them as one. Turning
  // each brick by itself would break up the robot.
  const Mat4 place = Trs(position, Euler(0, yaw, 0));
  for (const Piece& piece : pieces) {
    const Vec3 at(piece.at.x * Stud, piece.at.y * Layer, piece.at.z * Stud);
    picture.Add(BrickKind{piece.size}.WholeMesh(), place * Trs(at, Identity, Vec3(Scale)), piece.color);
  }
  MeshKit eyes;
  eyes.Ball({0.2f, 0.2f, 0.06f}).At(0.2f, 0, 0).Mirror().Paint(Ink);
  // The head is the piece on layer 4, so 4.5 layers up is the middle of its height.
  Place(picture, eyes.Build(), position + Vec3(0, 4.5f * Layer, -Stud - 0.02f), yaw);
}

SpritePtr DrawBedroomBuilders() {
  Portrait picture = CoverArt::Stage(Wallpaper, Floorboards);
  Place(picture, Models::Bed(Blue), {-1.3f, 0, 2.2f}, 0, 0.7f);
  Place(picture, Models::ToyChest(Coral), {1.5f, 0, 2.2f}, -15, 0.75f);
  Place(picture, Models::Rug(Butter, Teal), {0, 0, -0.3f}, 0, 0.75f);
  // The robot and the loose bricks are raised by 0.03 so that they rest on the rug and do not sink
  // into it.
  PlaceBrickRobot(picture, {0.55f, 0.03f, 0}, -12);
  picture.Add(BrickKind{{2, 2}}.WholeMesh(), Trs({1.5f, 0.03f, -1.2f}, Euler(0, 30, 0), Vec3(1.1f)), Violet);
  picture.Add(BrickKind{{2, 1}}.WholeMesh(), Trs({-0.2f, 0.03f, -1.5f}, Euler(0, -20, 0), Vec3(1.1f)), Orange);
  AddToPortrait(picture, Bear::Zorbin, BearPoses::Cheering, {-1.15f, 0, -0.4f}, 160);
  return picture.ToSprite();
}

SpritePtr DrawSpinAndFind() {
  Portrait picture = CoverArt::Stage(Blue, Grass);
  const Ref<Node> front = Node::CreateDormant("Model");
  const HouseFrontParts house = AddHouseFront(front);
  // This is the sixth window, so the house front must have at least that many.
  const Ref<Node> window = house.windows.at(5);
  // The shutters have to be open, or they would cover the bear that is added behind them.
  SetShuttersOpen(window, true);
  const Vec3 behind = window->Find("HidingPlace")->LocalPosition() + HiddenFigureOffset;
  // The bear is made a child of the window, in the window's own space, so it follows the house
  // when the whole front is scaled to 0.45 below.
  AddPosedBear(window->AddChild("Tuvva", behind, Euler(0, 180, 0)), Bear::Tuvva, BearPoses::Laughing);
  picture.Add(front, Trs({-0.2f, 0, 1.6f}, Identity, Vec3(0.45f)));
  // The house, the window and the bear all belong to this node, so none of those references may be
  // used after this.
  DestroyNow(front);
  MeshKit star;
  star.Extrude(Outlines::Rounded(Outlines::Star(5, 0.36f, 0.17f), 0.05f), 0.12f, 0.04f).Paint(Yellow).Glow(0.5f);
  Place(picture, star.Build(), {1.55f, 2.1f, 0.8f});
  AddToPortrait(picture, Bear::Zorbin, BearPoses::Waving, {-1.2f, 0, -0.9f}, 150);
  return picture.ToSprite();
}

SpritePtr DrawFloorIsLava() {
  Portrait picture = CoverArt::Stage(Wallpaper, Floorboards);
  const Ref<Node> room = Node::CreateDormant("Model");
  // The whole living room is built to get at its lava, and just that part is added to the picture.
  // The search has to come before the room is destroyed, and the room must have a node of that
  // name.
  picture.Add(House::AddLivingRoom(room)->Find("Lava"), Trs({0, 0, 0.2f}, Identity, Vec3(0.78f)));
  DestroyNow(room);
  Place(picture, Models::Sofa(Coral), {0, 0, 2.6f}, 0, 0.8f);
  Place(picture, Models::Pouf(Teal), {-1, 0, -0.5f}, 0, 1.1f);
  Place(picture, Models::Pouf(Violet), {1.05f, 0, 0.4f}, 0, 1.1f);
  // The bear is in the air between the two poufs, which stand at about -1 and 1 with the lava
  // under them.
  AddToPortrait(picture, Bear::Zorbin, BearPoses::Leaping, {0, 0.95f, -0.1f}, 125);
  return picture.ToSprite();
}

SpritePtr DrawMagicXylophone() {
  Portrait picture = Lawn(Teal, Bear::Tuvva, BearPoses::Laughing, {-0.85f, 0, 0.7f}, 165);
  CoverArt::AddShade(picture, Grass, {0.6f, 0, -0.9f}, 0.9f);
  Place(picture, House::Models::Xylophone(), {0.6f, 0, -0.9f}, -25, 1.45f);
  Place(picture, Models::Tulip(Pink), {1.6f, 0, 0.9f}, 0, 2);
  MeshKit notes;
  // Adds a tilted head and an upright stem to the shared kit, the stem being offset from `at` by
  // 0.09 to the side and 0.25 upwards. All the notes end up in one mesh, so they have to be added
  // before Build is called.
  const auto note = [&notes](Vec3 at, Color color) {
    notes.Ball({0.22f, 0.17f, 0.08f}).Turn(0, 0, 25).At(at).Paint(color).Glow(0.5f);
    notes.Box({0.05f, 0.5f, 0.05f}).At(at + Vec3(0.09f, 0.25f, 0)).Paint(color).Glow(0.5f);
  };
  note({0.2f, 2.3f, 0}, Yellow);
  note({0.9f, 2.75f, 0}, Pink);
  note({1.5f, 2.2f, 0}, Lime);
  Place(picture, notes.Build(), {0, 0, 0.2f});
  return picture.ToSprite();
}

constexpr Color BeachSky = Color::Hex(0x8fd3f7);
namespace Beach = Content::Beach::Models;

SpritePtr DrawOnTheSand() {
  // Passing Sand as the ground changes both the stage's floor and the colour of the bear's shade,
  // so the two match.
  Portrait picture = Lawn(BeachSky, Bear::Tuvva, BearPoses::Laughing, {-0.7f, 0, 0.3f}, 165, Sand);
  Place(picture, Beach::Parasol(Red), {1.2f, 0, 1.6f}, 20, 1.1f);
  Place(picture, Beach::Towel(Blue), {0.9f, 0, 0.6f}, 80, 0.7f);
  Place(picture, Beach::BoomBox(), {1.15f, 0, -0.9f}, -25, 1.2f);
  Place(picture, Beach::LotionBottle(), {-1.7f, 0, -1.1f}, 20, 1.6f);
  return picture.ToSprite();
}

SpritePtr DrawSandcastle() {
  Portrait picture = Lawn(BeachSky, Bear::Zorbin, BearPoses::Cheering, {-1.05f, 0, -0.6f}, 160, Sand);
  // The castle is broader than a bear, so its shade is larger too: 1.2 against the 0.9 that Lawn
  // uses.
  CoverArt::AddShade(picture, Sand, {0.6f, 0, 1}, 1.2f);
  Place(picture, Beach::SandCastle(), {0.6f, 0, 1}, -15, 0.75f);
  Place(picture, Beach::SandBucket(Yellow), {1.45f, 0, -1.1f}, 20, 1.4f);
  Place(picture, Beach::Spade(Blue), {0.6f, 0, -1.3f}, 60, 1.2f);
  return picture.ToSprite();
}

SpritePtr DrawRidingTheWaves() {
  // The bear is raised by 0.12 and the board by 0.05, so that the bear stands on the board and the
  // board on the water.
  Portrait picture = Lawn(BeachSky, Bear::Koshel, BearPoses::Waving, {0, 0.12f, 0}, 165, Water);
  // The wave and its lip are two models that make one shape, so their position, turn and scale
  // must stay the same.
  Place(picture, Beach::Wave(), {0, 0, 2.3f}, 0, 0.2f);
  Place(picture, Beach::WaveLip(), {0, 0, 2.3f}, 0, 0.2f);
  Place(picture, Beach::Surfboard(), {0, 0.05f, 0}, 10, 1.2f);
  Place(picture, Beach::Shell(Pink), {1.45f, 0.05f, -1.1f}, 20, 1);
  Place(picture, Beach::GoldShell(), {-1.45f, 0.05f, -0.8f}, -20, 1);
  return picture.ToSprite();
}

SpritePtr DrawTreasureHunt() {
  Portrait picture = Lawn(BeachSky, Bear::Zorbin, BearPoses::Cheering, {-0.8f, 0, 0.4f}, 165, Sand);
  Place(picture, Beach::Mound(), {0.95f, 0, 0.8f}, 0, 0.8f);
  // The gem has the mound's x and z and is raised by 0.75 to sit at its top.
  Place(picture, Beach::Gem(), {0.95f, 0.75f, 0.8f}, 20, 1.4f);
  Place(picture, Beach::Shovel(), {1.5f, 0.05f, -0.8f}, 70, 1.1f);
  // Being flat, the map is lifted by 0.03 to lie clear of the sand.
  Place(picture, Beach::TreasureMap(), {-0.2f, 0.03f, -1.3f}, 10, 1);
  Place(picture, Beach::Crab(), {-1.65f, 0, -1.2f}, 200, 0.9f);
  return picture.ToSprite();
}

// The drawing function is a template argument so that each one gets a static of its own. As an
// ordinary argument it would not do: the functions all have the same type, and they would share
// one static and so the first picture drawn. If drawing throws, the static stays unset and the
// next call tries again.
template <SpritePtr (*Draw)()>
SpritePtr Once() {
  static const SpritePtr picture = Draw();
  return picture;
}

}  // namespace

// The family picture appears on the welcome card, the app overview and the credits, and is drawn
// once for all three. Callers share one sprite, so a change made to it through one of them would
// show in the others.
SpritePtr Family() { return Once<DrawFamily>(); }
SpritePtr TeaTime() { return Once<DrawTeaTime>(); }
SpritePtr ObstacleCourse() { return Once<DrawObstacleCourse>(); }
SpritePtr Restaurant() { return Once<DrawRestaurant>(); }
SpritePtr BigTree() { return Once<DrawBigTree>(); }
SpritePtr Packing() { return Once<DrawPacking>(); }
SpritePtr OnTheRoad() { return Once<DrawOnTheRoad>(); }
SpritePtr WindowGame() { return Once<DrawWindowGame>(); }
SpritePtr GiantStatue() { return Once<DrawGiantStatue>(); }
SpritePtr BedroomBuilders() { return Once<DrawBedroomBuilders>(); }
SpritePtr SpinAndFind() { return Once<DrawSpinAndFind>(); }
SpritePtr FloorIsLava() { return Once<DrawFloorIsLava>(); }
SpritePtr MagicXylophone() { return Once<DrawMagicXylophone>(); }
SpritePtr OnTheSand() { return Once<DrawOnTheSand>(); }
SpritePtr Sandcastle() { return Once<DrawSandcastle>(); }
SpritePtr RidingTheWaves() { return Once<DrawRidingTheWaves>(); }
// A new picture needs its own Draw function above and a line like this one. Calling the Draw
// function directly would render the picture again at each call.
SpritePtr TreasureHunt() { return Once<DrawTreasureHunt>(); }

}  // namespace Content::Parents::Pictures
