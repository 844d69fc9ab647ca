/*
 * Builds the setting for the sample scenes and lends them signs, building plates and celebrations.
 * The constructor fills in the camera, the ground and the shared idle activity, and the other
 * methods rely on these. Figures come in through Join, which wires up their voice and touch and
 * appends them to the list that CelebrateOn reads. Work that has to wait until its node starts
 * goes through AtStart.
 */
#include "content/samples/Garden.h"

#include "activity/sound/SceneAudioPlayer.h"
#include "activity/voices/TokkelVoPlayer.h"
#include "content/SceneLayers.h"
#include "content/common/ActivityKit.h"
#include "content/effects/Flourishes.h"
#include "content/effects/Particles.h"
#include "content/effects/Reactions.h"
#include "content/figures/FigureRig.h"
#include "content/figures/Voices.h"
#include "content/figures/WalkableFloor.h"
#include "content/samples/SampleScenes.h"
#include "content/scenery/GardenModels.h"
#include "content/scenery/Outdoors.h"
#include "content/toybox/BrickFeedback.h"
#include "content/toybox/ViewWalls.h"
#include "content/ui/UiKit.h"
#include "engine/audio/Sounds.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/physics/Collider.h"
#include "figures/activities/IdleActivity.h"
#include "input/camera/CameraEffects.h"

namespace Content::Samples {
namespace {

using namespace Palette;

constexpr Vec3 Eye{0, 4.7f, -10.2f}, Gaze{0, 1.45f, 0};
constexpr Vec2 LawnSize{10.4f, 6.6f};
constexpr float LawnWidthPerAspect = 6.1f;  // on a narrow screen
constexpr float FenceDepth = 5.6f;

// Calls its action unchecked, so AtStart has to set one before the component starts, which it does
// right after adding it.
class Starter final : public Component {
 public:
  Callback<> action;

 protected:
  void OnStart() override { action(); }
};

// Scenery that rocks on its foot when it is tapped: the taller, the less.
Ref<Node> AddRocking(Ref<Node> stage, const char* name, Vec3 position, Vec3 size, const char* sound) {
  constexpr float Sway = 12;  // degrees, at a height of 1
  const Ref<Node> node = stage->AddChild(name, position);
  // The angle falls as the height grows: a tree 4.2 high sways by about 2.9 degrees, a bush 1 high
  // by the full 12. The height must not be zero.
  AddTapWobble(node, size, sound)->wobbleAmount = Sway / size.y;
  node->Get<Collider>()->isTrigger = true;
  return node;
}

void AddTree(Ref<Node> stage, MeshPtr model, Vec3 position, Color blossom) {
  const Ref<Node> tree = AddRocking(stage, "Tree", position, {2.6f, 4.2f, 1}, "sfx_rustle");
  AddModel(tree, std::move(model));
  const auto petals = Particles::AddConfettiRain(tree, {0, 2.6f, -1}, 2.2f);
  petals->color = ParticleColors::Between(blossom, White);
  // Without looping, one tap gives one short shower: 30 petals a second for 0.6 seconds, so about
  // 18.
  petals->loop = false;
  petals->duration = 0.6f;
  petals->rate = 30;
  tree->Get<TouchInput>()->onTap.Wire(petals, &ParticleSystem::Play);
}

void AddScenery(Ref<Node> stage, Vec2 clearing, Color blossom) {
  Outdoors::AddCountryside(stage);
  Outdoors::AddFence(stage, {-24, 0, FenceDepth}, {24, 0, FenceDepth});
  AddTree(stage, Models::FruitTree(blossom), {-6.6f, 0, 4}, blossom);
  AddTree(stage, Models::Tree(), {6.9f, 0, 4.2f}, Lime);
  AddModel(stage, Models::PineTree(), {-12, 0, 11});
  AddModel(stage, Models::PineTree(), {4.5f, 0, 16}, 0, 0.8f);
  for (int i = -3; i <= 3; ++i) {
    // In C++ `-3 % 2` is -1, which counts as true, so odd places on both sides get flowering
    // bushes: Butter on the left, `blossom` on the right. Places -2, 0 and 2 get plain ones.
    const MeshPtr bush = i % 2 ? Models::FloweringBush(i > 0 ? blossom : Butter) : Models::Bush();
    AddModel(AddRocking(stage, "Bush", {i * 3.9f - 0.4f, 0, FenceDepth - 0.9f}, {1.7f, 1, 1}, "sfx_bird"), bush, {},
             i * 7);
  }
  AddModel(AddRocking(stage, "Toadstool", {5.9f, 0, 1.2f}, One * 0.9f, "sfx_boing"), Models::Toadstool(), {}, 0, 1.5f);
  AddModel(stage, Models::Boulder(), {-6.2f, 0, 0.4f});

  const Vec3 radii{clearing.x, 1, clearing.y};
  // The radii are part of the key because they shape the mesh: two clearings of different sizes
  // must not share a model. The y radius of 1 leaves the disc's thickness unscaled.
  AddModel(stage, Model(Key("Samples/Clearing", radii.x, radii.z),
                        [&](MeshKit& kit) { kit.Cylinder(1, 0.008f, 0.004f).Scale(radii).Paint(Sand).Matte(); }));
  Outdoors::AddMeadowFlowers(stage, {-10, -3.9f, 20, 8.3f}, 130, [=](Vec3 place) {
    // True keeps a flower away. The first test is the clearing's ellipse grown by a tenth: with a
    // radius of 4.4, a place at x = 4.8 gives 1.09 and is refused, one at 4.9 gives 1.11 and
    // passes. The second test spares the lawn, but for a strip of 0.5 along its sides.
    return Magnitude(place / radii) < 1.1f ||
           (std::abs(place.x) < LawnSize.x / 2 - 0.5f && std::abs(place.z) < LawnSize.y / 2);
  });
}

// As wide as the view at the lawn's front edge, whose corners are the first to leave the view.
float WidthInView(Ref<Camera> camera) {
  const Vec3 frontEdge = Backward * LawnSize.y / 2;
  // Depth is measured along the camera's forward direction, not as the straight distance to the
  // edge, because the width of a view grows with that depth.
  const float depth = Dot(frontEdge - camera->Position(), camera->GetNode()->Forward());
  return camera->ViewSizeAt(depth).x;
}

// Beyond the lawn and a hair below it, so that no brick falls out of the world.
void AddFields(Ref<Node> stage) {
  const Ref<Node> fields = stage->AddChild("Fields", Down * 1.005f);
  fields->SetLayer(SceneLayers::Floor);
  // With its middle 1.005 down and a height of 2, the box has its top at -0.005, so the lawn at 0
  // wins wherever both lie.
  fields->Add<BoxCollider>()->size = {80, 2, 2 * FenceDepth};
}

void AddMusic(Ref<Node> stage) {
  const auto player = stage->AddChild("Music")->Add<SoundGroupSceneAudioPlayer>();
  AtStart(player->GetNode(), {player, [player] {
                                player->PlayBackgroundMusic("mus_playroom_loop");
                                player->PlayAmbientLoop("amb_day_loop");
                              }});
}

}  // namespace

Garden::Garden(Ref<Node> stage, Vec2 clearing, Color blossom) : stage(stage) {
  const Ref<Node> rig = stage->AddChild("CameraRig");
  camera = Outdoors::AddCamera(rig, Eye, Gaze);
  rig->Add<CameraEffects>()->camTransform = camera->GetNode();
  // Needs the camera, so it comes after it. At 4:3 the width is 6.1 * 1.33, about 8.1; at 16:9 it
  // would be 10.8 and is capped at 10.4.
  ground = AddWalkableFloor(stage, {std::min(LawnSize.x, LawnWidthPerAspect * camera->Aspect()), LawnSize.y})
               ->Get<Collider>();
  AddFields(stage);
  AddScenery(stage, clearing, blossom);
  AddMusic(stage);
  AddHomeButton(Ui::SafeArea(Ui::Canvas(stage, "Hud", 10)));
  idle = stage->AddChild("Idling")->Add<IdleActivity>();
}

void Garden::Join(Ref<Tokkel> figure) {
  figure->currentActivity = idle;
  SpeakWithAnimations(figure->GetNode());
  const auto voice = figure->Get<TokkelVoPlayer>();
  figure->onTap.Wire(voice, &TokkelVoPlayer::Laugh, false);
  figure->onDragBegin.Wire(voice, &TokkelVoPlayer::Amaze, false);
  figure->GetNode()->Add<BrickFeedback>()->touchSound = "sfx_squeak";
  // Never seated inside the lawn, as on the studs of a brick lying upside down there: the figure's colliders would join
  // the brick's body, and the lawn would push both on through.
  figure->GetBrickConnectivity()->environmentColliders = {ground};
  // The list has to be tested before the figure is pushed onto it, or none would ever count as the
  // first.
  if (bears.empty()) AtStart(figure->GetNode(), {figure, [figure] { Tokkel::SetActiveTokkel(figure); }});
  bears.push_back(figure);
}

void Garden::FitLawnToView() const {
  const auto lawn = ground.As<BoxCollider>();
  // Can only narrow, so calling it again with the same view changes nothing. It relies on the
  // ground being a box.
  lawn->size.x = std::min(lawn->size.x, WidthInView(camera));
}

void Garden::KeepBricksInView() const { AddViewWalls(stage, camera, LawnSize.y); }

Ref<BrickConnectivity> Garden::AddBuildingSite(int width, int depth, Color color, Vec3 position) const {
  const auto plate = AddBasePlate(stage, width, depth, color, position);
  const auto obstacle = stage->AddChild("BuildingSite", position)->Add<NavigationObstacle>();
  obstacle->form = NavigationObstacle::Form::Box;
  obstacle->size = BrickSize{width, depth, 1}.Extent();
  return plate;
}

// `yaw` turns the easel alone. The tap box, the wall and the obstacle stay square to the stage.
void Garden::AddSign(const BrickModel& model, Vec3 position, float yaw) const {
  constexpr Vec3 Size{1.8f, 2.7f, 0.3f};
  const Ref<Node> sign = AddRocking(stage, "Sign", position, Size, "sfx_wobble");
  const Ref<Node> easel = AddModel(sign, Models::Easel(), {}, yaw);
  const auto picture =
      easel->AddChild("Picture", {0, Models::EaselPictureHeight, Models::EaselPictureDepth})->Add<SpriteRenderer>();
  picture->sprite = PictureOf(model);
  picture->size = Vec2(0.92f * Models::EaselPictureSize);
  // Nobody gets to hide behind it, and no brick either: the sign would catch every finger meant for it.
  AddWallBehind(stage, position + Backward * Size.z / 2, Size.x);
  // The box is 2 deep and centred 0.8 behind the sign, so it reaches from 0.2 in front of it to
  // 1.8 behind.
  const auto obstacle = stage->AddChild("SignFoot", position + Forward * 0.8f)->Add<NavigationObstacle>();
  obstacle->form = NavigationObstacle::Form::Box;
  obstacle->size = One * 2;
}

void Garden::CelebrateOn(Event<>& success, Vec3 position) const {
  constexpr float ConfettiSeconds = 2;
  const auto confetti = AddConfettiCelebration(stage);
  // At least one bear must have been added before, as the copy starts at the second. It is a copy,
  // so the handler doesn't depend on the garden, which may be gone by then. The parentheses
  // matter: braces would make a vector of two iterators.
  success.Wire(confetti, [confetti, others = std::vector(bears.begin() + 1, bears.end())] {
    confetti->SetConfettiPosition();
    confetti->PlayAllConfettiFor(ConfettiSeconds);
    Sounds::Play("sfx_fanfare");
    Sounds::Play("sfx_confetti");
    for (Ref<Tokkel> bear : others) bear->Cheer(false);
  });
  success.Wire(Particles::AddSparkleBurst(stage, position + Vec3{0, 1.4f, -0.6f}), &ParticleSystem::Play);
}

void AtStart(Ref<Node> node, Callback<> action) { node->Add<Starter>()->action = std::move(action); }

void Register() {
  Scenes::Register({DispenserScene, BuildDispenserScene});
  Scenes::Register({FixedBricksScene, BuildFixedBricksScene});
  Scenes::Register({HoldingScene, BuildHoldingScene});
  Scenes::Register({ComponentsScene, BuildComponentsScene});
  Scenes::Register({SnapHappyScene, BuildSnapHappyScene});
}

}  // namespace Content::Samples
