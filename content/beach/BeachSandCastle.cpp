/*
 * Sets up the sand castle: a base plate with a half-built castle, a tray of bricks to add, a ring
 * with buttons to turn a brick, and a camera for the closer view. AddSandCastle makes the buttons
 * first, then the plate, then the settings shared by the bricks of both tray and castle, and last
 * the controllers, which are pointed at one another. The start and close buttons also change the
 * lens, and close leads the beach's camera back to its track. A bucket for free play is made here
 * as well.
 */
#include "Playpacks/BeachDay/SandCastle/SandCastleActivityController.h"
#include "Playpacks/BeachDay/SandCastle/SandCastleBrickDispenser.h"
#include "Playpacks/BeachDay/SandCastle/SandCastleBrickRotateOutline.h"
#include "Playpacks/BeachDay/SandCastle/SandCastleBucket.h"
#include "Playpacks/BeachDay/SandCastle/SandCastleCrab.h"
#include "Playpacks/BeachDay/SandCastle/SandCastleInspiration.h"
#include "content/beach/Beach.h"
#include "content/beach/BeachDay.h"
#include "content/beach/BeachModels.h"
#include "content/common/ActivityKit.h"
#include "content/effects/Particles.h"
#include "content/toybox/BrickModel.h"
#include "content/toybox/BrickRenderer.h"
#include "content/toybox/BrickTray.h"
#include "content/toybox/Holdables.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"

namespace Content::Beach {
namespace {

using namespace KanvoVesko::BeachDay;
using namespace Palette;

constexpr Color WetSand = Color::Hex(0xf2c06e), SeaGlass = Color::Hex(0x7fd6cf);
// Counted in studs, as are the places in Castle(), whose bricks reach x 9 and z 4. A smaller plate
// would have to leave room for them.
constexpr int PlateWidth = 10, PlateDepth = 6;
constexpr float RingRadius = 0.9f, GlideSeconds = 0.5f;

// What the tray's bricks and the prebuilt ones have in common. The templates copy it into their
// callbacks, so it has to be complete before the first template is made; a later change wouldn't
// reach them.
struct CastlePlay {
  BrickPlay play;
  Quat facing;  // the castle's, which the bricks keep while carried
  std::vector<Ref<Collider>> ground;
};

// The sand under the castle and round it, which dropped bricks land on: the beach, and the castle's mound. The beach
// runs on to the car park and beyond the sides of the widest view, where a finger may take a brick; narrower, a brick
// let go by the car park fell past its end, for good.
std::vector<Ref<Collider>> AddFloor(Ref<Node> castle) {
  // The two boxes meet without a gap. The sand is 1 high about -0.8, so its top is at -0.3; the
  // mound is 0.3 high about -0.15, so it reaches from -0.3 up to the floor node's own height.
  const Ref<Node> floor = castle->Find("Floor");
  const Ref<Node> beach = floor->AddChild("Sand", Down * 0.8f);
  // Keeps the box out of ray tests, so that a finger's ray isn't stopped by the ground. The mound
  // gets the same layer.
  beach->SetLayer(Layers::IgnoreRaycast);
  beach->Add<BoxCollider>()->size = {40, 1, 12};
  const Ref<Node> mound = floor->AddChild("Mound", Down * 0.15f);
  mound->SetLayer(Layers::IgnoreRaycast);
  mound->Add<BoxCollider>()->size = {2.5f, 0.3f, 2.5f};
  return {beach->Get<Collider>(), mound->Get<Collider>()};
}

// The last step for every brick made here, whether from the tray, the crab or the prebuilt castle.
// It expects a finished brick, with its renderer already among its children.
void Finish(Ref<SandCastleDraggableBrick> brick, const BrickKind& kind, const CastlePlay& play) {
  brick->GetBrickConnectivity()->environmentColliders = play.ground;
  // Carried bricks take the castle's angles, so they come to the plate already lined up with its
  // studs.
  brick->GetDragSettings()->dragAngles = EulerAngles(play.facing);
  brick->GetInChildren<BrickRenderer>()->drawsStudsApart = true;
  // A white brick locks to a darker tin than the rest. Of the kinds made here that is just the
  // crab.
  const Color locked = kind.color == White ? Darker(Tin, 0.2f) : Tin;
  brick->dragOutElementSettings = {{.colour = kind.color, .lockedColour = locked}};
  brick->onTapAnimation = brick->GetNode()->Add<TweenAnimation>();
}

Template<SandCastleDraggableBrick> TemplateOf(const BrickKind& kind, const CastlePlay& play,
                                              std::vector<Color> alternatives = {}) {
  return BrickTemplate<SandCastleDraggableBrick>(kind, play.play, [=](Ref<SandCastleDraggableBrick> brick) {
    // A tray brick isn't a child of the castle, so it has to be given the castle's rotation. The
    // prebuilt bricks hang from the plate and get it from there.
    brick->GetNode()->SetRotation(play.facing);
    Finish(brick, kind, play);
    brick->alternativeColors = alternatives;
  });
}

// Put on a brick or let fall, it lets go and takes no finger any more. As high as a brick, so that a finger finds it.
Template<SandCastleDraggableBrick> CrabTemplate(const CastlePlay& play) {
  // For seating, the crab is an ordinary brick of one stud and one layer; `body` gives it the
  // crab's model in place of a brick's.
  const BrickKind kind{.size = {1, 1, LayerHeight},
                       .color = White,
                       .shape = BrickShape::Tile,
                       .body = Models::CastleCrab(),
                       .name = "Crab"};
  return BrickTemplate<SandCastleDraggableBrick>(kind, play.play, [=](Ref<SandCastleDraggableBrick> brick) {
    brick->GetNode()->SetRotation(play.facing);
    Finish(brick, kind, play);
    // Added after Finish, when the brick is fully set up. The callback captures by reference, so
    // it must not be kept beyond this call.
    brick->GetNode()->Add<SandCastleCrab>([&](SandCastleCrab& crab) {
      crab.draggableBrick = brick;
      crab.crabTouchInput = brick->GetTouchInput();
    });
  });
}

std::vector<Template<SandCastleDraggableBrick>> Assortment(const CastlePlay& play) {
  // The plain 2 x 2 brick can take these colours besides its own sand, which isn't among them. The
  // 1 x 1 brick at the end lists its own colour together with two others.
  const std::vector<Color> bright{Coral, Sky, Butter, Lime};
  return {TemplateOf({{2, 2}, Sand}, play, bright),
          TemplateOf({{4, 2}, WetSand}, play),
          TemplateOf({{2, 2}, Sand, BrickShape::Round}, play),
          TemplateOf({{2, 2}, Coral, BrickShape::Cone}, play),
          CrabTemplate(play),
          TemplateOf({{2, 2}, Sky, BrickShape::Dome}, play),
          TemplateOf({{2, 1}, Sand, BrickShape::SlopeLeft}, play),
          TemplateOf({{2, 1}, Sand, BrickShape::SlopeRight}, play),
          TemplateOf({{4, 2}, Butter, BrickShape::Roof}, play),
          TemplateOf({{2, 2, 2 * LayerHeight}, WetSand, BrickShape::Block, "decals/window"}, play),
          TemplateOf({{1, 1}, SeaGlass}, play, {SeaGlass, Rose, Lilac})};
}

// Two towers with a wall and a gate between them, half built.
BrickModel Castle() {
  // A row reads kind, x, layer, z. The left tower fills x 1 to 3 with two rounds and a cone on
  // top, and the right one x 7 to 9 with a single round. Between them the wall spans x 3 to 7 on
  // layer 0 and carries the block at 3 and the window, two layers high, at 5.
  const BrickKind tower{{2, 2}, Sand, BrickShape::Round}, wall{{4, 2}, WetSand}, block{{2, 2}, Sand};
  return {{tower, 1, 0, 2},
          {tower, 1, 1, 2},
          {{{2, 2}, Coral, BrickShape::Cone}, 1, 2, 2},
          {tower, 7, 0, 2},
          {wall, 3, 0, 2},
          {block, 3, 1, 2},
          {{{2, 2, 2 * LayerHeight}, WetSand, BrickShape::Block, "decals/window"}, 5, 1, 2}};
}

Ref<SandCastleInspiration> AddPrebuiltCastle(Ref<BrickConnectivity> plate, const CastlePlay& play) {
  const BrickModel model = Castle();
  // Filled in the model's order, one entry for one placed brick, because PlaceModel is given the
  // two lists side by side and has to match them up.
  BrickList bricks;
  const auto inspiration = plate->GetNode()->AddChild("Inspiration")->Add<SandCastleInspiration>();
  for (const PlacedBrick& placed : model) {
    // Made without a position of its own: PlaceModel below seats it on the plate or on its
    // neighbours.
    const auto brick = AddToyBrick<SandCastleDraggableBrick>(plate->GetNode(), placed.kind, {}, play.play);
    Finish(brick, placed.kind, play);
    inspiration->bricks.push_back(brick);
    bricks.push_back(brick->GetBrickConnectivity());
  }
  // Each seat found is also noted as a connection, so the inspiration knows which peg of which
  // brick belongs in which hole.
  for (const ModelSeat& seat : PlaceModel(model, bricks, plate))
    inspiration->connections.push_back({seat.peg, seat.hole, seat.brick});
  return inspiration;
}

Ref<SandCastleBrickRotateOutline> AddRing(BeachScene& day, Ref<Node> area, Ref<SandCastleUIController> ui) {
  const Ref<Node> node = area->AddChild("RotateRing");
  // The scale sets the ring's size. The outline is drawn in local space, so it grows and shrinks
  // together with the disc.
  node->SetLocalScale(Vec3(RingRadius));
  // Lifted a little, so that the disc doesn't flicker against a surface at the same height.
  const Ref<Node> disc = node->AddChild("Disc", Up * 0.02f);
  const auto ring = node->Add<SandCastleBrickRotateOutline>();
  ring->discRenderer = ShowModel(disc, RingDisc(), Material::Unlit());
  ring->discRenderer->SetColor(White.WithAlpha(0.3f));
  ring->outline = disc->Add<LineRenderer>();
  ring->outline->worldSpace = false;
  ring->outline->loop = true;
  ring->outline->width = 0.05f;
  // Called once the disc and the outline are assigned and set up.
  ring->GenerateRingVerts();

  const auto canvas = Ui::Canvas(day.stage, "SandCastleRotateButtons", 5);
  const auto addButton = [&](const char* name, const char* icon) {
    const auto button = AddBeachButton(canvas, name, icon, Violet).At(Anchor::Middle);
    button.GetNode()->SetLocalScale(Vec3(0.8f));
    return button;
  };
  ui->rotateLeft = addButton("RotateLeft", "rotate_left");
  ui->rotateRight = addButton("RotateRight", "rotate");
  // The same rectangle goes to the UI and to the ring, so both work on one pair of buttons. The
  // buttons themselves have to be assigned first, as they are just above.
  ui->rotateLeftRect = ring->rotateLeftButton = ui->rotateLeft->Get<UiRect>();
  ui->rotateRightRect = ring->rotateRightButton = ui->rotateRight->Get<UiRect>();
  return ring;
}

// The castle's narrower lens, from the start of the glide in to the start of the glide back.
void ChangeLens(Ref<Camera> camera, Ref<UiButton> start, Ref<UiButton> close) {
  // Read once, during setup, while the camera still has the beach's lens. Read at the click on
  // close, it would give the castle's narrow one and there would be no way back.
  const float beach = camera->fieldOfView;
  const auto lens = [camera](float degrees) {
    const auto set = [camera](float value) { camera->fieldOfView = value; };
    // Starts from the lens as it is at that moment, so closing halfway through the glide in
    // doesn't make the view jump.
    Tweens::To(camera, [camera] { return camera->fieldOfView; }, set, degrees, GlideSeconds, "lens");
  };
  start->onClick.Wire(camera, [=] { lens(CastleFieldOfView); });
  close->onClick.Wire(camera, [=] { lens(beach); });
}

// The castle's view is off the beach's track, which the rig goes back to once its glide home is done. That view shows
// sand in front of the beach's, where a tap on it sends a figure walking.
Routine BackOnTrackRoutine(Ref<SandCastleActivityController> activity, BeachScene day) {
  // The scene is taken by value, because a reference could dangle while the routine waits over
  // several frames. Without this first wait, IsGliding could still be false and the loop below
  // would end at once.
  co_await NextFrame();  // for the close to start the glide
  while (activity->IsGliding()) co_await NextFrame();
  // The family is brought back after the rig has returned, since what counts as in view depends on
  // where the rig is.
  co_await ReturnToTrackRoutine(day.rig, FreePlayView);
  BringFamilyBackIntoView(day.provider, day.rig);
}

// In free play, by the castle: a figure that holds it squirts the water in it.
void AddBucket(BeachScene& day) {
  const Ref<Node> place = day.freePlay->Find("BucketSpot");
  // Bucket and spot share free play as their parent, so the spot's local pose can be taken over
  // unchanged.
  const Ref<Node> node = day.freePlay->AddChild("Bucket", place->LocalPosition(), place->LocalRotation());
  const auto bucket = MakeHeldItem<SandCastleBucket>(
      node, {.model = Models::SandBucket(Blue), .size = {0.46f, 0.5f, 0.46f}, .grip = Up * 0.42f});
  bucket->itemRenderer = node->GetInChildren<MeshRenderer>();
  bucket->nearestSandInView = NearestPropInView;
  // At 0.5, the bucket's full height, so the water leaves over its edge.
  const Ref<Node> rim = bucket->GetBrickConnectivity()->meshesParent->AddChild("Rim", Up * 0.5f);
  bucket->squirtParticleSystem = Particles::AddDroplets(rim, {}, SeaGlass);
}

}  // namespace

void AddSandCastle(BeachScene& day) {
  const Ref<Node> castle = day.beach->Find("SandCastle");
  const Ref<Node> area = day.stage->AddChild("SandCastleActivity");

  const auto ui = area->AddChild("SandCastleUI")->Add<SandCastleUIController>();
  ui->floatingStartButton =
      AddStartButton(day, "SandCastleStart", "castle", Orange, day.freePlay->Find("SandCastleStart"));
  // Makes a button fixed to a corner of the beach's HUD, hidden to begin with. Offsets point
  // inwards: from the top left that is +x and -y, from the top right it is negative in both.
  const auto pin = [&](const char* name, const char* icon, Color color, Vec2 corner, Vec2 offset) {
    return AddBeachButton(day.hud, name, icon, color).Pin(corner, offset).Hidden();
  };
  ui->closeButton = pin("SandCastleClose", "close", Blue, Anchor::TopLeft, {Ui::Margin, -Ui::Margin});
  ui->hooverButton = pin("SandCastleHoover", "bin", Red, Anchor::TopRight, Vec2(-Ui::Margin));
  ui->fullScreenConfettiAnimator = AddScreenConfetti(day.camera, "SandCastleConfetti");

  const Ref<Node> baseAt = castle->Find("BaseBrick");
  const auto plate = AddBasePlate(castle, PlateWidth, PlateDepth, Sand, baseAt->LocalPosition());
  plate->GetNode()->SetName("SandCastleBase");
  // Needs the plate to be in place, since bricks are dragged in the plane of its world z. AddFloor
  // also makes its colliders here, once, and all the bricks share them.
  const CastlePlay play{
      {.falls = false, .clicks = false, .dragPlaneZ = plate->Position().z}, castle->Rotation(), AddFloor(castle)};

  const auto bricks = area->Add<SandCastleBricksController>();
  bricks->baseBrick = plate;
  bricks->dropPlaneRefTransform = castle->Find("DropPlane");
  bricks->inspiration = AddPrebuiltCastle(plate, play);
  bricks->hooverButton = ui->hooverButton;
  // AddRing also fills in the UI's two rotate buttons, so it has to run before the next two lines
  // read them.
  bricks->rotateOutline = AddRing(day, area, ui);
  bricks->rotateLeftButton = ui->rotateLeft;
  bricks->rotateRightButton = ui->rotateRight;

  // The tray and the bricks' controller refer to each other, so both are made before either
  // reference is set.
  const auto list = AddBrickTray<SandCastleBrickDispenser>(
      day.stage, {.name = "SandCastle", .rim = Color::Hex(0x4fb8e8), .well = Color::Hex(0xfff6dc)});
  list->bController = bricks;
  list->brickTemplates = Assortment(play);
  bricks->brickDispenser = list;

  // The dolly and its distance are the ones the sand castle's sample scene is shown with, so
  // changing them moves both views.
  const auto camera = area->AddChild("BuildCamera")->Add<SandCastleCameraController>();
  camera->defaultCamController = day.rig;
  camera->dollyTransform = castle->Find("Dolly");
  camera->distToDolly = CastleCameraDistance;
  // Switched off to begin with, so that the beach's rig keeps the camera while free play goes on.
  camera->SetEnabled(false);

  const auto activity = area->Add<SandCastleActivityController>();
  activity->byoCameraController = camera;
  activity->bController = bricks;
  activity->mainCameraController = day.rig;
  // Coming in and going out have a report of their own, both under the same name.
  activity->entranceAnalytics = AddBeachReport(area, "BeachDay/sandcastle_header");
  activity->exitAnalytics = AddBeachReport(area, "BeachDay/sandcastle_header");
  // Needs the start and close buttons made above, and must run while the camera still has the
  // beach's lens.
  ChangeLens(day.camera, ui->floatingStartButton, ui->closeButton);
  AddBucket(day);
  // `day` is a reference to the caller's scene, and a click comes long after this call has
  // returned, so the handler keeps a copy. The routine runs on the activity, whose gliding it
  // waits for.
  ui->closeButton->onClick.Wire(activity,
                                [activity, day] { activity->StartRoutine(BackOnTrackRoutine(activity, day)); });
}

}  // namespace Content::Beach
