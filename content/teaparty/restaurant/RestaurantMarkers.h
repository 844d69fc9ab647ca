#pragma once

#include "Playpacks/00_TeaParty/restaurant/RestaurantActivityController.h"
#include "content/teaparty/Garden.h"

// The restaurant's part of the screen. Everything here starts hidden.
namespace Content::TeaGarden {

// A picture of each food, by FoodItemType. Those that nobody asks for are empty.
const std::vector<SpritePtr>& RestaurantFoodPictures();

// A green button hands food over at once; an orange one, with a plus, has it made.
enum class FoodButton { Take, Make };
Ref<UiButton> AddSourceButton(const Garden& garden, std::string name, Ref<Node> source, FoodItemType food,
                              FoodButton kind);
Template<TeaPartyWorldToCanvasPos> CollectIconTemplate();

Ref<Node> AddOrderBubble(const Garden& garden, Ref<Node> table, Color rim);
Ref<CollectingItemsUIPanel> AddHeartsPanel(const Garden& garden, int hearts);
Ref<Node> AddFlyingHeart(const Garden& garden);

}  // namespace Content::TeaGarden
