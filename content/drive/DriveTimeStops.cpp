/*
 * Furnishes the road's stops with models, touch boxes and activities, and links the activities
 * into chains. AddFamilyActivities has to run first, because the toilet and the frustrated figure
 * end, directly or through a wave, in the idle activity it makes. The shop turns the snack and
 * drink recipes into templates and gives them to two spawners on its counter. The cow field makes
 * no activity of its own but fills the lists of the one it is given.
 */
#include "content/drive/DriveTimeStops.h"

#include "Playpacks/GoForADrive/DriveTime/DriveTimeConsumables.h"
#include "Playpacks/GoForADrive/GoForADrive_AudioID.h"
#include "content/Palette.h"
#include "content/effects/Reactions.h"
#include "content/scenery/FarmAnimals.h"
#include "content/scenery/FarmModels.h"
#include "content/toybox/Holdables.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/physics/Collider.h"

namespace Content::Drive {
namespace {

using namespace Palette;

// A bite of each leaves crumbs of its colours.
struct SnackKind {
  const char* name;
  ItemShape shape;
  ParticleColors crumbs;
  // Copied into the food's `bits`; the doughnut sets 2.
  int bites = 1;
};

std::vector<SnackKind> Snacks() {
  // For models without a ready ItemShape: the grip is at half the height and 0.05 in front of the
  // item's front face. The apple, 0.42 high and 0.36 deep, gets {0, 0.21, -0.23}.
  const auto counter = [](int kind, Vec3 size) {
    return ItemShape{.model = Models::Snack(kind), .size = size, .grip = {0, size.y / 2, -size.z / 2 - 0.05f}};
  };
  return {
      {"Cupcake", ItemShapes::Food(Snack::Cupcake), ParticleColors::OneOf({Honey, Cream, Rose})},
      {"Doughnut", ItemShapes::Food(Snack::Doughnut), ParticleColors::OneOf({Honey, Violet, Cream}), 2},
      {"Apple", counter(0, {0.36f, 0.42f, 0.36f}), ParticleColors::OneOf({Red, Butter, Ivory})},
      {"Biscuit", counter(1, {0.36f, 0.12f, 0.36f}), ParticleColors::OneOf({Honey, Brown})},
  };
}

// The item in a paw: a tap on it or on the paw's owner is a bite, and a tap on it where it stands sends a figure to
// fetch it.
void RigConsumable(Ref<Node> root, const ItemShape& shape, Ref<DriveTimeConsumable> consumable) {
  constexpr float LeastTouch = 0.8f;  // for a small finger on a small snack
  // Comes first, since the collider fetched below has to be on the root by then.
  const auto item = MakeHeldItem(root, shape);
  consumable->snapHole = item->hole;
  const auto touch = root->Get<BoxCollider>();
  // The maximum is taken for each axis: a side below 0.8 grows to 0.8 and a longer one stays. Only
  // the touch box changes, not the model.
  touch->size = glm::max(touch->size, One * LeastTouch);
  root->Add<DriveTimeTapPlayPickup>();
}

// The lambda holds its own copy of `kind`, because it runs after this function has returned and
// AddShop's list of snacks is gone once its loop ends.
Template<Component> Food(const SnackKind& kind) {
  return {fmt::format("Drive{}", kind.name), [kind](Ref<Node> root) {
            const auto food = root->Add<DriveTimeFood>();
            RigConsumable(root, kind.shape, food);
            food->particleColor = kind.crumbs;
            food->bits = kind.bites;
          }};
}

Template<Component> JuiceBox() {
  return {"DriveJuiceBox", [](Ref<Node> root) {
            const auto drink = root->Add<DriveTimeDrink>();
            RigConsumable(root, {.model = Models::Snack(2), .size = {0.24f, 0.46f, 0.2f}, .grip = {0, 0.16f, -0.14f}},
                          drink);
            drink->bits = 2;
          }};
}

Template<Component> Lemonade() {
  return {
      "DriveLemonade", [](Ref<Node> root) {
        const auto drink = root->Add<DriveTimeDrink>();
        RigConsumable(root, ItemShapes::Cup(Yellow), drink);
        const MeshPtr lemonade = Model("DriveLemonade", [](MeshKit& kit) {
          // A little narrower than the cup's inside and 0.06 below its brim, so the drink's edge
          // doesn't cut through the wall.
          kit.Disc(ItemShapes::CupInnerRadius - 0.01f).At(0, ItemShapes::CupBrim - 0.06f, 0).Paint(Butter).Gloss(0.6f);
          kit.Capsule({0.05f, 0.1f, 0.02f}, {0.1f, 0.52f, 0.05f}, 0.02f).Paint(Pink);
        });
        // Looks up the node by name, so RigConsumable must have run before and the name must
        // match.
        AddModel(root->Find("Model"), lemonade);
      }};
}

// One item at a time on a peg of the counter.
Ref<DriveTimeConsumableSpawner> AddSpawner(Ref<Node> parent, Vec3 at, std::vector<Template<Component>> items) {
  const Ref<Node> spot = parent->AddChild("SnackSpot", at);
  const auto brick = spot->Add<BrickConnectivity>();
  brick->isGroundBrick = true;
  const auto spawner = spot->Add<DriveTimeConsumableSpawner>();
  // Where an item's grip comes to rest: about a hand's height above the counter, at its front.
  spawner->peg = AddPeg(brick, {0, 0.2f, -0.22f}, ConnectionType::Logical);
  spawner->consumables = std::move(items);
  return spawner;
}

}  // namespace

FamilyActivities AddFamilyActivities(Ref<Node> root, Vec3 parking) {
  FamilyActivities family;
  family.idle = root->AddChild("IdleActivity")->Add<DriveTimeIdleActivity>();
  // Beside the car, where neither hides the other.
  family.idle->koshelTargetPosition = root->AddChild("KoshelIdle", parking + Vec3(4, 0, 1.6f));
  // On the other side of the car from Koshel. With parking at the origin they stand at x 4 and
  // -4.2.
  family.idle->zorbinTargetPosition = root->AddChild("ZorbinIdle", parking + Vec3(-4.2f, 0, 2));
  family.car = root->AddChild("CarActivity")->Add<DriveTimeCarActivity>();
  return family;
}

Ref<DriveTimeToiletActivity> AddToilet(Ref<Node> stop, Vec3 at, const FamilyActivities& family) {
  AddModel(stop, Models::Outhouse(), at);
  // Left open for whoever needs it.
  AddModel(stop, Models::OuthouseDoor(), at + Vec3(-0.6f, 0.2f, -1.02f), -115);
  // The activity's own node lies inside the outhouse, 0.4 behind its middle, while the figure's
  // target is 1.5 in front of the middle, before the door.
  const auto toilet = stop->AddChild("Toilet", at + Vec3(0, 0, 0.4f))->Add<DriveTimeToiletActivity>();
  toilet->activityTargetPosition = stop->AddChild("ToiletDoor", at + Vec3(0, 0, -1.5f));
  // Leads on to a wave made for this stop, which in turn ends in the family's idle activity.
  toilet->finishedActivity = AddWaveAtTimeout(stop, family);
  return toilet;
}

Ref<DriveTimeFrustratedActivity> AddFrustration(Ref<Node> stop, Vec3 at, const FamilyActivities& family) {
  const auto frustrated = stop->AddChild("Frustrated")->Add<DriveTimeFrustratedActivity>();
  frustrated->activityTargetPosition = stop->AddChild("FrustratedSpot", at);
  // Straight back to idle, with no wave between.
  frustrated->finishedActivity = family.idle;
  return frustrated;
}

Ref<DriveTimeWaveTimeoutActivity> AddWaveAtTimeout(Ref<Node> stop, const FamilyActivities& family) {
  const auto wave = stop->AddChild("WaveAtTimeout")->Add<DriveTimeWaveTimeoutActivity>();
  wave->finishedActivity = family.idle;
  return wave;
}

Shop AddShop(Ref<Node> stop, Vec3 at) {
  const Ref<Node> kiosk = AddModel(stop, Models::Kiosk(), at);
  kiosk->SetName("Shop");
  // Whoever fetches a snack stands before the counter.
  kiosk->Add<NavigationObstacle>([](NavigationObstacle& body) {
    // In the kiosk's frame the box reaches from z -1.9 to 1.5. The counter's target at -2.6 must
    // stay in front of it, or a figure would be sent into the obstacle. The snacks' pegs, at about
    // z -2.07, also lie just outside.
    body.form = NavigationObstacle::Form::Box;
    body.center = {0, 1, -0.2f};
    body.size = {5, 2, 3.4f};
  });
  Shop shop;
  shop.activity = stop->AddChild("ShopActivity")->Add<DriveTimeShopActivity>();
  shop.activity->activityTargetPosition = stop->AddChild("ShopCounter", at + Vec3(-1, 0, -2.6f));
  std::vector<Template<Component>> food;
  for (const SnackKind& kind : Snacks()) food.push_back(Food(kind));
  // The first spot offers the four snacks and the second the two drinks. The positions are in the
  // kiosk's frame, so they move with it.
  shop.spawners = {AddSpawner(kiosk, {-1.6f, 1.12f, -1.85f}, food),
                   AddSpawner(kiosk, {-0.4f, 1.12f, -1.85f}, {JuiceBox(), Lemonade()})};

  // The shop's front sends idle Zorbin to its counter.
  const auto front = kiosk->AddChild("ShopFront", {0, 0, 0.4f});
  const auto trigger = front->Add<DriveTimeCarStopTappableTrigger>();
  trigger->touchInputs = {MakeTappable(front, {4.6f, 3.4f, 2.6f})};
  // MakeTappable must come before this, since the box fetched here is the one it put on the node.
  front->Get<BoxCollider>()->isTrigger = true;
  trigger->targetActivity = shop.activity;
  trigger->targetCharacter = KanvoVesko::Tokkels::Character::Zorbin;
  return shop;
}

void AddCowField(Ref<Node> stop, Ref<DriveTimeFieldAnimalActivity> field, Vec3 fence) {
  const std::array<std::pair<Vec3, float>, 3> cows{
      {{{-1, 0, 2.4f}, 200}, {{2.5f, 0, 3.4f}, 160}, {{5.2f, 0, 1.9f}, 215}}};
  // Offsets from the fence, with +z leading into the field: for a fence at {10, 0, 6} the first
  // cow stands at {9, 0, 8.4}.
  for (const auto& [at, yaw] : cows) {
    const AnimalParts parts = AddCow(stop, fence + at, yaw);
    const auto cow = parts.root;
    MakeTappable(cow, {1.6f, 2.2f, 2.8f});
    const auto reaction = cow->Add<DriveTimeCow>();
    reaction->animator = parts.animator;
    reaction->audioPlayer = cow->Add<Audio::AudioPlayer>();
    reaction->audioPlayer->oneshotSFX = GoForADrive_AudioID::SFX::gfd_drivetime_cow_moo;
    // Fetches the input that MakeTappable added above. The lists are appended to, so a second call
    // for the same field would add three more cows and three more places.
    field->animalTouchInputs.push_back(cow->Get<TouchInput>());
  }
  // On the near side of the fence, a little apart, and to the right of where the car stands.
  for (const Vec3& at : {Vec3{1.6f, 0, -1.6f}, {3, 0, -2}, {4.4f, 0, -1.6f}}) {
    // The places are 1.4 apart in x, and the middle one is 0.4 further from the fence.
    const auto place = stop->AddChild("QueuePlace", fence + at)->Add<DriveTimeQueuePosition>();
    field->queuePositions.push_back(place);
  }
}

}  // namespace Content::Drive
