/*
 * Sets out a picnic at which figures hold, pour, drink and eat. BuildHoldingScene makes the garden
 * first, then bears, chair and blanket, and last the controller with its loose bricks. A tap on a
 * prop goes through OnTapped, which either uses the prop for its holder or has it fetched.
 * FilledByPouring watches a peg on every tick to show what was poured, and Refill runs a routine
 * that serves a new snack once the last one is gone.
 */
#include "activity/voices/TokkelVoPlayer.h"
#include "content/effects/Particles.h"
#include "content/figures/Chairs.h"
#include "content/kit/MeshKit.h"
#include "content/samples/Garden.h"
#include "content/samples/SampleScenes.h"
#include "content/toybox/Holdables.h"
#include "engine/audio/Sounds.h"
#include "engine/tween/Tweens.h"
#include "figures/TokkelExtensions.h"
#include "figures/accessories/SurfaceDropItem.h"
#include "sidegames/samples/HoldingBricksAndPropsSceneController.h"

namespace Content::Samples {
namespace {

using namespace Palette;
using Scratch::HoldingBricksAndPropsSceneController;

// The jug and the juice in the cups share one colour, as do the bottle and the dollop, so that
// what appears matches what was poured.
constexpr Color Juice = Orange, Jam = Berry;
constexpr Vec3 BlanketCentre{0, 0, -1.35f};

// Shows more and more of `liquid` while a pourer is on the peg.
class FilledByPouring final : public Component {
 public:
  Ref<Peg> peg;
  Ref<Node> liquid;
  Vec3 emptyScale;

  // Only raises a flag, and OnTick does the lowering. The request is dropped if a pourer is on the
  // peg or nothing is left.
  void Drain() { isDraining = true; }

 protected:
  void OnTick() override {
    constexpr float FillSeconds = 0.9f, DrainSeconds = 1.3f;
    // Comes first so that pouring wins over draining. Filling and draining run at a steady pace:
    // from half full it takes 0.45 seconds to the top or 0.65 to the bottom. If the pourer leaves
    // early, the level stays where it is.
    if (peg->attachedHole || level == 0) isDraining = false;
    if (peg->attachedHole) level = MoveTowards(level, 1, Time::Delta() / FillSeconds);
    if (isDraining) level = MoveTowards(level, 0, Time::Delta() / DrainSeconds);
    // Hiding is needed as well as scaling, because `emptyScale` need not be zero: the juice would
    // still show as a thin disc.
    liquid->SetActive(level > 0);
    liquid->SetLocalScale(Lerp(emptyScale, One, level));
  }

 private:
  float level = 0;
  bool isDraining = false;
};

// Where a snack is served, and served again when it has been eaten up.
class Refill final : public Component {
 public:
  Template<FoodItem> snack;
  Ref<FoodSnapTarget> plate;  // if it is there and free, the snack goes on it

 protected:
  void OnStart() override { StartRoutine(ServeRoutine()); }

 private:
  Routine ServeRoutine() {
    constexpr float PauseSeconds = 1.5f, GrowSeconds = 0.4f;
    for (;;) {
      const Ref<FoodItem> food = Serve();
      const Ref<Node> model = food->Get<BrickConnectivity>()->meshesParent;
      // Only the meshes grow, while the food's own node keeps its scale. They are set to zero
      // before the first wait, so that the snack isn't seen at full size first.
      model->SetLocalScale(Zero);
      Tweens::Scale(model, One, GrowSeconds).SetEase(Ease::OutBack);
      // The reference turns false when the food is destroyed. A snack that is merely carried off
      // brings no new one, so a Refill has at most one out at a time.
      co_await WaitUntil([food] { return !food; });
      co_await WaitForSeconds(PauseSeconds);
      Sounds::Play("sfx_magic");
    }
  }

  Ref<FoodItem> Serve() const {
    const Ref<FoodItem> food = snack.Instantiate(Position(), Euler(0, 180, 0));
    // With no plate, or with something already on its peg, the snack stays where the Refill
    // stands.
    if (plate && !plate->foodSnapPeg->attachedHole) {
      food->Get<BrickConnectivity>()->Connect(plate->foodSnapPeg, food->foodSnapHole, false);
      // A plate that a figure holds moves along with it, and the snack on it must not block the
      // way as an obstacle.
      if (plate->GetInParent<Tokkel>()) food->Get<SurfaceDropItem>()->SetNavObstaclesActive(false);
    }
    return food;
  }
};

void AddFilling(Ref<Node> item, Ref<Peg> peg, MeshPtr liquid, Vec3 position, Vec3 emptyScale) {
  const auto filling = item->Add<FilledByPouring>();
  filling->peg = peg;
  // The item must already have its BrickConnectivity. Hung under the meshes, the filling also
  // shrinks and grows with them.
  filling->liquid = AddModel(item->Get<BrickConnectivity>()->meshesParent, std::move(liquid), position);
  filling->liquid->SetActive(false);
  filling->emptyScale = emptyScale;
}

// A tap has the active figure fetch the item, and once a figure has it, `use` it.
void OnTapped(Ref<Node> node, std::function<void(Ref<Tokkel>)> use) {
  const auto item = node->Get<HandAccessoryItem>();
  item->onTap.Wire(item, [=] {
    // Looked up at the moment of the tap, since the active figure can change after the wiring. A
    // holder comes first, even if it is not the active figure; with no holder and no figure able
    // to hold the item, the tap does nothing.
    const Ref<Tokkel> active = Tokkel::ActiveTokkel();
    if (const auto holder = node->GetInParent<Tokkel>()) return use(holder);
    if (active && TokkelExtensions::CanHold(active, item)) HoldingBricksAndPropsSceneController::Fetch(item);
  });
}

void Admire(Ref<Tokkel> holder) { holder->Get<TokkelVoPlayer>()->DumDiDum(false); }

void AddCup(Ref<Node> stage, const char* name, Color color, Vec3 position) {
  using namespace ItemShapes;
  const Ref<Node> node = stage->AddChild(name, position);
  const auto cup = MakeCup(node, color);
  const MeshPtr juice = Model("Samples/Juice", [](MeshKit& kit) {
    kit.Cylinder(CupInnerRadius, CupBrim - CupFloor - 0.01f, 0.005f).Paint(Juice);
  });
  AddFilling(node, cup->drinkPourerPeg, juice, Up * CupFloor, {0.9f, 0.05f, 0.9f});
  OnTapped(node, [cup](Ref<Tokkel> holder) {
    cup->DrinkByTokkel(holder);
    cup->Get<FilledByPouring>()->Drain();
  });
}

void Eat(Ref<FoodItem> food, Ref<Tokkel> holder) {
  const auto brick = food->Get<BrickConnectivity>();
  // The connection tells which arm to move, so it is read before EatByTokkel gets the food.
  if (brick->IsConnectedTo(holder->VirtualBrick_LeftHand()))
    holder->AnimationDriver()->SetTrigger(AnimationId::Eat_LeftHand);
  if (brick->IsConnectedTo(holder->VirtualBrick_RightHand()))
    holder->AnimationDriver()->SetTrigger(AnimationId::Eat_RightHand);
  Sounds::Play("sfx_munch");
  food->EatByTokkel(holder);
}

void BuildSnack(Ref<Node> root, Snack snack) {
  constexpr int Bites = 2;
  const auto food = MakeFood(root, snack, Bites);
  const MeshPtr dollop = Model("Samples/Jam", [](MeshKit& kit) {
    kit.Ball({0.34f, 0.16f, 0.34f}).Paint(Jam);
    kit.Sweep({{0.05f, 0.01f, 0}, {0.16f, -0.04f, 0}, {0.2f, -0.13f, 0}}, 0.055f, 0.035f).Around(5).Paint(Jam);
  });
  // At 0.88 of the peg's local position the dollop sits a little short of the peg, and an empty
  // scale of zero lets it swell from nothing.
  AddFilling(root, food->saucePourerPeg, dollop, food->saucePourerPeg->GetNode()->LocalPosition() * 0.88f, Zero);
  OnTapped(root, [food](Ref<Tokkel> holder) { Eat(food, holder); });
}

Ref<Refill> AddSnack(Ref<Node> stage, const char* name, Snack snack, Vec3 position) {
  const auto refill = stage->AddChild("Refill", position)->Add<Refill>();
  // `snack` is captured by value because the template outlives this call. The Refill is returned
  // so that the caller can set a plate before it starts.
  refill->snack = {name, [snack](Ref<Node> root) { BuildSnack(root, snack); }};
  return refill;
}

MeshPtr Blanket() {
  return Model("Samples/Blanket", [](MeshKit& kit) {
    constexpr int Wide = 11, Deep = 5;
    constexpr float Check = 0.46f;
    const Color tones[] = {Ivory, Lighter(Sky, 0.25f), Lighter(Blue, 0.3f)};
    kit.Box({Wide * Check + 0.2f, 0.028f, Deep * Check + 0.2f}, 0.012f).Paint(Blue).Matte();
    for (int z = 0; z < Deep; ++z) {
      for (int x = 0; x < Wide; ++x) {
        // The whole-number halves, 5 and 2, centre the checks only because both counts are odd: x
        // runs from -2.3 to 2.3. At 0.018 the cards lie just above the cloth, whose top is at
        // 0.014.
        const Vec3 centre{(x - Wide / 2) * Check, 0.018f, (z - Deep / 2) * Check};
        // The sum of the remainders is 0, 1 or 2: Ivory where both are even, the middle tone where
        // one is odd, Blue where both are.
        kit.Card(Vec2(Check)).Turn(90, 0, 0).At(centre).Paint(tones[x % 2 + z % 2]).Matte();
      }
    }
  });
}

void AddPicnic(Ref<Node> stage) {
  const auto place = [&](const char* name, float x, float z) {
    return stage->AddChild(name, BlanketCentre + Vec3{x, 0, z});
  };
  AddModel(stage, Blanket(), BlanketCentre);
  AddPouringEffects(MakeJug(place("Jug", -2, -0.3f), Red, Juice));
  AddCup(stage, "YellowCup", Yellow, BlanketCentre + Vec3{-1.05f, 0, -0.8f});
  AddCup(stage, "GreenCup", Green, BlanketCentre + Vec3{-0.5f, 0, 0.2f});
  AddPouringEffects(MakeSauceBottle(place("JamBottle", 2.15f, 0.3f), Jam));
  const auto plate = MakePlate(place("Plate", 0.35f, -0.65f), Pink);
  AddSnack(stage, "Cupcake", Snack::Cupcake, BlanketCentre + Vec3{0.35f, 0, 0.4f})->plate = plate;
  AddSnack(stage, "Apple", Snack::Apple, BlanketCentre + Vec3{1.15f, 0, 0.3f});
  AddSnack(stage, "Doughnut", Snack::Doughnut, BlanketCentre + Vec3{1.6f, 0, -0.8f});
  // These names must match the ones given to `place` above. Cups and snacks wire their own taps.
  for (const char* name : {"Jug", "JamBottle", "Plate"}) OnTapped(stage->Find(name), Admire);

  MakeWornItem(place("PartyHat", 3.3f, -0.7f), ItemShapes::PartyHat(Violet));
  MakeWornItem(place("SunHat", -3.3f, -0.8f), ItemShapes::SunHat(Pink));
}

// Never seated inside `ground`, as one would be that hangs by its studs below another put on the edge of the plate.
Ref<HoldableBrick> AddCarriedBrick(Ref<Node> stage, Ref<Collider> ground, const BrickKind& kind, Vec3 position) {
  const auto brick = AddToyBrick<HoldableBrick>(stage, kind, position, {.dragPlaneZ = ItemDragDepth / 2});
  // Half the height up from the brick's middle and 0.3 of its depth towards the front.
  const Vec3 grip = kind.size.Extent() * Vec3{0, 0.5f, -0.3f};
  brick->holdableHole = AddHole(brick->GetBrickConnectivity(), grip, ConnectionType::Logical);
  brick->GetBrickConnectivity()->environmentColliders = {ground};
  return brick;
}

}  // namespace

void BuildHoldingScene(Ref<Node> stage) {
  // The garden is a local that ends with this function, while the nodes it added stay on the
  // stage. Zorbin is added first and so becomes the active figure.
  Garden garden(stage, {4.4f, 3}, Red);
  garden.FitLawnToView();
  garden.KeepBricksInView();
  garden.AddBear(Bear::Zorbin, {-1.2f, 0, 0.9f}, 170);
  garden.AddBear(Bear::Tuvva, {0.9f, 0, 1}, 190);
  AddChair(stage, {4.1f, 0, 0.6f}, 205, Yellow);
  AddPicnic(stage);

  garden.AddBuildingSite(4, 2, Red, {2.5f, 0, 2});
  stage->AddChild("Sample")->Add<HoldingBricksAndPropsSceneController>()->holdableBricks = {
      AddCarriedBrick(stage, garden.Ground(), {{2, 2}, Blue}, {-3.9f, 0, -0.2f}),
      AddCarriedBrick(stage, garden.Ground(), {{2, 2}, Orange}, {-3, 0, 1.2f}),
      AddCarriedBrick(stage, garden.Ground(), {{2, 2}, Violet, BrickShape::Block, "decals/flower"}, {-4.3f, 0, 2})};
}

}  // namespace Content::Samples
