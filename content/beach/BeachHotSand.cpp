#include "Playpacks/BeachDay/FreePlay/BeachDaySandHotspot.h"
#include "content/beach/Beach.h"
#include "content/beach/BeachDay.h"
#include "engine/physics/Collider.h"

namespace Content::Beach {
namespace {

// A ball sunk into the sand, so that its cut through the ground is the patch and it rises only a quarter above it.
constexpr float VolumeRadius = 4;

}  // namespace

void AddHotSand(BeachScene& day) {
  const Ref<Node> patch = day.freePlay->Find("HotSand");
  const auto hotspot = patch->Add<KanvoVesko::BeachDay::BeachDaySandHotspot>();

  const auto volume = day.freePlay->AddChild("HotSandTrigger", patch->Position());
  volume->SetLayer(Layers::IgnoreRaycast);
  const auto ball = volume->Add<SphereCollider>();
  ball->isTrigger = true;
  ball->radius = VolumeRadius;
  ball->center = Down * std::sqrt(VolumeRadius * VolumeRadius - HotSandRadius * HotSandRadius);
  volume->Add<KanvoVesko::BeachDay::BeachDaySandHotSpotTrigger>()->hotspot = hotspot;
}

}  // namespace Content::Beach
