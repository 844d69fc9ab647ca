#include "content/drive/GoForADrive.h"

#include "Playpacks/GoForADrive/GoForADriveSceneShifter.h"
#include "Playpacks/GoForADrive/GoForADriveSkyElements.h"
#include "content/SceneLayers.h"
#include "content/common/Carousel.h"
#include "content/effects/Reactions.h"
#include "content/scenery/Countryside.h"
#include "content/scenery/Outdoors.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"

namespace Content::Drive {
namespace {

using namespace KanvoVesko::GoForADrive;

// The row of activities runs from x 0 to 300, and the carousel wraps half a gap beyond each end: the distance repeats
// every 200, so that the two places of the wrap, 400 apart, look the same.
constexpr float DistancePeriod = 200;
constexpr float RowEnd = (GoForADrive::Activities.size() - 1) * GoForADrive::ActivityGap;
// Beyond what any camera of the row sees, even on the widest screen.
constexpr Vec2 CloudDrift{-280, RowEnd + 280};

// A cloud far over the fields that puffs up and rains at a tap, and drifts on across the whole row.
Ref<Effects::Cloud2022> AddDriftingCloud(Ref<Node> sky, Vec3 position, float yaw, float scale, float speed) {
  const Ref<Node> node = Outdoors::AddCloud(sky, position, yaw, scale);
  node->SetLayer(SceneLayers::Props);
  const auto box = node->Add<BoxCollider>();
  box->size = {5, 2, 2};
  box->isTrigger = true;
  AddTapInput(node);

  const auto rain = node->AddChild("Rain", Down * 0.6f)->Add<ParticleSystem>();
  rain->loop = rain->playOnEnable = true;
  rain->shape = ParticleShape::Box({3.4f * scale, 0, 1.2f * scale}, Down);
  rain->speed = 9;
  rain->gravity = 9;
  rain->lifetime = 2.4f;
  rain->size = 0.22f * scale;
  rain->color = Palette::Blue;
  rain->facing = ParticleSystem::Facing::Velocity;
  rain->stretch = 0.25f;
  rain->collisions = {.floor = 0, .kills = true};

  const auto cloud = node->Add<Effects::Cloud2022>();
  cloud->rainParticleSystem = rain;
  cloud->wobbleCurve = {{0, 1}, {0.25f, 1.25f}, {0.55f, 0.92f}, {0.8f, 1.05f}, {1, 1}};
  cloud->audioVarriables = {node->Add<AudioSource>(), {"sfx_cloud"}};
  cloud->cloudSpeed = speed;
  cloud->xMinMax = CloudDrift;
  return cloud;
}

void AddSky(Ref<Node> stage) {
  const Ref<Node> node = stage->AddChild("Sky");
  node->Add<GoForADriveSkyElements>([&](GoForADriveSkyElements& elements) {
    RandomGenerator random(11);
    constexpr int Count = 22;
    for (int i = 0; i < Count; ++i) {
      const float x = Lerp(CloudDrift.x, CloudDrift.y, (i + random.Range(0.2f, 0.8f)) / Count);
      const Vec3 at{x, random.Range(13, 22), random.Range(110, 135)};
      elements.clouds.push_back(
          AddDriftingCloud(node, at, random.Range(-15, 15), random.Range(2.6f, 3.8f), -random.Range(0.25f, 0.6f)));
    }
  });
}

void BuildGoForADrive(Ref<Node> stage) {
  Outdoors::AddLighting(stage)->lighting.shadowDistance = 40;
  std::vector<std::string> addresses;
  for (const auto& activity : GoForADrive::Activities) addresses.emplace_back(activity.address);
  AddCarousel(stage, std::move(addresses), GoForADrive::ActivityGap);
  stage->AddChild("SceneShifter")->Add<GoForADriveSceneShifter>();
  Countryside::AddDistanceRow(stage, -DistancePeriod, 5, DistancePeriod);
  AddSky(stage);
}

}  // namespace

void RegisterGoForADrive() { Scenes::Register({GoForADrive::MasterAddress, BuildGoForADrive}); }

}  // namespace Content::Drive
