#pragma once

#include "Playpacks/GoForADrive/DriveTime/DriveTimeActivities.h"
#include "Playpacks/GoForADrive/DriveTime/DriveTimeStops.h"
#include "content/Content.h"

// What the family does at the road's stops: the activities each figure takes up there, the toilet, the shop with its
// snacks and drinks, and the cows by the roadworks. Positions are in the stop's own frame, on the ground.
namespace Content::Drive {

using namespace KanvoVesko::GoForADrive;

// The activities a figure can be sent on to from any stop, which belong to the activity scene.
struct FamilyActivities {
  Ref<DriveTimeIdleActivity> idle;
  Ref<DriveTimeCarActivity> car;
};
// `parking` is where the car stands while the family is out, in the scene's frame.
FamilyActivities AddFamilyActivities(Ref<Node> root, Vec3 parking);

// An outhouse facing the road, and the activity that sends a figure into it.
Ref<DriveTimeToiletActivity> AddToilet(Ref<Node> stop, Vec3 at, const FamilyActivities& family);
// A figure that stamps its feet there for a while.
Ref<DriveTimeFrustratedActivity> AddFrustration(Ref<Node> stop, Vec3 at, const FamilyActivities& family);
// Waves at the camera at the next time-out, and then stands idle.
Ref<DriveTimeWaveTimeoutActivity> AddWaveAtTimeout(Ref<Node> stop, const FamilyActivities& family);

struct Shop {
  Ref<DriveTimeShopActivity> activity;
  std::vector<Ref<DriveTimeConsumableSpawner>> spawners;
};
// A kiosk whose counter keeps a snack and a drink out; a tap on it sends idle Zorbin there.
Shop AddShop(Ref<Node> stop, Vec3 at);

// Cows behind the fence, which moo when tapped, and the places along the fence where the family lines up to watch.
void AddCowField(Ref<Node> stop, Ref<DriveTimeFieldAnimalActivity> field, Vec3 fence);

}  // namespace Content::Drive
