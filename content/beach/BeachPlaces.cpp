/*
 * Builds four sample scenes of the beach, dressed with still models and posed bears, and registers
 * each under its name. A builder looks up named nodes of the beach and puts its models at their
 * world positions, so renaming a node there means renaming it here. Free play, the sand castle and
 * the treasure hunt begin with the same dry beach; surfing builds its own, keeps the wave and
 * starts it running through a small component. The cameras are placed from the beach's own nodes
 * and constants, so a sample is framed by the same values as the place it shows.
 */
#include "content/beach/BeachPlaces.h"

#include "Playpacks/BeachDay/Surfing/LookOverHereNowLookOverHere.h"
#include "Playpacks/BeachDay/Surfing/ParallaxingLineRenderer.h"
#include "Playpacks/BeachDay/Surfing/Wave.h"

#include "content/beach/Beach.h"
#include "content/beach/BeachModels.h"
#include "content/beach/BeachWave.h"
#include "content/figures/Bear.h"
#include "content/scenery/Outdoors.h"
#include "content/scenery/Vehicles.h"
#include "engine/core/Application.h"

namespace Content::Beach {
namespace {

using namespace Palette;
using namespace KanvoVesko::BeachDay;

// Shows the wave running and the board's wake, as a ride does.
class SurfingUnderWay : public Component {
 public:
  // OnStart dereferences both references, so whoever adds the component has to fill them before it
  // starts.
  Ref<Wave> wave;
  Ref<ParallaxingLineRenderer> wake;

 protected:
  void OnStart() override {
    wave->SetActive(true);
    wake->StartParallaxing();
  }
};

// The place's world pose becomes the pose of a child, so `parent` should have no offset or turn of
// its own; the callers pass the stage.
BearBody AddBear(Ref<Node> parent, Bear bear, Ref<Node> place, BearPose pose = BearPoses::Standing) {
  const Ref<Node> root = parent->AddChild("Figure", place->Position(), place->Rotation());
  return AddPosedBear(root, bear, pose);
}

// Keeps just the heading of the place and drops any tilt. `yaw` is added in degrees: a place that
// faces 90 with a yaw of 30 gives 120.
Ref<Node> AddProp(Ref<Node> parent, MeshPtr mesh, Ref<Node> place, float yaw = 0) {
  return AddModel(parent, std::move(mesh), place->Position(), place->EulerAngles().y + yaw);
}

// The beach as free play leaves it, with the surfing wave and its shore put away.
Ref<Node> AddDryBeach(Ref<Node> stage) {
  Outdoors::AddLighting(stage);
  const Ref<Node> beach = AddBeach(stage);
  beach->Find("Surf/Wave")->SetActive(false);
  beach->Find("Surf/ShoreStrip")->SetActive(false);
  return beach;
}

// The spots are found under `FreePlay`, but the models are added to the stage, which is why world
// positions are read throughout.
void BuildFreePlay(Ref<Node> stage) {
  const Ref<Node> beach = AddDryBeach(stage);
  Outdoors::AddCamera(stage, FreePlayViewpoint, FreePlayPivot);
  const Ref<Node> play = beach->Find("FreePlay");
  const Ref<Node> spot = play->Find("CarPark/CarSpot");
  AddFamilyCar(stage, spot->Position(), spot->EulerAngles().y);
  // The cool box stands open, with its two treats come up.
  play->Find("CoolBox/Lid")->SetLocalEulerAngles({105, 0, 0});
  AddProp(stage, Models::Banana(), play->Find("CoolBox/SpawnPoint1"), 30);
  AddProp(stage, Models::IceLolly(), play->Find("CoolBox/SpawnPoint2"), 10);
  AddProp(stage, Models::LotionBottle(), play->Find("LotionSpot"), 20);
  AddProp(stage, Models::CoffeeCup(), play->Find("CoffeeSpot"));
  AddProp(stage, Models::BoomBox(), play->Find("BoomBoxSpot"), -25);
  AddProp(stage, Models::ToyCamera(), play->Find("ToyCameraSpot"), 15);
  AddProp(stage, Models::Parasol(Red), play->Find("ParasolSpot"));
  AddProp(stage, Models::Sunglasses(), play->Find("SunglassesSpot"), -10);
  AddProp(stage, Models::SandBucket(Blue), play->Find("BucketSpot"));
  // The offset is along the world's axes, so the spade stays 0.4 to the +x side of the bucket
  // however the spot is turned.
  AddModel(stage, Models::Spade(Yellow), play->Find("BucketSpot")->Position() + Vec3(0.4f, 0, -0.1f), 30);
  // AddProp would keep the holder's heading alone. The shovel needs its whole rotation, lean
  // included, so that is set on the model afterwards.
  const Ref<Node> shovel = beach->Find("TreasureHunt/ShovelHolder/Shovel");
  AddModel(stage, Models::Shovel(), shovel->Position())->SetRotation(shovel->Rotation());
  AddBear(stage, Bear::Zorbin, play->Find("Home1"), BearPoses::Waving);
  AddBear(stage, Bear::Tuvva, play->Find("Home3"), BearPoses::Cheering);
  AddBear(stage, Bear::Koshel, play->Find("Home4"), BearPoses::Laughing);
  AddBear(stage, Bear::Ramsa, play->Find("Chair1/Seat"), BearPoses::Sitting);
}

void BuildSurfing(Ref<Node> stage) {
  Outdoors::AddLighting(stage);
  const Ref<Node> beach = AddBeach(stage);
  const Ref<Node> surf = beach->Find("Surf");
  const Ref<Node> pose = surf->Find("ActivityCameraPosition");
  // The target is a point straight ahead of the pose, which turns the pose's direction into the
  // position and target that AddCamera takes.
  Outdoors::AddCamera(stage, pose->Position(), pose->Position() + pose->Forward());
  const Ref<Node> rest = surf->Find("Wave/BoardRest");
  const Ref<Node> board = AddModel(stage, Models::Surfboard(), rest->Position());
  // The tilt stands on the left of the product, so it leans the board about the world's z axis,
  // whichever way the rest itself is turned.
  board->SetRotation(Euler(0, 0, -8) * rest->Rotation());
  // As a child of the board the rider leans with it. The quarter turn lines the figure up with the
  // board's length, which runs along x.
  AddPosedBear(board->AddChild("Rider", {0, 0.1f, 0}, Euler(0, 90, 0)), Bear::Tuvva, BearPoses::Laughing);
  const Ref<SurfingUnderWay> underWay = stage->Add<SurfingUnderWay>();
  underWay->wave = RigWave(surf);
  underWay->wake = AddWake(stage, board, surf->Find("LeftBound")->Position())->Get<ParallaxingLineRenderer>();
  // Where the rider's eyes are drawn while surfing.
  stage->AddChild("LookOverHere", rest->Position() + Vec3(1.5f, 1.6f, -1.5f))->Add<LookOverHereNowLookOverHere>();
  // The names count from 1 and the loop from 0. The shells are shifted by -2.5, -4.1 and -5.7
  // along x from their spawn points; the first is rose, the other two coral.
  for (int i = 0; i < 3; ++i) {
    AddModel(stage, Models::Shell(i ? Coral : Rose),
             surf->Find(fmt::format("SpawnPoint{}", i + 1))->Position() + Vec3(-2.5f - 1.6f * i, 0, 0));
  }
  AddModel(stage, Models::GoldShell(), surf->Find("SpecialPoint3")->Position(), 20);
  AddModel(stage, Models::Seaweed(), surf->Find("SpecialPoint1")->Position() + Vec3(-1, -0.6f, 0));
  AddModel(stage, Models::Fish(), surf->Find("FishJump")->Position() + Vec3(0, 1.6f, 0))
      ->SetLocalEulerAngles({0, 0, 30});
  AddBear(stage, Bear::Zorbin, surf->Find("BeachLocation"), BearPoses::Waving);
}

void BuildSandCastle(Ref<Node> stage) {
  const Ref<Node> beach = AddDryBeach(stage);
  const Ref<Node> dolly = beach->Find("SandCastle/Dolly");
  // The camera stands out along the dolly's forward axis and looks back at the dolly, so that axis
  // has to point towards the viewer.
  Outdoors::AddCamera(stage, dolly->Position() + dolly->Forward() * CastleCameraDistance, dolly->Position(),
                      CastleFieldOfView);
  const Ref<Node> castle = beach->Find("SandCastle");
  // A child of the castle, unlike the bucket and spade, so this position is local: 0.3 is the top
  // of the castle's sand base.
  AddModel(castle, Models::CastleCrab(), {0.9f, 0.3f, -1.1f}, -30);
  AddModel(stage, Models::SandBucket(Blue), beach->Find("FreePlay/BucketSpot")->Position());
  AddModel(stage, Models::Spade(Yellow), beach->Find("FreePlay/BucketSpot")->Position() + Vec3(0.4f, 0, -0.1f), 30);
}

void BuildTreasureHunt(Ref<Node> stage) {
  const Ref<Node> beach = AddDryBeach(stage);
  const Ref<Node> hunt = beach->Find("TreasureHunt");
  const Ref<Node> pose = hunt->Find("PlayArea1/CameraPose");
  Outdoors::AddCamera(stage, pose->Position(), pose->Position() + pose->Forward());
  const Vec3 spawn = hunt->Find("MoundSpawn")->Position();
  // Fixed sideways shifts instead of random ones, so the scene looks the same at every build. The
  // mounds follow one another towards -z, one spacing apart.
  const std::array<float, 3> jitter{1.2f, 3.4f, 0.5f};
  for (int i = 0; i < 3; ++i) AddModel(stage, Models::Mound(), spawn + Vec3(jitter[i], 0, -HuntMoundSpacing * i));
  AddModel(stage, Models::DugHole(), spawn + Vec3(2.6f, 0, -5));
  AddModel(stage, Models::Crab(), spawn + Vec3(4.2f, 0, -6.2f), 20);
  AddModel(stage, Models::Gem(), spawn + Vec3(2.6f, 0.6f, -5.2f), 15);
  const Vec3 digger = spawn + Vec3(1.2f, 0, -14);
  // Left and right prints alternate: the first is at x -0.15 and z -1 turned by -10, the second at
  // x 0.15 and z -1.5 turned by 10, and the last at z -3.5.
  for (int i = 0; i < 6; ++i) {
    AddModel(stage, Models::Footprint(), digger + Vec3(0.15f * (i % 2 ? 1 : -1), 0, -1 - i * 0.5f), (i % 2 ? 10 : -10));
  }
  const Vec3 at = spawn + Vec3(1.4f, 0, -6.4f);
  // Multiplying by (1, 0, 1) drops the camera's height, so that the figure turns towards the
  // camera without leaning back to look up at it. The direction is level while the spawn is at
  // height 0.
  const Ref<Node> figure = stage->AddChild("Figure", at, LookRotation(pose->Position() * Vec3(1, 0, 1) - at));
  const BearBody zorbin = AddPosedBear(figure, Bear::Zorbin, BearPoses::Cheering);
  // The shovel is held 0.45 above its origin, so lowering the model by that much brings its grip
  // into the hand.
  AddModel(zorbin.rightHand, Models::Shovel(), {0, -0.45f, 0});
  AddModel(stage, Models::Crab(), hunt->Find("Pippies")->Position() + Vec3(-1.5f, 0, -1.5f), -25);
}

}  // namespace

void RegisterSamples() {
  Scenes::Register({FreePlaySample, BuildFreePlay});
  Scenes::Register({SurfingSample, BuildSurfing});
  Scenes::Register({SandCastleSample, BuildSandCastle});
  Scenes::Register({TreasureHuntSample, BuildTreasureHunt});
}

}  // namespace Content::Beach
