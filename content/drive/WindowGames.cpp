#include "content/drive/WindowGames.h"

#include "Playpacks/GoForADrive/WindowGames/WindowGamesArm.h"
#include "Playpacks/GoForADrive/WindowGames/WindowGamesObstacles.h"
#include "Playpacks/GoForADrive/WindowGames/WindowGamesStars.h"
#include "activity/carousel/SceneTransitionController.h"
#include "activity/particles/ConfettiCelebration.h"
#include "bricks/materials/KanvoBrickMaterial.h"
#include "content/common/Carousel.h"
#include "content/effects/Flourishes.h"
#include "content/effects/Particles.h"
#include "content/figures/FigureRig.h"
#include "content/kit/MeshKit.h"
#include "content/scenery/GardenModels.h"
#include "content/scenery/Outdoors.h"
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
constexpr std::array CameraPath{Vec3{1.5f, 3.1f, -12}, Vec3{1.5f, 2.6f, -6.2f}};
constexpr Vec3 CarAt{1.5f, 0, -6};
constexpr float BandZ = 4;
constexpr float ArmX = WindowGamesArm::PinnedX - CarouselGap * CarouselIndex;
// The paw rests low enough to meet every animal; a jump lifts it 2.5 to the stars.
constexpr float PawRestY = 0.8f;
constexpr float GroundLevel = PawRestY - WindowGamesArm::DefaultHandY;
constexpr int StickerSlots = 5;

// ---- Stand-ins, until the shared farm animals and family car are in: plain toy shapes of the same sizes.
namespace StandIn {

MeshPtr Hen() {
  return Model("WindowGamesStandInHen", [](MeshKit& kit) {
    kit.Ball({0.7f, 0.6f, 0.9f}).At(0, 0.5f, 0).Paint(Palette::White);
    kit.Ball(0.42f).At(0, 0.9f, 0.35f).Paint(Palette::White);
    kit.Cone(0.08f, 0, 0.18f).Turn(90, 0, 0).At(0, 0.9f, 0.56f).Paint(Palette::Orange);
    kit.Ball({0.08f, 0.2f, 0.22f}).At(0, 1.15f, 0.35f).Paint(Palette::Red);
    kit.Cylinder(0.04f, 0.25f).At(0.12f, 0, 0).Mirror().Paint(Palette::Orange);
  });
}

MeshPtr Cow() {
  return Model("WindowGamesStandInCow", [](MeshKit& kit) {
    kit.Box({1.1f, 1, 2}, 0.35f).At(0, 1.15f, 0).Paint(Palette::White);
    kit.Ball({0.5f, 0.4f, 0.6f}).At(0.25f, 1.4f, -0.3f).Paint(Palette::Ink);
    kit.Box({0.7f, 0.7f, 0.8f}, 0.25f).At(0, 1.7f, 1.2f).Paint(Palette::White);
    kit.Ball({0.6f, 0.4f, 0.3f}).At(0, 1.5f, 1.6f).Paint(Palette::Rose);
    kit.Cylinder(0.13f, 0.7f).At(0.35f, 0, 0.7f).Mirror().Paint(Palette::White);
    kit.Cylinder(0.13f, 0.7f).At(0.35f, 0, -0.7f).Mirror().Paint(Palette::White);
    kit.Cone(0.06f, 0.02f, 0.25f).Turn(0, 0, -60).At(0.3f, 2.05f, 1.2f).Mirror().Paint(Palette::Ivory);
  });
}

MeshPtr Lamb() {
  return Model("WindowGamesStandInLamb", [](MeshKit& kit) {
    kit.Ball({0.9f, 0.8f, 1.2f}).At(0, 0.8f, 0).Paint(Palette::Ivory);
    kit.Ball({0.45f, 0.5f, 0.55f}).At(0, 1.05f, 0.6f).Paint(Palette::Ink);
    kit.Ball(0.35f).At(0, 1.3f, 0.5f).Paint(Palette::Ivory);
    kit.Cylinder(0.08f, 0.45f).At(0.22f, 0, 0.3f).Mirror().Paint(Palette::Ink);
    kit.Cylinder(0.08f, 0.45f).At(0.22f, 0, -0.3f).Mirror().Paint(Palette::Ink);
  });
}

MeshPtr Pony() {
  return Model("WindowGamesStandInPony", [](MeshKit& kit) {
    kit.Box({0.9f, 0.9f, 1.8f}, 0.35f).At(0, 1.25f, 0).Paint(Palette::Chestnut);
    kit.Capsule({0, 1.5f, 0.7f}, {0, 2.1f, 1.05f}, 0.25f).Paint(Palette::Chestnut);
    kit.Box({0.45f, 0.45f, 0.8f}, 0.18f).At(0, 2.1f, 1.3f).Paint(Palette::Chestnut);
    kit.Box({0.12f, 0.6f, 0.9f}, 0.05f).At(0, 2.05f, 0.75f).Paint(Palette::Ink);
    kit.Cylinder(0.12f, 0.85f).At(0.3f, 0, 0.6f).Mirror().Paint(Palette::Chestnut);
    kit.Cylinder(0.12f, 0.85f).At(0.3f, 0, -0.6f).Mirror().Paint(Palette::Chestnut);
  });
}

MeshPtr HayBale() {
  return Model("WindowGamesStandInHay", [](MeshKit& kit) {
    kit.Box({1.5f, 0.85f, 0.9f}, 0.12f).At(0, 0.425f, 0).Paint(Palette::Honey, Palette::Butter).Matte();
    kit.Box({0.06f, 0.87f, 0.92f}, 0.02f).At(0.35f, 0.425f, 0).Mirror().Paint(Palette::Chestnut).Matte();
  });
}

MeshPtr Tractor() {
  return Model("WindowGamesStandInTractor", [](MeshKit& kit) {
    kit.Box({1.4f, 0.9f, 2.6f}, 0.2f).At(0, 1.1f, 0.5f).Paint(Palette::Red);
    kit.Box({1.3f, 1.2f, 1.2f}, 0.15f).At(0, 2.1f, -0.4f).Paint(Palette::Red);
    kit.Box({1.1f, 0.7f, 1.0f}, 0.1f).At(0, 2.2f, -0.4f).Paint(Palette::Sky);
    kit.Cylinder(0.09f, 0.8f).At(0.3f, 1.5f, 1.4f).Paint(Palette::Ink);
  });
}

MeshPtr Wheel(float radius) {
  return Model(Key("WindowGamesStandInWheel", radius), [radius](MeshKit& kit) {
    kit.Cylinder(radius, 0.35f).Turn(0, 0, 90).At(0.175f, 0, 0).Paint(Palette::Ink);
    kit.Cylinder(radius * 0.5f, 0.37f).Turn(0, 0, 90).At(0.185f, 0, 0).Paint(Palette::Ivory);
  });
}

MeshPtr CarBody() {
  return Model("WindowGamesStandInCar", [](MeshKit& kit) {
    kit.Box({2.6f, 0.9f, 5}, 0.3f).At(0, 0.9f, 0).Paint(Palette::Orange);
    kit.Box({2.3f, 0.5f, 1.3f}, 0.2f).At(0, 1.45f, 1.6f).Paint(Palette::Orange);
    kit.Box({2.2f, 0.6f, 0.1f}, 0.03f).At(0, 1.75f, 0.95f).Paint(Palette::Sky).Gloss(1);
    kit.Box({1.1f, 0.5f, 0.6f}, 0.15f).At(0.6f, 1.5f, -0.2f).Mirror().Paint(Palette::Ivory);
    kit.Box({1.1f, 0.5f, 0.6f}, 0.15f).At(0.6f, 1.5f, -1.6f).Mirror().Paint(Palette::Ivory);
    kit.Ball({0.35f, 0.35f, 0.12f}).At(0.8f, 0.95f, 2.5f).Mirror().Paint(Palette::Yellow).Glow(0.6f);
  });
}

}  // namespace StandIn

MeshPtr StarModel() {
  return Model("WindowGamesStar", [](MeshKit& kit) { kit.Extrude(Outlines::Star(5, 0.55f, 0.25f), 0.22f, 0.06f); });
}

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
  Ref<WindowGamesScrollingObstacle> obstacle;
  Ref<Node> root;
  float width;
};

Group StartGroup(Ref<Node> root, float width) {
  const auto obstacle = root->Add<WindowGamesScrollingObstacle>();
  obstacle->startBounds = root->AddChild("StartBounds");
  obstacle->endBounds = root->AddChild("EndBounds", Right * width);
  root->SetLayer(Layers::IgnoreRaycast);
  root->Add<BoxCollider>([&](BoxCollider& zone) {
    zone.center = {width / 2, 3, 0};
    zone.size = {width - 1, 6, 2};
    zone.isTrigger = true;
  });
  return {obstacle, root, width};
}

template <class Element>
Ref<Element> AddElement(const Group& group, Vec3 at, Vec3 triggerSize) {
  const Ref<Node> node = AddTrigger(group.root, "Obstacle", at + Up * (triggerSize.y / 2), triggerSize);
  const auto element = node->Add<Element>();
  element->parentObstacle = group.obstacle;
  return element;
}

void AddStar(const Group& group, Ref<WindowGamesAbstractObstacleElement> reacting, float height) {
  const Ref<Node> post = group.root->AddChild("StarPost", {group.width / 2, height, 0});
  const Ref<Node> star = post->AddChild("Star");
  const auto look = AddModel(star, StarModel())->Add<KanvoBrickMaterial>();
  look->color = WindowGamesStarSticker::Blue;
  star->Add<WindowGamesStarReward>()->brickMaterials = {look};
  star->SetLayer(Layers::IgnoreRaycast);
  star->Add<SphereCollider>([](SphereCollider& sphere) {
    sphere.radius = 0.6f;
    sphere.isTrigger = true;
  });
  const auto reward = star->Add<WindowGamesRewardObstacleElement>();
  reward->parentObstacle = group.obstacle;
  reward->reactingElement = reacting;
  group.obstacle->reward = star;
}

Ref<Node> AddAnimal(Ref<Node> parent, const MeshPtr& mesh, Vec3 at, float yaw = 90) {
  return AddModel(parent, mesh, at, yaw);
}

Template<WindowGamesScrollingElement> Chickens() {
  return {"WindowGamesChickens", [](Ref<Node> root) {
            const Group group = StartGroup(root, 7);
            const auto element = AddElement<WindowGamesChickenObstacle>(group, {3.5f, 0, 0}, {1.4f, 1.1f, 1.5f});
            for (const float x : {2.9f, 3.5f, 4.1f}) {
              const Ref<Node> hen = group.root->AddChild("Chicken", {x, 0, (x - 3.5f) * 0.8f});
              AddAnimal(hen, StandIn::Hen(), {}, x == 3.5f ? 60 : 110);
              element->chickens.push_back(hen->Add<WindowGamesChicken>());
            }
            AddStar(group, element, 2.4f);
          }};
}

Template<WindowGamesScrollingElement> Cows() {
  return {"WindowGamesCows", [](Ref<Node> root) {
            const Group group = StartGroup(root, 9);
            const auto element = AddElement<WindowGamesCowObstacleElement>(group, {4.5f, 0, 0}, {1.6f, 2.1f, 1.5f});
            AddAnimal(group.root, StandIn::Cow(), {4.2f, 0, 1.2f}, 95);
            AddAnimal(group.root, StandIn::Cow(), {4.8f, 0, -0.4f}, 85);
            AddStar(group, element, 2.8f);
          }};
}

Template<WindowGamesScrollingElement> Hay() {
  return {"WindowGamesHay", [](Ref<Node> root) {
            const Group group = StartGroup(root, 6);
            const auto element = AddElement<WindowGamesHayObstacleElement>(group, {3, 0, 0}, {1.2f, 0.9f, 1});
            element->hayStack = AddAnimal(group.root, StandIn::HayBale(), {3, 0, 0}, 0);
            element->hayParticles = Particles::AddPuff(group.root, {3, 0.9f, 0}, Palette::Butter);
            AddStar(group, element, 2.4f);
          }};
}

Template<WindowGamesScrollingElement> Lambs() {
  return {"WindowGamesLambs", [](Ref<Node> root) {
            const Group group = StartGroup(root, 7);
            const auto element = AddElement<WindowGamesLambObstacleElement>(group, {3.5f, 0, 0}, {1.4f, 1.4f, 1.4f});
            AddAnimal(group.root, StandIn::Lamb(), {3.1f, 0, 0.6f}, 100);
            AddAnimal(group.root, StandIn::Lamb(), {3.9f, 0, -0.5f}, 70);
            AddStar(group, element, 2.5f);
          }};
}

Template<WindowGamesScrollingElement> Ponies() {
  return {"WindowGamesPonies", [](Ref<Node> root) {
            const Group group = StartGroup(root, 7);
            const auto element = AddElement<WindowGamesPonyObstacleElement>(group, {3.5f, 0, 0}, {1.3f, 2.3f, 1.4f});
            AddAnimal(group.root, StandIn::Pony(), {3.5f, 0, 0}, 90);
            AddStar(group, element, 2.9f);
          }};
}

Template<WindowGamesScrollingElement> Tractor() {
  return {"WindowGamesTractor", [](Ref<Node> root) {
            const Group group = StartGroup(root, 8);
            const auto element = AddElement<WindowGamesTractorObstacleElement>(group, {4, 0, 0}, {1.8f, 2.6f, 1.6f});
            const Ref<Node> body = group.root->AddChild("TractorBody", {4, 0, 0});
            AddModel(body, StandIn::Tractor(), {}, 90);
            for (const auto& [x, radius] : {std::pair{-0.7f, 0.75f}, {1.2f, 0.45f}}) {
              AddModel(body, StandIn::Wheel(radius), {x, radius, 0.75f}, 90);
            }
            element->tractorBody = body;
            AddStar(group, element, 3.1f);
          }};
}

Ref<WindowGamesObstacleScroller> AddBand(Ref<Node> root) {
  const Ref<Node> node = root->AddChild("ForegroundObstacles", {0, 0, BandZ});
  const auto band = node->Add<WindowGamesObstacleScroller>();
  // Wider than a 21:9 view at the band's depth, with room for the widest group at each end.
  band->startBounds = node->AddChild("StartBounds", Left * 20);
  band->endBounds = node->AddChild("EndBounds", Right * 24);
  band->foregroundTemplates = {Chickens(), Cows(), Hay(), Lambs(), Ponies(), Tractor()};
  return band;
}

// ---- The farm going by behind the band, slower than the band, so that it seems farther.

class FarmPiece final : public BaseScrollingBackground {};

Template<AbstractScrollingBackground> FarmStretch(int variant) {
  return {fmt::format("WindowGamesFarm{}", variant), [variant](Ref<Node> root) {
            constexpr float Width = 16;
            const auto piece = root->Add<FarmPiece>();
            piece->startBounds = root->AddChild("StartBounds", Left * Width / 2);
            piece->endBounds = root->AddChild("EndBounds", Right * Width / 2);
            Outdoors::AddFence(root, {-Width / 2, 0, -2.5f}, {Width / 2, 0, -2.5f});
            AddModel(root, variant % 2 ? Models::Tree() : Models::FruitTree(), {-3, 0, 4}, 20.f * variant, 0.9f);
            AddModel(root, Models::Bush(), {4, 0, 1}, 0, 1.4f);
            AddModel(root, Models::PineTree(), {6, 0, 8}, 0, 1.1f);
            if (variant == 1) AddModel(root, Models::Windmill(), {1, 0, 12}, 200);
            if (variant == 2) AddModel(root, Models::Shed(), {0, 0, 9}, 180);
          }};
}

Ref<ScrollingBackgroundController> AddFarm(Ref<Node> root) {
  const Ref<Node> node = root->AddChild("Farm", {0, 0, BandZ + 5});
  const auto farm = node->Add<ScrollingBackgroundController>();
  farm->baseSpeed = 1.6f;
  farm->startBounds = node->AddChild("StartBounds", Left * 30);
  farm->endBounds = node->AddChild("EndBounds", Right * 30);
  farm->minLoopableBackgrounds = 5;
  farm->backgroundTemplates = {FarmStretch(0), FarmStretch(1), FarmStretch(2)};
  return farm;
}

// ---- The car, its family and the arm.

Ref<WindowGamesSpinningTires> AddCar(Ref<Node> root, Ref<WindowGamesSceneController> game) {
  const Ref<Node> car = root->AddChild("FamilyCar", CarAt, Euler(0, 90, 0));
  AddModel(car, StandIn::CarBody());
  const auto tires = car->Add<WindowGamesSpinningTires>();
  for (const float x : {-1.25f, 1.25f}) {
    for (const float z : {-1.6f, 1.6f}) {
      const Ref<Node> wheel = car->AddChild("Wheel", {x, 0.46f, z});
      AddModel(wheel, StandIn::Wheel(0.46f), {}, x < 0 ? 180.f : 0.f);
      tires->wheelTransforms.push_back(wheel);
    }
  }
  const auto seat = [&](Bear bear, Vec3 at) {
    const auto figure = AddFigure<KanvoZorbinTokkel>(car, bear, at, 0);
    const auto input = figure->GetTouchInput();
    input->isTappable = input->isDraggable = false;
    return figure;
  };
  game->koshel = seat(Bear::Koshel, {0.6f, 0.7f, -0.1f});
  game->zorbin = seat(Bear::Zorbin, {-0.6f, 0.7f, -1.5f});
  return tires;
}

Ref<WindowGamesArm> AddArm(Ref<Node> root) {
  const Ref<Node> node = root->AddChild("Arm", {ArmX, GroundLevel, BandZ});
  const auto arm = MakeDraggable<WindowGamesArm>(node);
  arm->groundLevel = GroundLevel;
  const auto settings = node->Get<DragSettings>();
  settings->SetDraggingPlane(Forward, node->Position());

  arm->armTransform = node->AddChild("ArmBone", Right * WindowGamesArm::DefaultArmX);
  AddModel(arm->armTransform, Model("WindowGamesArm", [](MeshKit& kit) {
             kit.Capsule({0, 0.5f, 0}, {0, WindowGamesArm::DefaultHandY + 0.4f, 0}, 0.28f).Paint(Color::Hex(0xc98a4b));
           }));
  arm->handTransform = arm->armTransform->AddChild("Hand", Up * WindowGamesArm::DefaultHandY);
  arm->handRenderer = arm->handTransform->Add<SpriteRenderer>([](SpriteRenderer& hand) {
    hand.sprite = Sprite::Load("drive/hand_up");
    hand.size = Vec2(1.1f);
  });
  arm->downSprite = Sprite::Load("drive/hand_down");
  // The paw is what meets the animals and the stars; the arm above it reaches nothing.
  arm->handTransform->SetTag(WindowGamesAbstractObstacleElement::PlayerTag);
  arm->handTransform->Add<SphereCollider>([](SphereCollider& paw) { paw.radius = 0.4f; });
  arm->handTransform->Add<RigidBody>()->SetKinematic(true);
  node->Add<BoxCollider>([](BoxCollider& reach) {
    reach.center = {WindowGamesArm::DefaultArmX, -2, 0};
    reach.size = {1.2f, 5, 0.8f};
  });
  return arm;
}

// Everywhere on the screen that is not the arm, far behind the farm.
void AddTapAnywhere(Ref<Node> root, Ref<WindowGamesArm> arm) {
  const Ref<Node> node = root->AddChild("TapAnywhere", {ArmX, 5, BandZ + 40});
  node->Add<BoxCollider>([](BoxCollider& box) { box.size = {400, 200, 1}; });
  node->Add<TouchInput>([](TouchInput& input) { input.isDraggable = false; });
  node->Add<WindowGamesArmTapHandler>()->arm = arm;
}

// ---- The window: its frame and the sticker row along the top of the glass.

Template<WindowGamesStarSticker> Sticker() {
  return {"WindowGamesStarSticker", [](Ref<Node> root) {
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
  game->windowUIGroup = canvas->GetNode()->Add<UiGroup>([](UiGroup& group) { group.catchesTouches = false; });

  const auto frame = Ui::Box(canvas, "Frame").Fill();
  constexpr Color Door = Palette::Orange;
  Ui::Shape(frame, "Roof", Door).Dock(Anchor::Top, 90);
  Ui::Shape(frame, "Sill", Door).Dock(Anchor::Bottom, 70);
  Ui::Shape(frame, "PillarLeft", Door).Dock(Anchor::MiddleLeft, 70);
  Ui::Shape(frame, "PillarRight", Door).Dock(Anchor::MiddleRight, 70);

  const auto row = Ui::Row(frame, "StickerRow", 30).Pin(Anchor::Top, {0, -110}, {5 * 150 + 4 * 30, 150});
  for (int i = 0; i < StickerSlots; ++i) {
    const auto slot =
        Ui::Picture(row, fmt::format("StickerSlot{}", i + 1), "drive/star_slot").Pin(Anchor::Middle, {}, Vec2(150));
    game->rewardStickerPositions.push_back(slot->GetNode());
  }
  game->starStickerTemplate = Sticker();
}

// Without the carousel: a camera of its own, and a way home.
void AddStandAlone(Ref<Node> stage, Ref<Node> root) {
  Outdoors::AddLighting(stage);
  const Vec3 eye = root->LocalPosition() + Viewpoint, target = root->LocalPosition() + Pivot;
  const Ref<Node> rig = stage->AddChild("CameraRig", eye, LookRotation(target - eye));
  const auto camera = Outdoors::AddCamera(rig, Zero, Forward);
  rig->Add<CameraEffects>()->camTransform = camera->GetNode();
  const auto hud = Ui::SafeArea(Ui::Canvas(stage, "Hud", 10));
  Ui::IconButton(hud, "Home", "home", Palette::Orange)
      .Pin(Anchor::TopLeft, {Ui::Margin, -Ui::Margin})
      ->onClick.Wire(stage->Add<HomeButtonHandler>(), &HomeButtonHandler::NavigateHome);
}

}  // namespace

Ref<WindowGamesSceneController> AddWindowGames(Ref<Node> stage, int carouselIndex) {
  const CarouselActivity activity{
      .address = SceneAddress, .index = carouselIndex, .viewpoint = Viewpoint, .pivot = Pivot};
  const bool standAlone = !SceneTransitionController::Instance();
  const auto game = AddActivity<WindowGamesSceneController>(stage, activity);
  const Ref<Node> root = game->GetNode();
  if (standAlone) AddStandAlone(stage, root);

  Outdoors::AddGround(root);
  Outdoors::AddHills(root, 40);
  game->foregroundObstacles = AddBand(root);
  game->background = AddFarm(root);
  game->tires = AddCar(root, game);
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
  confetti->activeSceneCheck = game->transitionData;
  game->veskoConfettiCelebration = confetti;
  return game;
}

void Register() {
  Scenes::Register({SceneAddress, [](Ref<Node> stage) { AddWindowGames(stage); }});
}

}  // namespace Content::WindowGames
