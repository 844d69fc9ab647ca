#pragma once

#include "activity/water/PouringTarget.h"
#include "activity/water/SplashController.h"
#include "activity/water/VolumetricLiquid.h"
#include "activity/water/WaterStream.h"
#include "content/kit/MeshKit.h"

// Drinks, jets and splashes. Like all the builders of effects, these go under a dormant parent.
namespace Content {

// Liquid in a round container, up to its brim at a fill of 1. `inside` is the container's inner wall from the floor
// upwards, as (radius, height) in the container's space; keep it a hair inside the real wall.
Ref<VolumetricLiquid> AddLiquid(Ref<Node> container, const Outline& inside, Color color, float fill = 0);
// Drops fly, with a sound, when it sloshes hard.
void SpillWhenSloshed(Ref<VolumetricLiquid> liquid);
// A glass 0.9 high with a drink in it, on a new child of `parent`: only the looks.
Ref<VolumetricLiquid> AddTumbler(Ref<Node> parent, Color drink, float fill);

// A jet along the nozzle's forward axis, which splashes on the floor and on the layer Washable.
Ref<WaterStream> AddWaterJet(Ref<Node> nozzle, float width = 0.2f);

// A ball that tells when water arrives, with a place on top of it for pouring props to aim at. It does not take touches
// away from a touchable parent.
struct WaterTarget {
  Ref<PouringTarget> aim;
  Ref<PouringTargetCollision> collision;
};
WaterTarget AddWaterTarget(Ref<Node> parent, Vec3 position, float radius = 0.5f);

// A crown of water with a ripple, about 2 across, standing on its origin. It starts switched off.
Template<Splash> SplashTemplate(Color color = Palette::Water);
Ref<SplashController> AddSplashes(Ref<Node> parent, Color color = Palette::Water);
// A blow-up pool that splashes wherever its water is tapped.
Ref<TapSplashController> AddPaddlingPool(Ref<Node> parent, Vec3 position, float radius = 1.8f);

}  // namespace Content
