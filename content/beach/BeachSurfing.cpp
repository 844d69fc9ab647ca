/*
 * Builds the surfing game onto a beach that is already laid out: AddSurfing finds the "Surf" node,
 * and AddSurfingController puts the wave, board, ride, counter, fish and shore together and hands
 * them to one activity controller. Places come from named nodes under "Surf", so renaming one
 * there breaks the lookup here. The order of building matters, because later steps take what
 * earlier ones return: the wave before the board, the ride before its counter, the activity
 * controller before the water cover. SurfboardMotion and FishLeap do the work of animation clips:
 * their animator graphs are empty but for parameters, which the two components poll every tick and
 * turn into movement.
 */
#include "Playpacks/BeachDay/BeachDay_AudioID.h"
#include "Playpacks/BeachDay/Surfing/BeachDaySurfer.h"
#include "Playpacks/BeachDay/Surfing/ParallaxingLineRenderer.h"
#include "Playpacks/BeachDay/Surfing/ScrollingTextureOffset.h"
#include "Playpacks/BeachDay/Surfing/Surfboard.h"
#include "Playpacks/BeachDay/Surfing/SurfsUpActivityController.h"
#include "Playpacks/BeachDay/Surfing/SurfsUpCollectables.h"
#include "activity/props/ColliderEvents.h"
#include "activity/ui/ScreenEffects.h"
#include "bricks/behaviours/Flicks.h"
#include "content/SceneLayers.h"
#include "content/beach/Beach.h"
#include "content/beach/BeachDay.h"
#include "content/beach/BeachFigures.h"
#include "content/beach/BeachModels.h"
#include "content/beach/BeachWave.h"
#include "content/effects/Flourishes.h"
#include "content/effects/Particles.h"
#include "content/effects/Reactions.h"
#include "content/toybox/BrickRig.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/controls/UiSlider.h"
#include "foundation/utils/Utils.h"
#include "services/analytics/ReportingDataCollector.h"

namespace Content::Beach {
namespace {

using namespace KanvoVesko::BeachDay;
using namespace Palette;
using Tokkels::Character;
namespace SFX = BeachDay_AudioID::SFX;

// The band along the top of the face where a board thrown up the wave takes off, out of reach of one at rest.
constexpr Vec3 TrickBandSize{WaveWidth + 1, 0.4f, 0.4f};

// ---- The board

// Hops the deck for a tap trick, shudders it when seaweed is hit, and rocks it gently while it rides.
class SurfboardMotion : public Component {
 public:
  Ref<Animator> animator;
  // Moved in local space only, so hops and rocking add to whatever moves the nodes above it. Both
  // pegs hang from it, which takes the rider along.
  Ref<Node> deck;

 protected:
  // Triggers are handled before the rocking, so that a tween started in this tick already holds
  // the rocking off.
  void OnTick() override {
    if (animator->GetBool(Surfboard::TapTrickId)) {
      // The graph has no transition that would use the trigger up, so it is cleared by hand; left
      // set, it would restart the hop on every tick.
      animator->ResetTrigger(Surfboard::TapTrickId);
      // A second tap in mid-hop would otherwise have two jumps pulling at the deck, the new one
      // starting from wherever the old one had lifted it. The rotation needs no reset, as the
      // rocking writes it outright once the tweens are over.
      Tweens::Kill(deck);
      deck->SetLocalPosition(Zero);
      Tweens::JumpLocal(deck, Zero, 0.9f, 1, 1);
      Tweens::PunchRotation(deck, {0, 0, 25}, 1, {.vibrato = 1, .elasticity = 0});
    }
    if (animator->GetBool(Surfboard::ObstacleId)) {
      animator->ResetTrigger(Surfboard::ObstacleId);
      // Touches the rotation alone, so a hop under way keeps its height.
      Tweens::ShakeRotation(deck, {6, 4, 10}, 0.6f);
    }
    // The phase is summed up tick by tick, so a change of speed alters the pace from here on
    // without a jump in the angle. At speed 1 the roll (2.3) comes round in about 2.7 seconds and
    // the pitch (1.7) in about 3.7, and the two together repeat only after about 63.
    rock += Time::Delta() * animator->GetFloat(Surfboard::SpeedId);
    // The greatest angle, in degrees, on both axes; gentler while the board is being dragged.
    const float sway = animator->GetBool(Surfboard::IsDraggingId) ? 2.5f : 4;
    // Writing the rotation during a tween would wipe out the punch or the shake. The phase runs on
    // meanwhile, so the rocking resumes further along its curve.
    if (!Tweens::IsTweening(deck))
      deck->SetLocalRotation(Euler(std::sin(rock * 1.7f) * sway, 0, std::sin(rock * 2.3f) * sway));
  }

 private:
  float rock = 0;
};

Ref<ParticleSystem> AddSprayTrail(Ref<Node> parent) {
  // Near the tail: the board's box is 3 long, so it ends 1.5 behind the middle.
  const auto spray = parent->AddChild("Spray", {0, 0.1f, -1.2f})->Add<ParticleSystem>();
  spray->loop = true;
  // With lifetimes of at most 0.6 seconds, no more than about 45 * 0.6 = 27 droplets are in the
  // air at once.
  spray->rate = 45;
  spray->shape = ParticleShape::Cone(35, 0.25f, Normalized(Up + Backward * 0.6f));
  spray->lifetime = {0.35f, 0.6f};
  spray->speed = {1.2f, 2.2f};
  spray->size = {0.08f, 0.2f};
  spray->gravity = 6;
  spray->wind = {-4, 0, 0};
  spray->color = ParticleColors::Between(White, Color::Hex(0xd4f4ff));
  spray->sizeOverLife = AnimationCurve::Linear(0, 1, 1, 0.2f);
  return spray;
}

// Needs "Wave/BoardRest" and "LeftBound" under the surf node, and a wave that is already rigged.
// The board becomes a child of the surf node, beside the wave and not under it, so the wave's node
// does not carry it along.
Ref<Surfboard> AddBoard(Ref<Node> surf, Ref<Wave> wave) {
  const Ref<Node> rest = surf->Find("Wave/BoardRest");
  const Ref<Node> node = surf->AddChild("Surfboard", rest->Position(), rest->Rotation());
  node->Add<BoxCollider>()->size = {1.1f, 0.7f, 3};
  node->Get<BoxCollider>()->center = Up * 0.3f;
  node->Add<TouchInput>();
  node->Add<DragSettings>();
  const auto connectivity = node->Add<BrickConnectivity>();
  connectivity->isGroundBrick = false;
  const auto swipes = node->Add<AdditionalTouch::AdditionalSwipeable>();
  const auto animator = node->Add<Animator>();
  // The one layer is empty, so this graph plays nothing and just holds the values that
  // SurfboardMotion polls. Speed starts at 1, since at 0 the rocking phase would stand still.
  AnimationGraph graph;
  graph.Declare(Surfboard::IsDraggingId)
      .Declare(Surfboard::SpeedId, 1)
      .Declare(Surfboard::TapTrickId)
      .Declare(Surfboard::ObstacleId);
  graph.Layer().Empty();
  animator->SetGraph(std::move(graph));

  // Group holds what is seen, the deck and the spray. The touch box, the vehicle trigger and the
  // start of the wake stay outside it on the board's node, so hops and rocking do not shift them.
  const Ref<Node> group = node->AddChild("Group");
  const Ref<Node> deck = group->AddChild("Deck");
  AddModel(deck, Models::Surfboard(), Zero, -90);  // its nose along the board's forward
  const auto peg = [&](const char* name) {
    const Ref<Peg> made = AddPeg(connectivity, {0, 0.1f, 0}, ConnectionType::Logical);
    made->GetNode()->SetName(name);
    // The local numbers survive the move to the new parent, so the height of 0.1 counts from the
    // deck and the peg follows its every tilt.
    made->GetNode()->SetParent(deck, Keep::LocalPose);
    made->GetNode()->SetLocalRotation(Euler(0, 90, 0));  // the rider faces the camera, side on to the nose
    return made;
  };

  const Ref<Node> vehicle = node->AddChild("Vehicle");
  vehicle->SetTag(SurfsUpMovingCollectable::vehicleTag);
  // Keeps the trigger out of raycasts, so that it does not get in the way of the touch box on the
  // board itself.
  vehicle->SetLayer(Layers::IgnoreRaycast);
  const auto reach = vehicle->Add<BoxCollider>();
  reach->isTrigger = true;
  // A little smaller than the touch box. Together with the 0.45 radius of the floating things, one
  // that passes level with the board is met within 0.5 + 0.45 = 0.95 of its centre line.
  reach->size = {1, 0.6f, 2.9f};
  reach->center = Up * 0.2f;

  const auto motion = node->Add<SurfboardMotion>();
  motion->animator = animator;
  motion->deck = deck;

  const auto board = node->Add<Surfboard>([&](Surfboard& self) {
    self.group = group;
    self.animator = animator;
    self.brickConnectivity = connectivity;
    self.standingPeg = peg("StandingPeg");
    self.layingDownPeg = peg("LayingDownPeg");
    self.additionalSwipeable = swipes;
    self.wave = wave;
    self.vehicleTrigger = vehicle->Add<Effects::ColliderEvents>();
    self.splashParticles = {Particles::AddDroplets(surf, rest->Position(), Color::Hex(0xd4f4ff))};
    self.continuousParticles = {AddSprayTrail(group)};
    const LayerMask waveLayer = Layers::Bit(KanvoVesko::SceneLayers::SurfWave);
    // One mask serves all three, so a surface that the board is to ride or be dragged over has to
    // be on the SurfWave layer.
    self.wavePositionLayer = self.waveRotationLayer = self.dragLayer = waveLayer;
    self.rotationTarget = wave->centerPosition;
    const Vec3 leftBound = surf->Find("LeftBound")->Position();
    const Ref<Node> wakeFrom = node->AddChild("WakeFrom", {0, 0.25f, 0});
    // Captures by value, since the template can be built after this function's locals are gone.
    // The left bound is therefore a position read once, while the wake's start is a node and moves
    // with the board.
    self.lineRendererTemplate = {"Wake", [=](Ref<Node> root) { RigWake(root, wakeFrom, leftBound); }};
  });
  return board;
}

// ---- What floats past

Ref<ParticleSystem> AddTrail(Ref<Node> parent) {
  const auto trail = parent->AddChild("Trail")->Add<ParticleSystem>();
  trail->loop = true;
  trail->rate = 14;
  trail->shape = ParticleShape::Sphere(0.25f);
  trail->lifetime = {0.5f, 0.8f};
  trail->speed = {0.1f, 0.3f};
  trail->size = {0.08f, 0.16f};
  trail->color = ParticleColors::Between(White, Color::Hex(0xd4f4ff));
  trail->sizeOverLife = AnimationCurve::Linear(0, 1, 1, 0);
  return trail;
}

// Kind chooses the behaviour; the rig round it is the same for shells, gold shells and seaweed.
// The builder keeps its own copies of the arguments, as it runs later than this call.
template <class Kind>
Template<Component> Floating(std::string name, MeshPtr mesh, CollectableTypes type, int points, std::string sound,
                             Color splash) {
  return {std::move(name), [=](Ref<Node> root) {
            // Things that drift in front of the board must not catch the rays meant for it.
            root->SetLayer(Layers::IgnoreRaycast);
            const auto reach = root->Add<SphereCollider>();
            reach->isTrigger = true;
            reach->radius = 0.45f;
            reach->center = Up * 0.2f;
            const Ref<Node> group = root->AddChild("Group");
            // On the face of the wave, tipped up further towards the camera, and a little larger than life.
            AddModel(group->AddChild("Tilt", Zero, Euler(WaveFaceTilt - 25, 0, 0)), mesh)->SetLocalScale(One * 1.3f);
            root->Add<Kind>([&](Kind& thing) {
              thing.collectableType = type;
              thing.points = points;
              thing.group = group;
              thing.audioPlayer = AddSound(root, sound);
              thing.colliderEvents = root->Add<Effects::ColliderEvents>();
              thing.splashParticles = {Particles::AddDroplets(root, Up * 0.2f, splash)};
              thing.trailParticles = {AddTrail(root)};
            });
            // Hides the model alone. The trigger, sound and particles sit on the root and stay
            // active, so a splash can outlast the model it belongs to.
            group->SetActive(false);
          }};
}

std::vector<Template<Component>> Collectables() {
  std::vector<Template<Component>> kinds;
  for (const Color color : {Coral, Rose, Lilac, Sky}) {
    // The size is read before the push, which names the four shells Shell0 to Shell3.
    kinds.push_back(Floating<SurfsUpMovingCollectable>(fmt::format("Shell{}", kinds.size()), Models::Shell(color),
                                                       CollectableTypes::Basic, 1, SFX::bd_surfsup_shell_pickup,
                                                       Color::Hex(0xd4f4ff)));
  }
  // The kind is stated twice, as the component class and as the enum value, and the two have to
  // agree in any entry added here.
  kinds.push_back(Floating<SurfsUpMovingCollectableSpecial>("GoldShell", Models::GoldShell(), CollectableTypes::Special,
                                                            3, SFX::bd_surfsup_gold_shell_pickup, Yellow));
  kinds.push_back(Floating<SurfsUpMovingCollectableObstacle>("Seaweed", Models::Seaweed(), CollectableTypes::Obstacle,
                                                             0, SFX::bd_surfsup_seaweed_impact, Green));
  return kinds;
}

// ---- The counter: a shell and a bar that fills, at the top of the screen

Template<TransitionUIElement> FlyingShell() {
  return {"FlyingShell", [](Ref<Node> root) {
            constexpr float Size = 84;
            const auto mover = Ui::Box(Ui::Box(Ui::On(root), ""), "Mover").At(Anchor::Middle).Size(Size, Size);
            const auto pivot = Ui::Box(mover, "Pivot");
            Ui::Shape(pivot, "Disc", White, Size / 2).Size(Size, Size).At(Anchor::Middle);
            Ui::Icon(pivot, "shell", Size * 0.72f, Coral);
            const auto flyer = root->Add<SurfsUpTransitionUIElement>();
            flyer->collectableCounter = mover;
            flyer->collectableCounterPivot = pivot;
            // From 84 * 1.3, about 109 across, down to 84 * 0.9, about 76, which fits inside the
            // counter's slot of 96.
            flyer->targetSpawnScale = One * 1.3f;
            flyer->targetEndScale = One * 0.9f;
          }};
}

// Fills in the ride's counterUIController and panelTransition, so the ride has to exist first.
void AddCounter(BeachScene& day, Ref<SurfsUpMovingCollectableController> ride) {
  constexpr Vec2 Size{620, 110};
  constexpr float Slot = 96, BarHeight = 40;
  const auto group = Ui::Box(day.hud, "SurfCounter").Pin(Anchor::Top, {0, -Ui::Margin}, Size);
  const auto frame = Ui::Panel(group, "Frame", White, Infinity).Fill();
  // The panel only shows progress, so touches on it go through to what lies beneath.
  frame->catchesTouches = false;

  // The slot is placed by its middle: 96 / 2 + 8 = 56 leaves a gap of 8 on the left, close to the
  // (110 - 96) / 2 = 7 above and below.
  const auto slotBox = Ui::Box(frame, "Slot").Size(Slot, Slot).At(Anchor::MiddleLeft, {Slot / 2 + 8, 0});
  const auto empty = Ui::Shape(slotBox, "Empty", Lighter(Sky, 0.5f), Slot / 2).Size(Slot, Slot).At(Anchor::Middle);
  Ui::Icon(empty, "shell", Slot * 0.7f, Ui::Colors::Line);
  const auto filled =
      Ui::Shape(slotBox, "Filled", Lighter(Coral, 0.6f), Slot / 2).Size(Slot, Slot).At(Anchor::Middle).Hidden();
  Ui::Icon(filled, "shell", Slot * 0.7f, Coral);
  const auto slot = slotBox.GetNode()->Add<CounterUIElement>();
  slot->empty = empty;
  slot->filled = filled;

  // Both anchors lie on the frame's middle line, so the negative insets give the track its height,
  // 20 up and 20 down. Its width is 620 - 126 - 34 = 460, clear of the slot on the left.
  const auto track =
      Ui::Shape(frame, "Track", Lighter(Sky, 0.55f), Infinity)
          .Fill({Slot + 30, -BarHeight / 2, 34, -BarHeight / 2}, Anchor::MiddleLeft, Anchor::MiddleRight);
  const auto fill = Ui::Shape(track, "Fill", Orange, Infinity);
  Ui::Icon(Ui::Box(frame, "Goal").Size(70, 70).At(Anchor::MiddleRight, {-20, 0}), "star", 60, Yellow);
  const auto slider = track.GetNode()->Add<UiSlider>([&](UiSlider& bar) { bar.fill = fill.GetRect(); });
  // Without this a touch could drag the bar away from the real count.
  slider->SetInteractable(false);

  const auto counter = group.GetNode()->Add<SurfsUpCounterUIController>();
  counter->counterUI = {slot};
  counter->slider = slider;
  counter->useTransitionCounter = true;
  counter->transitionTemplate = FlyingShell();
  // Kept outside the counter's group, so that the panel's own transition does not carry shells in
  // flight along with it.
  counter->transitionParent = Ui::Box(day.markers, "FlyingShells");
  ride->counterUIController = counter;

  const auto panel = group.GetNode()->Add<PanelTransition>();
  panel->group = group;
  ride->panelTransition = panel;
}

// ---- The fish

// The leap that the fish's "Jump" starts: out of the water in an arc, with a splash at each end.
class FishLeap : public Component {
 public:
  Ref<Animator> animator;
  Ref<SurfsUpFish> fish;
  Ref<Node> body;

 protected:
  void OnTick() override {
    if (!animator->GetBool(SurfsUpFish::JumpId)) return;
    // As with the board, nothing in the graph uses the trigger up, and a leap would start again
    // every tick.
    animator->ResetTrigger(SurfsUpFish::JumpId);
    // A jump asked for in mid-leap starts over from the water; the leap cut short never reaches
    // its landing splash and sound.
    leap.Stop();
    leap = StartRoutine(Leap());
  }

 private:
  Routine Leap() {
    constexpr float Seconds = 1.1f, Height = 1.7f, Across = 1.6f;
    fish->JumpSFX();
    fish->Splash();
    // As t goes from 0 to 1, the body rises from (-0.8, -0.3) nose up at 70 degrees, is level at
    // (0, 1.4) halfway, and comes down at (0.8, -0.3) turned to -70.
    const auto arc = [this](float t) {
      body->SetLocalPosition({Across * (t - 0.5f), Height * std::sin(Pi * t) - 0.3f, 0});
      body->SetLocalRotation(Euler(0, 0, 70 - 140 * t));
    };
    co_await Utils::DoActionForDuration(Seconds, {this, arc});
    fish->Splash();
    fish->LandingSFX();
    // Back to the depth at which AddFish places the body, out of sight until the next leap. The
    // tilt is left as it is, since the next arc sets it from its first step.
    body->SetLocalPosition(Down * 2);
  }

  RoutineHandle leap;
};

std::vector<Ref<SurfsUpFish>> AddFish(Ref<Node> surf) {
  const Vec3 jump = surf->Find("FishJump")->Position();
  // Offsets from the "FishJump" node. Places and colours are paired by index and the loop counts
  // the places, so a fish added here needs a colour too.
  const std::array<Vec3, 3> places{{{0, 0, 0}, {-4.2f, 0, 0.3f}, {3.6f, 0, 0.5f}}};
  const std::array<Color, 3> colours{Orange, Butter, Lilac};
  std::vector<Ref<SurfsUpFish>> fishes;
  for (std::size_t i = 0; i < places.size(); ++i) {
    const Ref<Node> node = surf->AddChild(fmt::format("Fish{}", i + 1), jump + places[i]);
    const Ref<Node> group = node->AddChild("Group");
    const Ref<Node> body = group->AddChild("Body", Down * 2);
    const Ref<Node> model = AddModel(body, Models::Fish());
    model->Get<MeshRenderer>()->SetColor(Lighter(colours[i], 0.2f));
    const auto animator = node->Add<Animator>();
    AnimationGraph graph;
    graph.Declare(SurfsUpFish::JumpId).Layer().Empty();
    animator->SetGraph(std::move(graph));
    const auto fish = node->Add<SurfsUpFish>([&](SurfsUpFish& self) {
      self.group = group;
      self.animator = animator;
      // The droplets belong to the node and stay at the surface, while the twinkle hangs from the
      // body and leaps with it.
      self.spalshParticles = {Particles::AddDroplets(node, Zero)};
      self.particles = Particles::AddTwinkle(body, Zero, 0.4f, White);
      self.jumpAudioPlayer = AddSound(node, SFX::bd_surfsup_fish_splash_jump);
      self.landAudioPlayer = AddSound(node, SFX::bd_surfsup_fish_splash_land);
    });
    node->Add<FishLeap>([&](FishLeap& leap) {
      leap.animator = animator;
      leap.fish = fish;
      leap.body = body;
    });
    // Only the group is switched off. The animator and FishLeap are on the node above it, so they
    // go on running while the fish is hidden.
    group->SetActive(false);
    fishes.push_back(fish);
  }
  return fishes;
}

// ---- The shore in front

MaterialPtr WaterCoverMaterial() {
  return Material::Create(Shader::Register({
      .name = "Beach/ShoreWaterCover",
      .state = RenderState::Transparent(),
      .surface = R"(
        float ripple = Noise(s.position.xz * vec2(.6, 2.));
        s.color = mix(s.color, vec3(1), smoothstep(.6, .8, ripple) * .5);
        s.gloss = .8;)",
  }));
}

// The strip's sand runs past as its "_MainTexOffset" scrolls: ribbons of damp sand where the sea has been.
Ref<ScrollingTextureOffset> ScrollSand(Ref<Node> strip) {
  // The strip must already have a renderer. The shader spells the property out, so the
  // TextureOffset constant has to hold that same name. An offset of 1 moves the pattern by 10
  // units of noise, or 10 / 0.35, about 29 units along the beach.
  strip->Get<MeshRenderer>()->material = Material::Create(Shader::Register({
      .name = "Beach/ShoreSand",
      .properties = {{ScrollingTextureOffset::TextureOffset, Vec4(0)}},
      .surface = R"(
        vec2 p = s.position.xz * vec2(.35, 1.4) + vec2(_MainTexOffset.x * 10., 0.);
        float damp = smoothstep(.45, .7, Noise(p)) * .14;
        s.color *= 1. - damp;)",
  }));
  return strip->Add<ScrollingTextureOffset>();
}

void AddWaterCover(Ref<Node> strip, Ref<BeachDaySurfsUpActivityController> surfing) {
  // A child of the strip, so it is shown and hidden with it.
  const Ref<Node> cover = strip->AddChild("WaterCover", {0, 0.32f, 0});
  const auto renderer = cover->Add<MeshRenderer>();
  renderer->mesh = Model("Beach/ShoreWaterCover", [](MeshKit& kit) { kit.Box({30, 0.04f, 3.4f}).Paint(Water); });
  renderer->material = WaterCoverMaterial();
  renderer->SetColor(Color(1, 1, 1, 1));
  surfing->foregroundShoreWaterCover = renderer;
}

// ---- The activity

void AddSurfingController(BeachScene& day, Ref<Node> surf) {
  const Ref<Node> node = day.stage->AddChild("Surfing");
  const Ref<Wave> wave = RigWave(surf);
  const Ref<Node> face = wave->group;
  const Ref<Node> band = face->Find("TrickZone");
  band->SetLocalRotation(Euler(WaveFaceTilt, 0, 0));
  band->SetLayer(Layers::IgnoreRaycast);
  band->Add<BoxCollider>([](BoxCollider& box) {
    box.isTrigger = true;
    box.size = TrickBandSize;
  });
  band->Add<SurfsUpTrickCollider>();

  const Ref<Surfboard> board = AddBoard(surf, wave);
  // The board takes the wave while it is built, so the link back can be made only now.
  wave->surfbaord = board;

  const Ref<Node> rideNode = node->AddChild("Ride");
  const auto ride = rideNode->Add<SurfsUpMovingCollectableController>([&](SurfsUpMovingCollectableController& self) {
    self.maxBounds = surf->Find("LeftBound");
    self.collectables = Collectables();
    // The scene numbers its points from 1, and needs a special point for each ordinary one.
    for (int i = 1; i <= 3; ++i) {
      self.spawnPoints.push_back(surf->Find(fmt::format("SpawnPoint{}", i)));
      self.spawnSpecialPoints.push_back(surf->Find(fmt::format("SpecialPoint{}", i)));
    }
  });
  AddCounter(day, ride);

  const Ref<Node> strip = surf->Find("ShoreStrip");
  const auto confetti = AddConfettiCelebration<VeskoConfettiCelebration>(surf, surf->Find("Confetti")->Position());
  const Ref<UiButton> start = AddStartButton(day, "SurfStart", "surfboard", Sky, day.freePlay->Find("SurfStart"));

  const auto surfing = node->Add<BeachDaySurfsUpActivityController>([&](BeachDaySurfsUpActivityController& self) {
    self.beachLocation = surf->Find("BeachLocation");
    self.activtyCameraPosition = surf->Find("ActivityCameraPosition");
    self.exitingActivityCameraPosition = surf->Find("ExitingCameraPosition");
    self.surfboard = board;
    self.wave = wave;
    self.UITouchInput = start;
    self.cameraController = day.rig;
    self.defaultTokkels = {Character::Koshel, Character::Ramsa, Character::Zorbin, Character::Tuvva};
    self.collectableController = ride;
    self.confettiCelebration = confetti;
    self.surfsUpFishes = AddFish(surf);
    self.foregroundShoreGroup = strip;
    self.foregroundShoreTextureOffset = ScrollSand(strip);
    self.entranceAnalytics = AddBeachReport(node, "BeachDay/surfs_up_header");
    self.exitAnalytics = AddBeachReport(node, "BeachDay/surfs_up_header");
  });
  // The activity takes the confetti when it is built, so the confetti learns of the activity
  // afterwards.
  confetti->activeSceneCheck = surfing;
  AddWaterCover(strip, surfing);
  // Switched off last, once its sand, scroller and cover are in place; the activity holds it as
  // foregroundShoreGroup.
  strip->SetActive(false);
}

// Each figure's surfing part: its animator and the life jacket that BeachFigures.h put on it.
void AddSurfers(BeachScene& day) {
  for (const Ref<Tokkel>& figure : day.provider->AllTokkels()) {
    const auto surfer = figure->GetNode()->Add<BeachDaySurfer>();
    surfer->animator = figure->AnimationDriver();
    // Looked up once, so the figures must be wearing their jackets before AddSurfing is called.
    surfer->lifejacket = figure->GetNode()->FindDescendant(LifeJacket);
  }
}

}  // namespace

// The scene's beach, stage, hud, markers, free play, rig and provider are all used on the way, so
// they must be filled in before this call.
void AddSurfing(BeachScene& day) {
  const Ref<Node> surf = day.beach->Find("Surf");
  AddSurfingController(day, surf);
  AddSurfers(day);
}

}  // namespace Content::Beach
