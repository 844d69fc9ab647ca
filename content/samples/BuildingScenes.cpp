/*
 * Builds two sample scenes about toy bricks on a studded plate: one where a dispenser hands out
 * new bricks to build a house, and one where a button scatters a rocket and a creature. Each scene
 * lays out the garden and plate first, because the camera, ground collider and plate feed the
 * later steps. It then fills in a sample controller and adds a validator with a blueprint, whose
 * completion sets off the garden's celebration. Bricks from the tray and bricks seated beforehand
 * share the same play settings and get the ground as an environment collider, though by different
 * routes.
 */
#include "content/effects/Particles.h"
#include "content/samples/Garden.h"
#include "content/samples/SampleScenes.h"
#include "content/toybox/DispenserPanel.h"
#include "content/ui/UiKit.h"
#include "engine/audio/Sounds.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "foundation/extensions/MiscExtensions.h"
#include "sidegames/samples/BrickDragOutElements.h"
#include "sidegames/samples/BrickSandboxes.h"
#include "sidegames/samples/TestValidators.h"

namespace Content::Samples {
namespace {

using namespace Palette;
using namespace Scratch;
using enum BrickShape;
using Wenmoor::UI::IAlternatingGroupedDragOutElement;
using Wenmoor::UI::IDragOutElement;

// The controllers give the bricks their bodies.
constexpr BrickPlay SandboxPlay{.falls = false, .dragPlaneZ = BrickDragDepth};

// Keeps the order of the bricks, one entry for each.
std::vector<Ref<BaseDraggableBrick>> DraggablesOf(const BrickList& bricks) {
  std::vector<Ref<BaseDraggableBrick>> draggables;
  for (Ref<BrickConnectivity> brick : bricks) draggables.push_back(brick->Get<BaseDraggableBrick>());
  return draggables;
}

// ---- The dispenser

const BrickKind HouseWall{{4, 2}, Yellow, Block, "decals/flower"}, HouseWindow{{4, 2}, Sky, Block, "decals/window"};
const BrickKind HouseRoof{{4, 2, 1.5f * LayerHeight}, Red, Roof};

// The sign and the validator's blueprint are both made from this model, and the tray offers the
// same three kinds, so a change here must stay buildable from the tray.
BrickModel House() { return {{HouseWall, 0, 0}, {HouseWindow, 0, 1}, {HouseRoof, 0, 2}}; }

// A brick that may not be seated inside `ground`, as it would be if the hole under a brick on top of it were put on
// the plate's studs.
Template<BaseDraggableBrick> SandboxBrick(const BrickKind& kind, Ref<Collider> ground = {}) {
  return BrickTemplate<BaseDraggableBrick>(kind, SandboxPlay, [ground](Ref<BaseDraggableBrick> brick) {
    if (ground) brick->GetBrickConnectivity()->environmentColliders = {ground};
  });
}
// Needs no ground, since this template serves only for the picture and its brick is never seated.
SpritePtr TrayPicture(const BrickKind& kind) { return DispenserPanel::ItemPicture(SandboxBrick(kind)); }

// `colors` must not be empty. `kind` is a copy, so recolouring it leaves the caller's brick alone.
void AddRainbowItem(const DispenserPanel& panel, Ref<Collider> ground, BrickKind kind, std::vector<Color> colors) {
  kind.color = colors.front();
  const auto item = panel.AddItem<AlternatingDraggableBrickDragOutElement>(SandboxBrick(kind, ground));
  for (Color color : colors) {
    kind.color = color;
    item->sprites.push_back(TrayPicture(kind));
  }
  // Moved last, as the loop above still reads it. Sprite i shows colour i.
  item->colors = std::move(colors);
}

// The element moves on before it gives a brick, so the one that is shown first is second in its list.
void AddAssortedItem(const DispenserPanel& panel, Ref<Collider> ground, const char* name,
                     std::vector<BrickKind> kinds) {
  const Ref<Node> button = panel.AddItem(name, TrayPicture(kinds.front())).GetNode();
  const auto item = button->Add<AlternatingGroupedDraggableBrickDragOutElement>();
  for (const BrickKind& kind : kinds) item->sprites.push_back(TrayPicture(kind));
  // Must follow the sprites, which keep the given order. Round, Cone, Dome becomes Dome, Round,
  // Cone, so the first step, from index 0 to 1, gives the Round brick that sprite 0 showed. An
  // empty list is not allowed.
  std::ranges::rotate(kinds, kinds.end() - 1);
  for (const BrickKind& kind : kinds) item->templates.push_back(SandboxBrick(kind, ground));
}

void HandleItemTaken(Ref<IDragOutElement> item, PointerEvent) {
  Sounds::Play("sfx_pop");
  // The cast comes back empty for an item that does not alternate, which then keeps its picture.
  if (const auto alternating = item.As<IAlternatingGroupedDragOutElement>()) {
    item->ElementNode()->Get<UiImage>()->sprite = alternating->GetImage();
  }
}

DispenserPanel AddTray(Ref<UiCanvas> canvas, Ref<Collider> ground) {
  const DispenserPanel panel = AddDispenserPanel(canvas);
  const auto addPart = [&](const char* name, const BrickKind& kind) {
    panel.AddItem<DraggableBrickDragOutElement>(SandboxBrick(kind, ground))->GetNode()->SetName(name);
  };
  addPart("Wall", HouseWall);
  addPart("Window", HouseWindow);
  addPart("Roof", HouseRoof);
  // The second list is this one turned by two places, so the two items start on different colours.
  // The kinds name no colour because AddRainbowItem sets it.
  AddRainbowItem(panel, ground, {{2, 2}}, {Green, Blue, Violet, Red, Orange, Yellow});
  AddRainbowItem(panel, ground, {{4, 2}}, {Violet, Red, Orange, Yellow, Green, Blue});
  AddAssortedItem(panel, ground, "Slopes", {{{3, 2}, Blue, SlopeLeft}, {{3, 2}, Blue, SlopeRight}});
  AddAssortedItem(panel, ground, "Turrets",
                  {{{2, 2}, Orange, Round}, {{2, 2, 2 * LayerHeight}, Violet, Cone}, {{2, 2}, Pink, Dome}});
  addPart("Eye", {{2, 2}, Lime, Block, "decals/eye"});

  const auto dispenser = panel.dispenser;
  AtStart(dispenser->GetNode(), {dispenser, [=] {
                                   dispenser->ShowUI({dispenser, [=] {
                                                        // Toggling flips the state, so without this check a
                                                        // dispenser that is already open would close.
                                                        if (!dispenser->IsOpen()) dispenser->Toggle();
                                                      }});
                                 }});
  dispenser->onToggle.Wire(dispenser, [] { Sounds::Play("sfx_emb_brick_dispenser_open"); });
  dispenser->onHoover.Wire(dispenser, [] { Sounds::Play("sfx_emb_hoover_oneshot"); });
  panel.dragOut->onElementDragOut.Wire(dispenser, HandleItemTaken);
  return panel;
}

void BuildPoof(Ref<Node> root) {
  // It is made upside down.
  Particles::AddPuff(root->AddChild("Upright", {}, Euler(180, 0, 180)));
  Particles::PlayOnce(root);
  AtStart(root, [] { Sounds::Play("sfx_whoosh"); });
}

void BuildTrail(Ref<Node> root) {
  const auto stars = Particles::AddTwinkle(root, {}, 0.3f);
  // Stars come by distance travelled: half a unit of movement gives about three, and a trail at
  // rest gains none from this rate.
  stars->ratePerDistance = 6;
  stars->playOnEnable = true;
}

// ---- The fixed bricks

BrickModel Rocket() {
  // The base bricks stand at 1, 3 and 5, as far apart as they are wide, so they touch without
  // overlapping. The cone starts at layer 3 and is two layers tall, so the rocket reaches five
  // layers.
  constexpr int X = 1, Z = 1;
  return {{{{2, 2}, Red, SlopeLeft}, X, 0, Z},
          {{{2, 2}, Orange}, X + 2, 0, Z},
          {{{2, 2}, Red, SlopeRight}, X + 4, 0, Z},
          {{{2, 2}, Blue}, X + 2, 1, Z},
          {{{2, 2}, White, Block, "decals/window"}, X + 2, 2, Z},
          {{{2, 2, 2 * LayerHeight}, Red, Cone}, X + 2, 3, Z}};
}

BrickModel Creature() {
  // Four studs on from the rocket's last base brick, which is two wide, so two free studs lie
  // between them.
  constexpr int X = 9, Z = 1;
  return {{{{2, 2}, Violet, Round}, X, 0, Z},
          {{{2, 2}, Lime, Block, "decals/eye"}, X, 1, Z},
          {{{2, 2}, Pink, Dome}, X, 2, Z}};
}

// Sways its node from side to side, so that bricks which rain down on it spread out and do not pile up.
class Swaying final : public Component {
 protected:
  void OnTick() override {
    // The golden angle is about 2.4 radians, which this speed covers in a quarter of a second.
    // Bricks that come at another pace need another speed to spread as evenly.
    constexpr float Reach = 2.1f, RadiansASecond = 9.6f;  // a golden angle from one brick to the next
    // Replaces x outright, so the node sways about x = 0 wherever it was placed, while y and z
    // stay. Taking the sine of the clock keeps frame times from adding up to a drift.
    GetNode()->SetPosition(WithX(Position(), Reach * std::sin(Time::Now() * RadiansASecond)));
  }
};

// Wired after the controller has set the bricks flying: they tumble and spread a little.
void Scatter(const std::vector<Ref<BaseDraggableBrick>>& bricks) {
  constexpr float SlowestLaunch = 9, Spread = 0.5f, Tumble = 4;
  for (Ref<BaseDraggableBrick> brick : bricks) {
    const auto body = brick->Get<RigidBody>();
    // Passes over bricks that have no body or are not rising fast: one launched at 12 is
    // scattered, one lying still at 0 is left alone.
    if (!body || body->Velocity().y < SlowestLaunch) continue;
    body->AddImpulse(Right * Random::Range(-Spread, Spread));
    // Sets the spin rather than adding to it, so each launched brick turns at the same rate about
    // a random axis.
    body->SetAngularVelocity(Random::OnUnitSphere() * Tumble);
  }
}

}  // namespace

void BuildDispenserScene(Ref<Node> stage) {
  constexpr Vec3 Site{0.2f, 0, 0.6f};
  Garden garden(stage, {3.9f, 2.6f}, Pink);
  garden.KeepBricksInView();
  const auto plate = garden.AddBuildingSite(12, 4, Teal, Site);
  garden.AddSign(House(), {-3.7f, 0, 2.3f}, -14);
  const DispenserPanel tray = AddTray(Ui::CameraCanvas(stage, "Canvas", garden.GetCamera()), garden.Ground());

  const auto sample = stage->AddChild("Sample")->Add<SampleBYODispenserController>();
  sample->zorbin = garden.AddBear(Bear::Zorbin, {3.6f, 0, -0.3f}, 205);
  sample->centerStage = stage->AddChild("CenterStage", {0, 0, -1});
  sample->scrollRectHandler = tray.dragOut;
  sample->dispenser = tray.dispenser;
  sample->poofParticles = {"Poof", BuildPoof};
  sample->trailParticles = {"Trail", BuildTrail};
  const BrickList startingBricks =
      AddSeatedModel(plate, {{{{2, 2}, Blue}, 0, 0, 2}, {{{2, 2}, Orange, Dome}, 0, 1, 2}}, SandboxPlay);
  // These bricks do not come from SandboxBrick, which would have given them the ground, so they
  // get it here.
  for (Ref<BrickConnectivity> brick : startingBricks) brick->environmentColliders = {garden.Ground()};
  sample->startingBricks = DraggablesOf(startingBricks);

  const auto validator = sample->GetNode()->Add<TestValidatorGeneric>();
  validator->blueprintJson = BlueprintOf(House());
  validator->tokkel = sample->zorbin;
  sample->testValidatorGeneric = validator;
  garden.CelebrateOn(validator->onBuildComplete, Site);
}

void BuildFixedBricksScene(Ref<Node> stage) {
  constexpr Vec3 Site{0.3f, 0, 1};
  constexpr float ButtonSize = 220;
  Garden garden(stage, {3.9f, 2.8f}, Orange);
  garden.KeepBricksInView();
  const auto plate = garden.AddBuildingSite(12, 4, Teal, Site);
  garden.AddSign(Rocket(), {-3.8f, 0, 2.3f}, -14);
  const BrickList rocket = AddSeatedModel(plate, Rocket(), SandboxPlay);

  const auto sample = stage->AddChild("Sample")->Add<SampleBYOFixedBricksController>();
  for (Ref<BrickConnectivity> brick : rocket) brick->environmentColliders = {garden.Ground()};
  sample->zorbin = garden.AddBear(Bear::Zorbin, {3.7f, 0, 0.2f}, 205);
  garden.AddBear(Bear::Tuvva, {-3.6f, 0, -1.2f}, 155);
  sample->centerStage = stage->AddChild("CenterStage", {0, 0, -1.5f});
  // Takes over the x of the centre stage, but its height and depth remain as set above.
  sample->centerStage->Add<Swaying>();
  sample->bricks = DraggablesOf(rocket);
  const BrickList creature = AddSeatedModel(plate, Creature(), SandboxPlay);
  for (Ref<BrickConnectivity> brick : creature) brick->environmentColliders = {garden.Ground()};
  // The creature joins the controller's list after the rocket, so Scatter reaches both. The
  // validator below is given only the rocket's bricks.
  std::ranges::copy(DraggablesOf(creature), std::back_inserter(sample->bricks));

  const auto button = Ui::IconButton(Ui::SafeArea(Ui::Canvas(stage, "Canvas")), "BlowUp", "burst", Red, ButtonSize)
                          .Pin(Anchor::TopRight, Vec2(-Ui::Margin));
  sample->blowUpButton = button;
  const auto smoke = Particles::AddPuff(stage, Site + Up * 0.3f);
  smoke->GetNode()->SetLocalScale(One * 2);
  button->onClick.Wire(smoke, [=] { smoke->Play(), Sounds::Play("sfx_pop_big"), Sounds::Play("sfx_whoosh_long"); });
  // Scatter tells launched bricks by their speed, so it has to run after the controller's own
  // click handler. Wiring it at start, not now, lets a handler that the controller adds on
  // starting come first. The list is read at each click, not copied here.
  AtStart(sample->GetNode(), {sample, [=] { button->onClick.Wire(sample, [=] { Scatter(sample->bricks); }); }});

  const auto validator = sample->GetNode()->Add<TestValidator>();
  // Taken from the seated bricks themselves, so it has to be made while the rocket still stands
  // whole on the plate.
  validator->blueprintJson = BlueprintOf(rocket, {plate});
  validator->buildingBricks = rocket;
  validator->tokkel = sample->zorbin;
  garden.CelebrateOn(validator->onBuildComplete, Site);
}

}  // namespace Content::Samples
