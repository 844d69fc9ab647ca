/*
 * Adds what makes the yard dirty and clean again: mud, foam, puddles and the two piles from which
 * mud and suds are dragged. AddBackyardMess drives it all, and its order matters: puddles come
 * first, because the figures' foot splashes need their colliders, then figures, car and ball,
 * whose foam spawners gather in one list for the bucket. The piles follow, since their targets are
 * among those same objects. Yard nodes are looked up by the names that AddBackyard gives them, and
 * the main parts are handed back in BackyardMessParts.
 */
#include "content/house/BackyardMess.h"

#include "Playpacks/AroundTheHouse/AroundTheHouse_AudioID.h"
#include "Playpacks/AroundTheHouse/Backyard/MagicXylophoneCar.h"
#include "Playpacks/AroundTheHouse/Backyard/MagicXylophoneDraggableParticles.h"
#include "Playpacks/AroundTheHouse/Backyard/MagicXylophoneSceneController.h"
#include "Playpacks/AroundTheHouse/Backyard/MagicXylophoneTokkel.h"
#include "Playpacks/AroundTheHouse/Backyard/MagicXylophoneYardProps.h"
#include "activity/props/ColliderEvents.h"
#include "activity/water/PouringProp.h"
#include "activity/water/WaterStream.h"
#include "content/SceneLayers.h"
#include "content/effects/EffectMaterials.h"
#include "content/effects/Flourishes.h"
#include "content/effects/Foam.h"
#include "content/effects/Liquids.h"
#include "content/effects/Particles.h"
#include "content/effects/Reactions.h"
#include "content/house/Backyard.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "input/touch/DragSettings.h"

namespace Content::House {
namespace {

using namespace KanvoVesko::AroundTheHouse;
using namespace Palette;
namespace SFX = AroundTheHouse_AudioID::SFX;

constexpr Color Mud{0.43f, 0.26f, 0.13f}, WetMud{0.3f, 0.18f, 0.09f};
// Mud and suds are dragged in a plane facing the camera, in front of the car, the figures and the tools.
constexpr float DragDepth = -1.9f, DragFloor = 0.35f;
constexpr int CarSudsCount = 60, FigureSudsCount = 24;

// ---- Looks

// Glossy, wet mud over whatever it covers: the texture's shape times the colour, fading with the colour's alpha.
const MaterialPtr& MudMaterial() {
  // Static, so that the shader is registered once and all mud shown through ShowMud shares one
  // material.
  static const MaterialPtr material =
      Material::Create(Shader::Register({.name = "House/Mud", .state = RenderState::Transparent(), .surface = R"(
    vec4 mud = Sample(_MainTex, s.uv);
    s.color *= mud.rgb;
    s.alpha *= mud.a;
    s.gloss = .85;)"}));
  return material;
}

std::vector<TexturePtr> CarMudTextures() {
  return {Texture::Load("house/car_mud1"), Texture::Load("house/car_mud2"), Texture::Load("house/car_mud3")};
}

// Fur gets a little, then more, then caked: the same blobs, ever thicker and darker.
std::vector<TexturePtr> FurMudTextures() {
  // Plain 2 x 2 colours are enough here because MudSock and MudSplats give the mud its shape; the
  // car's flat cards need pictures for that. The order is from thin to thick: alpha 0.6, then
  // 0.85, then the darker WetMud.
  static const std::vector<TexturePtr> textures{Texture::Create(2, 2, Lighter(Mud, 0.15f).WithAlpha(0.6f)),
                                                Texture::Create(2, 2, Mud.WithAlpha(0.85f)),
                                                Texture::Create(2, 2, WetMud)};
  return textures;
}

template <class Muddy = MagicXylophoneMuddyComponentColorTexture>
Ref<Muddy> ShowMud(Ref<Node> node, MeshPtr mesh, std::vector<TexturePtr> levels) {
  ShowModel(node, std::move(mesh), MudMaterial())->castsShadows = false;
  const auto muddy = node->Add<Muddy>();
  muddy->mudAmount = std::move(levels);
  return muddy;
}

MeshPtr MudCard(Vec2 size) {
  // Cards differ in size, so both sides are in the key: DressCar needs three models for its five
  // patches.
  return Model(Key("House/MudCard", size.x, size.y), [&](MeshKit& kit) { kit.Card(size); });
}

// Socks of mud on a leg, from the sole up to the shin, with lumps.
MeshPtr MudSock() {
  return Model("House/MudSock", [](MeshKit& kit) {
    // A leg node sits at the hip, 0.42 above the feet (BearSkeleton::Hip), so the sole is that far
    // below its origin.
    constexpr float Sole = -0.42f;
    kit.Capsule({0, Sole + 0.06f, 0.02f}, {0, Sole + 0.24f, 0}, 0.168f);
    kit.Ball({0.39f, 0.17f, 0.5f}).At(0, Sole + 0.09f, 0.06f);
    kit.Ball(0.11f).At(0.12f, Sole + 0.25f, 0.08f).Around(4);
  });
}

MeshPtr MudSplats() {
  return Model("House/MudSplats", [](MeshKit& kit) {
    kit.Ball({0.2f, 0.15f, 0.06f}).At(0.1f, 0.05f, 0);
    kit.Ball({0.12f, 0.1f, 0.05f}).At(-0.12f, 0.15f, 0);
    kit.Ball({0.09f, 0.07f, 0.04f}).At(-0.02f, -0.08f, 0);
  });
}

MeshPtr MudBlob() {
  return Model("House/MudBlob", [](MeshKit& kit) {
    kit.Ball({0.55f, 0.42f, 0.5f}).Paint(WetMud, Mud).Gloss(0.9f);
    kit.Ball(0.26f).At(0.16f, 0.16f, -0.06f).Paint(Mud).Gloss(0.9f);
    kit.Ball(0.2f).At(-0.18f, 0.12f, 0.08f).Paint(Lighter(Mud, 0.1f)).Gloss(0.9f);
    kit.Ball({0.12f, 0.06f, 0.04f}).At(-0.06f, 0.17f, -0.24f).Paint(White).Glow(0.6f);
  });
}

MeshPtr Ball() {
  return Model("House/ToyBall", [](MeshKit& kit) {
    kit.Ball(0.6f).Paint(Sky);
    kit.Torus(0.3f, 0.035f).Turn(90, 0, 0).Paint(Yellow);
    kit.Torus(0.3f, 0.035f).Turn(0, 0, 90).Paint(Red);
  });
}

Ref<ParticleSystem> AddMudDrops(Ref<Node> parent, int burst) {
  const auto drops = Particles::AddDroplets(parent, {}, Mud);
  drops->color = ParticleColors::Between(WetMud, Mud);
  // Zero asks for a steady drip of 6 drops a second, without the bursts that AddDroplets may have
  // set, which would go off as well. Another number gives a single burst of that many.
  if (burst == 0) {
    drops->loop = true;
    drops->bursts.clear();
    drops->rate = 6;
    drops->speed = {0.2f, 0.6f};
    drops->gravity = 6;
  } else {
    drops->bursts = {{burst}};
  }
  return drops;
}

// ---- Piles

Template<Node> BlobTemplate(std::function<void(Ref<Node>)> build) {
  // The lambda takes build over by move, because the pile keeps the template and can make
  // particles from it after MakePile has returned. The touch, drag and collider parts are on the
  // root before build runs.
  return {"Particle", [build = std::move(build)](Ref<Node> root) {
            root->Add<TouchInput>();
            root->Add<DragSettings>([](DragSettings& drag) {
              drag.dragPlanePoint = {0, 0, DragDepth};
              // Equal to the collider's radius below, so at its lowest the dragged ball just
              // touches y 0.
              drag.minDragHeight = DragFloor;
              drag.dragAngles = {0, 180, 0};
            });
            root->Add<SphereCollider>([](SphereCollider& ball) { ball.radius = 0.35f; });
            build(root);
          }};
}

template <class Pile>
Ref<Pile> MakePile(Ref<Node> place, Vec3 size, std::function<void(Ref<Node>)> particle) {
  place->Add<TouchInput>([](TouchInput& touch) { touch.isTappable = false; });
  place->Add<BoxCollider>([&](BoxCollider& box) {
    box.size = size;
    // Raised by half its height, so that the box stands on the ground: the mud's is 0.6 high, with
    // its centre at 0.3.
    box.center = Up * size.y / 2;
  });
  const auto pile = place->Add<Pile>();
  // The particle callback has to put a MagicXylophoneAbstractDraggableParticle on the root, as
  // MudParticle and SudsParticle do, because the template is used as that type.
  pile->particleTemplate = BlobTemplate(std::move(particle)).As<MagicXylophoneAbstractDraggableParticle>();
  return pile;
}

void MudParticle(Ref<Node> root) {
  const auto mud = root->Add<MagicXylophoneDraggableParticleMud>();
  // The blob itself shows only while it is out: let go, it bursts into drops.
  const Ref<Node> look = root->AddChild("Blob");
  // The same drips serve for lying still and for being dragged. The burst of 14 hangs on the root
  // instead, outside the Blob node.
  const auto drips = AddMudDrops(look, 0);
  mud->mudBlob = AddModel(look, MudBlob());
  mud->stationaryParticleSystems = {drips};
  mud->dragParticles = {drips};
  mud->disappearParticle = AddMudDrops(root, 14);
}

// A cloud of shiny bubbles that follows the finger, and pops when let go.
void SudsParticle(Ref<Node> root) {
  const auto suds = root->Add<MagicXylophoneDraggableParticleSudsBubble>();
  suds->layerMask = Layers::Bit(KanvoVesko::SceneLayers::Washable);
  const auto cloud = root->AddChild("Bubbles")->Add<ParticleSystem>();
  cloud->mesh = Model("House/SudsBubble", [](MeshKit& kit) { kit.Ball(1); });
  cloud->material = EffectMaterials::SoapFilm();
  cloud->castsShadows = false;
  cloud->loop = true;
  // At 28 a second and lives of 0.5 to 0.8 seconds, some 14 to 22 bubbles are out at once.
  cloud->rate = 28;
  // Simulated in the node's own space, so the whole cloud moves with the finger instead of leaving
  // a trail.
  cloud->worldSpace = false;
  cloud->shape = ParticleShape::Sphere(0.22f);
  cloud->speed = {0.05f, 0.2f};
  cloud->size = {0.14f, 0.3f};
  cloud->lifetime = {0.5f, 0.8f};
  // Each bubble grows in during the first fifth of its life, keeps its size, and swells by a fifth
  // before it goes.
  cloud->sizeOverLife = {{0, 0}, {0.2f, 1}, {0.85f, 1}, {1, 1.2f}};
  suds->dragParticles = {cloud};
  suds->disappearParticle = Particles::AddPuff(root, {}, White);
  suds->disappearParticle->GetNode()->SetLocalScale(One * 0.35f);
}

// ---- Mud and suds on things

// The car's suds, its mud on both flanks and on the bonnet and the boot, and the water that washes them.
Ref<MagicXylophoneCar> DressCar(Ref<Node> carRoot) {
  const Ref<Node> body = carRoot->Find("Body");
  const auto car = carRoot->Add<MagicXylophoneCar>();
  car->pivot = body;
  car->scrubbingPivot = carRoot->AddChild("ScrubbingPivot", Up * 1.1f);
  struct Patch {
    Vec3 at;
    Vec3 angles;
    Vec2 size;
  };
  // A card faces -z when unturned, as on the patch at z -2.58. The others are turned to face
  // outwards: -90 about y for the flank at +x, 180 for the far end, 90 about x for the one that
  // lies flat.
  constexpr std::array Patches{
      Patch{{1.09f, 0.98f, 0.1f}, {0, -90, 0}, {4.6f, 1.15f}}, Patch{{-1.09f, 0.98f, 0.1f}, {0, 90, 0}, {4.6f, 1.15f}},
      Patch{{0, 1.53f, 2.05f}, {90, 0, 0}, {1.9f, 0.8f}}, Patch{{0, 1.1f, 2.58f}, {0, 180, 0}, {1.9f, 0.6f}},
      Patch{{0, 1.1f, -2.58f}, {0, 0, 0}, {1.9f, 0.6f}}};
  for (const Patch& patch : Patches) {
    const Ref<Node> node = body->AddChild("Mud", patch.at, Euler(patch.angles));
    car->muddyComponents.push_back(ShowMud<>(node, MudCard(patch.size), CarMudTextures()));
  }

  const Ref<Node> wet = carRoot->Find("Washable");
  // The pool comes first, because MakeSoapable ties the washable node to it. The foam hangs on the
  // body, while the washable node is looked up from the car's root.
  car->customSudsParticleSpawner = AddFoamPool(body, FoamTemplate<MagicXylophoneCustomSudsParticle>(), CarSudsCount);
  MakeSoapable<MagicXylophoneSudsBubbleSpawner>(wet, car->customSudsParticleSpawner);
  car->particleCollisions = {wet->Add<PouringTargetCollision>()};
  return car;
}

// A figure's muddy legs and tummy, its suds, its footprints and what finds the puddles under its feet.
void DressFigure(Ref<MagicXylophoneTokkel> figure, Ref<Node> root, const std::vector<Ref<Collider>>& puddles) {
  const Ref<Node> node = figure->GetNode();
  for (const char* leg : {"LegLeft", "LegRight"}) {
    // A figure without such a node simply goes without that mud. As a child of the limb, the mud
    // swings along with the leg.
    if (const Ref<Node> limb = node->FindDescendant(leg)) {
      figure->muddyComponents.push_back(ShowMud(limb->AddChild("Mud"), MudSock(), FurMudTextures()));
    }
  }
  if (const Ref<Node> torso = node->FindDescendant("Torso")) {
    figure->muddyComponents.push_back(ShowMud(torso->AddChild("Mud", {0, 0.18f, 0.3f}), MudSplats(), FurMudTextures()));
  }

  const Ref<Node> soapy = node->AddChild("Soapy", Up * 0.7f);
  // At a height of 0.7 this sphere covers the figure from 0.25 to 1.15.
  soapy->Add<SphereCollider>([](SphereCollider& ball) { ball.radius = 0.45f; });
  const auto suds = AddFoamPool(node, FoamTemplate<MagicXylophoneCustomSudsParticle>(), FigureSudsCount);
  MakeSoapable<MagicXylophoneSudsBubbleSpawner>(soapy, suds);
  // AddBackyardMess reads the first entry, so this list must not be empty.
  figure->particleSpawners = {suds};
  figure->shakeOffBubbleParticleSystem = Particles::AddPuff(node, Up * 0.7f, White);
  figure->shakeOffBubbleParticleSystem->GetNode()->SetLocalScale(One * 0.5f);
  node->Add<MagicXylophonePuddleCollider>();

  const Ref<Node> foot = node->AddChild("FootSplash", Up * 0.1f);
  // The sphere reaches from -0.1 to 0.3 and so overlaps a puddle's Splash volume, which begins at
  // the ground. As a trigger it detects this without pushing the figure.
  foot->Add<SphereCollider>([](SphereCollider& ball) {
    ball.radius = 0.2f;
    ball.isTrigger = true;
  });
  const auto splash = foot->Add<MagicXylophoneFootSplashCollider>();
  splash->splashColliders = puddles;
  splash->splashParticle = SplashTemplate(Lighter(Mud, 0.2f));
  figure->footstepSplash = splash;

  const Ref<Node> trailNode = root->AddChild(fmt::format("{}Footprints", node->Name()));
  const auto trail = trailNode->Add<MagicXylophoneFootstepTrail>();
  trail->tokkel = figure;
  // The offsets along z differ by 0.5. With one print per unit of distance from each system, left
  // and right prints alternate evenly, half a unit apart.
  for (const auto& [name, at] : {std::pair{"Left", Vec3{-0.18f, 0.03f, -0.4f}}, {"Right", Vec3{0.18f, 0.03f, 0.1f}}}) {
    const auto prints = AddPawPrints(trailNode, name, at);
    prints->playOnEnable = false;
    prints->ratePerDistance = 1;
    prints->color = ParticleColors::Between(Mud, WetMud);
    trail->footstepParticleSystems.push_back(prints);
  }
  figure->footstepTrail = trail;
}

// A toy ball on the lawn that mud sticks to and suds wash clean.
Ref<MagicXylophoneMuddyBubbleObject> AddMuddyBall(Ref<Node> root, Vec3 at) {
  const Ref<Node> node = root->AddChild("ToyBall", at);
  AddModel(node, Ball(), Up * 0.3f);
  const auto ball = node->Add<MagicXylophoneMuddyBubbleObject>();
  // On the side towards the camera, at negative z, and hidden until mud sticks.
  ball->muddySceneObject = node->AddChild("Mud", {0, 0.3f, -0.24f});
  AddModel(ball->muddySceneObject, MudBlob(), {}, 0, 0.6f);
  ball->muddySceneObject->SetActive(false);
  const Ref<Node> surface = node->AddChild("Surface", Up * 0.3f);
  surface->Add<SphereCollider>([](SphereCollider& sphere) { sphere.radius = 0.32f; });
  const auto suds = AddFoamPool(node, FoamTemplate<MagicXylophoneCustomSudsParticle>(), 12);
  MakeSoapable<MagicXylophoneSudsBubbleSpawner>(surface, suds);
  ball->particleSpawners = {suds};
  return ball;
}

Ref<MagicXylophoneMuddyPuddle> AddSplashingPuddle(Ref<Node> place, float radius, Ref<IActiveSceneCheck> scene) {
  const Ref<Node> volume = place->AddChild("Splash");
  volume->SetLayer(Layers::IgnoreRaycast);  // the puddle's own tap is flat, under what lies in it
  volume->Add<BoxCollider>([&](BoxCollider& box) {
    box.isTrigger = true;
    // Narrower than the tap area: at radius 1.4 it is 2.38 by 1.68, against 2.8 by 2.1, so along
    // both axes the splash starts inside the puddle's rim.
    box.size = {radius * 1.7f, 0.6f, radius * 1.2f};
    box.center = Up * 0.3f;
  });
  MakeTappable(place, {radius * 2, 0.1f, radius * 1.5f});
  const auto puddle = place->Add<MagicXylophoneMuddyPuddle>();
  // AddBackyardMess takes the puddle's collider from this first entry, so the ColliderEvents must
  // share a node with the box.
  puddle->colliderEvents = {volume->Add<ColliderEvents>()};
  puddle->audioPlayer = AddSound(place, radius > 1 ? SFX::emb_muddypuddle_splash : SFX::emb_muddypuddle_splash_small);
  puddle->muddyTapParticle = SplashTemplate(Lighter(Mud, 0.25f));
  puddle->backyard = scene;
  return puddle;
}

}  // namespace

BackyardMessParts AddBackyardMess(Ref<MagicXylophoneSceneController> controller, Ref<Node> yard) {
  const Ref<Node> root = controller->GetNode();
  BackyardMessParts parts;

  std::vector<Ref<Collider>> puddleVolumes;
  for (std::size_t i = 0; i < PuddleRadius.size(); ++i) {
    const auto puddle = AddSplashingPuddle(yard->Find(i ? "Puddle2" : "Puddle1"), PuddleRadius[i], controller);
    parts.puddles.push_back(puddle);
    puddleVolumes.push_back(puddle->colliderEvents.at(0)->Get<Collider>());
  }
  std::vector<Ref<CustomSudsParticleSpawner>> suds;
  for (Ref<MagicXylophoneTokkel> figure : controller->tokkels) {
    DressFigure(figure, root, puddleVolumes);
    suds.push_back(figure->particleSpawners.at(0));
  }

  // What stands on the drive moves with it.
  const Ref<Node> drive = yard->Find("Drive");
  controller->car->SetParent(drive);
  for (const char* place : {"ScrubBack", "SprayFront"}) {
    if (const Ref<Node> node = root->Find(place)) node->SetParent(drive);
  }
  parts.car = DressCar(controller->car);
  // A scene may have no brush; the car then gets null.
  parts.car->brush = controller->brush ? controller->brush->Get<PouringProp>() : nullptr;
  parts.car->OnCarMuddified.Add(controller, &MagicXylophoneSceneController::HandleCarMuddified);
  suds.push_back(parts.car->customSudsParticleSpawner);
  parts.ball = AddMuddyBall(root, {-2.3f, 0, -1.4f});
  suds.push_back(parts.ball->particleSpawners.at(0));

  parts.mudPile =
      MakePile<MagicXylophoneDraggableParticleSpawnerMud>(yard->Find("MudPile"), {1.5f, 0.6f, 1.2f}, MudParticle);
  // Assigned before the loop below appends the figures, as this replaces the whole list. The suds
  // pile gets only the figures as targets.
  parts.mudPile->targets = {{parts.car->scrubbingPivot, parts.car}, {parts.ball->GetNode(), parts.ball}};
  parts.sudsPile = MakePile<MagicXylophoneDraggableParticleSpawnerSudsBubble>(yard->Find("SudsPile"),
                                                                              {1.3f, 0.7f, 1.3f}, SudsParticle);
  for (Ref<MagicXylophoneTokkel> figure : controller->tokkels) {
    // One node, moving with the figure, serves as target for both piles.
    const Ref<Node> middle = figure->GetNode()->AddChild("MessTarget", Up * 0.6f);
    parts.mudPile->targets.push_back({middle, figure});
    parts.sudsPile->targets.push_back({middle, figure});
  }
  parts.car->bubbleParticleSpawner = parts.sudsPile;
  controller->draggableBubbleSpawner = parts.sudsPile->Get<TouchInput>();

  parts.bucket = yard->Find("Drive/Bucket")->Add<MagicXylophoneShakeOffBubbles>();
  parts.bucket->touchInput = controller->bucket;
  parts.bucket->shakeOffParticle = Particles::AddPuff(parts.bucket->GetNode(), Up * 0.8f, White);
  parts.bucket->shakeOffParticle->GetNode()->SetLocalScale(One * 0.6f);
  // Set when the list is complete: one spawner for each figure, then the car's and the ball's.
  parts.bucket->bubbleSpawners = suds;

  // Inactive jets are included, since a stream may be switched off while the scene is built.
  for (Ref<WaterStream> jet : root->GetAllInChildren<WaterStream>(IncludeInactive::Yes)) {
    jet->GetNode()->Add<MagicXylophoneWaterStreamWobble>();
  }

  const auto offset = root->AddChild("ScreenRatioOffset")->Add<MagicXylophoneScreenRatioOffset>();
  // Moving the drive moves its children too: the car, the bucket and the first two places.
  offset->group = drive;
  offset->offsetPosition = yard->Find("DriveOnNarrowScreens");
  return parts;
}

}  // namespace Content::House
