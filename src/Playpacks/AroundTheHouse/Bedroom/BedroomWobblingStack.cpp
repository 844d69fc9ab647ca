/*
 * Turns an unordered set of bricks into a stack, sways it each tick and gives the bricks out from
 * the top. Creation sorts them by height and records their angles; each tick leans them from that
 * record, not from the last pose, so the sway does not build up.
 */
#include "Playpacks/AroundTheHouse/Bedroom/BedroomWobblingStack.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace KanvoVesko::AroundTheHouse {

void BedroomWobblingStack::OnCreate() {
  std::vector<Ref<Node>> bricks;
  for (Ref<Node> brick : wobblingTransforms) {
    if (brick) bricks.push_back(brick);
  }
  // Bricks of equal height keep their order in `wobblingTransforms`.
  std::ranges::stable_sort(bricks, {}, [](Ref<Node> brick) { return brick->Position().y; });
  for (Ref<Node> brick : bricks) {
    wobblingStack.push_back(brick);
    wobblingPositions.emplace_back(brick, brick->LocalEulerAngles());
  }
}

void BedroomWobblingStack::OnTick() {
  if (!isWobbling || Count() < 2) return;
  constexpr float Turn = 2 * std::numbers::pi_v<float>;
  for (int i = 0; i < Count(); ++i) {
    const Ref<Node> brick = wobblingStack.at(i);
    if (brick) {
      const Vec3 e = RecordedAngles(brick);
      // The bottom brick, i = 0, stays still. At cTime 0.25 the sine is 1, so brick 2 leans 2 *
      // 5.5 = 11 degrees about x.
      brick->SetLocalEulerAngles(
          {e.x - i * XLeanDegrees * std::sin(Turn * cTime), e.y, e.z + i * ZLeanDegrees * std::sin(Turn * sTime)});
    }
    cTime = std::fmod(cTime + Time::Delta() * CTimeMultiplier, 1.f);
    sTime = std::fmod(sTime + Time::Delta() * STimeMultiplier, 1.f);
  }
}

Vec3 BedroomWobblingStack::RecordedAngles(Ref<Node> brick) const {
  for (const auto& [node, angles] : wobblingPositions) {
    if (node == brick) return angles;
  }
  return brick->LocalEulerAngles();
}

void BedroomWobblingStack::ForEachItem(const std::function<void(Ref<Node>)>& action) const {
  for (Ref<Node> brick : GetAllItems()) action(brick);
}

Ref<Node> BedroomWobblingStack::RemoveAndGetTopItem() {
  while (HasItems()) {
    const Ref<Node> top = wobblingStack.back();
    wobblingStack.pop_back();
    // A brick flicked away from the stack is gone from it already.
    if (!top) continue;
    // Straightened while still a child, hence relative to the stack; the detachment then keeps
    // that pose in the world.
    top->SetLocalRotation(Identity);
    top->SetParent(nullptr, Keep::WorldPose);
    return top;
  }
  return nullptr;
}

}  // namespace KanvoVesko::AroundTheHouse
