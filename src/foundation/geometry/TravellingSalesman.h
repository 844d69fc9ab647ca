#pragma once

#include <span>

#include "foundation/Prelude.h"

// Short round trips by 2-opt improvement. An order lists the stops' indices as they are visited.
namespace Wenmoor::GameUtils::TravellingSalesman {

// Fills in the order, lengthening the list if it is too short, and gives the trip's length. Only the places from the
// first to the last eligible one change, and place 0 never does.
float EvaluateShortestTrip(std::span<const Vec3> stopsPositions, std::vector<int>& shortestTripStopsOrder,
                           int swapEligible_First_Inclusive, int swapEligible_Last_Inclusive);

// With the way back to the first stop.
float CalculateTotalLength(std::span<const Vec3> stops, const std::vector<int>& stopsOrder);
// Reverses the places i + 1 to j.
void SwapEdges(std::vector<int>& stopsIndexes, int i, int j);
void DebugTrip(std::span<const Vec3> stopsPositions, const std::vector<int>& stopsOrder, Color startColor,
               Color endColor);

}  // namespace Wenmoor::GameUtils::TravellingSalesman
