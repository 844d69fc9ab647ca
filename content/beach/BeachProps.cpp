/*
 * Makes the things that figures can hold or wear in free play, and wires up the effects that go
 * with them. AddHandHeldProps runs one builder per prop: it finds a named spot under free play,
 * makes the item there, then hands the item its particles, liquid or cameras. Effects that belong
 * to a prop hang from the parent of its meshes and so move with it, while the lotion's splat, the
 * photos and the parasol's wind are given to the stage.
 */
#include "Playpacks/BeachDay/FreePlay/BeachDayBoomBox.h"
#include "Playpacks/BeachDay/FreePlay/BeachDayCamera.h"
#include "Playpacks/BeachDay/FreePlay/BeachDayParasol.h"
#include "activity/voices/TokkelProvider.h"
#include "content/beach/Beach.h"
#include "content/beach/BeachDay.h"
#include "content/beach/BeachModels.h"
#include "content/effects/ActivityScreen.h"
#include "content/effects/Liquids.h"
#include "content/effects/Particles.h"
#include "content/toybox/Holdables.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/canvas/UiCanvas.h"

namespace Content::Beach {
namespace {

using namespace KanvoVesko::BeachDay;

const Color Coffee = Color(0.42f, 0.25f, 0.13f, 1);

Ref<Node> Spot(BeachScene& day, const char* name) { return day.freePlay->Find(name); }

// A prop of the beach, made at its spot under free play.
template <class Prop>
Ref<Prop> AddProp(BeachScene& day, const char* spot, const char* name, const ItemShape& shape) {
  const Ref<Node> place = Spot(day, spot);
  // The spot's local pose is copied unchanged, which puts the prop on its spot as long as both are
  // direct children of free play.
  const Ref<Node> node = day.freePlay->AddChild(name, place->LocalPosition(), place->LocalRotation());
  const Ref<Prop> prop = MakeHeldItem<Prop>(node, shape);
  // Tested while compiling, so a prop class that lacks these two fields can still be made here.
  if constexpr (std::derived_from<Prop, BeachDayHandAccessory>) {
    prop->itemRenderer = node->GetInChildren<MeshRenderer>();
    prop->nearestSandInView = NearestPropInView;
  }
  return prop;
}

void AddLotion(BeachScene& day) {
  const auto bottle = AddProp<BeachDayLotionBottle>(
      day, "LotionSpot", "Lotion", {.model = Models::LotionBottle(), .size = {0.3f, 0.4f, 0.3f}, .grip = Up * 0.14f});
  // At 0.4, the bottle's full height, so the droplets leave from its top.
  const Ref<Node> nozzle = bottle->GetBrickConnectivity()->meshesParent->AddChild("Nozzle", Up * 0.4f);
  const auto squirt = Particles::AddDroplets(nozzle, {}, BeachDayLotionBottle::LotionColor);
  squirt->GetNode()->SetLocalScale(Vec3(0.6f));
  bottle->squirtParticleSystem = squirt;
  bottle->splatEffect = AddScreenSplat(day.stage);
}

void AddCoffee(BeachScene& day) {
  const auto cup = AddProp<BeachDayCoffee>(
      day, "CoffeeSpot", "Coffee", {.model = Models::CoffeeCup(), .size = {0.26f, 0.3f, 0.26f}, .grip = Up * 0.12f});
  AddDrinkRig<DrinkItem>(cup->GetNode(), Up * 0.2f);
  // The cup's inner wall, a hair inside the real one.
  const Outline inside{{0.075f, 0.02f}, {0.1f, 0.29f}};
  // The outline runs from a radius of 0.075 near the bottom to 0.1 at a height of 0.29, just under
  // the rim of a cup 0.3 high.
  cup->liquid = AddLiquid(cup->GetBrickConnectivity()->meshesParent, inside, Coffee, BeachDayCoffee::MaxFillAmount);
}

// Sunglasses are worn, not held, so they can't go through AddProp, which makes held items. The
// placing and the sand lookup are repeated here for that reason.
void AddSunglasses(BeachScene& day) {
  const Ref<Node> place = Spot(day, "SunglassesSpot");
  const Ref<Node> node = day.freePlay->AddChild("Sunglasses", place->LocalPosition(), place->LocalRotation());
  const auto glasses =
      MakeWornItem<BeachDaySunGlasses>(node, {.model = Models::Sunglasses(), .size = {0.45f, 0.15f, 0.2f}});
  glasses->glassesRenderer = node->GetInChildren<MeshRenderer>();
  glasses->nearestSandInView = NearestPropInView;
}

// Rings that swell out of each speaker.
Ref<ParticleSystem> AddSoundWave(Ref<Node> parent, Vec3 position) {
  const auto waves = parent->AddChild("SoundWaves", position)->Add<ParticleSystem>();
  waves->mesh =
      Model("Beach/SoundRing", [](MeshKit& kit) { kit.Torus(0.5f, 0.06f).Turn(90, 0, 0).Paint(Palette::White); });
  waves->castsShadows = false;
  waves->loop = true;
  waves->rate = 3;
  waves->facing = ParticleSystem::Facing::Upright;
  // The rings stay in the speaker's own space, so they move along with a boom box that is carried
  // instead of trailing behind it.
  waves->worldSpace = false;
  // With both cone figures at zero there is no spread: the rings all leave from one point,
  // straight out of the box's front at -z.
  waves->shape = ParticleShape::Cone(0, 0, Backward);
  waves->speed = 0.6f;
  waves->size = 0.5f;
  waves->lifetime = 0.9f;
  waves->color = ParticleColors::Between(Palette::Yellow, Palette::White);
  // A ring grows from 0.15 to 0.7 units across its life and travels about 0.54. From half its life
  // on it fades to nothing, so that it doesn't vanish at full strength.
  waves->sizeOverLife = {{0, 0.3f}, {1, 1.4f}};
  waves->colorOverLife = {{0.5f, Color::White}, {1, Color::White.WithAlpha(0)}};
  return waves;
}

void AddBoomBox(BeachScene& day) {
  const auto box = AddProp<BeachDayBoomBox>(day, "BoomBoxSpot", "BoomBox",
                                            {.model = Models::BoomBox(), .size = {1, 0.6f, 0.35f}, .grip = Up * 0.45f});
  const Ref<Node> model = box->GetBrickConnectivity()->meshesParent;
  // The box is 0.35 deep, so its front is at -0.175; at -0.18 the rings start just clear of it.
  for (const float x : {-0.28f, 0.28f}) box->soundWaves.push_back(AddSoundWave(model, {x, 0.24f, -0.18f}));
  // The twinkle joins the same list, so whatever the boom box does to its sound waves happens to
  // it too.
  box->soundWaves.push_back(Particles::AddTwinkle(model, Up * 0.7f, 0.5f));
}

void AddToyCamera(BeachScene& day) {
  const auto toy =
      AddProp<BeachDayCamera>(day, "ToyCameraSpot", "ToyCamera",
                              {.model = Models::ToyCamera(), .size = {0.45f, 0.3f, 0.2f}, .grip = Up * 0.1f});
  const Ref<Node> lens = toy->GetBrickConnectivity()->meshesParent->AddChild("Lens", {0.03f, 0.14f, -0.2f});

  // Made first, since the snapshot camera, the snapper and the overlay's canvas below are all
  // given it.
  const auto photos = AddPhotoEffect(day.stage);
  const Ref<Node> collectionNode = day.stage->AddChild("SnapHappyCams");
  const auto camera = AddSnapshotCamera(photos, collectionNode, {0, 1.5f, -5}, {0, 1, 0});
  camera->fieldOfView = 40;  // from as near as 2 units, the whole head and the paws
  const auto snapper = camera->GetNode()->Add<BeachDaySnapHappyCamera>();
  snapper->photoEffect = photos;
  snapper->toyCamera = lens;

  // The pictures are drawn by a camera of their own, stacked over the beach's.
  const auto overlay = day.stage->AddChild("PhotoOverlayCamera")->Add<Camera>([](Camera& own) {
    // Clearing depth alone keeps the beach's picture underneath, and the layer mask limits this
    // camera to the UI layer, so the beach isn't drawn a second time.
    own.orthographic = true;
    own.isOverlay = true;
    own.layers = Layers::Bit(Layers::UI);
    own.clear = ClearMode::DepthOnly;
    own.drawsShadows = false;
  });
  const auto canvas = UiCanvas::Of(photos->GetNode());
  // The distance is read from the overlay's size, so the overlay has to exist before the canvas is
  // set up.
  canvas->planeDistance = 2 * overlay->orthographicSize;
  canvas->space = CanvasSpace::Camera;
  canvas->SetCamera(overlay);

  // The toy is handed the collection, and through it reaches the snapper and the overlay; the
  // snapper in turn knows the toy's lens.
  const auto collection = collectionNode->Add<BeachDaySnapHappyCamCollection>();
  collection->snapHappyCam = snapper;
  collection->snapHappyOverlayCamera = overlay;
  toy->camCollection = collection;
}

// Gusts of white streaks that blow down past the rising figure, from above and behind its left.
Ref<ParticleSystem> AddWind(Ref<Node> parent) {
  const auto wind = parent->AddChild("Wind")->Add<ParticleSystem>();
  wind->castsShadows = false;
  // At 45 a second for 0.7 seconds, one gust is about 31 streaks, and the last of them are gone up
  // to a second after it ends.
  wind->duration = 0.7f;
  wind->rate = 45;
  // The direction is normalized so that `speed` alone sets the pace.
  wind->shape = ParticleShape::Box({0.6f, 2, 2}, Normalized(Vec3(1, -0.75f, 0.45f)), 8);
  wind->speed = {6, 8};
  wind->size = {0.1f, 0.16f};
  wind->stretch = 0.5f;
  wind->facing = ParticleSystem::Facing::Velocity;
  wind->lifetime = {0.8f, 1};
  wind->color = ParticleColors::Between(Palette::White, Palette::Lighter(Palette::Sky, 0.6f));
  // Streaks fade in over the first fifth of their life and out over the last three tenths, so none
  // pops in or out.
  wind->colorOverLife = {
      {0, Color::White.WithAlpha(0)}, {0.2f, Color::White}, {0.7f, Color::White}, {1, Color::White.WithAlpha(0)}};
  wind->flutter = 0.6f;
  return wind;
}

void AddParasol(BeachScene& day) {
  const auto parasol =
      AddProp<BeachDayParasol>(day, "ParasolSpot", "Parasol",
                               {.model = Models::Parasol(Palette::Red), .size = {2.4f, 2.6f, 2.4f}, .grip = Up * 0.8f});
  parasol->defaultDragStrategy = std::make_shared<Tokkels::DefaultTokkelDragStrategy>();
  // Hung on the stage and not on the parasol, so the wind keeps its direction when the parasol is
  // turned.
  parasol->windParticleSystems.push_back(AddWind(day.stage));
}

}  // namespace

void AddHandHeldProps(BeachScene& day) {
  AddLotion(day);
  AddCoffee(day);
  AddSunglasses(day);
  AddBoomBox(day);
  AddToyCamera(day);
  AddParasol(day);
}

}  // namespace Content::Beach
