#pragma once

#include "Playpacks/00_TeaParty/restaurant/RestaurantActivityController.h"
#include "content/teaparty/Garden.h"

// The things in the restaurant that work, without their buttons. Each shows its model on a node called "Model".
namespace Content::TeaGarden {

std::vector<Template<RestaurantGuest>> GnomeTemplates(const Garden& garden);
Template<BrickConnectivity> WaterBottleTemplate();

// These go on a dormant node that has been placed.
Ref<RestaurantTable> MakeRestaurantTable(const Garden& garden, Ref<Node> node, Color color, Vec3 servingPoint);
Ref<Mud> MakeMud(const Garden& garden, Ref<Node> node);
Ref<MudwaterTap> MakeTap(const Garden& garden, Ref<Node> node);
Ref<RestaurantBush> MakeFlowerBush(const Garden& garden, Ref<Node> node);
Ref<DishPlate> MakeDishPlate(Ref<Node> node);

// Figures walk round it.
void BlockGround(Ref<Node> node, float radius, Vec3 center = {});

}  // namespace Content::TeaGarden
