#include "foundation/geometry/TravellingSalesman.h"

#include <numeric>

#include "foundation/utils/DebugLines.h"

namespace Wenmoor::GameUtils::TravellingSalesman {
namespace {

// As a share of the edges given up. A tie can round to a gain both ways, and would be swapped back and forth for ever.
constexpr float LeastGain = 1e-5f;

// Between two places of the order; the place after the last is the first.
float Leg(std::span<const Vec3> stops, const std::vector<int>& order, int from, int to) {
  return Distance(stops[order.at(from)], stops[order.at(to % stops.size())]);
}

// True when it changed the order.
bool ImproveOnce(std::span<const Vec3> stops, std::vector<int>& order, int first, int last) {
  bool changed = false;
  for (int i = first - 1; i < last; ++i) {
    for (int j = i + 2; j <= last; ++j) {
      const float present = Leg(stops, order, i, i + 1) + Leg(stops, order, j, j + 1);
      const float swapped = Leg(stops, order, i, j) + Leg(stops, order, i + 1, j + 1);
      if (swapped - present < -LeastGain * present) {
        SwapEdges(order, i, j);
        changed = true;
      }
    }
  }
  return changed;
}

}  // namespace

float EvaluateShortestTrip(std::span<const Vec3> stopsPositions, std::vector<int>& shortestTripStopsOrder,
                           int swapEligible_First_Inclusive, int swapEligible_Last_Inclusive) {
  std::vector<int>& order = shortestTripStopsOrder;
  const int count = CountOf(stopsPositions);
  if (CountOf(order) < count) order.resize(count);
  std::iota(order.begin(), order.begin() + count, 0);

  const int first = std::max(swapEligible_First_Inclusive, 1), last = std::min(swapEligible_Last_Inclusive, count - 1);
  while (ImproveOnce(stopsPositions, order, first, last)) continue;
  return CalculateTotalLength(stopsPositions, order);
}

float CalculateTotalLength(std::span<const Vec3> stops, const std::vector<int>& stopsOrder) {
  float length = 0;
  for (int i = 0; i < CountOf(stops); ++i) length += Leg(stops, stopsOrder, i, i + 1);
  return length;
}

void SwapEdges(std::vector<int>& stopsIndexes, int i, int j) {
  for (++i; i < j; ++i, --j) std::swap(stopsIndexes.at(i), stopsIndexes.at(j));
}

void DebugTrip(std::span<const Vec3> stopsPositions, const std::vector<int>& stopsOrder, Color startColor,
               Color endColor) {
  const int legs = CountOf(stopsPositions) - 1;
  for (int i = 0; i < legs; ++i) {
    const Color color = Lerp(startColor, endColor, static_cast<float>(i) / static_cast<float>(legs));
    DebugLines::Draw(stopsPositions[stopsOrder.at(i)], stopsPositions[stopsOrder.at(i + 1)], color);
  }
}

}  // namespace Wenmoor::GameUtils::TravellingSalesman
