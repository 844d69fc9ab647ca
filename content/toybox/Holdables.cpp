/*
 * Turns a node into something a figure can hold, wear, eat or pour from. RigAccessory lays the
 * base: the brick, the grip, the boxes and the drop behaviour. RigHeldItem adds the hands to that,
 * while AddFoodRig, AddPlateRig and RigPourer look up the brick on the node, so they come after
 * it. For pouring, RigPourer supplies the stream, and the PouringWatcher components check the
 * pourer each tick to drive sounds, drops and the bottle's pose.
 */
#include "content/toybox/Holdables.h"

#include "content/SceneLayers.h"
#include "content/effects/EffectMaterials.h"
#include "content/effects/Particles.h"
#include "content/kit/MeshKit.h"
#include "content/toybox/BrickFeedback.h"
#include "engine/audio/Sounds.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "figures/accessories/SurfaceDropItem.h"

namespace Content {
namespace {

constexpr Vec3 TouchMargin{0.3f, 0.15f, 0.3f};
constexpr float FitInset = 0.02f;
constexpr float StreamWidth = 0.12f;
constexpr float StreamLift = 35;  // degrees, so that a tipped jug pours in an arc
constexpr float JugDistance = 1.9f;

// Calls a method as the pourer on its node starts and stops. A sauce pourer has no event for its start.
class PouringWatcher : public Component {
 protected:
  virtual void SetPouring(bool pouring) = 0;

  void OnCreate() override { pourer = Get<DrinkPourer>(); }
  void OnLateTick() override {
    // exchange returns the old state and stores the new one, so SetPouring gets the state that has
    // just begun. From false to true it compares false with true and calls SetPouring(true); as
    // wasPouring begins as false, the first call is a start.
    if (std::exchange(wasPouring, pourer->IsPouring()) != pourer->IsPouring()) SetPouring(wasPouring);
  }

  Ref<DrinkPourer> pourer;
  bool wasPouring = false;
};

class PouringEffects final : public PouringWatcher {
 public:
  Ref<ParticleSystem> drops;

 protected:
  void SetPouring(bool pouring) override {
    constexpr float FadeSeconds = 0.1f;
    pouring ? drops->Play() : drops->Stop();
    if (!pouring) Sounds::FadeOut("sfx_pour_loop", GetNode(), FadeSeconds);
    Sounds::Play(pouring ? "sfx_pour_loop" : "sfx_pour_end", GetNode());
  }
  void OnLateTick() override {
    // Goes first, so that wasPouring is up to date for the test below.
    PouringWatcher::OnLateTick();
    const std::vector<Vec3>& stream = pourer->liquidStream->Get<LineRenderer>()->points;
    // The last point is the stream's far end. back() on an empty vector is undefined, hence the
    // test, and the fixed rotation keeps the drops upright however the jug tips.
    if (wasPouring && !stream.empty()) drops->GetNode()->SetPositionAndRotation(stream.back(), Identity);
  }
};

// A sauce pourer stays upright and may stand in the food, so its model rises and upends itself.
class UpendedWhilePouring final : public PouringWatcher {
 protected:
  void SetPouring(bool pouring) override {
    constexpr float Seconds = 0.18f;
    const Ref<Node> model = Get<BrickConnectivity>()->meshesParent;
    // Only the model moves, so the node, its holes and its colliders stay where they are. A turn
    // of 125 degrees points the nozzle 35 degrees below the horizontal.
    Tweens::MoveLocal(model, pouring ? Vec3{0, 1.15f, -0.75f} : Zero, Seconds);
    Tweens::RotateLocal(model, Euler(pouring ? 125 : 0, 0, 0), Seconds);
  }
};

ParticleColors CrumbsOf(Snack snack) {
  using namespace Palette;
  if (snack == Snack::Apple) return ParticleColors::OneOf({Red, Butter, Ivory});
  return ParticleColors::OneOf({Honey, Wood, snack == Snack::Cupcake ? Rose : Lilac});
}

}  // namespace

void RigAccessory(Ref<AccessoryItem> item, const ItemShape& shape) {
  const Ref<Node> node = item->GetNode();
  node->SetLayer(SceneLayers::Props);
  node->SetLocalEulerAngles({0, shape.yaw, 0});
  const auto drag = node->Get<DragSettings>();
  // The same yaw serves at rest, in the drag and, further down, for the drop, so the item keeps
  // its side to the camera.
  drag->dragAngles = {0, shape.yaw, 0};
  drag->dragPlanePoint = Forward * ItemDragDepth;

  const auto brick = node->Add<BrickConnectivity>();
  brick->isGroundBrick = false;
  brick->meshesParent = node->AddChild("Model");
  if (shape.model) ShowModel(brick->meshesParent, shape.model);
  item->hole = AddHole(brick, shape.grip, ConnectionType::Logical);

  // Held, it must not be put inside the ground with its holder.
  const Vec3 half = shape.size / 2;
  // A cup 0.42 wide and 0.37 high gets a box 0.38 wide, from 0.02 to 0.35.
  AddFitBox(brick, Vec3{-half.x, 0, -half.z} + FitInset, Vec3{half.x, shape.size.y, half.z} - FitInset);

  const auto touch = node->Add<BoxCollider>();
  touch->isTrigger = true;
  touch->center = Up * shape.size.y / 2;
  touch->size = shape.size + TouchMargin;

  const auto obstacle = node->Add<NavigationObstacle>();
  // The shorter side counts: a jug of 0.6 by 0.8 gets a radius of 0.3, and its handle sticks out.
  obstacle->radius = std::min(shape.size.x, shape.size.z) / 2;
  obstacle->height = shape.size.y;
  obstacle->center = touch->center;

  const auto drop = node->Add<SurfaceDropItem>();
  drop->overrideDropAngle = true;
  drop->dropAngle = drag->dragAngles;
  drop->onDroppedOnSurface.Wire(node, [] { Sounds::Play("sfx_knock"); });
  node->Add<BrickFeedback>()->clickSound = "sfx_pop";
}

void RigHeldItem(Ref<HandAccessoryItem> item, const ItemShape& shape) {
  RigAccessory(item, shape);
  item->handAlignment = shape.hands;
  item->handHoldingAngle = shape.holdingAngle;
  if (const auto twoGrips = item.As<AmbidextrousHandAccessoryItem>()) {
    // The second grip mirrors the first in x, so a grip on the middle plane gives two holes in one
    // spot.
    twoGrips->logicalConnectionHoleRightHand =
        AddHole(item->GetBrickConnectivity(), shape.grip * Vec3{-1, 1, 1}, ConnectionType::Logical);
  }
}

void RigDrink(Ref<DrinkItem> drink, Vec3 pourPoint) {
  drink->drinkPourerPeg = AddPeg(drink->GetNode()->GetOrAdd<BrickConnectivity>(), pourPoint, ConnectionType::Logical);
}

Ref<LiquidStream> AddLiquidStream(Ref<Node> parent, Vec3 position, Color liquid) {
  const Ref<Node> node = parent->AddChild("Stream", position);
  const auto line = node->Add<LineRenderer>();
  line->material = EffectMaterials::Tube();
  line->roundCaps = true;
  line->SetEnabled(false);
  const auto stream = node->Add<LiquidStream>();
  stream->widthMultiplier = StreamWidth;
  stream->SetColor(Gradient::Between(liquid, Palette::Lighter(liquid, 0.25f)));
  return stream;
}

void RigPourer(Ref<DrinkPourer> pourer, Vec3 spout, Color liquid) {
  const auto brick = pourer->Get<BrickConnectivity>();
  // Takes only the spout's reach, so the hole lies level with the pivot.
  pourer->pourerHole = AddHole(brick, Forward * spout.z, ConnectionType::Logical);
  pourer->pouringDistanceMultiplier = JugDistance;
  // Below the model's node, so that the stream follows when UpendedWhilePouring moves it.
  pourer->liquidStream = AddLiquidStream(brick->meshesParent, spout, liquid);
  pourer->liquidStream->GetNode()->SetLocalEulerAngles({-StreamLift, 0, 0});
}

void AddPouringEffects(Ref<DrinkPourer> pourer) {
  // The colour at the stream's far end, so the stream has to exist by now.
  const Color liquid = pourer->liquidStream->Get<LineRenderer>()->colors.Evaluate(1);
  const auto drops = Particles::AddDroplets(pourer->GetNode(), {}, liquid);
  drops->GetNode()->SetLocalScale(One * 0.6f);
  // No bursts, just a steady flow for as long as the system plays.
  drops->bursts.clear();
  drops->loop = true;
  drops->rate = 25;
  pourer->GetNode()->Add<PouringEffects>()->drops = drops;
}

Ref<FoodItem> AddFoodRig(Ref<Node> node, float height, ParticleColors crumbs, int bites) {
  const auto brick = node->Get<BrickConnectivity>();
  const auto food = node->Add<FoodItem>();
  food->saucePourerPeg = AddPeg(brick, Up * height, ConnectionType::Logical);
  food->foodSnapHole = AddHole(brick, Zero, ConnectionType::Logical);
  food->breadCrumbGradient = std::move(crumbs);
  food->bytesCapacity = bites;
  return food;
}

Ref<FoodSnapTarget> AddPlateRig(Ref<Node> node, float height) {
  const auto plate = node->Add<FoodSnapTarget>();
  plate->foodSnapPeg = AddPeg(node->Get<BrickConnectivity>(), Up * height, ConnectionType::Logical);
  return plate;
}

Ref<SaucePourer> MakeSauceBottle(Ref<Node> node, Color sauce) {
  MakeHeldItem(node, ItemShapes::SauceBottle(sauce));
  const auto pourer = AddPourerRig<SaucePourer>(node, ItemShapes::BottleNozzle, sauce);
  // Along the bottle's own axis, so that sauce leaves straight out of the nozzle once the model is
  // upended.
  pourer->liquidStream->GetNode()->SetLocalRotation(LookRotation(Up, Backward));
  pourer->liquidStream->widthMultiplier = 0.75f * StreamWidth;
  node->Add<UpendedWhilePouring>();
  return pourer;
}

Ref<FoodItem> MakeFood(Ref<Node> node, Snack snack, int bites) {
  const ItemShape shape = ItemShapes::Food(snack);
  MakeHeldItem(node, shape);
  return AddFoodRig(node, shape.size.y, CrumbsOf(snack), bites);
}

Ref<FoodSnapTarget> MakePlate(Ref<Node> node, Color rim) {
  MakeHeldItem(node, ItemShapes::Plate(rim));
  return AddPlateRig(node, ItemShapes::PlateFloor);
}

}  // namespace Content
