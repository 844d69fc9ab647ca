/*
 * Builds the front garden game, in which toys and figures are asked for by a spinner with picture
 * boards and can be put behind the six windows of a house. BuildDizzyWindows makes the controller
 * first, then hands it the spinner, house, pop-up, figures and toys that the helpers above it rig.
 * One set of rendered pictures serves both the boards and the pop-up. Each figure and toy carries
 * an id from the tables, and the garden's places are found by node name, so those names and ids
 * tie the parts together.
 */
#include "content/house/DizzyWindowsScene.h"

#include "Playpacks/AroundTheHouse/AroundTheHouse_AudioID.h"
#include "Playpacks/AroundTheHouse/DizzyWindows/DizzyWindowsSceneController.h"
#include "content/SceneLayers.h"
#include "content/common/Carousel.h"
#include "content/effects/Flourishes.h"
#include "content/effects/Reactions.h"
#include "content/figures/FigureRig.h"
#include "content/figures/WalkableFloor.h"
#include "content/house/Backyard.h"
#include "content/house/HouseActivity.h"
#include "content/house/HouseBearAnimations.h"
#include "content/house/HouseWindows.h"
#include "content/kit/Shapes.h"
#include "content/toybox/BrickRig.h"
#include "content/toybox/ToyBricks.h"
#include "engine/core/Application.h"
#include "engine/physics/Collider.h"
#include "engine/render/Portrait.h"
#include "engine/render/Renderer.h"
#include "figures/seats/Chair.h"
#include "figures/seats/TokkelSnapTarget.h"
#include "input/touch/DragSettings.h"

namespace Content::House {

using namespace Palette;

namespace Models {

MeshPtr ToyBunny() {
  return Model("House/ToyBunny", [](MeshKit& kit) {
    kit.Ball({0.62f, 0.56f, 0.56f}).At(0, 0.3f, 0.05f).Paint(White, Ivory).Matte();
    kit.Ball(0.46f).At(0, 0.72f, -0.08f).Paint(Ivory).Matte();
    kit.Capsule({-0.1f, 0.9f, -0.05f}, {-0.16f, 1.25f, 0}, 0.07f).Paint(Ivory).Matte();
    kit.Capsule({0.1f, 0.9f, -0.05f}, {0.16f, 1.25f, 0}, 0.07f).Paint(Ivory).Matte();
    // The pink inner ears are half as thick as the ears but set 0.05 further forward. At the root
    // the ear reaches to z = -0.12 and the pink to -0.135, so a thin strip shows; set further
    // back, it would vanish inside the ear.
    kit.Capsule({-0.1f, 0.93f, -0.1f}, {-0.15f, 1.2f, -0.06f}, 0.035f).Paint(Rose).Matte();
    kit.Capsule({0.1f, 0.93f, -0.1f}, {0.15f, 1.2f, -0.06f}, 0.035f).Paint(Rose).Matte();
    kit.Ball(0.07f).At(-0.1f, 0.78f, -0.29f).Mirror().Paint(Ink).Gloss(0.8f);
    kit.Ball(0.07f).At(0, 0.68f, -0.31f).Paint(Pink);
    kit.Ball(0.2f).At(0, 0.3f, 0.34f).Paint(White).Matte();
    kit.Ball({0.18f, 0.12f, 0.24f}).At(-0.16f, 0.05f, -0.2f).Mirror().Paint(Ivory).Matte();
  });
}

MeshPtr ToyXylophone() {
  // Reuses the big xylophone's model at 0.38 of its size, so a change to that one shows in the toy
  // too.
  return Model("House/ToyXylophone", [](MeshKit& kit) { kit.Add(Xylophone()).Scale(0.38f).Turn(0, 90, 0); });
}

MeshPtr ChildsDrawing() {
  return Model("House/ChildsDrawing", [](MeshKit& kit) {
    // A sheet on a little easel: a sun, a house and a flower in crayon.
    kit.Capsule({-0.3f, 0, 0.15f}, {-0.2f, 1, 0}, 0.035f).Paint(Wood);
    kit.Capsule({0.3f, 0, 0.15f}, {0.2f, 1, 0}, 0.035f).Paint(Wood);
    kit.Capsule({0, 0, 0.4f}, {0, 0.9f, 0.05f}, 0.03f).Paint(Wood);
    // The sheet leans back by 8 degrees, and the sun, house and roof repeat that turn to lie flat
    // on it. The sun's -98 is the same 8 added to the 90 that stands a flat disc upright.
    kit.Box({0.8f, 0.62f, 0.03f}, 0.01f).Turn(-8, 0, 0).At(0, 0.62f, -0.02f).Paint(Ivory).Matte();
    kit.Box({0.74f, 0.05f, 0.08f}, 0.02f).At(0, 0.3f, -0.02f).Paint(Wood);
    kit.Disc(0.09f).Turn(-98, 0, 0).At(0.22f, 0.82f, -0.06f).Paint(Yellow).Matte();
    kit.Box({0.26f, 0.2f, 0.01f}, 0).Turn(-8, 0, 0).At(-0.12f, 0.5f, -0.05f).Paint(Red).Matte();
    kit.Extrude({{-0.16f, 0}, {0.16f, 0}, {0, 0.12f}}, 0.01f, 0).Turn(-8, 0, 0).At(-0.12f, 0.6f, -0.055f).Paint(Blue);
    kit.Ball(0.08f).At(0.18f, 0.48f, -0.07f).Paint(Pink).Matte();
    kit.Capsule({0.18f, 0.36f, -0.06f}, {0.18f, 0.46f, -0.06f}, 0.012f).Paint(Green);
  });
}

MeshPtr SaladBowl() {
  return Model("House/SaladBowl", [](MeshKit& kit) {
    // The outline climbs the outside to the rim at 0.36, crosses the lip and comes down to the
    // middle at 0.1, which leaves the bowl hollow. The leaves, 0.26 high about 0.36, reach from
    // 0.23 to 0.49 and so heap above the rim.
    kit.Lathe({{0.2f, 0}, {0.4f, 0.18f}, {0.46f, 0.36f}, {0.42f, 0.37f}, {0, 0.1f}}, 0.03f).Paint(Teal).Gloss(0.5f);
    kit.Ball({0.8f, 0.26f, 0.8f}).At(0, 0.36f, 0).Paint(Leaf, Lime).Matte();
    kit.Ball(0.16f).At(0.16f, 0.46f, -0.12f).Paint(Red).Gloss(0.6f);
    kit.Ball(0.14f).At(-0.18f, 0.45f, 0.06f).Paint(Red).Gloss(0.6f);
    kit.Cylinder(0.08f, 0.03f).At(0.02f, 0.48f, 0.16f).Paint(Orange);
    kit.Cylinder(0.07f, 0.03f).At(-0.06f, 0.48f, -0.2f).Paint(Orange);
  });
}

MeshPtr Pavlova() {
  return Model("House/Pavlova", [](MeshKit& kit) {
    kit.Cylinder(0.5f, 0.05f, 0.02f).Paint(White).Gloss(0.6f);
    kit.Lathe({{0.42f, 0.05f}, {0.44f, 0.24f}, {0.36f, 0.34f}, {0, 0.36f}}, 0.08f).Paint(Cream, Ivory).Matte();
    kit.Dome({0.68f, 0.16f, 0.68f}).At(0, 0.34f, 0).Paint(White).Matte();
    kit.Ball(0.12f).At(0.18f, 0.46f, 0).Around(5).Paint(Red).Gloss(0.7f);
    kit.Ball(0.1f).At(0.08f, 0.48f, 0).Turn(0, 36, 0).Around(3).Paint(Violet).Gloss(0.7f);
    kit.Ball({0.14f, 0.04f, 0.07f}).At(0, 0.5f, 0.05f).Paint(Mint);
  });
}

MeshPtr CupcakePlate() {
  return Model("House/CupcakePlate", [](MeshKit& kit) {
    kit.Cylinder(0.52f, 0.05f, 0.02f).Paint(Lilac).Gloss(0.5f);
    constexpr std::array Icings{Pink, Butter, Mint};
    for (int i = 0; i < 3; ++i) {
      // The cakes stand at 0, 120 and 240 degrees on a circle of radius 0.25. The circle's y
      // becomes z, as the plate lies flat.
      const Vec2 round = Shapes::OnCircle(float(i) * 120 * Deg2Rad) * 0.25f;
      const Vec3 at{round.x, 0.05f, round.y};
      // Each cup takes the colour after its icing, so no cake is all one colour: pink icing on a
      // butter cup, butter on mint, and mint on pink.
      kit.Cone(0.12f, 0.16f, 0.18f).At(at).Paint(Icings.at((i + 1) % 3)).Matte();
      kit.Dome({0.36f, 0.2f, 0.36f}).At(at + Up * 0.18f).Paint(Icings.at(i)).Matte();
      kit.Ball(0.07f).At(at + Up * 0.36f).Paint(Red).Gloss(0.8f);
    }
  });
}

}  // namespace Models

namespace {

using namespace KanvoVesko::AroundTheHouse;
using KanvoVesko::Effects::TappableWindowOrDoor;
using Tokkels::Accessories::HoldableBrick;
using enum DizzyWindowsId;

// The right shutter of a window swings with its left one, the other way.
class ShutterPair : public Component {
 public:
  Ref<Node> left, right;

 protected:
  // The window swings its left shutter alone, and this copies the angle with its sign turned: 100
  // on the left gives -100 on the right. It runs in the late tick so as to follow a turn made
  // earlier in the same frame.
  void OnLateTick() override { right->SetLocalEulerAngles({0, -left->LocalEulerAngles().y, 0}); }
};

constexpr float NarrowAspect = 1.35f, NarrowHomeX = 4;
// A toy is carried upright across the lawn at this depth, and falls onto the lawn in view when it is let go.
constexpr float CarryDepth = -4;

// The model is kept as a function, not a mesh, so the table builds nothing when the program loads.
// The function is called when the toy's picture is rendered and again when the toy is made.
struct Toy {
  DizzyWindowsId id;
  const char* name;
  MeshPtr (*model)();
  Vec3 at;  // on the lawn, where it lies at the start
};

const std::array<Toy, 6> Toys{{{Bunny, "Bunny", Models::ToyBunny, {-3.9f, 0, -3.1f}},
                               {Xylophone, "Xylophone", Models::ToyXylophone, {-3.4f, 0, -4.6f}},
                               {Drawing, "Drawing", Models::ChildsDrawing, {-1.7f, 0, -4.8f}},
                               {Salad, "Salad", Models::SaladBowl, {2.7f, 0, -4.8f}},
                               {Pavlova, "Pavlova", Models::Pavlova, {4.1f, 0, -4.4f}},
                               {Cupcakes, "Cupcakes", Models::CupcakePlate, {3.8f, 0, -3.1f}}}};

// The home is the name of a node in the front garden, where the figure stands at the start and
// whose direction it faces.
struct Figure {
  DizzyWindowsId id;
  Bear bear;
  const char* home;
};

// The scene's figures in their fixed order, and where each lives.
const std::array<Figure, 4> Figures{{{Zorbin, Bear::Zorbin, "Home2"},
                                     {Tuvva, Bear::Tuvva, "Home3"},
                                     {Ramsa, Bear::Ramsa, "Home1"},
                                     {Koshel, Bear::Koshel, "Home4"}}};

SpritePtr BearPicture(Bear bear) {
  Portrait portrait;
  portrait.angles = {5, 0};
  AddToPortrait(portrait, bear, BearPoses::Waving);
  return portrait.ToSprite();
}

SpritePtr ToyPicture(MeshPtr model) {
  Portrait portrait;
  portrait.angles = {25, 20};
  portrait.Add(std::move(model));
  return portrait.ToSprite();
}

// What can be asked for, as the spinner's boards and the pop-up show it.
struct Pictures {
  // Making a Pictures renders all ten portraits at once, through these initialisers. The scene
  // therefore makes one and passes it by reference to whatever shows the pictures.
  SpritePtr zorbin = BearPicture(Bear::Zorbin), tuvva = BearPicture(Bear::Tuvva), ramsa = BearPicture(Bear::Ramsa),
            koshel = BearPicture(Bear::Koshel);
  SpritePtr bunny = ToyPicture(Models::ToyBunny()), xylophone = ToyPicture(Models::ToyXylophone()),
            drawing = ToyPicture(Models::ChildsDrawing()), salad = ToyPicture(Models::SaladBowl()),
            pavlova = ToyPicture(Models::Pavlova()), cupcakes = ToyPicture(Models::CupcakePlate());
};

// Where a picture on the turntable must stand to face the viewer when the spinner stops at `yaw`.
Vec3 SectionFront(float yaw, float radius) {
  // Yaw 0 is straight towards the viewer, at negative z. For yaw 60 and radius 1 the place is
  // about (0.87, 0, -0.5), which a turn of the table by 60 brings to the front.
  return Vec3{std::sin(yaw * Deg2Rad), 0, -std::cos(yaw * Deg2Rad)} * radius;
}

// The pictures on a board's cards come and go with the board.
class BoardPictures : public Component {
 public:
  Ref<Renderer> board;
  std::vector<Ref<SpriteRenderer>> pictures;

 protected:
  void OnLateTick() override {
    // The fade is a change of alpha in the board's material, which the pictures do not share, so
    // it is copied to them in every late tick. A board with no material counts as fully opaque.
    // The tint stays white to leave the pictures their own colours.
    const float alpha = board->material ? board->material->MainColor().a : 1;
    for (Ref<SpriteRenderer> picture : pictures) picture->color = Color::White.WithAlpha(alpha);
  }
};

constexpr float CardRadius = 1.05f, CardHeight = 1.05f;

// A board: upright cards round the turntable's rim in the board's colour, one at each section that it has a picture
// for, facing the viewer when the spinner stops there. Only the first board is seen at the start.
Ref<Renderer> AddBoard(Ref<Node> turntable, const char* name, Color color, std::array<SpritePtr, 3> sections) {
  // The board's name is part of the key because all the boards are made here, with different
  // colours and cards, and must not pass for one model.
  const MeshPtr cards = Model(Key("House/SpinnerBoard", name), [&](MeshKit& kit) {
    for (int i = 0; i < 3; ++i) {
      // A null sprite leaves its section empty. The loop that adds the pictures makes the same
      // test, so there is never a card without a picture or a picture without a card.
      if (!sections.at(i)) continue;
      // The three sections lie at 60, 180 and 300 degrees. The second loop must use the same
      // formula, or the pictures part from their cards.
      const float yaw = 60 + 120.f * i;
      const Vec3 at = SectionFront(yaw, CardRadius) + Up * CardHeight;
      const float facing = 180 - yaw;
      kit.Box({0.9f, 0.86f, 0.06f}, 0.05f).Turn(0, facing, 0).At(at).Paint(color).Gloss(0.4f);
      // The pale panel lies 0.035 further out than the card. The card's front is 0.03 from its
      // middle and the panel's 0.045, so the panel stands 0.015 proud and the coloured rim shows
      // round it. The picture, at 0.06, clears both.
      kit.Box({0.76f, 0.72f, 0.02f}, 0.02f)
          .Turn(0, facing, 0)
          .At(at + SectionFront(yaw, 0.035f))
          .Paint(Lighter(color, 0.8f))
          .Matte();
      // The post runs from 0.3 up to 0.95, past the card's lower edge at 0.62, so that no gap
      // shows between them.
      kit.Cylinder(0.04f, CardHeight - 0.4f).At(SectionFront(yaw, CardRadius) + Up * 0.3f).Paint(Butter);
    }
  });
  const Ref<Node> node = AddModel(turntable, cards);
  node->SetName(name);
  const auto board = node->Get<MeshRenderer>();
  // Blended, to fade; drawn before its pictures.
  board->OwnMaterial()->state = {RenderQueue::Transparent, BlendMode::Alpha, CullMode::Back, true, true};
  // A board that has faded out would otherwise leave its shadow behind.
  board->castsShadows = false;
  const auto pictures = node->Add<BoardPictures>();
  pictures->board = board;
  for (int i = 0; i < 3; ++i) {
    if (!sections.at(i)) continue;
    const float yaw = 60 + 120.f * i;
    // The picture is turned by -yaw and the card by 180 - yaw, half a turn apart, so both lie in
    // one plane. At yaw 60 these are -60 and 120.
    const auto picture =
        node->AddChild("Picture", SectionFront(yaw, CardRadius + 0.06f) + Up * CardHeight, Euler(0, -yaw, 0))
            ->Add<SpriteRenderer>();
    picture->sprite = sections.at(i);
    picture->size = Vec2(0.7f);
    picture->sortingOrder = 1;
    pictures->pictures.push_back(picture);
  }
  return board;
}

Ref<DizzyWindowsSpinner> AddSpinner(Ref<Node> garden, Ref<DizzyWindowsOnSpinnerActivity> seated,
                                    const Pictures& pictures) {
  const Ref<Node> turntable = garden->Find("Spinner/Turntable");
  turntable->SetLayer(Content::SceneLayers::Props);
  // The box is 1.6 high and raised by half of that, so it stands on the turntable's origin instead
  // of reaching below it.
  turntable->Add<BoxCollider>([](BoxCollider& shape) {
    shape.size = {3.2f, 1.6f, 3.2f};
    shape.center = Up * 0.8f;
  });
  turntable->Add<TouchInput>();
  const auto connectivity = turntable->Add<BrickConnectivity>();
  connectivity->isGroundBrick = true;
  const Ref<Node> seat = turntable->Find("SeatPeg");
  const auto spinner = turntable->Add<DizzyWindowsSpinner>([&](DizzyWindowsSpinner& spin) {
    spin.spinnerTransform = turntable;
    // The peg belongs to the turntable's own connectivity, so it goes round with the table, and
    // its place is given in the table's space.
    spin.sitPeg = AddPeg(connectivity, seat->LocalPosition(), ConnectionType::Logical);
    // The order of the pictures decides where the table must stop for each: on the TokkelBoard,
    // Zorbin faces the viewer at 60, Ramsa at 180 and Tuvva at 300. Koshel, alone on his board,
    // takes the place at 300.
    spin.brickBoard = AddBoard(turntable, "BrickBoard", Orange, {pictures.xylophone, pictures.drawing, pictures.bunny});
    spin.tokkelBoard = AddBoard(turntable, "TokkelBoard", Sky, {pictures.zorbin, pictures.ramsa, pictures.tuvva});
    spin.koshelBoard = AddBoard(turntable, "KoshelBoard", Rose, {nullptr, nullptr, pictures.koshel});
    spin.foodBoard = AddBoard(turntable, "FoodBoard", Lime, {pictures.pavlova, pictures.cupcakes, pictures.salad});
    for (Ref<Renderer> hidden : {spin.brickBoard, spin.koshelBoard, spin.foodBoard}) {
      // Hidden boards stay active and merely have no alpha, ready to be faded in. BoardPictures
      // passes the zero on, so their pictures vanish with them.
      hidden->OwnMaterial()->SetMainColor(hidden->material->MainColor().WithAlpha(0));
    }
    spin.onSpinnerActivity = seated;
  });
  // The snap target and the spinner must share one peg, so this comes after the spinner, whose
  // set-up makes it.
  turntable->Add<TokkelSnapTarget>()->tokkelSnapPeg = spinner->sitPeg;
  return spinner;
}

Ref<DizzyWindowsSpinnerPopup> AddPopup(Ref<Node> root, Vec3 over, const Pictures& pictures) {
  // The pop-up is built asleep and woken at the end, so that its components do not wake before
  // their sprites are set. It hangs 3.7 above the spinner and 0.4 nearer the viewer.
  const Ref<Node> node = root->AddDormantChild("Popup", over + Vec3{0, 3.7f, -0.4f});
  node->SetLayer(Content::SceneLayers::Props);
  node->Add<BoxCollider>()->size = {1.6f, 1.6f, 0.2f};
  node->Add<TouchInput>();
  node->Add<SpriteRenderer>()->size = Vec2(1.7f);
  const auto popup = node->Add<DizzyWindowsSpinnerPopup>();
  popup->zorbinSprite = pictures.zorbin;
  popup->tuvvaSprite = pictures.tuvva;
  popup->ramsaSprite = pictures.ramsa;
  popup->koshelSprite = pictures.koshel;
  popup->bunnySprite = pictures.bunny;
  popup->xylophoneSprite = pictures.xylophone;
  popup->drawingSprite = pictures.drawing;
  popup->saladSprite = pictures.salad;
  popup->pavlovaSprite = pictures.pavlova;
  popup->cupcakesSprite = pictures.cupcakes;
  // The bubble is 0.05 behind the picture and 2.1 wide against 1.7, which leaves a rim of 0.2 on
  // each side.
  node->AddChild("Bubble", {0, 0, 0.05f})->Add<SpriteRenderer>([](SpriteRenderer& bubble) {
    bubble.sprite = Sprite::Load("house/popup_bubble");
    bubble.size = Vec2(2.1f);
  });
  node->Wake();
  return popup;
}

// Things are put on the sill; a figure sits on the seat below and behind it, out of reach until it is found.
Ref<DizzyWindowsHousePlacementPoint> AddHidingPlace(Ref<Node> node) {
  const auto place = node->Add<DizzyWindowsHousePlacementPoint>();
  const auto seat = node->Add<BrickConnectivity>();
  seat->isGroundBrick = true;
  // FigureOffset is given in world directions and a peg's place in those of its node, so it is
  // converted first. That keeps the seat below and behind the sill however the node is turned.
  place->seat = AddPeg(seat, node->InverseTransformDirection(DizzyWindowsHousePlacementPoint::FigureOffset),
                       ConnectionType::Logical);
  // The chair uses the placement point's own peg, so both speak of the same seat.
  node->Add<Chair>()->sitPeg = place->seat;
  return place;
}

Ref<DizzyWindowsHouse> RigHouse(Ref<Node> houseNode) {
  const auto house = houseNode->Add<DizzyWindowsHouse>([&](DizzyWindowsHouse& built) {
    // The door opens and shuts only for the game: it waits for the last figure in.
    const Ref<Node> doorNode = houseNode->Find("Door");
    MakeTappable(doorNode, {1.6f, 2.7f, 0.3f});
    const auto door = doorNode->Add<TappableWindowOrDoor>();
    door->swingingTransform = doorNode;
    door->openRotation = {0, DoorOpenYaw, 0};
    door->doAutoClose = false;
    door->autoToggleOnTap = false;
    door->openSFX = AddSound(doorNode, "sfx_emb_door_open");
    door->closeSFX = AddSound(doorNode, "sfx_emb_door_close");
    built.door = door;

    // The nodes are numbered from 1 and the lists from 0, so Window1 is at index 0. A window and
    // its placement point are added in the same step and share an index in both lists; keep it so
    // when changing this loop.
    for (int i = 1; i <= 6; ++i) {
      const Ref<Node> node = houseNode->Find("Window" + std::to_string(i));
      node->SetLayer(Content::SceneLayers::Props);
      node->Add<BoxCollider>([](BoxCollider& box) {
        // The box is 0.15 larger than the window on each side, for small fingers, and moved
        // towards the viewer: it spans -0.3 to 0.1 in depth.
        box.size = {HouseWindowSize.x + 0.3f, HouseWindowSize.y + 0.3f, 0.4f};
        box.center = Backward * 0.1f;
      });
      AddTapInput(node);
      const auto pair = node->Add<ShutterPair>();
      pair->left = node->Find("ShutterLeft");
      pair->right = node->Find("ShutterRight");
      const auto window = node->Add<DizzyWindowsTappableWindow>();
      // The left shutter is the one that the window turns; ShutterPair brings the right one along.
      window->swingingTransform = pair->left;
      window->openRotation = {0, ShutterOpenYaw, 0};
      window->doAutoClose = false;
      window->openSFX = AddSound(node, "sfx_emb_brick_window_open");
      window->closeSFX = AddSound(node, "sfx_emb_brick_window_close");
      window->placementPoint = AddHidingPlace(node->Find("HidingPlace"));
      built.windows.push_back(window);
      built.placementPoints.push_back(window->placementPoint);
    }
  });
  return house;
}

Ref<HoldableBrick> AddToy(Ref<Node> root, const Toy& toy) {
  const BrickKind kind{
      .size = {2, 2}, .color = White, .shape = BrickShape::Tile, .body = toy.model(), .name = toy.name};
  // The toy stays where the table puts it, as it does not fall by itself at the start.
  const auto brick = AddToyBrick<HoldableBrick>(root, kind, toy.at, {.falls = false, .dragPlaneZ = CarryDepth});
  brick->GetNode()->SetName(toy.name);
  brick->GetNode()->SetEulerAngles({0, 180, 0});
  // The grip is at positive z in the toy's own space. With the half turn above, that is the side
  // towards the viewer, so changing the turn also moves the side it is held by.
  brick->holdableHole = AddHole(brick->GetBrickConnectivity(), {0, 0.3f, 0.3f}, ConnectionType::Logical);
  brick->handAlignment = HandAlignment::Both;
  brick->GetNode()->Add<DizzyWindowsObject>()->id = toy.id;
  return brick;
}

// Subtracting positions is enough because the root is moved but not turned or scaled. With the
// root at x = 40, a place at x = 43 gives 3.
Vec3 InRoot(Ref<Node> root, Ref<Node> place) { return place->Position() - root->Position(); }

void BuildDizzyWindows(Ref<Node> stage) {
  const CarouselActivity activity{.address = DizzyWindowsScene,
                                  .index = AroundTheHouse::DizzyWindows.index,
                                  .gap = AroundTheHouse::ActivityGap,
                                  .viewpoint = FrontGardenViewpoint,
                                  .pivot = FrontGardenPivot,
                                  .ambientLoop = AroundTheHouse_AudioID::SFX::ath_ambience_outside_loop,
                                  .musicLoop = AroundTheHouse_AudioID::Music::ath_dizzywindows_loop,
                                  .indoors = false,
                                  .lighting = LightingOf(false)};
  // The controller comes first: its node is the root for all the rest, and the house and the
  // confetti are given a reference to it.
  const auto controller = AddActivity<DizzyWindowsSceneController>(stage, activity);
  const Ref<Node> root = controller->GetNode();
  AddViewWhenAlone(root, activity);
  const Ref<Node> garden = AddFrontGarden(root);

  // The lawn, reaching past the screen's edges; a tap on it sends nobody anywhere.
  const auto floor = AddWalkableFloor(
      root, {FrontGardenFloor.width, FrontGardenFloor.height}, {},
      {FrontGardenFloor.x + FrontGardenFloor.width / 2, 0, FrontGardenFloor.y + FrontGardenFloor.height / 2});
  floor->SetTappable(false);
  floor->SetDraggable(false);

  // The two parts of the game are made before the spinner, which needs the first of them.
  const auto onSpinner = root->AddChild("OnSpinner")->Add<DizzyWindowsOnSpinnerActivity>();
  const auto inHouse = root->AddChild("InHouse")->Add<DizzyWindowsInHouseActivity>();
  controller->activity = {onSpinner, inHouse};
  const Pictures pictures;
  controller->spinner = AddSpinner(garden, onSpinner, pictures);
  controller->house = RigHouse(garden->Find("House"));
  controller->house->idleTimer = controller;
  controller->popup = AddPopup(root, InRoot(root, garden->Find("Spinner")), pictures);
  // These three are world positions read once, as the scene is built. The pop-up and the figures
  // are children of the root, so their places go through InRoot instead.
  controller->jumpToDoorPoint = garden->Find("House/Doorstep")->Position();
  controller->jumpInsideHousePoint = garden->Find("House/Hallway")->Position();
  controller->exitSpinnerPoint = garden->Find("SpinnerExit")->Position();

  // On a narrow screen the outer two live nearer the middle, in full view.
  if (Screen::Aspect() <= NarrowAspect) {
    // This must come before the figures are made, since they are placed from their homes. The
    // screen's shape is read here once, so a later change of shape does not move anyone.
    for (const char* outer : {"Home1", "Home4"}) {
      const Ref<Node> home = garden->Find(outer);
      // Scaling x by 4 over its own size brings it to 4 or -4 and keeps its side: -6 is multiplied
      // by 2/3 and becomes -4. The home's x must not be 0. Height and depth stay as they are.
      home->SetLocalPosition(home->LocalPosition() * Vec3{NarrowHomeX / std::abs(home->LocalPosition().x), 1, 1});
    }
  }
  for (const Figure& figure : Figures) {
    const Ref<Node> home = garden->Find(figure.home);
    const auto bear = AddFigure(root, figure.bear, InRoot(root, home), home->EulerAngles().y);
    AddHouseAnimations(bear->AnimationDriver(), figure.bear);
    bear->GetNode()->Add<DizzyWindowsObject>()->id = figure.id;
    const auto dizzy = bear->GetNode()->Add<DizzyWindowsTokkel>();
    // The rings circle 2.15 above the figure's origin, and as children of its node they go where
    // it goes.
    dizzy->dizzyHeadRings = AddDizzyRings(bear->GetNode(), Up * 2.15f);
    // The figure keeps the home node itself, so on a narrow screen it has the place moved inwards.
    dizzy->scenePoint = home;
    // The controller receives the figures in the order of the table, so reordering Figures
    // reorders this list.
    controller->sceneFigs.push_back(bear);
  }
  for (const Toy& toy : Toys) controller->findableBricks.push_back(AddToy(root, toy));

  const auto confetti = AddConfettiCelebration<KanvoVesko::Effects::VeskoConfettiCelebration>(root);
  confetti->activeSceneCheck = controller;
  controller->veskoConfettiCelebration = confetti;
}

}  // namespace

// Registering stores the builder under the scene's address; nothing is built until the scene is
// opened.
void RegisterDizzyWindows() { Scenes::Register({DizzyWindowsScene, BuildDizzyWindows}); }

}  // namespace Content::House
