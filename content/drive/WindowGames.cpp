/*
 * Builds the window activity of the drive: a stage gets a scrolling band of animal groups with
 * stars, a farm behind it, the family car, a draggable arm and a window frame with sticker slots.
 * Register ties the scene address to AddWindowGames, which makes the scene controller first and
 * then hands it each part, since the controller is what the parts share at run time. Obstacles,
 * scrolling stretches and stickers are templates, that is, a name plus a builder run on a fresh
 * root. The arm's paw meets the triggers of the band, so paw height, jump height, trigger heights
 * and star heights have to be changed together.
 */
#include "content/drive/WindowGames.h"

#include "Playpacks/GoForADrive/WindowGames/WindowGamesArm.h"
#include "Playpacks/GoForADrive/WindowGames/WindowGamesObstacles.h"
#include "Playpacks/GoForADrive/WindowGames/WindowGamesStars.h"
#include "activity/carousel/SceneTransitionController.h"
#include "activity/particles/ConfettiCelebration.h"
#include "bricks/materials/KanvoBrickMaterial.h"
#include "content/common/Carousel.h"
#include "content/drive/DriveBearAnimations.h"
#include "content/drive/GoForADriveScenes.h"
#include "content/effects/Flourishes.h"
#include "content/effects/Particles.h"
#include "content/figures/FigureRig.h"
#include "content/kit/MeshKit.h"
#include "content/scenery/Countryside.h"
#include "content/scenery/FarmAnimals.h"
#include "content/scenery/Outdoors.h"
#include "content/scenery/Vehicles.h"
#include "content/toybox/BrickRig.h"
#include "content/ui/UiKit.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Texture.h"
#include "engine/ui/canvas/UiCanvas.h"
#include "engine/ui/controls/UiButton.h"
#include "engine/ui/graphics/UiImage.h"
#include "figures/KanvoZorbinTokkel.h"
#include "input/camera/CameraEffects.h"
#include "input/touch/DragSettings.h"

namespace Content::WindowGames {
namespace {

// Relative to the activity's root. The camera ends up inside the car, looking out over the far door at the band.
constexpr Vec3 Viewpoint{1.5f, 3.4f, -17}, Pivot{1.5f, 2.4f, 4};
// Points relative to the activity's root, in travel order: z runs from -12 to -5, past the car's
// centre at z = -6, while the height sinks from 3.1 to 2.5. AddWindowGames makes one node for
// each, in this order.
constexpr std::array CameraPath{Vec3{1.5f, 3.1f, -12}, Vec3{1.2f, 2.7f, -7.5f}, Vec3{1, 2.5f, -5}};
constexpr Vec3 CarAt{1.5f, 0, -6};
constexpr float BandZ = 4;
// PinnedX is measured along the whole carousel, and the activity's root stands at index *
// ActivityGap, so subtracting that offset gives an x local to the root.
constexpr float ArmX = WindowGamesArm::PinnedX - GoForADrive::ActivityGap * GoForADrive::WindowGames.index;
// The paw rests low enough to meet every animal; a jump lifts it 2.5 to the stars.
constexpr float PawRestY = 0.8f;
// The arm's node is sunk by the hand's own height, so that GroundLevel + DefaultHandY comes out at
// PawRestY, 0.8. With a paw radius of 0.4 the resting paw covers heights 0.4 to 1.2, which reaches
// into the lowest trigger, the hay at 0.9.
constexpr float GroundLevel = PawRestY - WindowGamesArm::DefaultHandY;
constexpr int StickerSlots = 5;

// The points of the star reach out 0.55, a little less than the 0.6 radius of the trigger that
// AddStar puts around it.
MeshPtr StarModel() {
  return Model("WindowGamesStar", [](MeshKit& kit) { kit.Extrude(Outlines::Star(5, 0.55f, 0.25f), 0.22f, 0.06f); });
}

// The box keeps its own centre at zero, so the node's position is the middle of the trigger, not
// its foot. The layer lets touch rays pass through to the arm or to the tap area behind the farm.
Ref<Node> AddTrigger(Ref<Node> parent, std::string name, Vec3 center, Vec3 size) {
  const Ref<Node> node = parent->AddChild(std::move(name), center);
  node->SetLayer(Layers::IgnoreRaycast);
  node->Add<BoxCollider>([&](BoxCollider& box) {
    box.size = size;
    box.isTrigger = true;
  });
  return node;
}

// ---- The obstacle groups. Each is a zone a little wider than its animals, with a star over them. An animal is
// bumped only well inside its outline, so that a jump a little late or early still clears it.

struct Group {
  // The root's origin is the left end of the group: contents are placed at local x from 0 to
  // width, and the star goes at width / 2.
  Ref<WindowGamesScrollingObstacle> obstacle;
  Ref<Node> root;
  float width;
};

// Call this first in a group's builder, as the elements and the star need the obstacle it returns.
// The two bounds mark the stretch the group takes up, from x = 0 to x = width.
Group StartGroup(Ref<Node> root, float width) {
  const auto obstacle = root->Add<WindowGamesScrollingObstacle>();
  obstacle->startBounds = root->AddChild("StartBounds");
  obstacle->endBounds = root->AddChild("EndBounds", Right * width);
  root->SetLayer(Layers::IgnoreRaycast);
  root->Add<BoxCollider>([&](BoxCollider& zone) {
    // The zone stops half a unit short of each end: for a width of 7 it runs from 0.5 to 6.5, so
    // two groups laid end to end have one unit between their zones. It reaches from the ground to
    // height 6, above the highest star.
    zone.center = {width / 2, 3, 0};
    zone.size = {width - 1, 6, 2};
    zone.isTrigger = true;
  });
  return {obstacle, root, width};
}

// The position is a point on the ground. The trigger is raised by half its height to stand on it,
// so a cow trigger 2.1 high is centred at 1.05 and covers 0 to 2.1.
template <class Element>
Ref<Element> AddElement(const Group& group, Vec3 at, Vec3 triggerSize) {
  const Ref<Node> node = AddTrigger(group.root, "Obstacle", at + Up * (triggerSize.y / 2), triggerSize);
  const auto element = node->Add<Element>();
  element->parentObstacle = group.obstacle;
  return element;
}

// Height must suit the jump. The paw peaks at 0.8 + 2.5 = 3.3, and paw and star touch when their
// centres are within 0.4 + 0.6 = 1.0, so a star is in reach from 2.3 to 4.3. The lowest here, at
// 2.4, is 1.6 above the resting paw and can't be taken without a jump. The element passed in must
// already exist, which is why the builders call this last.
void AddStar(const Group& group, Ref<WindowGamesAbstractObstacleElement> reacting, float height) {
  const Ref<Node> post = group.root->AddChild("StarPost", {group.width / 2, height, 0});
  const Ref<Node> star = post->AddChild("Star");
  // The one brick material is coloured here and also handed to the reward, so both act on the same
  // look.
  const auto look = AddModel(star, StarModel())->Add<KanvoBrickMaterial>();
  look->color = WindowGamesStarSticker::Blue;
  star->Add<WindowGamesStarReward>()->brickMaterials = {look};
  star->SetLayer(Layers::IgnoreRaycast);
  star->Add<SphereCollider>([](SphereCollider& sphere) {
    sphere.radius = 0.6f;
    sphere.isTrigger = true;
  });
  const auto reward = star->Add<WindowGamesRewardObstacleElement>();
  // The reward is tied both ways: it knows its obstacle and the element that reacts, and the
  // obstacle knows the star's node.
  reward->parentObstacle = group.obstacle;
  reward->reactingElement = reacting;
  group.obstacle->reward = star;
}

Template<WindowGamesScrollingElement> Chickens() {
  return {"WindowGamesChickens", [](Ref<Node> root) {
            const Group group = StartGroup(root, 7);
            // One trigger serves all three hens. It covers x from 2.8 to 4.2 and the hens stand at
            // 2.9, 3.5 and 4.1, so bumping it is a bump for the whole flock.
            const auto element = AddElement<WindowGamesChickenObstacle>(group, {3.5f, 0, 0}, {1.4f, 1.1f, 1.5f});
            for (const float x : {2.9f, 3.5f, 4.1f}) {
              // Depth follows x, so the hens stand on a slant: z is -0.48, 0 and 0.48. The
              // comparison with 3.5f is exact because x is copied from the same literal; change
              // both together, or the middle hen turns like the others.
              const AnimalParts hen = AddChicken(group.root, {x, 0, (x - 3.5f) * 0.8f}, x == 3.5f ? 60 : 110);
              const auto chicken = hen.root->Add<WindowGamesChicken>();
              chicken->animator = hen.animator;
              element->chickens.push_back(chicken);
            }
            AddStar(group, element, 2.4f);
          }};
}

Template<WindowGamesScrollingElement> Cows() {
  return {"WindowGamesCows", [](Ref<Node> root) {
            const Group group = StartGroup(root, 9);
            const auto element = AddElement<WindowGamesCowObstacleElement>(group, {4.5f, 0, 0}, {1.6f, 2.1f, 1.5f});
            // The explicit std::pair on the first entry sets the element type of the list, which
            // is what allows the second to be written in bare braces.
            for (const auto& [at, yaw] : {std::pair{Vec3{4.2f, 0, 1.2f}, 95.f}, {{4.8f, 0, -0.4f}, 85.f}}) {
              element->cowAnimators.push_back(AddCow(group.root, at, yaw).animator);
            }
            AddStar(group, element, 2.8f);
          }};
}

Template<WindowGamesScrollingElement> Hay() {
  return {"WindowGamesHay", [](Ref<Node> root) {
            const Group group = StartGroup(root, 6);
            const auto element = AddElement<WindowGamesHayObstacleElement>(group, {3, 0, 0}, {1.2f, 0.9f, 1});
            // The element gets the descendant named "Bale", not the node AddHayBale returns, so
            // renaming that node in the scenery breaks this lookup. The puff starts at 0.9, the
            // top of the trigger.
            element->hayStack = AddHayBale(group.root, {3, 0, 0})->FindDescendant("Bale");
            element->hayParticles = Particles::AddPuff(group.root, {3, 0.9f, 0}, Palette::Butter);
            AddStar(group, element, 2.4f);
          }};
}

Template<WindowGamesScrollingElement> Lambs() {
  return {"WindowGamesLambs", [](Ref<Node> root) {
            const Group group = StartGroup(root, 7);
            // The trigger covers x from 3.2 to 4.6 minus 0.4 on each count, that is 2.8 to 4.2,
            // and is 1.4 high, so the paw at the top of a jump, with its underside at 2.9, passes
            // well over it.
            const auto element = AddElement<WindowGamesLambObstacleElement>(group, {3.5f, 0, 0}, {1.4f, 1.4f, 1.4f});
            for (const auto& [at, yaw] : {std::pair{Vec3{3.1f, 0, 0.6f}, 100.f}, {{3.9f, 0, -0.5f}, 70.f}}) {
              element->lambAnimators.push_back(AddLamb(group.root, at, yaw).animator);
            }
            AddStar(group, element, 2.5f);
          }};
}

Template<WindowGamesScrollingElement> Ponies() {
  return {"WindowGamesPonies", [](Ref<Node> root) {
            const Group group = StartGroup(root, 7);
            const auto element = AddElement<WindowGamesPonyObstacleElement>(group, {3.5f, 0, 0}, {1.3f, 2.3f, 1.4f});
            // A single pony still goes into a list, as the element takes its animators the way the
            // cows and lambs do.
            element->ponyAnimators.push_back(AddPony(group.root, {3.5f, 0, 0}, 90).animator);
            AddStar(group, element, 2.9f);
          }};
}

Template<WindowGamesScrollingElement> Tractor() {
  return {"WindowGamesTractor", [](Ref<Node> root) {
            const Group group = StartGroup(root, 8);
            // The tightest jump of the six: the trigger is 2.6 high and the paw's underside peaks
            // at 3.3 - 0.4 = 2.9, which leaves 0.3. A taller trigger needs a higher jump as well.
            const auto element = AddElement<WindowGamesTractorObstacleElement>(group, {4, 0, 0}, {1.8f, 2.6f, 1.6f});
            element->tractorBody = AddTractor(group.root, {4, 0, 0}, 90).body;
            AddStar(group, element, 3.1f);
          }};
}

Ref<WindowGamesObstacleScroller> AddBand(Ref<Node> root) {
  const Ref<Node> node = root->AddChild("ForegroundObstacles", {0, 0, BandZ});
  const auto band = node->Add<WindowGamesObstacleScroller>();
  // Wider than a 21:9 view at the band's depth, with room for the widest group at each end.
  band->startBounds = node->AddChild("StartBounds", Left * 20);
  // The band runs from -20 to 24, so its middle is x = 2, close to the camera's line at 1.5.
  band->endBounds = node->AddChild("EndBounds", Right * 24);
  // A new kind of group joins the game by being listed here; its builder has to start with
  // StartGroup so that its bounds are set.
  band->foregroundTemplates = {Chickens(), Cows(), Hay(), Lambs(), Ponies(), Tractor()};
  return band;
}

// ---- The farm going by behind the band, slower than the band, so that it seems farther.

class FarmPiece final : public BaseScrollingBackground {};

// The bounds lie half a length to each side of the root, so the origin is the middle of a stretch,
// unlike the obstacle groups, whose origin is their left end.
Template<AbstractScrollingBackground> FarmStretch() {
  return {"WindowGamesFarm", [](Ref<Node> root) {
            const auto piece = root->Add<FarmPiece>();
            piece->startBounds = root->AddChild("StartBounds", Left * Countryside::BandLength / 2);
            piece->endBounds = root->AddChild("EndBounds", Right * Countryside::BandLength / 2);
            AddModel(root, Countryside::FarmBand());
          }};
}

Ref<ScrollingBackgroundController> AddFarm(Ref<Node> root) {
  const Ref<Node> node = root->AddChild("Farm", {0, 0, BandZ + 1.5f});
  const auto farm = node->Add<ScrollingBackgroundController>();
  farm->baseSpeed = 1.6f;
  farm->startBounds = node->AddChild("StartBounds", Left * Countryside::BandLength);
  farm->endBounds = node->AddChild("EndBounds", Right * Countryside::BandLength);
  // The bounds above are two stretches apart. When the stretches have moved by part of a length,
  // two of them no longer cover that span, so it takes three.
  farm->minLoopableBackgrounds = 3;
  farm->backgroundTemplates = {FarmStretch()};
  return farm;
}

// ---- The car, its family and the arm.

// The family sit in their seats out of reach: the only thing to touch is Zorbin's arm.
class SeatedInCar final : public Component {
 protected:
  // The Tokkel is looked up on this component's own node, so the component belongs on the figure's
  // node. AddCar adds the drive animations before adding it, so they are in place when isSitting
  // is set.
  void OnStart() override {
    const auto figure = Get<Tokkel>();
    figure->SetTouchable(false);
    figure->AnimationDriver()->SetBool("isSitting", true);
  }
};

// Returns the tires but also sets koshel and zorbin on the controller. The yaw of 90 turns the car
// along the band, so that the camera, looking along z, sees out of its side.
Ref<WindowGamesSpinningTires> AddCar(Ref<Node> root, Ref<WindowGamesSceneController> game) {
  const FamilyCarParts car = AddFamilyCar(root, CarAt, 90);
  const auto tires = car.root->Add<WindowGamesSpinningTires>();
  tires->wheelTransforms = car.wheels;
  const auto seat = [&](Bear bear, Ref<Node> place) {
    const auto figure = AddFigure<KanvoZorbinTokkel>(place, bear, Zero, 0);
    AddDriveAnimations(figure->AnimationDriver(), bear);
    figure->GetNode()->Add<SeatedInCar>();
    return figure;
  };
  game->koshel = seat(Bear::Koshel, car.frontSeat);
  game->zorbin = seat(Bear::Zorbin, car.rearSeat);
  return tires;
}

Ref<WindowGamesArm> AddArm(Ref<Node> root) {
  const Ref<Node> node = root->AddChild("Arm", {ArmX, GroundLevel, BandZ});
  const auto arm = MakeDraggable<WindowGamesArm>(node);
  arm->groundLevel = GroundLevel;
  const auto settings = node->Get<DragSettings>();
  // The plane faces along z and goes through the arm's world position, so a drag keeps the arm at
  // the band's depth, where the triggers are. The node must already hang in its place under the
  // root when this is read.
  settings->SetDraggingPlane(Forward, node->Position());

  arm->armTransform = node->AddChild("ArmBone", Right * WindowGamesArm::DefaultArmX);
  AddModel(arm->armTransform, Model("WindowGamesArm", [](MeshKit& kit) {
             kit.Capsule({0, 0.5f, 0}, {0, WindowGamesArm::DefaultHandY + 0.4f, 0}, 0.28f).Paint(Color::Hex(0xc98a4b));
           }));
  // The hand is a child of the arm bone, so it follows whatever moves the bone. At rest its height
  // under the root is GroundLevel + DefaultHandY, which is PawRestY.
  arm->handTransform = arm->armTransform->AddChild("Hand", Up * WindowGamesArm::DefaultHandY);
  arm->handRenderer = arm->handTransform->Add<SpriteRenderer>([](SpriteRenderer& hand) {
    hand.sprite = Sprite::Load("drive/hand_up");
    hand.size = Vec2(1.1f);
  });
  arm->downSprite = Sprite::Load("drive/hand_down");
  // The paw is what meets the animals and the stars; the arm above it reaches nothing.
  arm->handTransform->SetTag(WindowGamesAbstractObstacleElement::PlayerTag);
  arm->handTransform->Add<SphereCollider>([](SphereCollider& paw) { paw.radius = 0.4f; });
  // The paw is moved through its transforms, so the body is kinematic and is not pulled by gravity
  // or pushed by contacts. The triggers built for the band have no body of their own.
  arm->handTransform->Add<RigidBody>()->SetKinematic(true);
  // This box is on the arm's node, not on the bone or the hand, and lacks the player tag that the
  // hand carries. It covers local heights -4.5 to 0.5.
  node->Add<BoxCollider>([](BoxCollider& reach) {
    reach.center = {WindowGamesArm::DefaultArmX, -2, 0};
    reach.size = {1.2f, 5, 0.8f};
  });
  return arm;
}

// Everywhere on the screen that is not the arm, far behind the farm.
void AddTapAnywhere(Ref<Node> root, Ref<WindowGamesArm> arm) {
  // At this depth the arm's own box is nearer to the camera and is met first by a touch. The
  // obstacle zones and the stars are on the IgnoreRaycast layer, so a tap over them gets through
  // to here.
  const Ref<Node> node = root->AddChild("TapAnywhere", {ArmX, 5, BandZ + 40});
  // Wider than the widest screen, but no wider than the activity's own stretch of the carousel, or it would catch the
  // taps meant for what lies behind it in the neighbours' views.
  node->Add<BoxCollider>([](BoxCollider& box) { box.size = {GoForADrive::ActivityGap, 200, 1}; });
  node->Add<TouchInput>([](TouchInput& input) { input.isDraggable = false; });
  node->Add<WindowGamesArmTapHandler>()->arm = arm;
}

// ---- The window: its frame and the sticker row along the top of the glass.

Template<WindowGamesStarSticker> Sticker() {
  return {"WindowGamesStarSticker", [](Ref<Node> root) {
            // At 130 the sticker is smaller than its slot of 150, so a rim of 10 stays visible
            // around it.
            const auto image = Ui::Picture(Ui::On(root), "Sticker").Pin(Anchor::Middle, {}, Vec2(130));
            const auto sticker = root->Add<WindowGamesStarSticker>();
            sticker->image = image;
            sticker->blueStar = Sprite::Load("drive/star_blue");
            sticker->yellowStar = Sprite::Load("drive/star_yellow");
            sticker->redStar = Sprite::Load("drive/star_red");
            sticker->starParticles = Particles::AddSparkleBurst(root, {}, Palette::Yellow);
          }};
}

void AddWindow(Ref<Node> root, Ref<WindowGamesSceneController> game) {
  const auto canvas = Ui::Canvas(root, "WindowCanvas", 1);
  canvas->space = CanvasSpace::Camera;
  canvas->planeDistance = 1.2f;
  game->windowCanvas = canvas;
  // The frame covers the edges of the screen and would otherwise take the taps there, so the whole
  // group lets touches through to the scene.
  game->windowUIGroup = canvas->GetNode()->Add<UiGroup>([](UiGroup& group) { group.catchesTouches = false; });

  const auto frame = Ui::Box(canvas, "Frame").Fill();
  constexpr Color Door = Palette::Orange;
  Ui::Shape(frame, "Roof", Door).Dock(Anchor::Top, 90);
  Ui::Shape(frame, "Sill", Door).Dock(Anchor::Bottom, 70);
  Ui::Shape(frame, "PillarLeft", Door).Dock(Anchor::MiddleLeft, 70);
  Ui::Shape(frame, "PillarRight", Door).Dock(Anchor::MiddleRight, 70);

  // Not a layout: a sticker flies in among the slots, and lands on one of them.
  constexpr float Slot = 150, Spacing = 180;
  // The row hangs 110 below the top, which leaves 20 under the roof strip of 90.
  const auto row = Ui::Box(frame, "StickerRow").Pin(Anchor::Top, {0, -110}, {StickerSlots * Spacing, Slot});
  for (int i = 0; i < StickerSlots; ++i) {
    // Centres the slots around zero: with five of them, x is -360, -180, 0, 180 and 360. Dividing
    // by 2.f keeps an even count centred too; four would start at -1.5 * 180 = -270.
    const float x = (i - (StickerSlots - 1) / 2.f) * Spacing;
    const auto slot = Ui::Picture(row, fmt::format("StickerSlot{}", i + 1), "drive/star_slot")
                          .Pin(Anchor::Middle, {x, 0}, Vec2(Slot));
    // Stored from left to right, so the index in this list is the position in the row.
    game->rewardStickerPositions.push_back(slot->GetNode());
  }
  game->starStickerTemplate = Sticker();
}

// Without the carousel: a camera of its own, the distance, and a way home. The carousel's master scene lays the
// distance for all its activities.
void AddStandAlone(Ref<Node> stage, Ref<Node> root) {
  Outdoors::AddLighting(stage);
  Countryside::AddDistance(root);
  // Viewpoint and Pivot are relative to the root, and the rig is a child of the stage, so the
  // root's offset is added to both. The direction comes out as (0, -1, 21), a slight look down.
  const Vec3 eye = root->LocalPosition() + Viewpoint, target = root->LocalPosition() + Pivot;
  const Ref<Node> rig = stage->AddChild("CameraRig", eye, LookRotation(target - eye));
  const auto camera = Outdoors::AddCamera(rig, Zero, Forward);
  rig->Add<CameraEffects>()->camTransform = camera->GetNode();
  // Sort order 10 puts the home button over the window canvas at 1. It is also outside the
  // window's group, so it still takes taps.
  const auto hud = Ui::SafeArea(Ui::Canvas(stage, "Hud", 10));
  Ui::IconButton(hud, "Home", "home", Palette::Orange)
      .Pin(Anchor::TopLeft, {Ui::Margin, -Ui::Margin})
      ->onClick.Wire(stage->Add<HomeButtonHandler>(), &HomeButtonHandler::NavigateHome);
}

}  // namespace

Ref<WindowGamesSceneController> AddWindowGames(Ref<Node> stage) {
  const CarouselActivity activity{.address = SceneAddress,
                                  .index = GoForADrive::WindowGames.index,
                                  .gap = GoForADrive::ActivityGap,
                                  .viewpoint = Viewpoint,
                                  .pivot = Pivot};
  // Without a transition controller there is no carousel around the activity. This is read before
  // AddActivity, so the answer can't depend on what that call creates.
  const bool standAlone = !SceneTransitionController::Instance();
  const auto game = AddActivity<WindowGamesSceneController>(stage, activity);
  const Ref<Node> root = game->GetNode();
  if (standAlone) AddStandAlone(stage, root);

  game->foregroundObstacles = AddBand(root);
  game->background = AddFarm(root);
  game->tires = AddCar(root, game);
  // The arm must be set before the next line, which passes it to the tap handler.
  game->arm = AddArm(root);
  AddTapAnywhere(root, game->arm);
  for (int i = 0; i < CountOf(CameraPath); ++i) {
    game->cameraPath.push_back(root->AddChild(fmt::format("CameraPath{}", i + 1), CameraPath.at(i)));
  }
  AddWindow(root, game);
  game->starCollectionTemplate = {
      "WindowGamesStarCollect",
      [](Ref<Node> node) { Particles::PlayOnce(Particles::AddSparkleBurst(node, {}, Palette::Yellow)->GetNode()); }};
  const auto confetti = AddConfettiCelebration<VeskoConfettiCelebration>(root);
  // The controller's transition data is read here, so this has to come after AddActivity has made
  // the controller.
  confetti->activeSceneCheck = game->transitionData;
  game->veskoConfettiCelebration = confetti;
  return game;
}

// Only stores the builder under the address; the stage is filled when the scene is built. The
// controller that AddWindowGames returns is not needed there.
void Register() {
  Scenes::Register({SceneAddress, [](Ref<Node> stage) { AddWindowGames(stage); }});
}

}  // namespace Content::WindowGames
