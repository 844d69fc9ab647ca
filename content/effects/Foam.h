#pragma once

#include "activity/foam/FoamBubbles.h"
#include "activity/foam/PoppingBubbles.h"
#include "activity/foam/Suds.h"
#include "activity/water/PouringTarget.h"
#include "content/SceneLayers.h"
#include "content/kit/MeshKit.h"

// Everything soapy.
namespace Content {

// ---- Foam that sticks

// Gives the blob its `group`.
void AddFoamLooks(Ref<CustomSudsParticle> blob);

template <std::derived_from<CustomSudsParticle> Blob = CustomSudsParticle>
Template<CustomSudsParticle> FoamTemplate() {
  return {"Foam", [](Ref<Node> root) { AddFoamLooks(root->Add<Blob>()); }};
}

// Its blobs move with `parent`, which must not be scaled.
Ref<CustomSudsParticleSpawner> AddFoamPool(Ref<Node> parent, Template<CustomSudsParticle> blob = FoamTemplate(),
                                           int count = 100);

// Lets a brush leave foam on the collider that `surface` has.
template <std::derived_from<SudsBubbleSpawner> Spawner = SudsBubbleSpawner>
Ref<Spawner> MakeSoapable(Ref<Node> surface, Ref<CustomSudsParticleSpawner> pool) {
  surface->SetLayer(SceneLayers::Washable);
  const Ref<Spawner> spawner = surface->Add<Spawner>();
  spawner->layerMask = Layers::Bit(SceneLayers::Washable);
  spawner->customSudsParticleSpawner = pool;
  return spawner;
}

// For as long as water hits, the foam goes, from the top down.
void RinseWhenHit(Ref<CustomSudsParticleSpawner> pool, Ref<PouringTargetCollision> collision);

// ---- Suds that well up

// A row of emitters, `width` long. It waits for Init and StartSuds; StartSuds(3, 1) is a gentle simmer.
Ref<Suds> AddSuds(Ref<Node> parent, Vec3 position, float width);
// A bucket of suds that simmers, and boils up when it is tapped.
Ref<Suds> AddSudsBucket(Ref<Node> parent, Vec3 position, Color color = Palette::Red);

// ---- Bubbles that fly

// Blows bubbles along the forward axis of a new child of `parent`, fanned about its x axis. Keep it above y = 0.6.
Ref<PoppingBubbleController> AddBubbleBlower(Ref<Node> parent, Pose nozzle, int poolSize = 24);
// A whale that blows bubbles when it is tapped.
Ref<PoppingBubbleController> AddBubbleWhale(Ref<Node> parent, Vec3 position);

}  // namespace Content
