#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "foundation/Prelude.h"

namespace KanvoVesko::AroundTheHouse {

// The tower of bricks that a figure carries into the bedroom. It sways, each brick a little more than the one below,
// until fewer than two are left on it.
class BedroomWobblingStack : public Component {
 public:
  static constexpr float CTimeMultiplier = 0.2f, STimeMultiplier = 0.1f;
  // Degrees of lean that each brick adds to the one below, about x and about z.
  static constexpr float XLeanDegrees = 0.5f * 11, ZLeanDegrees = 0.5f * 9;

  std::vector<Ref<Node>> wobblingTransforms;  // its bricks, in any order
  // The two phases of the sway, in [0, 1). They advance once for every brick swayed, so taller stacks sway faster.
  float cTime = 0, sTime = 0;

  bool IsWobbling() const { return isWobbling; }
  void SetIsWobbling(bool value) { isWobbling = value; }

  int Count() const { return CountOf(wobblingStack); }
  bool HasItems() const { return Count() > 0; }
  Ref<Node> BottomItem() const { return HasItems() ? wobblingStack.front() : nullptr; }
  // Top first.
  std::vector<Ref<Node>> GetAllItems() const { return {wobblingStack.rbegin(), wobblingStack.rend()}; }
  void ForEachItem(const std::function<void(Ref<Node>)>& action) const;
  // Each brick's local Euler angles as it was made, in degrees.
  const std::vector<std::pair<Ref<Node>, Vec3>>& WobblingPositions() const { return wobblingPositions; }

  // Takes the top brick off, upright and loose in the world where it was. None when the stack is empty.
  Ref<Node> RemoveAndGetTopItem();

 protected:
  void OnCreate() override;
  void OnTick() override;

 private:
  Vec3 RecordedAngles(Ref<Node> brick) const;

  std::vector<Ref<Node>> wobblingStack;  // the bottom first, the top last
  std::vector<std::pair<Ref<Node>, Vec3>> wobblingPositions;
  bool isWobbling = true;
};

}  // namespace KanvoVesko::AroundTheHouse
