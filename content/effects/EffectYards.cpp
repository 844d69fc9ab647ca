/*
 * Lays out two yards of props and connects them to the effects. A builder makes the lawn first,
 * then places props whose touch, drag and pour events are wired to methods of effect components,
 * so most behaviour runs through those connections and not through code here. Props that others
 * refer to are built first: the car and flowers before the tools that pour on them, the bear
 * before the camera that photographs him. Register hands both builders to the scene list under
 * their addresses.
 */
#include "content/effects/EffectYards.h"

#include "content/effects/ActivityScreen.h"
#include "content/effects/Flourishes.h"
#include "content/effects/Foam.h"
#include "content/effects/Liquids.h"
#include "content/effects/MovingProps.h"
#include "content/effects/Reactions.h"
#include "content/effects/WaterTools.h"
#include "content/figures/FigureRig.h"
#include "content/figures/WalkableFloor.h"
#include "content/scenery/Outdoors.h"
#include "content/toybox/Holdables.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "foundation/extensions/MiscExtensions.h"

namespace Content::EffectYards {
namespace {

using namespace Palette;

// The view widens away from the camera, and the lawn runs on past its sides and bottom.
void AddLawn(Ref<Node> stage) {
  constexpr float FigureWidth = 0.5f;
  // The camera stands at negative z and looks towards positive z, so in both yards a smaller z is
  // nearer to the viewer.
  const auto camera = Outdoors::AddCamera(stage, {0, 6.2f, -12}, {0, 0.9f, 0});
  Outdoors::AddCountryside(stage);
  Outdoors::AddFence(stage, {-20, 0, 7}, {20, 0, 7});
  AddWalkableFloor(stage, {18, 11});
  KeepWalkersInStillView(stage, camera, FigureWidth);
}

// A tappable child of the stage, and the body that shows its model.
struct Toy {
  // The input sits on the outer node and the model on its child. Reactions that move the body thus
  // leave the touch box where it is, and a toy in mid-hop can still be tapped.
  Ref<TouchInput> input;
  Ref<Node> body;
};

// `scale` applies to the model alone. The touch box is 1.2 whatever the scale, so a much larger
// toy would need a box of its own.
Toy AddToy(Ref<Node> stage, const char* name, Vec3 position, MeshPtr model, float scale) {
  const auto node = stage->AddChild(name, position);
  const auto body = node->AddChild("Body");
  AddModel(body, std::move(model), {}, 0, scale);
  return {MakeTappable(node, One * 1.2f), body};
}

// It takes foam from the brush, loses it under water, and rolls to and fro when it is tapped.
Ref<PouringTarget> AddCar(Ref<Node> stage, Vec3 position) {
  // The model is built with its length along z; the quarter turn lays it along x, the way it
  // rolls.
  const auto car = stage->AddChild("Car", position, Euler(0, 90, 0));
  ShowModel(car, Model("YardCar", [](MeshKit& kit) {
              kit.Box({1.5f, 0.85f, 3.2f}, 0.3f).At(0, 0.8f, 0).Paint(Red);
              kit.Box({1.35f, 1.1f, 1.9f}, 0.35f).At(0, 1.35f, -0.2f).Paint(Red);
              // One box makes the glass of both sides: at 1.4 wide it stands out 0.025 on either
              // side of the 1.35 cabin.
              kit.Box({1.4f, 0.42f, 0.6f}, 0.12f).At(0, 1.48f, -0.55f).Repeat(2, Forward * 0.7f).Paint(Sky);
              kit.Ball(0.3f).At(0.48f, 0.9f, 1.52f).Mirror().Paint(Yellow);
            }));
  AddWheels(car, 1.4f, 1.9f);
  const auto input = MakeTappable(car, {1.5f, 1.8f, 3});
  PlayOnTap(input, {}, "sfx_horn");
  input->onTap.Wire(car, [car] {
    // The target is relative to where the car is now. A tap in mid-roll would make the halfway
    // point its new home, and the car would creep away; so taps are ignored until the tween ends.
    // From -0.8 it rolls to 0.4 and back.
    if (!Tweens::IsTweening(car))
      Tweens::MoveX(car, car->Position().x + 1.2f, 0.8f).SetEase(Ease::InOutSine).SetYoyo(2);
  });

  // Brush and water must work on the same pool, or the rinse would not remove what the brush put
  // on.
  const auto foam = AddFoamPool(car);
  MakeSoapable(car, foam);
  RinseWhenHit(foam, car->Add<PouringTargetCollision>());
  // Tools aim at this point, 1.7 up and inside the cabin, which spans 0.8 to 1.9. The returned
  // component is what goes into their target lists.
  return car->AddChild("Aim", Up * 1.7f)->Add<PouringTarget>();
}

// The pitcher fills it, and a tap spills some.
void AddJuice(Ref<Node> stage, Vec3 position) {
  const auto glass = stage->AddChild("Glass", position);
  const auto body = glass->AddChild("Body");
  const auto juice = AddTumbler(body, Orange, 0.4f);
  SpillWhenSloshed(juice);
  const auto input = MakeTappable(glass, One * 1.1f);
  // The punch goes to the body, so the glass node and its touch box keep still.
  PlayOnTap(input, {AddPunch(body, {0, 0, 10})}, "sfx_clink");
  input->onTap.Wire(juice, [juice] {
    juice->Punch(1);
    // A tap takes a fixed share of a full glass, not of what is left: 0.5 goes to 0.35, then to
    // 0.2.
    juice->SetFillAmount(juice->FillAmount() - 0.15f);
  });

  const auto pitcher = AddPitcher(stage, position + Left * 2, Orange, {Blue, position.z - 0.5f});
  pitcher->pouringTargets = {glass->AddChild("Aim", Up * 0.75f)->Add<PouringTarget>()};
  // Despite the event's name, the handler adds a single frame's share, so the glass fills steadily
  // only if the event is raised on every frame of pouring. At 60 frames a second a step is 1/180,
  // and an empty glass takes three seconds.
  pitcher->onPourAudioBegin.Wire(juice, [juice] { juice->SetFillAmount(juice->FillAmount() + Time::Delta() / 3); });
}

void BuildWaterYard(Ref<Node> stage) {
  AddLawn(stage);
  const auto car = AddCar(stage, {-0.8f, 0, 2});
  // The aim point is looked up among the stack's children, and is then shared by hose and can.
  const auto flowers = AddFlowerStack(stage, {3.6f, 0, 3})->GetInChildren<PouringTarget>();
  AddGardenHose(stage, {-5.6f, 0, 2.2f}, {.dragPlaneZ = 0})->pouringTargets = {car, flowers};
  AddWateringCan(stage, {6, 0, 2}, {Teal, 0.5f})->pouringTargets = {car, flowers};
  AddBrush(stage, {-3.1f, 0, -2.6f}, {Orange, 0});
  AddSudsBucket(stage, {-5, 0, -2.4f}, Violet);
  AddJuice(stage, {1, 0, -2.6f});
  // Its water splashes up onto the screen too.
  AddPaddlingPool(stage, {4.2f, 0, -1.4f}, 1.5f)
      ->tappables.at(0)
      ->onTap.Wire(AddScreenSplat(stage), &ScreenSplatEffect::ShowSplat, Palette::Water);
}

void AddPlayhouse(Ref<Node> stage, Vec3 position) {
  // Both points are the foot of an opening, in the house's own space, where the front wall is at z
  // = 0.
  constexpr Vec3 Door{-1, 0.08f, 0}, Window{1, 1, 0};
  const auto house =
      AddModel(stage,
               Model("Playhouse",
                     [&](MeshKit& kit) {
                       // The box is 2.4 deep and centred at 1.2, which puts the front at z = 0,
                       // where door and window go.
                       kit.Box({4.2f, 2.9f, 2.4f}, 0.08f).At(0, 1.45f, 1.2f).Paint(Butter).Matte();
                       // The roof starts at 2.85, sunk 0.05 into the walls so that no gap shows,
                       // and its eaves reach 0.8 past them at the sides.
                       kit.Extrude(Outlines::Rounded({{-2.9f, 0}, {2.9f, 0}, {0, 1.4f}}, 0.12f), 2.9f, 0.08f)
                           .At(0, 2.85f, 1.2f)
                           .Paint(Teal);
                       // Thin dark panels stand for the openings, to be seen when door or window
                       // is open. A panel is centred half its height above its foot and stands out
                       // 0.02 from the wall.
                       for (const auto& [foot, size] : {std::pair{Door, DoorSize}, {Window, WindowSize}}) {
                         kit.Box(ToVec3(size, 0.04f), 0).At(foot + Up * size.y / 2).Paint(Bark, Soil).Matte();
                       }
                     }),
               position);
  AddDoor(house, Door);
  AddWindow(house, Window);
  // Solid and out of bounds: a finger on a wall would otherwise send the bear to the lawn behind it, and the bear would
  // walk into the house, where no finger reaches him. Its front stays behind the door and window, which take taps.
  constexpr Vec3 Inside{4.2f, 2.9f, 2.35f};
  // The node's z is 0.05 + 1.175 = 1.225, so the box runs from 0.05 to 2.4: flush with the back
  // wall and just short of the front.
  const Ref<Node> walls = house->AddChild("Walls", {0, 0, 0.05f + Inside.z / 2});
  walls->SetLayer(SceneLayers::Props);
  const auto solid = walls->Add<BoxCollider>();
  solid->size = Inside;
  solid->center = Up * Inside.y / 2;
  // The obstacle copies the collider's size and centre, so what stops a finger and what stops a
  // walker are the same box. Change them together.
  const auto obstacle = walls->Add<NavigationObstacle>();
  obstacle->form = NavigationObstacle::Form::Box;
  obstacle->size = Inside;
  obstacle->center = solid->center;
}

void AddReactingToys(Ref<Node> stage) {
  const Toy toadstool = AddToy(stage, "Toadstool", {-5, 0, -2.4f}, Models::Toadstool(), 2.2f);
  PlayOnTap(toadstool.input, {AddHop(toadstool.body), AddSquish(toadstool.body), AddSparkles(toadstool.body, Up)},
            "sfx_hop");

  const Toy tulip = AddToy(stage, "Tulip", {-3.2f, 0, -2.4f}, Models::Tulip(), 2.2f);
  PlayOnTap(tulip.input, {AddWobble(tulip.body)}, "sfx_boing");
  // The hearts hang on the outer node, so their source does not wobble with the tulip. The 3 is
  // bound here and passed to BurstEmit at each tap.
  tulip.input->onTap.Wire(AddRisingHearts(tulip.input->GetNode(), Up * 1.3f),
                          &SceneObjectParticleBurstEmitter::BurstEmit, 3);

  AddTapWobble(AddModel(stage, Models::FloweringBush(), {6.5f, 0, 4}), {1.8f, 1, 1.4f}, "sfx_rustle");
}

void AddCake(Ref<Node> stage, Vec3 position) {
  const Toy cake = AddToy(stage, "Cake", position, ItemShapes::Food(Snack::Cupcake).model, 2);
  const Ref<Node> node = cake.input->GetNode();
  PlayOnTap(cake.input, {AddSquish(cake.body)}, "sfx_munch");
  // Crumbs and smell also hang on the outer node, clear of the squish that deforms the body.
  cake.input->onTap.Wire(AddFoodCrumbs(node, Up * 0.7f), &FoodParticles::Burst, 3);
  cake.input->onTap.Wire(AddCookingSmell(node, Up), &CookingSmells::RevealCookingSmell, 0.9f, 1.f);
}

void AddPartyHat(Ref<Node> stage, Vec3 position) {
  const Toy hat = AddToy(stage, "PartyHat", position, ItemShapes::PartyHat(Violet).model, 1.8f);
  PlayOnTap(hat.input, {AddHop(hat.body), AddPunch(hat.body)}, "sfx_confetti");
  // The confetti belongs to the stage, not to the hat. DebuggingPlayButton is the call that starts
  // it here, so it cannot be dropped as a mere debugging aid.
  hat.input->onTap.Wire(AddConfettiCelebration(stage), &ConfettiCelebration::DebuggingPlayButton);
}

// It leaves prints; a tap makes it dizzy, and it is let go with a splash.
Ref<Node> AddBear(Ref<Node> stage, Vec3 position) {
  const Ref<Node> bear = AddFigure(stage, Bear::Zorbin, position)->GetNode();
  SpeakWithAnimations(bear);
  AddFootprints(bear);
  // The input must already be on the bear's own node at this point, because it is used at once.
  const auto input = bear->Get<TouchInput>();
  // The rings are a child of the bear and follow him. The last argument is an empty callback, as
  // nothing waits for them to end.
  input->onTap.Wire(AddDizzyRings(bear, Up * 2.15f), &DizzyHeadRings::Show, 0.f, 2.f, Callback<>{});
  input->onDragEnd.Wire(AddAnimationSplash(bear), &TokkelAnimationSplash::SpawnSplash);
  return bear;
}

// A toy camera on a tripod that photographs the bear.
void AddPhotoCamera(Ref<Node> stage, Vec3 position, Ref<Node> subject) {
  // The aim is worked out once, from where the subject stands now. If the bear walks off, the
  // camera still points at his first place.
  const Vec3 lookAt = subject->Position() + Up;
  // The height is taken out of the direction, so the tripod turns towards the subject without
  // tilting.
  const auto camera = stage->AddChild("PhotoCamera", position, LookRotation(WithY(lookAt - position, 0)));
  ShowModel(camera, Model("ToyCamera", [](MeshKit& kit) {
              kit.Capsule({0, 1.05f, 0}, {0.32f, 0, -0.2f}, 0.045f).Around(3).Paint(Bark);
              kit.Box({0.9f, 0.6f, 0.36f}, 0.12f).At(0, 1.35f, 0).Paint(Sky);
              kit.Box({0.3f, 0.14f, 0.2f}, 0.05f).At(-0.22f, 1.7f, 0).Paint(Red);
              kit.Cylinder(0.2f, 0.2f).Turn(90, 0, 0).At(0, 1.33f, 0.26f).Paint(Ink);
              // The barrel ends at 0.26 + 0.1 = 0.36, and the glass lies 0.001 beyond it, so the
              // two faces do not flicker through each other.
              kit.Disc(0.13f).Turn(90, 0, 0).At(0, 1.33f, 0.361f).Paint(Sky, White).Gloss(1);
              kit.Box({0.16f, 0.1f, 0.06f}, 0.02f).At(0.27f, 1.55f, 0.16f).Paint(White).Glow(0.5f);
            }));
  const Ref<Node> lens = camera->AddChild("Lens", Up * 1.33f);
  // Just in front of the lens, and wide, or the subject would not fit in the picture.
  const auto photos = AddPhotoEffect(stage);
  // The step of 0.4 carries the viewpoint past the glass at 0.361, so the toy's own body stays out
  // of the picture.
  const Vec3 front = lens->Position() + Normalized(lookAt - lens->Position()) * 0.4f;
  AddSnapshotCamera(photos, stage, front, lookAt)->fieldOfView = 50;
  MakeTappable(camera, {1, 1.8f, 0.8f})->onTap.Wire(photos, [=] { photos->TakePhoto(lens->Position()); });
}

void BuildPropYard(Ref<Node> stage) {
  AddLawn(stage);
  AddPlayhouse(stage, {-4, 0, 3});
  AddReactingToys(stage);
  AddCake(stage, {-1.2f, 0, -2.4f});
  AddPartyHat(stage, {0.8f, 0, -2.4f});
  AddBubbleWhale(stage, {4, 0, -1.6f});
  // The bear is made as an argument of this call, so he stands in place before his position is
  // read.
  AddPhotoCamera(stage, {2.7f, 0, -0.1f}, AddBear(stage, {0.5f, 0, 2}));
  AddTokkelProvider(stage);
}

}  // namespace

void Register() {
  // The builders are passed as functions and not called here, so a yard's props are not made by
  // registering it.
  Scenes::Register({WaterAddress, BuildWaterYard});
  Scenes::Register({PropAddress, BuildPropYard});
}

}  // namespace Content::EffectYards
