#include "content/house/AroundTheHouse.h"

#include "content/common/Carousel.h"
#include "content/house/HouseRoom.h"
#include "content/scenery/Countryside.h"
#include "content/scenery/Outdoors.h"

namespace Content::House {
namespace {

// The row of activities runs from x 0 to 300, and the carousel wraps half a gap beyond each end: the distance repeats
// every 200, so that the two places of the wrap, 400 apart, look the same.
constexpr float DistancePeriod = 200;
constexpr float RowEnd = (AroundTheHouse::Activities.size() - 1) * AroundTheHouse::ActivityGap;

void BuildAroundTheHouse(Ref<Node> stage) {
  // The bedroom comes first; each activity fades the light to its own as it slides in.
  Outdoors::AddLighting(stage, Indoors())->lighting.shadowDistance = 40;
  std::vector<std::string> addresses;
  for (const auto& activity : AroundTheHouse::Activities) addresses.emplace_back(activity.address);
  AddCarousel(stage, std::move(addresses), AroundTheHouse::ActivityGap);
  // Just under the rooms' floors and the gardens' lawns, which lie at y 0. The rooms' walls hide all of it.
  const Ref<Node> country = AddBackdrop(stage, "Country");
  Countryside::AddDistanceRow(country, -DistancePeriod, 5, DistancePeriod)->Translate(Down * 0.05f);
  Countryside::AddClouds(country, -DistancePeriod, RowEnd + DistancePeriod);
}

}  // namespace

void RegisterAroundTheHouse() { Scenes::Register({AroundTheHouse::MasterAddress, BuildAroundTheHouse}); }

}  // namespace Content::House
